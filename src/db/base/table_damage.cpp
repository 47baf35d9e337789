/*
 * Turns a driver error or the finding of a table check into the damaged file, a German sentence
 * and the driver's own text. For a driver error, the path at the start of its context decides
 * between index and memo, and what matches neither falls to the table itself. Only a table
 * reported as corrupt has its bytes read again for a closer reason. The makers for missing
 * indexes, missing tags and wrong fields start from no driver error and leave the detail empty.
 */
#include "db/base/table_damage.h"

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/file_finder.h"

#include <filesystem>
#include <fstream>

namespace db {
namespace {

using platform::ErrorCode;
using platform::dbf::DbfHeader;
using platform::dbf::FileFinder;

QString text(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

// What is wrong with a table file that the driver found damaged, seen from its bytes.
QString tableFault(const std::string& dbf)
{
    // With an error_code, file_size reports a failure here instead of throwing, so it becomes a
    // sentence like the other faults.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(dbf, error);
    if (error)
        return QStringLiteral("Die Tabellendatei kann nicht gelesen werden.");
    if (size == 0)
        return QStringLiteral("Die Tabellendatei ist leer (0 Bytes): ihre Datensätze sind verloren.");
    std::ifstream in(dbf, std::ios::binary);
    // A DBF header stores its own length in 16 bits, so 65536 bytes hold the largest one and a big
    // table is not loaded whole.
    std::string bytes(std::size_t(std::min<std::uintmax_t>(size, 65536)), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // Cut to what was really read, so that the zero filling of a short read is not parsed as
    // header bytes.
    bytes.resize(std::size_t(in.gcount()));
    auto header = DbfHeader::parse(bytes, dbf);
    if (!header)
        return size < DbfHeader::kFixedSize ? QStringLiteral("Die Tabellendatei ist kürzer als ein Tabellenkopf.")
                                            : QStringLiteral("Der Tabellenkopf mit der Feldliste ist beschädigt.");
    const std::uint64_t counted = DbfHeader::storedCount(bytes);
    // Whole records that fit behind the header. A file of 1050 bytes with a header of 200 and
    // records of 100 holds 8; if the header counts 10, the text says "nur 8". The size test keeps
    // the unsigned subtraction from wrapping when the file is shorter than its header.
    const std::uint64_t held = (size > header->length() ? size - header->length() : 0) / header->recordLength();
    const QString counts = QStringLiteral("Der Tabellenkopf zählt %1 Datensätze, die Datei enthält ").arg(counted);
    if (held < counted)
        return counts + QStringLiteral("nur %1: ihr Ende fehlt.").arg(held);
    // One record too many is not named: with 10 counted, 11 held gets the general sentence below
    // and 12 held gets the number.
    if (held > counted + 1)
        return counts + QStringLiteral("aber %1.").arg(held);
    return QStringLiteral("Die Tabellendatei ist beschädigt.");
}

QString indexFault(ErrorCode code, const QString& index)
{
    switch (code) {
    case ErrorCode::Corruption:
        return QStringLiteral("Die Indexdatei %1 ist beschädigt.").arg(index);
    case ErrorCode::Unsupported:
        return QStringLiteral("Die Indexdatei %1 ist in einer Form geschrieben, die das Programm nicht lesen kann.").arg(index);
    // For an index, NotFound is worded as a field missing from the table, not as a missing file;
    // missingIndex words that case. In memoFault the same code does mean the file.
    case ErrorCode::NotFound:
    case ErrorCode::Syntax:
    case ErrorCode::Type:
    case ErrorCode::InvalidArgument:
        return QStringLiteral("Die Schlüssel der Indexdatei %1 nennen Felder, die die Tabelle nicht hat: "
                              "sie gehört nicht zu dieser Tabelle.")
            .arg(index);
    default:
        return QStringLiteral("Die Indexdatei %1 kann nicht gelesen werden.").arg(index);
    }
}

QString memoFault(ErrorCode code, const QString& memo)
{
    switch (code) {
    case ErrorCode::NotFound:
        return QStringLiteral("Die Memodatei %1 fehlt.").arg(memo);
    case ErrorCode::Corruption:
        return QStringLiteral("Die Memodatei %1 ist beschädigt.").arg(memo);
    default:
        return QStringLiteral("Die Memodatei %1 kann nicht gelesen werden.").arg(memo);
    }
}

} // namespace

TableDamage TableDamageText::of(const std::string& dbfPath, const platform::Error& error)
{
    const QString detail = text(platform::describe(error));
    const std::string index = FileFinder::indexFileOf(dbfPath);
    if (error.context.starts_with(index))
        return {TableDamage::Kind::Index, text(index), indexFault(error.code, text(index)), detail};
    // Without a memo file on disk, the path it would have is used, so that an error about a
    // missing memo still matches.
    const std::string memo = FileFinder::sibling(dbfPath, ".fpt").value_or(FileFinder::withExtension(dbfPath, ".fpt"));
    if (error.context.starts_with(memo))
        return {TableDamage::Kind::Table, text(memo), memoFault(error.code, text(memo)), detail};
    // From here on the error is taken to concern the table file, so the index and memo comparisons
    // must come first.
    if (error.code == ErrorCode::NotFound)
        return {TableDamage::Kind::Table, text(dbfPath), QStringLiteral("Die Tabellendatei fehlt."), detail};
    if (error.code != ErrorCode::Corruption)
        return {TableDamage::Kind::Table, text(dbfPath), QStringLiteral("Die Tabellendatei kann nicht gelesen werden."),
                detail};
    std::error_code sizeError;
    // A failed size query does not count as empty, which matters because the EmptyTable kind leads
    // to the table being made anew.
    const bool empty = std::filesystem::file_size(dbfPath, sizeError) == 0 && !sizeError;
    return {empty ? TableDamage::Kind::EmptyTable : TableDamage::Kind::Table, text(dbfPath), tableFault(dbfPath), detail};
}

TableDamage TableDamageText::missingIndex(const std::string& cdxPath)
{
    return {TableDamage::Kind::Index, text(cdxPath), QStringLiteral("Die Indexdatei %1 fehlt.").arg(text(cdxPath)), {}};
}

TableDamage TableDamageText::missingTags(const std::string& cdxPath, const QString& tags)
{
    // Both values go into one arg call, so a "%2" within the path is not mistaken for a place to
    // fill.
    return {TableDamage::Kind::Index, text(cdxPath),
            QStringLiteral("In der Indexdatei %1 fehlen Indexe, die die Tabelle braucht: %2.").arg(text(cdxPath), tags), {}};
}

TableDamage TableDamageText::wrongField(const std::string& dbfPath, const QString& field, char wanted, char found)
{
    // A `found` of 0 stands for a field that is not there at all. Wanted 'N' and found 'C' read
    // "den Typ C statt N".
    const QString reason = found == 0
                               ? QStringLiteral("Der Feldliste fehlt das Feld %1.").arg(field)
                               : QStringLiteral("Das Feld %1 hat in der Feldliste den Typ %2 statt %3.")
                                     .arg(field, QChar::fromLatin1(found), QChar::fromLatin1(wanted));
    return {TableDamage::Kind::Table, text(dbfPath), reason, {}};
}

QString TableDamageText::logText(const TableDamage& damage)
{
    // Gives "file: reason (detail)", without the brackets when there is no detail.
    return damage.file + QStringLiteral(": ") + damage.reason
           + (damage.detail.isEmpty() ? QString() : QStringLiteral(" (") + damage.detail + QLatin1Char(')'));
}

} // namespace db
