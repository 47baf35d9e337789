// The scanner of the expression language.
#include "platform/xbase/lexer.h"

#include "platform/runtime/ascii_case.h"

#include <charconv>

namespace platform::xbase {
namespace {

// Cuts an expression text into tokens in one pass from left to right. After skipping white space,
// tokenize looks at the next character and tries a number, a name, a quoted text, a dot and
// finally the symbol table, in that order. The first thing it cannot read ends the scan with a
// syntax error. A successful list closes with an End token, which the parser relies on to stop and
// to look ahead.
bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

using runtime::upperAscii;

// The dotted words: .T. .F. .Y. .N. .AND. .OR. .NOT.
struct DottedWord {
    // Upper case and without its dots, because matchDottedWord raises only the input before
    // comparing.
    std::string_view word;
    TokenKind kind;
};
// The order is free here: the closing dot must sit right behind the word, so ".TRUE." does not
// match "T".
constexpr DottedWord kDottedWords[] = {
    {"T", TokenKind::True}, {"Y", TokenKind::True},  {"F", TokenKind::False},  {"N", TokenKind::False},
    {"AND", TokenKind::And}, {"OR", TokenKind::Or}, {"NOT", TokenKind::Not},
};

// Length of the dotted word at text[pos] (which is '.'), 0 when there is none.
std::size_t matchDottedWord(std::string_view text, std::size_t pos, TokenKind& kind)
{
    for (const DottedWord& w : kDottedWords) {
        // Where the closing dot has to be. For ".AND." at position 4 that is 4 + 1 + 3 = 8.
        const std::size_t end = pos + 1 + w.word.size();
        // This also proves that the bytes of the word lie inside the text, so the loop below needs
        // no bounds check.
        if (end >= text.size() || text[end] != '.')
            continue;
        bool same = true;
        for (std::size_t i = 0; i < w.word.size() && same; ++i)
            same = upperAscii(text[pos + 1 + i]) == w.word[i];
        if (same) {
            // Set only on a match; the returned length includes both dots.
            kind = w.kind;
            return w.word.size() + 2;
        }
    }
    return 0;
}

// ORDER XBASE-OPS: longer spellings before their prefixes.
struct Symbol {
    std::string_view text;
    TokenKind kind;
};
// The first match wins, so with "<" ahead of "<=" the latter would be read as two tokens.
// Different spellings may share a kind, such as "**" and "^", and the parser does not tell them
// apart.
constexpr Symbol kSymbols[] = {
    {"**", TokenKind::Power},  {"==", TokenKind::ExactEqual}, {"!=", TokenKind::NotEqual},
    {"<>", TokenKind::NotEqual}, {"<=", TokenKind::LessEqual}, {">=", TokenKind::GreaterEqual},
    {"->", TokenKind::Arrow},
    {"+", TokenKind::Plus},    {"-", TokenKind::Minus},      {"*", TokenKind::Star},
    {"/", TokenKind::Slash},   {"%", TokenKind::Percent},    {"^", TokenKind::Power},
    {"=", TokenKind::Equal},   {"#", TokenKind::NotEqual},   {"<", TokenKind::Less},
    {">", TokenKind::Greater}, {"$", TokenKind::Contains},   {"!", TokenKind::Not},
    {"(", TokenKind::LeftParen}, {")", TokenKind::RightParen}, {"{", TokenKind::LeftBrace},
    {"}", TokenKind::RightBrace}, {",", TokenKind::Comma},   {"|", TokenKind::Bar},
    {"?", TokenKind::Parameter},
};

} // namespace

// Positions count from 0 inside and from 1 in the message, so position 4 is shown as 5. The quoted
// text is cut to 20 bytes, and an empty one drops that part of the message.
Error syntaxError(const std::string& what, int position, std::string_view near)
{
    std::string message = "Syntaxfehler an Position " + std::to_string(position + 1);
    if (!near.empty())
        message += " bei '" + std::string(near.substr(0, 20)) + "'";
    message += ": " + what;
    return makeError(ErrorCode::Syntax, message, "Position " + std::to_string(position + 1));
}

Result<std::vector<Token>> Lexer::tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (true) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
            ++pos;
        Token token;
        // Taken after the white space, so it marks the token itself; for End it is the length of
        // the text.
        token.position = static_cast<int>(pos);
        if (pos >= text.size()) {
            // A fresh token has kind End, so nothing else needs setting.
            tokens.push_back(std::move(token));
            return tokens;
        }
        const char c = text[pos];
        // A dot directly before a digit starts a number, which must be tested ahead of the dot
        // branch for ".5" to work.
        if (isDigit(c) || (c == '.' && pos + 1 < text.size() && isDigit(text[pos + 1]))) {
            std::size_t end = pos;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            // The point belongs to the number only with a digit behind it. In "1.AND.2" the number
            // ends after "1" and the dot is left for the operator.
            if (end < text.size() && text[end] == '.' && end + 1 < text.size() && isDigit(text[end + 1])) {
                const std::size_t point = end++;
                while (end < text.size() && isDigit(text[end]))
                    ++end;
                // In "3.50" the point is at 1 and end is 4, giving 4 - 1 - 1 = 2 decimals.
                // Trailing zeros count, although the value itself loses them.
                token.decimals = static_cast<int>(end - point - 1);
            }
            token.kind = TokenKind::Number;
            token.text = std::string(text.substr(pos, end - pos));
            // Only the characters found above are converted, so an exponent is never taken in:
            // "1e5" becomes the number 1 and the name E5.
            if (std::from_chars(text.data() + pos, text.data() + end, token.number).ec != std::errc())
                return syntaxError("Zahl zu groß", token.position, token.text);
            pos = end;
        } else if (isNameStart(c)) {
            std::size_t end = pos;
            // Raised here once, so the parser can compare names directly and findFunction gets the
            // upper case it expects.
            while (end < text.size() && isNameChar(text[end]))
                token.text += upperAscii(text[end++]);
            token.kind = TokenKind::Name;
            pos = end;
        } else if (c == '\'' || c == '"' || c == '[') {
            const char close = c == '[' ? ']' : c;
            // There is no escape: the text ends at the first closing character, so one containing
            // ' has to be written with " or brackets.
            const std::size_t end = text.find(close, pos + 1);
            if (end == std::string_view::npos)
                return syntaxError("Text ohne Ende", token.position, text.substr(pos));
            token.kind = TokenKind::Text;
            token.text = std::string(text.substr(pos + 1, end - pos - 1));
            pos = end + 1;
        } else if (c == '.') {
            TokenKind kind = TokenKind::End;
            // Dotted words are tried before the alias dot, so "a.AND.b" is an operator between two
            // names and not a field of a.
            const std::size_t length = matchDottedWord(text, pos, kind);
            if (length > 0) {
                token.kind = kind;
                token.text = std::string(text.substr(pos, length));
                // An alias dot needs a name token before it and the start of a name right behind
                // it, as in "kunde.name".
                pos += length;
            } else if (pos + 1 < text.size() && isNameStart(text[pos + 1]) && !tokens.empty() &&
                       tokens.back().kind == TokenKind::Name) {
                token.kind = TokenKind::Dot;
                token.text = ".";
                ++pos;
            } else {
                return syntaxError("unerwarteter Punkt", token.position, text.substr(pos, 1));
            }
        } else {
            const Symbol* found = nullptr;
            for (const Symbol& s : kSymbols) {
                // substr stops at the end of the text, so a two-character symbol is compared
                // without reading past it.
                if (text.substr(pos, s.text.size()) == s.text) {
                    found = &s;
                    break;
                }
            }
            if (found == nullptr)
                return syntaxError("unbekanntes Zeichen", token.position, text.substr(pos, 1));
            token.kind = found->kind;
            token.text = std::string(found->text);
            pos += found->text.size();
        }
        tokens.push_back(std::move(token));
    }
}

} // namespace platform::xbase
