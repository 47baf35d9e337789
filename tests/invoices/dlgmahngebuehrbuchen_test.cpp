// The dunning-fee booking dialog: what it shows, which entries "Buchen / Ende" takes and what
// the caller reads afterwards.
#include "invoices/dlgmahngebuehrbuchen.h"

#include "platform/gui/field_edit.h"
#include "scripted_message_service.h"

#include <gtest/gtest.h>

namespace {

using platform::gui::FieldEdit;
using platform::runtime::Date;
using telv::test::ScriptedMessageService;

const QString kForm = QStringLiteral("dlgMahngebuehrBuchen__VO");

QString fieldText(DLGMAHNGEBUEHRBUCHEN& dialog, const char* name)
{
    return dialog.control<FieldEdit>(QString::fromLatin1(name))->text();
}

TEST(DunningFeeDialog, ShowsTheLevelItsFeeTheCurrencyAndTheBookingSoFar)
{
    ScriptedMessageService messages;
    DLGMAHNGEBUEHRBUCHEN dialog(nullptr, {QStringLiteral("Mahnung 2"), QStringLiteral("   7.50"), QStringLiteral("EUR"),
                                          QStringLiteral(" 5.00"), QStringLiteral("01.03.2011")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mahnungsgebühren BUCHEN"));
    EXPECT_EQ(fieldText(dialog, "SLETXT"), "Mahnung 2");
    EXPECT_EQ(fieldText(dialog, "SLEVOR"), "   7.50");
    EXPECT_EQ(fieldText(dialog, "SLEW"), "EUR");
    EXPECT_EQ(fieldText(dialog, "SLEW1"), "EUR");
    EXPECT_EQ(fieldText(dialog, "SLEMB"), " 5.00");
    EXPECT_EQ(fieldText(dialog, "SLEMD"), "01.03.2011");
    for (const char* name : {"SLETXT", "SLEVOR", "SLEW", "SLEW1"})
        EXPECT_FALSE(dialog.control<FieldEdit>(QString::fromLatin1(name))->isEnabled()) << name;
    // The fee takes at most two digits before the point.
    auto* fee = dialog.control<FieldEdit>(QStringLiteral("SLEMB"));
    fee->clear();
    fee->setFocus();
    for (const QChar c : QStringLiteral("12345"))
        fee->insert(QString(c));
    EXPECT_EQ(fee->text(), "12.34");
    EXPECT_EQ(dialog.WAHL(), 0);
    EXPECT_TRUE(dialog.DATUM().isEmpty());
    EXPECT_EQ(dialog.BETRAG(), 0.0);
}

struct Entry {
    const char* datum;
    const char* betrag;
    bool accepted;  // WAHL 1 after the first press; otherwise the box and the dialog waits
    Date date;
    double fee;
};

TEST(DunningFeeDialog, BooksDateAndFeeTogetherOrClearsBoth)
{
    const Entry entries[] = {
        {"15.03.2011", "12.50", true, Date::fromYmd(2011, 3, 15), 12.5},
        {"", "", true, Date(), 0},
        {"15.03.2011", "", false, Date::fromYmd(2011, 3, 15), 0},
        {"15.03.2011", "00.00", false, Date::fromYmd(2011, 3, 15), 0},
        {"", "12.50", false, Date(), 12.5},
        {"31.02.2011", "12.50", false, Date(), 12.5},  // an impossible date is no date
        {"01.01.2012", "99.99", true, Date::fromYmd(2012, 1, 1), 99.99},
    };
    for (const Entry& e : entries) {
        ScriptedMessageService messages;
        DLGMAHNGEBUEHRBUCHEN dialog(nullptr, {});
        messages.expectDialog<DLGMAHNGEBUEHRBUCHEN>(kForm, [&](DLGMAHNGEBUEHRBUCHEN& d) {
            d.control<FieldEdit>(QStringLiteral("SLEMD"))->setText(QString::fromLatin1(e.datum));
            d.control<FieldEdit>(QStringLiteral("SLEMB"))->setText(QString::fromLatin1(e.betrag));
            if (!e.accepted)
                messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Bitte Datum und Betrag eingeben"));
            d.PSHOK();
            EXPECT_EQ(d.isVisible(), !e.accepted) << e.datum << " " << e.betrag;
            EXPECT_EQ(d.DATUM(), e.date) << e.datum;
            EXPECT_DOUBLE_EQ(d.BETRAG(), e.fee) << e.betrag;
            // Cancelled after a refused entry: the values stay, WAHL stays 0.
            if (!e.accepted)
                d.PSHABBRUCH();
        });
        dialog.Show();
        EXPECT_EQ(dialog.WAHL(), e.accepted ? 1 : 0) << e.datum << " " << e.betrag;
        messages.verify();
    }
}

// What the keyboard can put into the fee: no sign, no letters, no thousands, two digits before
// the point, which a decimal comma also types; whatever is typed, the fee booked is the one the
// field shows.
TEST(DunningFeeDialog, TypedFeesBookWhatTheFieldShows)
{
    const struct {
        const char* typed;
        const char* shown;
        double fee;  // 0: refused as a date without fee
    } cases[] = {
        {"12.50", "12.50", 12.5}, {"7.5", "07.5", 7.5},   {"-3.00", "03.00", 3.0},
        {"abc", "", 0},           {"99999", "99.99", 99.99}, {"0", "0", 0},
        {"1,5", "01.5", 1.5},     {"12,50", "12.50", 12.5},
    };
    for (const auto& c : cases) {
        ScriptedMessageService messages;
        DLGMAHNGEBUEHRBUCHEN dialog(nullptr, {});
        auto* fee = dialog.control<FieldEdit>(QStringLiteral("SLEMB"));
        fee->setFocus();
        for (const QChar key : QString::fromLatin1(c.typed))
            fee->insert(QString(key));
        EXPECT_EQ(fee->text(), QString::fromLatin1(c.shown)) << c.typed;
        dialog.control<FieldEdit>(QStringLiteral("SLEMD"))->setText(QStringLiteral("15.03.2011"));
        if (c.fee == 0)
            messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Bitte Datum und Betrag eingeben"));
        dialog.PSHOK();
        EXPECT_EQ(dialog.WAHL(), c.fee == 0 ? 0 : 1) << c.typed;
        EXPECT_DOUBLE_EQ(dialog.BETRAG(), c.fee) << c.typed;
        messages.verify();
    }
}

} // namespace
