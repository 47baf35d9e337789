/*
 * Runs the notebook import from its dialog. PSHIMPORT hands OrderImport the folder and two
 * callbacks: one draws an order number with the home currency, the other shows each order in the
 * status line. The dialog closes afterwards, also when the folder field is empty.
 */
#include "exchange/dlgimport.h"

#include "db/base/settingscounters.h"
#include "exchange/exchange_form.h"
#include "exchange/order_import.h"
#include "util/getsysdbf.h"

#include <QCoreApplication>

DLGIMPORT::DLGIMPORT(QWidget* owner)
    : DLGIMPORT_VO(owner)
{
    bindCommands<DLGIMPORT>({{"PSHIMPORT", &DLGIMPORT::PSHIMPORT},
                             {"PSHENDE", &DLGIMPORT::PSHENDE},
                             {"PSHHILFE", &DLGIMPORT::PSHHILFE}});
    m_pfad = ExchangeForm::folder(*this);
}

double DLGIMPORT::NEUE_AUFTRAGS_NUMMER()
{
    const double nummer = SettingsCounters::orderNumber();
    // Without a number the currency keeps its former value; OrderImport takes no order over under
    // number 0.
    if (nummer != 0)
        m_waehrung = GETSYSDBF(QStringLiteral("S_STR9")).toText();
    return nummer;
}

void DLGIMPORT::PSHIMPORT()
{
    m_pfad = ExchangeForm::folder(*this);
    if (!m_pfad.isEmpty()) {
        OrderImport::run(
            m_pfad,
            [this] {
                // Drawn first, because the call also fills m_waehrung, which the next line passes
                // on.
                const double nummer = NEUE_AUFTRAGS_NUMMER();
                return OrderImport::Number{nummer, m_waehrung};
            },
            [this](const QString& auftrag) {
                ExchangeForm::status(*this, auftrag);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    }
    PSHENDE();
}

void DLGIMPORT::PSHENDE()
{
    reject();
}

void DLGIMPORT::PSHHILFE()
{
    ExchangeForm::help(this);
}
