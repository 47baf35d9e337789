// The layout engine: the rows of a compiled report laid out once into device-independent pages.
// Page header and footer on every page, the report header on the first, group headers and footers
// around their rows (a repeating header again at the top of every page of its group), sums per
// group and report, bands that break over pages between their lines, a group's totals kept
// together with its last row, and page numbers that count the pages of their section ("Seite 2
// von 3").
#pragma once

#include "platform/report/band_layout.h"
#include "platform/report/compiled_report.h"
#include "platform/report/page.h"
#include "platform/report/text_measure.h"

#include <QMarginsF>
#include <functional>
#include <optional>

namespace platform::report {

// Paper size in millimetres as the page is seen (landscape swaps width and height).
QSizeF paperSize(const PageSpec& page);

class LayoutEngine {
public:
    // Told the number of pages made after each page; false cancels the layout.
    using Progress = std::function<bool(int pages)>;

    // `margins` in millimetres replace the report's own where given.
    LayoutEngine(CompiledReport& report, const FontBook& fonts, QString dataFolder,
                 std::array<std::optional<double>, 4> margins = {});

    // Errors: an expression that fails on a row (German, naming it), a table that cannot be read,
    // or Unsupported "Abgebrochen." when the progress cancelled.
    Result<Document> run(const Progress& progress = {});

private:
    Status runRows();
    Status startGroups(std::size_t from, const Row& row);
    Status placeBands(const std::vector<CompiledBand>& bands, const Row& row, bool onlyRepeating = false);
    // The detail bands of one row; a later band that does not fit takes the row to the next page.
    Status placeRow(const Row& row);
    // A group's footers: those up to the first that may break stand together as one block (a totals
    // block), and a block that must go to the next page takes the group's last row with it.
    Status placeFooters(const std::vector<CompiledBand>& bands, const Row& row);
    // Moves the items of the current row to the top of the next page; false when the row began on
    // an earlier page or is the first of this one, where moving it would leave nothing behind.
    Result<bool> carryRowOver(const Row& row);
    Status place(BandInstance instance, const Row& row);
    void putItems(const BandInstance& instance, double cut);
    Status newPage(const Row& row, bool newSection);
    Status finishPage(const Row& row);
    Status breakPage(const Row& row, bool newSection = false);
    // The number of the page being filled, from 0; the pages before it are in m_document.
    std::size_t openPage() const { return m_document.pages.size(); }

    CompiledReport& m_report;
    ImageCache m_images;
    BandMaker m_maker;
    Progress m_progress;
    Document m_document;
    Page m_page;  // the page being filled; finishing it records it in m_document
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    double m_y = 0;       // where the next band goes
    double m_limit = 0;   // where the page footer begins
    bool m_body = false;  // the page holds more than its headers
    bool m_inHeader = false;
    std::size_t m_sectionStart = 0;
    std::vector<bool> m_groupOpen;
    std::vector<int> m_groupRuns;  // how often each group has started
    // Where the bands of the current row began: page, its item count and the height then.
    struct RowStart {
        std::size_t page = 0;
        std::size_t items = 0;
        double y = 0;
        bool first = true;  // no row of the page came before it
    };
    RowStart m_row;
    int m_rowsOnPage = 0;
};

} // namespace platform::report
