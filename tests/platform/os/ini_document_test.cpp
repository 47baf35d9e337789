/*
 * Checks that settings text can be read, changed and written back without disturbing the lines a
 * change does not concern. Each test parses a text or starts with an empty document, reads it with
 * value and keys or edits it with setValue, removeKey and removeSection, and compares the bytes
 * that text() returns. Names match without regard to case, while the spelling in the file is kept.
 */
#include "platform/os/ini_document.h"

#include <gtest/gtest.h>

using platform::os::IniDocument;

namespace {

// Holds the awkward forms together: blanks around the equals sign and after a value, a line
// without an equals sign, and a section that comes twice in different case.
const char* const kSample =
    "; start-up folders\r\n"
    "[DBF]\r\n"
    "PATH = ..\\Daten\\ \r\n"
    "\r\n"
    "[Bilder]\r\n"
    "Path=c:\\Bilder\\\r\n"
    "Kommentar ohne Gleichheitszeichen\r\n"
    "[dbf]\r\n"
    "PATH=second\r\n";

} // namespace

TEST(IniDocument, FindsSectionsAndKeysWithoutRegardToCase)
{
    const auto doc = IniDocument::parse(kSample);
    EXPECT_EQ(doc.value("dbf", "path"), "..\\Daten\\");
    EXPECT_EQ(doc.value("BILDER", "PATH"), "c:\\Bilder\\");
    EXPECT_EQ(doc.value("Dbf", "Path"), "..\\Daten\\");  // the first matching section wins
}

TEST(IniDocument, MissingSectionOrKeyIsNotSet)
{
    const auto doc = IniDocument::parse(kSample);
    // Not set is different from set to nothing: a key with an empty value yields an empty text, as
    // a later test shows.
    EXPECT_FALSE(doc.value("REPORTS", "PATH"));
    EXPECT_FALSE(doc.value("DBF", "USER"));
    EXPECT_FALSE(doc.value("BILDER", "Kommentar ohne Gleichheitszeichen"));
    EXPECT_FALSE(IniDocument::parse("").value("A", "B"));
}

TEST(IniDocument, UnchangedDocumentGivesBackTheSameBytes)
{
    EXPECT_EQ(IniDocument::parse(kSample).text(), kSample);
    const std::string unixNoFinalBreak = "[A]\nx=1\n;c\ny = 2";
    EXPECT_EQ(IniDocument::parse(unixNoFinalBreak).text(), unixNoFinalBreak);
}

TEST(IniDocument, WriteReplacesTheValueInPlaceAndKeepsTheRest)
{
    auto doc = IniDocument::parse(kSample);
    // The line keeps its own spelling PATH although the caller writes "path", but loses the blanks
    // around the equals sign. The second [dbf] section stays as it is.
    ASSERT_TRUE(doc.setValue("dbf", "path", "/srv/daten/"));
    const std::string expected =
        "; start-up folders\r\n[DBF]\r\nPATH=/srv/daten/\r\n\r\n[Bilder]\r\nPath=c:\\Bilder\\\r\n"
        "Kommentar ohne Gleichheitszeichen\r\n[dbf]\r\nPATH=second\r\n";
    EXPECT_EQ(doc.text(), expected);
}

TEST(IniDocument, WriteAddsKeyAtTheEndOfItsSectionAndNewSectionsAtTheEnd)
{
    auto doc = IniDocument::parse("[A]\nx=1\n\n[B]\ny=2\n");
    // The new key goes before the blank line that separates the sections, so it stays visibly with
    // [A].
    ASSERT_TRUE(doc.setValue("a", "Neu", "3"));
    ASSERT_TRUE(doc.setValue("C", "z", ""));
    EXPECT_EQ(doc.text(), "[A]\nx=1\nNeu=3\n\n[B]\ny=2\n[C]\nz=\n");
    EXPECT_EQ(doc.value("c", "Z"), "");
}

TEST(IniDocument, NewDocumentUsesWindowsLineEnds)
{
    // An empty document has no line end to copy, so CR LF is used.
    IniDocument doc;
    ASSERT_TRUE(doc.setValue("UP", "USER", "Meier"));
    EXPECT_EQ(doc.text(), "[UP]\r\nUSER=Meier\r\n");
}

TEST(IniDocument, ValuesAreKeptAsWritten)
{
    IniDocument doc;
    // The first equals sign ends the key, and all that follows belongs to the value: quotes,
    // semicolons and percent signs have no meaning here.
    const std::string odd = "\"quoted\" ; not a comment = still value \\n %PATH%";
    ASSERT_TRUE(doc.setValue("S", "K", odd));
    EXPECT_EQ(IniDocument::parse(doc.text()).value("S", "K"), odd);
    const std::string longValue(5000, 'x');
    ASSERT_TRUE(doc.setValue("S", "L", longValue));
    EXPECT_EQ(IniDocument::parse(doc.text()).value("S", "L"), longValue);
}

