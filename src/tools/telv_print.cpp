/*
 * Prints one stored document into a PDF file without showing a window. run checks the arguments,
 * sets up the data folder and the global values, looks the number up, and prints through
 * DunningLetter or, for the other kinds, through the shell's own print. The table in kindOf
 * decides which way is taken. The print calls give back no status, so the output goes to a part
 * file first, and success is judged by whether that file has content. Only then does it replace
 * the requested file.
 */
#include "tools/telv_print.h"

#include "db/base/datafolder.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruriverw.h"
#include "db/settings/dbmahnung.h"
#include "dunning/dunning_letter.h"
#include "dunning/dunning_steps.h"
#include "orders/auf_ruri.h"
#include "orders/order_prints.h"
#include "platform/dbf/file_finder.h"
#include "print/dtadlgdruck.h"
#include "print/print_windows.h"
#include "shell/telv_ini.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"
#include "util/global_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace tools {
namespace {

using platform::runtime::Value;

// Order numbers are looked up among the orders; Invoice and Dunning numbers both among the
// invoices, since a dunning letter is asked for by its invoice.
enum class Source { Order, Invoice, Dunning };

const char* const kUsageText =
    "Aufruf: telv-print [--data ORDNER] ART NUMMER DATEI.pdf\n"
    "ART: angebot, auftrag, bestaetigung, lieferschein, rechnung oder mahnung\n";

} // namespace

// A kind of document: where its number is looked up, the document kind the window prints it with
// (a template print), or the report of the definition the user picks in the print-selection dialog.
struct TelvPrint::Kind {
    const char* word;
    Source source;
    // Empty (never null, as printDocument reads its first character) when the print goes through
    // the dialog; report then names the definition to pick.
    const char* documentKind;
    const char* report;
    const char* name;  // for the messages
};

int TelvPrint::run(const std::vector<std::string>& args)
{
    QString data;
    std::vector<QString> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A "--data" without a value counts as a plain word, so "rechnung 12 a.pdf --data" has
        // four words and gives the usage text.
        if (args[i] == "--data" && i + 1 < args.size())
            data = QString::fromStdString(args[++i]);
        else
            words.push_back(QString::fromStdString(args[i]));
    }
    if (words.size() != 3) {
        m_err << kUsageText;
        return kUsage;
    }
    const Kind* kind = kindOf(words[0].toLower());
    if (!kind)
        return fail(kUsage, QStringLiteral("Unbekannte Dokumentart \"%1\".\n").arg(words[0]) + QLatin1String(kUsageText));
    // Must come before the lookups below, which open tables in the folder it sets.
    if (!useDataFolder(data))
        return kNoDataFolder;
    const QString number = existing(*kind, words[1].trimmed());
    if (number.isEmpty())
        return fail(kUnknownNumber, QStringLiteral("%1 %2 gibt es im Datenordner %3 nicht.")
                                        .arg(QLatin1String(kind->name), words[1], db::dataFolder()));
    QString entry;
    QString level;
    // The assignment inside the condition is intended: it also fills level, which chooses the
    // report below.
    if (kind->source == Source::Dunning && (entry = latestDunningEntry(number, level)).isEmpty())
        return fail(kUnknownNumber, QStringLiteral("Zur Rechnung %1 gibt es keine Mahnung.").arg(number));
    const QString file = QFileInfo(words[2]).absoluteFilePath();
    const QString part = file + QStringLiteral(".entsteht");
    // A part file left by an earlier run would otherwise pass for the output of this one.
    QFile::remove(part);
    if (kind->source == Source::Dunning) {
        const auto& steps = dunning::steps();
        const auto inkasso = std::find_if(steps.begin(), steps.end(), [](const dunning::StepInfo& step) {
            return step.step == dunning::Step::Inkasso;
        });
        // An entry at the level of the Inkasso step is printed with MahnIK.rpt, an entry at
        // another level with Mahn00.rpt.
        const bool collection = level == QLatin1String(inkasso->stufe);
        dunning::DunningLetter(collection ? QStringLiteral("MahnIK.rpt") : QStringLiteral("Mahn00.rpt"))
            .exportPdf(entry, part);
    } else {
        printDocument(*kind, number, part);
    }
    if (!putInPlace(part, file))
        return fail(kNotWritten, QStringLiteral("Die PDF-Datei %1 wurde nicht geschrieben.").arg(file));
    return kOk;
}

int TelvPrint::fail(int status, const QString& message)
{
    m_err << "telv-print: " << message.toStdString() << "\n";
    return status;
}

bool TelvPrint::useDataFolder(const QString& given)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The settings file is read even with --data, but failing to read it is an error only when no
    // folder was given.
    if (const platform::Status read = readFolderSettings(); !read && given.isEmpty()) {
        fail(kNoDataFolder, QString::fromStdString(read.error().message));
        return false;
    }
    // Set after the settings were read, so that --data wins over the folder named there.
    if (!given.isEmpty())
        SETGLOBAL("DBF", Value::text((QDir(given).absolutePath() + QLatin1Char('/')).toStdString()));
    SETGLOBAL("LANGTITEL", Value::text("Telv-Zezedazo"));
    SETGLOBAL("USER", Value::text(""));
    SETGLOBAL("RECHTE", Value::number(0));
    SETGLOBAL("CPFLEGE", Value::text(""));
    // Read back the way the table classes get it, so the test covers the folder that is really
    // used.
    const QString folder = db::dataFolder();
    if (folder.isEmpty() || !platform::dbf::FileFinder::find((folder + QStringLiteral("sysdbf.DBF")).toStdString())) {
        fail(kNoDataFolder, QStringLiteral("Der Datenordner %1 ist nicht vorhanden oder enthält keine Systemdateien.")
                                .arg(folder.isEmpty() ? QStringLiteral("(keiner)") : folder));
        return false;
    }
    return true;
}

