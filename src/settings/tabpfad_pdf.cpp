/*
 * Moves the file-name templates between the settings record and their editors. showTemplates loads
 * them and remembers each text as shown; changedTemplates compares against that and returns only
 * the differing ones, without writing anything itself. The caller checks and stores them.
 */
#include "settings/tabpfad_pdf.h"

#include "print/pdf_name_editors.h"
#include "settings/settings_pages_vo.h"
#include "shell/form_colors.h"

// Pairs each field with its editor. m_shown is filled by the same index, so both loops must walk
// this order.
const std::array<TABPFAD_PDF::Template, 4> TABPFAD_PDF::kTemplates{{
    {"S_PDFANAM", "MLEPDFANGEBOTSNAMEN"},
    {"S_PDFBNAM", "MLEPDFBESTAETIGUNGSNAMEN"},
    {"S_PDFLNAM", "MLEPDFLIEFERSCHEINNAMEN"},
    {"S_PDFRNAM", "MLEPDFZEZEDAZOSNAMEN"},
}};

TABPFAD_PDF::TABPFAD_PDF(platform::gui::CommandHost& owner, dbSYSdbf& settings)
    : FormPage(TABPFAD_PDF_VO::spec(), owner, &settings.server()), m_settings(settings)
{
    // The headings set the four kinds apart.
    for (const char* heading : {"SC_ANGEBOT", "SC_BESTAETIGUNG", "SC_LIEFERSCHEIN", "SC_ZEZEDAZO"})
        FormColors::setText(control<QWidget>(QString::fromLatin1(heading)), QColor(0, 0, 128));
    // A long template breaks into the lines of its editor instead of scrolling out of sight.
    for (const Template& kind : kTemplates) {
        editor(kind)->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        editor(kind)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

PdfNameEditor* TABPFAD_PDF::editor(const Template& kind) const
{
    return control<PdfNameEditor>(QString::fromLatin1(kind.editor));
}

void TABPFAD_PDF::showTemplates()
{
    for (std::size_t i = 0; i < kTemplates.size(); ++i) {
        QString text;
        if (!m_settings.EoF())
            text = m_settings.FIELDGET(QString::fromLatin1(kTemplates[i].field)).toText();
        // Strips the blanks at the end of the stored text, so that they do not appear in the
        // editor.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        editor(kTemplates[i])->setPlainText(text);
        // Reads the text back from the editor, so that any change the editor makes to it does not
        // count as the user's.
        m_shown[i] = editor(kTemplates[i])->toPlainText();
    }
}

std::vector<platform::gui::FieldChange> TABPFAD_PDF::changedTemplates() const
{
    std::vector<platform::gui::FieldChange> changed;
    for (std::size_t i = 0; i < kTemplates.size(); ++i) {
        QString text = editor(kTemplates[i])->toPlainText();
        if (text == m_shown[i])
            continue;
        text = text.trimmed();
        // Restores the CR LF that showTemplates took out; "A", a break and "B" become four
        // characters.
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        changed.push_back({QString::fromLatin1(kTemplates[i].field), text});
    }
    return changed;
}
