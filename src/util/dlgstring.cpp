/*
 * Asks for a short text in one of five edit fields. Laenge has to choose the field first, because
 * Darstell does nothing until then; Vorgabe and Maske each store their value and set the field up
 * again. A change of the text decides anew whether OK is enabled, and pshOK keeps the text for the
 * caller.
 */
#include "util/dlgstring.h"

#include "platform/gui/message_service.h"
#include "platform/gui/programmer_error.h"

using platform::gui::FieldEdit;

namespace {

// The order matches oDCSLE, so one index serves both arrays.
constexpr std::array<std::uint32_t, 5> kLengths{5, 10, 15, 20, 25};

} // namespace

dlgString::dlgString(QWidget* owner)
    : dlgString_VO(owner)
{
    bindCommands<dlgString>({{"pshOK", &dlgString::pshOK}, {"pshAbbruch", &dlgString::pshAbbruch}});
    for (FieldEdit* edit : oDCSLE) {
        edit->hide();
        connect(edit, &FieldEdit::textChanged, this, [this, edit] { editChange(edit); });
    }
    oDCpshOK->setEnabled(false);
}

FieldEdit* dlgString::chosenField() const
{
    for (std::size_t i = 0; i < kLengths.size(); ++i)
        if (kLengths[i] == m_length)
            return oDCSLE[i];
    return nullptr;
}

void dlgString::Laenge(std::optional<int> length)
{
    if (!length) {
        pshAbbruch();
        return;
    }
    for (std::size_t i = 0; i < kLengths.size(); ++i) {
        if (int(kLengths[i]) == *length) {
            m_length = kLengths[i];
            oDCSLE[i]->show();
            return;
        }
    }
    platform::gui::infoBox("INFO!", "Falsche Länge angegeben.");
    pshAbbruch();
}

void dlgString::Vorgabe(const QString& value)
{
    m_default = value;
    Darstell();
}

void dlgString::Maske(const QString& picture)
{
    m_mask = picture;
    Darstell();
}

void dlgString::LenMax(int maximum)
{
    if (maximum != 0)
        m_maxLength = std::uint32_t(maximum);
}

void dlgString::Darstell()
{
    FieldEdit* field = chosenField();
    if (!field)
        return;
    // The picture goes in before the default, which is then set against it. A default that is
    // refused is reported and shown as plain text instead.
    if (!m_mask.isEmpty())
        field->setPicture(m_mask);
    if (!m_default.isEmpty() && !field->setValue(m_default).ok()) {
        platform::gui::flagProgrammerError(QStringLiteral("default \"%1\" does not fit the picture \"%2\"")
                                                 .arg(m_default, m_mask));
        field->setText(m_default);
    }
    field->show();
    field->setFocus();
}

void dlgString::editChange(FieldEdit* edit)
{
    const QString text = edit->text();
    bool canAccept = !edit->isEmpty();
    // With a maximum of 8, a ninth character shows the warning and disables OK, and deleting it
    // clears both; a stored 0 means no limit.
    if (m_maxLength != 0 && std::uint32_t(text.size()) > m_maxLength) {
        oDCTXTINFO->setText(QStringLiteral("ACHTUNG ! Maximale Länge: %1  Zeichen.").arg(m_maxLength, 3));
        canAccept = false;
    } else {
        oDCTXTINFO->clear();
    }
    oDCpshOK->setEnabled(canAccept);
}

void dlgString::pshOK()
{
    if (FieldEdit* field = chosenField())
        m_result = field->text();
    accept();
}

void dlgString::pshAbbruch()
{
    m_result.clear();
    reject();
}
