// Index expressions through the expression language.
#include "platform/dbf/key_compiler.h"

#include "platform/xbase/raw_record.h"

namespace platform::dbf {

Result<runtime::Value> CompiledKey::evaluate(const RecordBuffer& record)
{
    xbase::RawRecord raw;
    raw.set(record.bytes().data(), 0);
    if (m_expression.type() == runtime::ValueType::Text) {
        if (Status s = m_expression.evaluateText(raw, m_text); !s)
            return s.error();
        return runtime::Value::text(m_text);
    }
    return m_expression.evaluate(raw);
}

xbase::RecordLayout KeyCompiler::layoutOf(const DbfHeader& header)
{
    xbase::RecordLayout fields({}, header.textCodePage());
    for (const FieldInfo& f : header.fields())
        fields.addField(f.name, xbase::FieldLayout{f.type, f.offset, f.length, f.decimals});
    return fields;
}

Result<CompiledKey> KeyCompiler::compile(const std::string& text, const DbfHeader& layout)
{
    auto expression = xbase::Expression::compile(text, layoutOf(layout));
    if (!expression)
        return expression.error();
    return CompiledKey(std::move(expression.value()));
}

} // namespace platform::dbf
