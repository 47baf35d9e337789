/*
 * Lays the rows of a compiled report out on pages. runRows() drives it: it reads one row ahead to
 * see which groups end, opens and closes groups, adds up the sums and hands the bands to place(),
 * which breaks the page when a band does not fit. On the open page m_page, m_y is the next free
 * height, m_limit the height where the page footer begins, and m_body tells whether anything
 * beyond headers has been placed. Each newPage() is matched by a finishPage(), and breakPage()
 * joins the two.
 */
#include "platform/report/layout.h"

#include "platform/runtime/comparison.h"

#include <algorithm>
#include <limits>

namespace platform::report {
namespace {

// A band that may break is broken only when it is at least this high (millimetres); a lower one
// moves to the next page whole, so that a position of two or three lines stays together.
constexpr double kMinBreakHeight = 25;

// Values of different types, or ones that cannot be compared, count as different, so they start a
// new group instead of stopping the report.
bool sameKey(const runtime::Value& a, const runtime::Value& b)
{
    if (a.type() != b.type())
        return false;
    const auto same = runtime::compareValues(a, b, runtime::Comparison::ExactEqual);
    return same && *same;
}

void moveItem(Item& item, double dx, double dy)
{
    std::visit(
        [dx, dy](auto& i) {
            // A line has two end points to shift; the other item kinds have a rectangle.
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>) {
                i.from += QPointF(dx, dy);
                i.to += QPointF(dx, dy);
            } else {
                i.rect.translate(dx, dy);
            }
        },
        item);
}

} // namespace

QSizeF paperSize(const PageSpec& page)
{
    // A4 upright is the default, also for a size name not listed here; landscape swaps it to 297 x
    // 210.
    QSizeF size(210, 297);
    if (page.size == QLatin1String("A5"))
        size = QSizeF(148, 210);
    else if (page.size == QLatin1String("Letter"))
        size = QSizeF(215.9, 279.4);
    return page.landscape ? size.transposed() : size;
}

LayoutEngine::LayoutEngine(CompiledReport& report, const FontBook& fonts, QString dataFolder,
                           std::array<std::optional<double>, 4> margins)
    : m_report(report), m_images(std::move(dataFolder)), m_maker(report, fonts, m_images)
{
    const PageSpec& page = report.model().page;
    // The order is left, top, right, bottom; a margin that is not set comes from the report file.
    m_left = margins[0].value_or(page.left);
    m_top = margins[1].value_or(page.top);
    m_right = margins[2].value_or(page.right);
    m_bottom = margins[3].value_or(page.bottom);
    m_document.title = report.model().title;
    m_document.paper = paperSize(page);
    m_document.fonts = fonts.specs();
}

Result<Document> LayoutEngine::run(const Progress& progress)
{
    m_progress = progress;
    if (Status started = m_report.start(); !started)
        return started.error();
    if (Status laid = runRows(); !laid)
        return laid.error();
    m_document.pages.finish();
    // The document is moved out, so an engine serves a single run.
    return std::move(m_document);
}

