// The XML names of the report file, shared by its reader and writer so both keep one spelling.
#pragma once

#include "platform/report/report_model.h"

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace platform::report::xml {

// ORDER BAND-KINDS: the writer puts top-level bands in this order.
inline constexpr std::array<std::pair<BandKind, const char*>, 7> kBandKinds{{
    {BandKind::PageHeader, "pageHeader"},
    {BandKind::ReportHeader, "reportHeader"},
    {BandKind::GroupHeader, "groupHeader"},
    {BandKind::Detail, "detail"},
    {BandKind::GroupFooter, "groupFooter"},
    {BandKind::ReportFooter, "reportFooter"},
    {BandKind::PageFooter, "pageFooter"},
}};

inline constexpr std::array<std::pair<ElementKind, const char*>, 7> kElementKinds{{
    {ElementKind::Text, "text"},
    {ElementKind::Field, "field"},
    {ElementKind::Line, "line"},
    {ElementKind::Box, "box"},
    {ElementKind::Picture, "picture"},
    {ElementKind::PageNumber, "pageNumber"},
    {ElementKind::Bar, "bar"},
}};

inline constexpr std::array<std::pair<Align, const char*>, 3> kAligns{{
    {Align::Left, "left"},
    {Align::Center, "center"},
    {Align::Right, "right"},
}};

template <typename E, std::size_t N>
const char* nameOf(const std::array<std::pair<E, const char*>, N>& table, E value)
{
    for (const auto& [v, name] : table)
        if (v == value)
            return name;
    return "";
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char*>, N>& table, const QString& name)
{
    for (const auto& [v, n] : table)
        if (name == QLatin1String(n))
            return v;
    return std::nullopt;
}

// The shortest text that reads back as the same value.
// Elements of these kinds need an expression; the reader refuses one without, the writer always
// writes it, even when empty, so every file that reads writes a file that reads back.
inline bool needsExpression(ElementKind kind)
{
    return kind == ElementKind::Field || kind == ElementKind::Picture || kind == ElementKind::Bar;
}

inline QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace platform::report::xml
