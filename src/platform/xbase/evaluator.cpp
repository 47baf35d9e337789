// Tree walking. Raw fields are decoded straight from the record buffer; typed paths skip values.
#include "platform/xbase/evaluator.h"

#include "platform/runtime/number_format.h"
#include "platform/xbase/functions_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform::xbase {

using runtime::Date;
using runtime::Value;
using runtime::ValueType;

namespace {

const char* operatorSymbol(ArithmeticOp op)
{
    switch (op) {
    case ArithmeticOp::Add: return "+";
    case ArithmeticOp::Subtract: return "-";
    case ArithmeticOp::Multiply: return "*";
    case ArithmeticOp::Divide: return "/";
    case ArithmeticOp::Modulo: return "%";
    case ArithmeticOp::Power: return "**";
    }
    return "?";
}

Error operatorError(const Node& node, ValueType left, ValueType right)
{
    return makeError(ErrorCode::Type,
                     std::string("Operator ") + operatorSymbol(node.arithmetic) + " ist nicht anwendbar auf " +
                         runtime::typeName(left) + " und " + runtime::typeName(right),
                     positionContext(node));
}

Result<double> applyNumberOp(const Node& node, double a, double b)
{
    double r = 0;
    switch (node.arithmetic) {
    case ArithmeticOp::Add: r = a + b; break;
    case ArithmeticOp::Subtract: r = a - b; break;
    case ArithmeticOp::Multiply: r = a * b; break;
    case ArithmeticOp::Divide:
    case ArithmeticOp::Modulo:
        // Zero is tested before dividing so that it gets its own message instead of the overflow
        // one below. The remainder takes the sign of the left operand: -7 % 3 gives -1.
        if (b == 0)
            return makeError(ErrorCode::InvalidArgument, "Division durch Null", positionContext(node));
        r = node.arithmetic == ArithmeticOp::Divide ? a / b : std::fmod(a, b);
        break;
    case ArithmeticOp::Power: r = std::pow(a, b); break;
    }
    // One test covers the operators above. It catches infinity as well as NaN, so a negative base
    // with a fractional exponent, such as (-1) ** 0.5, also ends here.
    if (!std::isfinite(r))
        return makeError(ErrorCode::Overflow, "Numerischer Überlauf", positionContext(node));
    return r;
}

// Decimals a computed number shows under Str() without a width (SET DECIMALS is 2).
int resultDecimals(ArithmeticOp op, int left, int right)
{
    // For example 1.25 * 0.5 shows 2 + 1 = 3 decimals, 1.25 + 0.5 shows 2, and 1 / 3 shows 2
    // although both operands have none. Value::number() caps the sum for products.
    switch (op) {
    case ArithmeticOp::Add:
    case ArithmeticOp::Subtract:
    case ArithmeticOp::Modulo: return std::max(left, right);
    case ArithmeticOp::Multiply: return left + right;
    case ArithmeticOp::Divide:
    case ArithmeticOp::Power: return std::max({left, right, 2});
    }
    return 0;
}

// A day count for Date::addDays; beyond ten million days every result is the empty date anyway.
std::int64_t wholeDays(double days)
{
    // Clamping first keeps the cast defined for huge values. Fractions are cut towards zero, so
    // 1.9 days count as 1 and -1.9 as -1.
    return static_cast<std::int64_t>(std::trunc(std::clamp(days, -1e7, 1e7)));
}

bool isLogicTrue(char c)
{
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

Error corruptField(const Node& node, std::string_view bytes)
{
    return makeError(ErrorCode::Corruption, "Ungültiger Inhalt im Feld " + node.name + ": '" + std::string(bytes) + "'",
                     positionContext(node));
}

// The field's bytes read by parse; bytes parse refuses are a Corruption error naming the field.
template <typename T, typename Parse>
Result<T> decodeField(const Node& node, const Result<std::string_view>& bytes, Parse parse)
{
    if (!bytes.ok())
        return bytes.error();
    auto value = parse(*bytes);
    // The parser's own error is replaced by one that shows the field name and the bytes found. A
    // missing record was already passed on unchanged above.
    if (!value.ok())
        return corruptField(node, *bytes);
    return value;
}

// The left spine of a chain of binary nodes (a + b - c ..., a .AND. b .AND. c): the node and, while
// `continues` accepts it, its left child, and so on. Chains are walked in a loop, not by one
// recursion per term, so a long flat chain costs no stack.
class Spine {
public:
    template <typename Continues>
    Spine(const Node& top, Continues continues)
    {
        // The top node is taken without asking `continues`, so the caller must pass a node that
        // has a left child. For a + b - c the minus is pushed first, then the plus, and the walk
        // stops at a.
        for (const Node* node = &top;; node = node->children[0].get()) {
            push(node);
            if (!continues(*node->children[0]))
                break;
        }
    }
    std::size_t size() const { return m_count; }
    // The i-th step from the innermost out.
    const Node& step(std::size_t i) const
    {
        // Nodes are stored from the outside in but read from the inside out, hence the reversed
        // index. In a chain of 20 nodes step(0) is at 19, which is m_more[3] because the first 16
        // sit in the inline array.
        const std::size_t at = m_count - 1 - i;
        return at < kInline ? *m_inline[at] : *m_more[at - kInline];
    }
    const Node& firstOperand() const { return *step(0).children[0]; }

private:
    // Chains up to this length need no heap allocation.
    static constexpr std::size_t kInline = 16;
    void push(const Node* node)
    {
        if (m_count < kInline)
            m_inline[m_count] = node;
        else
            m_more.push_back(node);
        ++m_count;
    }
    const Node* m_inline[kInline] = {};
    std::vector<const Node*> m_more;
    std::size_t m_count = 0;
};

bool isTextChainStep(const Node& node)
{
    // The test uses the type known at compile time. A sum whose type shows up during evaluation is
    // not a text chain and goes through evalArithmetic().
    return node.kind == NodeKind::Arithmetic && node.type == ValueType::Text;
}

bool isNumberChainStep(const Node& node)
{
    // Both operands must be known numbers at compile time, because numberChain() works on plain
    // doubles and has no way to handle a date or text operand.
    return node.kind == NodeKind::Arithmetic && node.children[0]->type == ValueType::Number &&
           node.children[1]->type == ValueType::Number;
}

} // namespace

std::size_t findText(std::string_view text, std::string_view pattern)
{
    const std::size_t m = pattern.size();
    // An empty pattern is found at the start of whatever text is given, even an empty one. This
    // also keeps pattern[0] below valid.
    if (m == 0)
        return 0;
    if (m > text.size())
        return std::string_view::npos;
    // Knuth-Morris-Pratt: every byte of the text is looked at a bounded number of times.
    std::vector<std::size_t> border(m, 0);
    // border[i] is the length of the longest proper prefix of the pattern that also ends at i. For
    // "abac" the table is 0, 0, 1, 0.
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && pattern[i] != pattern[k])
            k = border[k - 1];
        if (pattern[i] == pattern[k])
            ++k;
        border[i] = k;
    }
    for (std::size_t i = 0, k = 0; i < text.size(); ++i) {
        // With nothing matched so far, memchr jumps straight to the next possible start. If the
        // first byte does not occur again, there is no match left to find.
        if (k == 0) {
            const void* first = std::memchr(text.data() + i, pattern[0], text.size() - i);
            if (first == nullptr)
                return std::string_view::npos;
            i = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
        }
        // A mismatch shortens the matched prefix and does not move i back. Searching "abac" in
        // "ababac", the b at index 3 fails against c, k drops from 3 to border[2] = 1, and b then
        // matches again. The pattern completes at i = 5, giving 5 + 1 - 4 = 2.
        while (k > 0 && text[i] != pattern[k])
            k = border[k - 1];
        if (text[i] == pattern[k])
            ++k;
        if (k == m)
            return i + 1 - m;
    }
    return std::string_view::npos;
}

