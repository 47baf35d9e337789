// One tag of a compound index.
#include "platform/dbf/cdx_tag.h"

namespace platform::dbf {

// The key length and header offset are held only by m_tree, where keyLength() and headerOffset()
// read them. The expression texts come from the header but the compiled forms from the caller, who
// must keep the two in step.
CdxTag::CdxTag(CdxFile& file, std::string name, std::uint32_t headerOffset, const CdxTagHeader& header, KeyType type,
               CompiledKey key, std::optional<CompiledKey> forCondition)
    : m_name(std::move(name)), m_keyExpression(header.keyExpression), m_forExpression(header.forExpression),
      m_descending(header.descending), m_unique(header.unique()), m_type(type), m_key(std::move(key)),
      m_for(std::move(forCondition)), m_tree(file, headerOffset, header.keyLength, KeyEncoder::padByte(type))
{
}

Result<std::optional<std::string>> CdxTag::keyOf(const RecordBuffer& record)
{
    std::string key;
    auto included = keyInto(record.bytes().data(), key);
    if (!included)
        return included.error();
    if (!*included)
        return std::optional<std::string>();
    return std::optional<std::string>(std::move(key));
}

Result<std::string> CdxTag::rawKeyOf(const RecordBuffer& record)
{
    std::string key;
    if (Status s = rawKeyInto(record.bytes().data(), key); !s)
        return s.error();
    return key;
}

Result<bool> CdxTag::keyInto(const char* record, std::string& key)
{
    // The condition comes before the key, so no key is made for a record left out, and `key` then
    // keeps its former content.
    if (m_for) {
        auto condition = m_for->evaluate(record);
        if (!condition)
            return condition.error();
        if (condition->type() != runtime::ValueType::Logic)
            return makeError(ErrorCode::Type, "FOR condition is not logical");
        if (!condition->asLogic())
            return false;
    }
    if (Status s = rawKeyInto(record, key); !s)
        return s.error();
    return true;
}

Status CdxTag::rawKeyInto(const char* record, std::string& key)
{
    if (m_type == KeyType::Character && m_key.givesText()) {
        // Straight into the key: padded with blanks or cut to the key length.
        if (Status s = m_key.evaluateText(record, key); !s)
            return s;
        // The tree's keys have one fixed length: with length 5, "AB" gets three blanks and
        // "ABCDEFG" becomes "ABCDE".
        key.resize(keyLength(), ' ');
        return success();
    }
    auto value = m_key.evaluate(record);
    if (!value)
        return value.error();
    // Keys not taken as text go through a value and the encoder, whose string replaces the buffer
    // of `key`; capacity is reused only on the text path. On failure `key` is left unchanged.
    auto encoded = KeyEncoder::encode(*value, m_type, keyLength());
    if (!encoded)
        return encoded.error();
    key = std::move(encoded.value());
    return success();
}

} // namespace platform::dbf
