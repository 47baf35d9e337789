// Takeovers of old folders that the installer and the table classes made and that were then
// damaged: a header that counts other records than the file holds, a field of a kind no table
// has, a broken header, an empty file, a missing table, links and a FIFO. A table that cannot be
// taken over leaves the new one as it was, and the closing box says what was and was not taken over.
#include "takeover_fixture.h"

#include "update/telv_update.h"

#include "platform/dbf/file_finder.h"

#include <QRegularExpression>
#include <fstream>
#include <sys/stat.h>

using namespace telv::test;
using platform::runtime::Value;
namespace fs = std::filesystem;

namespace {

const QString kIncomplete = QStringLiteral("Die Übernahme der Alt-Daten ist nicht vollständig gelungen!");
const QString kNotMarked = QStringLiteral("Die alte Version wurde nicht als übernommen markiert. Bitte beheben Sie die "
                                          "genannten Fehler und wiederholen Sie dann die Datenübernahme.");
const QString kNotRegular = QStringLiteral("Die Datei ist keine gewöhnliche Datei (eine Verknüpfung, ein Gerät oder "
                                           "eine Pipe) und wurde nicht gelesen.");

// Where the customers' old table keeps its header fields.
constexpr std::streamoff kCount = 4;
constexpr std::streamoff kHeaderLength = 8;
constexpr std::streamoff kRecordLength = 10;
// The type letter of the field descriptor `n` (0-based): K_NUMMER, K_NAME, K_GEBDAT, K_UMS_GES.
constexpr std::streamoff typeOfField(int n)
{
    return 32 + 32 * n + 11;
}

void patch(const fs::path& file, std::streamoff offset, std::initializer_list<unsigned char> bytes)
{
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    for (unsigned char byte : bytes)
        out.put(char(byte));
}

void setCount(const fs::path& file, std::uint32_t count)
{
    patch(file, kCount,
          {std::uint8_t(count), std::uint8_t(count >> 8), std::uint8_t(count >> 16), std::uint8_t(count >> 24)});
}

struct Damage {
    const char* name;
    // Damages the old folder (its customers' table is `customers`); `elsewhere` is a folder apart.
    void (*apply)(const fs::path& old, const fs::path& customers, const fs::path& elsewhere);
    // The line of the closing box about the customers.
    const char* customersLine;
    bool takenOver;
};

const Damage kDamages[] = {
    // One unfinished append is tolerated: the record after the count stays behind, and the box says so.
    {"CountOneShort", [](const fs::path&, const fs::path& c, const fs::path&) { setCount(c, 299); },
     "kunden.dbf: 298 (ein unvollständig angefügter Datensatz am Dateiende blieb zurück)", true},
    {"CountFiveShort", [](const fs::path&, const fs::path& c, const fs::path&) { setCount(c, 295); },
     "kunden.dbf: Der Tabellenkopf zählt 295 Datensätze, die Datei enthält 300.", false},
    {"CountTooHigh", [](const fs::path&, const fs::path& c, const fs::path&) { setCount(c, 302); },
     "kunden.dbf: Der Tabellenkopf zählt 302 Datensätze, die Datei enthält 300.", false},
    {"UnknownFieldType", [](const fs::path&, const fs::path& c, const fs::path&) { patch(c, typeOfField(1), {'X'}); },
     "kunden.dbf: Das Feld K_NAME ist ungültig beschrieben (Typ X, Länge 40, Dezimalstellen 0).", false},
    {"DateOfTextWidth", [](const fs::path&, const fs::path& c, const fs::path&) { patch(c, typeOfField(2), {'D'}); },
     "kunden.dbf: Das Feld K_GEBDAT ist ungültig beschrieben (Typ D, Länge 10, Dezimalstellen 0).", false},
    {"RecordLength", [](const fs::path&, const fs::path& c, const fs::path&) { patch(c, kRecordLength, {70, 0}); },
     "kunden.dbf: Der Tabellenkopf ist beschädigt.", false},
    {"HeaderLength", [](const fs::path&, const fs::path& c, const fs::path&) { patch(c, kHeaderLength, {40, 0}); },
     "kunden.dbf: Der Tabellenkopf ist beschädigt.", false},
    {"EmptyFile", [](const fs::path&, const fs::path& c, const fs::path&) { fs::resize_file(c, 0); },
     "kunden.dbf: Die Datei ist leer (0 Byte).", false},
    // A table the old version did not have: the new one stays, and that is no failure.
    {"Missing", [](const fs::path&, const fs::path& c, const fs::path&) { fs::remove(c); },
     "Nicht im alten Datenordner, die Tabelle der neuen Version bleibt:\r\nkunden.dbf, ", true},
    // A link to a sound table elsewhere is not followed.
    {"Link",
     [](const fs::path&, const fs::path& c, const fs::path& elsewhere) {
         fs::copy_file(c, elsewhere / "fremd.dbf");
         fs::remove(c);
         fs::create_symlink(elsewhere / "fremd.dbf", c);
     },
     "kunden.dbf: Die Datei ist keine gewöhnliche Datei (eine Verknüpfung, ein Gerät oder eine Pipe) und wurde "
     "nicht gelesen.",
     false},
};

class DamagedOldFolder : public TakeoverFixture, public ::testing::WithParamInterface<Damage> {
protected:
    // The takeover as the dialog runs it, print definitions kept; the text of its closing box.
    QString takeOver(bool expectDone)
    {
        writeCommands(structureCommands());
        UpdateOwner owner;
        TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
        Value::Array masks;
        for (const char* mask : {"*.CDX", "*.DBF", "*.fpt", "*.LOG", "*.TXT", "*.erfolgreich", "*.RPT"})
            masks.push_back(Value::array({Value::text(mask)}));
        m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), expectDone ? kTakeoverSucceeded : kIncomplete);
        EXPECT_EQ(takeOverOldData(update, Value::array(std::move(masks)), tableList()), expectDone);
        m_messages.verify();
        return m_messages.interactions().empty() ? QString() : m_messages.interactions().back().text;
    }
    fs::path customers() const { return *platform::dbf::FileFinder::find((old() / "kunden.dbf").string()); }
    fs::path currentCustomers() const { return *platform::dbf::FileFinder::find((current() / "kunden.dbf").string()); }

    TempDataFolder m_elsewhere;
};

} // namespace

