#include "dunning/write_batch.h"

#include "db/documents/dbruriverw.h"
#include "db/settings/dbmahnung.h"
#include "platform/dbf/table.h"

#include <thread>

namespace dunning {

WriteBatch::WriteBatch(dbMahnung& entries, dbRURIVerw& invoices)
    : m_entries(entries), m_invoices(invoices)
{
}

WriteBatch::~WriteBatch()
{
    end();
}

bool WriteBatch::open()
{
    if (m_holding)
        return true;
    platform::dbf::Table* entries = m_entries.server().table();
    platform::dbf::Table* invoices = m_invoices.server().table();
    if (!entries || !invoices)
        return false;
    // The append lock is waited for (another station's batch ends soon); the file lock, which a
    // window editing an entry may keep, is only tried, under it.
    m_entryBatch = std::make_unique<platform::dbf::TableBatch>(*entries);
    if (!m_entryBatch->begun() || !m_entries.server().flock()) {
        m_entryBatch.reset();
        return false;
    }
    m_invoiceBatch = std::make_unique<platform::dbf::TableBatch>(*invoices);
    if (!m_invoiceBatch->begun()) {
        m_invoiceBatch.reset();
        m_entryBatch.reset();
        (void)m_entries.server().unlock();
        return false;
    }
    m_holding = true;
    m_boxes = std::make_unique<EndsBatchesFirst>(*this);
    m_lastEntry.reset();
    m_steps = 0;
    m_begun = std::chrono::steady_clock::now();
    return true;
}

bool WriteBatch::lockInvoice()
{
    if (m_holding && m_invoices.server().rlock())
        return true;
    end();
    return m_invoices.RLOCK();
}

QString WriteBatch::appendEntry()
{
    const QString number = m_entries.AppendNewLetter(m_holding ? m_lastEntry : std::nullopt);
    if (m_holding && !number.isEmpty())
        m_lastEntry = number.toLongLong();
    return number;
}

void WriteBatch::invoiceDone(bool stepTaken)
{
    if (!m_holding)
        return;
    if (stepTaken)
        ++m_steps;
    if (m_steps >= kSteps || std::chrono::steady_clock::now() - m_begun >= kLength) {
        end();
        // Waiting stations try their lock again at most every 2 ms: a longer pause without
        // any lock gives each of them its turn before the next batch takes the locks again.
        std::this_thread::sleep_for(kTurn);
    }
}

void WriteBatch::end()
{
    if (!m_holding)
        return;
    m_holding = false;
    // The entries' index is written before their file lock goes: a station waiting for it finds
    // every entry of the batch.
    m_boxes.reset();
    m_entryBatch.reset();
    m_entries.UNlock();
    m_invoiceBatch.reset();
}

// The entries' index is written before their file lock goes, which the step under way keeps: the
// entry number it drew stays its own.
void WriteBatch::endTableBatches()
{
    m_entryBatch.reset();
    m_invoiceBatch.reset();
}

WriteBatch::EndsBatchesFirst::EndsBatchesFirst(WriteBatch& batch)
    : m_batch(batch), m_next(current()), m_replaced(install(this))
{
}

WriteBatch::EndsBatchesFirst::~EndsBatchesFirst()
{
    install(m_replaced);
}

platform::gui::MessageAnswer WriteBatch::EndsBatchesFirst::showBox(const platform::gui::MessageBoxRequest& box)
{
    m_batch.endTableBatches();
    return m_next.showBox(box);
}

QString WriteBatch::EndsBatchesFirst::chooseFile(const platform::gui::FileChooserRequest& request)
{
    m_batch.endTableBatches();
    return m_next.chooseFile(request);
}

platform::Status WriteBatch::EndsBatchesFirst::openWithDesktop(const QString& path)
{
    return m_next.openWithDesktop(path);
}

int WriteBatch::EndsBatchesFirst::runModal(QDialog& dialog)
{
    m_batch.endTableBatches();
    return m_next.runModal(dialog);
}

void WriteBatch::EndsBatchesFirst::beep(platform::gui::MessageIcon tone)
{
    m_next.beep(tone);
}

} // namespace dunning
