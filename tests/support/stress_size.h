// Sizes of stress and kill loops: the full size in the normal build, a small one in the sanitizer
// build (TELV_SANITIZE), where every step runs many times slower.
#pragma once

namespace telv::test {

template <typename T>
constexpr T stressSize(T full, T underSanitizers)
{
#ifdef TELV_SANITIZE
    return underSanitizers;
#else
    return full;
#endif
}

} // namespace telv::test
