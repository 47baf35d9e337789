// One tag of a compound index: its definition, its compiled expressions and its tree.
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_tag_header.h"
#include "platform/dbf/cdx_tree.h"
#include "platform/dbf/key_compiler.h"
#include "platform/dbf/key_encoder.h"
#include "platform/runtime/result.h"

#include <optional>
#include <string>

namespace platform::dbf {

class CdxTag {
public:
    CdxTag(CdxFile& file, std::string name, std::uint32_t headerOffset, const CdxTagHeader& header, KeyType type,
           CompiledKey key, std::optional<CompiledKey> forCondition);

    const std::string& name() const { return m_name; }
    const std::string& keyExpression() const { return m_keyExpression; }
    const std::string& forExpression() const { return m_forExpression; }
    bool descending() const { return m_descending; }
    bool unique() const { return m_unique; }
    KeyType keyType() const { return m_type; }
    std::uint16_t keyLength() const { return m_tree.codec().keyLength(); }
    std::uint32_t headerOffset() const { return m_tree.headerOffset(); }
    CdxTree& tree() { return m_tree; }

    // The record's key bytes, or nullopt when the FOR condition leaves the record out.
    Result<std::optional<std::string>> keyOf(const RecordBuffer& record);
    // The record's key bytes whatever the FOR condition says.
    Result<std::string> rawKeyOf(const RecordBuffer& record);
    // keyOf() for the raw bytes of a record, into `key` (its capacity reused): false when the
    // FOR condition leaves the record out.
    Result<bool> keyInto(const char* record, std::string& key);

private:
    Status rawKeyInto(const char* record, std::string& key);

    std::string m_name;
    std::string m_keyExpression;
    std::string m_forExpression;
    bool m_descending;
    bool m_unique;
    KeyType m_type;
    CompiledKey m_key;
    std::optional<CompiledKey> m_for;
    CdxTree m_tree;
};

} // namespace platform::dbf
