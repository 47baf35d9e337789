// Every lock the driver takes: where it lies and in which order locks are taken.
//
// Byte-range locks (FoxPro scheme; all beyond the data, so they never stop a read):
//   file  lock             with structural CDX (DBF flag 0x01)    without
//   DBF   header/append    0x7FFFFFFE                             0x40000000
//   DBF   record n         0x7FFFFFFE - n                         0x40000000 + headerLen + (n-1)*recordLen
//   DBF   file (FLOCK)     0x77FFFFFF, length 0x07FFFFFF          0x40000001, length 0x3FFFFFFD
//   DBF   open probe       0x7FFFFFFF (ours, outside every range above; taken by every open)
//   DBF   swap recovery    0x80000000 (ours; held by an opener that finishes or discards a swap)
//   FPT   memo allocation  byte 0
//   CDX   index            0x7FFFFFFE
//   journal owner          byte 0 of a writer's index journal (held while the writer lives)
// Whole-file lock: every open also takes flock() on the DBF, shared or exclusive like the probe, as
// other xBase programs on Linux do; not on NFS or SMB mounts, where the kernel turns flock() into a
// byte-range lock over the whole file that would collide with the record locks.
// The DBF scheme is decided once at open time from the header flag.
//
// Lock order. A lock is waited for only while no lock of a later rank is held:
//   0. DBF swap recovery                      only tried; held from before the recovering opener
//                                             takes the table alone until that ends, so that
//                                             other openers meeting its exclusive use wait
//   1. DBF open probe and whole-file lock     taken by open, held until close
//   2. DBF file lock or record locks          held across calls; record locks are only tried
//   3. DBF header lock                        append only; released before append returns
//   4. FPT memo lock                          one memo allocation
//   5. CDX index lock                         one index walk or change
// An append tries the new record's lock (2) while it holds the header lock (3); a try never waits,
// so it cannot deadlock. The index update of an append runs under the header lock (3 -> 5), so that
// a failed update can still take the record back; other appenders wait meanwhile. A batch
// (table.h, invariant 4) holds 3 and 5 of its table across many appends and changes; inside it
// record and file locks (2) are only tried, and the memo lock (4), whose holders wait for nothing,
// is waited for under 5, as are the index locks of other tables, held by walks and changes that
// wait for nothing either. The journal owner lock stands apart: its own file, taken without waiting.
#pragma once

#include <cstdint>

namespace platform::dbf {

enum class LockKind { Shared, Exclusive };

struct LockRange {
    std::uint64_t start = 0;
    std::uint64_t length = 1;
};

class LockScheme {
public:
    LockScheme() = default;
    LockScheme(bool structuralIndex, std::uint32_t headerLength, std::uint32_t recordLength);

    LockRange header() const;
    LockRange record(std::uint32_t recno) const;
    LockRange file() const;
    // Highest record number whose lock byte stays inside the file range.
    std::uint32_t maxRecords() const;

    static LockRange openProbe();
    static LockRange swapRecovery();
    static LockRange memo();
    static LockRange index();
    static LockRange journalOwner();

private:
    bool m_structuralIndex = false;
    std::uint32_t m_headerLength = 0;
    std::uint32_t m_recordLength = 1;
};

} // namespace platform::dbf