Status Evaluator::charge(const Node& node, std::size_t units)
{
    // Work adds up over the nodes in one counter, which bounds the total cost and not just that of
    // a single step. Reaching kMaxWork exactly is still allowed, and units stay counted when the
    // charge fails.
    m_work += units;
    if (m_work <= kMaxWork)
        return success();
    return makeError(ErrorCode::Overflow, "Ausdruck zu aufwendig", positionContext(node));
}

std::string positionContext(const Node& node)
{
    // Positions are stored from 0 and shown from 1.
    return "Position " + std::to_string(node.position + 1);
}

Error typeMismatch(const Node& node, ValueType expected, ValueType actual)
{
    return makeError(ErrorCode::Type,
                     std::string(runtime::typeName(expected)) + " erwartet, ist " + runtime::typeName(actual),
                     positionContext(node));
}

Error textTooLong(const Node& node)
{
    return makeError(ErrorCode::Overflow, "Text zu lang", positionContext(node));
}

const char* Evaluator::rawField(const Node& node)
{
    // The result points into the context's record buffer, or is null when the table has no record
    // to read.
    const char* record = m_context.recordBuffer(node.field.table);
    return record == nullptr ? nullptr : record + node.field.layout.offset;
}

Result<std::string_view> Evaluator::fieldBytes(const Node& node)
{
    const char* bytes = rawField(node);
    if (bytes == nullptr)
        return makeError(ErrorCode::NotFound, "Kein Datensatz für Feld " + node.name, positionContext(node));
    // The view does not own its bytes. It must be used or copied before the record buffer changes;
    // the text case of evalField() makes a copy for this reason.
    return std::string_view(bytes, node.field.layout.length);
}

