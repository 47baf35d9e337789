// One tag of a compound index.
#include "platform/dbf/cdx_tag.h"

namespace platform::dbf {

CdxTag::CdxTag(CdxFile& file, std::string name, std::uint32_t headerOffset, const CdxTagHeader& header, KeyType type,
               CompiledKey key, std::optional<CompiledKey> forCondition)
    : m_name(std::move(name)), m_keyExpression(header.keyExpression), m_forExpression(header.forExpression),
      m_descending(header.descending), m_unique(header.unique()), m_type(type), m_key(std::move(key)),
      m_for(std::move(forCondition)), m_tree(file, headerOffset, header.keyLength, KeyEncoder::padByte(type))
{
}

Result<std::optional<std::string>> CdxTag::keyOf(const RecordBuffer& record)
{
    if (m_for) {
        auto condition = m_for->evaluate(record);
        if (!condition)
            return condition.error();
        if (condition->type() != runtime::ValueType::Logic)
            return makeError(ErrorCode::Type, "FOR condition is not logical");
        if (!condition->asLogic())
            return std::optional<std::string>();
    }
    auto key = rawKeyOf(record);
    if (!key)
        return key.error();
    return std::optional<std::string>(std::move(key.value()));
}

Result<std::string> CdxTag::rawKeyOf(const RecordBuffer& record)
{
    auto value = m_key.evaluate(record);
    if (!value)
        return value.error();
    return KeyEncoder::encode(*value, m_type, keyLength());
}

} // namespace platform::dbf
