// The sorted keys of one tag build within a fixed share of memory, whatever the table's size: keys
// stay in memory while they fit; beyond that, each full batch is sorted and spilled as a run to an
// unnamed temporary file, and reading merges the runs.
#pragma once

#include "platform/dbf/cdx_key_sorter.h"
#include "platform/dbf/env.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

class CdxKeyRuns {
public:
    // With `unique`, reading gives only the first record of each key.
    CdxKeyRuns(Env& env, std::uint16_t keyLength, bool unique, std::size_t memoryBytes);
    ~CdxKeyRuns();
    CdxKeyRuns(CdxKeyRuns&& other) noexcept;
    CdxKeyRuns& operator=(CdxKeyRuns&&) = delete;

    std::uint16_t keyLength() const { return m_memory.keyLength(); }
    // Makes room in memory for `count` keys, at most what the share holds.
    void reserve(std::size_t count);
    // Keys must be added in ascending record-number order.
    Status add(std::string_view key, std::uint32_t recno);
    // After the last add(); before read().
    Status finish();
    // Runs written to the temporary file; none when all keys fit in memory.
    std::size_t spilledRuns() const { return m_runs.size(); }

    // The keys in (key, record number) order; any number of readers, one after another.
    class Reader {
    public:
        // False at the end or on a failed read (status()).
        bool next();
        std::string_view key() const { return m_key; }
        std::uint32_t recno() const { return m_recno; }
        const Status& status() const { return m_status; }

    private:
        friend class CdxKeyRuns;
        // A spilled run being read: its entries from `offset` to `end` in the file, partly in `buffer`.
        struct Cursor {
            std::uint64_t offset;
            std::uint64_t end;
            std::vector<char> buffer;
            std::size_t at = 0;
            std::size_t filled = 0;
        };
        explicit Reader(const CdxKeyRuns& keys);
        bool refill(Cursor& cursor);
        auto after() const;

        const CdxKeyRuns& m_keys;
        std::size_t m_next = 0;  // in memory: the next key's place
        std::vector<Cursor> m_cursors;
        std::vector<std::size_t> m_heap;  // cursors with keys left, least on top
        std::string_view m_key;
        std::string m_last;  // merging: the key given last
        std::uint32_t m_recno = 0;
        bool m_started = false;
        Status m_status = success();
    };
    Reader read() const { return Reader(*this); }

private:
    struct Run {
        std::uint64_t offset;
        std::size_t count;
    };
    std::size_t entryBytes() const { return std::size_t(keyLength()) + sizeof(std::uint32_t); }
    Status spill();

    Env& m_env;
    bool m_unique;
    std::size_t m_memoryBytes;
    std::size_t m_capacity;  // keys held in memory before a run is spilled
    CdxKeySorter m_memory;
    int m_fd = -1;
    std::string m_path;  // of the temporary file, for messages
    std::uint64_t m_fileSize = 0;
    std::vector<Run> m_runs;
};

} // namespace platform::dbf
