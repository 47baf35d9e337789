// The print options of a document kind: the nine options read from and written to the kind's field
// of the header and footer record, the output choice, the dunning letters' own rules.
#include "print_fixture.h"

#include "db/settings/dbkopf_fus.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::gui::MessageAnswer;
using telv::test::PrintFixture;

const char* const kBoxes[] = {"CHKLOGO",   "CHKPREISE", "CHKKOPF",    "CHKFUSS",    "CHKGRKOPF",
                              "CHKGRFUSS", "CHKUMRECH", "CHKMITBILD", "CHKMITPOSNR"};

class PrintOptions : public PrintFixture {
protected:
    QString stored(const char* field) const
    {
        dbKopf_Fus texts;
        texts.GoTop();
        return texts.FIELDGET(field).toText().trimmed();
    }
    void store(const char* field, const QString& value)
    {
        dbKopf_Fus texts;
        ASSERT_TRUE(texts.GoTop() && texts.RLOCK());
        texts.FIELDPUT(field, value);
        ASSERT_TRUE(texts.UNlock());
    }
    static QString shown(const DLGRECH_UNI& options)
    {
        QString flags;
        for (const char* box : kBoxes)
            flags += options.control<QCheckBox>(QLatin1String(box))->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    }
    // Opens the dialog of `kind`, lets `drive` play the user and returns whether OK ended it.
    bool run(const QString& kind, const std::function<void(DLGRECH_UNI&)>& drive, bool preview = false,
             bool pdfAllowed = true)
    {
        m_messages.expectDialog<DLGRECH_UNI>(QStringLiteral("dlgRuri_Uni_VO"), drive);
        DLGRECH_UNI options(nullptr, kind, preview, pdfAllowed);
        options.Show();
        m_messages.verify();
        return options.RUECK();
    }
};

TEST_F(PrintOptions, TheOptionStringOfTheKindSetsTheNineBoxes)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"101100001", "101100001"},   // small logo, head, foot and position numbers
        {"", "011100111"},            // empty: the defaults
        {"01110011", "011100111"},    // eight characters: the defaults
        {"1X1100001", "101100001"},   // any other character is off
        {" 11111111", "011100111"},  // read trimmed: eight characters
    };
    for (const Case& c : cases) {
        store("AK_04", QString::fromLatin1(c.stored));
        EXPECT_TRUE(run(QStringLiteral("ANGEBOT"), [&](DLGRECH_UNI& options) {
            EXPECT_EQ(options.windowTitle(), QStringLiteral("Angebotsdruck"));
            EXPECT_EQ(shown(options), QLatin1String(c.shown)) << c.stored;
            options.PSHABBRUCH();
        }) == false);
        EXPECT_EQ(stored("AK_04"), QString::fromLatin1(c.stored).trimmed());  // cancelled: nothing written
    }
}

TEST_F(PrintOptions, OkWritesTheOptionsOfTheKindWhenTheyChangedOrThePreviewIsChosen)
{
    store("RK_04", QStringLiteral("101100001"));
    // Unchanged without preview: nothing is written, not even tried (a lock held elsewhere is not met).
    dbKopf_Fus other;
    ASSERT_TRUE(other.GoTop() && other.superRLOCK());
    EXPECT_TRUE(run(QStringLiteral("RECHNUNG"), [](DLGRECH_UNI& options) {
        EXPECT_TRUE(options.DRUCKEN());
        options.PSHOK();
    }));
    // Changed while the record is held: asked, declined, nothing written, the print goes on.
    EXPECT_TRUE(run(QStringLiteral("RECHNUNG"), [this](DLGRECH_UNI& options) {
        options.control<QCheckBox>(QStringLiteral("CHKLOGO"))->setChecked(false);
        m_messages.expectBox(QStringLiteral("Achtung!"),
                             QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                             MessageAnswer::No);
        options.PSHOK();
    }));
    other.UNlock();
    EXPECT_EQ(stored("RK_04"), QStringLiteral("101100001"));

    // The preview of a document always writes: the stored string in its nine-character form.
    store("AK_04", QStringLiteral("01X1"));
    EXPECT_TRUE(run(QStringLiteral("ANGEBOT"), [](DLGRECH_UNI& options) {
        options.control<QRadioButton>(QStringLiteral("RDBVORSCHAU"))->setChecked(true);
        options.PSHOK();
        EXPECT_TRUE(options.VORSCHAU());
        EXPECT_FALSE(options.PDF());
    }));
    EXPECT_EQ(stored("AK_04"), QStringLiteral("011100111"));

    // Delivery notes copy their options into RK_05; confirmations have their own field.
    EXPECT_TRUE(run(QStringLiteral("LIEFERSCHEIN"), [](DLGRECH_UNI& options) {
        options.control<QCheckBox>(QStringLiteral("CHKMITBILD"))->setChecked(false);
        options.control<QRadioButton>(QStringLiteral("RDBPDF"))->setChecked(true);
        options.PSHOK();
        EXPECT_TRUE(options.PDF());
    }));
    EXPECT_EQ(stored("LK_04"), QStringLiteral("011100101"));
    EXPECT_EQ(stored("RK_05"), QStringLiteral("011100101"));
    EXPECT_TRUE(run(QStringLiteral("Bestaetigung"), [](DLGRECH_UNI& options) {
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Bestätigung"));
        options.control<QCheckBox>(QStringLiteral("CHKGRFUSS"))->setChecked(true);
        options.PSHOK();
    }));
    EXPECT_EQ(stored("BK_04"), QStringLiteral("011101111"));
}

