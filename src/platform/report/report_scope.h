// What the expressions of a report see. At compile time: the fields of its sources (named by alias,
// or without one for the driving source) and its variables. At run time: one Row, a copy of the
// records of all sources for one row of the report, so that a group footer can still read the row
// it ends with after the tables have moved on.
#pragma once

#include "platform/report/source_table.h"
#include "platform/runtime/value.h"
#include "platform/xbase/record_context.h"
#include "platform/xbase/scope.h"

#include <QString>
#include <string>
#include <vector>

namespace platform::report {

struct Row {
    std::vector<std::string> records;    // per source, the raw record
    std::vector<std::string> memos;      // per memo field the expressions read (ReportScope::memoFields)
    std::vector<runtime::Value> values;  // per row variable, in declaration order
    std::uint32_t recNo = 0;             // of the driving source
};

class ReportScope : public xbase::Scope {
public:
    struct MemoField {
        int table;
        int field;
    };

    // sources[0] drives the report; all must outlive the scope.
    explicit ReportScope(std::vector<SourceTable*> sources);

    // The slot of the variable `name` (case ignored), added when new. A row variable holds one
    // value per row; the others one value for the whole run.
    int addVariable(const QString& name, bool perRow);
    // -1 when there is no such variable.
    int variableSlot(const QString& name) const;
    int variableCount() const { return int(m_variables.size()); }
    int rowVariableCount() const { return m_rowVariables; }
    bool isRowVariable(int slot) const { return m_variables[std::size_t(slot)].rowIndex >= 0; }
    int rowIndex(int slot) const { return m_variables[std::size_t(slot)].rowIndex; }

    int sourceCount() const { return int(m_sources.size()); }
    SourceTable& source(int table) const { return *m_sources[std::size_t(table)]; }
    const std::vector<MemoField>& memoFields() const { return m_memos; }
    int memoIndex(int table, int field) const;

    // A blank row: every record blank, memos empty, row variables NIL.
    Row blankRow() const;
    // Copies the current record of source `table` (and the memos read of it) into the row.
    Status capture(int table, Row& row) const;

    Result<xbase::FieldSlot> findField(std::string_view alias, std::string_view name) const override;
    Result<int> findVariable(std::string_view name) const override;
    runtime::CodePage codePage() const override;

private:
    struct Variable {
        QString name;  // upper case
        int rowIndex;  // -1: one value for the run
    };

    std::vector<SourceTable*> m_sources;
    std::vector<Variable> m_variables;
    int m_rowVariables = 0;
    mutable std::vector<MemoField> m_memos;  // found while expressions are compiled
};

// Evaluation against one row and the run's values of the other variables.
class RowContext : public xbase::RecordContext {
public:
    RowContext(const ReportScope& scope, const Row& row, const std::vector<runtime::Value>& globals)
        : m_scope(scope), m_row(row), m_globals(globals)
    {
    }

    const char* recordBuffer(int table) const override;
    Result<runtime::Value> fieldValue(const xbase::FieldSlot& slot) const override;
    Result<runtime::Value> variable(int slot) const override;
    std::uint32_t recNo() const override { return m_row.recNo; }

private:
    const ReportScope& m_scope;
    const Row& m_row;
    const std::vector<runtime::Value>& m_globals;
};

} // namespace platform::report
