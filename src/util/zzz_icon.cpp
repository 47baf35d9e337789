/*
 * Builds the icon with makeBadgeIcon from the letter Z and an orange-brown colour.
 */
#include "util/zzz_icon.h"

#include "platform/gui/badge_icon.h"

ZZZ_ICON::ZZZ_ICON()
    : QIcon(platform::gui::makeBadgeIcon("Z", QColor(0xb2, 0x6a, 0x00)))
{
}