TEST_P(DamagedOldFolder, LeavesTheNewTableAndSaysWhatWasTakenOver)
{
    const Damage& damage = GetParam();
    const std::string newCustomers = snapshotOf(current()).at(currentCustomers().filename().string());
    damage.apply(old(), customers(), m_elsewhere.path());
    // Files beside the tables that are no regular files are named, never read.
    std::ofstream(m_elsewhere.file("id_rsa")) << "geheim";
    fs::create_symlink(m_elsewhere.file("id_rsa"), old() / "id_rsa");
    ASSERT_EQ(::mkfifo((old() / "pipe").c_str(), 0600), 0);

    const QString box = takeOver(damage.takenOver);
    EXPECT_TRUE(box.contains(QStringLiteral("\r\n") + QString::fromUtf8(damage.customersLine))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("\r\nmiet_art.dbf: 300\r\n"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("Nicht gelesen, weil keine gewöhnliche Datei (Verknüpfung, Gerät oder "
                                            "Pipe):\r\nid_rsa, pipe")))
        << box.toStdString();
    EXPECT_FALSE(fs::exists(fs::symlink_status(current() / "id_rsa")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(current() / "pipe")));
    const auto articles = platform::dbf::FileFinder::find((current() / "miet_art.dbf").string());
    EXPECT_EQ(readRows(*articles).size(), std::size_t(kRecords));
    EXPECT_EQ(fs::exists(old() / "Datenübernahme.erfolgreich"), damage.takenOver);
    if (damage.takenOver) {
        EXPECT_FALSE(box.contains(kNotMarked)) << box.toStdString();
        return;
    }
    EXPECT_TRUE(box.endsWith(QStringLiteral("\r\n\r\n") + kNotMarked)) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("erfolgreich"))) << box.toStdString();
    EXPECT_EQ(snapshotOf(current()).at(currentCustomers().filename().string()), newCustomers);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedOldFolder, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeoverFixture, AMemoFileThatIsALinkOrDamagedKeepsItsTableOut)
{
    writeCommands(structureCommands());
    const fs::path memo = *platform::dbf::FileFinder::find((old() / "miet_art.fpt").string());
    const Snapshot oldBefore = snapshotOf(old());
    const Snapshot before = snapshotOf(current());
    TempDataFolder elsewhere;
    struct Case {
        void (*damage)(const fs::path& memo, const fs::path& elsewhere);
        const char* reason;
    } const cases[] = {
        {[](const fs::path& m, const fs::path& e) {
             fs::rename(m, e / "fremd.fpt");
             fs::create_symlink(e / "fremd.fpt", m);
         },
         "Die Memodatei ist keine gewöhnliche Datei (eine Verknüpfung, ein Gerät oder eine Pipe) und wurde nicht "
         "gelesen."},
        // A block size of 0 in the memo file's header.
        {[](const fs::path& m, const fs::path&) { patch(m, 6, {0, 0}); }, "Die Memodatei ist beschädigt."},
    };
    for (const Case& c : cases) {
        c.damage(memo, elsewhere.path());
        {
            UpdateOwner owner;
            TELV_UPDATE update(owner, commands(), oldFolder(), "04.03.02", "", currentFolder());
            m_messages.expectBoxBeginning(QStringLiteral("Hinweis"), kIncomplete);
            EXPECT_FALSE(update.UPDATE(tableList()));
        }
        const QString box = m_messages.interactions().back().text;
        EXPECT_TRUE(box.contains(QStringLiteral("\r\nmiet_art.dbf: ") + QString::fromUtf8(c.reason))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("\r\nkunden.dbf: 299\r\n"))) << box.toStdString();
        EXPECT_TRUE(readRows(*platform::dbf::FileFinder::find((current() / "miet_art.dbf").string())).empty());
        fs::remove(memo);
        restore(old(), oldBefore);
        restore(current(), before);
    }
}
