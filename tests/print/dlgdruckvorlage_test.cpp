// The template-kind dialog: the kinds an area offers, the preset, and the answer.
#include "print/dlgdruckvorlage.h"

#include "scripted_message_service.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using telv::test::ScriptedMessageService;

// One row is one opening of the dialog: what the definition and area give, what must be shown, and
// what the user does.
struct Case {
    const char* area;
    const char* kind;        // the definition's present kind
    const char* preset;      // the button ticked at opening
    const char* enabled;     // the kinds that can be chosen, besides "Keine Vorlage"
    const char* choose;      // ticked before OK; empty: cancelled
    const char* answer;
};

TEST(TemplateKinds, TheAreaDecidesTheKindsOfferedAndOkAnswersTheTickedOne)
{
    // RDB_ZEZEDAZO is the button of the kind RECHNUNG: the fifth row ticks it and gets RECHNUNG,
    // the last row finds it ticked for that kind. In the fourth row ANGEBOT is not offered by the
    // area RECHNUNG, so the preset falls back to RDB_KEINE_VORLAGE, and OK then answers LEER.
    const Case cases[] = {
        {"ANGEBOT", "", "RDB_KEINE_VORLAGE", "RDB_ANGEBOT", "RDB_ANGEBOT", "ANGEBOT"},
        {"ANGEBOT", "ANGEBOT", "RDB_ANGEBOT", "RDB_ANGEBOT", "RDB_ANGEBOT", "ANGEBOT"},
        {"RECHNUNG", "LIEFERSCHEIN", "RDB_LIEFERSCHEIN", "RDB_ZEZEDAZO RDB_LIEFERSCHEIN RDB_BESTAETIGUNG",
         "RDB_LIEFERSCHEIN", "LIEFERSCHEIN"},
        {"RECHNUNG", "ANGEBOT", "RDB_KEINE_VORLAGE", "RDB_ZEZEDAZO RDB_LIEFERSCHEIN RDB_BESTAETIGUNG",
         "RDB_KEINE_VORLAGE", "LEER"},
        {"RECHNUNG", "BESTAETIGUNG", "RDB_BESTAETIGUNG", "RDB_ZEZEDAZO RDB_LIEFERSCHEIN RDB_BESTAETIGUNG",
         "RDB_ZEZEDAZO", "RECHNUNG"},
        {"KUNDE", "RECHNUNG", "RDB_ZEZEDAZO", "RDB_ZEZEDAZO RDB_LIEFERSCHEIN RDB_BESTAETIGUNG", "", ""},
    };
    for (const Case& c : cases) {
        ScriptedMessageService messages;
        DLGDRUCKVORLAGE choice(nullptr, QStringLiteral("  Rechnung mit Logo  "), QString::fromLatin1(c.kind),
                               QString::fromLatin1(c.area));
        messages.expectDialog<DLGDRUCKVORLAGE>(QStringLiteral("dlgDruckvorlage_VO"), [&c](DLGDRUCKVORLAGE& shown) {
            EXPECT_EQ(shown.control<QLabel>(QStringLiteral("TXTBEZEICH"))->text(), QStringLiteral("Rechnung mit Logo"));
            EXPECT_TRUE(shown.control<QRadioButton>(QString::fromLatin1(c.preset))->isChecked()) << c.area << c.kind;
            // Splitting gives whole button names, so contains() compares complete names and not
            // parts of the row's text.
            const QStringList enabled = QString::fromLatin1(c.enabled).split(QLatin1Char(' '));
            for (const char* button : {"RDB_ANGEBOT", "RDB_ZEZEDAZO", "RDB_LIEFERSCHEIN", "RDB_BESTAETIGUNG"})
                EXPECT_EQ(shown.control<QRadioButton>(QString::fromLatin1(button))->isEnabled(),
                          enabled.contains(QLatin1String(button)))
                    << c.area << " " << button;
            // An empty string starts with its terminating zero, which makes this false and takes
            // the cancel branch.
            if (*c.choose) {
                shown.control<QRadioButton>(QString::fromLatin1(c.choose))->setChecked(true);
                shown.PSHOK();
            } else {
                shown.PSHABBRUCH();
            }
        });
        // The answer is empty before the dialog runs and again after a cancel. Choosing no
        // template answers LEER instead, so a caller can tell the two apart.
        EXPECT_TRUE(choice.VORLAGEWAHL().isEmpty());
        choice.Show();
        EXPECT_EQ(choice.VORLAGEWAHL(), QLatin1String(c.answer)) << c.area << " " << c.kind;
    }
}

} // namespace
