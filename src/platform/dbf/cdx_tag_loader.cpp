// One pass over the records for the trees of several tags.
#include "platform/dbf/cdx_tag_loader.h"

#include "platform/dbf/cdx_tree_builder.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace platform::dbf {
namespace {

constexpr std::size_t kBlockBytes = 4 << 20;

// Runs work(i) for every i below n, each in a thread of its own but the last, which runs in the
// calling thread; returns when all are done.
template <typename Work>
void runEach(std::size_t n, Work&& work)
{
    // A jthread joins when destroyed, so leaving the function waits for all threads, and `work`
    // outlives their references to it.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i + 1 < n; ++i)
        threads.emplace_back([&work, i] { work(i); });
    if (n > 0)
        work(n - 1);
}

// Returns the first failure of the tags' steps, in the order of the tags.
Status firstFailure(const std::vector<Status>& statuses)
{
    for (const Status& s : statuses)
        if (!s)
            return s;
    return success();
}

} // namespace

CdxTagLoader::CdxTagLoader(Env& env, TableRecords& records, std::vector<CdxTag*> tags, std::size_t memoryBytes)
    : m_records(records)
{
    // The two blocks of records come first; the tags share the rest.
    const std::size_t forKeys = memoryBytes > 2 * kBlockBytes ? memoryBytes - 2 * kBlockBytes : memoryBytes;
    // With the default 512 MiB, 504 remain after the two blocks, and three tags get 168 each. The
    // lower limit of 1 avoids dividing by zero for an empty list.
    const std::size_t share = forKeys / std::max<std::size_t>(1, tags.size());
    m_tags.reserve(tags.size());
    for (CdxTag* tag : tags)
        m_tags.push_back({tag, CdxKeyRuns(env, tag->keyLength(), tag->unique(), share), {}, {}});
}

// Runs in one thread per tag: it changes only its own `keys` and just reads the shared block.
// Blocks come in ascending record order, so the first failure of a tag is also its lowest record.
void CdxTagLoader::takeKeys(TagKeys& keys, const char* block, std::uint32_t first, std::uint32_t count)
{
    // After a failure the tag takes no more keys, which keeps that first failure.
    if (keys.failure || !keys.kept)
        return;
    const std::size_t length = m_records.layout().recordLength();
    for (std::uint32_t i = 0; i < count; ++i) {
        auto included = keys.tag->keyInto(block + std::size_t(i) * length, keys.key);
        if (!included) {
            // The tag's place is not known here; sortKeys() fills it in.
            keys.failure = KeyFailure{0, first + i, included.error()};
            return;
        }
        if (*included)
            if (keys.kept = keys.runs.add(keys.key, first + i); !keys.kept)
                return;
    }
}

Status CdxTagLoader::sortKeys(const WorkProgress& progress)
{
    auto total = m_records.recordCount();
    if (!total)
        return total.error();
    // The record count is an upper limit, as a FOR condition may leave records out.
    for (TagKeys& keys : m_tags)
        keys.runs.reserve(*total);
    const std::size_t length = m_records.layout().recordLength();
    // Records of 100 bytes go 41943 to a block; a record longer than a block still gets one to
    // itself.
    const std::uint32_t perBlock = static_cast<std::uint32_t>(std::max<std::size_t>(1, kBlockBytes / length));
    // A small table gets buffers of its own size, and an empty one still gets room for one record.
    const std::size_t blockBytes = std::size_t(std::min(perBlock, std::max(*total, 1u))) * length;
    LargeVector<char> current(blockBytes), next(blockBytes);
    Status read = *total ? m_records.readRecords(1, std::min(perBlock, *total), current.data()) : Status(success());
    for (std::uint32_t first = 1; read && first <= *total;) {
        // With 10 records and 4 per block, the passes start at 1, 5 and 9. The last has count 2
        // and following 11, so nothing more is read.
        const std::uint32_t count = std::min(perBlock, *total - first + 1);
        const std::uint32_t following = first + count;
        // The tags take their keys from this block while the next one is read.
        runEach(m_tags.size() + 1, [&](std::size_t t) {
            // The highest index is the read, which runEach() keeps in the calling thread. `read`
            // is looked at only after all threads have joined.
            if (t < m_tags.size())
                takeKeys(m_tags[t], current.data(), first, count);
            else if (following <= *total)
                read = m_records.readRecords(following, std::min(perBlock, *total - following + 1), next.data());
        });
        // Checked once every tag is done with the block, so failures of different tags in it can
        // be compared by record number.
        if (std::any_of(m_tags.begin(), m_tags.end(), [](const TagKeys& k) { return k.failure || !k.kept; }))
            break;
        if (read && progress)
            progress(following - 1, *total);
        // The block just read becomes the current one, and the used one takes the next read.
        current.swap(next);
        first = following;
    }
    // A failure to store keys is returned before m_failure is set, so failure() stays empty for
    // it.
    for (const TagKeys& keys : m_tags)
        if (!keys.kept)
            return keys.kept;
    // The lowest record number wins; on a tie the strict comparison keeps the earlier tag.
    for (std::size_t t = 0; t < m_tags.size(); ++t)
        if (m_tags[t].failure && (!m_failure || m_tags[t].failure->recno < m_failure->recno)) {
            m_failure = m_tags[t].failure;
            m_failure->tag = t;
        }
    if (m_failure)
        return m_failure->error;
    // Comes after the key failures, which concern records already read, before the block that
    // could not be.
    if (!read)
        return read;
    // Each thread writes only its own element, so the vector needs no lock.
    std::vector<Status> finished(m_tags.size(), success());
    runEach(m_tags.size(), [&](std::size_t t) { finished[t] = m_tags[t].runs.finish(); });
    return firstFailure(finished);
}

Result<std::vector<CdxTagLoader::Placed>> CdxTagLoader::writeTrees(CdxFile& file, std::uint32_t reservePages)
{
    std::vector<CdxTreeBuilder> builders;
    builders.reserve(m_tags.size());
    for (const TagKeys& keys : m_tags)
        builders.emplace_back(keys.tag->tree().codec(), keys.runs);
    std::vector<Status> done(m_tags.size(), success());
    // Planning comes first because pageCount() is needed to allocate a tree's pages, and encode()
    // needs their base offset.
    runEach(m_tags.size(), [&](std::size_t t) { done[t] = builders[t].plan(); });
    if (Status s = firstFailure(done); !s)
        return s.error();
    std::vector<Placed> placed(m_tags.size());
    std::vector<std::uint32_t> bases;
    for (std::size_t t = 0; t < m_tags.size(); ++t) {
        // Allocation stays in the calling thread, in tag order, with the reserved run requested
        // just before the tree's own.
        placed[t].reserved = reservePages ? file.allocateRun(reservePages) : 0;
        bases.push_back(file.allocateRun(builders[t].pageCount()));
    }
    std::mutex writing;
    const CdxTreeBuilder::PageSink write = [&](std::uint32_t offset, const std::uint8_t* pages, std::size_t size) {
        // The tags encode in parallel but share one file, so their writes go one at a time.
        const std::lock_guard lock(writing);
        return file.writePages(offset, pages, size);
    };
    runEach(m_tags.size(), [&](std::size_t t) {
        auto root = builders[t].encode(bases[t], write);
        done[t] = root ? Status(success()) : Status(root.error());
        placed[t].root = root ? *root : 0;
    });
    if (Status s = firstFailure(done); !s)
        return s.error();
    return placed;
}

} // namespace platform::dbf
