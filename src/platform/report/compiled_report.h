// A report file compiled against the tables of one run: every expression parsed and bound once, the
// variables and sums in place, and the rows of the run read one by one (driving source positioned by
// the seek expression, followers positioned by their keys, rows ended by the while expression and
// left out by the filters).
#pragma once

#include "platform/report/report_model.h"
#include "platform/report/report_scope.h"
#include "platform/report/report_sources.h"
#include "platform/report/value_format.h"
#include "platform/xbase/expression.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform::report {

// What the caller adds to the report file for one run.
struct RunSettings {
    QString filter;                                             // FilterExpression
    QString seek;                                               // SeekExpression
    QString whileExpr;                                          // WhileExpression
    std::vector<std::pair<QString, runtime::Value>> variables;  // start values by name
    QString dataFolder;                                         // the variable cPfad
    // The values of the "?" marks of filter, seek and while: each binds its marks from the first on.
    std::vector<runtime::Value> parameters;
};

struct CompiledElement {
    const ElementSpec* spec = nullptr;
    std::optional<xbase::Expression> value;
    std::optional<xbase::Expression> printWhen;
    ValueFormat format;
    int font = 0;  // index into the report's fonts
};

struct CompiledBand {
    const BandSpec* spec = nullptr;
    std::optional<xbase::Expression> printWhen;
    std::vector<CompiledElement> elements;
};

struct CompiledGroup {
    const GroupSpec* spec = nullptr;
    std::optional<xbase::Expression> key;
    std::vector<CompiledBand> headers;
    std::vector<CompiledBand> footers;
};

struct CompiledSum {
    int slot = 0;
    std::optional<xbase::Expression> value;
    bool count = false;
    int group = -1;  // starts anew with this group; -1: runs over the report
};

class CompiledReport {
public:
    // Errors (German, naming the expression): a text that does not parse or names an unknown field,
    // alias or variable, an unknown font or group.
    static Result<std::unique_ptr<CompiledReport>> compile(const ReportModel& model, ReportSources& sources,
                                                           const RunSettings& settings);

    const ReportModel& model() const { return m_model; }
    const ReportScope& scope() const { return m_scope; }
    std::vector<runtime::Value>& globals() { return m_globals; }
    const std::vector<CompiledBand>& bands(BandKind kind) const { return m_bands[std::size_t(kind)]; }
    const std::vector<CompiledGroup>& groups() const { return m_groups; }
    const std::vector<CompiledSum>& sums() const { return m_sums; }
    // The variable "_SEITE": the page the layout stands on.
    int pageSlot() const { return m_pageSlot; }

    // Sets the start values of the variables and sums and positions the driving source.
    Status start();
    // The next row that the while expression and the filters let through; false at the end.
    Result<bool> next(Row& row);
    // A row of blank records (single sources on their record), for a report without rows.
    Result<Row> blankRow();

    Result<runtime::Value> evaluate(const xbase::Expression& expression, const Row& row) const;
    // True when there is no condition.
    Result<bool> test(const std::optional<xbase::Expression>& condition, const Row& row) const;

private:
    CompiledReport(const ReportModel& model, ReportSources& sources);

    // Compiles a text of the report into `into`; an empty text leaves it empty.
    Status compileText(const QString& text, std::optional<xbase::Expression>& into,
                       std::span<const runtime::Value> parameters = {});
    Status declareNames(const RunSettings& settings);
    Status compileExpressions(const RunSettings& settings);
    Status compileBand(const BandSpec& spec, CompiledBand& band);
    Status fillRow(Row& row);
    Status computeRowVariables(Row& row);

    struct Variable {
        int slot = 0;
        std::optional<xbase::Expression> init;
        std::optional<xbase::Expression> expression;
    };
    struct Follower {
        int table = 0;
        std::optional<xbase::Expression> key;
    };

    const ReportModel& m_model;
    ReportSources& m_sources;
    ReportScope m_scope;
    std::vector<runtime::Value> m_globals;
    std::vector<std::pair<int, runtime::Value>> m_presets;  // the caller's start values by slot
    std::vector<Variable> m_variables;
    std::vector<Follower> m_followers;
    std::vector<std::optional<xbase::Expression>> m_filters;
    std::optional<xbase::Expression> m_seek;
    std::optional<xbase::Expression> m_while;
    std::array<std::vector<CompiledBand>, 7> m_bands;
    std::vector<CompiledGroup> m_groups;
    std::vector<CompiledSum> m_sums;
    int m_pageSlot = 0;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace platform::report
