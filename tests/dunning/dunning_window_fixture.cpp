/*
 * Provides a main window whose dunning commands can be triggered, and writes and reads dunning
 * entries directly in their table. The constructor registers the commands and sets the currency
 * before it makes the window. A test writes its entries, lets a window work on them and reads them
 * back by number. The entry helpers open the table anew on each call, so they depend on what has
 * been written to the file, not on the state of a window.
 */
#include "dunning_window_fixture.h"

#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbmahnung.h"
#include "dunning/dunning_windows.h"
#include "shell/window_commands.h"
#include "util/getsysdbf.h"

#include <QDialog>
#include <QPushButton>

namespace telv::test {

using platform::runtime::Date;

DunningWindowFixture::DunningWindowFixture()
{
    registerDunning(WindowCommands::standard());
    EXPECT_TRUE(PUTSYSDBF(QStringLiteral("S_STR9"), QStringLiteral("EUR")));
    // The main window enables the menu items of the commands known when it is made.
    m_shell = std::make_unique<WINSHELL>();
}

DunningWindowFixture::~DunningWindowFixture() = default;

// An empty list just clears the table. Fields that Entry does not offer get fixed values that
// agree with each other: 1190 invoiced less 190 paid leaves 1000 open.
void DunningWindowFixture::writeEntries(const std::vector<Entry>& entries)
{
    dbMahnung table;
    for (table.GoTop(); !table.EoF(); table.Skip(1))
        ASSERT_TRUE(table.DELETE());
    for (const Entry& entry : entries) {
        ASSERT_TRUE(table.append());
        const QString level = QString::fromLatin1(entry.level);
        table.MAHN_ID.assign(QString::fromLatin1(entry.id));
        table.RECHNR.assign(QString::fromLatin1(entry.invoice));
        table.KUNNR.assign(QStringLiteral("00042"));
        table.KUNDENNAME.assign(QStringLiteral("Bau Schmidt KG"));
        table.STUFE.assign(level);
        // M0 and IK have names of their own; any other level takes its last character, so "M2"
        // becomes "Mahnung 2".
        table.T_STUFE.assign(level == QLatin1String("M0")   ? QStringLiteral("Erinnerung")
                             : level == QLatin1String("IK") ? QStringLiteral("Inkasso")
                                                            : QStringLiteral("Mahnung ") + level.right(1));
        // The status is converted from UTF-8, so it may hold umlauts; the other texts of an entry
        // are read as Latin-1.
        table.BE_STATUS.assign(QString::fromUtf8(entry.status));
        table.BE_FLAG.assign(QString::fromLatin1(entry.flag));
        table.VORLAGE.assign(QString::fromLatin1(entry.vorlage));
        table.TITEL.assign(QStringLiteral("Betreff ") + QString::fromLatin1(entry.id));
        table.N_TEXT.assign(QStringLiteral("Bitte zahlen Sie bis zum 31.03.2026."));
        table.RECHDAT.assign(Date::fromYmd(2026, 3, 5));
        table.RECHSUMME.assign(1190.0);
        table.I_ZAHLT.assign(190.0);
        table.I_DIFF.assign(1000.0);
        table.MAHNGEB.assign(5.0);
        table.M_DATUM.assign(Date::fromYmd(2026, 3, 20));
        table.FRIST_AB.assign(Date::fromYmd(2026, 3, 31));
        ASSERT_TRUE(table.UNlock());
    }
    table.Close();
}

QString DunningWindowFixture::entryField(const char* id, const char* field) const
{
    dbMahnung table;
    QString value = QStringLiteral("<none>");
    for (table.GoTop(); !table.EoF(); table.Skip(1)) {
        if (table.MAHN_ID.value().toText().trimmed() == QLatin1String(id)) {
            const platform::dataserver::FieldValue stored = table.FIELDGET(QString::fromLatin1(field));
            using Kind = platform::dataserver::FieldValue::Kind;
            if (stored.kind() == Kind::Date)
                value = QString::fromStdString(stored.toDate().isEmpty() ? std::string() : stored.toDate().toGerman());
            else if (stored.kind() == Kind::Logic)
                value = QString::fromLatin1(stored.toLogic() ? "T" : "F");
            else if (stored.kind() == Kind::Number)
                value = QString::number(stored.toNumber(), 'f', 3);
            else
                value = stored.toText();
            while (value.endsWith(QLatin1Char(' ')))
                value.chop(1);
            // Should a number occur twice, the first entry in the table's order counts.
            break;
        }
    }
    table.Close();
    return value;
}

// An invoice without entries gives an empty list. Comparing the lists from before and after a run
// shows whether it added an entry.
QStringList DunningWindowFixture::idsOf(const char* invoice) const
{
    QStringList ids;
    dbMahnung table;
    for (table.GoTop(); !table.EoF(); table.Skip(1))
        if (table.RECHNR.value().toText().trimmed() == QLatin1String(invoice))
            ids << table.MAHN_ID.value().toText().trimmed();
    table.Close();
    return ids;
}

// Direct print is an empty RF_02. The record must exist already, since it is locked and changed,
// not appended.
void DunningWindowFixture::setPreview(bool preview)
{
    dbKopf_Fus texts;
    ASSERT_TRUE(texts.GoTop() && texts.RLOCK());
    texts.RF_02.assign(preview ? QStringLiteral("ja ") : QString());
    ASSERT_TRUE(texts.Commit() && texts.UNlock());
    texts.Close();
}

// Moves the caller's own table: it stays on the entry found, or at the end of the file when there
// is none. The field is read by name because the parameter is the general table type.
bool DunningWindowFixture::select(DBGRUNDSERVER& table, const char* id)
{
    for (table.GoTop(); !table.EoF(); table.Skip(1))
        if (table.FIELDGET(QStringLiteral("MAHN_ID")).toText().trimmed() == QLatin1String(id))
            return true;
    return false;
}

// A name with no matching button is left out just like a disabled button, so a misspelt name looks
// disabled.
QStringList DunningWindowFixture::enabledButtons(QDialog& dialog, const QStringList& names)
{
    QStringList enabled;
    for (const QString& name : names)
        if (auto* button = dialog.findChild<QPushButton*>(name); button && button->isEnabled())
            enabled << name;
    return enabled;
}

} // namespace telv::test
