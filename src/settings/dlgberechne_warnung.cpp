/*
 * Loads the four warning switches into check boxes and writes them back on OK. The constructor
 * keeps the state it read in m_read, and PSHOK() compares the ticks with it to decide whether to
 * write at all.
 */
#include "settings/dlgberechne_warnung.h"

#include "db/base/settingsswitches.h"
#include "shell/record_writer.h"

#include <QCheckBox>
#include <QCloseEvent>

DLGBERECHNE_WARNUNG::DLGBERECHNE_WARNUNG(QWidget* owner)
    : DLGBERECHNE_WARNUNG_VO(owner)
{
    bindCommands<DLGBERECHNE_WARNUNG>({{"PSHOK", &DLGBERECHNE_WARNUNG::PSHOK},
                                       {"PSHABBRUCH", &DLGBERECHNE_WARNUNG::PSHABBRUCH}});
    m_settings.GoTop();
    // An empty table is treated like an empty switch text, so SettingsSwitches alone decides what
    // the boxes then show.
    m_read = SettingsSwitches::warningBoxes(m_settings.EoF() ? QString() : m_settings.S_STR6.value());
    for (std::size_t i = 0; i < m_read.size(); ++i)
        boxes()[i]->setChecked(m_read[i]);
}

// The index ties this array to m_read and ticked(); another order here would store a tick under
// the wrong warning.
std::array<QCheckBox*, 4> DLGBERECHNE_WARNUNG::boxes() const
{
    return {control<QCheckBox>(QStringLiteral("CHKEINHEIT")), control<QCheckBox>(QStringLiteral("CHKPREISE")),
            control<QCheckBox>(QStringLiteral("CHKANZAHL")), control<QCheckBox>(QStringLiteral("CHKMWST"))};
}

std::array<bool, 4> DLGBERECHNE_WARNUNG::ticked() const
{
    std::array<bool, 4> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i)
        ticked[i] = boxes()[i]->isChecked();
    return ticked;
}

void DLGBERECHNE_WARNUNG::PSHOK()
{
    m_rueck = true;
    // Without a change nothing is written, so the record is left alone.
    if (ticked() != m_read)
        RecordWriter(m_settings).write(QStringLiteral("S_STR6"), SettingsSwitches::warningText(ticked()));
    accept();
}

void DLGBERECHNE_WARNUNG::PSHABBRUCH()
{
    m_rueck = false;
    reject();
}

void DLGBERECHNE_WARNUNG::closeEvent(QCloseEvent* event)
{
    // While the table refuses to close, the dialog stays open.
    if (!m_settings.Close()) {
        event->ignore();
        return;
    }
    DLGBERECHNE_WARNUNG_VO::closeEvent(event);
}
