// The form of the offers and orders window: its frame (the pages, the search field, the index
// choice, "Schließen "), its order table, shared by both pages, and its two pages.
#pragma once

#include "db/documents/dbmiet_auf.h"
#include "documents/document_window.h"
#include "orders/tabauf_edit1.h"
#include "shell/table_page.h"

class DTAMIET_AUFT_VO : public DocumentWindow {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbMiet_Auf& orders() const { return static_cast<dbMiet_Auf&>(table()); }
    TablePage& listPage() const { return *m_list; }
    TABAUF_EDIT1& editPage() const { return *m_edit; }

protected:
    // Without a table object the window opens its own order table.
    explicit DTAMIET_AUFT_VO(WINSHELL* owner, std::unique_ptr<dbMiet_Auf> orders = nullptr);

private:
    TablePage* m_list;
    TABAUF_EDIT1* m_edit;
};
