#include "dunning/dunning_letter.h"

#include "db/base/datafolder.h"
#include "db/settings/dbkopf_fus.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"

namespace dunning {
namespace {

using platform::report::DataSource;

const QString kMessage = QStringLiteral("Please Wait...Printing in Progress");

// The entry, its customer and the header and footer record, as the letter reports name them.
std::vector<DataSource> sources(const QString& folder)
{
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
    const bool preview = kopfFus.GoTop() && kopfFus.PreviewWanted();
    kopfFus.Close();
    return preview;
}

} // namespace

DunningLetter::DunningLetter(QString reportName) : m_reportName(std::move(reportName)) {}

bool DunningLetter::print(QWidget* owner, const QString& mahnId)
{
    const QString folder = db::dataFolder();
    const QString named = folder + m_reportName;
    const auto found = platform::dbf::FileFinder::find(named.toStdString());
    if (!found) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Report ") + named + QStringLiteral(" nicht vorhanden."));
        return false;
    }
    const bool preview = previewWanted();
    platform::report::KitReport report(owner, QString::fromStdString(*found), folder, sources(folder));
    report.SetSortOrder(QStringLiteral("mahnung.Mahn_ID M01"));
    // The report covers that entry only. Its number goes in as a value of the "?" marks, never as
    // expression text, so a stored number cannot change what the report reads.
    const auto key = platform::runtime::Value::text(mahnId.leftJustified(9).toStdString());
    report.SeekExpression(QStringLiteral(" ? "));
    report.WhileExpression(QStringLiteral("(mahnung.Mahn_ID >= ? .and. mahnung.Mahn_ID <= ?) "));
    report.SetSearchParameters({key, key});
    if (!report.IsValid())
        return false;
    bool printed = false;
    if (preview) {
        printed = report.PrintPreview(QStringLiteral("Telv - Mahndruck"), QStringLiteral("PRINT.PRN"),
                                      QStringLiteral("TELV DATENSYSTEME Report"), kMessage, true, 1)
                  && report.PreviewOutput();
    } else {
        report.SetPrinterDevice(m_printer);
        printed = report.Print(QStringLiteral("TELV-MAHN"), QStringLiteral("print.prn"), QStringLiteral("Telv-Mahndruck"),
                               kMessage);
        if (!printed)
            platform::gui::infoBox(QStringLiteral("ACHTUNG!"), report.ErrorText());
    }
    report.Close();
    return printed;
}

} // namespace dunning
