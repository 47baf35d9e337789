// The dialogs that keep a small table in a grid: salutations, units, VAT rates, payment texts,
// holidays. A data dialog with one page that lists the table in an editable grid (TablePage), and
// the commands of its buttons:
//   PSHNEU       "&Neu": appends a blank record, which the grid shows for typing;
//   PSHLOESCHEN  "Löschen ": asks "Möchten Sie wirklich > ??? < löschen?" (or the dialog's own
//                question) under "L Ö S C H E N !" and deletes the current record under its lock (the
//                table moves one record back);
//   PSHOK, PSHABBRUCH  end the dialog; PSHHILFE shows the help topic.
// Opened by the main window, the dialog is registered as its child while it is open, unless it
// says otherwise. A dialog may add an edit page beside its list (addEditPage).
//
//   DLGDTAANREDE::DLGDTAANREDE(QWidget* owner)
//       : SmallTableDialog(DTAANREDE_VO::spec(), owner, std::make_unique<dbAnrede>(),
//                          {"TABANREDEBROW", TABANREDEBROW_VO::spec(), TABANREDEBROW_VO::columns(),
//                           "Anrede bearbeiten", MessageIcon::Warning}) {}
#pragma once

#include "platform/gui/message_service.h"
#include "shell/child_registration.h"
#include "shell/data_dialog.h"
#include "shell/table_page.h"

#include <vector>

// What one small-table dialog lists: its page (symbol, control table with the grid "GRDBROWSER"),
// the grid's columns, its help topic and the icon of its delete question.
struct SmallTable {
    QString pageSymbol;
    const platform::gui::FormSpec& pageSpec;
    std::vector<TableColumn> columns;
    QString helpTopic;
    platform::gui::MessageIcon deleteIcon = platform::gui::MessageIcon::Warning;
    QString deleteQuestion = QStringLiteral("Möchten Sie wirklich > ??? < löschen?");
    bool registered = true;  // a registered child of the main window that opened it
};

class SmallTableDialog : public DataDialog {
    Q_OBJECT
public:
    void PSHNEU();
    void PSHLOESCHEN();
    void PSHOK();
    void PSHABBRUCH();

    platform::gui::GridBrowser* grid() const { return m_page->grid(); }
    void done(int result) override;

protected:
    SmallTableDialog(const platform::gui::FormSpec& spec, QWidget* owner, std::unique_ptr<DBGRUNDSERVER> table,
                     const SmallTable& small);

    // An edit page of the current record beside the list. New records are then made on the edit
    // page and deleted from the list: "PSHNEU" is enabled only while the edit page is selected,
    // "PSHLOESCHEN" only while the list is; what was typed is written when another page is selected.
    void addEditPage(const QString& symbol, const QString& label, platform::gui::FormPage* page);

private:
    void followPage();

    TablePage* m_page;
    platform::gui::MessageIcon m_deleteIcon;
    QString m_deleteQuestion;
    ChildRegistration m_registration;
};
