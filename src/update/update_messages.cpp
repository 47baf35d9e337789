/*
 * Builds the German texts shown when a field change is refused or a takeover fails; all of them
 * end in sayHinweis, the one place that opens the box.
 */
#include "update/update_messages.h"

#include "platform/gui/message_service.h"

namespace update {

void sayChangeRefused(ChangeRefusal kind, const QString& table, const QString& field, std::uint32_t record)
{
    QString text;
    switch (kind) {
    case ChangeRefusal::Narrower:
        text = QStringLiteral("#1:In dieser Version können noch nicht alle Strukturänderungen durchgeführt werden!");
        break;
    case ChangeRefusal::OtherType:
        text = QStringLiteral("#2: In dieser Version können noch nicht alle Strukturänderungen durchgeführt werden!");
        break;
    case ChangeRefusal::DateText:
        text = QStringLiteral("#3: In dieser Version können noch nicht alle Strukturänderungen durchgeführt werden!");
        break;
    }
    // Both values go in with one arg call, so a "%2" inside a table name is not taken for a
    // placeholder.
    text += QStringLiteral("\r\n\r\nTabelle: %1\r\nFeld: %2").arg(table, field);
    // Record 0 stands for no particular record, and the line is left out.
    if (record != 0)
        text += QStringLiteral("\r\nDatensatz: %1").arg(record);
    sayHinweis(text);
}

void sayTakeoverFailed()
{
    sayHinweis(QStringLiteral("Die Übernahme der Alt-Daten ist fehlgeschlagen!\r\n\r\nBitte wiederholen Sie die Datenübernahme!"));
}

void sayHinweis(const QString& text)
{
    platform::gui::infoBox(QStringLiteral("Hinweis"), text);
}

} // namespace update
