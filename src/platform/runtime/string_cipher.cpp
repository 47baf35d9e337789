// Each position gets a key-derived number k; a byte x of a class of size n becomes (k - x) mod n
// inside its class. That map is its own inverse, which makes the cipher symmetric.
#include "platform/runtime/string_cipher.h"

#include <cstdint>

namespace platform::runtime {
namespace {

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

unsigned char reflect(unsigned char byte, unsigned first, unsigned size, std::uint64_t k)
{
    const unsigned offset = byte - first;
    const unsigned kk = static_cast<unsigned>(k % size);
    return static_cast<unsigned char>(first + (kk + size - offset) % size);
}

} // namespace

Result<std::string> applyStringCipher(std::string_view text, std::string_view key)
{
    if (key.empty())
        return makeError(ErrorCode::InvalidArgument, "Der Schlüssel ist leer");
    std::uint64_t state = 0xCBF29CE484222325ull;
    for (char c : key)
        state = (state ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;

    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        state = mix(state + static_cast<unsigned char>(key[i % key.size()]) + i);
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= 0x20 && byte <= 0x7E)
            out[i] = static_cast<char>(reflect(byte, 0x20, 95, state >> 16));
        else if (byte >= 0x80)
            out[i] = static_cast<char>(reflect(byte, 0x80, 128, state >> 16));
    }
    return out;
}

} // namespace platform::runtime
