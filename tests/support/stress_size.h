// Sizes of stress, kill and large-data tests: the full size in the normal build, a small one under
// the sanitizers, so that the sanitizer build's test run stays short.
#pragma once

namespace telv::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

template <typename T>
constexpr T stressSize(T full, T sanitized)
{
    return kSanitizedBuild ? sanitized : full;
}

} // namespace telv::test
