// The letter of one dunning entry: a fixed report file of the data folder ("Mahn00.rpt" for
// reminders and dunning letters, "MahnIK.rpt" for collection cases) run through the report kit over
// the entry, its customer and the header and footer record. Whether it goes to the preview or the
// printer is the dunning print option RF_02 of the header and footer record.
#pragma once

#include "platform/report/kit_report.h"

#include <QString>
#include <optional>

class QWidget;

namespace dunning {

class DunningLetter {
public:
    explicit DunningLetter(QString reportName);

    // Prints the letter of the entry `mahnId`, or shows it in a modal preview of `owner`. True when
    // the letter was printed: a preview counts only when its pages were printed or saved from it.
    // A missing report file is reported in a box; a report the kit refuses prints nothing.
    bool print(QWidget* owner, const QString& mahnId);

    // Writes the letter of the entry `mahnId` as the PDF file `path`, as the command-line print
    // does; what failed is said in a box. True when the file was written.
    bool exportPdf(const QString& mahnId, const QString& path);

    // The printer of the direct prints; the window keeps it for every letter it prints.
    platform::report::PtrDevice& printer() { return m_printer; }

private:
    // The report file in the data folder; nothing, after a box naming it, when it is missing.
    std::optional<QString> reportFile() const;
    // The report covers the one entry.
    static void select(platform::report::KitReport& report, const QString& mahnId);

    QString m_reportName;
    platform::report::PtrDevice m_printer;
};

} // namespace dunning
