/*
 * Turns references into pointers to bands and elements, lists the bands in page order and names
 * them for display. bandIn() does the range checks for bands, and elementIn() builds on it, so a
 * reference that has outlived a model change gives nullptr instead of a bad access. The pointers
 * lead into the model's own vectors and hold only until those change.
 */
#include "platform/report/designer/band_ref.h"

#include <array>

namespace platform::report::designer {
namespace {

// The index stored is the position in model.bands as a whole, not the position among bands of this
// kind; bandIn() reads it the same way.
void addTopLevel(const ReportModel& model, BandKind kind, std::vector<BandRef>& into)
{
    for (std::size_t i = 0; i < model.bands.size(); ++i)
        if (model.bands[i].kind == kind)
            into.push_back({-1, false, int(i)});
}

void addGroupBands(const ReportModel& model, int group, bool footer, std::vector<BandRef>& into)
{
    const GroupSpec& spec = model.groups[std::size_t(group)];
    const auto& bands = footer ? spec.footers : spec.headers;
    for (std::size_t i = 0; i < bands.size(); ++i)
        into.push_back({group, footer, int(i)});
}

// Model is deduced as const or non-const, so one body serves both bandAt() overloads. The casts of
// nullptr give every return the same type, which the deduced return type demands.
template <typename Model>
auto* bandIn(Model& model, const BandRef& ref)
{
    using Band = std::remove_reference_t<decltype(model.bands.front())>;
    // Tested before the casts to size_t, which would turn a negative index into a huge one.
    if (ref.index < 0)
        return static_cast<Band*>(nullptr);
    if (ref.group < 0)
        return std::size_t(ref.index) < model.bands.size() ? &model.bands[std::size_t(ref.index)] : nullptr;
    if (std::size_t(ref.group) >= model.groups.size())
        return static_cast<Band*>(nullptr);
    auto& group = model.groups[std::size_t(ref.group)];
    auto& bands = ref.footer ? group.footers : group.headers;
    return std::size_t(ref.index) < bands.size() ? &bands[std::size_t(ref.index)] : nullptr;
}

template <typename Model>
auto* elementIn(Model& model, const ElementRef& ref)
{
    auto* band = bandIn(model, ref.band);
    using Element = std::remove_reference_t<decltype(band->elements.front())>;
    // A missing band is ruled out first because the size test reads through it. The decltype above
    // is not evaluated and so does not touch a null band.
    if (!band || ref.index < 0 || std::size_t(ref.index) >= band->elements.size())
        return static_cast<Element*>(nullptr);
    return &band->elements[std::size_t(ref.index)];
}

} // namespace

std::vector<BandRef> bandsInPageOrder(const ReportModel& model)
{
    std::vector<BandRef> order;
    addTopLevel(model, BandKind::PageHeader, order);
    addTopLevel(model, BandKind::ReportHeader, order);
    for (std::size_t g = 0; g < model.groups.size(); ++g)
        addGroupBands(model, int(g), false, order);
    addTopLevel(model, BandKind::GroupHeader, order);
    addTopLevel(model, BandKind::Detail, order);
    addTopLevel(model, BandKind::GroupFooter, order);
    // The test comes before the decrement: three groups give 2, 1, 0, and with no groups the loop
    // ends at once although the counter is unsigned.
    for (std::size_t g = model.groups.size(); g-- > 0;)
        addGroupBands(model, int(g), true, order);
    addTopLevel(model, BandKind::ReportFooter, order);
    addTopLevel(model, BandKind::PageFooter, order);
    return order;
}

BandSpec* bandAt(ReportModel& model, const BandRef& ref)
{
    return bandIn(model, ref);
}

const BandSpec* bandAt(const ReportModel& model, const BandRef& ref)
{
    return bandIn(model, ref);
}

ElementSpec* elementAt(ReportModel& model, const ElementRef& ref)
{
    return elementIn(model, ref);
}

const ElementSpec* elementAt(const ReportModel& model, const ElementRef& ref)
{
    return elementIn(model, ref);
}

QString bandKindName(BandKind kind)
{
    // The kind's numeric value is the position in this list, so names and enumerators must keep
    // the same order. The index is not range-checked.
    static const std::array<QString, 7> names{
        QStringLiteral("Seitenkopf"), QStringLiteral("Berichtskopf"), QStringLiteral("Gruppenkopf"),
        QStringLiteral("Detail"),     QStringLiteral("Gruppenfuß"),   QStringLiteral("Berichtsfuß"),
        QStringLiteral("Seitenfuß")};
    return names[std::size_t(kind)];
}

QString elementKindName(ElementKind kind)
{
    static const std::array<QString, 7> names{QStringLiteral("Text"),  QStringLiteral("Feld"),
                                              QStringLiteral("Linie"), QStringLiteral("Rahmen"),
                                              QStringLiteral("Bild"),  QStringLiteral("Seitenzahl"),
                                              QStringLiteral("Balken")};
    return names[std::size_t(kind)];
}

QString bandCaption(const ReportModel& model, const BandRef& ref)
{
    const BandSpec* band = bandAt(model, ref);
    if (!band)
        return {};
    // bandAt() has found the band, so the group index is known to be in range here.
    if (ref.group >= 0) {
        const QString side = ref.footer ? QStringLiteral("Gruppenfuß") : QStringLiteral("Gruppenkopf");
        return side + QLatin1Char(' ') + model.groups[std::size_t(ref.group)].name;
    }
    // Several bands of one kind print one after the other: number them from the second on.
    int same = 0;
    // Counts the bands of this kind up to and including this one. With detail bands at positions 3
    // and 5, position 3 gives 1 and the caption "Detail", position 5 gives 2 and "Detail 2".
    for (int i = 0; i <= ref.index; ++i)
        same += model.bands[std::size_t(i)].kind == band->kind ? 1 : 0;
    const QString name = bandKindName(band->kind);
    return same > 1 ? name + QLatin1Char(' ') + QString::number(same) : name;
}

} // namespace platform::report::designer
