// The pages of a laid-out report, kept compact: each finished page is recorded as a display list of
// bytes (page_codec_p.h) and read back into a Page only when it is painted or looked at. Once the
// records pass a quarter of a megabyte they move to an unnamed temporary file, so a report of thousands of
// pages holds about as much memory as one of a few; the file goes when the pages go.
//
// A page read is kept among the last few read: the reference operator[] gives stays valid until
// kKeptPages other pages have been read. One thread at a time reads a list.
#pragma once

#include "platform/runtime/result.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace platform::report {

class PageCodec;
struct Page;

class PageList {
public:
    static constexpr std::size_t kKeptPages = 4;

    PageList();
    ~PageList();
    PageList(PageList&&) noexcept;
    PageList& operator=(PageList&&) noexcept;
    PageList(const PageList&) = delete;
    PageList& operator=(const PageList&) = delete;

    // Records a finished page (its count is set by finish()). Error (German): the temporary file
    // cannot be written; the list is unchanged then.
    Status append(const Page& page);
    // Sets every page's count to the pages of its section (a section starts with number 1).
    void finish();

    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }
    // Page `index` (Requires: index < size()), with its bars scaled to the longest of their series.
    // A page that cannot be read back is empty; status() then says why.
    const Page& operator[](std::size_t index) const;
    // As operator[]; throws std::out_of_range past the end.
    const Page& at(std::size_t index) const;
    const Page& front() const { return (*this)[0]; }
    const Page& back() const { return (*this)[size() - 1]; }
    // Error (German) when a page could not be read back since the list was made.
    Status status() const;

    // What the list holds in memory: pages read back and bytes of records not yet in the file.
    std::size_t pagesHeld() const { return m_kept.size(); }
    std::size_t bytesHeld() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Page;
        using difference_type = std::ptrdiff_t;
        using pointer = const Page*;
        using reference = const Page&;

        const_iterator() = default;
        const_iterator(const PageList* list, std::size_t index) : m_list(list), m_index(index) {}
        reference operator*() const { return (*m_list)[m_index]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_index;
            return was;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        const PageList* m_list = nullptr;
        std::size_t m_index = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Entry {
        qint64 offset = 0;  // of its record: in the file below m_filed, else in m_tail
        qint32 size = 0;
        qint32 number = 1;
        qint32 count = 1;
    };
    struct Kept {
        std::size_t index;
        std::unique_ptr<Page> page;
    };

    Status spill();
    QByteArray record(const Entry& entry) const;

    std::unique_ptr<PageCodec> m_codec;
    std::vector<Entry> m_index;
    std::map<int, double> m_longestBar;  // by bar series
    QByteArray m_tail;                   // records after the file's end
    qint64 m_filed = 0;                  // bytes in the file
    std::unique_ptr<QTemporaryFile> m_file;
    mutable std::vector<Kept> m_kept;  // most recently read first
    mutable QString m_readError;
};

} // namespace platform::report
