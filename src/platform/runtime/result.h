// Result<T>: a value or an Error. Platform layers return it instead of throwing across a layer boundary.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class ErrorCode {
    InvalidArgument,  // caller passed something malformed
    NotFound,         // file, field, tag or key absent
    IoError,          // a system call failed
    Corruption,       // bytes read from disk do not make sense
    Locked,           // a lock is held elsewhere
    ReadOnly,         // write attempted on a read-only open
    Overflow,         // value does not fit its field
    Syntax,           // expression text cannot be parsed
    Type,             // operand or argument of the wrong type
    Unsupported,      // valid request this implementation cannot serve
};

struct Error {
    ErrorCode code;
    std::string message;  // what went wrong, for the user or the log
    std::string context;  // where: file, record number, byte offset, expression position
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_data(std::move(value)) {}
    Result(Error error) : m_data(std::move(error)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_data); }
    const T& value() const& { return std::get<0>(m_data); }
    T&& value() && { return std::get<0>(std::move(m_data)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(m_data); }

private:
    std::variant<T, Error> m_data;
};

// Result of an operation that yields nothing but success or an error.
struct Ok {};
using Status = Result<Ok>;
inline Status success() { return Ok{}; }

// "message (context)", or the message alone: how tools and logs show an error.
inline std::string describe(const Error& error)
{
    return error.context.empty() ? error.message : error.message + " (" + error.context + ")";
}

inline Error makeError(ErrorCode code, std::string message, std::string context = {})
{
    return Error{code, std::move(message), std::move(context)};
}

} // namespace platform
