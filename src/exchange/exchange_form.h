// What the two exchange dialogs share: the status line in the highlight colour, the exchange folder
// in the folder field, and their help topic.
#pragma once

#include <QString>

namespace platform::gui {
class DialogWindow;
}

namespace ExchangeForm {

// Colours the status line TXTANZEIG and fills SLEVORG with the stored exchange folder.
void prepare(platform::gui::DialogWindow& dialog);
// The folder field's text, as the exchange uses it (trimmed, ending in a separator).
QString folder(const platform::gui::DialogWindow& dialog);
// Shows `text` in the status line.
void status(platform::gui::DialogWindow& dialog, const QString& text);
// The help of both dialogs, in the dialog's help display.
void help(QWidget* owner);

} // namespace ExchangeForm
