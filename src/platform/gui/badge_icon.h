// Window icons drawn at run time: one or two letters on a coloured square, in the large (32 x 32)
// and small (16 x 16) size.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace platform::gui {

QIcon makeBadgeIcon(const QString& letters, const QColor& background);

} // namespace platform::gui
