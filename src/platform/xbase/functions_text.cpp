// Text functions. Each appends its result to the output buffer and works on it in place.
#include "platform/xbase/functions_p.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/number_format.h"

#include <algorithm>

namespace platform::xbase {

using runtime::Value;
using runtime::ValueType;

namespace {

// Implements the text functions of the expression language and the table that publishes them. An
// emitter appends its source text to the caller's buffer, notes where that text began and edits
// only the part from there on, so text already in the buffer from earlier operands is left alone.
// Argument errors are passed straight back, and the buffer is then not cut back to its old size.
// Len and At produce numbers and therefore return a value instead of appending. Lengths and
// positions count bytes, not characters.
bool isLeadingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Succeeds when length is at most kMaxTextLength and gives an Overflow error above it. Negative
// lengths pass, so callers clamp them to 0 themselves before using them as a size.
Status tooLongUnless(CallContext& call, long long length)
{
    if (length > static_cast<long long>(kMaxTextLength))
        return call.error(ErrorCode::Overflow, "Text zu lang");
    return success();
}

// Appends argument 0, then lets edit change what was appended (from start to the end of out).
template <typename Edit>
Status appendAndEdit(CallContext& call, std::string& out, Edit edit)
{
    // An offset rather than a pointer, because appending may reallocate the buffer. The edit runs
    // only once the argument has been appended successfully.
    const std::size_t start = out.size();
    const Status status = call.appendText(0, out);
    if (!status.ok())
        return status;
    return edit(start);
}

// Maps the appended bytes where they stand. The pointers are taken after the append, when the
// buffer has its final address, and the evaluator's code page goes along for the mapping.
Status emitUpper(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) {
        runtime::upperInPlace(out.data() + start, out.data() + out.size(), call.evaluator().codePage());
        return success();
    });
}

Status emitLower(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) {
        runtime::lowerInPlace(out.data() + start, out.data() + out.size(), call.evaluator().codePage());
        return success();
    });
}

// PadL/PadR accept numbers and dates as well, in their plain text form.
Status appendPadSource(CallContext& call, std::string& out)
{
    // An argument known to be text when parsed is appended directly, with no temporary value.
    // Otherwise the type is only known after evaluation, which is why the switch below handles
    // Text again.
    if (call.argument(0).type == kText)
        return call.appendText(0, out);
    const auto v = call.value(0);
    if (!v.ok())
        return v.error();
    switch (v->type()) {
    case ValueType::Text: out += v->asText(); break;
    // The number keeps the decimals its value carries, and nothing is padded here; emitPad does
    // that for the three types alike.
    case ValueType::Number: out += runtime::formatFixed(v->asNumber(), v->strDecimals()); break;
    case ValueType::Date: out += v->asDate().toGerman(); break;
    default: return call.argumentError(0, kText, v->type());
    }
    return success();
}

// Shared body of PadL and PadR: fills a short text up to the width and cuts a long one. PadL("7",
// 3, "0") has length 1 and n 3, so two zeros are inserted at start, giving "007".
Status emitPad(CallContext& call, std::string& out, bool left)
{
    const std::size_t start = out.size();
    Status status = appendPadSource(call, out);
    if (!status.ok())
        return status;
    const auto width = call.integer(1);
    if (!width.ok())
        return width.error();
    // Checked before the buffer grows, so an excessive width fails without the padding being
    // allocated.
    status = tooLongUnless(call, *width);
    if (!status.ok())
        return status;
    char fill = ' ';
    if (call.argCount() > 2) {
        const auto fillText = call.text(2);
        if (!fillText.ok())
            return fillText.error();
        // Only the first byte of the fill text is used; an empty fill text leaves the blank.
        if (!fillText->empty())
            fill = (*fillText)[0];
    }
    // A negative width becomes 0 and so yields an empty text.
    const auto n = static_cast<std::size_t>(std::max(0LL, *width));
    const std::size_t length = out.size() - start;
    // Cutting drops bytes at the right end for PadL as well: PadL("12345", 3) gives "123", not
    // "345".
    if (length >= n)
        out.resize(start + n);
    else if (left)
        out.insert(start, n - length, fill);
    else
        out.append(n - length, fill);
    return success();
}

Status emitPadL(CallContext& call, std::string& out)
{
    return emitPad(call, out, true);
}

Status emitPadR(CallContext& call, std::string& out)
{
    return emitPad(call, out, false);
}

// Keeps `count` bytes from `first` (both relative to start) of what was appended.
void keep(std::string& out, std::size_t start, std::size_t first, std::size_t count)
{
    // The front goes first, so that the wanted bytes begin at start when the tail is cut. first +
    // count must not exceed the appended length, or resize would add null bytes instead of
    // cutting.
    out.erase(start, first);
    out.resize(start + count);
}

Status emitLeft(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) -> Status {
        const auto n = call.integer(1);
        if (!n.ok())
            return n.error();
        // Clamped on both sides: a negative count gives an empty text, one beyond the length gives
        // the whole text.
        keep(out, start, 0, std::min(out.size() - start, std::size_t(std::max(0LL, *n))));
        return success();
    });
}

Status emitRight(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) -> Status {
        const auto n = call.integer(1);
        if (!n.ok())
            return n.error();
        const std::size_t length = out.size() - start;
        const std::size_t count = std::min(length, std::size_t(std::max(0LL, *n)));
        // Right("abcdef", 2) has length 6 and count 2, so the first 4 bytes are dropped and "ef"
        // stays.
        keep(out, start, length - count, count);
        return success();
    });
}

