/*
 * Binds the texts of a report to the tables of one run and then delivers the rows. compile() first
 * gives every name a slot and then compiles the expressions that use those names. After that
 * start() must run before next(), which is called until it gives false. Values that last over rows
 * stand in m_globals by slot, while variables with an expression of their own are computed for
 * each row and stand in the row. evaluate() and test() see both through a RowContext, and each
 * error they give names the expression.
 */
#include "platform/report/compiled_report.h"

#include "platform/runtime/comparison.h"
#include "platform/xbase/lexer.h"

#include <QLocale>
#include <algorithm>

namespace platform::report {
namespace {

// Expressions keep their text in the code page of the tables, so it is turned into UTF-8 for
// messages.
QString shown(const xbase::Expression& expression, runtime::CodePage codePage)
{
    return QString::fromStdString(runtime::toUtf8(expression.text(), codePage)).trimmed();
}

// The code of the cause is kept, so a caller can still tell the kinds of error apart; only the
// message is wrapped.
Error evaluationError(const xbase::Expression& expression, runtime::CodePage codePage, const Error& error)
{
    return makeError(error.code,
                     QStringLiteral("Fehler beim Auswerten von »%1«: %2")
                         .arg(shown(expression, codePage), QString::fromStdString(describe(error)))
                         .toStdString(),
                     expression.text());
}

// The leading values for the "?" marks of one text; a text that cannot be read takes none and
// reports its own error when it is compiled.
std::span<const runtime::Value> marksOf(const std::string& bytes, std::span<const runtime::Value> parameters)
{
    const auto tokens = xbase::Lexer::tokenize(bytes);
    if (!tokens)
        return {};
    // Counting tokens instead of characters leaves out a question mark that the lexer does not
    // take for a parameter.
    const auto marks = std::size_t(std::count_if(tokens->begin(), tokens->end(), [](const xbase::Token& token) {
        return token.kind == xbase::TokenKind::Parameter;
    }));
    // Two marks and three values give the first two values; three marks and two values give both,
    // and the shortage is left to the compiling. The result is a view into the caller's values,
    // not a copy.
    return parameters.first(std::min(marks, parameters.size()));
}

} // namespace

CompiledReport::CompiledReport(const ReportModel& model, ReportSources& sources)
    : m_model(model), m_sources(sources), m_scope(sources.tables())
{
}

Status CompiledReport::compileText(const QString& text, std::optional<xbase::Expression>& into,
                                   std::span<const runtime::Value> parameters)
{
    // Cleared first, so an empty text or a failure leaves no earlier expression behind.
    into.reset();
    if (text.trimmed().isEmpty())
        return success();
    // The expression is compiled from bytes in the tables' code page, so a character outside it is
    // refused here with a message of its own.
    auto bytes = runtime::fromUtf8(text.trimmed().toStdString(), m_scope.codePage());
    if (!bytes)
        return makeError(ErrorCode::InvalidArgument,
                         QStringLiteral("Der Ausdruck »%1« enthält ein Zeichen, das die Tabellen nicht kennen.")
                             .arg(text.trimmed())
                             .toStdString());
    auto expression = xbase::Expression::compile(*bytes, m_scope, marksOf(*bytes, parameters));
    if (!expression)
        return makeError(expression.error().code,
                         QStringLiteral("Fehler im Ausdruck »%1«: %2")
                             .arg(text.trimmed(), QString::fromStdString(expression.error().message))
                             .toStdString(),
                         expression.error().context);
    into = std::move(*expression);
    return success();
}

Result<std::unique_ptr<CompiledReport>> CompiledReport::compile(const ReportModel& model, ReportSources& sources,
                                                                const RunSettings& settings)
{
    // The report keeps references to model and sources, and its bands and groups point into the
    // model, so both must outlive it and the model's lists must not change. The constructor is
    // private, which rules out make_unique.
    std::unique_ptr<CompiledReport> report(new CompiledReport(model, sources));
    if (Status declared = report->declareNames(settings); !declared)
        return declared.error();
    if (Status compiled = report->compileExpressions(settings); !compiled)
        return compiled.error();
    return report;
}

Status CompiledReport::declareNames(const RunSettings& settings)
{
    const int folderSlot = m_scope.addVariable(QStringLiteral("cPfad"), false);
    m_pageSlot = m_scope.addVariable(QStringLiteral("_SEITE"), false);
    // The flag is true for a variable with an expression: its value belongs to the row and is
    // written by computeRowVariables(). One entry is added per model variable, so both lists share
    // their index.
    for (const VariableSpec& variable : m_model.variables)
        m_variables.push_back({m_scope.addVariable(variable.name, !variable.expression.trimmed().isEmpty()), {}, {}});
    // Only the slot is fixed here; start() writes the value, so that each start sets it again.
    for (const auto& [name, value] : settings.variables)
        m_presets.emplace_back(m_scope.addVariable(name, false), value);
    for (const SumSpec& sum : m_model.sums) {
        CompiledSum compiled;
        compiled.slot = m_scope.addVariable(sum.name, false);
        compiled.count = sum.count;
        if (!sum.reset.isEmpty()) {
            // Group names are compared without regard to case. A group still at -1 after the loop
            // means an unknown name, since -1 is otherwise kept for sums without a reset.
            for (std::size_t g = 0; g < m_model.groups.size(); ++g)
                if (m_model.groups[g].name.compare(sum.reset, Qt::CaseInsensitive) == 0)
                    compiled.group = int(g);
            if (compiled.group < 0)
                return makeError(ErrorCode::InvalidArgument,
                                 QStringLiteral("Die Summe »%1« nennt die unbekannte Gruppe »%2«.")
                                     .arg(sum.name, sum.reset)
                                     .toStdString());
        }
        m_sums.push_back(std::move(compiled));
    }
    // Sized only now, when every name has its slot; a slot added later would lie outside the list.
    m_globals.assign(std::size_t(m_scope.variableCount()), runtime::Value());
    auto folder = runtime::fromUtf8(settings.dataFolder.toStdString(), m_scope.codePage());
    // A folder name that the code page cannot express becomes an empty text, not an error.
    m_globals[std::size_t(folderSlot)] = runtime::Value::text(folder ? *folder : std::string());
    return success();
}

Status CompiledReport::compileExpressions(const RunSettings& settings)
{
    // m_variables and m_sums were filled by declareNames() in the model's order, so one index
    // serves both sides.
    for (std::size_t i = 0; i < m_model.variables.size(); ++i) {
        if (Status s = compileText(m_model.variables[i].init, m_variables[i].init); !s)
            return s;
        if (Status s = compileText(m_model.variables[i].expression, m_variables[i].expression); !s)
            return s;
    }
    // The layout evaluates these on every row: an empty text is refused here, never read there.
    const auto missing = [](const QString& what) {
        return makeError(ErrorCode::InvalidArgument, QStringLiteral("%1 hat keinen Ausdruck.").arg(what).toStdString());
    };
    for (std::size_t i = 0; i < m_model.sums.size(); ++i) {
        if (Status s = compileText(m_model.sums[i].expression, m_sums[i].value); !s)
            return s;
        // A counting sum needs no expression.
        if (!m_sums[i].count && !m_sums[i].value)
            return missing(QStringLiteral("Die Summe »%1«").arg(m_model.sums[i].name));
    }
    const auto& roles = m_sources.roles();
    // Followers are stored in the order of the roles, and fillRow() relies on it. With the roles
    // driving, follower, single, follower, the entries stand for the tables 1 and 3.
    for (std::size_t t = 0; t < roles.size(); ++t)
        if (roles[t].follows >= 0) {
            if (Status s = compileText(roles[t].key, m_followers.emplace_back(Follower{int(t), {}}).key); !s)
                return s;
            if (!m_followers.back().key)
                return missing(QStringLiteral("Der Schlüssel der Datenquelle »%1«").arg(roles[t].table->alias()));
        }
    // The report's own filter gets no values for "?" marks; only the caller's filter does.
    for (const auto& [text, parameters] : {std::pair{&m_model.filter, std::span<const runtime::Value>()},
                                           std::pair{&settings.filter, std::span(settings.parameters)}}) {
        std::optional<xbase::Expression> filter;
        if (Status s = compileText(*text, filter, parameters); !s)
            return s;
        // An empty filter is not stored, so every entry in m_filters holds an expression.
        if (filter)
            m_filters.push_back(std::move(filter));
    }
    // Seek and while get the full list of values again, so the first "?" in each stands for the
    // same first value as in the caller's filter.
    if (Status s = compileText(settings.seek, m_seek, settings.parameters); !s)
        return s;
    if (Status s = compileText(settings.whileExpr, m_while, settings.parameters); !s)
        return s;
    for (const GroupSpec& spec : m_model.groups) {
        CompiledGroup& group = m_groups.emplace_back();
        group.spec = &spec;
        if (Status s = compileText(spec.expression, group.key); !s)
            return s;
        // The key is checked before the bands, so a group without one is reported first.
        if (!group.key)
            return missing(QStringLiteral("Die Gruppe »%1«").arg(spec.name));
        for (const auto& [specs, out] :
             {std::pair{&spec.headers, &group.headers}, std::pair{&spec.footers, &group.footers}})
            for (const BandSpec& bandSpec : *specs)
                if (Status s = compileBand(bandSpec, out->emplace_back()); !s)
                    return s;
    }
    // Bands are collected by kind and keep the report's order within a kind. The kind is the index
    // into m_bands, so a new kind needs room in that array.
    for (const BandSpec& spec : m_model.bands)
        if (Status s = compileBand(spec, m_bands[std::size_t(spec.kind)].emplace_back()); !s)
            return s;
    return success();
}

Status CompiledReport::compileBand(const BandSpec& spec, CompiledBand& band)
{
    band.spec = &spec;
    if (Status s = compileText(spec.printWhen, band.printWhen); !s)
        return s;
    for (const ElementSpec& element : spec.elements) {
        CompiledElement& compiled = band.elements.emplace_back();
        compiled.spec = &element;
        compiled.format = ValueFormat(element.format);
        const bool hasValue = element.kind == ElementKind::Field || element.kind == ElementKind::Picture
                              || element.kind == ElementKind::Bar;
        // For the other kinds the expression text is ignored and not even parsed, so a leftover
        // text there cannot make the report fail.
        if (Status s = compileText(hasValue ? element.expression : QString(), compiled.value); !s)
            return s;
        // The layout reads the value of these elements on every row.
        if (hasValue && !compiled.value)
            return makeError(ErrorCode::InvalidArgument,
                             QStringLiteral("Ein Feld, Bild oder Balken bei %1 mm, %2 mm hat keinen Ausdruck.")
                                 .arg(QLocale(QLocale::German).toString(element.x),
                                      QLocale(QLocale::German).toString(element.y))
                                 .toStdString());
        if (Status s = compileText(element.printWhen, compiled.printWhen); !s)
            return s;
        // Without a font name the index stays 0, the first font of the report.
        if (element.font.isEmpty())
            continue;
        // Replaces the default 0, which would otherwise hide an unknown font name.
        compiled.font = -1;
        for (std::size_t f = 0; f < m_model.fonts.size(); ++f)
            if (m_model.fonts[f].name.compare(element.font, Qt::CaseInsensitive) == 0)
                compiled.font = int(f);
        if (compiled.font < 0)
            return makeError(ErrorCode::InvalidArgument,
                             QStringLiteral("Die Schriftart »%1« ist im Bericht nicht beschrieben.")
                                 .arg(element.font)
                                 .toStdString());
    }
    return success();
}

Result<runtime::Value> CompiledReport::evaluate(const xbase::Expression& expression, const Row& row) const
{
    auto value = expression.evaluate(RowContext(m_scope, row, m_globals));
    if (!value)
        return evaluationError(expression, m_scope.codePage(), value.error());
    return value;
}

Result<bool> CompiledReport::test(const std::optional<xbase::Expression>& condition, const Row& row) const
{
    if (!condition)
        return true;
    // The value is asked for as a logical one, and a failure is reported with the condition's
    // text.
    auto value = condition->evaluateLogic(RowContext(m_scope, row, m_globals));
    if (!value)
        return evaluationError(*condition, m_scope.codePage(), value.error());
    return value;
}

// The order matters: sums and page go to zero, single sources to their first record, then come the
// init expressions, the caller's values and last the seek, which may use all of these.
Status CompiledReport::start()
{
    m_ended = false;
    m_started = false;
    for (const CompiledSum& sum : m_sums)
        m_globals[std::size_t(sum.slot)] = runtime::Value::number(0);
    m_globals[std::size_t(m_pageSlot)] = runtime::Value::number(0);
    auto& roles = m_sources.roles();
    // Index 0 is the driving source, positioned at the end. Followers are left out because
    // fillRow() seeks them for each row.
    for (std::size_t t = 1; t < roles.size(); ++t)
        if (roles[t].follows < 0)
            if (Status top = roles[t].table->goTop(); !top)
                return top;
    auto startRow = blankRow();
    if (!startRow)
        return startRow.error();
    // The init expressions run in the report's order, and each result is stored before the next is
    // evaluated. They see a blank driving record, as no row has been read yet.
    for (const Variable& variable : m_variables) {
        if (!variable.init)
            continue;
        auto value = evaluate(*variable.init, *startRow);
        if (!value)
            return value.error();
        m_globals[std::size_t(variable.slot)] = std::move(*value);
    }
    // Written after the init expressions, so a value from the caller wins over the report's own.
    for (const auto& [slot, value] : m_presets)
        m_globals[std::size_t(slot)] = value;

    SourceTable& driving = *roles.front().table;
    if (!m_seek)
        return driving.goTop();
    auto key = evaluate(*m_seek, *startRow);
    if (!key)
        return key.error();
    // With a while expression the run ends on its own, so a key that is not there starts at the next.
    auto found = driving.seek(*key, m_while.has_value());
    // Only a failed seek is an error. A key that was not found is no error here; next() goes by
    // eof().
    if (!found)
        return found.error();
    return success();
}

// Followers stay blank here, since without a driving record there is no key to seek them with.
Result<Row> CompiledReport::blankRow()
{
    Row row = m_scope.blankRow();
    const auto& roles = m_sources.roles();
    for (std::size_t t = 1; t < roles.size(); ++t)
        if (roles[t].follows < 0)
            if (Status captured = m_scope.capture(int(t), row); !captured)
                return captured.error();
    return row;
}

Status CompiledReport::fillRow(Row& row)
{
    // The caller's row is used again when it already fits this scope; a new Row is set up on its
    // first use.
    if (row.records.size() != std::size_t(m_scope.sourceCount()))
        row = m_scope.blankRow();
    // The driving record must be in the row before the followers' keys are evaluated against it.
    if (Status captured = m_scope.capture(0, row); !captured)
        return captured;
    const auto& roles = m_sources.roles();
    std::size_t follower = 0;
    for (std::size_t t = 1; t < roles.size(); ++t) {
        if (roles[t].follows >= 0) {
            const Follower& f = m_followers[follower++];
            // The key is evaluated against the row filled so far, so it can use the records of the
            // sources with a lower index.
            auto key = evaluate(*f.key, row);
            if (!key)
                return key.error();
            // A follower without a matching record does not stop the row; its source is captured
            // in either case.
            auto found = roles[t].table->seek(*key, false);
            if (!found)
                return found.error();
        }
        if (Status captured = m_scope.capture(int(t), row); !captured)
            return captured;
    }
    // Comes last, because the variables may use the records of every source.
    return computeRowVariables(row);
}

Status CompiledReport::computeRowVariables(Row& row)
{
    // Runs in the report's order, and each result stands in the row before the next expression is
    // evaluated.
    for (const Variable& variable : m_variables) {
        if (!variable.expression)
            continue;
        auto value = evaluate(*variable.expression, row);
        if (!value)
            return value.error();
        row.values[std::size_t(m_scope.rowIndex(variable.slot))] = std::move(*value);
    }
    return success();
}

Result<bool> CompiledReport::next(Row& row)
{
    SourceTable& driving = *m_sources.roles().front().table;
    while (!m_ended) {
        // The first call must not skip, because start() has already placed the driving source on
        // the first record.
        if (m_started) {
            if (Status moved = driving.skip(); !moved)
                return moved.error();
        } else {
            m_started = true;
        }
        if (driving.eof())
            break;
        if (Status filled = fillRow(row); !filled)
            return filled.error();
        // The while expression is tested before the filters and ends the run, while a filter only
        // leaves out a row. With the keys 1, 1, 2, 1 and a while on key 1, two rows come back and
        // the fourth record is not read.
        auto goOn = test(m_while, row);
        if (!goOn)
            return goOn.error();
        if (!*goOn)
            break;
        bool passes = true;
        for (const auto& filter : m_filters) {
            auto passed = test(filter, row);
            if (!passed)
                return passed.error();
            // All filters are evaluated even after one has failed, so an error in a later one is
            // still reported.
            passes = passes && *passed;
        }
        if (passes)
            return true;
    }
    // Further calls give false without moving the table until start() is called. When the while
    // expression ended the run, the row already holds the refused record, so a caller that still
    // needs the last good row must keep its own copy.
    m_ended = true;
    return false;
}

} // namespace platform::report