Result<double> Evaluator::fieldNumber(const Node& node)
{
    return decodeField<double>(node, fieldBytes(node), runtime::parseFieldNumber);
}

Result<Date> Evaluator::fieldDate(const Node& node)
{
    return decodeField<Date>(node, fieldBytes(node), Date::fromKey);
}

Result<Value> Evaluator::evalTyped(const Node& node, ValueType expected)
{
    auto value = eval(node);
    if (value.ok() && value->type() != expected)
        return typeMismatch(node, expected, value->type());
    return value;
}

Result<Value> Evaluator::evalField(const Node& node)
{
    if (!node.field.raw) {
        auto value = m_context.fieldValue(node.field);
        // The context's error keeps its code and gains the field name and the position in the
        // expression.
        if (!value.ok())
            return makeError(value.error().code, value.error().message + " (" + node.name + ")", positionContext(node));
        return value;
    }
    const FieldLayout& layout = node.field.layout;
    // This switch takes the types whose decoders are shared with evalNumber() and evalDate(). The
    // types in the second switch are read here from the raw bytes.
    switch (layout.type) {
    case 'N':
    case 'F': {
        const auto number = fieldNumber(node);
        if (!number.ok())
            return number.error();
        // The field's width and decimals travel with the value, so Str() without a width shows it
        // as wide as the field.
        return Value::fieldNumber(*number, int(layout.length), layout.decimals);
    }
    case 'D': {
        const auto date = fieldDate(node);
        if (!date.ok())
            return date.error();
        return Value::date(*date);
    }
    default:
        break;
    }
    const auto bytes = fieldBytes(node);
    if (!bytes.ok())
        return bytes.error();
    const std::string_view text = *bytes;
    switch (layout.type) {
    case 'C':
        return Value::text(std::string(text));
    case 'L':
        // Unlike numbers and dates, a logic field has no corrupt content: a blank, a question mark
        // or another byte counts as false.
        return Value::logic(!text.empty() && isLogicTrue(text[0]));
    case 'I': {
        // The length is checked first because four bytes are read unconditionally below. They form
        // a signed little-endian integer, put together byte by byte so that alignment and host
        // byte order do not matter. FF FF FF FF gives -1.
        if (text.size() != 4)
            return corruptField(node, text);
        const auto* u = reinterpret_cast<const unsigned char*>(text.data());
        const auto raw = std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 |
                         std::uint32_t(u[3]) << 24;
        return Value::number(double(static_cast<std::int32_t>(raw)));
    }
    default:
        return makeError(ErrorCode::Unsupported, "Feldtyp kann nicht gelesen werden: " + node.name,
                         positionContext(node));
    }
}

