// At() and $ over one record whose text is 1 MB: milliseconds per evaluation for a plain search and
// for the input that makes a naive search quadratic (a run of one letter, a pattern failing at its
// last byte). Prints one line per case; the time grows with the text, not with text times pattern.
#include "platform/xbase/expression.h"
#include "platform/xbase/raw_record.h"
#include "platform/xbase/record_layout.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <string>

using platform::xbase::Expression;
using platform::xbase::RawRecord;
using platform::xbase::RecordLayout;

namespace {

constexpr int kRounds = 5;

void measure(const std::string& name, const std::string& haystack, const std::string& needle)
{
    RecordLayout layout;
    const platform::runtime::Value texts[] = {platform::runtime::Value::text(needle), platform::runtime::Value::text(haystack)};
    auto expression = Expression::compile("At(?, ?)", layout, texts);
    if (!expression.ok()) {
        std::printf("%s: %s\n", name.c_str(), expression.error().message.c_str());
        return;
    }
    RawRecord record;
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const auto value = expression->evaluate(record);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!value.ok()) {
            std::printf("%s: %s\n", name.c_str(), value.error().message.c_str());
            return;
        }
        best = std::min(best, ms);
    }
    // The library's own search on the same input, for comparison.
    const auto start = std::chrono::steady_clock::now();
    const volatile std::size_t found = haystack.find(needle);
    const double naive = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    (void)found;
    std::printf("%-45s %10.2f ms per evaluation, std::string::find %10.2f ms (text %zu, pattern %zu bytes)\n",
                name.c_str(), best, naive, haystack.size(), needle.size());
}

} // namespace

int main()
{
    const std::string run((1 << 20) - 1, 'a');
    for (const std::size_t length : {10u, 1000u, 100000u})
        measure("run of 'a', pattern a..ab of " + std::to_string(length), run + "b",
                std::string(length - 1, 'a') + "b");
    std::string prose;
    while (prose.size() < (1u << 20))
        prose += "Rechnung Mietartikel Kunde Auftrag Position ";
    prose.resize((1u << 20) - 7);
    measure("prose, word at the end", prose + "Mahnung", "Mahnung");
    return 0;
}
