// A business day on a fresh data folder, through the windows' own commands: goods received, an
// offer that becomes an order and then an invoice, a credit on it, its payment in two parts,
// another invoice made in the register and cancelled, a third one partly paid, and the dunning run
// on three later dates with the review printing the reminder. After every step the books must add
// up: open amounts, stock, dunning and the overview (Books).
#include "working_day.h"

#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbmahnung.h"
#include "dunning/dtadlgmahnneu.h"
#include "dunning/mahnabfrage.h"
#include "invoices/dlgrechstorno.h"
#include "invoices/dtadlgrechart_edit.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/field_edit.h"
#include "platform/report/preview_window.h"
#include "temp_data_folder.h"

#include <QFile>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;

namespace {

// The box of a run that made letters: the count of each step.
QString madeSummary(int reminders, int first, int second, int third, int collections)
{
    QString text = QStringLiteral("Es wurden erzeugt!\r\n");
    const std::pair<const char*, int> lines[] = {{"Erinnerungen: ", reminders}, {"1 Mahnung:    ", first},
                                                 {"2 Mahnung:    ", second},    {"3 Mahnung:    ", third},
                                                 {"Inkassofälle:   ", collections}};
    for (const auto& [label, count] : lines)
        text += QStringLiteral("\r\n") + QString::fromUtf8(label) + QStringLiteral("%1  ").arg(count, 3);
    return text;
}

class BusinessDay : public telv::test::WorkingDay {
protected:
    BusinessDay()
    {
        addCustomers({{"00012", "Berger", "Anna", "Berlin", "12345", "D"}, {"00008", "Neumann", "Nina", "Kiel", "24103", "D"}});
        addArticles({{"Z-1", 11, "Zelt", 100, 60, 19, "Tag", "Partyzelt 3 x 6 m"},
                     {"T-1", 13, "Tisch", 20, 10, 19, "Stk", "Stehtisch"}});
        // The dunning run looks back 90 days and keeps due dates where they fall.
        settings({{"S_L2", false}, {"S_N10", 90.0}});
        shell.show();
    }

    void orderPosition(const telv::test::ArticlePick& pick, const char* quantity)
    {
        WorkingDay::orderPosition(*m_order, pick, quantity);
    }
    // The same in the register's position editor.
    void invoicePosition(const telv::test::ArticlePick& pick, const char* quantity)
    {
        articlePicks.expect(pick);
        expectEditor([quantity](DTADLGRECHART_EDIT& editor) {
            editor.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(QString::fromLatin1(quantity));
        });
        window->PSHARTPOS();
    }
    void pay(const QString& rechnum, const char* amount) { WorkingDay::pay(*window, rechnum, amount); }
    QString money(const QString& rechnum) const
    {
        return invoiceText(rechnum, "I_BRU_RURI") + " / " + invoiceText(rechnum, "I_ZAHLT") + " / "
               + window->editPage().control<QLineEdit>(QStringLiteral("I_DIFF"))->text().trimmed();
    }
    // The dunning run on a later day; `summary` the box it ends with.
    void dunOn(int days, const QString& summary)
    {
        messages.expectBox(QStringLiteral("INFO Mahnwesen!"), summary);
        MAHNABFRAGE run(true, {}, m_today.addDays(days));
        messages.verify();
    }
    QString german(int days) const { return QString::fromStdString(m_today.addDays(days).toGerman()); }
    // The entries of the invoice in the order they were made, each as level, date of the letter,
    // deadline, open amount and flag, separated by " | ".
    static QString entriesOf(const QString& rechnum)
    {
        QStringList made;
        dbMahnung entries;
        const auto day = [](const db::Field& field) { return QString::fromStdString(field.value().toDate().toGerman()); };
        for (entries.GoTop(); !entries.EoF(); entries.Skip(1)) {
            if (entries.RECHNR.value().toText().trimmed() != rechnum)
                continue;
            made << (entries.STUFE.value().toText() + QLatin1Char(' ') + day(entries.M_DATUM) + QLatin1Char(' ')
                     + day(entries.FRIST_AB) + QLatin1Char(' ') + QString::number(entries.I_DIFF.value().toNumber(), 'f', 2)
                     + QLatin1Char(' ') + entries.BE_FLAG.value().toText())
                        .trimmed();
        }
        entries.Close();
        return made.join(QStringLiteral(" | "));
    }

    DTAMIET_AUFT* m_order = nullptr;
};

} // namespace

