// Bottom-up build of a tag tree.
#include "platform/dbf/cdx_tree_builder.h"

namespace platform::dbf {
namespace {

struct ChildEntry {
    std::size_t keyAt;  // offset in the level's key buffer
    std::uint32_t recno;
    std::uint32_t offset;
};

} // namespace

CdxTreeBuilder::CdxTreeBuilder(const CdxNodeCodec& codec, const CdxKeySorter& keys) : m_codec(codec), m_keys(keys)
{
    CdxNodeCodec::LeafSizer sizer(m_codec);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!sizer.tryAdd(keys.key(i), keys.recno(i))) {
            m_leafStarts.push_back(i);
            sizer.clear();
            (void)sizer.tryAdd(keys.key(i), keys.recno(i));  // an empty leaf takes any key
        }
    }
    std::size_t pages = m_leafStarts.size();
    const std::size_t capacity = m_codec.interiorCapacity();
    for (std::size_t level = m_leafStarts.size(); level > 1;) {
        level = (level + capacity - 1) / capacity;
        pages += level;
    }
    m_pages = static_cast<std::uint32_t>(pages);
}

std::uint32_t CdxTreeBuilder::encode(std::uint32_t base, LargeVector<std::uint8_t>& pages) const
{
    const std::uint16_t keyLength = m_codec.keyLength();
    const std::size_t leaves = m_leafStarts.size();
    const std::size_t capacity = m_codec.interiorCapacity();
    pages.assign(std::size_t(m_pages) * kCdxPageSize, 0);
    std::uint8_t* page = pages.data();

    // Leaves, remembering each leaf's last entry for the level above.
    std::string levelKeys;
    std::vector<ChildEntry> children;
    children.reserve(leaves);
    std::uint32_t offset = base;
    CdxNode leaf;
    leaf.keyLength = keyLength;
    for (std::size_t l = 0; l < leaves; ++l, offset += kCdxPageSize, page += kCdxPageSize) {
        leaf.offset = offset;
        leaf.root = leaves == 1;
        leaf.left = l == 0 ? kCdxNoPage : offset - kCdxPageSize;
        leaf.right = l + 1 == leaves ? kCdxNoPage : offset + kCdxPageSize;
        leaf.keys.clear();
        leaf.recnos.clear();
        const std::size_t end = l + 1 < leaves ? m_leafStarts[l + 1] : m_keys.size();
        for (std::size_t i = m_leafStarts[l]; i < end; ++i) {
            leaf.keys.append(m_keys.key(i));
            leaf.recnos.push_back(m_keys.recno(i));
        }
        m_codec.encode(leaf, page);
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
        for (std::size_t k = 0; k < nodes; ++k, offset += kCdxPageSize, page += kCdxPageSize) {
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
            m_codec.encode(n, page);
            upper.push_back({upperKeys.size(), n.recnos.back(), offset});
            upperKeys.append(n.lastKey());
            root = offset;
        }
        children = std::move(upper);
        levelKeys = std::move(upperKeys);
    }
    return root;
}

Result<std::uint32_t> CdxTreeBuilder::build(CdxFile& file, const CdxNodeCodec& codec, const CdxKeySorter& keys)
{
    const CdxTreeBuilder builder(codec, keys);
    const std::uint32_t base = file.allocateRun(builder.pageCount());
    LargeVector<std::uint8_t> pages;
    const std::uint32_t root = builder.encode(base, pages);
    if (Status s = file.writePages(base, pages.data(), pages.size()); !s)
        return s.error();
    return root;
}

} // namespace platform::dbf
