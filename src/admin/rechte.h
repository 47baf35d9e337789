// The rights of the users: a 32-bit set per user, bit 0 allowing the user administration.
#pragma once

#include <QString>
#include <cstdint>

// The rights of a user with all rights: bit 0 set.
std::uint32_t ALLE_RECHTE();
// The rights of the user of that name (blanks around it ignored); 0 when there is none. Of several
// records with the name the last one counts.
std::uint32_t GET_RECHTE(const QString& name);
// Gives rights to the users of a table where nobody has any yet: all to those marked as
// administrators (F4), none to the others. False when a record could not be locked.
bool CHECK_RECHTE();
