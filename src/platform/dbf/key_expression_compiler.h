// Key and FOR expressions of index tags through the expression language, bound to the raw bytes
// of a table's records.
#pragma once

#include "platform/dbf/key_compiler.h"

namespace platform::dbf {

class KeyExpressionCompiler : public KeyCompiler {
public:
    Result<std::unique_ptr<KeySource>> compile(const std::string& text, const DbfHeader& layout) override;
};

} // namespace platform::dbf