Result<Value> Evaluator::evalArithmetic(const Node& node)
{
    // The left spine may mix operators and types, since combine() decides on the actual values.
    // Terms are applied from the innermost out: 10 - 3 - 2 gives 7, then 5.
    const Spine spine(node, [](const Node& left) { return left.kind == NodeKind::Arithmetic; });
    auto result = eval(spine.firstOperand());
    for (std::size_t i = 0; result.ok() && i < spine.size(); ++i) {
        const Node& step = spine.step(i);
        auto right = eval(*step.children[1]);
        if (!right.ok())
            return right;
        // The left value is moved in and handed back, so a growing text can keep its buffer
        // instead of being copied for each term.
        result = combine(step, std::move(*result), *right);
    }
    return result;
}

Result<Value> Evaluator::combine(const Node& node, Value left, const Value& right)
{
    const ValueType lt = left.type();
    const ValueType rt = right.type();
    if (lt == ValueType::Number && rt == ValueType::Number) {
        const auto r = applyNumberOp(node, left.asNumber(), right.asNumber());
        if (!r.ok())
            return r.error();
        return Value::number(*r, resultDecimals(node.arithmetic, left.strDecimals(), right.strDecimals()));
    }
    if (lt == ValueType::Text && rt == ValueType::Text &&
        (node.arithmetic == ArithmeticOp::Add || node.arithmetic == ArithmeticOp::Subtract)) {
        std::string& text = left.asText();
        // The limit is tested before the left text is touched. The sum is exact for both
        // operators, because a minus moves blanks and does not remove them.
        if (text.size() + right.asText().size() > kMaxTextLength)
            return textTooLong(node);
        // The right text alone is charged, as the left bytes are already in place.
        if (Status spent = charge(node, right.asText().size()); !spent.ok())
            return spent.error();
        std::size_t blanks = 0;
        // The trailing blanks of the left text move behind the right one: "ab  " - "cd" gives
        // "abcd  ", still 6 bytes.
        if (node.arithmetic == ArithmeticOp::Subtract) {
            while (blanks < text.size() && text[text.size() - 1 - blanks] == ' ')
                ++blanks;
            text.resize(text.size() - blanks);
        }
        text += right.asText();
        text.append(blanks, ' ');
        return left;
    }
    // Date plus or minus number and number plus date give a date, and date minus date gives a
    // number of days. Number minus date matches none of these cases and ends as an operator error.
    if (node.arithmetic == ArithmeticOp::Add || node.arithmetic == ArithmeticOp::Subtract) {
        if (lt == ValueType::Date && rt == ValueType::Number)
            return Value::date(left.asDate().addDays(
                wholeDays(node.arithmetic == ArithmeticOp::Add ? right.asNumber() : -right.asNumber())));
        if (lt == ValueType::Number && rt == ValueType::Date && node.arithmetic == ArithmeticOp::Add)
            return Value::date(right.asDate().addDays(wholeDays(left.asNumber())));
        if (lt == ValueType::Date && rt == ValueType::Date && node.arithmetic == ArithmeticOp::Subtract)
            return Value::number(double(left.asDate().daysSince(right.asDate())));
    }
    return operatorError(node, lt, rt);
}

Result<Value> Evaluator::evalArray(const Node& node)
{
    Value::Array elements;
    elements.reserve(node.children.size());
    for (const auto& child : node.children) {
        // Elements are evaluated in source order, and the first failure ends the array with that
        // element's error.
        auto element = eval(*child);
        if (!element.ok())
            return element;
        elements.push_back(std::move(*element));
    }
    return Value::array(std::move(elements));
}

