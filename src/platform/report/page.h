// The laid-out report: pages of drawing primitives in millimetres from the paper's top left
// corner, kept compact in a PageList. Preview, printer and PDF paint these same pages
// (painter_sink.h).
#pragma once

#include "platform/report/report_model.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace platform::report {

struct TextItem {
    QRectF rect;
    QString text;  // one line; with `pageNumber`, "%1" and "%2" stand for the page and the pages
    int font = 0;
    Align align = Align::Left;
    QColor color = Qt::black;
    bool pageNumber = false;
};

struct LineItem {
    QPointF from;
    QPointF to;
    double width = 0.2;
    QColor color = Qt::black;
};

struct BoxItem {
    QRectF rect;
    double border = 0.2;  // 0: no border
    QColor color = Qt::black;
    QColor fill;  // invalid: not filled
    // A bar while the layout runs: its width follows its value, scaled to the longest bar of its
    // element (barSeries) once all pages are made; -1 afterwards and for plain boxes.
    int barSeries = -1;
    double barValue = 0;
};

struct ImageItem {
    QRectF rect;
    std::shared_ptr<const QImage> image;
};

using Item = std::variant<TextItem, LineItem, BoxItem, ImageItem>;

struct Page {
    std::vector<Item> items;
    int number = 1;  // within its section (a group with resetPageNumber starts one)
    int count = 1;   // pages of its section
};

} // namespace platform::report

#include "platform/report/page_list.h"

namespace platform::report {

struct Document {
    QString title;
    QSizeF paper{210, 297};  // as the page is seen, landscape included
    std::vector<FontSpec> fonts;
    PageList pages;
};

} // namespace platform::report
