// The DATANORM picker: the eight values of a take-over, a record without article number, the
// caption by supplier, the three search orders and the moves.
#include "article_fixture.h"
#include "articles/dtadlgdatanormsuch.h"

#include "platform/gui/field_edit.h"
#include "util/getsysdbf.h"

#include <QPushButton>

using telv::test::ArticleFixture;

namespace {

// Fills a small DATANORM table and drives the picker that takes one of its records over. Typing in
// the search field moves the current record, and the caption as well as a take-over follow that
// record. ABBRUCH is set from the start and is cleared by a successful take-over, so leaving in
// another way reads as a cancel.
class Datanorm : public ArticleFixture {
protected:
    Datanorm()
    {
        // Sorted by article number the records run: no number, A-7, B-9, E-100. The one without a
        // supplier and the one without a number serve the caption and the refused take-over.
        writeDatanorm({{"Elektro Maier", "E-100", "KABEL", "Kabel NYM 3x1,5 mm² Ring 50 m", "m", 12.34},
                       {"", "A-7", "LAMPE", "Arbeitsleuchte LED 20 W", "Stk", 45},
                       {"Elektro Maier", "", "OHNE", "Ohne Nummer", "Stk", 1},
                       {"Bau Müller", "B-9", "SCHALUNG", "Schalungsplatte 50 x 200 cm", "Stk", 17.5}});
        // The records carry no tax rate; the take-over test expects this 19 as MWST.
        PUTSYSDBF(QStringLiteral("S_N3"), 19.0);
    }
    platform::gui::FieldEdit* field(DTADLGDATANORMSUCH& picker) const
    {
        return picker.control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"));
    }
};

} // namespace

TEST_F(Datanorm, TakesOverTheEightValues)
{
    DTADLGDATANORMSUCH picker(nullptr);
    EXPECT_TRUE(picker.ABBRUCH());
    telv::test::typeText(field(picker), QStringLiteral("e-1"));
    // The search ignores case, so e-1 finds E-100. ASSERT stops the test here, since the values
    // below mean nothing for another record.
    ASSERT_EQ(picker.datanorm().POSITION.value().toText().trimmed(), "E-100");
    picker.control<QPushButton>(QStringLiteral("PSHUEBERGABE"))->click();
    EXPECT_FALSE(picker.ABBRUCH());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    // Values keep their field width: 20 characters for the supplier, 15 for the number and the
    // match code, 4 for the unit.
    EXPECT_EQ(picker.FIRMA(), QStringLiteral("Elektro Maier").leftJustified(20));
    EXPECT_EQ(picker.ANZAHL(), 1);
    EXPECT_EQ(picker.POSITION(), QStringLiteral("E-100").leftJustified(15));
    EXPECT_EQ(picker.CTEXT().trimmed(), "Kabel NYM 3x1,5 mm² Ring 50 m");
    EXPECT_EQ(picker.NETTO(), 12.34);
    EXPECT_EQ(picker.MWST(), 19);
    EXPECT_EQ(picker.EINHEIT(), "m   ");
    EXPECT_EQ(picker.MATCH(), QStringLiteral("KABEL").leftJustified(15));
}

TEST_F(Datanorm, ARecordWithoutArticleNumberStaysInTheList)
{
    DTADLGDATANORMSUCH picker(nullptr);
    // The record has no number to search for, so it is reached through its match code in order 2.
    picker.search().choose(2);
    telv::test::typeText(field(picker), QStringLiteral("OHNE"));
    picker.PSHUEBERGABE();
    EXPECT_TRUE(picker.ABBRUCH());
    // QDialog's result is 0 until the dialog is finished with another code, so a completed
    // take-over would show as Accepted here.
    EXPECT_EQ(picker.result(), 0) << "still open";
    picker.control<QPushButton>(QStringLiteral("PSHENDE"))->click();
    EXPECT_TRUE(picker.ABBRUCH());
    EXPECT_TRUE(picker.POSITION().isEmpty());
}

TEST_F(Datanorm, CaptionNamesTheSupplierAndTheText)
{
    DTADLGDATANORMSUCH picker(nullptr);
    EXPECT_EQ(picker.windowTitle(), "  D A T A N O R M S U C H E  ");
    // A-7 has no supplier, and the caption then speaks of all of them instead of leaving the name
    // blank.
    telv::test::typeText(field(picker), QStringLiteral("A-7"));
    EXPECT_EQ(picker.windowTitle().trimmed(), "Alle Firmen    Arbeitsleuchte LED 20 W");
    field(picker)->clear();
    telv::test::typeText(field(picker), QStringLiteral("B"));
    EXPECT_EQ(picker.windowTitle().trimmed(), "Firma : Bau Müller  |  Schalungsplatte 50 x 200 cm");
}

TEST_F(Datanorm, SearchesByNumberMatchCodeAndTheTextsFirstTenCharacters)
{
    DTADLGDATANORMSUCH picker(nullptr);
    EXPECT_EQ(picker.datanorm().OrderName(), "A02");
    telv::test::typeText(field(picker), QString(12, QLatin1Char('Y')));
    // The search by number accepts 10 characters, although the number itself is handed over 15
    // wide.
    EXPECT_EQ(field(picker)->text().size(), 10);
    picker.search().choose(2);
    telv::test::typeText(field(picker), QString(17, QLatin1Char('Y')));
    EXPECT_EQ(field(picker)->text().size(), 15);
    field(picker)->clear();
    telv::test::typeText(field(picker), QStringLiteral("scha"));
    EXPECT_EQ(picker.datanorm().MATCH.value().toText().trimmed(), "SCHALUNG");
    // Changing the order also empties the field, so the text below does not continue the earlier
    // one.
    picker.search().choose(3);
    telv::test::typeText(field(picker), QStringLiteral("arbeitsleuchte"));
    // The 14 letters typed are turned into capitals and cut to 10, and that shortened text is
    // enough to find A-7.
    EXPECT_EQ(field(picker)->text(), "ARBEITSLEU");
    EXPECT_EQ(picker.datanorm().POSITION.value().toText().trimmed(), "A-7");
}

TEST_F(Datanorm, MovesToEitherEnd)
{
    DTADLGDATANORMSUCH picker(nullptr);
    picker.PSHEND();
    // The list is in number order, so the last record is E-100.
    EXPECT_EQ(picker.datanorm().POSITION.value().toText().trimmed(), "E-100");
    picker.PSHNEXT();
    // One step past the last record is allowed and leaves the table at its end; a further step
    // changes nothing.
    EXPECT_TRUE(picker.datanorm().EoF());
    picker.PSHNEXT();  // the end tones
    EXPECT_TRUE(picker.datanorm().EoF());
    picker.PSHTOP();
    // An empty number sorts before all others, so the record without one is at the top.
    EXPECT_EQ(picker.datanorm().POSITION.value().toText().trimmed(), "");
    picker.PSHNEXT();
    EXPECT_EQ(picker.datanorm().POSITION.value().toText().trimmed(), "A-7");
    picker.PSHRUECK();
    EXPECT_EQ(picker.datanorm().POSITION.value().toText().trimmed(), "");
}
