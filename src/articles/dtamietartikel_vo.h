// The form of the article window: its control table, its article table object and its two pages.
#pragma once

#include "articles/tabmietartikeledit1.h"
#include "db/master/dbmiet_art.h"
#include "shell/data_window.h"
#include "shell/table_page.h"

class DTAMIETARTIKEL_VO : public DataWindow {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbMiet_Art& artikel() const { return static_cast<dbMiet_Art&>(table()); }
    TablePage& listPage() const { return *m_list; }
    TABMIETARTIKELEDIT1& editPage() const { return *m_edit; }

protected:
    // Without a table object the window opens its own article table.
    explicit DTAMIETARTIKEL_VO(WINSHELL* owner, std::unique_ptr<dbMiet_Art> articles = nullptr);

private:
    TablePage* m_list;
    TABMIETARTIKELEDIT1* m_edit;
};