QString TelvPrint::existing(const Kind& kind, const QString& number)
{
    // One to nine characters, all of them digits; anything else counts as an unknown number
    // without a search.
    bool digits = !number.isEmpty() && number.size() <= 9;
    for (const QChar c : number)
        digits = digits && c.isDigit();
    if (!digits)
        return {};
    // The stored numbers have leading zeros: "1234" is searched as "000001234". The padded form is
    // also what run passes on to the print.
    const QString padded = number.rightJustified(9, QLatin1Char('0'));
    if (kind.source == Source::Order) {
        dbMiet_Auf orders;
        return orders.SETORDER(QStringLiteral("MA03")) && orders.SEEK(padded) ? padded : QString();
    }
    dbRURIVerw invoices;
    return invoices.SETORDER(QStringLiteral("I03")) && invoices.SEEK(padded) ? padded : QString();
}

QString TelvPrint::latestDunningEntry(const QString& invoice, QString& level)
{
    dbMahnung entries;
    QString latest;
    entries.SETORDER(QStringLiteral("M05"));
    // SEEK goes to the first entry of the invoice, and the loop ends at the first entry of another
    // one; this relies on the order M05 keeping an invoice's entries together.
    for (bool found = entries.SEEK(invoice); found && !entries.EoF() && entries.RECHNR.value().toText() == invoice;
         entries.Skip()) {
        // Entry numbers are drawn in ascending order: the highest is the latest letter.
        const QString id = entries.MAHN_ID.value().toText().trimmed();
        // The first entry with a number beats the empty start value. level changes together with
        // latest, so both belong to the same entry.
        if (id > latest) {
            latest = id;
            level = entries.STUFE.value().toText().trimmed();
        }
    }
    return latest;
}

void TelvPrint::printDocument(const Kind& kind, const QString& number, const QString& file)
{
    // The totals are brought up to date before every print, as the windows do.
    const bool order = kind.source == Source::Order;
    // Constructing the object does the updating; it is not used again and has to stand before the
    // print.
    const AUF_RURI totals(number, order ? QStringLiteral("A") : QStringLiteral("R"), QStringLiteral("R"));
    PrintRequest request = order ? OrderPrints::order(number) : OrderPrints::invoice(number);
    request.setPdfFile(file);
    registerPrinting(WindowCommands::standard());
    WINSHELL shell;
    // With a document kind the shell prints straight away, and no dialog needs to be operated.
    if (*kind.documentKind) {
        shell.SYSDRUCK(request, QString::fromLatin1(kind.documentKind));
        return;
    }
    // The user's way: the print-selection dialog, the definition of the report picked, "Drucken".
    shell.SYSDRUCK(request);
    auto* dialog = qobject_cast<DTADLGDRUCK*>(shell.FIRSTCHILD(QStringLiteral("DTADLGDRUCK")));
    // Without the dialog no part file is written, and run reports kNotWritten; the same happens
    // when no definition names the report.
    if (!dialog)
        return;
    dbSysDruck& definitions = dialog->sysDruck();
    for (definitions.GoTop(); !definitions.EoF(); definitions.Skip()) {
        if (definitions.D_REP_NAME.value().toText().trimmed().compare(QLatin1String(kind.report), Qt::CaseInsensitive)
            == 0) {
            // Prints the definition the table stands on, so the record must not be moved between
            // the match and this call.
            dialog->PSHDRUCKEN();
            break;
        }
    }
    dialog->PSHENDE();
    // The tool never enters an event loop, so pending deletions are carried out here, while the
    // shell still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TelvPrint::putInPlace(const QString& part, const QString& file)
{
    // A missing file also has size 0, so "not written" and "written empty" are treated alike, and
    // an existing target is kept.
    if (QFileInfo(part).size() <= 0) {
        QFile::remove(part);
        return false;
    }
    // QFile::rename does not overwrite, so the old file has to go first.
    QFile::remove(file);
    return QFile::rename(part, file);
}

// The kinds the windows print: the offer view and the order print of the order window, the
// confirmation, delivery-note and invoice buttons of the invoice register, the dunning letters.
const TelvPrint::Kind* TelvPrint::kindOf(const QString& word)
{
    // Static, because run keeps a pointer to the entry. The words are in lower case, and run
    // lowers its argument to match.
    static const TelvPrint::Kind kinds[] = {
        {"angebot", Source::Order, "ANGEBOT", "", "Das Angebot"},
        {"auftrag", Source::Order, "", "Auftrag.rpt", "Der Auftrag"},
        {"bestaetigung", Source::Invoice, "BESTAETIGUNG", "", "Die Rechnung"},
        {"lieferschein", Source::Invoice, "LIEFERSCHEIN", "", "Die Rechnung"},
        {"rechnung", Source::Invoice, "RECHNUNG", "", "Die Rechnung"},
        {"mahnung", Source::Dunning, "", "", "Die Rechnung"},
    };
    for (const TelvPrint::Kind& kind : kinds)
        if (word == QLatin1String(kind.word))
            return &kind;
    return nullptr;
}

} // namespace tools
