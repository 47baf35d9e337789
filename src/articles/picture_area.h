// The picture of a record on a form, as the article edit page and the position dialogs show it:
// the picture control, the name line "Bild: ...", the size warning and the buttons "Vollbild" and
// "lösche Bild", over the record's field A_BILDER; and the three picture commands of those forms.
//
//   m_pictures = std::make_unique<PictureArea>(PictureArea::Controls::of(controls()), *table(),
//                                              [this] { return SAVEWIN(); });
//   void PSHIMPORTBMP() { m_pictures->PSHIMPORTBMP(); }
#pragma once

#include "db/base/dbgrundserver.h"

#include <QPointer>
#include <functional>

class MyDib;
class QLabel;
class QPushButton;
class QWidget;

namespace platform::gui {
class FormControls;
}

class PictureArea {
public:
    // The controls by their names on every such form: CUSTOMCONTROL1, BILDNAME, TXTVERZERRT,
    // PSHGROSSBILD, PSHDELBMP.
    struct Controls {
        MyDib* picture = nullptr;
        QLabel* name = nullptr;
        QLabel* warning = nullptr;
        QPushButton* enlarge = nullptr;
        QPushButton* remove = nullptr;

        static Controls of(const platform::gui::FormControls& controls);
    };

    // `saveWin` writes what the user typed on the form into the record before a picture command
    // changes it; when it fails the command changes nothing.
    PictureArea(Controls controls, DBGRUNDSERVER& table, std::function<bool()> saveWin);

    // Shows the current record's picture: control, buttons and warning only with a picture name,
    // the warning only for a picture larger than the picture area's limit.
    void EXPOSE();
    // "import Bild": choose, check that the name fits the field and the size, copy into the
    // pictures folder, store the name. Nothing without a current record.
    void PSHIMPORTBMP();
    // "lösche Bild": the record's picture name is emptied; the file stays. Nothing without a
    // current record.
    void PSHDELBMP();
    // "Vollbild": the picture in the full-size window.
    void PSHGROSSBILD(QWidget* owner);

private:
    QString storedName();

    Controls m_controls;
    DBGRUNDSERVER& m_table;
    std::function<bool()> m_saveWin;
};
