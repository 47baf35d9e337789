// A dunning cycle on a fresh data folder: the fee of the reminder set in the dunning settings, the
// run at start-up, the review opened from the menu with the letter saved from its preview, the
// entry finished at closing, and a second run of the same day that makes nothing and says so.
#include "dunning_window_fixture.h"

#include "dunning/dlgmahngrundauswahl.h"
#include "dunning/dtadlgmahneinstell.h"
#include "dunning/dtadlgmahnneu.h"
#include "dunning/mahnabfrage.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/gridbrowser.h"
#include "util/getsysdbf.h"

#include <QAction>

using platform::runtime::Date;
using telv::test::DunningWindowFixture;

namespace {

class DunningFlow : public DunningWindowFixture {
protected:
    // Automatic run, working days, look-back days.
    static void switches(bool automatic, bool workingDays, int lookBack)
    {
        EXPECT_TRUE(PUTSYSDBF(QStringLiteral("S_L1"), automatic) && PUTSYSDBF(QStringLiteral("S_L2"), workingDays)
                    && PUTSYSDBF(QStringLiteral("S_N10"), lookBack));
    }
    void trigger(const char* command) { m_shell->menu().actions(QString::fromLatin1(command)).front()->trigger(); }
};

} // namespace

TEST_F(DunningFlow, FromTheRunToThePrintedReminder)
{
    writeEntries({});
    switches(true, true, 60);
    // The reminder's fee: 2,50.
    m_messages.expectDialog<DTADLGMAHNEINSTELL>(QStringLiteral("dtadlgMahnEinstell_VO"), [](DTADLGMAHNEINSTELL& d) {
        d.findChild<platform::gui::GridBrowser*>(QStringLiteral("GRDBROWSER"))->selectRow(0);
        d.pages()->select(QStringLiteral("TABMAHNGRUNDDATEN"));
        ASSERT_TRUE(d.pages()->page(1)->control<platform::gui::FieldEdit>(QStringLiteral("MAHNGEB"))
                        ->setValue(QStringLiteral("2,50")));
        d.PSHABBRUCH();
    });
    trigger("MAHNEINSTELL");

    // Invoice 000000123 of 05.03.2026: its reminder fell due on 19.03.2026. Made on 25.03.2026, it
    // gives ten days to pay, which end on Saturday 04.04.2026; Easter follows, so the deadline is
    // Tuesday 07.04.2026.
    const Date today = Date::fromYmd(2026, 3, 25);
    m_messages.expectBoxBeginning(QStringLiteral("INFO Mahnwesen!"), QStringLiteral("Es wurden erzeugt!\r\n\r\nErinnerungen:   1"));
    { MAHNABFRAGE run({}, {}, today); }
    const QStringList made = idsOf("000000123");
    ASSERT_EQ(made.size(), 1);
    const QByteArray id = made.front().toLatin1();
    EXPECT_EQ(entryField(id.constData(), "MAHNGEB"), "2.500");
    EXPECT_EQ(entryField(id.constData(), "M_DATUM"), "25.03.2026");
    EXPECT_EQ(entryField(id.constData(), "FRIST_AB"), "07.04.2026");

    setPreview(true);
    const QString pdf = artifact(QStringLiteral("erinnerung_ablauf.pdf"));
    m_messages.expectDialog<DLGMAHNGRUNDAUSWAHL>(QStringLiteral("dlgMahngrudauswahl_VO"),
                                                 [](DLGMAHNGRUNDAUSWAHL& d) { d.PSHNEU(); });
    m_messages.expectDialog<DTADLGMAHNNEU>(QStringLiteral("dtadlgMahnNeu_VO"), [this, &pdf](DTADLGMAHNNEU& d) {
        expectPreview(pdf);
        d.PSHDRUCKEN();
        d.PSHOK();
    });
    trigger("MAHNVERWALTUNG");
    EXPECT_EQ(entryField(id.constData(), "BE_STATUS"), "wurde gedruckt");
    EXPECT_EQ(entryField(id.constData(), "BE_FLAG"), "F");
    const QString text = pdfText(pdf);
    const QString amount = money(entryField(id.constData(), "RECHSUMME").toDouble());
    for (const QString& shown : {QStringLiteral("Zahlungserinnerung"), QStringLiteral("000000123"), amount,
                                 QStringLiteral("2,50"), QStringLiteral("25.03.2026"), QStringLiteral("Betrag bis zum 07.04.2026.")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("##ZD##")));

    // The same day again: nothing is made, and the box says which invoices were looked at.
    m_messages.expectBox(QStringLiteral("INFO Mahnwesen!"),
                         QStringLiteral("Es ist keine Mahnung fällig.\r\n\r\nGeprüft wurden die Rechnungen vom 24.01.2026 bis "
                                        "25.03.2026.\r\nDiesen Zeitraum bestimmt \"minus -Tage\" (60) in den "
                                        "Mahnungseinstellungen der Grunddaten."));
    { MAHNABFRAGE run({}, {}, today); }
    m_messages.verify();
    EXPECT_EQ(idsOf("000000123"), made);
}
