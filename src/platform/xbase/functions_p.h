// The function table of the expression language and the argument access its entries use.
// Every function is free of side effects: none writes, opens files, starts processes or evaluates
// text as an expression.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/ast.h"
#include "platform/xbase/call_context.h"

#include <span>
#include <string>
#include <string_view>

namespace platform::xbase {

using EvalFunction = Result<runtime::Value> (*)(CallContext& call);
using EmitFunction = Status (*)(CallContext& call, std::string& out);

// Short names of the result types, for the tables.
inline constexpr auto kNil = runtime::ValueType::Nil;
inline constexpr auto kText = runtime::ValueType::Text;
inline constexpr auto kNumber = runtime::ValueType::Number;
inline constexpr auto kDate = runtime::ValueType::Date;
inline constexpr auto kLogic = runtime::ValueType::Logic;

struct FunctionDef {
    std::string_view name;  // as messages show it; matched without regard to case
    int minArgs;
    int maxArgs;
    runtime::ValueType result;  // Nil when it depends on the arguments
    EvalFunction eval;
    // Text functions append their result to the caller's buffer (no temporary value) and leave
    // eval null; the others have eval only.
    EmitFunction emit;
};

// nullptr when the language has no such function; name is upper case.
const FunctionDef* findFunction(std::string_view name);

// The entries, one group per file.
std::span<const FunctionDef> textFunctions();
std::span<const FunctionDef> dateFunctions();
std::span<const FunctionDef> numberFunctions();
std::span<const FunctionDef> miscFunctions();

} // namespace platform::xbase