TEST(IniDocument, RefusesWhatWouldChangeTheFileStructure)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Written out, these would be read back as something else: a line break starts a new line,
    // "k=v" would split at the wrong place, "]" would close the header early, and a leading ";" or
    // "[" would turn the key into a comment or a header.
    const Case cases[] = {
        {"A", "k", "line\r\n[INJECTED]"}, {"A", "k=v", "x"}, {"A]", "k", "x"}, {"A\n", "k", "x"},
        {"", "k", "x"}, {"A", "", "x"}, {"A", ";k", "x"}, {"A", "[k", "x"},
    };
    for (const auto& c : cases) {
        IniDocument doc;
        EXPECT_FALSE(doc.setValue(c.section, c.key, c.value)) << c.section << "/" << c.key;
        // A refusal leaves no trace, not even an empty section header.
        EXPECT_EQ(doc.text(), "");
    }
}

TEST(IniDocument, KeysInFileOrder)
{
    const auto doc = IniDocument::parse("[UPDATE]\n UP_ANZ = 2\n;V 8=old\nV 9=a\nV10=b\n[X]\nq=1\n");
    // Blanks around a key are dropped, but the one inside "V 9" belongs to its name. The line that
    // starts with a semicolon is no key.
    EXPECT_EQ(doc.keys("update"), (std::vector<std::string>{"UP_ANZ", "V 9", "V10"}));
    EXPECT_TRUE(doc.keys("missing").empty());
}

TEST(IniDocument, RemovesKeysAndSections)
{
    auto doc = IniDocument::parse("[A]\nx=1\ny=2\n[B]\nz=3\n[a]\nw=4\n");
    doc.removeKey("A", "X");
    EXPECT_EQ(doc.text(), "[A]\ny=2\n[B]\nz=3\n[a]\nw=4\n");
    // Removes both [A] and [a], whereas reading a value stops at the first section that matches.
    doc.removeSection("a");
    EXPECT_EQ(doc.text(), "[B]\nz=3\n");
    doc.removeKey("missing", "x");
    doc.removeSection("missing");
    EXPECT_EQ(doc.text(), "[B]\nz=3\n");
}

TEST(IniDocument, UmlautsInNamesMatchWithoutRegardToCase)
{
    // Windows-1252: 0xC4 'Ä', 0xE4 'ä', 0xDC 'Ü', 0xFC 'ü'
    const auto doc = IniDocument::parse("[\xC4NDERUNG]\n\xDC\x42\x45R=1\n");
    // The letters after Ü and ü are written as \x42 and \x62 because a hex escape takes in all hex
    // digits that follow, and B and E are such digits.
    EXPECT_EQ(doc.value("\xE4nderung", "\xFC\x62\x65r"), "1");
}

TEST(IniDocument, MixedLineEndsStayAsTheyWere)
{
    const std::string mixed = "[DBF]\r\nPATH=a\n[UP]\r\nUSER=x\rY";
    auto doc = IniDocument::parse(mixed);
    EXPECT_EQ(doc.text(), mixed);
    EXPECT_EQ(doc.value("UP", "USER"), "x\rY");
    // The changed line keeps its LF. The last line had no end, so it gets CR LF before the new key
    // is added. The lone CR inside "x\rY" is part of the value and does not end the line.
    ASSERT_TRUE(doc.setValue("DBF", "PATH", "b"));
    ASSERT_TRUE(doc.setValue("UP", "PW", "1"));
    EXPECT_EQ(doc.text(), "[DBF]\r\nPATH=b\n[UP]\r\nUSER=x\rY\r\nPW=1\r\n");
}

TEST(IniDocument, CarriageReturnEndingTheLastLineStaysText)
{
    // An unclosed header whose last byte is a lone CR: the appended section must not turn it into a
    // CR LF line of a different meaning.
    auto doc = IniDocument::parse("[DBF\r");
    ASSERT_TRUE(doc.setValue("DBF", "PATH", "/srv/daten/"));
    // Parsing the written text again proves that the new section is found as a section and not
    // swallowed by the broken line before it.
    const auto reread = IniDocument::parse(doc.text());
    EXPECT_EQ(reread.value("DBF", "PATH"), "/srv/daten/");
    EXPECT_EQ(reread.text(), doc.text());
}
