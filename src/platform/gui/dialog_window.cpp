#include "platform/gui/dialog_window.h"

#include "platform/gui/form_builder.h"
#include "platform/gui/message_service.h"

namespace platform::gui {

DialogWindow::DialogWindow(const FormSpec& spec, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(spec.name);
    setWindowTitle(spec.caption);
    m_controls = FormBuilder::build(spec, this);
    m_designedSize = DialogUnits::of(font()).toPixels(spec.size);
    setFixedSize(FormBuilder::fitTexts(this, m_designedSize));
}

void DialogWindow::showEvent(QShowEvent* event)
{
    // Texts and fonts set after the form was built (a title made bold, a value filled in) fit too.
    setFixedSize(FormBuilder::fitTexts(this, m_designedSize));
    QDialog::showEvent(event);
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
    move(DialogUnits::of(font()).toPixels(spec.pos, spec.size).topLeft());
}

} // namespace platform::gui
