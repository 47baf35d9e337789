// Fuzz target: CDX bytes from outside must give Corruption, never a crash or an endless walk.
// Byte 0 selects the case: even = one page through the node codec, odd = a whole file walked tag
// by tag through the tree code.
#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/dbf/cdx_tag_header.h"
#include "platform/dbf/cdx_tree.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace platform::dbf;

namespace {

// Feeds arbitrary bytes to the page codec, the tag header decoder and the tree code, and accepts
// any error they return. In the page case a node that decodes is encoded again and compared, and a
// difference traps so that the fuzzer reports it. whole() packs a node from nothing and is the
// reference for encodeChanged(). In the file case the bytes become a temporary file, whose
// directory tree is walked first and then the trees its entries lead to.
std::array<std::uint8_t, kCdxPageSize> whole(const CdxNodeCodec& codec, CdxNode node)
{
    std::array<std::uint8_t, kCdxPageSize> page;
    codec.encode(node, page.data());
    return page;
}

void fuzzPage(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    // Key lengths run from 1 to 240, and the top bit of the same byte picks the pad: 0x85 is 133,
    // so length 134 with a blank.
    const std::uint16_t keyLength = static_cast<std::uint16_t>(1 + data[1] % 240);
    const char pad = (data[1] & 0x80) ? ' ' : '\0';
    // A short input leaves the rest of the page zero, so decode() gets a full page of defined
    // bytes.
    std::uint8_t page[kCdxPageSize] = {};
    std::memcpy(page, data + 2, std::min<std::size_t>(size - 2, kCdxPageSize));
    CdxNodeCodec codec(keyLength, pad);
    auto node = codec.decode(page, kCdxPageSize);
    if (node && codec.fits(*node)) {
        std::uint8_t again[kCdxPageSize];
        codec.encode(*node, again);
        auto back = codec.decode(again, kCdxPageSize);
        if (!back || back->keys != node->keys || back->recnos != node->recnos || back->children != node->children)
            __builtin_trap();
        // A page decode() keeps to pack from again must give what a whole packing gives, unchanged
        // and after an erase or an insert anywhere.
        if (node->leaf && node->count() > 0) {
            if (codec.encodeChanged(*node, again); std::memcmp(again, whole(codec, *node).data(), kCdxPageSize) != 0)
                __builtin_trap();
            // The size picks both place and change: with 7 keys, size 100 inserts key 2 again
            // beside itself, and size 101 erases key 3. The count() > 0 test above keeps this from
            // dividing by zero.
            const std::size_t at = size % node->count();
            if (size % 2)
                node->erase(at);
            else
                node->insert(at, std::string(node->key(at)), node->recnos[at]);
            // An insert can push a full page past its size, so the fit is asked again before
            // packing.
            if (codec.fits(*node)) {
                codec.encodeChanged(*node, again);
                if (std::memcmp(again, whole(codec, *node).data(), kCdxPageSize) != 0)
                    __builtin_trap();
            }
        }
    }
    std::uint8_t header[kCdxHeaderSize] = {};
    std::memcpy(header, data + 2, std::min<std::size_t>(size - 2, kCdxHeaderSize));
    (void)CdxTagHeader::decode(header, 0);
}

void walk(CdxTree& tree)
{
    auto p = tree.first();
    // The step limit ends the walk even if the page links lead in a circle.
    for (int steps = 0; p && !p->atEnd() && steps < 5000; ++steps)
        p = tree.next(*p);
    auto q = tree.last();
    for (int steps = 0; q && !q->atEnd() && steps < 5000; ++steps)
        q = tree.previous(*q);
    (void)tree.lowerBound(std::string(tree.codec().keyLength(), 'M'), 7);
    (void)tree.count();
}

void fuzzFile(const std::uint8_t* data, std::size_t size)
{
    char path[] = "/tmp/cdx_fuzz_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return;
    const bool written = ::write(fd, data + 1, size - 1) == static_cast<ssize_t>(size - 1);
    ::close(fd);
    if (written) {
        if (auto file = CdxFile::open(Env::standard(), path, CdxFileOptions{true, false})) {
            CdxFile& f = **file;
            if (f.lockForRepair()) {
                CdxTree directory(f, 0, CdxFile::kDirectoryKeyLength, ' ');
                walk(directory);
                auto entry = directory.first();
                for (int tags = 0; entry && !entry->atEnd() && tags < 8; ++tags) {
                    // The record number of a directory entry is the file offset of that tag's
                    // header.
                    if (auto header = f.header(entry->recno)) {
                        CdxTree tree(f, entry->recno, (*header)->keyLength, ' ');
                        walk(tree);
                    }
                    entry = directory.next(*entry);
                }
                f.discard();
            }
        }
    }
    ::unlink(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both cases need byte 0, and fuzzFile() subtracts it from the size.
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        fuzzPage(data, size);
    else
        fuzzFile(data, size);
    return 0;
}
