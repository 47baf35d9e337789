// The report manager's designer: the report kit's designer as a window of the main window, over
// the tables of the data folder.
#pragma once

#include "reportmanager/report_designer_opener.h"

namespace reportmanager {

class DesignerWindowOpener final : public ReportDesignerOpener {
public:
    // The designer reads its data sources from the report itself; the parameters of the print
    // definition only had to evaluate to an array.
    bool open(QWidget& shell, const QString& path, const platform::runtime::Value& parameters) override;
};

} // namespace reportmanager
