/*
 * Opens a report file in a designer window owned by the main window; the caller learns only
 * whether the file could be opened.
 */
#include "reportmanager/designer_window.h"

#include "platform/report/designer/report_designer.h"
#include "admin/global_text.h"

namespace reportmanager {

bool DesignerWindowOpener::open(QWidget& shell, const QString& path, const platform::runtime::Value&)
{
    auto* designer = new platform::report::designer::ReportDesigner(globalText("DBF"), &shell);
    designer->setAttribute(Qt::WA_DeleteOnClose);
    if (!designer->openFile(path)) {
        // The window was never shown, so no closing would free it.
        delete designer;
        return false;
    }
    designer->show();
    return true;
}

} // namespace reportmanager
