// The user textures in the slots 800 to 863 and the texture database that
// bundles them: delete, reload, the writer's file, the reader's files, the
// ".tdb" rule of the dialogs' callers, and damaged databases that must leave
// the user textures as they were.
#include "TextureFixture.h"

#include "app/HDRLastSettings.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/ProgressRecorder.h"
#include "tests/common/UnwritableFolder.h"

#include <QSaveFile>

#include <cstring>
#include <map>

namespace {
// One user texture in RGB24 is 1024 × 1024 texels of three bytes, the slot size AllUserSlotsLoaded
// requires. kBlock16 holds the same texels as 16-bit words and is the size of a user texture file.
constexpr qint64 kBlock8 = 1024 * 1024 * 3;
constexpr qint64 kBlock16 = kBlock8 * 2;

// The 8-bit value of byte i of a user texture's RGB24 block.
uint8_t PatternByte(qint64 i, int seed)
{
    static const uint8_t kEnds[3] = {255, 128, 0};
    // Bytes 0 to 2 are fixed at 255, 128 and 0, so the 8-to-16-bit expansion is checked at both
    // ends and in the middle. Later bytes vary with index and seed: i = 3 and seed 1 give (39 +
    // 29) >> 2 = 17.
    return i < 3 ? kEnds[i] : uint8_t((i * 13 + seed * 29) >> 2);
}

// A user texture file whose words are b x 257 of the pattern, so its RGB24
// reduction is the pattern itself.
QByteArray UserTextureFile(int seed)
{
    // Both bytes of each word are the pattern byte, so the word is byte × 257 in either byte
    // order; for example, 128 becomes 32896.
    QByteArray data(kBlock16, Qt::Uninitialized);
    for (qint64 i = 0; i < kBlock8; ++i) {
        data[2 * i] = char(PatternByte(i, seed));
        data[2 * i + 1] = char(PatternByte(i, seed));
    }
    return data;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An absent or unreadable file reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian bytes of v, so Int32(64) is 40 00 00 00 and Int32(-1) is four 0xFF bytes.
QByteArray Int32(qint32 v)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((quint32(v) >> (8 * i)) & 0xFF);
    return bytes;
}
} // namespace

class UserTextureFixture : public TextureFixture
{
protected:
    // Ids map to three-digit file numbers counted from 800, so 805 gives sp_005.dat.
    QString FileOf(int id) const { return UserTextureFolder() + QString::asprintf("sp_%03d.dat", id - 800); }
    void WriteUserTexture(int id, int seed)
    {
        ASSERT_TRUE(QDir().mkpath(UserTextureFolder()));
        Write(FileOf(id), UserTextureFile(seed));
    }
    // Every user texture file there is, by id, with its bytes.
    std::map<int, QByteArray> UserFiles() const
    {
        std::map<int, QByteArray> files;
        for (const QString& name : QDir(UserTextureFolder()).entryList({"sp_*.dat"}, QDir::Files))
            files[800 + name.mid(3, 3).toInt()] = ReadAll(UserTextureFolder() + name);
        return files;
    }
    static bool AllUserSlotsLoaded()
    {
        // A slot counts as loaded only with 1024 × 1024 texels, 3 bytes each and value 1; a reload
        // must leave all 64 user slots this way, even those without a file.
        for (int id = 800; id <= 863; ++id) {
            const MP_TextureSlot& s = MP_TextureSlotTable[id];
            if (!s.pixels || s.width != 1024 || s.height != 1024 || s.bytesPerPixel != 3 || s.value != 1)
                return false;
        }
        return true;
    }
    QString Database(const QString& name) const { return m_home.Path() + "/" + name; }
};

using UserTextures = UserTextureFixture;
using TextureDatabase = UserTextureFixture;

