// Navigation in the order of one CDX tag: first, last, neighbours, seek, and top/bottom scopes.
// A descending tag reads its ascending tree backwards. Every call walks as CdxIndex::walk() does:
// under the index lock, or without it while no other station changed the file.
#pragma once

#include "platform/dbf/cdx_tag.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <optional>
#include <string>

namespace platform::dbf {

class CdxIndex;

class CdxOrder : public TableOrder {
public:
    enum class Scope { Top, Bottom };
    // Every walk takes the index lock through `index`, which also notes damage.
    CdxOrder(CdxTag& tag, CdxIndex& index);

    // The tag, or nullptr when it is gone.
    CdxTag* tag() { return m_tag; }
    const CdxTag* tag() const { return m_tag; }
    // This station has changed the record's keys: the next step starts from its current key.
    void forget(std::uint32_t recno);
    // Every step starts from the record's key (the index file was replaced).
    void forget();
    // After the index file was replaced: the same order over the tag of its name, or (nullptr)
    // none; its scopes stay.
    void rebind(CdxTag* tag);

    // Scopes in the order's direction: the top scope bounds where first() starts. Key bytes; a
    // shorter character key bounds by its prefix. nullopt clears the scope.
    void setScope(Scope which, std::optional<std::string> key);
    const std::optional<std::string>& scope(Scope which) const
    {
        return which == Scope::Top ? m_top : m_bottom;
    }

    // TableOrder
    Result<std::uint32_t> first() override;
    Result<std::uint32_t> last() override;
    Result<std::uint32_t> next(std::uint32_t recno, const RecordBuffer& record) override;
    Result<std::uint32_t> previous(std::uint32_t recno, const RecordBuffer& record) override;
    Result<SeekResult> seek(std::string_view key, bool soft, bool last) override;
    Result<bool> keyBeginsWith(const RecordBuffer& record, std::string_view key) override;

private:
    // Physical bounds of the scopes in the ascending tree.
    const std::optional<std::string>& low() const { return m_tag->descending() ? m_bottom : m_top; }
    const std::optional<std::string>& high() const { return m_tag->descending() ? m_top : m_bottom; }
    // -1 below the low bound, 0 inside, 1 above the high bound.
    int side(std::string_view key) const;
    int side(const CdxPosition& p) const { return side(p.key); }
    // Makes `p` the entry this order last reached, keeping its leaf for the next step.
    void reach(const CdxPosition& p);
    // The next step from the entry last reached when it stays in that entry's leaf and nothing
    // changed since the leaf was read: no page lookup and no key comparison. nullopt otherwise.
    std::optional<std::uint32_t> stepInLeaf(bool ascending);
    Result<CdxPosition> physicalFirst();
    Result<CdxPosition> physicalLast();
    Result<CdxPosition> forward(const CdxPosition& from, bool ascending);
    Result<std::uint32_t> accept(Result<CdxPosition> p);
    Result<std::uint32_t> step(std::uint32_t recno, const RecordBuffer& record, bool towardsEnd);
    Result<SeekResult> seekLocked(std::string_view key, bool soft, bool last);
    template <typename T, typename F>
    Result<T> locked(F&& body);

    CdxTag* m_tag;
    CdxIndex* m_index;
    std::optional<std::string> m_top;
    std::optional<std::string> m_bottom;
    CdxPosition m_hint;
    // The leaf of m_hint as cached by the file, valid while the file's generation stays.
    const CdxNode* m_leaf = nullptr;
    const CdxFile* m_leafFile = nullptr;
    std::uint64_t m_leafGeneration = 0;
};

} // namespace platform::dbf