Result<Value> Evaluator::eval(const Node& node)
{
    // The node is charged before it is evaluated, so an exhausted budget stops the walk before
    // more work is done.
    if (Status spent = charge(node, 1); !spent.ok())
        return spent.error();
    switch (node.kind) {
    case NodeKind::Literal:
        return node.literal;
    case NodeKind::Field:
        return evalField(node);
    case NodeKind::Variable: {
        auto value = m_context.variable(node.variable);
        if (!value.ok())
            return makeError(value.error().code, value.error().message + " (" + node.name + ")", positionContext(node));
        return value;
    }
    case NodeKind::Negate: {
        auto value = eval(*node.children[0]);
        if (!value.ok())
            return value;
        if (value->type() != ValueType::Number)
            return typeMismatch(node, ValueType::Number, value->type());
        // Negation keeps the decimals but drops a field's width: a field of width 8 with 2
        // decimals becomes a computed number with width 0 and 2 decimals.
        return Value::number(-value->asNumber(), value->strDecimals());
    }
    case NodeKind::Not:
    case NodeKind::And:
    case NodeKind::Or:
    case NodeKind::Compare: {
        const auto truth = evalLogic(node);
        if (!truth.ok())
            return truth.error();
        return Value::logic(*truth);
    }
    case NodeKind::Contains: {
        auto left = eval(*node.children[0]);
        if (!left.ok())
            return left;
        auto right = eval(*node.children[1]);
        if (!right.ok())
            return right;
        // Both sides are evaluated before the types are checked. If both are wrong, the message
        // names the type of the left one.
        if (left->type() != ValueType::Text || right->type() != ValueType::Text)
            return typeMismatch(node, ValueType::Text,
                                left->type() != ValueType::Text ? left->type() : right->type());
        if (Status spent = charge(node, left->asText().size() + right->asText().size()); !spent.ok())
            return spent.error();
        // The left operand is the pattern and the right one the text searched, so "b" $ "abc" is
        // true and an empty left side is true for whatever text follows.
        return Value::logic(findText(right->asText(), left->asText()) != std::string_view::npos);
    }
    case NodeKind::Arithmetic:
        return evalArithmetic(node);
    case NodeKind::Call: {
        CallContext call(*this, node);
        // A function with emit writes its text into a buffer; one without it returns a Value
        // through eval. Text from either way is charged by its length, on top of the unit for the
        // node.
        if (node.function->emit != nullptr) {
            std::string text;
            const Status status = node.function->emit(call, text);
            if (!status.ok())
                return status.error();
            if (Status spent = charge(node, text.size()); !spent.ok())
                return spent.error();
            return Value::text(std::move(text));
        }
        auto value = node.function->eval(call);
        if (value.ok() && value->type() == ValueType::Text) {
            if (Status spent = charge(node, value->asText().size()); !spent.ok())
                return spent.error();
        }
        return value;
    }
    case NodeKind::Array:
        return evalArray(node);
    }
    return makeError(ErrorCode::Unsupported, "Unbekannter Knoten", positionContext(node));
}

Status Evaluator::emitChain(const Node& node, std::string& out)
{
    // Everything before this point belongs to the caller. The trimming below stops here, so blanks
    // already in out are not moved.
    const std::size_t start = out.size();
    const Spine spine(node, isTextChainStep);
    Status status = emitText(spine.firstOperand(), out);
    for (std::size_t i = 0; status.ok() && i < spine.size(); ++i) {
        const Node& step = spine.step(i);
        // The operator nodes on the spine do not pass through eval(), so their unit is charged
        // here.
        if (status = charge(step, 1); !status.ok())
            break;
        if (step.arithmetic != ArithmeticOp::Subtract) {
            status = emitText(*step.children[1], out);
            continue;
        }
        // a - b: the blanks that end a move behind b.
        std::size_t end = out.size();
        // The blanks are taken from the text of the chain so far, not just from the last operand.
        // With "ab  " written and "cd" to come, out is cut to "ab", and the 2 blanks follow after
        // "cd". combine() gives the same result for values.
        while (end > start && out[end - 1] == ' ')
            --end;
        const std::size_t blanks = out.size() - end;
        out.resize(end);
        status = emitText(*step.children[1], out);
        out.append(blanks, ' ');
    }
    return status;
}

Status Evaluator::emitText(const Node& node, std::string& out)
{
    const std::size_t start = out.size();
    // Literals, raw character fields, text chains and emitting functions write straight into out.
    // Other nodes are evaluated to a Value and then copied. On an error out may hold a part of the
    // text.
    if (node.kind == NodeKind::Literal && node.type == ValueType::Text) {
        out += node.literal.asText();
    } else if (node.kind == NodeKind::Field && node.field.raw && node.field.layout.type == 'C') {
        const auto bytes = fieldBytes(node);
        if (!bytes.ok())
            return bytes.error();
        out += *bytes;
    } else if (isTextChainStep(node)) {
        Status status = emitChain(node, out);
        if (!status.ok())
            return status;
    } else if (node.kind == NodeKind::Call && node.function->emit != nullptr) {
        CallContext call(*this, node);
        Status status = node.function->emit(call, out);
        if (!status.ok())
            return status;
        // The charge covers the bytes this call added, not the text that out held before.
        if (status = charge(node, out.size() - start); !status.ok())
            return status;
    } else {
        const auto value = evalTyped(node, ValueType::Text);
        if (!value.ok())
            return value.error();
        out += value->asText();
    }
    // The limit applies to what this node contributed. Nested operands test their own share, and
    // the enclosing node tests the sum again when it returns.
    if (out.size() - start > kMaxTextLength)
        return textTooLong(node);
    return success();
}

