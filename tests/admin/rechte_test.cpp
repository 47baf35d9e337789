/*
 * Checks how a user record is stored and read back. Name and rights pass through a cipher that
 * undoes itself when applied twice, with a key from the settings file, whereas a password is kept
 * only as a hash. Tests write records with addUser, look at the raw fields with userField and ask
 * findUser, checkPassword and GET_RECHTE for the meaning.
 */
#include "admin/rechte.h"
#include "admin/user_records.h"

#include "db/base/dbuser.h"
#include "user_fixture.h"

#include <sodium.h>
#include <string>

using telv::test::UserFixture;

using UserRecords = UserFixture;

TEST_F(UserRecords, NamesAndRightsAreEncipheredPasswordOnlyHashed)
{
    addUser("KASSE1", "geheim", true, rechteText(5));
    const QString f1 = userField(1, "F1");
    // The plain name is padded to ten characters before it is enciphered, so "KASSE1" returns with
    // four blanks.
    EXPECT_NE(f1, "KASSE1    ");
    EXPECT_EQ(f1.size(), 10);
    EXPECT_EQ(scrambleUserText(f1), "KASSE1    ");
    EXPECT_EQ(userField(1, "F2").trimmed(), "");
    EXPECT_TRUE(userField(1, "F5").startsWith("$argon2id$"));
    EXPECT_FALSE(userField(1, "F5").contains("geheim"));
    EXPECT_EQ(GET_RECHTE(" KASSE1 "), 5u);  // bits beyond bit 0 are carried
    EXPECT_EQ(GET_RECHTE("NIEMAND"), 0u);
}

TEST_F(UserRecords, KeyComesFromTheSettingsFile)
{
    EXPECT_EQ(userTableKey(), QString::fromUtf8(kDefaultUserTableKey));
    const QString delivered = scrambleUserText("KASSE1");
    // The key changes within the running test, so it has to be looked up again after the settings
    // file was written.
    writeSettings("[BENUTZER]\r\nSCHLUESSEL=anderer\r\n", std::filesystem::perms(0600));
    EXPECT_EQ(userTableKey(), "anderer");
    EXPECT_NE(scrambleUserText("KASSE1"), delivered);
    EXPECT_EQ(scrambleUserText(scrambleUserText("KASSE1")), "KASSE1    ");
}

TEST_F(UserRecords, TheWholePasswordCounts)
{
    const QString stored = hashPassword("0123456789abc");
    EXPECT_EQ(checkPassword(stored, "0123456789abc"), PasswordCheck::Right);
    EXPECT_EQ(checkPassword(stored, "0123456789"), PasswordCheck::Wrong);
    EXPECT_EQ(checkPassword(stored, "0123456789xyz"), PasswordCheck::Wrong);
    const QString ten = hashPassword("0123456789");
    EXPECT_EQ(checkPassword(ten, "0123456789xyz"), PasswordCheck::Wrong) << "nothing may be added to a password";
    const QString longest(kMaxPasswordLength, QLatin1Char('x'));
    const QString longestStored = hashPassword(longest);
    EXPECT_TRUE(passwordMatches(longestStored, longest));
    // The two passwords differ in their very last character, which shows that nothing is cut off
    // below the maximum length.
    EXPECT_FALSE(passwordMatches(longestStored, longest.left(kMaxPasswordLength - 1) + QLatin1Char('y')));
    EXPECT_FALSE(passwordMatches(QString(), ""));
}

TEST_F(UserRecords, HashOfTheOlderTenCharacterFormIsRenewedAtTheNextLogin)
{
    addUser("KASSE1", "unused", false, rechteText(0));
    // Rebuilds a hash of the older form, which was taken over the password padded to ten
    // characters: "geheim" and four blanks. The buffer has the size libsodium demands for the
    // finished text, and the call returns 0 on success.
    char older[crypto_pwhash_STRBYTES];
    const std::string padded = "geheim    ";
    ASSERT_EQ(crypto_pwhash_str(older, padded.data(), padded.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    {
        dbUSER users;
        ASSERT_TRUE(users.GoTo(1) && users.RLOCK());
        users.FIELDPUT("F5", QString::fromLatin1(older));
        ASSERT_TRUE(users.Commit());
        users.UNlock();
        users.Close();
    }
    // Must be asked before findUser, because that login already replaces the hash.
    EXPECT_EQ(checkPassword(QString::fromLatin1(older), "geheim"), PasswordCheck::RightButStale);
    EXPECT_TRUE(findUser("KASSE1", "geheim").matched);
    // userField returns the field in its full width of 300, so the old hash is padded to the same
    // length; otherwise the two would differ by the blanks alone.
    EXPECT_NE(userField(1, "F5"), QString::fromLatin1(older).leftJustified(300));
    EXPECT_EQ(checkPassword(userField(1, "F5"), "geheim"), PasswordCheck::Right);
}

TEST_F(UserRecords, RightsMigrationGivesAdministratorsAllRightsOnce)
{
    EXPECT_TRUE(CHECK_RECHTE());  // no users: nothing to do
    addUser("CHEF", "a", true);
    addUser("KASSE", "b", false);
    EXPECT_TRUE(CHECK_RECHTE());
    EXPECT_EQ(GET_RECHTE("CHEF"), ALLE_RECHTE());
    EXPECT_EQ(GET_RECHTE("KASSE"), 0u);
    // The user without the administrator flag gets an explicit zero in ten digits, not a blank
    // field.
    EXPECT_EQ(scrambleUserText(userField(2, "F3")), "0000000000");

    addUser("NEU", "c", true);
    EXPECT_TRUE(CHECK_RECHTE());
    EXPECT_EQ(GET_RECHTE("NEU"), 0u);  // somebody has rights already: nothing migrated
}

TEST_F(UserRecords, RightsTextThatIsNoNumberReadsZero)
{
    EXPECT_EQ(rechteWert("0000000001"), 1u);
    EXPECT_EQ(rechteWert("abc"), 0u);
    EXPECT_EQ(rechteText(1), "0000000001");
}
