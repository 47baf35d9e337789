/*
 * Checks the library's version test and its signal tones with a scripted message service in place
 * of real boxes and sounds. LORM01 reads the global value CVERSION, and each mismatch must show
 * the announced box and answer false. The global store is shared by the process, so the fixture
 * empties it before and after each test.
 */
#include "libs/system_functions.h"

#include "scripted_message_service.h"
#include "util/global_store.h"

#include <gtest/gtest.h>

using platform::runtime::Value;

namespace {

const QString kWrongLibrary = "Falsche DLL 3.1B3 . Sie müssen die Daten Updaten.\r\nDas Programm wird verlassen.";

class Lorm01 : public ::testing::Test {
protected:
    void SetUp() override { AXITGLOBAL(); }
    void TearDown() override { AXITGLOBAL(); }
    telv::test::ScriptedMessageService messages;
};

} // namespace

TEST_F(Lorm01, MatchingVersionPassesSilently)
{
    SETGLOBAL("CVERSION", Value::text("3.1B3    "));
    EXPECT_TRUE(lorm00::LORM01());
    // Only the first nine characters count, "3.1B3" with its four blanks; whatever follows is
    // ignored.
    SETGLOBAL("CVERSION", Value::text("3.1B3    und mehr"));
    EXPECT_TRUE(lorm00::LORM01());
}

TEST_F(Lorm01, OtherOrMissingVersionIsReported)
{
    // "3.1B3" without the blanks fails as well, as do NIL and a number.
    for (const Value& v : {Value::text("3.1B3"), Value::text("3.1B4    "), Value(), Value::number(3.1)}) {
        SETGLOBAL("CVERSION", v);
        messages.expectBox("INFO!", kWrongLibrary);
        EXPECT_FALSE(lorm00::LORM01());
    }
    AXITGLOBAL();
    messages.expectBox("INFO!", kWrongLibrary);
    EXPECT_FALSE(lorm00::LORM01());
}

TEST(Beep, SoundsTheToneItsNumberStandsFor)
{
    using platform::gui::MessageIcon;
    telv::test::ScriptedMessageService messages;
    lorm00::Beep();
    for (long tone : {0x10L, 0x20L, 0x30L, 0x40L, 0L, 0xFFFFFFFFL})
        lorm00::Beep(tone);
    // The first None belongs to the call without an argument.
    EXPECT_EQ(messages.tones(), (std::vector<MessageIcon>{MessageIcon::None, MessageIcon::Stop, MessageIcon::Question,
                                                          MessageIcon::Warning, MessageIcon::Information,
                                                          MessageIcon::None, MessageIcon::None}));
}
