// The form of the invoice register window: its frame (the pages, the search field, the index
// choice, "I N F O !" and "Schließen "), its invoice register table, shared by both pages, and its
// two pages.
#pragma once

#include "db/documents/dbruriverw.h"
#include "documents/document_window.h"
#include "invoices/tabrechverw_edit1.h"
#include "shell/table_page.h"

class DTARECHVERW_VO : public DocumentWindow {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbRURIVerw& invoices() const { return static_cast<dbRURIVerw&>(table()); }
    TablePage& listPage() const { return *m_list; }
    TABRECHVERW_EDIT1& editPage() const { return *m_edit; }

protected:
    // Without a table object the window opens its own invoice register.
    explicit DTARECHVERW_VO(WINSHELL* owner, std::unique_ptr<dbRURIVerw> invoices = nullptr);

private:
    TablePage* m_list;
    TABRECHVERW_EDIT1* m_edit;
};
