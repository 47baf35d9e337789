// Walks a compiled tree against one record context. Typed entry points (number, date, logic,
// text into a caller's buffer) avoid building values where the tree's types are known, so a key
// such as Upper(NAME)+StrZero(POS,3,0) is computed without any allocation once the buffer has room.
#pragma once

#include "platform/runtime/codepage.h"
#include "platform/runtime/date.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/ast.h"
#include "platform/xbase/record_context.h"

#include <string>
#include <string_view>

namespace platform::xbase {

// Texts longer than this are refused, so no expression can exhaust memory.
constexpr std::size_t kMaxTextLength = 1 << 20;
// The work one evaluation may do (a node visited, a byte made or searched is one unit): no stored
// key or filter can hold a station for long, and no ordinary one comes near it.
constexpr std::size_t kMaxWork = std::size_t(32) << 20;

class Evaluator {
public:
    Evaluator(const RecordContext& context, runtime::CodePage codePage)
        : m_context(context), m_codePage(codePage)
    {
    }

    Result<runtime::Value> eval(const Node& node);
    // Appends the node's text to out; a Type error when the node is not a text.
    Status emitText(const Node& node, std::string& out);
    Result<double> evalNumber(const Node& node);
    Result<runtime::Date> evalDate(const Node& node);
    Result<bool> evalLogic(const Node& node);

    const RecordContext& context() const { return m_context; }
    runtime::CodePage codePage() const { return m_codePage; }
    // The bytes of a raw field node in the current record; nullptr when there is no record.
    const char* rawField(const Node& node);
    // Counts `units` of work against kMaxWork; an error naming the node once it is spent.
    Status charge(const Node& node, std::size_t units);

private:
    Result<std::string_view> fieldBytes(const Node& node);
    Result<double> fieldNumber(const Node& node);
    Result<runtime::Date> fieldDate(const Node& node);
    // eval(), with a Type error when the value is not of the expected type.
    Result<runtime::Value> evalTyped(const Node& node, runtime::ValueType expected);
    Result<runtime::Value> evalField(const Node& node);
    Result<runtime::Value> evalArithmetic(const Node& node);
    Result<runtime::Value> combine(const Node& node, runtime::Value left, const runtime::Value& right);
    Result<runtime::Value> evalArray(const Node& node);
    Status emitChain(const Node& node, std::string& out);
    Result<double> numberChain(const Node& node);
    Result<bool> logicChain(const Node& node);

    const RecordContext& m_context;
    runtime::CodePage m_codePage;
    std::size_t m_work = 0;
};

// Position of the first occurrence of `pattern` in `text` (0 for an empty pattern), npos when it
// does not occur; in time linear in both lengths.
std::size_t findText(std::string_view text, std::string_view pattern);

// "Position 5" for run-time errors.
std::string positionContext(const Node& node);
// "Text erwartet, ist Zahl" style type errors.
Error typeMismatch(const Node& node, runtime::ValueType expected, runtime::ValueType actual);
Error textTooLong(const Node& node);

} // namespace platform::xbase
