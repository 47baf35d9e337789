// Key expressions for index tests: a fixed set of texts bound to functions of the record, standing
// in for the expression language.
#pragma once

#include "platform/dbf/key_compiler.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/date.h"

#include <functional>
#include <map>

namespace cdxtest {

using platform::Result;
using platform::dbf::DbfHeader;
using platform::dbf::KeySource;
using platform::dbf::RecordBuffer;
using platform::runtime::Value;

using KeyFunction = std::function<Result<Value>(const RecordBuffer&, const DbfHeader&)>;

// Binds key texts to functions that compute a key value from a record. The constructor of
// TestKeyCompiler fills its map with the known texts, and add() puts in more or replaces one.
// compile() looks a text up and wraps a copy of its function in a FunctionKey, whose evaluate()
// calls it with the record and the table layout. An error in reading a field comes back as the
// result of evaluate().
class FunctionKey : public KeySource {
public:
    FunctionKey(KeyFunction f, const DbfHeader& layout) : m_f(std::move(f)), m_layout(layout) {}
    Result<Value> evaluate(const RecordBuffer& record) override { return m_f(record, m_layout); }

private:
    KeyFunction m_f;
    // Held by reference, so the header given to compile() must outlive the key source.
    const DbfHeader& m_layout;
};

class TestKeyCompiler : public platform::dbf::KeyCompiler {
public:
    TestKeyCompiler();
    // A text added twice keeps the later function. Key sources compiled earlier hold their own
    // copy and do not change.
    void add(const std::string& text, KeyFunction f) { m_functions[text] = std::move(f); }
    Result<std::unique_ptr<KeySource>> compile(const std::string& text, const DbfHeader& layout) override
    {
        // The match is exact, blanks and case included: BETRAG>0 is found, BETRAG > 0 is a Syntax
        // error.
        auto it = m_functions.find(text);
        if (it == m_functions.end())
            return platform::makeError(platform::ErrorCode::Syntax, "unknown test expression", text);
        return std::unique_ptr<KeySource>(std::make_unique<FunctionKey>(it->second, layout));
    }

private:
    std::map<std::string, KeyFunction> m_functions;
};

// Field helpers: raw text, number (blank = 0), date, logical (blank = false).
inline std::size_t field(const DbfHeader& layout, const char* name) { return *layout.fieldIndex(name); }

inline TestKeyCompiler::TestKeyCompiler()
{
    using platform::runtime::CodePage;
    using platform::runtime::Date;
    // The returned function keeps only the pointer to the name, so the name must live as long as
    // the compiler; string literals do. The layout must have that field, because field()
    // dereferences the lookup directly.
    const auto text = [](const char* name) {
        return [name](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
            return Value::text(std::string(r.raw(field(l, name))));
        };
    };
    const auto number = [](const char* name) {
        return [name](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
            auto n = r.number(field(l, name));
            if (!n)
                return n.error();
            return Value::number(n->value_or(0.0));
        };
    };
    add("NAME", text("NAME"));
    add("UPPER(NAME)", [](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
        return Value::text(platform::runtime::upper(r.raw(field(l, "NAME")), CodePage::Cp850));
    });
    add("BETRAG", number("BETRAG"));
    add("NR", number("NR"));
    add("DATUM", [](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
        auto d = Date::fromKey(r.raw(field(l, "DATUM")));
        if (!d)
            return d.error();
        return Value::date(*d);
    });
    // The same field as DATUM, but as its raw characters: nothing is parsed, so the key is text
    // and a bad date gives no error.
    add("DTOS(DATUM)", [](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
        return Value::text(std::string(r.raw(field(l, "DATUM"))));
    });
    add("AKTIV", [](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
        auto b = r.logical(field(l, "AKTIV"));
        if (!b)
            return b.error();
        return Value::logic(b->value_or(false));
    });
    add("BETRAG>0", [](const RecordBuffer& r, const DbfHeader& l) -> Result<Value> {
        auto n = r.number(field(l, "BETRAG"));
        if (!n)
            return n.error();
        // Strictly greater, so zero, negative and blank amounts all give false, while 0.01 gives
        // true.
        return Value::logic(n->value_or(0.0) > 0);
    });
}

} // namespace cdxtest
