// The comparison rules of the expression language.
#include "platform/runtime/comparison.h"

#include <algorithm>
#include <cstring>

namespace platform::runtime {
namespace {

// These are the operators that compareValues accepts when NIL is involved.
bool isEquality(Comparison op)
{
    return op == Comparison::Equal || op == Comparison::ExactEqual || op == Comparison::NotEqual;
}

// Only the sign of order counts. Equal and ExactEqual share a branch because the prefix rule has
// already been applied in compareText.
bool fromOrder(int order, Comparison op)
{
    switch (op) {
    case Comparison::Equal:
    case Comparison::ExactEqual: return order == 0;
    case Comparison::NotEqual: return order != 0;
    case Comparison::Less: return order < 0;
    case Comparison::LessEqual: return order <= 0;
    case Comparison::Greater: return order > 0;
    case Comparison::GreaterEqual: return order >= 0;
    }
    return false;
}

// Uses nothing but <, so it serves logic values, numbers and dates alike.
template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

Error typeError(const Value& left, const Value& right)
{
    return makeError(ErrorCode::Type,
                     std::string("Vergleich von ") + typeName(left.type()) + " mit " + typeName(right.type()) +
                         " ist nicht möglich");
}

} // namespace

int compareText(std::string_view left, std::string_view right, bool exact)
{
    const std::size_t common = std::min(left.size(), right.size());
    // An empty view may hold a null pointer, which memcmp must not be given even for length 0.
    if (common > 0) {
        const int order = std::memcmp(left.data(), right.data(), common);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    // Reached when the right text is a prefix of the left. The rule is one-sided: "Meier" = "Me"
    // is true, but "Me" = "Meier" ends in the -1 below.
    if (left.size() > right.size())
        return exact ? 1 : 0;
    return -1;
}

Result<bool> compareValues(const Value& left, const Value& right, Comparison op)
{
    // NIL has to be handled before the type check, which would reject NIL against any other type.
    if (left.isNil() || right.isNil()) {
        if (!isEquality(op))
            return typeError(left, right);
        const bool equal = left.isNil() && right.isNil();
        return op == Comparison::NotEqual ? !equal : equal;
    }
    if (left.type() != right.type())
        return typeError(left, right);
    int order = 0;
    switch (left.type()) {
    case ValueType::Logic:
        order = threeWay(left.asLogic(), right.asLogic());
        break;
    case ValueType::Number:
        order = threeWay(left.asNumber(), right.asNumber());
        break;
    case ValueType::Date:
        order = threeWay(left.asDate(), right.asDate());
        break;
    case ValueType::Text:
        order = compareText(left.asText(), right.asText(), op == Comparison::ExactEqual);
        break;
    case ValueType::Array:
    case ValueType::Object:
        if (op != Comparison::ExactEqual)
            return typeError(left, right);
        // Identity has no order, so this returns directly instead of going through fromOrder.
        return left.type() == ValueType::Array ? left.asArray() == right.asArray()
                                               : left.asObject() == right.asObject();
    // Both sides NIL was already answered above; the case only completes the switch.
    case ValueType::Nil:
        break;
    }
    return fromOrder(order, op);
}

} // namespace platform::runtime
