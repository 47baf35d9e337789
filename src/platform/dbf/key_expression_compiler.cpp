// Index expressions through the expression language.
#include "platform/dbf/key_expression_compiler.h"

#include "platform/xbase/expression.h"
#include "platform/xbase/raw_record.h"
#include "platform/xbase/record_layout.h"

namespace platform::dbf {
namespace {

// Keeps the compiled expression together with a text buffer that is reused from record to record,
// so one object must not be evaluated by two threads at once.
class ExpressionKey : public KeySource {
public:
    explicit ExpressionKey(xbase::Expression expression) : m_expression(std::move(expression)) {}

    Result<runtime::Value> evaluate(const RecordBuffer& record) override
    {
        xbase::RawRecord raw;
        raw.set(record.bytes().data(), 0);
        // Text results take their own path through m_text; the other types come straight from the
        // expression.
        if (m_expression.type() == runtime::ValueType::Text) {
            if (Status s = m_expression.evaluateText(raw, m_text); !s)
                return s.error();
            return runtime::Value::text(m_text);
        }
        return m_expression.evaluate(raw);
    }

private:
    xbase::Expression m_expression;
    std::string m_text;
};

} // namespace

// Binds field names to the offsets and widths of `layout`, so the result fits only records laid
// out that way. The caller owns the returned key.
Result<std::unique_ptr<KeySource>> KeyExpressionCompiler::compile(const std::string& text, const DbfHeader& layout)
{
    // Only the mark 0x03 selects code page 1252; every other value, 0 included, is taken as 850.
    const runtime::CodePage codePage = layout.codePage() == 0x03 ? runtime::CodePage::Cp1252 : runtime::CodePage::Cp850;
    xbase::RecordLayout fields({}, codePage);
    for (const FieldInfo& f : layout.fields())
        fields.addField(f.name, xbase::FieldLayout{f.type, f.offset, f.length, f.decimals});
    auto expression = xbase::Expression::compile(text, fields);
    if (!expression)
        return expression.error();
    return std::unique_ptr<KeySource>(std::make_unique<ExpressionKey>(std::move(expression.value())));
}

} // namespace platform::dbf
