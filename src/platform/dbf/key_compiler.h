// Key and FOR expressions of index tags: compiled once by the expression language and evaluated
// against the raw bytes of a table's records. The index evaluates the texts it reads from an index
// file only through here.
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/record_buffer.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/expression.h"
#include "platform/xbase/record_layout.h"

#include <string>

namespace platform::dbf {

class CompiledKey {
public:
    explicit CompiledKey(xbase::Expression expression) : m_expression(std::move(expression)) {}
    // The expression's value for one record.
    Result<runtime::Value> evaluate(const RecordBuffer& record);
    // The same for the raw bytes of one record (deletion flag first).
    Result<runtime::Value> evaluate(const char* record);
    bool givesText() const { return m_expression.type() == runtime::ValueType::Text; }
    // Requires givesText(): the text into `out`, with no value in between.
    Status evaluateText(const char* record, std::string& out) const;

private:
    xbase::Expression m_expression;
    std::string m_text;  // reused for text results
};

class KeyCompiler {
public:
    // Syntax error, or NotFound for an unknown field of `layout`.
    static Result<CompiledKey> compile(const std::string& text, const DbfHeader& layout);
    // The table's fields as the expression language sees them.
    static xbase::RecordLayout layoutOf(const DbfHeader& header);
};

} // namespace platform::dbf
