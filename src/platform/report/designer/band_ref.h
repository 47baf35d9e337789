// Where a band or an element sits in a report model: bands outside groups by their index, group
// bands by group, side and index. The designer shows the bands in the order they print.
#pragma once

#include "platform/report/report_model.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform::report::designer {

struct BandRef {
    int group = -1;  // -1: a band outside groups
    bool footer = false;
    int index = 0;

    friend bool operator==(const BandRef&, const BandRef&) = default;
};

struct ElementRef {
    BandRef band;
    int index = 0;

    friend bool operator==(const ElementRef&, const ElementRef&) = default;
};

// The bands of `model` from top to bottom as a page shows them: page header, report header, group
// headers from the outer group in, detail, group footers from the inner group out, report footer,
// page footer.
std::vector<BandRef> bandsInPageOrder(const ReportModel& model);

// nullptr when the reference no longer fits the model.
BandSpec* bandAt(ReportModel& model, const BandRef& ref);
const BandSpec* bandAt(const ReportModel& model, const BandRef& ref);
ElementSpec* elementAt(ReportModel& model, const ElementRef& ref);
const ElementSpec* elementAt(const ReportModel& model, const ElementRef& ref);

// "Seitenkopf", "Gruppenkopf RECHNUNG", "Detail 2" (the second detail band).
QString bandCaption(const ReportModel& model, const BandRef& ref);
QString bandKindName(BandKind kind);
QString elementKindName(ElementKind kind);

} // namespace platform::report::designer
