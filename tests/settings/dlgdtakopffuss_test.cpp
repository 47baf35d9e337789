// The header and footer dialog, opened from the main menu: on a fresh data folder it edits the one
// record of KOPF_FUS the installer delivered; what is typed on its pages is stored when it closes
// and shown again; texts
// longer than their field are refused while typing; the logo commands open the data folder's
// bitmaps with the desktop, or say which one is missing.
#include "customer_fixture.h"
#include "settings_dialogs.h"

#include "db/base/checkregistry.h"
#include "db/base/dbfpruef.h"
#include "db/database/database.h"
#include "db/settings/dbkopf_fus.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"
#include "settings/dlgdtakopffuss.h"

#include <QFile>

namespace {

using telv::test::CustomerFixture;

// Drives the dialog through the menu and its pages, but reads results back from the table file, so
// a test sees what was really stored and not what a control still shows.
class HeaderFooterDialog : public CustomerFixture {
protected:
    DLGDTAKOPFFUSS& open() { return telv::test::openFromMenu<DLGDTAKOPFFUSS>(shell, "KOPFFUSS"); }
    static void close(DLGDTAKOPFFUSS& dialog) { telv::test::closeWithOk(dialog); }
    // The page has to be given, as the field name does not tell it: RF_12 is on TABLIEFERSCHEIN
    // while RF_13 is on TABZEZEDAZO.
    static QWidget* control(DLGDTAKOPFFUSS& dialog, const QString& page, const QString& field)
    {
        return dialog.pages()->page(page)->control<QWidget>(field);
    }
    // Pages mix single-line and multi-line controls. The control passed in must be one of these
    // two, since the second cast is used without a check.
    static QString textOf(QWidget* control)
    {
        if (auto* edit = qobject_cast<platform::gui::FieldEdit*>(control))
            return edit->text();
        return qobject_cast<platform::gui::MultiLineEdit*>(control)->value();
    }
    std::vector<telv::test::StoredRecord> records(const QStringList& fields) const
    {
        return stored(QStringLiteral("KOpf_Fus.dbf"), fields);
    }

    // Declared before the shell and therefore built first and destroyed last, so it covers the
    // shell's whole life.
    telv::test::SettingsRegistered registered;
    WINSHELL shell;
};

struct PageText {
    QString page;
    QString field;
    QString typed;
};

TEST_F(HeaderFooterDialog, StoresWhatIsTypedOnEveryPageInTheOneRecord)
{
    const PageText texts[] = {
        {QStringLiteral("TABANGEBOT"), QStringLiteral("AK_02"), QStringLiteral("WEIß")},
        {QStringLiteral("TABANGEBOT"), QStringLiteral("AK_16"), QStringLiteral("Gerüstbau Weiß GmbH\nHauptstraße 12")},
        {QStringLiteral("TABANGEBOT"), QStringLiteral("AF_12"), QStringLiteral("Angebot freibleibend")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RK_17"), QStringLiteral("Steuer-Nr. 143/123/45678\nUSt-IdNr. DE123456789")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RK_18"), QStringLiteral("Weiß GmbH · Hauptstraße 12")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RK_12"), QStringLiteral("80331 München")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RF_13"), QStringLiteral("Leistungsdatum entspricht Rechnungsdatum.")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RF_11"), QStringLiteral("Stadtsparkasse München")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RF_05"), QStringLiteral("BIC SSKMDEMMXXX")},
        {QStringLiteral("TABZEZEDAZO"), QStringLiteral("RF_09"), QStringLiteral("IBAN DE02 7015 0000 0012 3456 78")},
        {QStringLiteral("TABLIEFERSCHEIN"), QStringLiteral("S_04"), QStringLiteral("Ware erhalten:")},
        {QStringLiteral("TABLIEFERSCHEIN"), QStringLiteral("RF_12"), QStringLiteral("Vielen Dank!")},
    };
    QStringList fields;
    for (const PageText& t : texts)
        fields << t.field;
    // One record must exist already, as front() below needs it; the same count after open() shows
    // that opening added no second one.
    ASSERT_EQ(records(fields).size(), 1u);
    for (const QString& field : fields)
        EXPECT_EQ(records(fields).front().value(field), QString()) << "delivered without texts";

    DLGDTAKOPFFUSS& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("KOPF - FUß  / Rechnung und Angebot"));
    EXPECT_EQ(dialog.pages()->selectedSymbol(), QStringLiteral("TABANGEBOT"));
    EXPECT_EQ(records(fields).size(), 1u);
    for (const PageText& t : texts) {
        QWidget* edit = control(dialog, t.page, t.field);
        // Single-line fields get their text as typed input, so the width limit applies. Multi-line
        // fields take the whole value at once, and its status is checked instead.
        if (auto* line = qobject_cast<platform::gui::FieldEdit*>(edit))
            telv::test::typeText(line, t.typed);
        else
            ASSERT_TRUE(qobject_cast<platform::gui::MultiLineEdit*>(edit)->setValue(t.typed).ok());
    }
    // A field takes no more than its width: the right part of the sender line holds 30.
    telv::test::typeText(control(dialog, QStringLiteral("TABZEZEDAZO"), QStringLiteral("RK_12")), QString(40, QLatin1Char('x')));
    // Closing is what stores the texts, so the table is read only afterwards.
    close(dialog);
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTAKOPFFUSS")), 0);

    const std::vector<telv::test::StoredRecord> stored = records(fields);
    ASSERT_EQ(stored.size(), 1u);
    for (const PageText& t : texts) {
        QString expected = t.typed;
        // This field was typed into twice. "80331 München" has 13 characters, the 40 x make it 53,
        // and the cut at 30 leaves the text followed by 17 x.
        if (t.field == QLatin1String("RK_12"))
            expected = (t.typed + QString(40, QLatin1Char('x'))).left(30);
        // Line breaks are typed as a bare LF but stored as CR LF.
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        EXPECT_EQ(stored.front().value(t.field), expected) << t.field.toStdString();
    }

    DLGDTAKOPFFUSS& again = open();
    for (const PageText& t : texts) {
        // Holds the text filled up with x by now, not the one in the list; its stored value was
        // compared above.
        if (t.field == QLatin1String("RK_12"))
            continue;
        // Undoes the stored form, CR LF and surrounding blanks, before comparing with the typed
        // text.
        EXPECT_EQ(textOf(control(again, t.page, t.field)).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), t.typed)
            << t.field.toStdString();
    }
    close(again);
}

