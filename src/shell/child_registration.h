// A window's entry in the child registry of the main window that opened it: made with the window
// and given up once, when the window ends or goes, whichever comes first. While it stands,
// activating the window makes it the main window's active child. An owner that is no main window
// registers nothing, nor does a main window that is being destroyed (it lets its children go itself).
//
//   ChildRegistration m_registration{this, owner};   // a member of the window
//   void done(int r) override { m_registration.release(); Base::done(r); }
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class WINSHELL;

class ChildRegistration : public QObject {
    Q_OBJECT
public:
    ChildRegistration(QWidget* child, QWidget* owner);
    ~ChildRegistration() override;

    void release();
    bool registered() const { return m_registered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WINSHELL* shell() const;

    QWidget* m_child;
    QPointer<QWidget> m_owner;
    bool m_registered = false;
};