TEST_F(UserTextures, DeleteChecksTheIdAndTouchesOnlyItsFile)
{
    WriteUserTexture(800, 1);
    WriteUserTexture(863, 2);
    struct SCase
    {
        int id;
        int result;
    };
    // Ids outside 800..863 return -10, and an in-range id without a file returns 0; in every case
    // the two existing files stay.
    for (const SCase& c : {SCase{799, -10}, SCase{864, -10}, SCase{801, 0}}) {
        EXPECT_EQ(m_window->deleteUserTexture(c.id), c.result) << c.id;
        EXPECT_TRUE(m_window->userTextureExists(800));
        EXPECT_TRUE(m_window->userTextureExists(863));
    }
    EXPECT_FALSE(m_window->userTextureExists(799));
    EXPECT_FALSE(m_window->userTextureExists(801));
    EXPECT_EQ(m_window->deleteUserTexture(800), 0);
    EXPECT_FALSE(m_window->userTextureExists(800));
    EXPECT_EQ(m_window->deleteUserTexture(800), 0) << "no file: still 0";
    m_window->deleteAllUserTextures();
    EXPECT_TRUE(UserFiles().empty());
}

TEST_F(UserTextures, ReloadFillsEverySlotAndZeroesThoseWithoutAFile)
{
    WriteUserTexture(800, 3);
    WriteUserTexture(862, 4);
    // Slot 830 holds a 16 × 16 texture of 6 bytes per texel; with no file for it, the reload must
    // replace it with a full black RGB24 slot.
    MP_UI_AllocTexture(830, 16, 16, 6, 0); // something older in a user slot
    m_window->reloadUserTextures();
    ASSERT_TRUE(AllUserSlotsLoaded());
    // The slot's RGB24 bytes equal the pattern, because each 16-bit word is reduced back to its
    // byte.
    const auto* first = static_cast<const uint8_t*>(MP_UI_GetTextureData(800));
    for (qint64 i : {qint64(0), qint64(1), qint64(2), qint64(4711), kBlock8 - 1})
        EXPECT_EQ(first[i], PatternByte(i, 3)) << i;
    const auto* empty = static_cast<const uint8_t*>(MP_UI_GetTextureData(830));
    EXPECT_EQ(std::count(empty, empty + kBlock8, 0), kBlock8) << "no file: black";
    EXPECT_EQ(static_cast<const uint8_t*>(MP_UI_GetTextureData(862))[5], PatternByte(5, 4));
}

TEST_F(TextureDatabase, WithoutUserTexturesTheFileIsTheCountAndSixtyFourZeros)
{
    const QString path = Database("none.tdb");
    EXPECT_EQ(m_window->writeTextureDatabase(path), 0);
    // The layout is a 32-bit count, that many presence bytes (64 here), then one kBlock8 of RGB24
    // per present entry in slot order. With no user textures only the 68-byte header remains.
    EXPECT_EQ(ReadAll(path), Int32(64) + QByteArray(64, '\0'));
}

TEST_F(TextureDatabase, TheWriterBundlesWholeLoadedTexturesOnly)
{
    WriteUserTexture(800, 5);
    WriteUserTexture(805, 6);
    WriteUserTexture(810, 7);
    WriteUserTexture(812, 8);
    m_window->reloadUserTextures();
    // Neither slot can be bundled, so only entries 0 and 5 are marked and the file holds exactly
    // two blocks.
    MP_UI_FreeTexture(810);                 // file there, slot empty
    MP_UI_AllocTexture(812, 16, 16, 3, 1); // file there, slot of another size

    const QString path = Database("set.tdb");
    ProgressRecorder progress;
    ASSERT_EQ(m_window->writeTextureDatabase(path), 0);
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 68 + 2 * kBlock8);
    EXPECT_EQ(bytes.left(4), Int32(64));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(bytes[4 + i], char(i == 0 || i == 5 ? 1 : 0)) << i;
    // The blocks match the loaded slots' RGB24 data.
    EXPECT_EQ(std::memcmp(bytes.constData() + 68, MP_UI_GetTextureData(800), kBlock8), 0);
    EXPECT_EQ(std::memcmp(bytes.constData() + 68 + kBlock8, MP_UI_GetTextureData(805), kBlock8), 0);

    // Progress step 29 reports fractions from 0 up to 1, with 1/64 right after the first; 64 slots
    // plus the start give at least 65 values.
    std::vector<float> fractions;
    for (const auto& [message, overall] : progress.Messages())
        if (message.iStepId == 29)
            fractions.push_back(message.fProgress);
    ASSERT_GE(fractions.size(), 65u);
    EXPECT_FLOAT_EQ(fractions.front(), 0.0f);
    EXPECT_FLOAT_EQ(fractions[1], 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    EXPECT_TRUE(progress.Titles().contains("Texturdatenbank speichern"));
}

