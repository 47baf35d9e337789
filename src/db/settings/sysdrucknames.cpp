/*
 * Derives the names of alternative reports and report copies, and resolves a stored name to a file
 * in the data folder. reportToRun() relies on reportFile(), which lets only bare names through to
 * the file search.
 */
#include "db/settings/sysdrucknames.h"

#include "platform/dbf/file_finder.h"

#include <QRegularExpression>

namespace db {
namespace {

// Anchored at the end, so a name must lose its extension before it is matched.
const QRegularExpression& copySuffix()
{
    static const QRegularExpression suffix(QStringLiteral("_(\\d{3})_COPY$"), QRegularExpression::CaseInsensitiveOption);
    return suffix;
}

QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

QString SysDruckNames::alternativeName(const QString& version, const QString& reportName)
{
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    return (digits + reportName.trimmed()).left(kNameWidth);
}

QString SysDruckNames::copyName(const QString& source, const QStringList& areaNames)
{
    // Counts the copies of all reports in the area, not just those of the source: with
    // "Artikel_004_COPY.rpt" as the highest, copying "Kunde_002_COPY.rpt" gives
    // "Kunde_005_COPY.rpt". Without any copy the number is 001.
    int highest = 0;
    for (const QString& name : areaNames) {
        const QRegularExpressionMatch match = copySuffix().match(withoutExtension(name.trimmed()));
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    QString base = withoutExtension(source.trimmed());
    base.remove(copySuffix());
    return base + QStringLiteral("_%1_COPY.rpt").arg(highest + 1, 3, 10, QLatin1Char('0'));
}

bool SysDruckNames::isBareName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

std::optional<QString> SysDruckNames::reportFile(const QString& folder, const QString& storedName)
{
    const QString name = storedName.trimmed();
    if (!isBareName(name))
        return std::nullopt;
    const auto found = platform::dbf::FileFinder::find((folder + name).toStdString());
    if (!found)
        return std::nullopt;
    return QString::fromStdString(*found);
}

std::optional<QString> SysDruckNames::reportToRun(const QString& dataFolder, bool alternativeOn,
                                                  const QString& alternativeName, const QString& reportName)
{
    if (alternativeOn) {
        // An alternative that is not found or is no bare name falls through to the normal report
        // instead of ending the run.
        if (auto alternative = reportFile(dataFolder, alternativeName))
            return alternative;
    }
    return reportFile(dataFolder, reportName);
}

} // namespace db
