// Date functions. Dates show in the German form dd.mm.yyyy; keys use YYYYMMDD.
#include "platform/xbase/functions_p.h"

namespace platform::xbase {

using runtime::Date;
using runtime::Value;
using runtime::ValueType;

namespace {

// A date field's bytes are already its key form; they are copied as stored.
Status emitDToS(CallContext& call, std::string& out)
{
    const Node& arg = call.argument(0);
    if (arg.kind == NodeKind::Field && arg.field.raw && arg.field.layout.type == 'D' &&
        arg.field.layout.length == Date::kKeyLength) {
        const char* bytes = call.evaluator().rawField(arg);
        if (bytes != nullptr) {
            out.append(bytes, Date::kKeyLength);
            return success();
        }
    }
    const auto date = call.date(0);
    if (!date.ok())
        return date.error();
    const std::size_t start = out.size();
    out.resize(start + Date::kKeyLength);
    date->writeKey(out.data() + start);
    return success();
}

Status emitDToC(CallContext& call, std::string& out)
{
    const auto date = call.date(0);
    if (!date.ok())
        return date.error();
    out += date->toGerman();
    return success();
}

Result<Value> evalCToD(CallContext& call)
{
    const auto text = call.text(0);
    if (!text.ok())
        return text.error();
    return Value::date(Date::fromGerman(*text));
}

// SToD of anything that is not a date key gives the empty date, as CToD does.
Result<Value> evalSToD(CallContext& call)
{
    const auto text = call.text(0);
    if (!text.ok())
        return text.error();
    const auto date = Date::fromKey(*text);
    return Value::date(date.ok() ? *date : Date());
}

Result<Value> evalDate(CallContext&)
{
    return Value::date(Date::today());
}

template <int (Date::*part)() const>
Result<Value> evalPart(CallContext& call)
{
    const auto date = call.date(0);
    if (!date.ok())
        return date.error();
    return Value::number(double(((*date).*part)()));
}

constexpr FunctionDef kDateFunctions[] = {
    {"DToS", 1, 1, kText, nullptr, emitDToS},
    {"DToC", 1, 1, kText, nullptr, emitDToC},
    {"CToD", 1, 1, kDate, evalCToD, nullptr},
    {"SToD", 1, 1, kDate, evalSToD, nullptr},
    {"Date", 0, 0, kDate, evalDate, nullptr},
    {"Year", 1, 1, kNumber, evalPart<&Date::year>, nullptr},
    {"Month", 1, 1, kNumber, evalPart<&Date::month>, nullptr},
    {"Day", 1, 1, kNumber, evalPart<&Date::day>, nullptr},
};

} // namespace

std::span<const FunctionDef> dateFunctions()
{
    return kDateFunctions;
}

} // namespace platform::xbase
