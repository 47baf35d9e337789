// The user administration: the list of users with the administration right of the selected one,
// new users, password resets and deletions. All edits change only the list; OK writes them to the
// user table in one pass, Abbruch drops them. The logged-in user can neither lose their own right
// nor delete themselves, and the last user holding the right stays.
#pragma once

#include "admin/ddlguserverw_vo.h"
#include "admin/user_list.h"

#include <cstdint>
#include <functional>

class DDLGUSERVERW : public DDLGUSERVERW_VO {
    Q_OBJECT
public:
    // `menuUpdate` is the owner's menu update, run once the rights are written.
    explicit DDLGUSERVERW(QWidget* owner, std::function<void()> menuUpdate = {});

    void SHOW() { runModal(); }
    UserList& users() { return m_users; }

    void PSHOK();
    void PSHABBRUCH();
    void PSHNEU();
    void PSHLOESCHEN();
    void PSHPWRUECK();
    void PSHHILFE();
    // The grid's selected row changed.
    void CELLSELECT();
    // Copies the check box into bit 0 of the selected user's rights.
    void RECHTEZUWEISUNG();
    void SETZE_CHECKBOX(std::uint32_t rechte);
    void LICHT_AUS();

protected:
    // Escape writes the changes, as OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void INITGRID();
    void checkBoxClicked();

    UserList m_users;
    std::function<void()> m_menuUpdate;
};