TEST_F(TextureDatabase, AnEmptyPathOrAnUnwritableFileIsReported)
{
    {
        ProgressRecorder progress;
        // An empty path is refused with -8 before any progress title or message appears.
        EXPECT_EQ(m_window->writeTextureDatabase(""), -8);
        EXPECT_TRUE(progress.Messages().empty());
        EXPECT_TRUE(progress.Titles().empty());
    }
    const QString folder = m_home.Path() + "/locked";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/old.tdb";
    Write(path, "earlier database");
    {
        UnwritableFolder locked(folder);
        // With the folder unwritable the writer returns -1, and the earlier database must keep its
        // bytes.
        EXPECT_EQ(m_window->writeTextureDatabase(path), -1);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("earlier database"));
    // A missing parent folder also returns -1.
    EXPECT_EQ(m_window->writeTextureDatabase(m_home.Path() + "/missing/folder/x.tdb"), -1);
}

TEST_F(TextureDatabase, ReadingReplacesTheSetByTheDatabasesEntries)
{
    WriteUserTexture(800, 9);
    WriteUserTexture(805, 10);
    m_window->reloadUserTextures();
    const QByteArray first = ReadAll(FileOf(800));
    const QByteArray sixth = ReadAll(FileOf(805));
    const QString path = Database("pair.tdb");
    ASSERT_EQ(m_window->writeTextureDatabase(path), 0);

    // Before reading, the set differs completely: 800 and 805 are gone and 801 and 840 exist. The
    // read must remove these and restore exactly the bundled two.
    m_window->deleteAllUserTextures();
    WriteUserTexture(801, 11);
    WriteUserTexture(840, 12);
    ProgressRecorder progress;
    EXPECT_EQ(m_window->readTextureDatabase(path), 0);
    const std::map<int, QByteArray> files = UserFiles();
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files.count(800), 1u);
    ASSERT_EQ(files.count(805), 1u);
    EXPECT_EQ(files.at(800).size(), kBlock16);
    // Byte-identical to the original files, because each RGB24 byte b is written back as the word
    // b × 257, just as UserTextureFile built them.
    EXPECT_TRUE(files.at(800) == first);
    EXPECT_TRUE(files.at(805) == sixth);
    // Bytes 255, 128 and 0 become the words 65535, 32896 and 0.
    const auto* words = reinterpret_cast<const uint16_t*>(files.at(800).constData());
    EXPECT_EQ(words[0], 65535);
    EXPECT_EQ(words[1], 32896);
    EXPECT_EQ(words[2], 0);
    // After reading, all 64 user slots are reloaded.
    EXPECT_TRUE(AllUserSlotsLoaded()) << "reloaded";
    EXPECT_EQ(static_cast<const uint8_t*>(MP_UI_GetTextureData(805))[7], PatternByte(7, 10));
    EXPECT_TRUE(progress.Titles().contains("Texturdatenbank einladen"));
    EXPECT_FLOAT_EQ(progress.LastOverall(), 1.0f);
}

TEST_F(TextureDatabase, AnEmptyDatabaseDeletesEveryUserTexture)
{
    // Zero bytes, a count of 64 with no entry present, and a count of 0 each read as an empty
    // database: the read returns 0 and every user texture file is deleted.
    for (const QByteArray& content : {QByteArray(), Int32(64) + QByteArray(64, '\0'), Int32(0)}) {
        WriteUserTexture(800, 1);
        WriteUserTexture(863, 2);
        const QString path = Database("empty.tdb");
        Write(path, content);
        EXPECT_EQ(m_window->readTextureDatabase(path), 0) << content.size();
        EXPECT_TRUE(UserFiles().empty()) << content.size();
        // The slots are reloaded as black after the deletion.
        EXPECT_TRUE(AllUserSlotsLoaded());
    }
}

