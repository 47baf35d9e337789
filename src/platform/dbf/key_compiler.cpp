// Index expressions through the expression language.
#include "platform/dbf/key_compiler.h"

#include "platform/xbase/raw_record.h"

namespace platform::dbf {

// Forwards to the overload for raw bytes, so both give the same value for the same record.
Result<runtime::Value> CompiledKey::evaluate(const RecordBuffer& record)
{
    return evaluate(record.bytes().data());
}

// Not const, because a text result passes through the shared m_text, whose capacity is kept from
// one record to the next. Two threads must therefore not evaluate the same key at once.
Result<runtime::Value> CompiledKey::evaluate(const char* record)
{
    if (givesText()) {
        if (Status s = evaluateText(record, m_text); !s)
            return s.error();
        return runtime::Value::text(m_text);
    }
    xbase::RawRecord raw;
    raw.set(record, 0);
    return m_expression.evaluate(raw);
}

// Writes only to the caller's string and leaves m_text alone, which is why it can be const.
Status CompiledKey::evaluateText(const char* record, std::string& out) const
{
    xbase::RawRecord raw;
    raw.set(record, 0);
    return m_expression.evaluateText(raw, out);
}

xbase::RecordLayout KeyCompiler::layoutOf(const DbfHeader& header)
{
    xbase::RecordLayout fields({}, header.textCodePage());
    for (const FieldInfo& f : header.fields())
        fields.addField(f.name, xbase::FieldLayout{f.type, f.offset, f.length, f.decimals});
    return fields;
}

// A compile error goes back to the caller unchanged.
Result<CompiledKey> KeyCompiler::compile(const std::string& text, const DbfHeader& layout)
{
    auto expression = xbase::Expression::compile(text, layoutOf(layout));
    if (!expression)
        return expression.error();
    return CompiledKey(std::move(expression.value()));
}

} // namespace platform::dbf
