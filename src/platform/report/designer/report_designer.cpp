/*
 * Builds the designer's main window around one DesignDocument, with the canvas in the middle and
 * the property panel in a dock. Menu commands read the canvas selection, change the model through
 * m_document.edit and then select what they added. Signals from the document and the canvas bring
 * the enabled commands up to date, and the title follows the clean state of the undo stack.
 * Saving, previewing and closing first call the panel's apply, so that a value still being typed
 * is part of what they work on.
 */
#include "platform/report/designer/report_designer.h"

#include "platform/gui/message_service.h"
#include "platform/gui/screen_fit.h"
#include "platform/report/designer/design_preview.h"
#include "platform/report/kit_report.h"
#include "platform/report/preview_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>

namespace platform::report::designer {
namespace {

// In millimetres, as are the sizes in newElement.
constexpr double kNewBandHeight = 10;

// Starts from 40 by 5 mm and changes what a kind needs otherwise. A line gets height 0 and so runs
// level. Field and bar get no expression here; that is left to the user.
ElementSpec newElement(ElementKind kind)
{
    ElementSpec element;
    element.kind = kind;
    element.width = 40;
    element.height = 5;
    switch (kind) {
    case ElementKind::Text:
        element.text = QStringLiteral("Text");
        break;
    case ElementKind::PageNumber:
        element.text = QStringLiteral("Seite %1 von %2");
        break;
    case ElementKind::Line:
        element.height = 0;
        break;
    case ElementKind::Box:
        element.height = 10;
        break;
    case ElementKind::Picture:
        element.width = 30;
        element.height = 20;
        break;
    case ElementKind::Field:
    case ElementKind::Bar:
        break;
    }
    return element;
}

// Where a band of `kind` goes among the bands outside groups: after the last one that the file
// lists before or with it, so the model keeps the order the file is written in.
std::size_t insertPosition(const std::vector<BandSpec>& bands, BandKind kind)
{
    // Relies on the numeric order of BandKind. For bands of kinds 0, 3, 3, 6 a new 3 goes to
    // position 3 and a new 1 to position 1. An empty list, or one with just later kinds, gives 0.
    std::size_t at = 0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (int(bands[i].kind) <= int(kind))
            at = i + 1;
    return at;
}

} // namespace

ReportDesigner::ReportDesigner(const QString& dataFolder, QWidget* parent)
    : QMainWindow(parent), m_dataFolder(dataFolder), m_canvas(new ReportCanvas(m_document)),
      m_panel(new PropertyPanel(m_document, *m_canvas)), m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    // Closing hides the window and leaves the object alive, so whoever owns it can go on using it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_scroll->setWidget(m_canvas);
    m_scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(m_scroll);
    auto* dock = new QDockWidget(QStringLiteral("Eigenschaften"), this);
    dock->setObjectName(QStringLiteral("DesignerEigenschaftenDock"));
    // Without the closable feature the panel can be moved or floated but not closed, as no menu
    // entry would bring it back.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(m_panel);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // Must come before updateCommands, which uses m_delete and the list of actions filled here.
    makeMenus();
    connect(&m_document.undoStack(), &QUndoStack::cleanChanged, this, &ReportDesigner::updateTitle);
    connect(m_canvas, &ReportCanvas::selectionChanged, this, &ReportDesigner::updateCommands);
    // The canvas connected to this signal in its constructor, so its slot runs first, and
    // updateCommands sees a selection already checked against the changed model.
    connect(&m_document, &DesignDocument::changed, this, &ReportDesigner::updateCommands);
    updateTitle();
    updateCommands();
    platform::gui::fitOnScreen(*this, QRect(QPoint(), QSize(1100, 760)));
}

// Actions made here are switched off while no report is open. Undo, redo and close are made
// without it: the first two follow the undo stack, and closing must work without a report.
QAction* ReportDesigner::command(const QString& text, const std::function<void()>& run, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, run);
    m_needsReport.push_back(action);
    return action;
}

