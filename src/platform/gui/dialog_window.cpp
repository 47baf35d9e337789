#include "platform/gui/dialog_window.h"

#include "platform/gui/form_builder.h"
#include "platform/gui/form_page.h"
#include "platform/gui/message_service.h"
#include "platform/gui/mnemonics.h"

#include <QKeyEvent>
#include <QPushButton>

namespace platform::gui {

DialogWindow::DialogWindow(const FormSpec& spec, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(spec.name);
    setWindowTitle(spec.caption);
    m_controls = FormBuilder::build(spec, this);
    m_designedSize = DialogUnits::of(font()).toPixels(spec.size);
    setFixedSize(FormBuilder::fitTexts(this, m_designedSize));
    setDefaultCommand(QStringLiteral("PSHOK"));
}

void DialogWindow::setDefaultCommand(const QString& name)
{
    m_controls.forEach([&name](const ControlSpec& spec, QWidget* widget) {
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setDefault(name.compare(QString::fromUtf8(spec.name), Qt::CaseInsensitive) == 0);
    });
}

void DialogWindow::showEvent(QShowEvent* event)
{
    // Texts and fonts set after the form was built (a title made bold, a value filled in) fit too.
    setFixedSize(FormBuilder::fitTexts(this, m_designedSize));
    if (!m_shown) {
        m_shown = true;
        // The window's texts are final now: the letters of its own buttons first, then each page's.
        MnemonicScope own;
        own.resolveButtons(*this, [](const QWidget* widget) { return qobject_cast<const FormPage*>(widget) != nullptr; });
        for (const FormPage* page : findChildren<FormPage*>())
            MnemonicScope(own.taken()).resolveButtons(*page);
        centreOnShownOwner();
        // A dialog that gave the focus to itself hands it to the field the user types first; Tab
        // would come there, and its text is selected as Tab selects it.
        if (!focusWidget() || focusWidget() == this)
            if (QWidget* input = firstInput(*this))
                input->setFocus(Qt::TabFocusReason);
    }
    QDialog::showEvent(event);
}

void DialogWindow::centreOnShownOwner()
{
    // Qt centres a dialog on its owner; an owner not shown (a dialog that prints at once) stands at
    // the screen's corner, so the first window shown among its owners takes its place.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || owner->isVisible() || testAttribute(Qt::WA_Moved))
        return;
    while (owner && !owner->isVisible())
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    if (owner)
        move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool DialogWindow::event(QEvent* event)
{
    m_enter.note(*event);
    return QDialog::event(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_enter.handle(*event, *this, [this] { focusNextChild(); }))
        QDialog::keyPressEvent(event);
}

std::string DialogWindow::routineName(const char* command) const
{
    QString name = QString::fromLatin1(metaObject()->className());
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    return (name + QLatin1Char(':') + QString::fromUtf8(command)).toUpper().toStdString();
}

ModalDialog::ModalDialog(const FormSpec& spec, QWidget* owner)
    : DialogWindow(spec, owner)
{
    setModal(true);
}

int ModalDialog::runModal()
{
    if (m_endedBeforeShow)
        return result();
    return MessageService::current().runModal(*this);
}

void ModalDialog::done(int result)
{
    if (!isVisible())
        m_endedBeforeShow = true;
    QDialog::done(result);
}

ModelessDialog::ModelessDialog(const FormSpec& spec, QWidget* owner)
    : DialogWindow(spec, owner)
{
    setModal(false);
    // With an owner Qt centres the dialog on it; alone it stands where its form puts it.
    if (!owner)
        move(DialogUnits::of(font()).toPixels(spec.pos, spec.size).topLeft());
}

} // namespace platform::gui
