// The report as its file describes it, apart from any data or device: page, fonts, data sources,
// variables, sums, groups and bands with their elements. The designer edits this model; the layout
// engine only reads it. Lengths are millimetres, font sizes points.
#pragma once

#include <QString>
#include <vector>

namespace platform::report {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kEpsilon = 1e-6;  // millimetres closer than this count as equal

struct PageSpec {
    QString size = QStringLiteral("A4");  // "A4", "A5" or "Letter"
    bool landscape = false;
    double left = 20;
    double top = 10;
    double right = 15;
    double bottom = 10;

    friend bool operator==(const PageSpec&, const PageSpec&) = default;
};

struct FontSpec {
    QString name;  // how elements name the font
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// One table the report reads. The first source without `follows` and without `single` drives the
// report; a follower is positioned for every row by seeking `key` (an expression over the sources
// before it) in its order `tag`; a single source stays on its first record. `table`, `index` and
// `tag` are the files the report opens from the data folder when the caller names no such alias.
struct SourceSpec {
    QString alias;
    QString follows;
    QString key;
    bool single = false;
    QString table;
    QString index;
    QString tag;

    friend bool operator==(const SourceSpec&, const SourceSpec&) = default;
};

// A report variable: `init` is evaluated once before the first row, `expression` anew for every
// row (and then wins over init). A caller may set the start value of any variable by name.
struct VariableSpec {
    QString name;
    QString init;
    QString expression;

    friend bool operator==(const VariableSpec&, const VariableSpec&) = default;
};

// A running total (or count) of an expression over the rows, readable as a variable; it starts
// anew with every group of `reset` (a group name), or runs over the whole report when empty.
struct SumSpec {
    QString name;
    QString expression;
    QString reset;
    bool count = false;

    friend bool operator==(const SumSpec&, const SumSpec&) = default;
};

enum class ElementKind { Text, Field, Line, Box, Picture, PageNumber, Bar };
enum class Align { Left, Center, Right };

// One drawing element of a band, placed relative to the band's top left corner. A line runs from
// (x, y) to (x + width, y + height).
struct ElementSpec {
    ElementKind kind = ElementKind::Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString font;  // a FontSpec name; empty: the report's first font
    Align align = Align::Left;
    QString text;        // Text: the text; PageNumber: "%1" stands for the page, "%2" for the pages
    QString expression;  // Field: the value; Picture: the file; Bar: the length
    QString format;      // Field: "#.##0,00 €", "0,# %", "TT.MM.JJJJ", "MMMM JJJJ"
    bool grow = false;   // Field: wraps into lines, grows its band and may break over pages
    QString printWhen;   // an expression; empty: always drawn
    double lineWidth = 0.2;
    QString color;  // "#rrggbb" of text and lines; empty: black
    QString fill;   // "#rrggbb" of a box or bar; empty: none (a bar: grey)

    friend bool operator==(const ElementSpec&, const ElementSpec&) = default;
};

enum class BandKind { PageHeader, ReportHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter };

struct BandSpec {
    BandKind kind = BandKind::Detail;
    double height = 0;
    QString printWhen;
    bool split = false;   // may break over a page between its lines
    bool repeat = false;  // group header: printed again at the top of every page of its group
    std::vector<ElementSpec> elements;

    friend bool operator==(const BandSpec&, const BandSpec&) = default;
};

// A group of rows with equal `expression`; groups nest in the order the report lists them.
struct GroupSpec {
    QString name;
    QString expression;
    bool newPage = false;          // every group starts on a new page
    bool resetPageNumber = false;  // and its pages count from 1 ("Seite 1 von 2" per group)
    std::vector<BandSpec> headers;
    std::vector<BandSpec> footers;

    friend bool operator==(const GroupSpec&, const GroupSpec&) = default;
};

struct ReportModel {
    static constexpr int kFormat = 1;  // the newest file format this program reads and writes

    int format = kFormat;
    QString title;
    PageSpec page;
    std::vector<FontSpec> fonts;
    std::vector<SourceSpec> sources;
    QString filter;  // rows for which it is false are left out
    std::vector<VariableSpec> variables;
    std::vector<SumSpec> sums;
    // Bands outside groups, in file order; several bands of one kind print one after the other.
    std::vector<BandSpec> bands;
    std::vector<GroupSpec> groups;

    friend bool operator==(const ReportModel&, const ReportModel&) = default;
};

} // namespace platform::report
