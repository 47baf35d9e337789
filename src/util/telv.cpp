/*
 * Makes the icon from the letters TZ and a green tone.
 */
#include "util/telv.h"

#include "platform/gui/badge_icon.h"

TELV::TELV()
    : QIcon(platform::gui::makeBadgeIcon("TZ", QColor(0x2e, 0x7d, 0x32)))
{
}
