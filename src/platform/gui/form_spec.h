// The declarative description of a form: the dialog and its control table. A generated `_VO`
// class holds one FormSpec; the form builder turns it into widgets:
//
//   const FormSpec& dlgAuswahl_VO::spec() {
//       static const FormSpec s{"dlgAuswahl_VO", "Dialog Caption", {5, 16}, {157, 108}, {"MS Sans Serif", 8}, {
//           {100, "pshOK", Ctl::Button, "&OK", {4, 87}, {40, 12}, "Auswahl bestätigen"},
//           {102, "LSTAW1", Ctl::ListBox, "", {2, 4}, {154, 76}, {}, kSorted | kAlwaysVScroll}}};
//       return s;
//   }
//
// The hand-written class binds its buttons once, in its constructor:
//   bindCommands<dlgauswahl>({{"pshOK", &dlgauswahl::pshOK}, {"pshAbbruch", &dlgauswahl::pshAbbruch}});
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

namespace platform::gui {

enum class Ctl {
    FixedText,      // QLabel
    Edit,           // FieldEdit: single-line edit with field width and picture
    MultiLineEdit,  // QPlainTextEdit
    Button,         // QPushButton, bound to a command of the same name
    CheckBox,       // QCheckBox
    ListBox,        // ListBox
    ListView,       // QTreeWidget in report style
    Custom,         // made by the control's factory (custom-painted controls)
    ComboBox,       // QComboBox: a drop-down list to choose from
    GroupBox,       // QGroupBox: a frame with a caption, drawn behind the other controls
    TabControl,     // QTabWidget: the pages are appended by the window (TabPages)
    RadioButton,    // QRadioButton: the radio buttons of one form make one group
};

// Style flags of a control (or-ed together).
enum CtlStyle : unsigned {
    kStyleNone = 0,
    kReadOnly = 1u << 0,      // edits
    kSorted = 1u << 1,        // list boxes keep their lines in alphabetical order
    kAlwaysVScroll = 1u << 2, // vertical scroll bar always shown
    kBorder = 1u << 3,        // sunken frame (fixed texts, custom controls)
    kUpperCase = 1u << 4,     // edits: typed letters are shown and kept in upper case
    kWordWrap = 1u << 5,      // fixed texts: long texts break into the lines the control's height holds
    kOpaque = 1u << 6,        // fixed texts: the background is filled, covering what lies beneath
    kNoCommand = 1u << 7,     // buttons: a button the window gives no command; shown disabled
};

struct FontSpec {
    QString family;     // empty: the form's font
    int pointSize = 0;
    bool bold = false;
};

using CustomFactory = QWidget* (*)(QWidget* parent);

// The factory of a control class that is made from its parent alone.
template <class Control>
QWidget* makeControl(QWidget* parent)
{
    return new Control(parent);
}

struct ControlSpec {
    int id = 0;
    const char* name = "";   // found by name without regard to case
    Ctl kind = Ctl::FixedText;
    QString caption{};
    QPoint pos{};            // dialog units
    QSize size{};            // dialog units
    QString tooltip{};
    unsigned style = kStyleNone;
    FontSpec font{};
    CustomFactory make = nullptr;  // Ctl::Custom only; a plain widget when none
};

struct FormSpec {
    QString name;            // the form's name, also the window's object name ("dlgAuswahl_VO")
    QString caption;
    QPoint pos;              // dialog units
    QSize size;              // dialog units
    FontSpec font;
    std::vector<ControlSpec> controls;
};

} // namespace platform::gui
