// Bottom-up build of a tag tree.
#include "platform/dbf/cdx_tree_builder.h"

#include <cstring>

namespace platform::dbf {
namespace {

// Must be a multiple of kCdxPageSize, because put hands over the buffer only when it is filled
// exactly to its end.
constexpr std::size_t kChunkBytes = std::size_t(1) << 20;

// Stands for a finished node when the level above is built: its last key, last record number and
// page. The key is kept as an offset because the buffer may be reallocated while it grows.
struct ChildEntry {
    std::size_t keyAt;  // offset in the level's key buffer
    std::uint32_t recno;
    std::uint32_t offset;
};

// Consecutive pages, handed to the sink a chunk at a time.
class PageStream {
public:
    // The sink is held by reference and must outlive the stream.
    PageStream(std::uint32_t base, const CdxTreeBuilder::PageSink& sink) : m_offset(base), m_sink(sink) {}

    Status put(const CdxNodeCodec& codec, const CdxNode& node)
    {
        // A full buffer is handed over only when another page arrives, so the last chunk waits for
        // the caller's final flush.
        if (m_filled == m_pages.size())
            if (Status s = flush(); !s)
                return s;
        std::uint8_t* page = m_pages.data() + m_filled;
        // The buffer is reused after a flush, and bytes that encode does not write would otherwise
        // keep the content of an earlier page.
        std::memset(page, 0, kCdxPageSize);
        codec.encode(node, page);
        m_filled += kCdxPageSize;
        return success();
    }
    Status flush()
    {
        // With nothing buffered the sink is not called and the result is success.
        Status handed = m_filled ? m_sink(m_offset, m_pages.data(), m_filled) : Status(success());
        m_offset += static_cast<std::uint32_t>(m_filled);
        m_filled = 0;
        return handed;
    }

private:
    std::uint32_t m_offset;
    const CdxTreeBuilder::PageSink& m_sink;
    std::vector<std::uint8_t> m_pages = std::vector<std::uint8_t>(kChunkBytes);
    std::size_t m_filled = 0;
};

// The reader's next key, which the plan counted.
Status nextKey(CdxKeyRuns::Reader& reader)
{
    if (reader.next())
        return success();
    // A clean end of the input here means fewer keys than plan counted, which is an error of its
    // own. A failed reader reports its own status.
    return reader.status() ? Status(makeError(ErrorCode::IoError, "keys of an index build lost", "")) : reader.status();
}

} // namespace

Status CdxTreeBuilder::plan()
{
    CdxNodeCodec::LeafSizer sizer(m_codec);
    CdxKeyRuns::Reader reader = m_keys.read();
    // The two strings alternate so that the previous key survives while the next is stored: key 2
    // overwrites keys[0] while the sizer still looks at key 1 in keys[1].
    std::string keys[2];  // this key and the one before, of which the sizer keeps a view
    // One leaf start exists from the outset, so a tag without keys still gets a single empty leaf
    // as its root.
    m_leafStarts = {0};
    m_keyCount = 0;
    for (; reader.next(); ++m_keyCount) {
        const std::string& key = keys[m_keyCount % 2].assign(reader.key());
        if (!sizer.tryAdd(key, reader.recno())) {
            // The key that no longer fits starts the next leaf: if key 57 is refused, the first
            // leaf holds keys 0 to 56.
            m_leafStarts.push_back(m_keyCount);
            sizer.clear();
            (void)sizer.tryAdd(key, reader.recno());  // an empty leaf takes any key
        }
    }
    if (!reader.status())
        return reader.status();
    std::size_t pages = m_leafStarts.size();
    const std::size_t capacity = m_codec.interiorCapacity();
    for (std::size_t level = m_leafStarts.size(); level > 1;) {
        // Rounds up to whole nodes. With 250 leaves and a capacity of 100, the levels above have 3
        // nodes and 1 node, 254 pages in all. encode must divide its levels in the same way, or
        // pageCount() would be wrong.
        level = (level + capacity - 1) / capacity;
        pages += level;
    }
    m_pages = static_cast<std::uint32_t>(pages);
    return success();
}

Result<std::uint32_t> CdxTreeBuilder::encode(std::uint32_t base, const PageSink& sink) const
{
    const std::uint16_t keyLength = m_codec.keyLength();
    const std::size_t leaves = m_leafStarts.size();
    const std::size_t capacity = m_codec.interiorCapacity();
    PageStream out(base, sink);
    CdxKeyRuns::Reader reader = m_keys.read();

    // Leaves, remembering each leaf's last entry for the level above.
    std::string levelKeys;
    std::vector<ChildEntry> children;
    children.reserve(leaves);
    std::uint32_t offset = base;
    CdxNode leaf;
    leaf.keyLength = keyLength;
    // Pages are consecutive, so the links to both neighbours are known before the right one is
    // built.
    for (std::size_t l = 0; l < leaves; ++l, offset += kCdxPageSize) {
        leaf.offset = offset;
        leaf.root = leaves == 1;
        leaf.left = l == 0 ? kCdxNoPage : offset - kCdxPageSize;
        leaf.right = l + 1 == leaves ? kCdxNoPage : offset + kCdxPageSize;
        leaf.keys.clear();
        leaf.recnos.clear();
        // The last leaf has no successor whose start could end it and runs to the key count.
        const std::size_t end = l + 1 < leaves ? m_leafStarts[l + 1] : m_keyCount;
        for (std::size_t i = m_leafStarts[l]; i < end; ++i) {
            if (Status s = nextKey(reader); !s)
                return s.error();
            leaf.keys.append(reader.key());
            leaf.recnos.push_back(reader.recno());
        }
        if (Status s = out.put(m_codec, leaf); !s)
            return s.error();
        // Only a tag without keys has an empty leaf. children then stays empty, no interior level
        // follows, and the root is the page at base.
        if (leaf.count()) {
            children.push_back({levelKeys.size(), leaf.recnos.back(), offset});
            levelKeys.append(leaf.lastKey());
        }
    }
    std::uint32_t root = base;
    // Interior levels until one node remains.
    while (children.size() > 1) {
        const std::size_t nodes = (children.size() + capacity - 1) / capacity;
        std::string upperKeys;
        std::vector<ChildEntry> upper;
        for (std::size_t k = 0; k < nodes; ++k, offset += kCdxPageSize) {
            CdxNode n;
            n.offset = offset;
            n.leaf = false;
            n.keyLength = keyLength;
            n.root = nodes == 1;
            n.left = k == 0 ? kCdxNoPage : offset - kCdxPageSize;
            n.right = k + 1 == nodes ? kCdxNoPage : offset + kCdxPageSize;
            // The last node takes what remains: with 250 children and a capacity of 100, node 2
            // covers children 200 to 249.
            const std::size_t end = std::min(children.size(), (k + 1) * capacity);
            for (std::size_t i = k * capacity; i < end; ++i)
                n.insert(n.count(), std::string_view(levelKeys).substr(children[i].keyAt, keyLength),
                         children[i].recno, children[i].offset);
            if (Status s = out.put(m_codec, n); !s)
                return s.error();
            upper.push_back({upperKeys.size(), n.recnos.back(), offset});
            upperKeys.append(n.lastKey());
            // Overwritten for each node, so it ends up as the single node of the top level.
            root = offset;
        }
        // Replaced only after the whole level is written, since its nodes read their keys from the
        // old buffer.
        children = std::move(upper);
        levelKeys = std::move(upperKeys);
    }
    // Hands over the last, usually partly filled chunk; without it the pages still buffered, the
    // root among them, would be lost.
    if (Status s = out.flush(); !s)
        return s.error();
    return root;
}

} // namespace platform::dbf
