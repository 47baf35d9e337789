// Typed argument access for the function table.
#include "platform/xbase/call_context.h"

#include "platform/xbase/functions_p.h"

#include <cmath>

namespace platform::xbase {

using runtime::ValueType;

Result<runtime::Value> CallContext::value(int i)
{
    return m_evaluator.eval(argument(i));
}

Result<runtime::Value> CallContext::typed(int i, ValueType expected)
{
    auto v = value(i);
    // A failed evaluation passes through with its own error. A value of another type, NIL
    // included, becomes an error that names the function and the argument.
    if (v.ok() && v->type() != expected)
        return argumentError(i, expected, v->type());
    return v;
}

Result<double> CallContext::number(int i)
{
    // A type known at compile time takes the evaluator's typed path, which can skip building a
    // Value. Otherwise typed() does the check, so that a mismatch is reported as an argument
    // error.
    if (argument(i).type == ValueType::Number)
        return m_evaluator.evalNumber(argument(i));
    const auto v = typed(i, ValueType::Number);
    if (!v.ok())
        return v.error();
    return v->asNumber();
}

Result<long long> CallContext::integer(int i)
{
    const auto n = number(i);
    if (!n.ok())
        return n.error();
    const double limit = 2.0 * double(kMaxTextLength);
    // The limits are applied before the cast because converting a double outside the range of long
    // long is undefined. The cut goes towards zero, so -2.7 gives -2.
    return static_cast<long long>(std::trunc(std::fmax(-limit, std::fmin(limit, *n))));
}

Result<runtime::Date> CallContext::date(int i)
{
    if (argument(i).type == ValueType::Date)
        return m_evaluator.evalDate(argument(i));
    const auto v = typed(i, ValueType::Date);
    if (!v.ok())
        return v.error();
    return v->asDate();
}

Result<bool> CallContext::logic(int i)
{
    if (argument(i).type == ValueType::Logic)
        return m_evaluator.evalLogic(argument(i));
    const auto v = typed(i, ValueType::Logic);
    if (!v.ok())
        return v.error();
    return v->asLogic();
}

Status CallContext::appendText(int i, std::string& out)
{
    // Text is appended behind what out already holds. After an error out may keep a part of the
    // argument, so a caller must not use it then.
    if (argument(i).type == ValueType::Text)
        return m_evaluator.emitText(argument(i), out);
    const auto v = typed(i, ValueType::Text);
    if (!v.ok())
        return v.error();
    out += v->asText();
    return success();
}

Result<std::string> CallContext::text(int i)
{
    std::string out;
    // The buffer is local, so a partly written argument is dropped on failure.
    const Status status = appendText(i, out);
    if (!status.ok())
        return status.error();
    return out;
}

Error CallContext::argumentError(int i, ValueType expected, ValueType actual) const
{
    return error(ErrorCode::Type, "Argument " + std::to_string(i + 1) + " von " + std::string(m_call.function->name) +
                                      " muss " + runtime::typeName(expected) + " sein, ist " +
                                      runtime::typeName(actual));
}

Error CallContext::error(ErrorCode code, const std::string& what) const
{
    return makeError(code, what, positionContext(m_call));
}

} // namespace platform::xbase
