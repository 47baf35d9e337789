/*
 * Turns parameter text into a value with a small recursive reader. One position moves forward
 * through the text: literal looks at the next character and hands over to the reader for a list,
 * text, logical or number, which leaves the position just behind what it read. A nullopt from any
 * depth is passed up unchanged, so there is no partial result.
 */
#include "update/parameter_literal.h"

#include "platform/runtime/ascii_case.h"

#include <cctype>
#include <charconv>

using platform::runtime::Value;

namespace {

// Deep enough for any command; a hostile text cannot exhaust the stack.
constexpr int kMaxNesting = 16;

class LiteralParser {
public:
    explicit LiteralParser(std::string_view text) : m_text(text) {}

    std::optional<Value> whole()
    {
        skipBlanks();
        if (atEnd())
            return Value();
        std::optional<Value> value = literal(0);
        // Blanks may follow the literal, but anything else makes the text unreadable, as in "{1}
        // 2".
        skipBlanks();
        if (!value || !atEnd())
            return std::nullopt;
        return value;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // The zero character at the end matches no branch or digit test, so the readers need no bounds
    // check of their own.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n'))
            ++m_pos;
    }

    std::optional<Value> literal(int depth)
    {
        skipBlanks();
        const char c = peek();
        if (c == '{')
            return list(depth + 1);
        if (c == '"' || c == '\'' || c == '[')
            return quoted(c == '[' ? ']' : c);
        // The second dot tells a logical from a number such as .5, and the length test keeps the
        // look ahead inside the text.
        if (c == '.' && m_pos + 2 < m_text.size() && m_text[m_pos + 2] == '.') {
            const char letter = platform::runtime::upperAscii(m_text[m_pos + 1]);
            if (letter == 'T' || letter == 'F' || letter == 'Y' || letter == 'N') {
                m_pos += 3;
                return Value::logic(letter == 'T' || letter == 'Y');
            }
        }
        return number();
    }

    std::optional<Value> list(int depth)
    {
        // The outermost list has depth 1, so 16 nested lists are read and a 17th is refused.
        if (depth > kMaxNesting)
            return std::nullopt;
        ++m_pos; // "{"
        Value::Array items;
        skipBlanks();
        // An empty list is caught before the loop because the loop demands an item first. For the
        // same reason "{1,}" is refused.
        if (peek() == '}') {
            ++m_pos;
            return Value::array(std::move(items));
        }
        for (;;) {
            std::optional<Value> item = literal(depth);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
            skipBlanks();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == '}') {
                ++m_pos;
                return Value::array(std::move(items));
            }
            return std::nullopt;
        }
    }

    std::optional<Value> quoted(char close)
    {
        // There is no escape character: the text ends at the first closing mark. A text that
        // contains quotes can be written in square brackets.
        const std::size_t start = ++m_pos;
        const std::size_t end = m_text.find(close, start);
        if (end == std::string_view::npos)
            return std::nullopt;
        m_pos = end + 1;
        return Value::text(std::string(m_text.substr(start, end - start)));
    }

    std::optional<Value> number()
    {
        const std::size_t start = m_pos;
        if (peek() == '-' || peek() == '+')
            ++m_pos;
        // Counts digits on both sides of the point, so a lone sign or point is refused. The places
        // after the point go into the value too: 12.50 becomes 12.5 with 2 decimals.
        std::size_t digits = 0;
        int decimals = 0;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            ++m_pos;
            ++digits;
        }
        if (peek() == '.') {
            ++m_pos;
            while (std::isdigit(static_cast<unsigned char>(peek()))) {
                ++m_pos;
                ++digits;
                ++decimals;
            }
        }
        if (digits == 0)
            return std::nullopt;
        std::string_view body = m_text.substr(start, m_pos - start);
        // from_chars accepts a leading minus but no plus.
        if (body.front() == '+')
            body.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
        if (error != std::errc() || end != body.data() + body.size())
            return std::nullopt;
        return Value::number(value, decimals);
    }

    // A view of the caller's text, which must outlive the parser. Texts are copied out of it into
    // the values.
    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

std::optional<Value> ParameterLiteral::read(std::string_view text)
{
    return LiteralParser(text).whole();
}