Status LayoutEngine::runRows()
{
    const auto& groups = m_report.groups();
    const std::size_t levels = groups.size();
    // One row is being placed while the other is read ahead. Swapping the pointers reuses both
    // without copying.
    Row rows[2];
    Row* current = &rows[0];
    Row* following = &rows[1];
    auto any = m_report.next(*current);
    if (!any)
        return any.error();
    // Without rows the report still gets one page with its report header and footer, filled from a
    // blank row; groups and detail bands are left out.
    if (!*any) {
        auto blank = m_report.blankRow();
        if (!blank)
            return blank.error();
        if (Status s = newPage(*blank, true); !s)
            return s;
        for (BandKind kind : {BandKind::ReportHeader, BandKind::ReportFooter})
            if (Status s = placeBands(m_report.bands(kind), *blank); !s)
                return s;
        return finishPage(*blank);
    }

    const auto keysOf = [&](const Row& row, std::vector<runtime::Value>& keys) -> Status {
        keys.resize(levels);
        for (std::size_t g = 0; g < levels; ++g) {
            auto key = m_report.evaluate(*groups[g].key, row);
            if (!key)
                return key.error();
            keys[g] = std::move(*key);
        }
        return success();
    };
    std::vector<runtime::Value> keys;
    std::vector<runtime::Value> nextKeys;
    if (Status s = keysOf(*current, keys); !s)
        return s;
    // Set before the first newPage(), which looks at the open groups: none is open yet, so the
    // first page gets its group headers from startGroups() alone.
    m_groupOpen.assign(levels, false);
    m_groupRuns.assign(levels, 0);
    if (Status s = newPage(*current, true); !s)
        return s;
    if (Status s = placeBands(m_report.bands(BandKind::ReportHeader), *current); !s)
        return s;
    // Level 0 makes the first row open all groups.
    std::size_t changed = 0;
    while (true) {
        if (Status s = startGroups(changed, *current); !s)
            return s;
        // Added after startGroups() has reset the sums and before the row is placed, so a detail
        // band shows the total including its own row and a group footer the full total.
        for (const CompiledSum& sum : m_report.sums()) {
            runtime::Value& total = m_report.globals()[std::size_t(sum.slot)];
            double add = 1;
            int decimals = 0;
            if (!sum.count) {
                auto value = m_report.evaluate(*sum.value, *current);
                if (!value)
                    return value.error();
                // A value that is not a number leaves the sum as it is.
                if (value->type() != runtime::ValueType::Number)
                    continue;
                add = value->asNumber();
                decimals = value->strDecimals();
            }
            // The total keeps the larger number of decimals: 1.5 plus 2.25 gives 3.75 with two.
            total = runtime::Value::number(total.asNumber() + add, std::max(decimals, total.strDecimals()));
        }
        if (Status s = placeRow(*current); !s)
            return s;
        auto more = m_report.next(*following);
        if (!more)
            return more.error();
        // With no further row this stays 0, which ends all groups.
        std::size_t ending = 0;
        if (*more) {
            if (Status s = keysOf(*following, nextKeys); !s)
                return s;
            // The first level whose key differs ends together with the levels inside it, even if
            // their keys are equal. With three levels, (A, 1, x) followed by (A, 2, x) gives 1:
            // levels 2 and 1 end and start again, level 0 goes on.
            ending = levels;
            for (std::size_t g = 0; g < levels && ending == levels; ++g)
                if (!sameKey(keys[g], nextKeys[g]))
                    ending = g;
        }
        // Runs from the innermost group outwards. The footers get the last row of the ending
        // group, which is why the swap comes later.
        for (std::size_t g = levels; g-- > ending;) {
            if (Status s = placeFooters(groups[g].footers, *current); !s)
                return s;
            // Closed only after its own footers, so a page break among them still repeats the
            // group's headers, while a break in an outer footer does not.
            m_groupOpen[g] = false;
        }
        if (!*more)
            break;
        std::swap(current, following);
        keys.swap(nextKeys);
        changed = ending;
    }
    if (Status s = placeBands(m_report.bands(BandKind::ReportFooter), *current); !s)
        return s;
    return finishPage(*current);
}

Status LayoutEngine::startGroups(std::size_t from, const Row& row)
{
    const auto& groups = m_report.groups();
    for (std::size_t g = from; g < groups.size(); ++g) {
        // Only sums tied to this group restart, and before its headers are made, so these show 0.
        for (const CompiledSum& sum : m_report.sums())
            if (sum.group == int(g))
                m_report.globals()[std::size_t(sum.slot)] = runtime::Value::number(0);
        const GroupSpec& spec = *groups[g].spec;
        // The first run of a group needs no break of its own. On a later one this group and those
        // inside it are closed, so the new page repeats only the headers of outer groups.
        if (m_groupRuns[g] > 0 && (spec.newPage || spec.resetPageNumber)) {
            if (m_body) {
                if (Status s = breakPage(row, spec.resetPageNumber); !s)
                    return s;
            } else if (spec.resetPageNumber) {
                // The page has no body yet, so it becomes page 1 of the new section itself instead
                // of being left behind empty.
                m_sectionStart = openPage();
                m_page.number = 1;
                m_report.globals()[std::size_t(m_report.pageSlot())] = runtime::Value::number(1);
            }
        }
        ++m_groupRuns[g];
        m_groupOpen[g] = true;
        if (Status s = placeBands(groups[g].headers, row); !s)
            return s;
    }
    return success();
}

