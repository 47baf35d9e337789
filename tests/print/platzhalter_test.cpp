// PDF file names from the placeholder templates of the settings record: every placeholder with the
// value of its document, the checks of folder and name (a name is never repaired, and always one file
// of the folder), and the catalogue the template editors insert from.
#include "print/platzhalter.h"
#include "print_fixture.h"

#include "db/documents/dbruriverw.h"
#include "db/master/dbkunden.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

using telv::test::PrintFixture;

// Follows every message expected in this test file, so the constants below hold only the part that
// differs.
const QString kAfterMessage = QStringLiteral(
    "\r\nSiehe....\r\nOptionen->Einstellungen->Grundwerte\r\nReiter Pfade/PDF\r\nHier bitte die Einstellungen prüfen!");
const QString kNameMessage =
    QStringLiteral("Der Name für die PDF- Datei stimmt nicht oder hat Sonderzeichen. Hinweis, Platzhalter sind keine "
                   "Sonderzeichen. Die PDF- Datei wird nicht erzeugt!");
const QString kFolderMessage =
    QStringLiteral("Der Pfad für die PDF-Datei stimmt nicht. Die PDF- Datei wird nicht erzeugt!");
// Used for offers in place of both the name and the folder message.
const QString kOfferMessage = QStringLiteral("Der Platzhalter Pfad/Dateiname ist fehlerhaft oder leer.");

// Calls `PDFDATEI` on real records and compares the resulting path. Message boxes must be
// announced before the call that shows them.
class Platzhalter : public PrintFixture {
protected:
    // A constructor can't use the ASSERT macros, which return from the function, so the setup uses
    // EXPECT.
    Platzhalter()
    {
        QDir().mkpath(pdfFolder());
        dbRURIVerw invoices;
        invoices.SETORDER(QStringLiteral("I03"));
        // Only these two invoices get a confirmation and a delivery customer. 000000125 is left
        // without, and a refused case below relies on that.
        for (const char* number : {"000000123", "000000124"}) {
            EXPECT_TRUE(invoices.SEEK(QString::fromLatin1(number)) && invoices.RLOCK());
            invoices.I_BESTKUN.assign(QStringLiteral("00042"));
            invoices.I_LIEFKUN.assign(QStringLiteral("00042"));
            EXPECT_TRUE(invoices.UNlock());
        }
    }

    // Ends with a slash, which the path comparisons and the `chop` further down count on.
    QString pdfFolder() const { return folder() + QStringLiteral("pdf/"); }

    // The file name the template gives for the document, or empty.
    QString name(const char* kind, const QString& nameTemplate, const QString& number,
                 const std::optional<QString>& folderText = std::nullopt)
    {
        // Only an omitted folder falls back to the default. An empty string is a value of its own
        // and is passed on, which the folder test needs.
        const PLATZHALTER placeholders(QString::fromLatin1(kind), folderText.value_or(pdfFolder()),
                                       nameTemplate, requestFor(QStringLiteral("3_RURI_PAU_1"), number));
        const QString path = placeholders.PDFDATEI();
        if (path.isEmpty())
            return {};
        // Checks every path, so a test that looks only at the file name still fails if the file
        // would land in another folder.
        EXPECT_EQ(QFileInfo(path).absolutePath() + QLatin1Char('/'), pdfFolder()) << path.toStdString();
        return QFileInfo(path).fileName();
    }
};

// The two tables of templates share this row type; in the table of refused names `expected` stays
// empty.
struct Case {
    const char* kind;
    const char* nameTemplate;
    const char* number;
    const char* expected;  // file name
};

