// The base of a window that opens inside the main window: it registers itself when made and
// unregisters when it closes.
#pragma once

#include <QPointer>
#include <QWidget>

class WINSHELL;

class ShellChildWindow : public QWidget {
    Q_OBJECT
public:
    WINSHELL* owner() const;

protected:
    explicit ShellChildWindow(WINSHELL* owner);
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<WINSHELL> m_owner;
};