TEST_F(BusinessDay, FromTheOfferToTheThirdDunningRun)
{
    const QString first = invoiceNumber(41);
    const QString second = invoiceNumber(42);
    const QString third = invoiceNumber(43);

    // Ten tents and five tables arrive.
    receive(11, "10");
    receive(13, "5");
    expectBooks("goods received");

    // An offer for Anna Berger: two tents and a table.
    m_order = new DTAMIET_AUFT(&shell);
    shell.showChild(m_order);
    m_order->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    customerPicks.expect({QStringLiteral("00012"), QStringLiteral("Berger"), QStringLiteral("Anna")});
    m_order->MENUCOMMAND(QStringLiteral("PSHNEU"));
    orderPosition(article("Z-1", "Zelt", 100, 11, "00012"), "2");
    orderPosition(article("T-1", "Tisch", 20, 13, "00012"), "1");
    expectPick(QStringLiteral(" S T A T U S "), 3, false);
    m_order->PSHSTATUS();
    EXPECT_EQ(m_order->orders().A_STATUS.value().trimmed(), "ANGEBOT");
    m_order->PSHANGEBOTSANSICHT();
    EXPECT_EQ(printed, QStringList({"ANGEBOT"}));
    expectBooks("offer");

    // The customer orders; the order becomes the first invoice, printed and booked out of stock.
    expectPick(QStringLiteral(" S T A T U S "), 2, false);
    m_order->PSHSTATUS();
    EXPECT_EQ(m_order->orders().A_STATUS.value().trimmed(), "IN ARBEIT");
    m_order->PSHAUFT_BUCH();
    EXPECT_EQ(printed, QStringList({"ANGEBOT", "RECHNUNG"}));
    EXPECT_EQ(invoiceText(first, "I_BRU_RURI"), "261.80") << "(200 + 20) x 1.19";
    EXPECT_EQ(invoiceText(first, "I_RURI_DAT"), QString::fromStdString(m_today.toGerman()));
    EXPECT_EQ(sold(11).toNumber(), 2);
    expectBooks("invoice");
    m_order->PSHENDE();

    // A credit of 21,80 in the register counts at once.
    open(true);
    show(first);
    auto* credit = window->editPage().control<FieldEdit>(QStringLiteral("I_GUTSCHR"));
    credit->setText(QStringLiteral("21,80"));
    credit->setModified(true);
    QTest::keyClick(credit, Qt::Key_Return);
    EXPECT_EQ(money(first), "240.00 / 0.00 / 240,00");
    expectBooks("credit");

    // Paid in two parts.
    pay(first, "100,00");
    EXPECT_EQ(money(first), "240.00 / 100.00 / 140,00");
    expectBooks("first part");
    pay(first, "140,00");
    EXPECT_EQ(money(first), "240.00 / 240.00 / 0,00");
    expectBooks("second part");

    // Three tents for Nina Neumann, invoiced in the register and printed, then cancelled.
    customerPicks.expect({QStringLiteral("00008"), QStringLiteral("Neumann"), QStringLiteral("Nina")});
    window->PSHNEU();
    EXPECT_EQ(window->invoices().I_RECHNUM.value(), second);
    invoicePosition(article("Z-1", "Zelt", 100, 11, "00008"), "3");
    window->PSHDRUCKEZEZEDAZO();
    EXPECT_EQ(sold(11).toNumber(), 5);
    expectBooks("second invoice");
    messages.expectDialog<DLGRECHSTORNO>(QStringLiteral("dlgRuriStorno_VO"), [](DLGRECHSTORNO& dialog) { dialog.PSHSTORNO(); });
    window->PSHSTORNIEREN();
    EXPECT_EQ(invoiceText(second, "I_LEER7"), QString::fromStdString(m_today.toGerman()));
    EXPECT_EQ(sold(11).toNumber(), 2);
    EXPECT_EQ(money(second), "357.00 / 0.00 / 0,00");
    expectBooks("cancellation");

    // Two tables for her, printed, of which she pays 7,60.
    customerPicks.expect({QStringLiteral("00008"), QStringLiteral("Neumann"), QStringLiteral("Nina")});
    window->PSHNEU();
    invoicePosition(article("T-1", "Tisch", 20, 13, "00008"), "2");
    window->PSHDRUCKEZEZEDAZO();
    pay(third, "7,60");
    EXPECT_EQ(money(third), "47.60 / 7.60 / 40,00");
    expectBooks("third invoice");
    window->PSHENDE();

    // 30 days later the reminder and letter 1 are both overdue: the run sends the reminder alone,
    // dated that day, with ten days to pay. The paid and the cancelled invoice are left alone.
    dunOn(30, madeSummary(1, 0, 0, 0, 0));
    EXPECT_EQ(entriesOf(third), "M0 " + german(30) + " " + german(40) + " 40.00");
    EXPECT_TRUE(entriesOf(first).isEmpty());
    EXPECT_TRUE(entriesOf(second).isEmpty());
    expectBooks("first dunning run");

    // The review saves the reminder as PDF: it counts as printed and is settled at closing.
    {
        dbKopf_Fus texts;
        ASSERT_TRUE(texts.GoTop() && (texts.EoF() ? texts.append() : texts.RLOCK()));
        texts.RF_02.assign(QStringLiteral("JA"));
        ASSERT_TRUE(texts.Commit() && texts.UNlock());
        texts.Close();
    }
    const QString pdf = QString::fromStdString((telv::test::artifactFolder() / "erinnerung_geschaeftstag.pdf").string());
    QFile::remove(pdf);
    {
        DTADLGMAHNNEU review(&shell);
        messages.expectDialog(QStringLiteral("KitPreview"), [this, &pdf](QDialog& dialog) {
            messages.expectChooser(pdf);
            static_cast<platform::report::PreviewDialog&>(dialog).preview().savePdf();
            dialog.reject();
        });
        review.PSHDRUCKEN();
        review.PSHOK();
    }
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(entriesOf(third), "M0 " + german(30) + " " + german(40) + " 40.00 F");
    expectBooks("reminder printed");

    // On the reminder's deadline nothing is due yet, and the box says which setting chose the
    // invoices looked at.
    dunOn(40, QStringLiteral("Es ist keine Mahnung fällig.\r\n\r\nGeprüft wurden die Rechnungen vom ") + german(-50)
                  + QStringLiteral(" bis ") + german(40)
                  + QStringLiteral(".\r\nDiesen Zeitraum bestimmt \"minus -Tage\" (90) in den Mahnungseinstellungen der "
                                   "Grunddaten."));
    expectBooks("second dunning run");

    // The day after: letter 1.
    dunOn(41, madeSummary(0, 1, 0, 0, 0));
    EXPECT_EQ(entriesOf(third),
              "M0 " + german(30) + " " + german(40) + " 40.00 F | M1 " + german(41) + " " + german(51) + " 40.00");
    EXPECT_TRUE(entriesOf(second).isEmpty());
    expectBooks("third dunning run");
}