void ReportDesigner::makeMenus()
{
    QUndoStack& undo = m_document.undoStack();
    QAction* saving = command(QStringLiteral("&Speichern"), [this] { save(); }, QKeySequence::Save);
    QAction* showing = command(QStringLiteral("&Vorschau"), [this] { preview(); }, QKeySequence(Qt::Key_F5));
    QAction* undoAction = undo.createUndoAction(this, QStringLiteral("&Rückgängig"));
    QAction* redoAction = undo.createRedoAction(this, QStringLiteral("&Wiederholen"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction->setShortcut(QKeySequence::Redo);
    // Window-wide, the shortcut would catch Delete before the page's keyPressEvent sees it, hence
    // the narrower context set below.
    m_delete = command(QStringLiteral("&Löschen"), [this] { deleteSelected(); }, QKeySequence::Delete);
    // The page takes the Delete key itself; the menu shows it.
    m_delete->setShortcutContext(Qt::WidgetShortcut);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(saving);
    file->addAction(showing);
    file->addSeparator();
    auto* closing = new QAction(QStringLiteral("S&chließen"), this);
    closing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closing, &QAction::triggered, this, &QWidget::close);
    file->addAction(closing);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    edit->addSeparator();
    edit->addAction(m_delete);

    QMenu* insert = menuBar()->addMenu(QStringLiteral("&Einfügen"));
    const std::array<std::pair<ElementKind, const char*>, 7> elements{{{ElementKind::Text, "&Text"},
                                                                       {ElementKind::Field, "&Feld"},
                                                                       {ElementKind::Line, "&Linie"},
                                                                       {ElementKind::Box, "&Rahmen"},
                                                                       {ElementKind::Picture, "&Bild"},
                                                                       {ElementKind::PageNumber, "&Seitenzahl"},
                                                                       {ElementKind::Bar, "Bal&ken"}}};
    QToolBar* tools = addToolBar(QStringLiteral("Werkzeuge"));
    tools->setObjectName(QStringLiteral("DesignerWerkzeuge"));
    tools->addAction(saving);
    tools->addAction(undoAction);
    tools->addAction(redoAction);
    tools->addAction(showing);
    tools->addSeparator();
    for (const auto& entry : elements) {
        // The lambda outlives this method and the local array, so it captures a copy of the kind
        // and not the entry.
        const ElementKind kind = entry.first;
        // One action serves both menu and toolbar, so enabling or disabling it changes both.
        QAction* action = command(QString::fromUtf8(entry.second), [this, kind] { insertElement(kind); });
        insert->addAction(action);
        tools->addAction(action);
    }
    tools->addAction(m_delete);
    QMenu* bands = insert->addMenu(QStringLiteral("B&and"));
    const std::array<std::pair<BandKind, const char*>, 7> bandKinds{{{BandKind::PageHeader, "Seiten&kopf"},
                                                                     {BandKind::ReportHeader, "&Berichtskopf"},
                                                                     {BandKind::GroupHeader, "&Gruppenkopf"},
                                                                     {BandKind::Detail, "&Detail"},
                                                                     {BandKind::GroupFooter, "Gruppenfu&ß"},
                                                                     {BandKind::ReportFooter, "Berichts&fuß"},
                                                                     {BandKind::PageFooter, "Seitenf&uß"}}};
    for (const auto& entry : bandKinds) {
        const BandKind kind = entry.first;
        // Read as UTF-8 because some of the captions contain letters outside ASCII.
        bands->addAction(command(QString::fromUtf8(entry.second), [this, kind] { addBand(kind); }));
    }

    QMenu* report = menuBar()->addMenu(QStringLiteral("Be&richt"));
    report->addAction(command(QStringLiteral("&Datenquellen …"), [this] { editSources(); }));
    report->addAction(command(QStringLiteral("&Variablen …"), [this] { editVariables(); }));
    report->addAction(command(QStringLiteral("&Summen …"), [this] { editSums(); }));
    report->addAction(command(QStringLiteral("Sc&hriften …"), [this] { editFonts(); }));
}

// Without a given folder the data is taken from beside the report: for /reports/a the result is
// /reports/. The closing slash is part of the result, as preview appends a folder name directly.
QString ReportDesigner::dataFolder() const
{
    QString folder = m_dataFolder.isEmpty() ? QFileInfo(m_document.path()).absolutePath() : m_dataFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool ReportDesigner::openFile(const QString& path)
{
    if (Status loaded = m_document.load(path); !loaded) {
        gui::infoBox(QStringLiteral("ACHTUNG!"), QString::fromStdString(loaded.error().message));
        return false;
    }
    // The old selection is a position and could exist in the new report by chance, so the canvas
    // check on changes would not be enough to drop it.
    m_canvas->clearSelection();
    // Called directly because cleanChanged stays silent when the undo stack was clean before and
    // after loading, although the file name is new.
    updateTitle();
    updateCommands();
    return true;
}

bool ReportDesigner::save()
{
    // A field still being edited counts as entered.
    m_panel->apply();
    // The failure is shown here and also returned, because closeEvent has to keep the window open
    // then.
    if (Status saved = m_document.save(); !saved) {
        gui::infoBox(QStringLiteral("ACHTUNG!"), QString::fromStdString(saved.error().message));
        return false;
    }
    return true;
}

void ReportDesigner::updateTitle()
{
    const QString name = m_document.isOpen() ? QFileInfo(m_document.path()).fileName() : QString();
    // Qt replaces the [*] by its mark for unsaved changes when setWindowModified is given true,
    // and removes it otherwise.
    setWindowTitle(name.isEmpty() ? QStringLiteral("Berichtsdesigner")
                                  : QStringLiteral("Berichtsdesigner - %1[*]").arg(name));
    setWindowModified(m_document.isModified());
}

void ReportDesigner::updateCommands()
{
    for (QAction* action : m_needsReport)
        action->setEnabled(m_document.isOpen());
    // Has to follow the loop, which also switches m_delete on for an open report. Testing the band
    // is enough, since selecting an element selects its band too.
    m_delete->setEnabled(m_document.isOpen() && m_canvas->selectedBand().has_value());
}

// With nothing selected, the first band in page order takes the element. No value means that the
// report has no band at all.
std::optional<BandRef> ReportDesigner::bandForInsert() const
{
    if (m_canvas->selectedBand())
        return m_canvas->selectedBand();
    const auto bands = bandsInPageOrder(m_document.model());
    if (bands.empty())
        return std::nullopt;
    return bands.front();
}

void ReportDesigner::insertElement(ElementKind kind)
{
    const auto band = bandForInsert();
    if (!band) {
        gui::infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Der Bericht hat noch kein Band. Bitte zuerst ein Band einfügen."));
        return;
    }
    // Filled in while edit runs and used right after it, so edit has to run the lambda before it
    // returns.
    int index = 0;
    m_document.edit(QStringLiteral("%1 einfügen").arg(elementKindName(kind)), [&](ReportModel& model) {
        auto& elements = bandAt(model, *band)->elements;
        elements.push_back(newElement(kind));
        index = int(elements.size()) - 1;
    });
    // Selected after the edit, because the canvas ignores a ref the model does not hold yet. Being
    // last in its band, the new element is also drawn on top.
    m_canvas->selectElement({*band, index});
}

void ReportDesigner::addBand(BandKind kind)
{
    // A copy, since the edit can change the selection the canvas hands out by reference.
    const auto selected = m_canvas->selectedBand();
    const bool groupBand = kind == BandKind::GroupHeader || kind == BandKind::GroupFooter;
    BandRef added;
    m_document.edit(QStringLiteral("%1 einfügen").arg(bandKindName(kind)), [&](ReportModel& model) {
        BandSpec band;
        band.kind = kind;
        band.height = kNewBandHeight;
        // A group band goes to the group of the selected band when it has one.
        if (groupBand && selected && selected->group >= 0) {
            GroupSpec& group = model.groups[std::size_t(selected->group)];
            const bool footer = kind == BandKind::GroupFooter;
            auto& list = footer ? group.footers : group.headers;
            list.push_back(std::move(band));
            // The band was appended, so its index is the last one: a third footer in group 1
            // becomes {1, true, 2}.
            added = {selected->group, footer, int(list.size()) - 1};
            return;
        }
        // Reached also by a group band when the selection has no group; it then goes among the
        // bands outside groups.
        const std::size_t at = insertPosition(model.bands, kind);
        model.bands.insert(model.bands.begin() + std::ptrdiff_t(at), std::move(band));
        added = {-1, false, int(at)};
    });
    // The insertion can shift the indexes of later bands, so the old selection might name a
    // different one; the new band is selected instead.
    m_canvas->selectBand(added);
}

// Shared by the four list dialogs; the member pointer says which list of the model is read and
// written back.
template <class T>
void ReportDesigner::editList(const QString& objectName, const QString& title, std::vector<T> ReportModel::*list,
                              const std::vector<RowField<T>>& fields)
{
    // The dialog edits a copy. When editRows returns false, the document and its undo history stay
    // untouched; otherwise the whole list is replaced in one step.
    std::vector<T> items = m_document.model().*list;
    if (!editRows(this, objectName, title, items, fields))
        return;
    m_document.edit(QStringLiteral("%1 ändern").arg(title), [&](ReportModel& model) { model.*list = items; });
}

void ReportDesigner::editSources()
{
    editList(QStringLiteral("DesignerDatenquellen"), QStringLiteral("Datenquellen"), &ReportModel::sources,
             sourceFields());
}

void ReportDesigner::editVariables()
{
    editList(QStringLiteral("DesignerVariablen"), QStringLiteral("Variablen"), &ReportModel::variables,
             variableFields());
}

void ReportDesigner::editSums()
{
    editList(QStringLiteral("DesignerSummen"), QStringLiteral("Summen"), &ReportModel::sums, sumFields());
}

// Elements name their font, so after a font is renamed the canvas draws those with the old name in
// the first font of the list.
void ReportDesigner::editFonts()
{
    editList(QStringLiteral("DesignerSchriften"), QStringLiteral("Schriften"), &ReportModel::fonts, fontFields());
}

void ReportDesigner::preview()
{
    if (!m_document.isOpen())
        return;
    m_panel->apply();
    // Lays out the model in memory, so the preview shows changes that are not saved yet. The data
    // comes from dataFolder.
    auto document = layoutModel(m_document.model(), dataFolder());
    if (!document) {
        gui::infoBox(QStringLiteral("ACHTUNG!"), QString::fromStdString(document.error().message));
        return;
    }
    // The dialog and the print function share one finished layout; it is const, so what is printed
    // is what was shown.
    auto pages = std::make_shared<const Document>(std::move(*document));
    // Shared by the print calls of this dialog, so they all work on the same printer object.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const QString title = m_document.model().title;
    auto print = [this, pages, printer, title] { return printAfterAsking(*pages, *printer, title, this); };
    PreviewDialog dialog(pages, print, QStringLiteral("Vorschau - %1").arg(title), this);
    dialog.preview().setPdfFolder(dataFolder() + QStringLiteral("PDF"));
    // The dialog lives on the stack, so this call must not return before it is closed.
    gui::MessageService::current().runModal(dialog);
}

void ReportDesigner::closeEvent(QCloseEvent* event)
{
    // Before the test below, since a value still in the panel can be the only change.
    m_panel->apply();
    if (!m_document.isModified()) {
        event->accept();
        return;
    }
    const auto answer = gui::questionBox(
        QStringLiteral("HINWEIS!"),
        QStringLiteral("Die Änderungen an %1 speichern?").arg(QFileInfo(m_document.path()).fileName()),
        gui::MessageButtons::YesNoCancel);
    // Save runs just for Yes. If it fails, the window stays open with the changes, as with Cancel;
    // No closes without writing the file.
    if (answer == gui::MessageAnswer::Cancel || (answer == gui::MessageAnswer::Yes && !save()))
        event->ignore();
    else
        event->accept();
}

} // namespace platform::report::designer