Result<double> Evaluator::numberChain(const Node& node)
{
    const Spine spine(node, isNumberChainStep);
    // This is evalArithmetic() without Values. Decimals are not tracked, since the caller receives
    // a bare double and cannot ask how it would be shown.
    auto result = evalNumber(spine.firstOperand());
    for (std::size_t i = 0; result.ok() && i < spine.size(); ++i) {
        const Node& step = spine.step(i);
        if (Status spent = charge(step, 1); !spent.ok())
            return spent.error();
        const auto right = evalNumber(*step.children[1]);
        if (!right.ok())
            return right;
        result = applyNumberOp(step, *result, *right);
    }
    return result;
}

Result<double> Evaluator::evalNumber(const Node& node)
{
    if (node.kind == NodeKind::Field && node.field.raw &&
        (node.field.layout.type == 'N' || node.field.layout.type == 'F'))
        return fieldNumber(node);
    if (node.kind == NodeKind::Literal && node.type == ValueType::Number)
        return node.literal.asNumber();
    if (isNumberChainStep(node))
        return numberChain(node);
    const auto value = evalTyped(node, ValueType::Number);
    if (!value.ok())
        return value.error();
    return value->asNumber();
}

Result<Date> Evaluator::evalDate(const Node& node)
{
    // Date arithmetic has no typed path of its own; it takes the general evaluation below.
    if (node.kind == NodeKind::Field && node.field.raw && node.field.layout.type == 'D')
        return fieldDate(node);
    const auto value = evalTyped(node, ValueType::Date);
    if (!value.ok())
        return value.error();
    return value->asDate();
}

Result<bool> Evaluator::logicChain(const Node& node)
{
    // The spine continues through the same operator alone. In a .AND. b .OR. c the top is the
    // .OR., and the whole .AND. is its first operand.
    const Spine spine(node, [kind = node.kind](const Node& left) { return left.kind == kind; });
    auto result = evalLogic(spine.firstOperand());
    const bool decided = node.kind == NodeKind::Or;  // the value that ends the chain early
    // True settles an .OR. and false an .AND., so the remaining operands are not evaluated. An
    // error or a wrong type in one of them therefore goes unreported: .F. .AND. x gives false
    // whatever x holds.
    for (std::size_t i = 0; result.ok() && *result != decided && i < spine.size(); ++i) {
        if (Status spent = charge(spine.step(i), 1); !spent.ok())
            return spent.error();
        result = evalLogic(*spine.step(i).children[1]);
    }
    return result;
}

Result<bool> Evaluator::evalLogic(const Node& node)
{
    if (Status spent = charge(node, 1); !spent.ok())
        return spent.error();
    switch (node.kind) {
    case NodeKind::Not: {
        const auto operand = evalLogic(*node.children[0]);
        if (!operand.ok())
            return operand;
        return !*operand;
    }
    case NodeKind::And:
    case NodeKind::Or:
        return logicChain(node);
    case NodeKind::Compare: {
        const auto left = eval(*node.children[0]);
        if (!left.ok())
            return left.error();
        const auto right = eval(*node.children[1]);
        if (!right.ok())
            return right.error();
        // The comparison knows nothing of the expression, so its error is rebuilt here with the
        // position of the node.
        auto result = runtime::compareValues(*left, *right, node.comparison);
        if (!result.ok())
            return makeError(result.error().code, result.error().message, positionContext(node));
        return result;
    }
    default:
        break;
    }
    // The kinds left over, such as fields, variables and calls, are evaluated by eval(). It sends
    // back here just the kinds handled in the switch above, so the two methods do not call each
    // other endlessly on one node.
    const auto value = evalTyped(node, ValueType::Logic);
    if (!value.ok())
        return value.error();
    return value->asLogic();
}

} // namespace platform::xbase
