/*
 * Creates a "PDF" folder beside the program's folder and enters it in the blank folder fields of
 * the settings record. The folder is made and its length checked before the table is opened, so a
 * failure there leaves the settings untouched.
 */
#include "db/base/put_sysdbf_pdf_default.h"

#include "db/base/dbsysdbf.h"

#include <QDir>
#include <array>

namespace {

constexpr qsizetype kFieldWidth = 200;  // of the four folder fields

const std::array<QString, 4> kFolders{QStringLiteral("S_PDFAPFAD"), QStringLiteral("S_PDFBPFAD"),
                                      QStringLiteral("S_PDFLPFAD"), QStringLiteral("S_PDFRPFAD")};

bool anyEmpty(dbSYSdbf& settings)
{
    // Asked before locking, so a record with all four folders set is neither locked nor written.
    for (const QString& field : kFolders) {
        if (settings.FIELDGET(field).toText().trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

void PUT_SYSDBF_PDF_DEFAULT(const QString& programFolder)
{
    QDir parent(QDir::cleanPath(programFolder));
    if (!parent.cdUp() || !parent.mkpath(QStringLiteral("PDF")))
        return;
    const QString folder = QDir::toNativeSeparators(parent.filePath(QStringLiteral("PDF"))) + QDir::separator();
    // The length includes the closing separator; exactly 200 characters still fit.
    if (folder.size() > kFieldWidth)
        return;  // the field cannot hold it
    dbSYSdbf settings;
    if (!settings.Used())
        return;
    // The lock re-reads the record: a folder another station wrote meanwhile stays.
    if (!settings.EoF() && anyEmpty(settings) && settings.RLOCK()) {
        for (const QString& field : kFolders) {
            if (settings.FIELDGET(field).toText().trimmed().isEmpty())
                settings.FIELDPUT(field, folder);
        }
        settings.Commit();
        settings.UNlock();
    }
    settings.Close();
}
