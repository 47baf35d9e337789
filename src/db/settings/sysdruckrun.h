// How a print definition restricts and starts its report: the search mode picks elements of the
// print request's search array, report variables are matched by position, empty words take their
// defaults, margins are converted.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {

class SysDruckRun {
public:
    // The restriction of the report's data; the texts are expressions of the report's tables.
    struct Restriction {
        enum class Kind { Filter, Seek, SeekWhile, All };
        Kind kind;
        QString filter;
        QString seek;
        QString whileExpr;
    };
    // The search array against the mode's number n: TooShort when it has fewer than n elements (or
    // n is below 1), Empty when element n is empty or blank.
    enum class SearchCheck { Ok, TooShort, Empty };
    static SearchCheck searchCheck(int mode, const QStringList& search);
    // Mode 1 filter = element 1, 2 seek = element 2, 3 seek = element 2 and while = element 3,
    // 4 all records, 5 filter = element 5. Nothing (the record does not run) for a mode outside 1
    // to 5 or a search array that fails the search check.
    static std::optional<Restriction> restriction(int mode, const QStringList& search);

    struct Variable {
        QString name;
        QString value;  // an expression text of the report kit
        bool operator==(const Variable&) const = default;
    };
    // Pair n (D_VAR_n, D_WERT_n, without the blanks that fill the fields) against entry n of the
    // request ("name;value"): the entry's name and value as written when its name equals the pair's
    // (trimmed, without regard to case), else the pair. A pair without a name sets nothing; a name
    // given in another position does not count. Nothing at all when an entry has no semicolon.
    static std::optional<std::vector<Variable>> variables(const std::array<std::pair<QString, QString>, 5>& pairs,
                                                          const QStringList& request);

    // The words a print definition hands to the report kit; an empty field takes the default.
    static QString jobName(const QString& stored);    // "ReportDruck"
    static QString printFile(const QString& stored);  // "RPDRUCK.PRN"
    static QString message(const QString& stored);    // "drucken...."

    enum class WindowState { Normal, Maximized, Minimized };
    // "SW_SHOWMAXIMIZED", "SW_SHOWMINIMIZED"; any other word, or none, is the normal size.
    static WindowState windowState(const QString& stored);
    enum class Zoom { WholePage, PageWidth, Percent100, KitDefault };
    // Empty or "ZOOM_WHOLE_PAGE", "ZOOM_PAGE_WIDTH", "ZOOM_100"; any other word leaves the kit's own.
    static Zoom zoom(const QString& stored);

    // A stored margin in centimetres as inches to three decimals; nothing for 0 (the printer's own).
    static std::optional<double> marginInches(double centimetres);
    // The printer's margin in inches back in centimetres to one decimal.
    static double marginCentimetres(double inches);
};

} // namespace db
