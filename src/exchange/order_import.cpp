/*
 * Takes the notebook's orders over into the office tables. run() locks the header table, reads
 * both exchange tables into memory, groups the positions by notebook order number, then appends
 * each header under a new office number followed by its positions. Nothing is written until both
 * tables have passed readTable(), so an unreadable file leaves the office data untouched. At the
 * end the exchange files are erased when everything went over; otherwise they stay, and what was
 * taken over is marked deleted in them.
 */
#include "exchange/order_import.h"

#include "db/base/settingscounters.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "exchange/exchange_folder.h"
#include "platform/dataserver/dataserver.h"
#include "platform/dbf/table.h"
#include "platform/gui/message_service.h"

#include <QFile>
#include <filesystem>
#include <map>
#include <vector>

using platform::dataserver::DataServer;
using platform::dataserver::FieldValue;

namespace {

constexpr const char* kHeaders = "EX_1ANG.DBF";
constexpr const char* kPositions = "EX_2ANG.dbf";
constexpr const char* kPositionMemo = "EX_2Ang.FPT";

using Record = std::vector<std::pair<QString, FieldValue>>;

// One record in memory, with its record number kept so that markTaken() can return to it after the
// table was closed.
struct Stored {
    std::uint32_t recno = 0;
    Record fields;
};

// The readable records of an exchange table, and whether they are all its header counts.
struct Read {
    std::vector<Stored> records;
    bool whole = true;
};

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The records of an exchange table with the listed fields, in record order; nullopt after a box
// when the table cannot be read or lacks a field.
std::optional<Read> readTable(const std::string& path, const char* name, const QStringList& fields,
                              const db::TableSchema& layout)
{
    DataServer table;
    if (!table.open(QString::fromStdString(path), {true, true}).ok()) {
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Die Austauschdatei %1 kann nicht gelesen werden.\r\n"
                                                                          "Es wurde nichts übernommen.")
                                                               .arg(QString::fromLatin1(name)));
        return std::nullopt;
    }
    for (const QString& field : fields) {
        if (table.fieldPosition(field) == 0) {
            platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Der Austauschdatei %1 fehlt das Feld %2.\r\n"
                                                                              "Es wurde nichts übernommen.")
                                                                   .arg(QString::fromLatin1(name), field));
            return std::nullopt;
        }
        // The field must hold what the office's field of that name holds.
        for (const db::FieldSpec& spec : layout.fields) {
            if (QString::fromStdString(spec.name) == field && table.fieldSpec(field).type != spec.type) {
                platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                                       QStringLiteral("Das Feld %2 der Austauschdatei %1 hat nicht den Typ %3.\r\n"
                                                      "Es wurde nichts übernommen.")
                                           .arg(QString::fromLatin1(name), field, QChar::fromLatin1(spec.type)));
                return std::nullopt;
            }
        }
    }
    Read result;
    // A header that counts other records than the file holds: the readable ones are taken over.
    result.whole = table.table()->checkCount().ok();
    std::vector<Stored>& records = result.records;
    // An empty table fails the first test and gives an empty list, which is no error.
    for (bool more = table.goTop().ok() && !table.eof(); more; more = table.skip().ok() && !table.eof()) {
        Stored record{table.recNo(), {}};
        for (const QString& field : fields) {
            // One unreadable value gives up the whole table, rather than letting an order go over
            // with a gap.
            auto value = table.fieldGet(field);
            if (!value) {
                platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                                       QStringLiteral("Die Austauschdatei %1 kann nicht gelesen werden.\r\n"
                                                      "Es wurde nichts übernommen.")
                                           .arg(QString::fromLatin1(name)));
                return std::nullopt;
            }
            record.fields.emplace_back(field, *value);
        }
        records.push_back(std::move(record));
    }
    (void)table.close();  // read only: nothing to lose
    return result;
}

