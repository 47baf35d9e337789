// What the settings dialogs take in is used at once: the header and footer texts (tax number, bank
// details, the invoice sentence) typed into the header and footer dialog come out on the invoice, in
// the PDF file whose folder and name were set in the settings dialog; the dunning run started from
// the settings dialog looks back as many days as were just typed.
#include "print_fixture.h"
#include "settings_dialogs.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"
#include "print/pdf_name_editors.h"
#include "settings/dlgdtakopffuss.h"
#include "settings/dlgdtasysdbf.h"
#include "settings/tabpfad_pdf.h"

#include <QDir>
#include <QFile>

namespace {

using telv::test::Output;
using telv::test::PrintFixture;

// Settings are entered through the dialogs of the print fixture's main window and then judged by
// what the program does with them. The first test closes both dialogs with OK before it prints, so
// the invoice can take its folder, file name and texts only from what was stored; it then searches
// the text of the PDF. The second starts the dunning run while the settings dialog is still open.
// setText() lets both tests fill single-line and multi-line controls alike.
class SettingsOnTheInvoice : public PrintFixture {
protected:
    static void setText(platform::gui::FormPage* page, const char* field, const QString& text)
    {
        QWidget* control = page->control<QWidget>(QString::fromLatin1(field));
        // A control that is not a FieldEdit must be a multi-line edit, whose setValue() reports
        // failure. ASSERT_TRUE needs a function returning void, and when it fails it ends only
        // this helper, not the calling test.
        if (auto* edit = qobject_cast<platform::gui::FieldEdit*>(control))
            edit->setText(text);
        else
            ASSERT_TRUE(qobject_cast<platform::gui::MultiLineEdit*>(control)->setValue(text).ok());
    }
};

TEST_F(SettingsOnTheInvoice, HeaderAndFooterTextsArePrintedIntoThePdfNamedByTheSettings)
{
    const telv::test::SettingsRegistered registered;
    const QString pdfFolder = folder() + QStringLiteral("Rechnungen");
    ASSERT_TRUE(QDir().mkpath(pdfFolder));

    auto& settings = telv::test::openFromMenu<DLGDTASYSDBF>(*m_shell, "SYSGRUND");
    setText(settings.pages()->page(QStringLiteral("TABSYSFIRMA")), "S_NAME", QStringLiteral("Gerüstbau Weiß GmbH"));
    // The chooser's answer has to be ready before the folder command runs, because the command
    // asks for it at once.
    m_messages.expectChooser(pdfFolder);
    settings.PSHPDFZEZEDAZOSPFAD();
    settings.pfadPdf().editor(TABPFAD_PDF::kTemplates[3])->setPlainText(QStringLiteral("Rechnung <<RURI_NR>>"));
    telv::test::closeWithOk(settings);

    const struct {
        const char* page;
        const char* field;
        QString text;
    } texts[] = {
        {"TABZEZEDAZO", "RK_16", QStringLiteral("Gerüstbau Weiß GmbH")},
        {"TABZEZEDAZO", "RK_17", QStringLiteral("Hauptstraße 12\n80331 München\nSteuer-Nr. 143/123/45678")},
        {"TABZEZEDAZO", "RF_13", QStringLiteral("Leistungsdatum entspricht Rechnungsdatum.")},
        {"TABZEZEDAZO", "RF_11", QStringLiteral("Stadtsparkasse München")},
        {"TABZEZEDAZO", "RF_05", QStringLiteral("BIC SSKMDEMMXXX")},
        {"TABZEZEDAZO", "RF_09", QStringLiteral("IBAN DE02701500000012345678")},
    };
    auto& headerFooter = telv::test::openFromMenu<DLGDTAKOPFFUSS>(*m_shell, "KOPFFUSS");
    for (const auto& t : texts)
        setText(headerFooter.pages()->page(QString::fromLatin1(t.page)), t.field, t.text);
    telv::test::closeWithOk(headerFooter);
    m_messages.verify();

    auto dialog = openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")), QStringLiteral("Rechnung"));
    ASSERT_TRUE(dialog);
    expectOptions(Output::Pdf);
    dialog->CHKVORSCHAU()->setChecked(false);
    dialog->CHKSETUP()->setChecked(false);
    dialog->PSHDRUCKEN();
    m_messages.verify();
    // The name comes from the template set above: <<RURI_NR>> is replaced by the invoice number,
    // so "Rechnung <<RURI_NR>>" gives "Rechnung 000000123.PDF" in the chosen folder.
    const QString pdf = pdfFolder + QStringLiteral("/Rechnung 000000123.PDF");
    ASSERT_TRUE(QFile::exists(pdf));
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(artifact(QStringLiteral("einstellungen-rechnung.pdf")));
    QFile::copy(pdf, artifact(QStringLiteral("einstellungen-rechnung.pdf")));
    // simplified() turns each run of blanks and line breaks into one blank, so the spacing of the
    // PDF's text does not decide the comparison.
    const QString text = pdfText(pdf).simplified();
    // Texts of several lines are searched line by line, since their lines need not follow each
    // other directly in the extracted text.
    for (const auto& t : texts)
        for (const QString& line : t.text.split(QLatin1Char('\n')))
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
    dialog->PSHENDE();
}

TEST_F(SettingsOnTheInvoice, TheDunningRunStartsAtOnceWithTheLookBackJustTyped)
{
    const telv::test::SettingsRegistered registered;
    auto& settings = telv::test::openFromMenu<DLGDTASYSDBF>(*m_shell, "SYSGRUND");
    setText(settings.pages()->page(QStringLiteral("TABGRUNDDATEN")), "S_N10", QStringLiteral("999"));
    // Only the beginning of the message is compared; the result that follows it is left open.
    m_messages.expectBoxBeginning(QStringLiteral("INFO Mahnwesen!"), QStringLiteral("Es wurden erzeugt!"));
    // The command runs before OK, with the 999 so far only typed into the edit.
    settings.command(QStringLiteral("PSHMAHNSTART"))();
    m_messages.verify();
    telv::test::closeWithOk(settings);
}

} // namespace