Status LayoutEngine::placeBands(const std::vector<CompiledBand>& bands, const Row& row, bool onlyRepeating)
{
    for (const CompiledBand& band : bands) {
        if (onlyRepeating && !band.spec->repeat)
            continue;
        auto instance = m_maker.make(band, row);
        if (!instance)
            return instance.error();
        if (!*instance)
            continue;
        // Page headers, repeated group headers and page footers go straight onto the page. Through
        // place() they could break the page, which would call newPage() again from within itself.
        if (m_inHeader) {
            putItems(**instance, std::numeric_limits<double>::infinity());
            m_y += (*instance)->height;
            continue;
        }
        if (Status s = place(std::move(**instance), row); !s)
            return s;
    }
    return success();
}

Status LayoutEngine::placeRow(const Row& row)
{
    // Remembers where the row starts, in items and height, so that carryRowOver() can lift it off
    // the page again.
    m_row = {openPage(), m_page.items.size(), m_y, m_rowsOnPage == 0};
    ++m_rowsOnPage;
    bool first = true;
    for (const CompiledBand& band : m_report.bands(BandKind::Detail)) {
        auto instance = m_maker.make(band, row);
        if (!instance)
            return instance.error();
        if (!*instance)
            continue;
        // A later band of the row (a picture under its text) does not go on alone.
        if (!first && (*instance)->height > m_limit - m_y + kEpsilon) {
            // The answer is not needed: if the row could not be carried, place() breaks the page
            // for this band.
            if (auto carried = carryRowOver(row); !carried)
                return carried.error();
        }
        first = false;
        if (Status s = place(std::move(**instance), row); !s)
            return s;
    }
    return success();
}

// Keeps a group's footers with its last row. They are made first to measure them; if they do not
// fit, the row moves to the next page with them, and if it cannot move, the page is broken before
// them.
Status LayoutEngine::placeFooters(const std::vector<CompiledBand>& bands, const Row& row)
{
    std::vector<BandInstance> made;
    for (const CompiledBand& band : bands) {
        auto instance = m_maker.make(band, row);
        if (!instance)
            return instance.error();
        if (*instance)
            made.push_back(std::move(**instance));
    }
    double block = 0;
    // Only the footers before the first one that may break must fit together: heights 10 and 8
    // with the second breakable need 10.
    for (const BandInstance& instance : made) {
        if (instance.split)
            break;
        block += instance.height;
    }
    if (block > m_limit - m_y + kEpsilon) {
        auto carried = carryRowOver(row);
        if (!carried)
            return carried.error();
        // A page without body is not broken, since the next one would offer no more room.
        if (!*carried && m_body)
            if (Status s = breakPage(row); !s)
                return s;
    }
    for (BandInstance& instance : made)
        if (Status s = place(std::move(instance), row); !s)
            return s;
    return success();
}

Result<bool> LayoutEngine::carryRowOver(const Row& row)
{
    // The first row of a page stays, as moving it would leave an empty page. A row that began on
    // an earlier page stays too, so a row once carried is not carried again.
    if (m_row.first || m_row.page != openPage())
        return false;
    std::vector<Item>& items = m_page.items;
    std::vector<Item> carried(std::make_move_iterator(items.begin() + std::ptrdiff_t(m_row.items)),
                              std::make_move_iterator(items.end()));
    // Taken off before breakPage(), which stores the page as it stands.
    items.resize(m_row.items);
    const double height = m_y - m_row.y;
    m_y = m_row.y;
    if (Status s = breakPage(row); !s)
        return s.error();
    for (Item& item : carried) {
        // m_y now lies below the new page's headers: a row that began at 250 and lands at 40 moves
        // by -210.
        moveItem(item, 0, m_y - m_row.y);
        m_page.items.push_back(std::move(item));
    }
    m_y += height;
    m_body = true;
    ++m_rowsOnPage;
    return true;
}

// Puts the pieces that begin above `cut`, measured from the top of the band; infinity puts them
// all. They are copied, so the caller's band keeps its own coordinates.
void LayoutEngine::putItems(const BandInstance& instance, double cut)
{
    for (const BandPiece& piece : instance.pieces) {
        if (piece.top >= cut)
            continue;
        Item item = piece.item;
        moveItem(item, m_left, m_y);
        m_page.items.push_back(std::move(item));
    }
}

