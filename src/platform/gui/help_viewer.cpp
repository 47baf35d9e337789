/*
 * Keeps at most one viewer per owner by searching the owner's direct children, so the Qt parent
 * link is what ties a viewer to its window; showPage creates one when the search fails.
 */
#include "platform/gui/help_viewer.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform::gui {

HelpViewer::HelpViewer(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("Hilfe"));
    // With an owner, closing only hides the viewer, and the next showPage finds it again.
    if (!owner)
        setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 480);
    // Connected before a page is loaded, so the first page sets the caption too, as does each link
    // followed later.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(QStringLiteral("Hilfe - ") + title()); });
}

HelpViewer& HelpViewer::showPage(QWidget* owner, const QString& page)
{
    HelpViewer* viewer = of(owner);
    if (!viewer)
        viewer = new HelpViewer(owner);
    viewer->m_browser->setSource(QUrl::fromLocalFile(page));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

HelpViewer* HelpViewer::of(const QWidget* owner)
{
    // Direct children only: a viewer owned by a nested child window must not be taken for this
    // owner's.
    return owner ? owner->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString HelpViewer::page() const
{
    return m_browser->source().toLocalFile();
}

QString HelpViewer::title() const
{
    return m_browser->documentTitle();
}

} // namespace platform::gui
