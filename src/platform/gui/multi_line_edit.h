// The multi-line edit of a character field. Its value keeps line breaks as CR LF, as the tables store
// them; input the field cannot hold (longer than its width, with each line break counting two
// characters, or a character the tables' code page lacks) is refused, never cut: typing stops at the
// width with a note and pasted text is refused with a box (InputLimit). Tab moves on to the next
// control.
#pragma once

#include "platform/runtime/result.h"

#include <QPlainTextEdit>

namespace platform::gui {

class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    void setFieldWidth(int width) { m_width = width; }  // 0: no limit
    void setTableText(bool on) { m_tableText = on; }

    QString value() const;
    // Shows a value (CR LF or LF line breaks, trailing blanks dropped); Overflow when it does not fit.
    Status setValue(const QString& value);

    // The length of a text as the field stores it.
    static int storedLength(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The text once the selection is replaced by `insertion`.
    QString withInsertion(const QString& insertion) const;
    bool tooLong(const QString& text) const;
    bool holds(const QString& text) const;

    int m_width = 0;
    bool m_tableText = false;
};

} // namespace platform::gui