TEST_F(HeaderFooterDialog, AFolderWithoutTheRecordGetsItWhenTheDialogOpens)
{
    // An older folder: the table made empty by the table check.
    for (const char* file : {"KOpf_Fus.dbf", "KOpf_Fus.cdx"})
        if (const auto found = platform::dbf::FileFinder::find(folder.data().withSeparator() + file))
            ASSERT_TRUE(QFile::remove(QString::fromStdString(*found)));
    {
        // The registry must be filled before DBFPRUEF gets it. The block ends the check before the
        // table is read again.
        db::CheckRegistry checks;
        db::registerTableChecks(checks);
        DBFPRUEF check(QStringLiteral("ALLE"), false, false, checks);
    }
    ASSERT_TRUE(records({QStringLiteral("RK_02")}).empty());
    // Nothing is typed here, so the new record comes from opening and closing alone.
    close(open());
    EXPECT_EQ(records({QStringLiteral("RK_02")}).size(), 1u);
}

TEST_F(HeaderFooterDialog, ARecordMarkedDeletedCountsAndNoSecondOneIsMade)
{
    {
        // The block closes this table object before the dialog opens. DELETE() only marks the
        // current record, hence the GoTop() first; the record itself stays in the file.
        dbKopf_Fus table;
        ASSERT_TRUE(table.GoTop() && !table.EoF());
        ASSERT_TRUE(table.DELETE());
    }
    close(open());
    dbKopf_Fus table;
    // RECCOUNT() includes records marked deleted, so a second record made by the dialog would give
    // 2 here.
    EXPECT_EQ(table.RECCOUNT(), 1u);
}

TEST_F(HeaderFooterDialog, TheLogoCommandsOpenTheirBitmapOrNameTheMissingOne)
{
    const struct {
        const char* command;
        const char* file;
    } logos[] = {{"PSHA_K_LOGO", "A_K_LOGO.BMP"}, {"PSHA_G_LOGO", "a_G_LOGO.BMP"}, {"PSHA_F_LOGO", "a_F_LOGO.BMP"},
                 {"PSHR_K_LOGO", "R_K_LOGO.BMP"}, {"PSHR_G_LOGO", "R_G_LOGO.BMP"}, {"PSHR_F_LOGO", "R_F_LOGO.BMP"},
                 {"PSHL_F_LOGO", "L_F_LOGO.BMP"}, {"PSHM_G_LOGO", "M_G_LOGO.BMP"}, {"PSHM_F_LOGO", "M_F_LOGO.BMP"}};
    DLGDTAKOPFFUSS& dialog = open();
    // Each logo goes through three states: file missing, file opened, and file present but not
    // opened by the desktop. The nine file names differ even in capitals, so a bitmap left by one
    // pass cannot satisfy a later one.
    for (const auto& logo : logos) {
        SCOPED_TRACE(logo.command);
        // The box shows the name exactly as the command spells it, such as a_G_LOGO.BMP, although
        // the file made below is A_G_LOGO.BMP.
        messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Bild >%1< nicht vorhanden.").arg(QLatin1String(logo.file)));
        // command() only returns the action; the second pair of parentheses runs it.
        dialog.command(QString::fromLatin1(logo.command))();
        messages.verify();

        // The file on disk in capitals is the same file.
        const QString path = QString::fromStdString(folder.data().file(QString::fromLatin1(logo.file).toUpper().toStdString()).string());
        // An empty file will do, because only its presence matters here; the desktop call is
        // scripted.
        QFile bitmap(path);
        ASSERT_TRUE(bitmap.open(QIODevice::WriteOnly));
        bitmap.close();
        messages.expectOpen(path);
        dialog.command(QString::fromLatin1(logo.command))();
        messages.verify();
        // With false the scripted desktop reports failure, and the command must then answer with a
        // box although the bitmap exists.
        messages.expectOpen(path, false);
        messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Es kann kein Bildbearbeitugsprogramm gefunden werden."));
        dialog.command(QString::fromLatin1(logo.command))();
        messages.verify();
    }
    close(dialog);
}

} // namespace