// Each kind runs through its four placeholders alone, followed by mixed templates and edge cases.
TEST_F(Platzhalter, EachPlaceholderTakesTheValueOfItsDocument)
{
    // Number and date depend on the kind: delivery note 000000007 belongs to invoice 000000124,
    // and invoice 000000123 has one date as confirmation and another as invoice. For the unknown
    // 000000999 the number still appears, as it comes from the request, while the customer number
    // is empty. The extension is added only when missing: ".Pdf" stays, and ".." becomes "...PDF".
    const Case cases[] = {
        {PLATZHALTER::kAngebot, "<<ANGEB_NR>>", "000000042", "000000042.PDF"},
        {PLATZHALTER::kAngebot, "<<ANGEB_DAT>>", "000000042", "01-04-2026.PDF"},
        {PLATZHALTER::kAngebot, "<<KUND_NR>>", "000000042", "00042.PDF"},
        {PLATZHALTER::kAngebot, "<<KUND_NAM>>", "000000042", "Bau Schmidt KG.PDF"},
        {PLATZHALTER::kBestaetigung, "<<RURI_NR>>", "000000123", "000000123.PDF"},
        {PLATZHALTER::kBestaetigung, "<<Best_DAT>>", "000000123", "01-03-2026.PDF"},
        {PLATZHALTER::kBestaetigung, "<<BEST_KUND_NR>>", "000000123", "00042.PDF"},
        {PLATZHALTER::kBestaetigung, "<<BEST_KUND_NAM>>", "000000123", "Bau Schmidt KG.PDF"},
        {PLATZHALTER::kLieferschein, "<<LIEFERSCH_NR>>", "000000124", "000000007.PDF"},
        {PLATZHALTER::kLieferschein, "<<LIEFERSCH_DAT>>", "000000124", "01-04-2026.PDF"},
        {PLATZHALTER::kLieferschein, "<<LIEFERSCH_KUND_NR>>", "000000124", "00042.PDF"},
        {PLATZHALTER::kLieferschein, "<<LIEFERSCH_KUND_NAM>>", "000000124", "Bau Schmidt KG.PDF"},
        {PLATZHALTER::kZezedazo, "<<RURI_NR>>", "000000123", "000000123.PDF"},
        {PLATZHALTER::kZezedazo, "<<RURI_DAT>>", "000000123", "05-03-2026.PDF"},
        {PLATZHALTER::kZezedazo, "<<KUND_NR>>", "000000123", "00042.PDF"},
        {PLATZHALTER::kZezedazo, "<<KUND_NAM>>", "000000123", "Bau Schmidt KG.PDF"},
        // Several placeholders, every occurrence, the extension kept in its own case.
        {PLATZHALTER::kZezedazo, "Rechnung <<RURI_NR>> <<KUND_NAM>>", "000000123",
         "Rechnung 000000123 Bau Schmidt KG.PDF"},
        {PLATZHALTER::kZezedazo, " <<RURI_NR>>_<<RURI_NR>>.Pdf ", "000000123", "000000123_000000123.Pdf"},
        // A document without a date: the empty date's blanks and hyphens, trimmed.
        {PLATZHALTER::kZezedazo, "<<RURI_DAT>>", "000000125", "-  -.PDF"},
        // A document that is not found: its values are empty.
        {PLATZHALTER::kZezedazo, "Rechnung <<RURI_NR>><<KUND_NR>>", "000000999", "Rechnung 000000999.PDF"},
        // Characters a file name may hold here pass as they are.
        {PLATZHALTER::kZezedazo, "Rechnung: *<<RURI_NR>>?", "000000123", "Rechnung: *000000123?.PDF"},
        // Two points alone are one file of the folder too.
        {PLATZHALTER::kZezedazo, "..", "000000123", "...PDF"},
    };
    // Templates are read as UTF-8, the numbers as plain Latin-1 digits.
    for (const Case& c : cases)
        EXPECT_EQ(name(c.kind, QString::fromUtf8(c.nameTemplate), QString::fromLatin1(c.number)),
                  QString::fromUtf8(c.expected))
            << c.kind << " " << c.nameTemplate;
    m_messages.verify();
}

// The document number comes as a quoted literal with blanks around it, and the file name must hold
// the bare digits.
TEST_F(Platzhalter, ALiteralDocumentNumberInTheSeekExpressionServesAsWell)
{
    const PrintRequest request({QStringLiteral("3_RURI_PAU_1"), QString(),
                                QStringList{QString(), QStringLiteral(" '000000123' "), QString(),
                                            QStringLiteral("ALLES"), QString()}});
    const PLATZHALTER placeholders(QString::fromLatin1(PLATZHALTER::kZezedazo), pdfFolder(), QStringLiteral("<<RURI_NR>>"),
                                   request);
    EXPECT_EQ(placeholders.PDFDATEI(), pdfFolder() + QStringLiteral("000000123.PDF"));
}

