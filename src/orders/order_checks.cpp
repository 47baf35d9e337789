/*
 * Looks through the orders of one status and puts a question to the user when a check finds
 * something. Both checks share one walk, whose visitor decides record by record whether to go on.
 * No order is changed here: the caller gets record numbers or a yes or no, and its table is left
 * wherever the walk ended.
 */
#include "orders/order_checks.h"

#include "platform/gui/message_service.h"

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

namespace {

// An answer other than Yes counts as No.
bool ask(const QString& title, const QString& text)
{
    return platform::gui::questionBox(title, text, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
}

// Walks the orders of one status from the first; `visit` returns false to end the walk.
template <typename Visit>
void walkStatus(dbMiet_Auf& orders, const QString& key, Visit visit)
{
    orders.SETORDER(QStringLiteral("MA10"));
    if (!orders.SEEK(platform::dataserver::FieldValue(key), false))
        return;
    for (; !orders.EoF() && orders.A_STATUS.value().toUpper() == key; orders.Skip(1))
        if (!visit())
            return;
}

} // namespace

QString OrderChecks::key(const char* status)
{
    // Blanks fill the word to ten characters, so "DAUER EIN" gets one. The walk compares the
    // untrimmed field with this key, so the width has to match.
    return QString::fromLatin1(status).leftJustified(10);
}

std::vector<std::uint32_t> OrderChecks::expired(dbMiet_Auf& orders, int days, Date today)
{
    std::vector<std::uint32_t> records;
    if (days == 0)
        return records;
    bool asked = false;
    walkStatus(orders, key("ABGELAUFEN"), [&] {
        const Date offered = orders.A_RURI_VON.value();
        // With 30 days, an order offered on 1 March is still kept on 31 March (difference 0) and
        // is expired from 1 April (-1).
        if (offered.addDays(days).daysSince(today) >= 0)
            return true;
        if (!asked) {
            // Asked at the first expired order, before it is listed, so a No ends the walk with an
            // empty list.
            if (!ask(QStringLiteral("INFO - ABGELAUFEN"),
                     QStringLiteral("Es liegen abgelaufene Aufträge vor,\r\nsollen sie gelöscht werden?")))
                return false;
            asked = true;
        }
        records.push_back(orders.RECNO());
        return true;
    });
    return records;
}

bool OrderChecks::standingOrdersWanted(dbMiet_Auf& orders, Date today)
{
    bool wanted = false;
    walkStatus(orders, key("DAUER EIN"), [&] {
        if (!orders.isStandingOrderDue(today))
            return true;
        wanted = ask(QStringLiteral("INFO - DAUERBUCHUNG"),
                     QStringLiteral("Es liegen Dauerbuchungen an,\r\nsollen sie angezeigt werden?"));
        // The first due order settles the question, whatever the answer.
        return false;
    });
    return wanted;
}
