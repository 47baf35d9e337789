// The text input: asks for one short value in a field of 5 to 25 characters, with an optional
// picture, default and maximum length; rueck() is empty when the user cancelled.
#pragma once

#include "util/dlgstring_vo.h"

#include <cstdint>
#include <optional>

class dlgString : public dlgString_VO {
    Q_OBJECT
public:
    explicit dlgString(QWidget* owner = nullptr);

    // Picks the input field (5, 10, 15, 20 or 25). Another length is refused with a box and
    // cancels the dialog; an omitted one cancels it silently.
    void Laenge(std::optional<int> length);
    void txt(const QString& text) { oDCTXT->setText(text); }
    void Beschreibung(const QString& text) { oDCBESCHREIBUNG->setText(text); }
    void Vorgabe(const QString& value);
    void Maske(const QString& picture);
    // A maximum other than 0 disables OK while the text is longer; 0 keeps the earlier maximum.
    void LenMax(int maximum);
    void Darstell();
    void Caption(const QString& caption) { setWindowTitle(caption); }
    int Show() { return runModal(); }

    void pshOK();
    void pshAbbruch();
    const QString& rueck() const { return m_result; }

private:
    void editChange(platform::gui::FieldEdit* edit);
    // The input field chosen by the length; nullptr before a valid length.
    platform::gui::FieldEdit* chosenField() const;

    QString m_result;
    QString m_default;
    QString m_mask;
    std::uint32_t m_length = 0;
    std::uint32_t m_maxLength = 0;
};
