// Loading and saving report files; the XML itself is read in report_xml_reader.cpp and written in
// report_xml_writer.cpp.
#include "platform/report/report_file.h"

#include "platform/dbf/file_finder.h"

#include <QFile>
#include <QSaveFile>

namespace platform::report {

Result<ReportFile> ReportFile::load(const QString& path)
{
    const auto found = dbf::FileFinder::find(path.toStdString());
    if (!found)
        return makeError(ErrorCode::NotFound,
                         QStringLiteral("Die Berichtsdatei »%1« wurde nicht gefunden.").arg(path).toStdString(),
                         path.toStdString());
    QFile file(QString::fromStdString(*found));
    if (!file.open(QIODevice::ReadOnly))
        return makeError(ErrorCode::IoError,
                         QStringLiteral("Die Berichtsdatei »%1« kann nicht gelesen werden: %2")
                             .arg(path, file.errorString())
                             .toStdString(),
                         path.toStdString());
    // The file is opened under the name the finder returned, but parse gets the path the caller
    // asked for, as the error messages above do.
    return parse(file.readAll(), path);
}

QByteArray ReportFile::toXml() const
{
    // The models are compared by value, so a change that was taken back yields the loaded bytes
    // again. A new model has no loaded bytes and is serialized.
    if (!m_loadedXml.isEmpty() && m_model == m_loaded)
        return m_loadedXml;
    return serialize(m_model);
}

Status ReportFile::save(const QString& path) const
{
    QSaveFile file(path);
    const QByteArray xml = toXml();
    // The order matters: each step runs only if the one before succeeded, and a short write counts
    // as failure. The target is replaced by commit() alone, so an error before it leaves the old
    // file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        return makeError(ErrorCode::IoError,
                         QStringLiteral("Die Berichtsdatei »%1« kann nicht geschrieben werden: %2")
                             .arg(path, file.errorString())
                             .toStdString(),
                         path.toStdString());
    return success();
}

} // namespace platform::report
