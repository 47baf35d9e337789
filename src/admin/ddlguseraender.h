// The password change: the logged-in user confirms the current password and enters a new one
// twice; the new one is written to the user table at once.
#pragma once

#include "admin/ddlguseraender_vo.h"

#include <cstdint>
#include <optional>

class DDLGUSERAENDER : public DDLGUSERAENDER_VO {
    Q_OBJECT
public:
    explicit DDLGUSERAENDER(QWidget* owner);

    void PSHOK() override;

private:
    // The record of the logged-in user when the current password is right.
    std::optional<std::uint32_t> ownRecord();
    bool writePassword(std::uint32_t recno, const QString& hash);
};
