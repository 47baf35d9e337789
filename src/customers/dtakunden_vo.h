// The form of the customer window: its control table, its table object and its five pages.
#pragma once

#include "customers/tabkundenbrowser.h"
#include "db/master/dbkunden.h"
#include "shell/data_window.h"

class DTAKUNDEN_VO : public DataWindow {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbkunden& kunden() const { return static_cast<dbkunden&>(table()); }
    TABKUNDENBROWSER& listPage() const { return *m_list; }

protected:
    // Without a table object the window opens its own customer table.
    explicit DTAKUNDEN_VO(WINSHELL* owner, std::unique_ptr<dbkunden> customers = nullptr);

private:
    TABKUNDENBROWSER* m_list;
};
