/*
 * Keeps the conversion mode in S_STR8 and the caption of its toggle in step. Both the toggle and
 * the opening of the page write the mode through RecordWriter, then read the field again for
 * showMode, so the caption follows the record and not the intended value.
 */
#include "settings/tabgrunddaten.h"

#include "platform/gui/message_service.h"
#include "settings/settings_pages_vo.h"
#include "shell/record_writer.h"

#include <QPushButton>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

TABGRUNDDATEN::TABGRUNDDATEN(platform::gui::CommandHost& owner, dbSYSdbf& settings)
    : FormPage(TABGRUNDDATEN_VO::spec(), owner, &settings.server()), m_settings(settings)
{
    addCommands<TABGRUNDDATEN>({{"PSHWECHSEL", &TABGRUNDDATEN::PSHWECHSEL}});
}

void TABGRUNDDATEN::PSHWECHSEL()
{
    if (platform::gui::questionBox(QStringLiteral("INFO!"), QStringLiteral("Möchten Sie die Berechnungsart wirklich ändern?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    // Only a leading asterisk leads back to "/"; any other content, even a blank, turns into "*".
    const QString mode = m_settings.S_STR8.value().startsWith(QLatin1Char('*')) ? QStringLiteral("/") : QStringLiteral("*");
    RecordWriter(m_settings).write(QStringLiteral("S_STR8"), mode);
    showMode(m_settings.S_STR8.value());
}

void TABGRUNDDATEN::EXPOSE()
{
    const QString mode = m_settings.S_STR8.value();
    // At EoF there is no record to repair, so nothing is written and the toggle shows DIVISION.
    if (!mode.startsWith(QLatin1Char('/')) && !mode.startsWith(QLatin1Char('*')) && !m_settings.EoF())
        RecordWriter(m_settings).write(QStringLiteral("S_STR8"), QStringLiteral("/"));
    showMode(m_settings.S_STR8.value());
}

void TABGRUNDDATEN::showMode(const QString& mode)
{
    control<QPushButton>(QStringLiteral("PSHWECHSEL"))
        ->setText(mode.startsWith(QLatin1Char('*')) ? QStringLiteral("MULTIPLIKATION") : QStringLiteral("DIVISION"));
}
