// Window icon of the new-customer search dialog.
#pragma once

#include <QIcon>

class TELV : public QIcon {
public:
    TELV();
};
