// Bands in the order a page prints them, and references that no longer fit the model.
#include "platform/report/designer/band_ref.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;
using namespace platform::report::designer;

// A band with nothing but its kind set, which is enough for order and captions.
BandSpec band(BandKind kind)
{
    BandSpec spec;
    spec.kind = kind;
    return spec;
}

TEST(BandRef, BandsFollowThePrintOrderWithGroupsNestedAroundTheDetail)
{
    ReportModel model;
    // The file lists them in its own order; the page shows them as they print.
    model.bands = {band(BandKind::PageFooter), band(BandKind::Detail), band(BandKind::PageHeader),
                   band(BandKind::Detail), band(BandKind::ReportFooter)};
    // The order of the groups is their nesting: group 0 is the outer one, group 1 lies inside it.
    model.groups.resize(2);
    model.groups[0].name = QStringLiteral("AUSSEN");
    model.groups[0].headers = {band(BandKind::GroupHeader)};
    model.groups[0].footers = {band(BandKind::GroupFooter)};
    model.groups[1].name = QStringLiteral("INNEN");
    model.groups[1].headers = {band(BandKind::GroupHeader)};
    model.groups[1].footers = {band(BandKind::GroupFooter)};

    // The parts are group, footer and index, with group -1 for the model's own bands. {-1, false,
    // 2} is thus the page header, third in the list, and {1, true, 0} the inner group's footer.
    // Headers run from the outside in, footers from the inside out, and both detail bands lie
    // between them.
    const std::vector<BandRef> expected{{-1, false, 2}, {0, false, 0}, {1, false, 0}, {-1, false, 1},
                                        {-1, false, 3}, {1, true, 0},  {0, true, 0},  {-1, false, 4},
                                        {-1, false, 0}};
    EXPECT_EQ(bandsInPageOrder(model), expected);

    // Group captions carry the group's name. The first detail band has no number, the next one is
    // "Detail 2".
    const std::vector<std::pair<BandRef, QString>> captions{
        {{-1, false, 2}, QStringLiteral("Seitenkopf")},  {{0, false, 0}, QStringLiteral("Gruppenkopf AUSSEN")},
        {{1, true, 0}, QStringLiteral("Gruppenfuß INNEN")}, {{-1, false, 1}, QStringLiteral("Detail")},
        {{-1, false, 3}, QStringLiteral("Detail 2")},    {{-1, false, 0}, QStringLiteral("Seitenfuß")}};
    for (const auto& [ref, caption] : captions)
        EXPECT_EQ(bandCaption(model, ref), caption);
}

TEST(BandRef, ReferencesOutsideTheModelFindNothing)
{
    ReportModel model;
    model.bands = {band(BandKind::Detail)};
    model.bands[0].elements.resize(1);
    // This group has neither header nor footer bands, so references into it must fail although the
    // group exists.
    model.groups.resize(1);
    EXPECT_NE(elementAt(model, ElementRef{{-1, false, 0}, 0}), nullptr);
    // In order: an element past the end, a band past the end, a negative band, an empty header
    // list, an empty footer list, and a group that does not exist.
    for (const ElementRef& ref : {ElementRef{{-1, false, 0}, 1}, ElementRef{{-1, false, 1}, 0},
                                  ElementRef{{-1, false, -1}, 0}, ElementRef{{0, false, 0}, 0},
                                  ElementRef{{0, true, 0}, 0}, ElementRef{{1, false, 0}, 0}})
        EXPECT_EQ(elementAt(model, ref), nullptr) << ref.band.group << ref.band.footer << ref.band.index << ref.index;
    EXPECT_TRUE(bandCaption(model, {3, false, 0}).isEmpty());
}

} // namespace
