// Bottom-up build of a tag tree.
#include "platform/dbf/cdx_tree_builder.h"

#include <vector>

namespace platform::dbf {
namespace {

// Collects encoded pages and writes them in large sequential blocks.
class PageWriter {
public:
    PageWriter(CdxFile& file, std::uint32_t firstPage) : m_file(file), m_next(firstPage) {}
    Status add(const CdxNodeCodec& codec, const CdxNode& node)
    {
        m_buffer.resize(m_buffer.size() + kCdxPageSize);
        codec.encode(node, m_buffer.data() + m_buffer.size() - kCdxPageSize);
        return m_buffer.size() >= kBlock ? flush() : success();
    }
    Status flush()
    {
        if (m_buffer.empty())
            return success();
        Status s = m_file.writePages(m_next, m_buffer.data(), m_buffer.size());
        m_next += static_cast<std::uint32_t>(m_buffer.size());
        m_buffer.clear();
        return s;
    }

private:
    static constexpr std::size_t kBlock = 256 * kCdxPageSize;
    CdxFile& m_file;
    std::uint32_t m_next;
    std::vector<std::uint8_t> m_buffer;
};

struct ChildEntry {
    std::size_t keyAt;  // offset in the level's key buffer
    std::uint32_t recno;
    std::uint32_t offset;
};

} // namespace

Result<std::uint32_t> CdxTreeBuilder::build(CdxFile& file, const CdxNodeCodec& codec, const CdxKeySorter& keys)
{
    const std::uint16_t keyLength = codec.keyLength();
    // Pass 1: leaf boundaries.
    std::vector<std::size_t> leafStarts{0};
    CdxNodeCodec::LeafSizer sizer(codec);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string_view previous = sizer.count() ? keys.key(i - 1) : std::string_view();
        if (sizer.count() && sizer.bytesWith(previous, keys.key(i), keys.recno(i)) > CdxNodeCodec::kLeafSpace) {
            leafStarts.push_back(i);
            sizer.clear();
        }
        sizer.add(sizer.count() ? keys.key(i - 1) : std::string_view(), keys.key(i), keys.recno(i));
    }
    const std::size_t leaves = leafStarts.size();
    std::size_t pages = leaves;
    const std::size_t capacity = codec.interiorCapacity();
    for (std::size_t level = leaves; level > 1;) {
        level = (level + capacity - 1) / capacity;
        pages += level;
    }
    const std::uint32_t base = file.allocateRun(static_cast<std::uint32_t>(pages));
    PageWriter writer(file, base);

    // Pass 2: leaves, remembering each leaf's last entry for the level above.
    std::string levelKeys;
    std::vector<ChildEntry> children;
    children.reserve(leaves);
    std::uint32_t offset = base;
    for (std::size_t l = 0; l < leaves; ++l, offset += kCdxPageSize) {
        CdxNode leaf;
        leaf.offset = offset;
        leaf.keyLength = keyLength;
        leaf.root = leaves == 1;
        leaf.left = l == 0 ? kCdxNoPage : offset - kCdxPageSize;
        leaf.right = l + 1 == leaves ? kCdxNoPage : offset + kCdxPageSize;
        const std::size_t end = l + 1 < leaves ? leafStarts[l + 1] : keys.size();
        for (std::size_t i = leafStarts[l]; i < end; ++i) {
            leaf.keys.append(keys.key(i));
            leaf.recnos.push_back(keys.recno(i));
        }
        if (Status s = writer.add(codec, leaf); !s)
            return s.error();
        if (leaf.count()) {
            children.push_back({levelKeys.size(), leaf.recnos.back(), offset});
            levelKeys.append(leaf.lastKey());
        }
    }
    std::uint32_t root = base;
    // Pass 3: interior levels until one node remains.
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
            const std::size_t end = std::min(children.size(), (k + 1) * capacity);
            for (std::size_t i = k * capacity; i < end; ++i)
                n.insert(n.count(), std::string_view(levelKeys).substr(children[i].keyAt, keyLength),
                         children[i].recno, children[i].offset);
            if (Status s = writer.add(codec, n); !s)
                return s.error();
            upper.push_back({upperKeys.size(), n.recnos.back(), offset});
            upperKeys.append(n.lastKey());
            root = offset;
        }
        children = std::move(upper);
        levelKeys = std::move(upperKeys);
    }
    if (Status s = writer.flush(); !s)
        return s.error();
    return root;
}

} // namespace platform::dbf
