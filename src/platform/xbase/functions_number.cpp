// Number functions: Str and StrZero format as xBase does (see number_format), Val reads text.
#include "platform/xbase/functions_p.h"

#include "platform/runtime/number_format.h"

#include <algorithm>

namespace platform::xbase {

using runtime::Value;
using runtime::ValueType;

namespace {

// Str(n): width and decimals of the number (a field's own, else the default width);
// Str(n, len): no decimals; Str(n, len, dec). A width below 1 counts as not given.
Status emitFormatted(CallContext& call, std::string& out, bool zeros)
{
    double number = 0;
    int width = 0;
    int decimals = 0;
    if (call.argCount() > 1) {
        const auto n = call.number(0);
        if (!n.ok())
            return n.error();
        number = *n;
        const auto w = call.integer(1);
        if (!w.ok())
            return w.error();
        width = int(std::min<long long>(*w, kMaxTextLength + 1));
        if (call.argCount() > 2) {
            const auto d = call.integer(2);
            if (!d.ok())
                return d.error();
            decimals = int(std::clamp<long long>(*d, 0, runtime::kMaxDecimals));
        }
    }
    if (width < 1) {
        const auto v = call.value(0);
        if (!v.ok())
            return v.error();
        if (v->type() != ValueType::Number)
            return call.argumentError(0, kNumber, v->type());
        number = v->asNumber();
        width = v->strWidth();
        decimals = v->strDecimals();
    }
    if (std::size_t(width) > kMaxTextLength)
        return call.error(ErrorCode::Overflow, "Text zu lang");
    const std::size_t start = out.size();
    out.resize(start + std::size_t(width));
    if (zeros)
        runtime::formatStrZero(number, width, decimals, out.data() + start);
    else
        runtime::formatStr(number, width, decimals, out.data() + start);
    return success();
}

Status emitStr(CallContext& call, std::string& out)
{
    return emitFormatted(call, out, false);
}

Status emitStrZero(CallContext& call, std::string& out)
{
    return emitFormatted(call, out, true);
}

// Val(text): the leading number; its decimals are the digits written after the point.
Result<Value> evalVal(CallContext& call)
{
    const auto argument = call.text(0);
    if (!argument.ok())
        return argument.error();
    const std::string& text = *argument;
    const double number = runtime::parseNumberPrefix(text);
    int decimals = 0;
    std::size_t i = text.find_first_not_of(' ');
    if (i != std::string::npos && (text[i] == '-' || text[i] == '+'))
        ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i < text.size() && text[i] == '.')
        while (++i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++decimals;
    return Value::number(number, decimals);
}

constexpr FunctionDef kNumberFunctions[] = {
    {"Str", 1, 3, kText, nullptr, emitStr},
    {"StrZero", 1, 3, kText, nullptr, emitStrZero},
    {"Val", 1, 1, kNumber, evalVal, nullptr},
};

} // namespace

std::span<const FunctionDef> numberFunctions()
{
    return kNumberFunctions;
}

} // namespace platform::xbase
