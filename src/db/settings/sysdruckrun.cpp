/*
 * Turns the stored fields of a print definition and the arrays of a print request into typed
 * values; no state is kept between calls. restriction() asks searchCheck() before it touches an
 * element, and variables() walks the pairs and the request side by side. The word functions trim
 * before they compare or fall back to a default, and the margin functions convert in both
 * directions with different precision.
 */
#include "db/settings/sysdruckrun.h"

#include "util/runden.h"

namespace db {

SysDruckRun::SearchCheck SysDruckRun::searchCheck(int mode, const QStringList& search)
{
    // Modes count from 1, so mode 3 needs at least three elements; this test has to come before
    // the index mode - 1 is used.
    if (mode < 1 || mode > search.size())
        return SearchCheck::TooShort;
    return search[mode - 1].trimmed().isEmpty() ? SearchCheck::Empty : SearchCheck::Ok;
}

std::optional<SysDruckRun::Restriction> SysDruckRun::restriction(int mode, const QStringList& search)
{
    // The check covers every mode, so mode 4 also needs a non-blank fourth element although its
    // restriction carries no text.
    if (mode > 5 || searchCheck(mode, search) != SearchCheck::Ok)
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

std::optional<std::vector<SysDruckRun::Variable>>
SysDruckRun::variables(const std::array<std::pair<QString, QString>, 5>& pairs, const QStringList& request)
{
    const auto unfilled = [](const QString& field) {
        qsizetype end = field.size();
        while (end > 0 && field[end - 1] == QLatin1Char(' '))
            --end;
        return field.left(end);
    };
    std::vector<Variable> out;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Variable slot{unfilled(pairs[i].first), unfilled(pairs[i].second)};
        // With two entries, pairs 3 to 5 keep their stored values; entries after the fifth are not
        // looked at.
        if (static_cast<qsizetype>(i) < request.size()) {
            const QString& entry = request[static_cast<qsizetype>(i)];
            // The first semicolon splits the entry, so "A;b;c" gives the name "A" and the value
            // "b;c".
            const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
            if (semicolon < 0)
                return std::nullopt;
            const QString name = entry.left(semicolon);
            // Two blank names would compare as equal, hence the second condition.
            if (name.trimmed().compare(slot.name.trimmed(), Qt::CaseInsensitive) == 0 && !name.trimmed().isEmpty())
                slot = Variable{name, entry.mid(semicolon + 1)};
        }
        if (!slot.name.trimmed().isEmpty())
            out.push_back(std::move(slot));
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
    // 2 cm gives 0.787 inches, and marginCentimetres() turns that back into 2.0.
    return RUNDEN(centimetres / 2.54, 3);
}

double SysDruckRun::marginCentimetres(double inches)
{
    return RUNDEN(inches * 2.54, 1);
}

} // namespace db
