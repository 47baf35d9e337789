// The program's window icon, set by the main window and almost every window and dialog.
#pragma once

#include <QIcon>

class Kiv : public QIcon {
public:
    Kiv();
};
