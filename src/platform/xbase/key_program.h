// The common shape of index keys, flattened: a concatenation of raw fields (plain, Upper or
// Lower), DToS of date fields, Str/StrZero of numeric fields with constant widths, and text
// literals. Running it is a loop over byte copies with no tree walk, no value and no allocation
// once the output has room. Other expressions have no program and use the evaluator.
#pragma once

#include "platform/runtime/codepage.h"
#include "platform/xbase/ast.h"
#include "platform/xbase/record_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::xbase {

class KeyProgram {
public:
    // A program for the tree, or nothing when it has another shape.
    static std::optional<KeyProgram> build(const Node& root, runtime::CodePage codePage);

    // Appends the key to out. False (out then holds garbage) when a record is missing or a numeric field does not hold a
    // number: the caller then evaluates the tree, which reports the error.
    bool run(const RecordContext& context, std::string& out) const;

private:
    enum class OpKind : std::uint8_t { Literal, Copy, Upper, Lower, Str, StrZero };

    struct Op {
        OpKind kind = OpKind::Literal;
        int table = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        int width = 0;     // Str/StrZero
        int decimals = 0;  // Str/StrZero
        std::string text;  // Literal
    };

    static bool addLeaves(const Node& node, std::vector<Op>& ops);
    static std::optional<Op> leaf(const Node& node);

    std::vector<Op> m_ops;
    std::size_t m_length = 0;  // every op has a fixed length, so the key has one too
    runtime::CodePage m_codePage = runtime::CodePage::Cp850;
};

} // namespace platform::xbase
