#include "reportmanager/report_copies.h"

#include "db/base/datafolder.h"
#include "db/settings/sysdrucknames.h"
#include "platform/gui/message_service.h"

#include <QFile>
#include <algorithm>

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;

namespace reportmanager {
namespace {

constexpr int kDescriptionWidth = 50;

// The file's name without folder and without everything from its first point on.
QString fileBase(const QString& name)
{
    QString base = name.trimmed();
    base = base.mid(std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\'))) + 1);
    return base.left(base.indexOf(QLatin1Char('.')));
}

// Whether any definition of the table, in any area, names `file` as its report or alternative.
bool namedByADefinition(const QString& file)
{
    dbSysDruck all;
    all.SETORDER(QString());
    for (bool more = all.GoTop() && !all.EoF(); more; more = all.Skip() && !all.EoF())
        for (const db::Field* name : {&all.D_REP_NAME, &all.D_REP_NEU})
            if (name->value().toText().trimmed().compare(file, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

} // namespace

bool ReportCopies::isCopy(const QString& reportName)
{
    return fileBase(reportName).toUpper().endsWith(QLatin1String("_COPY"));
}

QString ReportCopies::newName(const QString& source) const
{
    QStringList names;
    dbSysDruck area;
    area.SETORDER(QStringLiteral("D_02"));
    area.ORDERSCOPE(ScopeEnd::Top, FieldValue(m_areaWord.toUpper()));
    area.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(m_areaWord.toUpper()));
    for (bool more = area.GoTop() && !area.EoF(); more; more = area.Skip() && !area.EoF())
        if (area.D_INDEX_2.value().toText() == m_areaWord)
            names << fileBase(area.D_REP_NAME.value().toText());
    area.Close();
    return db::SysDruckNames::copyName(fileBase(source), names);
}

QString ReportCopies::copyFile(const QString& source, const QString& copy) const
{
    const QString folder = db::dataFolder();
    const auto from = db::SysDruckNames::reportFile(folder, source);
    if (!from)
        return {};
    // The file a deleted copy left behind is replaced; a file another definition names is kept
    // (another station may just have made it), and so is a name the record cannot hold.
    const auto existing = db::SysDruckNames::reportFile(folder, copy);
    const bool free = copy.size() <= db::SysDruckNames::kNameWidth && (!existing || !namedByADefinition(copy));
    const bool copied = free && (!existing || QFile::remove(*existing)) && QFile::copy(*from, folder + copy);
    if (!copied) {
        platform::gui::infoBox(QStringLiteral("Hinweis"),
                               QStringLiteral("Neue Datei ") + copy + QStringLiteral(" konnte nicht erstellt werden."));
        return {};
    }
    return copy;
}

std::vector<platform::gui::FieldChange> ReportCopies::definitionOf(dbSysDruck& table, const QString& copy)
{
    std::vector<platform::gui::FieldChange> values;
    platform::dataserver::DataServer& server = table.server();
    for (int position = 1; position <= server.fieldCount(); ++position) {
        const platform::dataserver::FieldSpec spec = server.fieldSpec(position);
        if (spec.type == 'M')
            continue;
        const QString name = spec.label.name.toUpper();
        FieldValue value = table.FIELDGET(name);
        if (name == QLatin1String("D_REP_NAME"))
            value = FieldValue(copy);
        else if (name == QLatin1String("D_BESCHR"))
            value = FieldValue((QStringLiteral("KOPIE- ") + value.toText().trimmed()).left(kDescriptionWidth));
        else if (name == QLatin1String("D_VOR_REP"))
            value = FieldValue(QString());  // one template of a kind per area: the source keeps it
        values.push_back({name, value});
    }
    return values;
}

} // namespace reportmanager
