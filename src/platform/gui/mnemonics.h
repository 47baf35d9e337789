// Mnemonic letters ("&Dateien" is reached by Alt+D). Forms and menus were laid out one by one, so
// letters collide where they meet: a data window's menu bar beside the main window's, three buttons
// of one page. Within one scope the first holder of a letter keeps it; each later one takes a letter
// of its own text that no holder of the scope uses (the start of a word first), or none when all are
// taken. Letters no collision touches stay as the forms give them.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace platform::gui {

// The letter after the single ampersand of `text`, in lower case; a null character when none.
QChar mnemonicOf(const QString& text);

// Something with a text and a mnemonic in it: a button or a menu action.
struct MnemonicHolder {
    std::function<QString()> text;
    std::function<void(const QString&)> setText;

    static MnemonicHolder of(QAbstractButton* button);
    static MnemonicHolder of(QAction* action);
};

class MnemonicScope {
public:
    // `taken`: the letters of an enclosing scope, which this one must not use.
    explicit MnemonicScope(QSet<QChar> taken = {}) : m_taken(std::move(taken)) {}

    // Resolves the holders' collisions among themselves and with the letters already taken, in
    // their order; their letters count as taken afterwards.
    void resolve(const std::vector<MnemonicHolder>& holders);
    // The buttons among `form`'s children (not inside a tab page of its own: `stopAt` tells the
    // widgets whose children form a scope of their own), in the order of creation.
    void resolveButtons(const QWidget& form, const std::function<bool(const QWidget*)>& stopAt = {});
    // The items of a menu bar or menu; each sub-menu is a scope of its own.
    void resolveMenu(const QWidget& menu);

    const QSet<QChar>& taken() const { return m_taken; }

private:
    QSet<QChar> m_taken;
};

// The letters of the top-level items of a menu bar.
QSet<QChar> menuBarLetters(const QWidget& menuBar);

} // namespace platform::gui
