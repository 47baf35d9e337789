// The letter templates: for each, the window it belongs to, its letter type, its report group, a
// description and a letter info. A list page and an edit page over the letter-template table; new
// templates start empty. Opened by the main window's command BRIEF_VORLAGE; registered with the
// main window while it is open.
#pragma once

#include "print/dtadlgvorlage_vo.h"

class DTADLGVORLAGE : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DTADLGVORLAGE(QWidget* owner);
};
