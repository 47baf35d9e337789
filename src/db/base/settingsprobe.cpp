#include "db/base/settingsprobe.h"

#include "db/base/dbsysdbf.h"
#include "platform/gui/message_service.h"

using platform::dataserver::FieldValue;
using platform::runtime::Date;

namespace {

const QString kField = QStringLiteral("S_D5");

// S_D5 as a reader sees it: a new instance on the first record, without a lock.
FieldValue readBack()
{
    dbSYSdbf reader;
    const FieldValue value = reader.FIELDGET(kField);
    reader.Close();
    return value;
}

bool probe(dbSYSdbf& settings, Date today)
{
    // append() leaves the new record locked; an existing record is locked here.
    const bool locked = settings.EoF() ? settings.append() : settings.RLOCK();
    if (!locked)
        return false;
    bool passed = !settings.FIELDPUT(kField, SettingsProbe::probeDate()).isNil() && settings.Commit()
                  && readBack() == FieldValue(SettingsProbe::probeDate());
    passed = passed && !settings.FIELDPUT(kField, today).isNil() && settings.Commit();
    settings.UNlock();
    return passed;
}

} // namespace

bool SettingsProbe::run(Date today)
{
    dbSYSdbf settings;
    const bool passed = settings.Used() && probe(settings, today);
    if (settings.Used())
        settings.Close();
    if (!passed) {
        platform::gui::infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Schreibrechte auf das Datenverzeichnis fehlen!\r\n\r\n")
                                                               + QStringLiteral("Das Programm wird verlassen"));
    }
    return passed;
}
