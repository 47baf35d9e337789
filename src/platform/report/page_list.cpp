/*
 * Keeps the pages of a report as encoded records and decodes them again on demand. The records
 * form one run of bytes: the first m_filed bytes lie in the temporary file, the rest in m_tail,
 * and m_index says where each page starts. Pages are appended first, then finish sets the section
 * counts, and only then do reads give final counts and bar widths. A few decoded pages stay in
 * m_kept, the last used in front.
 */
#include "platform/report/page_list.h"

#include "platform/report/page_codec_p.h"

#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::report {
namespace {

// Records are kept in memory up to this many bytes; beyond it they go to the temporary file.
constexpr qsizetype kTailBytes = 256 << 10;

} // namespace

PageList::PageList() : m_codec(std::make_unique<PageCodec>()) {}

// Defaulted here, where PageCodec is a complete type, as deleting it through the unique_ptr
// requires.
PageList::~PageList() = default;
PageList::PageList(PageList&&) noexcept = default;
PageList& PageList::operator=(PageList&&) noexcept = default;

Status PageList::append(const Page& page)
{
    Entry entry;
    // Offsets count from the start of the whole run, so they stay right when the tail moves to the
    // file: with 1000 bytes filed and 200 in the tail, the next page starts at 1200.
    entry.offset = m_filed + m_tail.size();
    entry.number = page.number;
    const QByteArray record = m_codec->encode(page.items);
    entry.size = qint32(record.size());
    m_tail.append(record);
    m_index.push_back(entry);
    for (const Item& item : page.items)
        if (const auto* box = std::get_if<BoxItem>(&item); box && box->barSeries >= 0) {
            double& longest = m_longestBar[box->barSeries];
            longest = std::max(longest, std::abs(box->barValue));
        }
    if (m_tail.size() < kTailBytes)
        return success();
    return spill();
}

Status PageList::spill()
{
    // Takes back the page just appended, so index and tail agree again. Earlier records stay
    // readable in the tail, and as m_filed has not moved, the next spill writes to the same place.
    const auto failed = [this](const QString& why) {
        m_tail.chop(m_index.back().size);
        m_index.pop_back();
        return makeError(ErrorCode::IoError,
                         QStringLiteral("Die Seiten des Berichts können nicht zwischengespeichert werden: %1")
                             .arg(why)
                             .toStdString());
    };
    if (!m_file) {
        auto file = std::make_unique<QTemporaryFile>();
        if (!file->open())
            return failed(file->errorString());
        m_file = std::move(file);
    }
    // The seek is needed each time because record() moves the position of the same file.
    if (!m_file->seek(m_filed) || m_file->write(m_tail) != m_tail.size())
        return failed(m_file->errorString());
    m_filed += m_tail.size();
    m_tail.resize(0);  // keeps its room for the next records
    return success();
}

// A page numbered 1 starts a section: the numbers 1, 2, 1, 2, 3 give the counts 2, 2, 3, 3, 3.
// Decoded pages are dropped because they carry the old counts and bar widths.
void PageList::finish()
{
    for (std::size_t start = 0; start < m_index.size();) {
        std::size_t end = start + 1;
        while (end < m_index.size() && m_index[end].number != 1)
            ++end;
        for (std::size_t p = start; p < end; ++p)
            m_index[p].count = qint32(end - start);
        start = end;
    }
    m_kept.clear();
}

// A spill moves the whole tail, so a record never straddles file and tail. A failed read returns
// fewer bytes than entry.size, which the caller checks.
QByteArray PageList::record(const Entry& entry) const
{
    if (entry.offset >= m_filed)
        return m_tail.mid(qsizetype(entry.offset - m_filed), entry.size);
    QByteArray record;
    if (m_file->seek(entry.offset))
        record = m_file->read(entry.size);
    return record;
}

// The reference stays good only until the page falls out of m_kept or finish() clears it;
// reordering moves just the pointers.
const Page& PageList::operator[](std::size_t index) const
{
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [index](const Kept& k) { return k.index == index; });
    if (kept != m_kept.end()) {
        std::rotate(m_kept.begin(), kept, kept + 1);
        return *m_kept.front().page;
    }
    const Entry& entry = m_index[index];
    auto page = std::make_unique<Page>();
    page->number = entry.number;
    page->count = entry.count;
    const QByteArray bytes = record(entry);
    if (bytes.size() != entry.size || !m_codec->decode(bytes, page->items)) {
        // An unreadable page comes back empty but with its number and count; the first such error
        // is held for status(), since a reference cannot report it.
        page->items.clear();
        if (m_readError.isEmpty())
            m_readError = QStringLiteral("Seite %1 des Berichts kann nicht wieder gelesen werden: %2")
                              .arg(index + 1)
                              .arg(m_file ? m_file->errorString() : QString());
    }
    for (Item& item : page->items)
        if (auto* box = std::get_if<BoxItem>(&item); box && box->barSeries >= 0) {
            // The record holds the full width, so each decoding scales once: 80 mm with value 25
            // and a longest bar of 50 gives 40 mm.
            const double most = m_longestBar.at(box->barSeries);
            box->rect.setWidth(most > 0 ? box->rect.width() * std::abs(box->barValue) / most : 0);
            box->barSeries = -1;
        }
    if (m_kept.size() == kKeptPages)
        m_kept.pop_back();
    m_kept.insert(m_kept.begin(), Kept{index, std::move(page)});
    return *m_kept.front().page;
}

const Page& PageList::at(std::size_t index) const
{
    if (index >= size())
        throw std::out_of_range("PageList::at");
    return (*this)[index];
}

Status PageList::status() const
{
    if (m_readError.isEmpty())
        return success();
    return makeError(ErrorCode::IoError, m_readError.toStdString());
}

std::size_t PageList::bytesHeld() const
{
    // Capacity, not size, because the emptied tail keeps its memory. Texts, pictures and the
    // codec's tables are not counted.
    std::size_t bytes = std::size_t(m_tail.capacity()) + m_index.capacity() * sizeof(Entry);
    for (const Kept& kept : m_kept)
        bytes += sizeof(Page) + kept.page->items.capacity() * sizeof(Item);
    return bytes;
}

} // namespace platform::report
