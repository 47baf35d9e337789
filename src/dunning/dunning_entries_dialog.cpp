/*
 * Runs a window over the dunning entries from opening to settlement. The constructor limits the
 * table to one processing flag, and follow() then ties the buttons to record moves and page
 * changes. User decisions go through setStatus() into BE_STATUS. Every end through done() passes
 * settleOnce(), which saves the page and calls the window's closingPass(); scan() and settle() are
 * the tools for that pass. m_closing is shared by all of this: once set, moves and page changes no
 * longer touch the buttons.
 */
#include "dunning/dunning_entries_dialog.h"

#include "db/settings/dbmahnung.h"
#include "platform/gui/message_service.h"
#include "shell/dlgrech_uni.h"
#include "shell/record_writer.h"
#include "util/kiv.h"
#include "util/rtrim.h"

#include <QPushButton>

namespace dunning {

using platform::dataserver::ScopeEnd;

DunningEntriesDialog::DunningEntriesDialog(const platform::gui::FormSpec& spec, QWidget* owner,
                                           const std::optional<QString>& flag, const QString& reportName)
    : DataDialog(spec, owner, std::make_unique<dbMahnung>())
    , m_letter(reportName)
{
    setWindowIcon(Kiv());
    if (flag) {
        // The order comes first because a scope applies to the active order. The same value at top
        // and bottom leaves just the entries with that flag.
        table()->SETORDER(QStringLiteral("M04"));
        table()->ORDERSCOPE(ScopeEnd::Top, platform::dataserver::FieldValue(*flag));
        table()->ORDERSCOPE(ScopeEnd::Bottom, platform::dataserver::FieldValue(*flag));
    }
    // Setting a scope does not by itself put the table on an entry inside it, so the window starts
    // from the first one here.
    table()->GoTop();
    addCommands<DunningEntriesDialog>({{"PSHDRUCKOPTIONEN", &DunningEntriesDialog::PSHDRUCKOPTIONEN},
                                       {"PSHOK", &DunningEntriesDialog::PSHOK}});
}

DunningEntriesDialog::~DunningEntriesDialog()
{
    if (m_following)
        table()->server().detach(this);
}

dbMahnung& DunningEntriesDialog::entries() const
{
    // The cast holds because the constructor handed DataDialog a dbMahnung.
    return static_cast<dbMahnung&>(*table());
}

void DunningEntriesDialog::follow()
{
    m_following = true;
    table()->server().attach(this);
    connect(pages(), &platform::gui::TabPages::selectedChanged, this, [this](int index) {
        if (m_closing)
            return;
        // What was typed on the page left is written before the buttons act on the entry.
        SAVEWIN();
        followPage(index);
    });
    // The page already selected sends no change signal, so its buttons are set by hand once.
    followPage(pages()->selected());
}

void DunningEntriesDialog::serverNotified(platform::dataserver::DataServer&, platform::dataserver::Notification)
{
    if (!m_closing)
        followRecord();
}

bool DunningEntriesDialog::hasEntry() const
{
    // Used() is asked first, so that a closed table is never asked for its position.
    return table()->Used() && !table()->EoF();
}

QString DunningEntriesDialog::text(const char* field) const
{
    if (!hasEntry())
        return {};
    return RTRIM(table()->FIELDGET(QString::fromLatin1(field)).toText());
}

bool DunningEntriesDialog::setStatus(const QString& word)
{
    return hasEntry() && RecordWriter(*table()).write(QStringLiteral("BE_STATUS"), word);
}

void DunningEntriesDialog::confirmStatus(const QString& title, const QString& question, const QString& word)
{
    using platform::gui::MessageAnswer;
    if (hasEntry()
        && platform::gui::questionBox(title, question, platform::gui::MessageButtons::YesNo,
                                      platform::gui::MessageIcon::Warning)
               == MessageAnswer::Yes)
        setStatus(word);
}

void DunningEntriesDialog::resetStatus(const QStringList& words)
{
    if (words.contains(status()))
        setStatus(QString());
}

void DunningEntriesDialog::printLetter(const QString& printedWord)
{
    if (!hasEntry())
        return;
    // The status changes only after a successful print; a cancelled preview leaves the entry
    // undecided.
    if (m_letter.print(this, text("MAHN_ID")))
        setStatus(printedWord);
}

void DunningEntriesDialog::PSHDRUCKOPTIONEN()
{
    DLGRECH_UNI options(this, QStringLiteral("MAHN"));
    options.Show();
}

void DunningEntriesDialog::PSHOK()
{
    accept();
}

void DunningEntriesDialog::done(int result)
{
    settleOnce();
    DataDialog::done(result);
}

void DunningEntriesDialog::settleOnce()
{
    if (m_closing)
        return;
    // Set before saving, so that notifications from the writes below are ignored and a second call
    // returns at once. As closingPass() is pure in this class, the call on destruction has to come
    // from the derived destructor; in the base destructor the override is already gone.
    m_closing = true;
    SAVEWIN();
    closingPass();
}

void DunningEntriesDialog::scan(const std::function<void(dbMahnung& entry)>& visit)
{
    dbMahnung& table = entries();
    const bool had = hasEntry();
    const std::uint32_t current = table.RECNO();
    table.SuspendNotification();
    // `visit` must leave the table on its entry, since Skip(1) goes on from there. Changing
    // BE_FLAG here would take the entry out of the scope in mid-walk, so collect record numbers
    // and hand them to settle().
    for (table.GoTop(); !table.EoF(); table.Skip(1))
        visit(table);
    // If no entry was current before, the table stays at its end.
    if (had)
        table.GoTo(current);
    table.ResetNotification();
}

void DunningEntriesDialog::settle(const std::vector<std::uint32_t>& finish, const QString& finishedFlag,
                                  const std::vector<std::uint32_t>& remove)
{
    dbMahnung& table = entries();
    table.SuspendNotification();
    // Finishing runs before removal, and a record named in both lists gets both. The table is not
    // moved back afterwards.
    for (const std::uint32_t record : finish)
        if (table.GoTo(record))
            RecordWriter(table).write(QStringLiteral("BE_FLAG"), finishedFlag);
    for (const std::uint32_t record : remove)
        if (table.GoTo(record))
            RecordWriter(table).remove();
    table.ResetNotification();
}

void DunningEntriesDialog::enable(const std::vector<const char*>& buttons, bool on)
{
    for (const char* name : buttons)
        control<QPushButton>(QString::fromLatin1(name))->setEnabled(on);
}

} // namespace dunning
