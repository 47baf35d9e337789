// Compilation and the typed evaluation entry points.
#include "platform/xbase/expression.h"

#include "platform/xbase/ast.h"
#include "platform/xbase/evaluator.h"
#include "platform/xbase/lexer.h"
#include "platform/xbase/parser.h"

namespace platform::xbase {

// Turns expression text into a bound tree once, then answers every evaluation from that tree.
// compile passes the text through lexer, parser and this constructor, stopping at the first error.
// The constructor may also get a flat key program, which evaluateText tries before the general
// tree walk. It builds that from m_root because root has already been moved from, so m_root must
// stay declared before m_keyProgram. Each evaluation makes its own Evaluator, so the work count
// starts at zero every time.
Expression::Expression(std::string text, std::unique_ptr<Node> root, runtime::CodePage codePage)
    : m_text(std::move(text)), m_root(std::move(root)), m_codePage(codePage), m_keyProgram(KeyProgram::build(*m_root, codePage))
{
}

// The moves and the destructor are defaulted here because the header only forward-declares Node,
// and unique_ptr needs the complete type to delete it.
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

Result<Expression> Expression::compile(std::string_view text, const Scope& scope,
                                       std::span<const runtime::Value> parameters)
{
    auto tokens = Lexer::tokenize(text);
    if (!tokens.ok())
        return tokens.error();
    Parser parser(std::move(*tokens), scope, parameters);
    auto root = parser.parse();
    if (!root.ok())
        return root.error();
    return Expression(std::string(text), std::move(*root), scope.codePage());
}

runtime::ValueType Expression::type() const
{
    return m_root->type;
}

Result<runtime::Value> Expression::evaluate(const RecordContext& context) const
{
    Evaluator evaluator(context, m_codePage);
    return evaluator.eval(*m_root);
}

Status Expression::evaluateText(const RecordContext& context, std::string& out) const
{
    out.clear();
    if (m_keyProgram && m_keyProgram->run(context, out))
        return success();
    // Drops whatever an unsuccessful run appended, since emitText appends and would otherwise
    // continue after it.
    out.clear();
    Evaluator evaluator(context, m_codePage);
    return evaluator.emitText(*m_root, out);
}

Result<double> Expression::evaluateNumber(const RecordContext& context) const
{
    Evaluator evaluator(context, m_codePage);
    return evaluator.evalNumber(*m_root);
}

Result<runtime::Date> Expression::evaluateDate(const RecordContext& context) const
{
    Evaluator evaluator(context, m_codePage);
    return evaluator.evalDate(*m_root);
}

Result<bool> Expression::evaluateLogic(const RecordContext& context) const
{
    Evaluator evaluator(context, m_codePage);
    return evaluator.evalLogic(*m_root);
}

std::string quoteLiteral(std::string_view value)
{
    for (const char* quotes : {"\"\"", "''", "[]"}) {
        if (value.find(quotes[0]) == std::string_view::npos && value.find(quotes[1]) == std::string_view::npos)
            return quotes[0] + std::string(value) + quotes[1];
    }
    // Every kind of quote occurs: join runs free of double quotes with quoted double quotes.
    std::string literal = "(";
    // For a"b'[ the loop builds ("a"+'"'+"b'["). A double quote at the very start or end gives an
    // empty run "", which adds nothing to the value.
    std::size_t start = 0;
    while (true) {
        const std::size_t quote = value.find('"', start);
        const std::string_view run = value.substr(start, quote - start);
        if (literal.size() > 1)
            literal += "+";
        literal += '"';
        literal.append(run);
        literal += '"';
        if (quote == std::string_view::npos)
            break;
        literal += "+'\"'";
        start = quote + 1;
    }
    return literal + ")";
}

} // namespace platform::xbase
