/*
 * Gives each PDF-name editor its own context menu and carries out what is chosen there. A
 * triggered action passes its object name, which is the command name, to menuCommand(); that
 * either inserts a placeholder of the editor's kind or hands an edit command to MyMLE. Before the
 * menu opens, enableItems() matches the edit items to selection, clipboard and document.
 */
#include "print/pdf_name_editors.h"

#include "print/platzhalter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace {

const QString kEditPrefix = QStringLiteral("MENDATENBANKFELDER");

} // namespace

// MenuBuilder receives this menu while it is under construction, so QMenu has to stay the first
// base class.
PdfNameMenu::PdfNameMenu(QWidget* owner, const MenuSpec& spec)
    : QMenu(owner), MenuBuilder(spec, this)
{
    setObjectName(spec.name);
}

PdfNameEditor::PdfNameEditor(QWidget* owner, const char* kind, PdfNameMenu* menu)
    : MyMLE(owner), m_kind(kind), m_menu(menu)
{
    // The menu arrives without an owner and from here on is deleted with the editor. Passing its
    // own window flags keeps it a pop-up; setParent() without them would turn it into an embedded
    // child widget.
    m_menu->setParent(this, m_menu->windowFlags());
    for (QAction* action : m_menu->itemActions())
        connect(action, &QAction::triggered, this, [this, action] { menuCommand(action->objectName()); });
}

bool PdfNameEditor::menuCommand(const QString& name)
{
    const QString catalogue = placeholderCatalogueCommand(name);
    for (const PlatzhalterZeile& row : FUELLPLATZHALTER()) {
        // The kind must match too: "MENKUNDENNUMMER" belongs to the invoice, so in the offer
        // editor it inserts nothing and the method returns false.
        if (QLatin1String(row.kind) == QLatin1String(m_kind) && catalogue == QLatin1String(row.command)) {
            insertPlainText(QLatin1String(row.placeholder));
            return true;
        }
    }
    static const QStringList kEditCommands{QStringLiteral("UNDO"),   QStringLiteral("CUT"),
                                           QStringLiteral("COPY"),   QStringLiteral("PASTE"),
                                           QStringLiteral("DELETE"), QStringLiteral("MARKALL")};
    if (!name.startsWith(kEditPrefix, Qt::CaseInsensitive)
        || !kEditCommands.contains(name.mid(kEditPrefix.size()).toUpper()))
        return false;
    return MyMLE::menuCommand(name);
}

void PdfNameEditor::enableItems()
{
    const bool selected = textCursor().hasSelection();
    const QString clipboard = QApplication::clipboard()->text();
    for (QAction* action : m_menu->itemActions()) {
        // The prefix is not checked here. Placeholder names lose their first 18 characters as
        // well, but what remains, such as "TAETIGER", equals no edit command, so those items keep
        // their state.
        const QString item = action->objectName().mid(kEditPrefix.size()).toUpper();
        if (item == QLatin1String("UNDO"))
            action->setEnabled(document()->isModified());
        else if (item == QLatin1String("PASTE"))
            action->setEnabled(!clipboard.isEmpty());
        else if (item == QLatin1String("CUT") || item == QLatin1String("COPY") || item == QLatin1String("DELETE"))
            action->setEnabled(selected);
    }
}

void PdfNameEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        enableItems();
    MyMLE::mousePressEvent(event);
}

void PdfNameEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // Repeated here because the menu key opens the menu without any mouse press.
    enableItems();
    m_menu->exec(event->globalPos());
}

// Kind and menu must belong together, otherwise the menu's placeholder commands find no row of
// that kind.
MLEPDFANGEBTNAME::MLEPDFANGEBTNAME(QWidget* owner)
    : PdfNameEditor(owner, PLATZHALTER::kAngebot, new MENPDFANGEBOTNAME(nullptr))
{
}

MLEPDFBESTAETINAME::MLEPDFBESTAETINAME(QWidget* owner)
    : PdfNameEditor(owner, PLATZHALTER::kBestaetigung, new MENPDFBESTAETIGUNGSNAME(nullptr))
{
}

MLEPDFLIEFERNAME::MLEPDFLIEFERNAME(QWidget* owner)
    : PdfNameEditor(owner, PLATZHALTER::kLieferschein, new MENPDFLIEFERSCHEINNAME(nullptr))
{
}

MLEPDFRECHNAME::MLEPDFRECHNAME(QWidget* owner)
    : PdfNameEditor(owner, PLATZHALTER::kZezedazo, new MENPDFRECHNAME(nullptr))
{
}