TEST_F(PrintOptions, TheDunningLettersShareTheInvoiceOptionsAndKeepTheirPreview)
{
    store("RK_04", QStringLiteral("101100001"));
    store("RF_02", QStringLiteral("JA"));
    store("RF_03", QStringLiteral("Mahn00"));
    EXPECT_TRUE(run(QStringLiteral("MAHN"), [](DLGRECH_UNI& options) {
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Mahnungsdruck"));
        EXPECT_TRUE(options.VORSCHAU());
        EXPECT_FALSE(options.control<QCheckBox>(QStringLiteral("CHKUMRECH"))->isEnabled());
        EXPECT_FALSE(options.control<QCheckBox>(QStringLiteral("CHKPREISE"))->isEnabled());
        EXPECT_FALSE(options.control<QRadioButton>(QStringLiteral("RDBPDF"))->isEnabled());
        EXPECT_FALSE(options.control<QPushButton>(QStringLiteral("PSHREPWAHL"))->isEnabled());
        EXPECT_EQ(options.control<QLineEdit>(QStringLiteral("SLEREPWAHL"))->text(), QStringLiteral("Mahn00"));
        options.control<QRadioButton>(QStringLiteral("RDBDRUCKEN"))->setChecked(true);
        options.PSHOK();
    }, false, false));
    EXPECT_EQ(stored("RF_02"), QString());
    EXPECT_EQ(stored("RK_04"), QStringLiteral("101100001"));
    EXPECT_TRUE(run(QStringLiteral("MAHN"), [](DLGRECH_UNI& options) {
        EXPECT_TRUE(options.DRUCKEN());
        options.control<QCheckBox>(QStringLiteral("CHKKOPF"))->setChecked(false);
        options.control<QRadioButton>(QStringLiteral("RDBVORSCHAU"))->setChecked(true);
        options.PSHOK();
    }, false, false));
    EXPECT_EQ(stored("RF_02"), QStringLiteral("JA"));
    EXPECT_EQ(stored("RK_04"), QStringLiteral("100100001"));  // the next invoice shows it too
}

TEST_F(PrintOptions, AnUnknownKindEndsBeforeItIsShownAndAMissingRecordShowsTheDefaults)
{
    DLGRECH_UNI unknown(nullptr, QStringLiteral("Mahnung"), true, true);
    unknown.Show();  // no dialog reaches the message service
    EXPECT_FALSE(unknown.RUECK());

    {
        dbKopf_Fus texts;
        ASSERT_TRUE(texts.GoTop() && texts.DELETE());
    }
    EXPECT_TRUE(run(QStringLiteral("RECHNUNG"), [](DLGRECH_UNI& options) {
        EXPECT_EQ(shown(options), QStringLiteral("011100111"));
        EXPECT_TRUE(options.VORSCHAU());  // the preset
        options.control<QCheckBox>(QStringLiteral("CHKLOGO"))->setChecked(true);
        options.PSHOK();
    }, true));
    // The choice is not dropped: the record is made for it.
    EXPECT_EQ(stored("RK_04"), QStringLiteral("111100111"));
    // The window's close box answers like "Abbruch".
    EXPECT_FALSE(run(QStringLiteral("RECHNUNG"), [](DLGRECH_UNI& options) { options.close(); }));
}

} // namespace
