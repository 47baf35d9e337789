// Qt's own texts (the buttons of message boxes, the edit context menu, the file dialogs) in German,
// and the German locale for numbers and dates that Qt formats itself.
#pragma once

class QCoreApplication;

namespace platform::gui {

// Loads Qt's German translations into the application. False when they are not installed
// (Debian package qt6-translations-l10n); Qt then keeps its English texts.
bool installGermanQtTexts(QCoreApplication& application);

} // namespace platform::gui