const FieldValue& valueOf(const Record& record, const char* field)
{
    // Static, because the function returns a reference that must outlive the call when the field
    // is not found.
    static const FieldValue nil;
    for (const auto& [name, value] : record)
        if (name == QLatin1String(field))
            return value;
    return nil;
}

// Appends a record with the copied fields (the notebook's order number left out) and the given
// ones; false when the append was refused or a value could not be written.
bool appendRecord(DBGRUNDSERVER& table, const Record& copied, const Record& given)
{
    if (!table.append())
        return false;
    bool written = true;
    // The copied fields go first and the given ones after them, so a given value wins over a
    // copied one of the same name.
    for (const Record* values : {&copied, &given})
        for (const auto& [field, value] : *values)
            if (field != QLatin1String("A_AUFTRAG") || values == &given)
                written = !table.FIELDPUT(field, value).isNil() && written;
    // The call stands before `&& written`, so the record is committed even after a field failed;
    // the field loop above does the same and tries every field.
    written = table.Commit() && written;
    table.Skip(0);
    table.UNlock();
    return written;
}

// Marks the records of the table, opened and locked as a whole, deleted, so that a later run does
// not take them over a second time.
bool markTaken(DataServer& table, const std::vector<std::uint32_t>& recnos)
{
    // One record that cannot be marked does not keep the others from being tried; the result only
    // tells whether all were.
    bool marked = true;
    for (const std::uint32_t recno : recnos)
        marked = table.goTo(recno).ok() && table.deleteRecord().ok() && marked;
    return table.commit().ok() && marked;
}

bool markTaken(const std::string& path, const std::vector<std::uint32_t>& recnos)
{
    // With nothing to mark, the file need not be opened or locked.
    if (recnos.empty())
        return true;
    // For a file the run does not hold open: it is opened for writing and locked as a whole first,
    // and left unmarked when the lock is refused.
    DataServer table;
    if (!table.open(QString::fromStdString(path), {true, false}).ok() || !table.flock().ok())
        return false;
    const bool marked = markTaken(table, recnos);
    return table.close().ok() && marked;
}

} // namespace

const QStringList& OrderImport::headerFields()
{
    // Every field here must exist in the exchange file and is copied into the office order, except
    // A_AUFTRAG, which only links a header to its positions. A_LEER2 and A_LEER10 are not listed,
    // as run() sets them itself.
    static const QStringList fields = {
        "A_STATUS",   "A_SAMMEL",   "A_AUFTRAG",  "A_KUN_NR",   "A_KUN_MODI", "A_KUNNAME",  "A_VORNAME",  "A_KUNINFO",
        "A_ART_NR",   "A_KURZTEXT", "A_PREIS",    "A_MWST",     "A_BESTELLT", "A_ANSPRECH", "A_TELEFON",  "A_FAXE",
        "A_INTERNET", "A_RECHMODI", "A_ART_ANZ",  "A_STILLEG",  "A_LASTBUCH", "A_BEGINN",   "A_ANGEZ",    "A_ANGE_DAT",
        "A_RURI_VON", "A_RURI_BIS", "A_WOCH_VON", "A_WOCH_BIS", "A_STIL_VON", "A_STIL_BIS", "A_W_ST_VON", "A_W_ST_BIS",
        "A_S5_STR",   "A_S5_ORT",   "A_S5_ECKE",  "A_LEER1",    "A_LEER3",    "A_LEER4",    "A_LEER5",    "A_LEER6",
        "A_LEER7",    "A_LEER8",    "A_BRU_ANGE", "A_NET_ANGE", "A_BRU_EURO", "A_1_MWST",   "A_2_MWST",   "A_3_MWST",
        "A_4_MWST",   "A_5_MWST",   "A_S1_MWST",  "A_S2_MWST",  "A_S3_MWST",  "A_S4_MWST",  "A_S5_MWST",  "A_1_NETTO",
        "A_2_NETTO",  "A_3_NETTO",  "A_4_NETTO",  "A_5_NETTO",  "A_LIEF_NR",  "A_BEST_NR",  "A_RABATT",   "A_RAB_SUM",
        "A_VERSAND",  "A_GUTSCHR",  "A_LEER11",   "A_LEER12"};
    return fields;
}

