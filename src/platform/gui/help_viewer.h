// The help display of a window: the program's help pages (HTML files of the help folder) shown in a
// window of their own that belongs to the window asking for help, with the pages' links followed
// inside it. It needs nothing of the desktop, and it closes with the window that owns it.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace platform::gui {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Shows the page file in `owner`'s help display (made on the first call, then reused) and brings
    // it to the front. Without an owner the display is a window of its own that is deleted when it
    // is closed.
    static HelpViewer& showPage(QWidget* owner, const QString& page);
    // The help display of `owner`; nullptr while it has none.
    static HelpViewer* of(const QWidget* owner);

    // The file shown and the title of its page.
    QString page() const;
    QString title() const;

private:
    explicit HelpViewer(QWidget* owner);

    QTextBrowser* m_browser;
};

} // namespace platform::gui
