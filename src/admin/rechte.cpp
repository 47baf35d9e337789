/*
 * Reads the rights field F3 of the user table and fills it where no user has rights yet. F3 holds
 * the 32-bit set as ten enciphered decimal digits, so both the name search and the rights go
 * through the cipher first. Filling takes two passes: the first ends the run at any F3 holding
 * text, the second writes record by record, each under its own lock.
 */
#include "admin/rechte.h"

#include "admin/user_records.h"
#include "db/base/dbuser.h"
#include "db/base/routinescope.h"
#include "util/bit_sets.h"

std::uint32_t ALLE_RECHTE()
{
    // Bit 0 set in 0 gives 1, which rechteText turns into "0000000001" before it is enciphered.
    return FT_SETBIT(std::uint32_t{0}, 0u);
}

std::uint32_t GET_RECHTE(const QString& name)
{
    const db::RoutineScope routine("GET_RECHTE");
    const QString wanted = name.trimmed();
    std::uint32_t rechte = 0;
    dbUSER users;
    if (!users.Used())
        return rechte;
    // No early exit on a hit, so a later record of the same name overrides an earlier one.
    for (bool more = users.GoTop() && !users.EoF(); more; more = users.Skip() && !users.EoF())
        if (scrambleUserText(users.F1.value().toText()).trimmed() == wanted)
            rechte = rechteWert(scrambleUserText(users.F3.value().toText()));
    users.Close();
    return rechte;
}

bool CHECK_RECHTE()
{
    const db::RoutineScope routine("CHECK_RECHTE");
    dbUSER users;
    if (!users.Used())
        return true;
    for (bool more = users.GoTop() && !users.EoF(); more; more = users.Skip() && !users.EoF()) {
        if (!users.F3.value().toText().trimmed().isEmpty()) {
            users.Close();
            return true;
        }
    }
    const QString alle = scrambleUserText(rechteText(ALLE_RECHTE()));
    const QString keine = scrambleUserText(rechteText(0));
    bool result = true;
    for (bool more = users.GoTop() && !users.EoF(); more; more = users.Skip() && !users.EoF()) {
        const bool admin = users.F4.value().toLogic();
        if (!users.RLOCK()) {
            // A refused lock skips just this record; the walk goes on and the failure shows in the
            // result.
            result = false;
            continue;
        }
        users.FIELDPUT("F3", admin ? alle : keine);
        users.Commit();
        users.UNlock();
    }
    users.Close();
    return result;
}
