// The dunning run's writes in batches. One batch keeps, across the steps of many invoices, the
// entry table's file lock (the entry numbers), its append lock and its index lock, and the invoice
// register's index lock: each is taken once per batch instead of once per step. A batch ends after
// kSteps steps or kLength, whichever comes first (then a pause of kTurn gives every other station
// its turn), and before anything that may wait for another station or for the user. A box shown
// within a batch (a write that failed asks whether to try again) first ends the tables' batches;
// only the entry table's file lock stays until the step is done. The invoice of a step is still
// locked on its own, as the step is taken.
#pragma once

#include "platform/gui/message_service.h"

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class dbMahnung;
class dbRURIVerw;

namespace platform::dbf {
class TableBatch;
}

namespace dunning {

class WriteBatch {
public:
    static constexpr int kSteps = 1000;
    static constexpr std::chrono::milliseconds kLength{50};
    static constexpr std::chrono::milliseconds kTurn{3};

    WriteBatch(dbMahnung& entries, dbRURIVerw& invoices);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Begins a batch unless one is open; false when none could be begun (another station holds a
    // lock of an entry): the step then takes and releases its locks alone, as before.
    bool open();
    bool holding() const { return m_holding; }
    // Locks the current invoice for its step: tried once within a batch; when another station
    // holds it, the batch ends before the lock is waited for.
    bool lockInvoice();
    // Appends an entry with the next entry number: within a batch, which keeps the entry table's
    // file lock, the one after the number drawn last. Empty when nothing was appended.
    QString appendEntry();
    // After each invoice: ends the batch once it is full or old.
    void invoiceDone(bool stepTaken);
    // Ends the batch, its indexes written and every lock of it released.
    void end();

private:
    // Passes everything on to the service it replaces, ending the tables' batches before anything
    // that waits for the user.
    class EndsBatchesFirst : public platform::gui::MessageService {
    public:
        explicit EndsBatchesFirst(WriteBatch& batch);
        ~EndsBatchesFirst() override;
        platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override;
        QString chooseFile(const platform::gui::FileChooserRequest& request) override;
        platform::Status openWithDesktop(const QString& path) override;
        int runModal(QDialog& dialog) override;
        void beep(platform::gui::MessageIcon tone) override;

    private:
        WriteBatch& m_batch;
        platform::gui::MessageService& m_next;
        platform::gui::MessageService* m_replaced;
    };
    void endTableBatches();

    dbMahnung& m_entries;
    dbRURIVerw& m_invoices;
    std::unique_ptr<platform::dbf::TableBatch> m_entryBatch;
    std::unique_ptr<platform::dbf::TableBatch> m_invoiceBatch;
    std::unique_ptr<EndsBatchesFirst> m_boxes;
    bool m_holding = false;
    std::optional<qint64> m_lastEntry;  // drawn in this batch
    int m_steps = 0;
    std::chrono::steady_clock::time_point m_begun;
};

} // namespace dunning
