// The arguments of one function call as the function sees them: evaluated on request (IIf
// evaluates only one branch), typed, and with errors that name the function and the argument.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/ast.h"
#include "platform/xbase/evaluator.h"

#include <string>

namespace platform::xbase {

class CallContext {
public:
    CallContext(Evaluator& evaluator, const Node& call) : m_evaluator(evaluator), m_call(call) {}

    Evaluator& evaluator() { return m_evaluator; }
    const Node& argument(int i) const { return *m_call.children[std::size_t(i)]; }
    int argCount() const { return static_cast<int>(m_call.children.size()); }

    // Argument i, counted from 0; messages count from 1.
    Result<runtime::Value> value(int i);
    Result<double> number(int i);
    Result<long long> integer(int i);  // the number cut to an integer, kept within +-2 * kMaxTextLength
    Result<runtime::Date> date(int i);
    Result<bool> logic(int i);
    Status appendText(int i, std::string& out);
    Result<std::string> text(int i);

    Error argumentError(int i, runtime::ValueType expected, runtime::ValueType actual) const;
    Error error(ErrorCode code, const std::string& what) const;

private:
    Result<runtime::Value> typed(int i, runtime::ValueType expected);

    Evaluator& m_evaluator;
    const Node& m_call;
};

} // namespace platform::xbase
