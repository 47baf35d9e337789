/*
 * Judges whether a table can be taken over by going from cheap tests to a full read. It finds the
 * table and its memo, rules out anything but regular files and an empty table file, opens the
 * table read-only, and compares header, file size and field list. Then it reads the records and
 * memos. The first test that fails ends the look with a reason for the user, and only a table that
 * passes them all gets its paths and count filled in.
 */
#include "update/table_finding.h"

#include "update/update_names.h"

#include "platform/dbf/table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using platform::ErrorCode;
using platform::dbf::DbfHeader;
using platform::dbf::Table;

namespace {

// Starts from a fresh finding, so a refused table carries no path and no count from a read that
// broke off.
TableFinding refused(const QString& reason)
{
    TableFinding table;
    table.state = TableFinding::State::Refused;
    table.reason = reason;
    return table;
}

// The record count the header states, read as it is stored.
std::uint32_t storedCount(const std::string& path)
{
    char first[DbfHeader::kFixedSize] = {};
    std::ifstream(path, std::ios::binary).read(first, sizeof first);
    return DbfHeader::storedCount({first, sizeof first});
}

QString unreadable(const platform::Error& error)
{
    // The table file has been found and measured before the open, so NotFound is put down to the
    // memo. For damage, the ending of the file name in the error's context tells the two files
    // apart.
    switch (error.code) {
    case ErrorCode::NotFound:
        return QStringLiteral("Die Memodatei der Tabelle fehlt.");
    case ErrorCode::Corruption:
        return QString::fromStdString(error.context).endsWith(QLatin1String(".fpt"), Qt::CaseInsensitive)
                   ? QStringLiteral("Die Memodatei ist beschädigt.")
                   : QStringLiteral("Der Tabellenkopf ist beschädigt.");
    case ErrorCode::Locked:
        return QStringLiteral("Die Tabelle ist von einem anderen Programm gesperrt.");
    default:
        return QStringLiteral("Die Tabelle kann nicht gelesen werden.");
    }
}

// The first field the driver could not create a table with, or the list as a whole.
QString badField(const DbfHeader& header)
{
    // Tries each field as a structure of its own to name the culprit. When every field passes
    // alone, the fault lies in the list as a whole.
    for (const platform::dbf::FieldDef& field : header.structure())
        if (!DbfHeader::forStructure({field}, header.codePage()))
            return QStringLiteral("Das Feld %1 ist ungültig beschrieben (Typ %2, Länge %3, Dezimalstellen %4).")
                .arg(QString::fromStdString(field.name), QChar::fromLatin1(field.type))
                .arg(field.length)
                .arg(field.decimals);
    return QStringLiteral("Die Feldliste der Tabelle ist ungültig.");
}

// Reads every record that is not marked as deleted with its memos; the number read, or the
// reason it stopped.
std::optional<QString> readAll(Table& table, std::uint32_t& records)
{
    // The result of each move is tested before eof, so a failed move is reported and not taken for
    // the end of the table.
    for (platform::Status moved = table.goTop();; moved = table.skip()) {
        if (!moved)
            return QStringLiteral("Nach dem Datensatz %1 kann nicht weitergelesen werden.").arg(table.recno());
        if (table.eof())
            return std::nullopt;
        // Counted before the memos are read. If one fails, the caller drops the count with the
        // rest of the finding.
        ++records;
        for (std::size_t i = 0; i < table.fields().size(); ++i)
            if (table.fields()[i].type == 'M' && !table.getMemo(i))
                return QStringLiteral("Das Memo %1 des Datensatzes %2 kann nicht gelesen werden.")
                    .arg(QString::fromStdString(table.fields()[i].name))
                    .arg(table.recno());
    }
}

} // namespace

TableFinding TableFinding::of(const std::string& folder, const std::string& name)
{
    const auto entry = update::entryInside(folder, name);
    // The default state is Missing, so an absent table is no refusal and has no reason.
    if (!entry)
        return {};
    // Has to come before anything opens the file: opening a pipe can block until another process
    // writes to it.
    if (!update::isRegularFile(*entry))
        return refused(QStringLiteral("Die Datei ist keine gewöhnliche Datei (eine Verknüpfung, ein Gerät oder eine "
                                      "Pipe) und wurde nicht gelesen."));
    // A memo that isn't there is no refusal at this point; whether the table needs one shows when
    // it is opened.
    const auto memo = update::entryInside(folder, update::withExtension(entry->filename().string(), ".fpt"));
    if (memo && !update::isRegularFile(*memo))
        return refused(QStringLiteral("Die Memodatei ist keine gewöhnliche Datei (eine Verknüpfung, ein Gerät oder eine "
                                      "Pipe) und wurde nicht gelesen."));
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*entry, error);
    if (error || size == 0)
        return refused(QStringLiteral("Die Datei ist leer (0 Byte)."));

    // With deleted records hidden, goTop and skip pass over them, so readAll counts only the
    // others.
    platform::dbf::OpenOptions options;
    options.readOnly = true;
    options.deletedHidden = true;
    auto opened = Table::openWithoutIndex(entry->string(), options);
    if (!opened)
        return refused(unreadable(opened.error()));
    Table& table = **opened;
    const DbfHeader& header = table.header();
    // The second number in the message is worked out from the file size. With a header of 200
    // bytes and records of 50, a file of 1001 bytes holds (1001 - 200) / 50 = 16 records. The min
    // keeps the subtraction from wrapping when the file is shorter than its header.
    if (!table.checkCount())
        return refused(QStringLiteral("Der Tabellenkopf zählt %1 Datensätze, die Datei enthält %2.")
                           .arg(storedCount(entry->string()))
                           .arg((size - std::min<std::uintmax_t>(size, header.length())) / header.recordLength()));
    if (!DbfHeader::forStructure(header.structure(), header.codePage()))
        return refused(badField(header));
    TableFinding sound;
    if (const auto stopped = readAll(table, sound.records))
        return refused(*stopped);
    // This count includes records marked as deleted, since the size test below needs the space
    // they take. With a header of 200 bytes and 10 records of 50, up to 701 bytes is a finished
    // file, and 702 or more means an unfinished append.
    auto count = table.recordCount();
    if (!count)
        return refused(unreadable(count.error()));
    sound.state = State::Sound;
    sound.path = entry->string();
    sound.memo = memo ? memo->string() : std::string();
    // Beyond the counted records the file may end with the end-of-file mark.
    sound.unfinishedAppend = size > header.length() + std::uintmax_t(*count) * header.recordLength() + 1;
    return sound;
}
