#include "db/settings/sysdruckrun.h"

#include "util/runden.h"

namespace db {

std::optional<SysDruckRun::Restriction> SysDruckRun::restriction(int mode, const QStringList& search)
{
    if (mode < 1 || mode > 5 || mode > search.size() || search[mode - 1].trimmed().isEmpty())
        return std::nullopt;
    const QString& element = search[mode - 1];
    switch (mode) {
    case 1:
    case 5:
        return Restriction{Restriction::Kind::Filter, element, {}, {}};
    case 2:
        return Restriction{Restriction::Kind::Seek, {}, element, {}};
    case 3:
        return Restriction{Restriction::Kind::SeekWhile, {}, search[1], element};
    default:
        return Restriction{Restriction::Kind::All, {}, {}, {}};
    }
}

std::vector<SysDruckRun::Variable> SysDruckRun::variables(const std::array<std::pair<QString, QString>, 5>& pairs,
                                                          const QStringList& request)
{
    std::vector<Variable> out;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const QString name = pairs[i].first.trimmed();
        if (name.isEmpty())
            continue;
        QString value = pairs[i].second.trimmed();
        if (static_cast<qsizetype>(i) < request.size()) {
            const QString& entry = request[static_cast<qsizetype>(i)];
            const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
            if (semicolon >= 0 && entry.left(semicolon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                value = entry.mid(semicolon + 1).trimmed();
        }
        out.push_back(Variable{name, value});
    }
    return out;
}

namespace {

QString orDefault(const QString& stored, const char* fallback)
{
    const QString word = stored.trimmed();
    return word.isEmpty() ? QString::fromLatin1(fallback) : word;
}

} // namespace

QString SysDruckRun::jobName(const QString& stored)
{
    return orDefault(stored, "ReportDruck");
}

QString SysDruckRun::printFile(const QString& stored)
{
    return orDefault(stored, "RPDRUCK.PRN");
}

QString SysDruckRun::message(const QString& stored)
{
    return orDefault(stored, "drucken....");
}

SysDruckRun::WindowState SysDruckRun::windowState(const QString& stored)
{
    const QString word = stored.trimmed();
    if (word == QLatin1String("SW_SHOWMAXIMIZED"))
        return WindowState::Maximized;
    if (word == QLatin1String("SW_SHOWMINIMIZED"))
        return WindowState::Minimized;
    return WindowState::Normal;
}

SysDruckRun::Zoom SysDruckRun::zoom(const QString& stored)
{
    const QString word = stored.trimmed();
    if (word.isEmpty() || word == QLatin1String("ZOOM_WHOLE_PAGE"))
        return Zoom::WholePage;
    if (word == QLatin1String("ZOOM_PAGE_WIDTH"))
        return Zoom::PageWidth;
    if (word == QLatin1String("ZOOM_100"))
        return Zoom::Percent100;
    return Zoom::KitDefault;
}

std::optional<double> SysDruckRun::marginInches(double centimetres)
{
    if (centimetres == 0.0)
        return std::nullopt;
    return RUNDEN(centimetres / 2.54, 3);
}

double SysDruckRun::marginCentimetres(double inches)
{
    return RUNDEN(inches * 2.54, 1);
}

} // namespace db
