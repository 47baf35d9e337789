// Codec of CDX tag headers.
#include "platform/dbf/cdx_tag_header.h"

#include "platform/dbf/byte_order.h"

#include <cstring>

namespace platform::dbf {
namespace {

constexpr std::uint32_t kRepairMark = 0x21504552; // "REP!"

} // namespace

CdxTagHeader::State CdxTagHeader::State::decode(const std::uint8_t* b)
{
    State s;
    s.freeList = bytes::le32(b + 4);
    // Big-endian, unlike the fields around it; encodeInto() must match.
    s.counter = bytes::be32(b + 8);
    // Any value other than the exact mark counts as not set.
    s.repairMark = bytes::le32(b + kRepairMarkAt) == kRepairMark;
    return s;
}

// The root offset and bytes 12 to 23 are not touched, so a block read from the file can be updated
// in place.
void CdxTagHeader::State::encodeInto(std::uint8_t* b) const
{
    bytes::putLe32(b + 4, freeList);
    bytes::putBe32(b + 8, counter);
    bytes::putLe32(b + kRepairMarkAt, repairMark ? kRepairMark : 0);
}

// Requires kCdxHeaderSize readable bytes at `b`, since the expressions lie in the second half;
// `offset` serves only the error text.
Result<CdxTagHeader> CdxTagHeader::decode(const std::uint8_t* b, std::uint32_t offset)
{
    const auto damaged = [offset](const char* what) {
        return makeError(ErrorCode::Corruption, std::string("index tag header damaged: ") + what,
                         "header at byte " + std::to_string(offset));
    };
    CdxTagHeader h;
    h.root = bytes::le32(b);
    h.state = State::decode(b);
    h.keyLength = bytes::le16(b + 12);
    h.options = b[14];
    if (b[15] != 0x01)
        return damaged("unsupported signature");
    if (h.keyLength < 1 || h.keyLength > 240)
        return damaged("key length out of range");
    h.machineCollation = true;
    for (int i = 494; i < 502; ++i)
        if (b[i] != 0)
            h.machineCollation = false;
    h.descending = bytes::le16(b + 502) != 0;
    const std::uint32_t forPos = bytes::le16(b + 504), forLen = bytes::le16(b + 506);
    const std::uint32_t keyPos = bytes::le16(b + 508), keyLen = bytes::le16(b + 510);
    const auto text = [&](std::uint32_t pos, std::uint32_t len, std::string& out) {
        if (len == 0)
            return true;
        // Both numbers come from 16-bit fields, so their 32-bit sum cannot wrap. Position 500 with
        // length 12 just fits the pool; length 13 does not.
        if (pos + len > 512)
            return false;
        const char* s = reinterpret_cast<const char*>(b + 512 + pos);
        // The stored length counts the closing NUL: "NAME" is stored with 5 and read back as 4
        // characters.
        out.assign(s, strnlen(s, len));
        return true;
    };
    if (!text(keyPos, keyLen, h.keyExpression) || !text(forPos, forLen, h.forExpression))
        return damaged("expression pool out of range");
    return h;
}

void CdxTagHeader::encode(std::uint8_t* b) const
{
    // The zeros also supply the NUL after each expression and the collation bytes that decode()
    // reads as machine order.
    std::memset(b, 0, kCdxHeaderSize);
    bytes::putLe32(b, root);
    state.encodeInto(b);
    bytes::putLe16(b + 12, keyLength);
    b[14] = options;
    b[15] = 0x01;
    bytes::putLe16(b + 502, descending ? 1 : 0);
    // Key "NAME" and FOR "AGE>5" give lengths 5 and 6, with the key at position 0 and the FOR text
    // at 5. The caller must keep the two lengths together within the pool's 512 bytes.
    const std::uint32_t keyLen = static_cast<std::uint32_t>(keyExpression.size()) + 1;
    const std::uint32_t forLen = static_cast<std::uint32_t>(forExpression.size()) + 1;
    bytes::putLe16(b + 504, keyLen);
    bytes::putLe16(b + 506, forLen);
    bytes::putLe16(b + 508, 0);
    bytes::putLe16(b + 510, keyLen);
    std::memcpy(b + 512, keyExpression.data(), keyExpression.size());
    std::memcpy(b + 512 + keyLen, forExpression.data(), forExpression.size());
}

} // namespace platform::dbf