// Every refusal must give an empty path and exactly the announced message, with nothing replaced
// or cut to make the name fit.
TEST_F(Platzhalter, ANameThatIsNoSingleFileNameIsRefusedNeverRepaired)
{
    // This customer brings the slash in through the data: the template "<<KUND_NAM>>" is fine by
    // itself, so the check has to look at the name after the values are put in.
    dbkunden customers;
    ASSERT_TRUE(customers.append());
    customers.K_NUMMER.assign(QStringLiteral("00043"));
    customers.K_NACHNAME.assign(QStringLiteral("Hoch/Tief GmbH"));
    ASSERT_TRUE(customers.UNlock());
    // The invoice ties number 000000126 to customer 00043, whose name can't be part of a file
    // name.
    addInvoice(QStringLiteral("000000126"), QStringLiteral("00043"), platform::runtime::Date::fromYmd(2026, 5, 1), {});

    // The rows cover empty and blank templates, both kinds of path separator, placeholders left
    // unreplaced, a line break, an unfit value, a missing customer and the character "@".
    const Case refused[] = {
        {PLATZHALTER::kZezedazo, "", "000000123", ""},
        {PLATZHALTER::kZezedazo, "   ", "000000123", ""},
        {PLATZHALTER::kZezedazo, "../<<RURI_NR>>", "000000123", ""},
        {PLATZHALTER::kZezedazo, "Rechnung/<<RURI_NR>>", "000000123", ""},
        {PLATZHALTER::kZezedazo, "..\\<<RURI_NR>>", "000000123", ""},
        {PLATZHALTER::kZezedazo, "Rechnung <<ANGEB_NR>>", "000000123", ""},  // a placeholder of another kind
        {PLATZHALTER::kZezedazo, "Rechnung <<ruri_nr>>", "000000123", ""},   // placeholders are case-sensitive
        {PLATZHALTER::kZezedazo, "Rechnung\n<<RURI_NR>>", "000000123", ""},  // a line break
        {PLATZHALTER::kZezedazo, "<<KUND_NAM>>", "000000126", ""},           // the customer's name holds "/"
        {PLATZHALTER::kBestaetigung, "<<Best_DAT>>", "000000125", ""},       // no confirmation customer
        {PLATZHALTER::kLieferschein, "Lieferschein @ <<LIEFERSCH_NR>>", "000000124", ""},
    };
    for (const Case& c : refused) {
        // One box is announced for each row and verified within the loop, so a missing box is
        // reported with its own row and not at the end.
        m_messages.expectBox(QStringLiteral("ACHTUNG!"), kNameMessage + kAfterMessage);
        EXPECT_EQ(name(c.kind, QString::fromUtf8(c.nameTemplate), QString::fromLatin1(c.number)), QString())
            << c.nameTemplate;
        m_messages.verify();
    }
    // The same customer's other placeholders still make a name.
    EXPECT_EQ(name(PLATZHALTER::kZezedazo, QStringLiteral("<<KUND_NR>>"), QStringLiteral("000000126")),
              QStringLiteral("00043.PDF"));
    // An offer tells every failure in its own words.
    m_messages.expectBox(QStringLiteral("ACHTUNG!"), kOfferMessage + kAfterMessage);
    // The slash would bring the name message for another kind; for an offer the same fault must
    // bring the offer message.
    EXPECT_EQ(name(PLATZHALTER::kAngebot, QStringLiteral("Angebot/<<ANGEB_NR>>"), QStringLiteral("000000042")), QString());
}

// Accepts the folder with or without a trailing separator, or relative to the data folder, and
// refuses one that is empty, blank or doesn't exist.
TEST_F(Platzhalter, TheFolderMustTakeAFileAndGetsItsSeparator)
{
    // Without its separator, and with it.
    QString withoutSeparator = pdfFolder();
    // Removes just the closing slash, so "…/pdf/" becomes "…/pdf". The helper then checks that the
    // file still lies inside the folder and not beside it.
    withoutSeparator.chop(1);
    EXPECT_EQ(name(PLATZHALTER::kZezedazo, QStringLiteral("<<RURI_NR>>"), QStringLiteral("000000123"), withoutSeparator),
              QStringLiteral("000000123.PDF"));
    EXPECT_TRUE(QDir(pdfFolder()).entryList(QDir::Files).isEmpty());  // the test file is gone again
    // A relative folder, as the installer names its folder "PDF", lies in the data folder.
    EXPECT_EQ(name(PLATZHALTER::kZezedazo, QStringLiteral("<<RURI_NR>>"), QStringLiteral("000000123"), QStringLiteral("pdf")),
              QStringLiteral("000000123.PDF"));
    // An empty folder must not fall back to a default, and a missing one must not be created: both
    // end in the message and an empty path.
    for (const QString& bad : {QString(), folder() + QStringLiteral("fehlt/"), QStringLiteral("   ")}) {
        m_messages.expectBox(QStringLiteral("ACHTUNG!"), kFolderMessage + kAfterMessage);
        EXPECT_EQ(name(PLATZHALTER::kZezedazo, QStringLiteral("<<RURI_NR>>"), QStringLiteral("000000123"), bad),
                  QString());
        // The same bad folder is tried as an offer, whose message differs although the cause is
        // the same.
        m_messages.expectBox(QStringLiteral("ACHTUNG!"), kOfferMessage + kAfterMessage);
        EXPECT_EQ(name(PLATZHALTER::kAngebot, QStringLiteral("<<ANGEB_NR>>"), QStringLiteral("000000042"), bad), QString());
        m_messages.verify();
    }
}

