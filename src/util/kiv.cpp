/*
 * Makes the icon from the letter K and a blue tone.
 */
#include "util/kiv.h"

#include "platform/gui/badge_icon.h"

Kiv::Kiv()
    : QIcon(platform::gui::makeBadgeIcon("K", QColor(0x1f, 0x5f, 0xa8)))
{
}
