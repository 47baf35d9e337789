// The report designer: a report file's page with its bands and elements, a property panel, menus
// and a toolbar to insert and delete elements and bands, edit the report's data sources,
// variables, sums and fonts, preview the report on the data folder's tables, undo and save. The
// report manager opens it with openFile().
#pragma once

#include "platform/report/designer/design_document.h"
#include "platform/report/designer/property_panel.h"
#include "platform/report/designer/report_canvas.h"
#include "platform/report/designer/report_lists.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QScrollArea;

namespace platform::report::designer {

class ReportDesigner : public QMainWindow {
    Q_OBJECT
public:
    // `dataFolder` holds the tables the preview reads; empty: the folder of the opened file.
    explicit ReportDesigner(const QString& dataFolder = {}, QWidget* parent = nullptr);

    // Opens the report file; false (after a box naming the fault) when it cannot be read.
    bool openFile(const QString& path);
    // Writes the report back to its file; false (after a box) when that failed.
    bool save();

    // The commands of menus and toolbar.
    void preview();
    void insertElement(ElementKind kind);
    void addBand(BandKind kind);
    void deleteSelected() { m_canvas->deleteSelected(); }
    void editSources();
    void editVariables();
    void editSums();
    void editFonts();

    DesignDocument& document() { return m_document; }
    ReportCanvas& canvas() { return *m_canvas; }
    PropertyPanel& panel() { return *m_panel; }
    // The folder the preview reads, with a trailing separator.
    QString dataFolder() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeMenus();
    QAction* command(const QString& text, const std::function<void()>& run, const QKeySequence& shortcut = {});
    void updateTitle();
    void updateCommands();
    std::optional<BandRef> bandForInsert() const;
    template <class T>
    void editList(const QString& objectName, const QString& title, std::vector<T> ReportModel::*list,
                  const std::vector<RowField<T>>& fields);

    DesignDocument m_document;
    QString m_dataFolder;
    ReportCanvas* m_canvas;
    PropertyPanel* m_panel;
    QScrollArea* m_scroll;
    std::vector<QAction*> m_needsReport;  // commands that need an open report
    QAction* m_delete = nullptr;
};

} // namespace platform::report::designer
