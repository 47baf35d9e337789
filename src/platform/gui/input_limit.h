// What a text edit does with input beyond its field's width, the same in every form and grid: a
// typed character is refused with the warning tone and a short note at the edit that names the
// limit, so the user sees why the typing stops; pasted or dropped text is refused whole, never cut,
// with a box that says so.
#pragma once

#include <QString>

class QWidget;

namespace platform::gui::InputLimit {

// "Höchstens 15 Zeichen"
QString note(int width);
// A typed character did not fit `edit` of `width` characters.
void refuseTyped(QWidget& edit, int width);
// Pasted or dropped text would make the field `length` characters long; it holds `width`.
void refusePasted(int width, int length);

} // namespace platform::gui::InputLimit
