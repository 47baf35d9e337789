// Index keys over a million in-memory records: evaluations per second of compiled key expressions
// next to a plain copy of the same field bytes. Prints one line per key.
#include "platform/xbase/expression.h"
#include "platform/xbase/raw_record.h"
#include "platform/xbase/record_layout.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using platform::xbase::Expression;
using platform::xbase::RawRecord;
using platform::xbase::RecordLayout;

namespace {

constexpr std::size_t kRecords = 1'000'000;
constexpr int kRounds = 3;

// K_NACHNAME C 40 | I_RURI_DAT D 8 | A_AUFTRAG C 9 | A_POSITION N 3, after the deletion flag.
constexpr std::size_t kName = 1, kNameLength = 40;
// The offsets chain: each start is the previous start plus the previous length, 1 + 40 = 41, 41 +
// 8 = 49, 49 + 9 = 58, and 58 + 3 gives the record length 61. Changing one length moves all that
// follows.
constexpr std::size_t kDate = 41, kDateLength = 8;
constexpr std::size_t kOrder = 49, kOrderLength = 9;
constexpr std::size_t kPosition = 58, kPositionLength = 3;
constexpr std::size_t kRecordLength = 61;

std::vector<char> makeRecords(std::size_t count)
{
    // Blanks pad the name, whose text fills at most 19 of its 40 bytes.
    std::vector<char> records(count * kRecordLength, ' ');
    std::uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wrap at 32 bits. The fixed seed
    // makes repeated runs of one build work on the same records.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (std::size_t r = 0; r < count; ++r) {
        char* rec = &records[r * kRecordLength];
        // The top four bits give 0 to 15, so a name has 4 to 19 letters.
        const int nameLength = 4 + int(next() >> 28);
        for (int i = 0; i < nameLength; ++i)
            rec[kName + std::size_t(i)] = char((i == 0 ? 'A' : 'a') + int(next() >> 27) % 26);
        // snprintf also writes a terminator, which lands on the first byte of the order field. The
        // fields must therefore be filled in ascending order, so that the next write covers it.
        // Years run from 2000 to 2015, and days stop at 28 so that every month has them.
        std::snprintf(rec + kDate, kDateLength + 1, "%04u%02u%02u", 2000 + (next() >> 28), 1 + (next() >> 28) % 12,
                      1 + (next() >> 27) % 28);
        std::snprintf(rec + kOrder, kOrderLength + 1, "%09u", next() % 1000000000u);
        std::snprintf(rec + kPosition, kPositionLength + 1, "%3u", next() % 1000u);
    }
    return records;
}

// Best of kRounds, in evaluations per second; sums the key bytes so no work is optimised away.
double measure(const std::vector<char>& records, const std::function<void(const char*, std::string&)>& key,
               std::uint64_t& checksum)
{
    double best = 0;
    // One buffer serves all rounds, so its capacity is reused and the timing is not dominated by
    // allocations.
    std::string buffer;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        // The loop runs to kRecords, not to the size of the vector, so the caller must pass at
        // least that many records.
        for (std::size_t r = 0; r < kRecords; ++r) {
            key(&records[r * kRecordLength], buffer);
            // Needs a key of at least one byte, since size() - 1 would wrap on an empty buffer. A
            // 12-byte key ending in '2' adds 50 + 12 = 62.
            checksum += std::uint8_t(buffer[buffer.size() - 1]) + buffer.size();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The highest rate belongs to the round least disturbed by other work: 0.25 s for the
        // million records gives 4,000,000 per second.
        best = std::max(best, double(kRecords) / elapsed.count());
    }
    return best;
}

} // namespace

int main()
{
    // Names, order and lengths must match the constants above: makeRecords places the bytes by
    // those, while expressions and plain copies read them by this layout.
    RecordLayout layout;
    layout.addField("K_NACHNAME", 'C', kNameLength);
    layout.addField("I_RURI_DAT", 'D', kDateLength);
    layout.addField("A_AUFTRAG", 'C', kOrderLength);
    layout.addField("A_POSITION", 'N', kPositionLength);
    const std::vector<char> records = makeRecords(kRecords);

    // The plain copy takes offsets and lengths from the layout, as a driver copying a field key would.
    auto field = [&layout](const char* name) { return layout.findField("", name)->layout; };
    const platform::xbase::FieldLayout name = field("K_NACHNAME");
    const platform::xbase::FieldLayout date = field("I_RURI_DAT");
    const platform::xbase::FieldLayout order = field("A_AUFTRAG");
    const platform::xbase::FieldLayout position = field("A_POSITION");
    // The copy functions capture the field layouts by reference, so those locals must outlive the
    // keys.
    struct Key {
        const char* text;
        std::function<void(const char*, std::string&)> plainCopy;
    };
    const Key keys[] = {
        {"Upper(_FIELD->K_NACHNAME)",
         [&](const char* rec, std::string& out) { out.assign(rec + name.offset, name.length); }},
        {"DToS(_FIELD->I_RURI_DAT)",
         [&](const char* rec, std::string& out) { out.assign(rec + date.offset, date.length); }},
        {"Upper(_FIELD->A_AUFTRAG)+StrZero(_FIELD->A_POSITION,3,0)",
         [&](const char* rec, std::string& out) {
             // Assign drops the previous key and append joins the second field, giving 9 + 3 = 12
             // bytes. The position keeps its leading blanks here.
             out.assign(rec + order.offset, order.length);
             out.append(rec + position.offset, position.length);
         }},
    };

    std::uint64_t checksum = 0;
    std::printf("%-58s %16s %16s %7s\n", "key expression (1,000,000 records)", "evaluations/s", "plain copy/s",
                "ratio");
    for (const Key& key : keys) {
        // Compiled once per key, outside the timed loop, so only evaluation is measured.
        auto expression = Expression::compile(key.text, layout);
        if (!expression.ok()) {
            std::fprintf(stderr, "%s: %s\n", key.text, expression.error().message.c_str());
            return 1;
        }
        RawRecord record;
        bool failed = false;
        const double evaluated = measure(
            records,
            [&](const char* rec, std::string& out) {
                record.set(rec, 1);
                // Once an evaluation has failed, the short circuit skips the later ones. The flag
                // is read after measure returns, and the rate is then discarded.
                failed = failed || !expression->evaluateText(record, out).ok();
            },
            checksum);
        if (failed) {
            std::fprintf(stderr, "%s: evaluation failed\n", key.text);
            return 1;
        }
        const double copied = measure(records, key.plainCopy, checksum);
        // The ratio tells how many times faster the copy is: 8,000,000 copies against 2,000,000
        // evaluations print as 4.00x.
        std::printf("%-58s %16.0f %16.0f %6.2fx\n", key.text, evaluated, copied, copied / evaluated);
    }
    // Printing the sum makes it an observable result, which keeps the compiler from dropping the
    // measured loops.
    std::printf("(checksum %llu)\n", static_cast<unsigned long long>(checksum));
    return 0;
}
