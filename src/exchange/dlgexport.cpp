/*
 * Runs the notebook export from its dialog. The buttons reach their methods by control name;
 * PSHKOPIERE asks chosen() for the groups, lets check() read the folders and test them, then
 * copies the files of each chosen group one after the other. The flags of chosen() and the list
 * MasterExport::groups() share one index, so both must keep the same order.
 */
#include "exchange/dlgexport.h"

#include "db/base/datafolder.h"
#include "exchange/exchange_form.h"
#include "exchange/master_export.h"
#include "platform/gui/message_service.h"

#include <QCheckBox>
#include <QCoreApplication>

DLGEXPORT::DLGEXPORT(QWidget* owner)
    : DLGEXPORT_VO(owner)
{
    bindCommands<DLGEXPORT>({{"PSHALLE", &DLGEXPORT::PSHALLE},
                             {"PSHKOPIERE", &DLGEXPORT::PSHKOPIERE},
                             {"PSHHILFE", &DLGEXPORT::PSHHILFE},
                             {"PSHENDE", &DLGEXPORT::PSHENDE}});
    m_exchangeFolder = ExchangeForm::folder(*this);
}

void DLGEXPORT::PSHENDE()
{
    reject();
}

void DLGEXPORT::PSHHILFE()
{
    ExchangeForm::help(this);
}

void DLGEXPORT::PSHALLE()
{
    // From here on every group counts as chosen for the life of the dialog, even when a box is
    // cleared again by hand.
    m_alle = true;
    for (const MasterExport::Group& group : MasterExport::groups())
        control<QCheckBox>(QString::fromLatin1(group.box))->setChecked(true);
}

std::vector<bool> DLGEXPORT::chosen() const
{
    std::vector<bool> chosen;
    for (const MasterExport::Group& group : MasterExport::groups())
        chosen.push_back(m_alle || control<QCheckBox>(QString::fromLatin1(group.box))->isChecked());
    return chosen;
}

MasterExport::Check DLGEXPORT::check()
{
    m_exchangeFolder = ExchangeForm::folder(*this);
    m_dataFolder = db::dataFolder().trimmed();
    return MasterExport::check(m_dataFolder, m_exchangeFolder, chosen());
}

bool DLGEXPORT::EXIM_CHECKOPEN(const QString&)
{
    return check() == MasterExport::Check::Ok;
}

void DLGEXPORT::PSHKOPIERE()
{
    const std::vector<bool> groups = chosen();
    switch (check()) {
    // check() has already told the user why.
    case MasterExport::Check::Refused:
        break;
    case MasterExport::Check::Missing:
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Es Fehlen Dateien"));
        break;
    case MasterExport::Check::Ok:
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (!groups[i])
                continue;
            for (const MasterExport::File& file : MasterExport::groups()[i].files) {
                ExchangeForm::status(*this, QString::fromLatin1(file.status));
                // Lets the new status text be painted during the run, yet holds back clicks and
                // keys, so no button starts a second run or closes the dialog meanwhile.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                if (!MasterExport::copy(m_dataFolder, m_exchangeFolder, file))
                    platform::gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Datei konnte nicht kopiert werden"));
            }
        }
        break;
    }
    PSHENDE();
}
