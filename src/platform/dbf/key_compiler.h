// Turns the key and FOR texts of index tags into KeySources. The index evaluates the texts it
// reads from a CDX file only through this, so the implementation decides what an expression may do.
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/key_source.h"
#include "platform/runtime/result.h"

#include <memory>
#include <string>

namespace platform::dbf {

class KeyCompiler {
public:
    virtual ~KeyCompiler() = default;
    // Syntax error, or NotFound for an unknown field of `layout`.
    virtual Result<std::unique_ptr<KeySource>> compile(const std::string& text, const DbfHeader& layout) = 0;
};

} // namespace platform::dbf
