/*
 * Looks up one trimmed settings text and copies it into each named line edit, with the control
 * names taken as Latin-1.
 */
#include "dunning/home_currency.h"

#include "platform/gui/form_page.h"
#include "util/getsysdbf.h"

#include <QLineEdit>

namespace dunning {

void showHomeCurrency(platform::gui::FormPage& page, const std::vector<const char*>& controls)
{
    const QString currency = GETSYSDBF(QStringLiteral("S_STR9")).toText().trimmed();
    for (const char* name : controls)
        page.control<QLineEdit>(QString::fromLatin1(name))->setText(currency);
}

} // namespace dunning
