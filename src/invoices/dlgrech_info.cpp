/*
 * Computes and prints the figures for one range of invoice dates. On construction the first and
 * last day of the year go into the two date fields, then the currency and the figures are filled
 * in. Recalculation reads the dates from the fields and keeps none of them, while printing stores
 * them in m_von and m_bis for PRN_RURI to pass on. So a printed list follows the text now in the
 * fields, not the figures last shown.
 */
#include "invoices/dlgrech_info.h"

#include "db/base/dbsysdbf.h"
#include "invoices/date_field.h"
#include "invoices/prn_ruri.h"
#include "invoices/turnover_statistics.h"
#include "platform/gui/field_edit.h"
#include "platform/runtime/number_format.h"

using platform::gui::FieldEdit;
using platform::runtime::Date;

namespace {

// A sum as the overview shows it: two decimals, decimal comma.
QString sumText(Money value)
{
    return QString::fromStdString(platform::runtime::formatGerman(value.value(), 2, false));
}

} // namespace

DLGRECH_INFO::DLGRECH_INFO(QWidget* owner)
    : DLGRECH_INFO_VO(owner)
{
    addCommands<DLGRECH_INFO>({{"PSHUMSATZ", &DLGRECH_INFO::PSHUMSATZ},
                               {"PSHDIA", &DLGRECH_INFO::PSHDIA},
                               {"PSHDRUCK", &DLGRECH_INFO::PSHDRUCK},
                               {"PSHDRUCK2", &DLGRECH_INFO::PSHDRUCK2},
                               {"PSHLAUFMAHN", &DLGRECH_INFO::PSHLAUFMAHN},
                               {"PSHMAHNGEB", &DLGRECH_INFO::PSHMAHNGEB},
                               {"PSHABBRUCH", &DLGRECH_INFO::PSHABBRUCH}});
    // RECHNE further down reads these fields, so they must hold their text before it is called.
    // Opened in 2024, the dialog starts with 01.01.2024 to 31.12.2024.
    const QString year = QString::number(Date::today().year());
    control<FieldEdit>(QStringLiteral("SLEVON"))->setText(QStringLiteral("01.01.") + year);
    control<FieldEdit>(QStringLiteral("SLEBIS"))->setText(QStringLiteral("31.12.") + year);
    WAEHRUNG();
    RECHNE();
    setHelpTopic(QStringLiteral("Rechnungsumsatz"));
}

void DLGRECH_INFO::showText(const char* field, const QString& text)
{
    control<FieldEdit>(QString::fromLatin1(field))->setText(text);
}

void DLGRECH_INFO::WAEHRUNG()
{
    dbSYSdbf settings;
    // The currency text comes from the first settings record.
    settings.GoTop();
    showText("SLEWAEHRUNG", settings.S_STR9.value());
    settings.Close();
}

void DLGRECH_INFO::RECHNE()
{
    const Date von = readDateField(*control<FieldEdit>(QStringLiteral("SLEVON")));
    const Date bis = readDateField(*control<FieldEdit>(QStringLiteral("SLEBIS")));
    // Returning here leaves the figures of the previous calculation on display.
    if (von.isEmpty() || bis.isEmpty())
        return;
    const TurnoverStatistics figures(von, bis);
    showText("SLEUNB", QString::number(figures.unbezahlt));
    showText("SLEUNB_SUM", sumText(figures.unbezahltSumme));
    showText("SLEBEZ", QString::number(figures.bezahlt));
    showText("SLEBEZ_SUM", sumText(figures.bezahltSumme));
    showText("SLETWB", QString::number(figures.teilweise));
    showText("SLETWB_SUM", sumText(figures.teilweiseSumme));
    showText("SLEDIFF_SUM", sumText(figures.differenzSumme));
    showText("SLEGESUNB", sumText(figures.offen()));
    showText("SLEGESBEZ", sumText(figures.gebucht()));
}

void DLGRECH_INFO::printList(const QString& reportFile)
{
    m_von = Date::fromGerman(control<FieldEdit>(QStringLiteral("SLEVON"))->text().toStdString());
    m_bis = Date::fromGerman(control<FieldEdit>(QStringLiteral("SLEBIS"))->text().toStdString());
    // Equal dates pass, so a single day can be printed.
    if (!m_von.isEmpty() && !m_bis.isEmpty() && m_von <= m_bis)
        PRN_RURI(reportFile);
}

// Uses the range last stored by printList; called on its own it does not read the fields.
void DLGRECH_INFO::PRN_RURI(const QString& reportFile)
{
    printInvoiceList(this, reportFile, m_von, m_bis);
}
