#include "platform/gui/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

namespace platform::gui {

namespace {

// The index of the mnemonic's letter in `text`; -1 when none.
qsizetype mnemonicIndex(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return i + 1;
        ++i;  // "&&" draws one ampersand
    }
    return -1;
}

// `text` without its mnemonic mark, and with one before the letter at `index` of that plain text
// (none when `index` is -1).
QString markedAt(const QString& text, qsizetype index)
{
    QString plain = text;
    if (const qsizetype old = mnemonicIndex(text); old > 0)
        plain.remove(old - 1, 1);
    if (index >= 0)
        plain.insert(index, QLatin1Char('&'));
    return plain;
}

// The index in the unmarked text of a letter free in `taken`: the start of a word first, then any.
qsizetype freeLetter(const QString& plain, const QSet<QChar>& taken)
{
    // The shortcut text after a tab is no part of the caption.
    const qsizetype end = plain.contains(QLatin1Char('\t')) ? plain.indexOf(QLatin1Char('\t')) : plain.size();
    auto usable = [&](qsizetype i) {
        const QChar c = plain.at(i);
        return c.isLetterOrNumber() && c != QLatin1Char('&') && !taken.contains(c.toLower());
    };
    for (qsizetype i = 0; i < end; ++i)
        if ((i == 0 || !plain.at(i - 1).isLetterOrNumber()) && usable(i))
            return i;
    for (qsizetype i = 0; i < end; ++i)
        if (usable(i))
            return i;
    return -1;
}

} // namespace

QChar mnemonicOf(const QString& text)
{
    const qsizetype index = mnemonicIndex(text);
    return index < 0 ? QChar() : text.at(index).toLower();
}

MnemonicHolder MnemonicHolder::of(QAbstractButton* button)
{
    return {[button] { return button->text(); }, [button](const QString& text) { button->setText(text); }};
}

MnemonicHolder MnemonicHolder::of(QAction* action)
{
    return {[action] { return action->text(); }, [action](const QString& text) { action->setText(text); }};
}

void MnemonicScope::resolve(const std::vector<MnemonicHolder>& holders)
{
    // First every letter the forms give that is still free, so that a moved letter never takes
    // one that a later holder was given.
    std::vector<const MnemonicHolder*> moved;
    for (const MnemonicHolder& holder : holders) {
        const QChar letter = mnemonicOf(holder.text());
        if (letter.isNull())
            continue;
        if (m_taken.contains(letter))
            moved.push_back(&holder);
        else
            m_taken.insert(letter);
    }
    for (const MnemonicHolder* holder : moved) {
        const QString plain = markedAt(holder->text(), -1);
        const qsizetype index = freeLetter(plain, m_taken);
        holder->setText(markedAt(plain, index));
        if (index >= 0)
            m_taken.insert(plain.at(index).toLower());
    }
}

namespace {

void collectButtons(const QWidget& parent, const std::function<bool(const QWidget*)>& stopAt,
                    std::vector<MnemonicHolder>& shown, std::vector<MnemonicHolder>& hidden)
{
    for (QObject* object : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || (stopAt && stopAt(widget)))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            (button->isHidden() ? hidden : shown).push_back(MnemonicHolder::of(button));
        collectButtons(*widget, stopAt, shown, hidden);
    }
}

} // namespace

void MnemonicScope::resolveButtons(const QWidget& form, const std::function<bool(const QWidget*)>& stopAt)
{
    // A button shown only in another state comes last: the buttons in view keep their letters.
    std::vector<MnemonicHolder> shown;
    std::vector<MnemonicHolder> hidden;
    collectButtons(form, stopAt, shown, hidden);
    shown.insert(shown.end(), hidden.begin(), hidden.end());
    resolve(shown);
}

void MnemonicScope::resolveMenu(const QWidget& menu)
{
    std::vector<MnemonicHolder> items;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            items.push_back(MnemonicHolder::of(action));
    resolve(items);
    for (QAction* action : menu.actions())
        if (QMenu* sub = action->menu())
            MnemonicScope().resolveMenu(*sub);
}

QSet<QChar> menuBarLetters(const QWidget& menuBar)
{
    QSet<QChar> letters;
    for (QAction* action : menuBar.actions())
        if (const QChar letter = mnemonicOf(action->text()); !letter.isNull())
            letters.insert(letter);
    return letters;
}

} // namespace platform::gui
