// Splits an expression text into tokens. Names are upper-cased (the language ignores case);
// text literals keep their bytes. Positions are byte offsets from 0.
#pragma once

#include "platform/runtime/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::xbase {

enum class TokenKind {
    End,
    Number,      // 12, 3.50, .5
    Text,        // 'a', "a", [a]
    Name,        // K_NUMMER, Upper, _FIELD
    True,        // .T. .Y.
    False,       // .F. .N.
    And,         // .AND.
    Or,          // .OR.
    Not,         // .NOT. !
    Plus, Minus, Star, Slash, Percent, Power,            // + - * / % ** ^
    Equal, ExactEqual, NotEqual, Less, LessEqual,        // = == != <> # < <=
    Greater, GreaterEqual, Contains,                     // > >= $
    LeftParen, RightParen, LeftBrace, RightBrace, Comma, Bar,
    Arrow,       // ->
    Dot,         // the "." of ALIAS.NAME
    Parameter,   // ? (a bound value)
};

struct Token {
    TokenKind kind = TokenKind::End;
    int position = 0;
    std::string text;  // names upper-cased, text literals without quotes, else the source text
    double number = 0;
    int decimals = 0;  // digits after the point of a number literal
};

class Lexer {
public:
    // Syntax error with the position and the offending character for anything the language lacks
    // (including the macro operator &, which would evaluate text as an expression).
    static Result<std::vector<Token>> tokenize(std::string_view text);
};

// "Position 5" style context and the shown token text used by every syntax error.
Error syntaxError(const std::string& what, int position, std::string_view near);

} // namespace platform::xbase