// Three separate outcomes: a name that is already taken is still returned, an unknown kind gives
// an empty path silently, and a request without its arguments gives an empty path with a box.
TEST_F(Platzhalter, AnExistingFileIsNoFailureAndAnUnknownKindGivesNoFileWithoutABox)
{
    // The empty file only occupies the name; it is closed before the call so that no open handle
    // is in the way.
    QFile existing(pdfFolder() + QStringLiteral("000000123.PDF"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_EQ(name(PLATZHALTER::kZezedazo, QStringLiteral("<<RURI_NR>>"), QStringLiteral("000000123")),
              QStringLiteral("000000123.PDF"));
    EXPECT_EQ(name("PDF_MAHNUNGSDRUCK", QStringLiteral("<<RURI_NR>>"), QStringLiteral("000000123")), QString());
    // No box was announced for the two calls above, neither for the existing file nor for the
    // unknown kind.
    m_messages.verify();

    // Announced before the object is built, so it holds whether the box comes from the constructor
    // or from `PDFDATEI`.
    m_messages.expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Druck noch unvollständig!") + kAfterMessage);
    const PLATZHALTER incomplete(QString::fromLatin1(PLATZHALTER::kZezedazo), pdfFolder(), QStringLiteral("<<RURI_NR>>"),
                                 PrintRequest({QStringLiteral("3_RURI_PAU_1"), QString(), QStringList()}));
    EXPECT_TRUE(incomplete.PDFDATEI().isEmpty());
}

// Checks the table itself and the lookup by command in both directions that the editors need:
// command to placeholder, and kind to its list.
TEST_F(Platzhalter, TheCatalogueHoldsSixteenPlaceholdersFoundByTheirCommands)
{
    const auto& rows = FUELLPLATZHALTER();
    // Four kinds with four placeholders each. The size is asserted first because `front` and
    // `back` need a table that isn't empty.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_STREQ(rows.front().command, "menAngebotsnummer");
    EXPECT_STREQ(rows.back().placeholder, "<<KUND_NAM>>");
    // The commands are stored in mixed case but looked up in capitals here, so the lookup must
    // ignore case, while the placeholder comes back in its exact spelling.
    for (const PlatzhalterZeile& row : rows)
        EXPECT_EQ(FUELLPLATZHALTER(QString::fromLatin1(row.command).toUpper()), QLatin1String(row.placeholder));
    EXPECT_EQ(FUELLPLATZHALTER(QStringLiteral("menBestaetigungsDatum")), QStringLiteral("<<Best_DAT>>"));
    // Two different commands lead to the same placeholder, so a placeholder does not identify its
    // command.
    EXPECT_EQ(FUELLPLATZHALTER(QStringLiteral("menKundennummer")), FUELLPLATZHALTER(QStringLiteral("menAngebotKundennummer")));
    // A command that isn't in the table gives an empty string, not an error.
    EXPECT_TRUE(FUELLPLATZHALTER(QStringLiteral("ALLES")).isEmpty());
    // The order matters: it is number, date, customer number, customer name, the same as in the
    // confirmation editor's menu.
    EXPECT_EQ(PLATZHALTER::ARRAY_PLATZHALTER(QString::fromLatin1(PLATZHALTER::kBestaetigung)),
              (QStringList{QStringLiteral("<<RURI_NR>>"), QStringLiteral("<<Best_DAT>>"), QStringLiteral("<<BEST_KUND_NR>>"),
                           QStringLiteral("<<BEST_KUND_NAM>>")}));
}

} // namespace
