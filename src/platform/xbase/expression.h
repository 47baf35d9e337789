// A compiled expression: parsed and bound once, evaluated many times against records.
//
//   RecordLayout layout;                       // or any Scope of the caller
//   layout.addField("K_NACHNAME", 'C', 40);
//   auto key = Expression::compile("Upper(_FIELD->K_NachName)", layout);
//   RawRecord record;                          // or any RecordContext of the caller
//   std::string buffer;                        // reused: no allocation per record
//   record.set(bytes, recNo); key->evaluateText(record, buffer);
//
// Values are never pasted into expression texts: pass them as parameters ("K_NUMMER = ?") or, where
// a text must be built, through quoteLiteral().
#pragma once

#include "platform/runtime/date.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/key_program.h"
#include "platform/xbase/record_context.h"
#include "platform/xbase/scope.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::xbase {

struct Node;

class Expression {
public:
    // Parses text (an expression, or a code block "{|| expr }" without parameters) and binds its
    // names through scope and each "?" to the next of parameters. Errors: Syntax with the position
    // (from 1) and the token in message and context; InvalidArgument when parameters remain.
    static Result<Expression> compile(std::string_view text, const Scope& scope,
                                      std::span<const runtime::Value> parameters = {});

    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    const std::string& text() const { return m_text; }
    // The type every successful evaluation has; Nil when only evaluation tells.
    runtime::ValueType type() const;

    Result<runtime::Value> evaluate(const RecordContext& context) const;
    // The text result into out (replacing its content, keeping its capacity); Type error otherwise.
    Status evaluateText(const RecordContext& context, std::string& out) const;
    Result<double> evaluateNumber(const RecordContext& context) const;
    Result<runtime::Date> evaluateDate(const RecordContext& context) const;
    Result<bool> evaluateLogic(const RecordContext& context) const;

private:
    Expression(std::string text, std::unique_ptr<Node> root, runtime::CodePage codePage);

    std::string m_text;
    std::unique_ptr<Node> m_root;
    runtime::CodePage m_codePage;
    std::optional<KeyProgram> m_keyProgram;  // the flat form of simple text keys
};

// A literal of the expression language whose value is exactly `value`, whatever quotes it holds.
std::string quoteLiteral(std::string_view value);

} // namespace platform::xbase
