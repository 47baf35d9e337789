// The pick lists read from lookup tables made by the table check, each in the order its table opens with.
#include "util/dlgauswahl.h"
#include "util/filldlg.h"

#include "db/documents/dbzahlbem.h"
#include "db/documents/document_pick_fillers.h"
#include "db/master/dbanrede.h"
#include "db/master/dbeinheit.h"
#include "db/master/dbmwst.h"
#include "db/master/master_pick_fillers.h"
#include "db/settings/dbb_wo.h"
#include "db/settings/settings_pick_fillers.h"
#include "table_fixture.h"

using platform::dataserver::FieldValue;

namespace {

// Gives each test the five lookup tables, built from their schemas, and its own set of fillers. A
// test appends records with append(), lets FILLDLG read them through a filler, and compares the
// texts that shown() collects.
class TablePickLists : public telv::test::TableFixture {
protected:
    TablePickLists()
    {
        db::registerMasterPickFillers(m_fillers);
        db::registerDocumentPickFillers(m_fillers);
        db::registerSettingsPickFillers(m_fillers);
        checkTables({&dbAnrede_VO::schema(), &dbEinheit_VO::schema(), &dbMWST_VO::schema(), &dbzahlbem_vo::schema(),
                     &dbB_WO_VO::schema()});
    }

    // Appends one record per row, each row the values of `fields` in order.
    static void append(DBGRUNDSERVER&& table, const std::vector<const char*>& fields,
                       const std::vector<std::vector<FieldValue>>& rows)
    {
        // The table is usually a temporary that lives until the end of the calling statement, so
        // it is gone before the pick list reads the same table. A failed ASSERT leaves only this
        // function, and the test itself goes on.
        for (const auto& row : rows) {
            ASSERT_TRUE(table.append());
            for (std::size_t i = 0; i < fields.size(); ++i)
                ASSERT_FALSE(table.FIELDPUT(QString::fromLatin1(fields[i]), row.at(i)).isNil()) << fields[i];
            // The record is committed while it is still locked and released only afterwards.
            ASSERT_TRUE(table.Commit());
            ASSERT_TRUE(table.UNlock());
        }
    }

    static QStringList shown(const PickList& list)
    {
        QStringList texts;
        // Besides collecting the texts, this checks that what the user sees is also what the
        // choice returns.
        for (const PickEntry& entry : list) {
            EXPECT_EQ(entry.shown, entry.returned);
            texts << entry.shown;
        }
        return texts;
    }

    // Kept apart from PickFillers::standard(), so what is registered here does not reach the
    // shared set.
    PickFillers m_fillers;
};

QString padded(const char* text, int width)
{
    // Character fields come back filled with blanks to their full width, so expected texts need
    // the same padding. leftJustified() does not shorten a text that is longer than the width.
    return QString::fromUtf8(text).leftJustified(width);
}

} // namespace

TEST_F(TablePickLists, SalutationsAndUnitsComeInTheOrderOfTheirUpperCasedTexts)
{
    append(dbAnrede(), {"A_ANREDE"}, {{"herr"}, {"Frau"}, {"Firma"}, {"Eheleute"}});
    append(dbEinheit(), {"E_EINHEIT"}, {{"Stk"}, {"kg"}, {"m"}});
    EXPECT_EQ(shown(FILLDLG(m_fillers).ANREDE()),
              QStringList({padded("Eheleute", 20), padded("Firma", 20), padded("Frau", 20), padded("herr", 20)}));
    // A plain comparison of character codes would put Stk first, because capitals sort before
    // small letters; as upper-cased texts the order is KG, M, STK.
    EXPECT_EQ(shown(FILLDLG(m_fillers).EINHEIT()), QStringList({padded("kg", 5), padded("m", 5), padded("Stk", 5)}));
}

TEST_F(TablePickLists, RatesAreShownInGermanFormInTheOrderOfTheDefaultFlag)
{
    append(dbMWST(), {"M_NR", "M_MWST", "M_VORGABE"},
           {{1, 19.0, true}, {2, 7.0, false}, {3, 0.0, false}, {4, 5.5, false}, {5, 10.125, false}});
    // Rates without the default flag come first, in record order, and the flagged 19 comes last
    // although it is record 1. The whole part is filled to two places and at least two decimals
    // are shown, so 7 becomes " 7,00 %", while 10.125 keeps its third decimal.
    EXPECT_EQ(shown(FILLDLG(m_fillers).MWST()), QStringList({" 7,00 %", " 0,00 %", " 5,50 %", "10,125 %", "19,00 %"}));
}

TEST_F(TablePickLists, RemarksAndPlacesComeInRecordOrderWithoutDeletedRecords)
{
    append(dbZahlBem(), {"BEMERKUNG"}, {{"Zahlbar sofort"}, {"Bar bezahlt"}, {"Weg damit"}, {"Abbuchung"}});
    append(dbB_WO(), {"WO", "FENSTER"}, {{"RECHNUNG", "dtaRechnung"}, {"AUFTRAG", "dtaAuftrag"}});
    dbZahlBem remarks;
    // Record 3 is the remark "Weg damit", which must be missing from the list below.
    ASSERT_TRUE(remarks.GoTo(3));
    ASSERT_TRUE(remarks.DELETE());
    remarks.Close();

    EXPECT_EQ(shown(FILLDLG(m_fillers).RECHBEM()),
              QStringList({padded("Zahlbar sofort", 200), padded("Bar bezahlt", 200), padded("Abbuchung", 200)}));
    // Only the first field is listed, not the window name, and RECHNUNG stays ahead of AUFTRAG
    // because nothing sorts the records.
    EXPECT_EQ(shown(FILLDLG(m_fillers).B_WO()), QStringList({padded("RECHNUNG", 15), padded("AUFTRAG", 15)}));
}

TEST_F(TablePickLists, AnEmptyTableOrAMissingFillerGivesAnEmptyList)
{
    EXPECT_TRUE(FILLDLG(m_fillers).ANREDE().empty());
    const PickFillers none;
    // The table has a record this time, so the empty list can only come from the missing filler.
    append(dbEinheit(), {"E_EINHEIT"}, {{"Stk"}});
    EXPECT_TRUE(FILLDLG(none).EINHEIT().empty());
}

TEST_F(TablePickLists, TheProgramsFillersFeedThePickListAndTheChosenRateComesBack)
{
    // FILLDLG() without an argument uses the standard set, so the filler has to be registered
    // there and not in m_fillers.
    db::registerMasterPickFillers(PickFillers::standard());
    append(dbMWST(), {"M_NR", "M_MWST", "M_VORGABE"}, {{1, 16.0, false}, {2, 19.0, true}});
    dlgauswahl dlg;
    dlg.sort(true);
    dlg.Fuell(FILLDLG().MWST());
    dlg.setWindowTitle(QStringLiteral(" M W S T "));
    m_messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [](dlgauswahl& d) {
        const auto found = d.oDCLSTAW1->findItems(QStringLiteral("19,00 %"), Qt::MatchExactly);
        // A failed ASSERT leaves only this script, before pshOK() is reached.
        ASSERT_EQ(found.size(), 1);
        d.oDCLSTAW1->setCurrentItem(found.first());
        d.pshOK();
    });
    EXPECT_EQ(dlg.Show(), QDialog::Accepted);
    EXPECT_EQ(dlg.rueck(), QStringLiteral("19,00 %"));
}
