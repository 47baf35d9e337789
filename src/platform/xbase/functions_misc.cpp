// Functions on any type and on the current record.
#include "platform/xbase/functions_p.h"

namespace platform::xbase {

using runtime::Value;
using runtime::ValueType;

namespace {

// Implements the emptiness test, the conditional and the record queries, and lists them in a table
// for lookup by name. Each function draws its arguments through the CallContext and hands an
// argument's error straight back. Record number and deletion state come from the evaluator's
// record context.
bool isBlank(const std::string& text)
{
    // Text of length zero also gives npos here, so it counts as blank.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

Result<Value> evalEmpty(CallContext& call)
{
    const auto v = call.value(0);
    if (!v.ok())
        return v;
    switch (v->type()) {
    case ValueType::Nil: return Value::logic(true);
    case ValueType::Logic: return Value::logic(!v->asLogic());
    case ValueType::Number: return Value::logic(v->asNumber() == 0);
    case ValueType::Text: return Value::logic(isBlank(v->asText()));
    case ValueType::Date: return Value::logic(v->asDate().isEmpty());
    case ValueType::Array: return Value::logic(v->asArray()->empty());
    case ValueType::Object: return Value::logic(v->asObject() == nullptr);
    }
    return Value::logic(false);
}

Result<Value> evalIIf(CallContext& call)
{
    const auto condition = call.logic(0);
    if (!condition.ok())
        return condition.error();
    // Requests only the chosen argument: 1 when true, 2 when false.
    return call.value(*condition ? 1 : 2);
}

Result<Value> evalRecNo(CallContext& call)
{
    return Value::number(double(call.evaluator().context().recNo()));
}

Result<Value> evalDeleted(CallContext& call)
{
    return Value::logic(call.evaluator().context().deleted());
}

// IIf is listed with kNil because its result type depends on the branch taken, which only
// evaluation tells.
constexpr FunctionDef kMiscFunctions[] = {
    {"Empty", 1, 1, kLogic, evalEmpty, nullptr},
    {"IIf", 3, 3, kNil, evalIIf, nullptr},
    {"RecNo", 0, 0, kNumber, evalRecNo, nullptr},
    {"Deleted", 0, 0, kLogic, evalDeleted, nullptr},
};

} // namespace

std::span<const FunctionDef> miscFunctions()
{
    return kMiscFunctions;
}

} // namespace platform::xbase
