// The picture control the article windows and position dialogs place on their forms.
#pragma once

#include "util/mydibcontrol.h"

class MyDib : public MyDIBControl {
    Q_OBJECT
public:
    explicit MyDib(QWidget* owner = nullptr) : MyDIBControl(owner) {}

protected:
    // A double click only sounds a short tone.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
