// The customer list page: the customers in a grid with the user's column layout "KUNDENDIALOG",
// sorted by a click on a column caption (again reverses), and the search field below it that
// searches in the sorted column as the user types. A double click opens the customer's master
// data (the window's KUNDENTABEDIT1).
#pragma once

#include "db/master/dbkunden.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/form_page.h"
#include "shell/standardgrid.h"
#include "shell/table_grid_source.h"

#include <QLabel>
#include <functional>

class TABKUNDENBROWSER : public platform::gui::FormPage {
    Q_OBJECT
public:
    // The window's search in the table's current order; true when the text was found.
    using SeekValue = std::function<bool(DBGRUNDSERVER& table, const QString& text)>;

    TABKUNDENBROWSER(platform::gui::CommandHost& owner, dbkunden& customers);
    ~TABKUNDENBROWSER() override;

    void setSeekValue(SeekValue seek) { m_seek = std::move(seek); }

    StandardGrid* grid() const { return m_grid; }
    platform::gui::FieldEdit* searchField() const { return m_search; }
    QLabel* searchLabel() const { return m_label; }

    // A click on the caption of the field's column.
    void CAPTIONCLICK(const QString& field);
    // Every change of the search field's text.
    void EDITCHANGE();
    // The column-layout dialog for "KUNDENDIALOG"; the grid shows a changed layout next time.
    void PSHBROWSEROPRION();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void INITGRID();

    dbkunden& m_customers;
    TableGridSource m_source;
    StandardGrid* m_grid;
    platform::gui::FieldEdit* m_search;
    QLabel* m_label;
    SeekValue m_seek;
};