const QStringList& OrderImport::positionFields()
{
    static const QStringList fields = {
        "A_AUFTRAG", "A_POSITION", "A_SONDER",   "A_ANZAHL",   "A_ERLEDIGT", "A_ART_NR",  "A_KURZTEXT",
        "A_TEXT",    "A_EINHEIT",  "A_PREIS",    "A_MWST",     "A_INFO1",    "A_INFO2",   "A_BESTAND",
        "A_MIN_BEST", "A_AKT_BEST", "A_LASTDATE", "A_LANGTEXT", "A_LEER1",    "A_LEER2",   "A_LEER3",
        "A_LEER4",   "A_ART_ID",   "A_RABATT",   "A_RAB_SUM",  "A_EURO",     "A_SON_POS", "A_SON_IN"};
    return fields;
}

OrderImport::Outcome OrderImport::run(const QString& folder, const NextNumber& next, const Progress& progress)
{
    Outcome outcome;
    const std::string headerFile = ExchangeFolder::file(folder, kHeaders);
    const std::string positionFile = ExchangeFolder::file(folder, kPositions);
    const bool headersThere = exists(headerFile);
    const bool positionsThere = exists(positionFile);
    if (!headersThere || !positionsThere) {
        // A lone exchange table stays for a later run; without either there is nothing to say.
        if (headersThere || positionsThere)
            platform::gui::infoBox(QStringLiteral("INFO!"),
                                   QStringLiteral("Die Austauschdatei %1 fehlt.\r\nEs wurde nichts übernommen.")
                                       .arg(QString::fromLatin1(headersThere ? kPositions : kHeaders)));
        return outcome;
    }
    // One station at a time: the headers stay locked as a whole until the run is over, so that two
    // stations never take the same orders over.
    DataServer guard;
    if (guard.open(QString::fromStdString(headerFile), {true, false}).ok() && !guard.flock().ok()) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Die Aufträge vom Notebook werden gerade an einer anderen Station "
                                              "übernommen.\r\nEs wurde nichts übernommen."));
        return outcome;
    }
    const auto headers = readTable(headerFile, kHeaders, headerFields(), dbMiet_Auf_VO::schema());
    // The positions are read only after good headers, so the user sees one box for one failed run.
    const auto positions =
        headers ? readTable(positionFile, kPositions, positionFields(), dbAuft_Art_VO::schema()) : std::nullopt;
    if (!headers || !positions)
        return outcome;
    outcome.found = true;

    // The positions by their notebook order number, in record order.
    std::map<QString, std::vector<const Stored*>> byOrder;
    // The map points into positions->records, which must therefore stay unchanged until the
    // marking below is done.
    for (const Stored& position : positions->records)
        byOrder[valueOf(position.fields, "A_AUFTRAG").toText()].push_back(&position);

    QStringList damaged;
    for (const auto& [table, name] : {std::pair{&*headers, kHeaders}, std::pair{&*positions, kPositions}})
        if (!table->whole)
            damaged << QStringLiteral("Die Austauschdatei %1 ist beschädigt: ihr Kopf zählt andere Datensätze, als sie "
                                      "enthält; gelesen wurden %2.")
                           .arg(QString::fromLatin1(name))
                           .arg(table->records.size());
    // A damaged table already counts as incomplete here, so its file is kept even when every
    // readable record goes over.
    outcome.complete = damaged.isEmpty();
    std::vector<std::uint32_t> headersTaken;
    std::map<QString, bool> numbersTaken;  // notebook order number -> every header with it taken over
    std::vector<std::uint32_t> positionsTaken;
    dbMiet_Auf orders;
    dbAuft_Art orderPositions;
    for (const Stored& header : headers->records) {
        const QString notebookNumber = valueOf(header.fields, "A_AUFTRAG").toText();
        // try_emplace leaves an existing entry alone: once a header has failed, a later one with
        // the same number does not turn it back to true.
        numbersTaken.try_emplace(notebookNumber, true);
        const Number number = next();
        const QString auftrag = SettingsCounters::nineDigits(std::int64_t(number.number));
        // Number 0 means none could be drawn, and this test comes first so that nothing is
        // appended then. The notebook number is noted as not taken over, and the loop moves on to
        // the next header without touching the positions.
        if (number.number == 0
            || !appendRecord(orders, header.fields, {{"A_AUFTRAG", auftrag}, {"A_LEER2", false}, {"A_LEER10", number.currency}})) {
            outcome.complete = false;
            numbersTaken[notebookNumber] = false;
            continue;
        }
        ++outcome.orders;
        bool whole = true;
        // A header without positions is valid: the loop then runs over an empty list and `whole`
        // stays true.
        const auto matching = byOrder.find(notebookNumber);
        for (const Stored* position : matching == byOrder.end() ? std::vector<const Stored*>{} : matching->second) {
            if (appendRecord(orderPositions, position->fields, {{"A_AUFTRAG", auftrag}}))
                ++outcome.positions;
            else
                whole = false;
        }
        if (whole) {
            headersTaken.push_back(header.recno);
        } else {
            outcome.complete = false;
            numbersTaken[notebookNumber] = false;
        }
        progress(auftrag);
    }
    orders.Close();
    orderPositions.Close();
    // A complete run needs no marks, as its files are erased below.
    if (!outcome.complete) {
        // Positions are marked only when every header of their number went over. With two headers
        // numbered 17, the first taken over and the second refused, the first header is marked,
        // but the positions of 17 stay for the second, which still needs them in the next run.
        for (const auto& [notebookNumber, taken] : numbersTaken) {
            const auto matching = byOrder.find(notebookNumber);
            if (taken && matching != byOrder.end())
                for (const Stored* position : matching->second)
                    positionsTaken.push_back(position->recno);
        }
        // While `guard` has the header table open it does the marking itself, under the lock it
        // already holds. The first failure ends the test, so the positions are marked only once
        // the headers are.
        if (!(guard.isOpen() ? markTaken(guard, headersTaken) : markTaken(headerFile, headersTaken))
            || !markTaken(positionFile, positionsTaken))
            platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                                   QStringLiteral("Die übernommenen Aufträge konnten in den Austauschdateien nicht als "
                                                  "übernommen markiert werden.\r\nEin weiterer Import würde sie doppelt anlegen."));
    }

    if (outcome.complete) {
        // The headers go first: should the position file then resist erasing, a later run finds it
        // alone and takes nothing over. The memo file may be absent and is skipped.
        for (const std::string& path : {headerFile, positionFile, ExchangeFolder::file(folder, kPositionMemo)}) {
            if (!exists(path))
                continue;
            const QString name = QString::fromStdString(std::filesystem::path(path).filename().string());
            if (QFile::remove(QString::fromStdString(path)))
                outcome.erased << name;
            else
                platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Datei Konnte nicht gelöscht werden!"));
        }
    }
    QString result = QStringLiteral("Vom Notebook übernommen: %1 Aufträge mit %2 Positionen.").arg(outcome.orders).arg(outcome.positions);
    if (!damaged.isEmpty())
        result += QStringLiteral("\r\n") + damaged.join(QStringLiteral("\r\n"));
    if (!outcome.complete)
        result += QStringLiteral("\r\nNicht alles konnte übernommen werden; die Austauschdateien bleiben erhalten.");
    platform::gui::infoBox(QStringLiteral("INFO!"), result);
    return outcome;
}
