/*
 * Checks the small desktop helpers for opening an address or file, reading the screen size and
 * sounding a tone.
 */
#include "util/system_helpers.h"

#include "scripted_message_service.h"

#include <gtest/gtest.h>

TEST(MeinInternet, OpensThroughTheDesktop)
{
    telv::test::ScriptedMessageService messages;
    messages.expectOpen("https://example.org/hilfe");
    EXPECT_TRUE(MEIN_INTERNET("https://example.org/hilfe"));
}

TEST(MeinInternet, ReportsWhenNothingCanOpenIt)
{
    telv::test::ScriptedMessageService messages;
    // The open is scripted to fail. The box reports it, and the result is still true, so callers
    // cannot tell failure from the return value.
    messages.expectOpen("/tmp/rechnung.xyz", false).expectBox("INFO", "Ausführungsfehler Internet!");
    EXPECT_TRUE(MEIN_INTERNET("/tmp/rechnung.xyz"));
}

TEST(Screen, SizeOfThePrimaryScreen)
{
    EXPECT_GT(GetScreenX(), 0);
    EXPECT_GT(GetScreenY(), 0);
}

TEST(DoneBeep, SoundsOneToneAndAnswersTrue)
{
    telv::test::ScriptedMessageService messages;
    EXPECT_TRUE(DoneBeep());
    EXPECT_EQ(messages.beeps(), 1);
}
