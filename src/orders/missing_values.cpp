/*
 * Turns the warnings noted during a run into one message: a line appears only if its warning was
 * both raised and switched on, and without lines no box is shown.
 */
#include "orders/missing_values.h"

#include "platform/gui/message_service.h"

namespace orders {

QString MissingValues::text(const std::array<bool, 4>& switchedOn) const
{
    // The lines must keep the sequence of Kind, whose value is the index: Quantity is 2 and finds
    // the ANZAHL line.
    static const std::array<QString, 4> lines{
        QStringLiteral("EINHEIT nicht da.\r\n"),
        QStringLiteral("PREISE, kann MINUS bedeuten.\r\n"),
        QStringLiteral("ANZAHL, kann MINUS bedeuten.\r\n"),
        QStringLiteral("MWST  ,\tevtl. kein RICHTIGES Ergebnis."),
    };
    QString listed;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (m_raised[k] && switchedOn[k])
            listed += lines[k];
    }
    return listed.isEmpty() ? QString() : QStringLiteral("ES FEHLEN:\r\n\r\n") + listed;
}

bool MissingValues::show(const QString& title, const std::array<bool, 4>& switchedOn) const
{
    const QString box = text(switchedOn);
    if (box.isEmpty())
        return false;
    platform::gui::infoBox(title, box);
    return true;
}

} // namespace orders
