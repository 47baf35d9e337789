// Window icon of the progress dialog.
#pragma once

#include <QIcon>

class ZZZ_ICON : public QIcon {
public:
    ZZZ_ICON();
};
