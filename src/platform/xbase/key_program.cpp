// Recognising and running flattened key programs.
#include "platform/xbase/key_program.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/number_format.h"
#include "platform/xbase/functions_p.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace platform::xbase {
namespace {

// Turns a syntax tree into a flat list of fixed-length operations and runs that list against
// records. build collects the operations through addLeaves, which splits concatenations and has
// leaf translate each operand; a single operand that does not fit means no program. build then
// sums the lengths, and run depends on that sum: it sizes the output once and writes through a
// bare pointer. Lengths counted in build and bytes written in run must therefore change together.
constexpr int kMaxFormatWidth = 255;

bool isRawField(const Node& node, char type)
{
    return node.kind == NodeKind::Field && node.field.raw && node.field.layout.type == type;
}

// Compares with the spelling in the function table, not with the upper-cased text of the token, so
// "UPPER" as name would never match.
bool isCall(const Node& node, std::string_view name)
{
    return node.kind == NodeKind::Call && node.function->name == name;
}

// A literal whole number within [low, high].
std::optional<int> constantInt(const Node& node, int low, int high)
{
    // A negative number is a Negate node over a literal and is refused here. A bound parameter is
    // a literal in the tree and can qualify.
    if (node.kind != NodeKind::Literal || node.type != runtime::ValueType::Number)
        return std::nullopt;
    const double value = node.literal.asNumber();
    // The first test rejects fractions such as 10.5 and also NaN, which is unequal to itself. The
    // range is checked before the cast, so the value fits an int.
    if (value != std::trunc(value) || value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<KeyProgram::Op> KeyProgram::leaf(const Node& node)
{
    Op op;
    // Op starts out with kind Literal, so only the text has to be set.
    if (node.kind == NodeKind::Literal && node.type == runtime::ValueType::Text) {
        op.text = node.literal.asText();
        return op;
    }
    const bool mapped = isCall(node, "Upper") || isCall(node, "Lower");
    const bool dtos = isCall(node, "DToS");
    const bool str = isCall(node, "Str") || isCall(node, "StrZero");
    const Node* field = &node;
    // For a recognised function the field is its first argument; otherwise the node itself has to
    // be the field.
    if (mapped || dtos || str)
        field = node.children[0].get();
    // Copied before the node is known to be a field. The values only count once isRawField has
    // agreed below; on the other paths the op is dropped.
    op.table = field->field.table;
    op.offset = field->field.layout.offset;
    op.length = field->field.layout.length;
    // The second condition keeps a character field inside DToS or Str from being taken for a plain
    // copy.
    if (isRawField(*field, 'C') && (mapped || field == &node)) {
        op.kind = !mapped ? OpKind::Copy : isCall(node, "Upper") ? OpKind::Upper : OpKind::Lower;
        return op;
    }
    // The stored bytes of the date serve as the result of DToS unchanged, which needs a field
    // exactly as long as a date key. A date field without DToS gets no program.
    if (dtos && isRawField(*field, 'D') && op.length == runtime::Date::kKeyLength) {
        op.kind = OpKind::Copy;
        return op;
    }
    if (str && (isRawField(*field, 'N') || isRawField(*field, 'F'))) {
        op.kind = isCall(node, "Str") ? OpKind::Str : OpKind::StrZero;
        // Without further arguments the layout decides: a field of length 8 with 2 decimals is
        // formatted with width 8 and 2 decimals.
        if (node.children.size() == 1) {
            op.width = int(op.length);
            op.decimals = field->field.layout.decimals;
            return op;
        }
        // Str(f, 10) gives width 10 and 0 decimals. A width or decimals computed at run time
        // yields nothing, since the length of the key must be fixed in advance.
        const auto width = constantInt(*node.children[1], 1, kMaxFormatWidth);
        const auto decimals =
            node.children.size() > 2 ? constantInt(*node.children[2], 0, runtime::kMaxDecimals) : std::optional<int>(0);
        if (!width || !decimals)
            return std::nullopt;
        op.width = *width;
        op.decimals = *decimals;
        return op;
    }
    return std::nullopt;
}

bool KeyProgram::addLeaves(const Node& node, std::vector<Op>& ops)
{
    const auto isConcatenation = [](const Node& n) {
        return n.kind == NodeKind::Arithmetic && n.arithmetic == ArithmeticOp::Add && n.type == runtime::ValueType::Text;
    };
    // The operands of a + b + c ... in order, walking the chain's left spine in a loop.
    std::vector<const Node*> rights;
    // a + b + c is stored as ((a + b) + c). The loop pushes c, then b, and stops with first at a,
    // so rights holds the operands from last to first.
    const Node* first = &node;
    while (isConcatenation(*first)) {
        rights.push_back(first->children[1].get());
        first = first->children[0].get();
    }
    const auto add = [&](const Node& operand) {
        // Only a concatenation in brackets on the right, as in a + (b + c), recurses; the long
        // left chain costs no stack.
        if (isConcatenation(operand))
            return addLeaves(operand, ops);
        auto op = leaf(operand);
        if (!op)
            return false;
        ops.push_back(std::move(*op));
        return true;
    };
    if (!add(*first))
        return false;
    // Walked backwards to restore the written order. On failure ops stays partly filled, and build
    // discards it.
    for (auto it = rights.rbegin(); it != rights.rend(); ++it) {
        if (!add(**it))
            return false;
    }
    return true;
}

std::optional<KeyProgram> KeyProgram::build(const Node& root, runtime::CodePage codePage)
{
    KeyProgram program;
    program.m_codePage = codePage;
    if (!addLeaves(root, program.m_ops))
        return std::nullopt;
    for (const Op& op : program.m_ops) {
        // Must equal what run writes for the op. Upper of a 10-byte field, Str(n, 8, 2) and the
        // literal "-" add up to 10 + 8 + 1 = 19.
        program.m_length += op.kind == OpKind::Literal ? op.text.size()
                            : op.kind == OpKind::Str || op.kind == OpKind::StrZero ? std::size_t(op.width)
                                                                                   : op.length;
    }
    return program;
}

bool KeyProgram::run(const RecordContext& context, std::string& out) const
{
    const std::size_t start = out.size();
    out.resize(start + m_length);
    char* p = out.data() + start;
    // No table yet, so the first field operation fetches its record.
    int table = -1;
    const char* record = nullptr;
    for (const Op& op : m_ops) {
        if (op.kind == OpKind::Literal) {
            std::memcpy(p, op.text.data(), op.text.size());
            p += op.text.size();
            continue;
        }
        // Neighbouring operations on the same table share one lookup; a literal between them does
        // not reset it.
        if (op.table != table) {
            table = op.table;
            record = context.recordBuffer(table);
            // out keeps its grown size on this path, so the caller has to cut it back before
            // appending the key another way.
            if (record == nullptr)
                return false;
        }
        const char* bytes = record + op.offset;
        switch (op.kind) {
        case OpKind::Copy:
        case OpKind::Upper:
        case OpKind::Lower:
            if (op.kind == OpKind::Upper)
                runtime::upperCopy(bytes, op.length, p, m_codePage);
            else if (op.kind == OpKind::Lower)
                runtime::lowerCopy(bytes, op.length, p, m_codePage);
            else
                std::memcpy(p, bytes, op.length);
            p += op.length;
            break;
        case OpKind::Str:
        case OpKind::StrZero: {
            const auto number = runtime::parseFieldNumber(std::string_view(bytes, op.length));
            if (!number.ok())
                return false;
            if (op.kind == OpKind::Str)
                runtime::formatStr(*number, op.width, op.decimals, p);
            else
                runtime::formatStrZero(*number, op.width, op.decimals, p);
            // p moves by the width counted in build, so the formatter has to fill exactly that
            // many bytes.
            p += op.width;
            break;
        }
        // Literals were dealt with before the switch, so this case is not reached.
        case OpKind::Literal:
            break;
        }
    }
    return true;
}

} // namespace platform::xbase