Status LayoutEngine::place(BandInstance instance, const Row& row)
{
    const double infinity = std::numeric_limits<double>::infinity();
    while (true) {
        const double room = m_limit - m_y;
        if (instance.height <= room + kEpsilon) {
            putItems(instance, infinity);
            m_y += instance.height;
            m_body = true;
            return success();
        }
        double cut = infinity;
        // With room 30 and pieces at 0-10, 10-28 and 28-40, the last does not fit and the cut is
        // 28: two pieces stay, and the third goes on at 0-12 with a remaining height of 12.
        if (instance.split && instance.height >= kMinBreakHeight) {
            // The highest break above which every item fits: the top of the first item that does not.
            for (const BandPiece& piece : instance.pieces)
                if (piece.bottom > room + kEpsilon)
                    cut = std::min(cut, piece.top);
            if (!m_body && cut <= kEpsilon)
                cut = std::max(room, kEpsilon);  // alone on the page and still too tall: break anyway
        } else if (!m_body) {
            putItems(instance, infinity);  // taller than a page: it stands alone and runs over
            m_y += instance.height;
            m_body = true;
            return success();
        }
        // Outside this range nothing can stay above the break, so the band moves on whole.
        if (cut > kEpsilon && cut < infinity) {
            putItems(instance, cut);
            std::vector<BandPiece> rest;
            for (BandPiece& piece : instance.pieces) {
                if (piece.top < cut)
                    continue;
                moveItem(piece.item, 0, -cut);
                piece.top -= cut;
                piece.bottom -= cut;
                rest.push_back(std::move(piece));
            }
            instance.pieces = std::move(rest);
            instance.height = std::max(0.0, instance.height - cut);
            m_body = true;
        }
        if (Status s = breakPage(row); !s)
            return s;
        // What was left was only blank height, which is not carried onto the new page.
        if (instance.pieces.empty())
            return success();
    }
}

Status LayoutEngine::newPage(const Row& row, bool newSection)
{
    m_page = Page();
    if (newSection)
        m_sectionStart = openPage();
    // Counts from the start of the section: index 4 in a section that began at index 3 is page 2.
    // It is set before the headers are made, because they may show it.
    m_page.number = int(openPage() + 1 - m_sectionStart);
    m_report.globals()[std::size_t(m_report.pageSlot())] = runtime::Value::number(m_page.number);
    double footer = 0;
    for (const CompiledBand& band : m_report.bands(BandKind::PageFooter))
        footer += band.spec->height;
    // The footers are made only in finishPage(), so their room is reserved from the heights in the
    // report file: paper 297, margin 10 and footer 15 give a limit of 272.
    m_limit = m_document.paper.height() - m_bottom - footer;
    m_y = m_top;
    m_body = false;
    m_rowsOnPage = 0;
    m_inHeader = true;
    Status placed = placeBands(m_report.bands(BandKind::PageHeader), row);
    // Repeats the headers of open groups from the outermost inwards, stopping at the first
    // failure.
    for (std::size_t g = 0; placed && g < m_groupOpen.size(); ++g)
        if (m_groupOpen[g])
            placed = placeBands(m_report.groups()[g].headers, row, true);
    m_inHeader = false;
    return placed;
}

Status LayoutEngine::finishPage(const Row& row)
{
    // The footers start at the reserved height, however little of the page is filled.
    m_y = m_limit;
    m_inHeader = true;
    Status placed = placeBands(m_report.bands(BandKind::PageFooter), row);
    m_inHeader = false;
    if (!placed)
        return placed;
    if (Status kept = m_document.pages.append(m_page); !kept)
        return kept;
    // Told the number of finished pages; a false answer ends the whole run with an error.
    if (m_progress && !m_progress(int(m_document.pages.size())))
        return makeError(ErrorCode::Unsupported, "Abgebrochen.");
    return success();
}

// The old page must be finished first, because newPage() replaces m_page and the page number its
// footer may show.
Status LayoutEngine::breakPage(const Row& row, bool newSection)
{
    if (Status finished = finishPage(row); !finished)
        return finished;
    return newPage(row, newSection);
}

} // namespace platform::report
