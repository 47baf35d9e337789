// The settings dialog's page "Pfade und PDF": per document kind (offer, confirmation, delivery note,
// invoice) the PDF folder, chosen through the dialog's folder commands, the file-name template in
// its placeholder editor and the switch that opens the file at once. Folders and switches are bound
// to the settings record; the templates are not: the page shows them as stored and tells the
// dialog which ones the user changed.
#pragma once

#include "db/base/dbsysdbf.h"
#include "platform/gui/bound_fields.h"
#include "platform/gui/form_page.h"

#include <array>
#include <vector>

class PdfNameEditor;

class TABPFAD_PDF : public platform::gui::FormPage {
    Q_OBJECT
public:
    // The template field and editor of each kind, in the order offer, confirmation, delivery note,
    // invoice.
    struct Template {
        const char* field;
        const char* editor;
    };
    static const std::array<Template, 4> kTemplates;
    // The most a template field holds.
    static constexpr int kTemplateWidth = 200;

    TABPFAD_PDF(platform::gui::CommandHost& owner, dbSYSdbf& settings);

    PdfNameEditor* editor(const Template& kind) const;
    // Puts the stored templates of the current record into the editors.
    void showTemplates();
    // The templates the user changed, as they are to be stored: trimmed of blanks, line breaks as
    // CR LF.
    std::vector<platform::gui::FieldChange> changedTemplates() const;

private:
    dbSYSdbf& m_settings;
    std::array<QString, 4> m_shown;  // each editor's text as last shown
};