// SubStr(text, start [, count]): start counts from 1; a negative start counts from the end.
Status emitSubStr(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) -> Status {
        const auto from = call.integer(1);
        if (!from.ok())
            return from.error();
        const auto length = static_cast<long long>(out.size() - start);
        // Turns the start into an offset from 0. For "abcdef", start 2 gives 1, start -2 gives 6 -
        // 2 = 4 and start -10 is held at 0; start 0 behaves like start 1.
        long long first = *from > 0 ? *from - 1 : (*from < 0 ? std::max(0LL, length + *from) : 0);
        // A start behind the end becomes the end, which leaves a count of 0. It also keeps the
        // count below from going negative, as std::clamp needs an upper bound not under its lower
        // one.
        first = std::min(first, length);
        long long count = length - first;
        if (call.argCount() > 2) {
            const auto n = call.integer(2);
            if (!n.ok())
                return n.error();
            count = std::clamp(*n, 0LL, count);
        }
        keep(out, start, std::size_t(first), std::size_t(count));
        return success();
    });
}

// Removes blanks only, whereas trimLeft also removes tabs and line ends. The bound at start keeps
// it from eating blanks of text that was in the buffer before.
void trimRight(std::string& out, std::size_t start)
{
    std::size_t end = out.size();
    while (end > start && out[end - 1] == ' ')
        --end;
    out.resize(end);
}

void trimLeft(std::string& out, std::size_t start)
{
    std::size_t first = start;
    while (first < out.size() && isLeadingSpace(out[first]))
        ++first;
    out.erase(start, first - start);
}

Status emitRTrim(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) {
        trimRight(out, start);
        return success();
    });
}

Status emitLTrim(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) {
        trimLeft(out, start);
        return success();
    });
}

Status emitAllTrim(CallContext& call, std::string& out)
{
    return appendAndEdit(call, out, [&](std::size_t start) {
        // Trimming the right end first leaves fewer bytes for trimLeft to shift. A text of blanks
        // only is empty after the first step, and the second then finds nothing to do.
        trimRight(out, start);
        trimLeft(out, start);
        return success();
    });
}

Status emitSpace(CallContext& call, std::string& out)
{
    const auto n = call.integer(0);
    if (!n.ok())
        return n.error();
    // The limit is tested on the raw count; a negative count passes and then appends nothing.
    const Status status = tooLongUnless(call, *n);
    if (status.ok())
        out.append(std::size_t(std::max(0LL, *n)), ' ');
    return status;
}

Status emitReplicate(CallContext& call, std::string& out)
{
    const auto unit = call.text(0);
    if (!unit.ok())
        return unit.error();
    const auto n = call.integer(1);
    if (!n.ok())
        return n.error();
    // A negative count repeats the text zero times and gives an empty result.
    const long long times = std::max(0LL, *n);
    const Status status = tooLongUnless(call, static_cast<long long>(unit->size()) * times);
    if (!status.ok())
        return status;
    for (long long i = 0; i < times; ++i)
        out += *unit;
    return success();
}

// Bytes for a text, elements for an array. Values of other types are refused rather than
// converted, so a number has no length here.
Result<Value> evalLen(CallContext& call)
{
    const auto v = call.value(0);
    if (!v.ok())
        return v;
    if (v->type() == ValueType::Text)
        return Value::number(double(v->asText().size()));
    if (v->type() == ValueType::Array)
        return Value::number(double(v->asArray()->size()));
    return call.argumentError(0, kText, v->type());
}

// At(search, text): the position of the first occurrence from 1; 0 when absent or search is empty.
Result<Value> evalAt(CallContext& call)
{
    const auto search = call.text(0);
    if (!search.ok())
        return search.error();
    const auto text = call.text(1);
    if (!text.ok())
        return text.error();
    // The cost grows with both lengths and is charged before the search, so a refused charge ends
    // the call without scanning the text.
    if (Status spent = call.evaluator().charge(call.argument(1), search->size() + text->size()); !spent.ok())
        return spent.error();
    // At("na", "banana") finds offset 2 and returns 3. An empty search text is never handed to
    // findText, which makes its result 0 by definition.
    const std::size_t pos = search->empty() ? std::string_view::npos : findText(*text, *search);
    return Value::number(pos == std::string_view::npos ? 0.0 : double(pos + 1));
}

// The spelling of a name matters beyond messages: KeyProgram compares it exactly to recognise
// Upper and Lower. Trim and RTrim share one emitter. The argument bounds are what the parser
// checks calls against, so the emitters can read their required arguments without counting.
constexpr FunctionDef kTextFunctions[] = {
    {"Upper", 1, 1, kText, nullptr, emitUpper},
    {"Lower", 1, 1, kText, nullptr, emitLower},
    {"PadL", 2, 3, kText, nullptr, emitPadL},
    {"PadR", 2, 3, kText, nullptr, emitPadR},
    {"Left", 2, 2, kText, nullptr, emitLeft},
    {"Right", 2, 2, kText, nullptr, emitRight},
    {"SubStr", 2, 3, kText, nullptr, emitSubStr},
    {"Trim", 1, 1, kText, nullptr, emitRTrim},
    {"RTrim", 1, 1, kText, nullptr, emitRTrim},
    {"LTrim", 1, 1, kText, nullptr, emitLTrim},
    {"AllTrim", 1, 1, kText, nullptr, emitAllTrim},
    {"Space", 1, 1, kText, nullptr, emitSpace},
    {"Replicate", 2, 2, kText, nullptr, emitReplicate},
    {"Len", 1, 1, kNumber, evalLen, nullptr},
    {"At", 2, 2, kNumber, evalAt, nullptr},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so pointers to its
// entries may be kept in syntax trees.
std::span<const FunctionDef> textFunctions()
{
    return kTextFunctions;
}

} // namespace platform::xbase
