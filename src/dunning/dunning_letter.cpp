/*
 * Prints one dunning entry's letter or writes it as a PDF by setting up a report over three
 * tables. Both ways find the report file first, then open the report, narrow it to the entry with
 * select() and ask IsValid() before any output. The caller learns from the returned bool whether a
 * letter came out, and DunningEntriesDialog sets its status word by that.
 */
#include "dunning/dunning_letter.h"

#include "db/base/datafolder.h"
#include "db/settings/dbkopf_fus.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"
#include "print/platzhalter.h"
#include "util/getsysdbf.h"

namespace dunning {
namespace {

using platform::report::DataSource;

const QString kMessage = QStringLiteral("Please Wait...Printing in Progress");

// The entry, its customer and the header and footer record, as the letter reports name them.
std::vector<DataSource> sources(const QString& folder)
{
    // The aliases are the names the report's expressions use, as in "mahnung.Mahn_ID" in select().
    // Folder and file name are joined as they are, so the folder must end in a separator.
    const auto source = [&folder](const char* alias, const char* table, const char* index, const char* tag) {
        return DataSource{QString::fromLatin1(alias), folder + QString::fromLatin1(table),
                          folder + QString::fromLatin1(index), QString::fromLatin1(tag), QStringLiteral("DBFCDX")};
    };
    return {source("MAHNUNG", "Mahnung.DBF", "MAHNUNG.CDX", "M01"), source("kunden", "kunden.DBF", "kunden.CDX", "k01"),
            source("kopf_fus", "kopf_fus.DBF", "kopf_fus.CDX", "K01")};
}

bool previewWanted()
{
    dbKopf_Fus kopfFus;
    // An empty table counts as no preview, and the letter then goes straight to the printer.
    const bool preview = kopfFus.GoTop() && kopfFus.PreviewWanted();
    // Closed before the report opens the same table as one of its sources.
    kopfFus.Close();
    return preview;
}

} // namespace

DunningLetter::DunningLetter(QString reportName) : m_reportName(std::move(reportName)) {}

std::optional<QString> DunningLetter::reportFile() const
{
    const QString named = db::dataFolder() + m_reportName;
    const auto found = platform::dbf::FileFinder::find(named.toStdString());
    if (!found) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Report ") + named + QStringLiteral(" nicht vorhanden."));
        return std::nullopt;
    }
    // Passes on the path the finder returned rather than the one put together above.
    return QString::fromStdString(*found);
}

// The number arrives without trailing blanks and is padded to nine characters again, to compare
// with the stored field: "123" gets six blanks. A longer number is not cut.
void DunningLetter::select(platform::report::KitReport& report, const QString& mahnId)
{
    report.SetSortOrder(QStringLiteral("mahnung.Mahn_ID M01"));
    // The report covers that entry only. Its number goes in as a value of the "?" marks, never as
    // expression text, so a stored number cannot change what the report reads.
    const auto key = platform::runtime::Value::text(mahnId.leftJustified(9).toStdString());
    report.SeekExpression(QStringLiteral(" ? "));
    // With one key as both lower and upper bound, the report ends at the first entry with another
    // number.
    report.WhileExpression(QStringLiteral("(mahnung.Mahn_ID >= ? .and. mahnung.Mahn_ID <= ?) "));
    report.SetSearchParameters({key, key});
}

bool DunningLetter::print(QWidget* owner, const QString& mahnId)
{
    const auto file = reportFile();
    if (!file)
        return false;
    const QString folder = db::dataFolder();
    const bool preview = previewWanted();
    platform::report::KitReport report(owner, *file, folder, sources(folder));
    select(report, mahnId);
    if (!report.IsValid())
        return false;
    bool printed = false;
    if (preview) {
        // The letters belong to the invoices: "Als PDF speichern" starts in their PDF folder.
        report.SetPdfFolder(PLATZHALTER::folderOf(GETSYSDBF(QStringLiteral("S_PDFRPFAD")).toText()));
        // PreviewOutput() is asked only if the preview itself succeeded. Just looking at the
        // letter and closing it gives false, so the entry is not marked as printed.
        printed = report.PrintPreview(QStringLiteral("Telv - Mahndruck"), QStringLiteral("PRINT.PRN"),
                                      QStringLiteral("TELV DATENSYSTEME Report"), kMessage, true, 1)
                  && report.PreviewOutput();
    } else {
        report.SetPrinterDevice(m_printer);
        printed = report.Print(QStringLiteral("TELV-MAHN"), QStringLiteral("print.prn"), QStringLiteral("Telv-Mahndruck"),
                               kMessage);
        // A box appears for a failed direct print only; closing a preview without output is the
        // user's choice and no error.
        if (!printed)
            platform::gui::infoBox(QStringLiteral("ACHTUNG!"), report.ErrorText());
    }
    report.Close();
    return printed;
}

bool DunningLetter::exportPdf(const QString& mahnId, const QString& path)
{
    const auto file = reportFile();
    if (!file)
        return false;
    const QString folder = db::dataFolder();
    platform::report::KitReport report(nullptr, *file, folder, sources(folder));
    select(report, mahnId);
    // PrintExport() runs only on a valid report. A refused report and a failed export both end in
    // the box below, whereas print() returns without a box when the report is refused.
    const bool written = report.IsValid()
                         && report.PrintExport(QStringLiteral("Telv-Mahndruck"), kMessage,
                                               platform::report::ExportType::RP_PDF, path);
    if (!written)
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"), report.ErrorText());
    report.Close();
    return written;
}

} // namespace dunning
