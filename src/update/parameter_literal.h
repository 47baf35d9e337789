// The parameters of an update command are list literals: braces around comma-separated items, each a
// quoted text, a number, a logical (.T. / .F.) or a nested list. They come from a table in the shared
// data folder, so they are read by this literal reader alone and never reach the expression
// evaluator: a name, a call or an operator makes the parameter unreadable.
#pragma once

#include "platform/runtime/value.h"

#include <optional>
#include <string_view>

class ParameterLiteral {
public:
    // The value of the parameter text: NIL for an empty or blank text, else the one literal it holds
    // (blanks around items allowed). nullopt when the text is anything else.
    // Grammar:  literal := list | text | number | logical
    //           list    := "{" [ literal { "," literal } ] "}"
    //           text    := '"' chars '"' | "'" chars "'" | "[" chars "]"
    //           number  := [ "-" | "+" ] digits [ "." digits ] | [ "-" | "+" ] "." digits
    //           logical := ".T." | ".F." | ".Y." | ".N." (any case)
    static std::optional<platform::runtime::Value> read(std::string_view text);
};
