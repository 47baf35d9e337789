// The base of the two windows over the dunning entries "Mahnung.dbf": the review of new entries
// (BE_FLAG blank) and the collection cases (BE_FLAG "Z"). A data dialog over an entry table of its
// own, limited to the entries of one processing flag; grid page and form pages show its current
// entry. While the window is open a decision is only a status word in BE_STATUS, written under the
// entry's lock; a closing pass carries the decisions out, whichever way the window is closed.
//
// Both print one letter per entry (DunningLetter) and open the dunning print options. A window
// names its report and its status word for a printed letter, sets its buttons after every move to
// another entry (followRecord) and when another page is selected (followPage), and settles its
// entries in closingPass().
#pragma once

#include "dunning/dunning_letter.h"
#include "platform/dataserver/serverobserver.h"
#include "shell/data_dialog.h"

#include <cstdint>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class dbMahnung;

namespace dunning {

class DunningEntriesDialog : public DataDialog, private platform::dataserver::ServerObserver {
    Q_OBJECT
public:
    ~DunningEntriesDialog() override;

    dbMahnung& entries() const;
    DunningLetter& letter() { return m_letter; }
    // True once the closing pass has begun: page changes no longer touch the buttons.
    bool closing() const { return m_closing; }

    // "Druckoptionen": the print options of the dunning letters, modal.
    void PSHDRUCKOPTIONEN();
    // "Fenster schließen": ends the window; the closing pass runs first.
    void PSHOK();
    void done(int result) override;

protected:
    // `flag`: the processing flag whose entries the window shows (top and bottom scope of the order
    // M04); unset: every entry.
    DunningEntriesDialog(const platform::gui::FormSpec& spec, QWidget* owner, const std::optional<QString>& flag,
                         const QString& reportName);

    // Starts following records and pages; called by the window once its pages are appended.
    void follow();

    bool hasEntry() const;
    // A field of the current entry as stored, trailing blanks dropped; empty without an entry.
    QString text(const char* field) const;
    QString status() const { return text("BE_STATUS"); }
    // Writes the status word under the entry's lock; false when there is no entry or the lock was
    // refused, and nothing is written.
    bool setStatus(const QString& word);
    // Asks `question` under `title` (Yes and No); on Yes the status becomes `word`.
    void confirmStatus(const QString& title, const QString& question, const QString& word);
    // Empties a status that is one of `words`; any other stays.
    void resetStatus(const QStringList& words);
    // Prints the current entry's letter; once printed the status becomes `printedWord`.
    void printLetter(const QString& printedWord);

    // Visits the entries of the window from the top with the notifications of attached views
    // suspended; afterwards the entry that was current is current again.
    void scan(const std::function<void(dbMahnung& entry)>& visit);
    // Gives each entry of `finish` the processing flag `finishedFlag`, then marks each entry of
    // `remove` deleted, each under its lock; an entry that cannot be reached or locked is skipped.
    void settle(const std::vector<std::uint32_t>& finish, const QString& finishedFlag,
                const std::vector<std::uint32_t>& remove);

    void enable(const std::vector<const char*>& buttons, bool on);
    // Runs the closing pass unless it ran: for a window destroyed without being closed (its owner
    // went first). Called by the destructor of a window shown modeless.
    void settleOnce();

    virtual void closingPass() = 0;
    virtual void followRecord() {}
    virtual void followPage(int index) = 0;

private:
    void serverNotified(platform::dataserver::DataServer& server, platform::dataserver::Notification what) override;

    DunningLetter m_letter;
    bool m_closing = false;
    bool m_following = false;
};

} // namespace dunning