TEST_F(TextureDatabase, TheTdbExtensionIsAddedUnlessPresentInAnyCase)
{
    // A database holding entry 3 only, under two names.
    QByteArray presence(64, '\0');
    // Presence byte 3 is slot 803; its block is filled with 200.
    presence[3] = 1;
    QByteArray block(kBlock8, char(200));
    const QByteArray database = Int32(64) + presence + block;
    Write(Database("plain.tdb"), database);
    Write(Database("LOUD.TDB"), database);

    // "plain" gains ".tdb". "LOUD.TDB" already ends in the extension ignoring case, so no
    // "LOUD.TDB.tdb" is tried or created.
    EXPECT_EQ(m_window->loadTextureDatabase(Database("plain")), 0);
    EXPECT_TRUE(m_window->userTextureExists(803));
    m_window->deleteAllUserTextures();
    EXPECT_EQ(m_window->loadTextureDatabase(Database("LOUD.TDB")), 0);
    EXPECT_TRUE(m_window->userTextureExists(803));
    EXPECT_FALSE(QFile::exists(Database("LOUD.TDB.tdb")));

    // Saving adds it the same way.
    EXPECT_EQ(m_window->saveTextureDatabase(Database("saved")), 0);
    // "saved" is stored as saved.tdb, while "kept.TDB" keeps its name.
    EXPECT_TRUE(QFile::exists(Database("saved.tdb")));
    EXPECT_EQ(m_window->saveTextureDatabase(Database("kept.TDB")), 0);
    EXPECT_TRUE(QFile::exists(Database("kept.TDB")));
}

TEST_F(TextureDatabase, CancelledDialogsReturnMinusEightAndChangeNothing)
{
    WriteUserTexture(801, 3);
    const std::map<int, QByteArray> before = UserFiles();
    DialogRecorder dialogs; // answers every dialog with a cancel
    // With an empty path each caller opens a file dialog; the recorder has nothing queued, so both
    // dialogs are cancelled and both calls return -8.
    EXPECT_EQ(m_window->loadTextureDatabase(""), -8);
    EXPECT_EQ(m_window->saveTextureDatabase(""), -8);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(dialogs.requests[1].kind, GUI::EDialogKind::SaveFile);
    EXPECT_TRUE(UserFiles() == before);
    // A cancelled dialog stores no last dialog folder.
    EXPECT_TRUE(HDRLastSettings::getLastSetting("lastDialogPath").isEmpty());

    // A chosen name gets the extension too.
    dialogs.QueuePath(Database("chosen"));
    // The empty path again opens the save dialog, which now returns a name without an extension.
    EXPECT_EQ(m_window->saveTextureDatabase(""), 0);
    EXPECT_TRUE(QFile::exists(Database("chosen.tdb")));
}

TEST_F(TextureDatabase, ADamagedDatabaseLeavesEveryUserTextureAsItWas)
{
    QByteArray cutPresence(64, '\0');
    cutPresence[0] = cutPresence[1] = 1;
    QByteArray junk(5000, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 151 + 7) & 0xFF);
    struct SCase
    {
        const char* what;
        QByteArray content;
    };
    // Each case breaks the format differently: a negative count, a count far above 64, 1.5 blocks
    // for two present entries, fewer than four bytes, arbitrary bytes, and a third block beyond
    // two entries. Every one must return -1 and leave the files as they were.
    const SCase cases[] = {
        {"count -1", Int32(-1) + QByteArray(64, '\0')},
        {"count 100000", Int32(100000) + QByteArray(100000, '\1')},
        {"cut after 1.5 blocks", Int32(64) + cutPresence + QByteArray(kBlock8 + kBlock8 / 2, char(9))},
        {"two bytes", QByteArray(2, char(64))},
        {"junk", junk},
        {"one block too many", Int32(64) + cutPresence + QByteArray(3 * kBlock8, char(9))},
    };
    WriteUserTexture(800, 13);
    WriteUserTexture(833, 14);
    const std::map<int, QByteArray> before = UserFiles();
    for (const SCase& c : cases) {
        // The slots are cleared each round, so AllUserSlotsLoaded proves that a failed read still
        // reloads them.
        MP_UI_ClearTextureSlots();
        const QString path = Database("damaged.tdb");
        Write(path, c.content);
        EXPECT_EQ(m_window->readTextureDatabase(path), -1) << c.what;
        EXPECT_TRUE(UserFiles() == before) << c.what;
        EXPECT_TRUE(AllUserSlotsLoaded()) << "the reload still happens: " << c.what;
    }
    // A database file that does not exist also returns -1 and changes nothing.
    EXPECT_EQ(m_window->readTextureDatabase(Database("absent.tdb")), -1);
    EXPECT_TRUE(UserFiles() == before);
}
