// The texture library's load: the families that accepted add-ons enable, the
// fixed needed marks, the three folders and three forms of a texture file,
// the reduction to 8 bits, damaged files and the verbose line.
#include "TextureFixture.h"

#include <regex>

namespace {
// The slot that "2d_bubble1" fills. The next slot, 41, receives "2d_bubble2".
constexpr int kBubble = 40; // "2d_bubble1.dat", 128 x 128, 16-bit
} // namespace

TEST_F(TextureFixture, TextureLoadingNoAddonLoadsNothingAndRunsOnce)
{
    // A needed mark and a matching file alone load nothing while no family is enabled.
    MP_UI_SetTextureNeeded(4, 1);
    WriteRaw(ProgramTextures() + "2d_Fabric01.dat", 512, 512, [](int, int) { return Uniform16(1, 2, 3); });
    ProgressRecorder progress;
    m_window->loadAllTexturesOnce();
    EXPECT_EQ(AllocatedSlots(), 0);
    EXPECT_TRUE(m_window->m_bTexturesLoaded);
    EXPECT_FLOAT_EQ(progress.LastOverall(), 1.0f);

    // The second call must neither allocate nor report progress, even though a family is enabled
    // by then.
    const size_t messages = progress.Messages().size();
    EnableFamilies(true, false, false);
    m_window->loadAllTexturesOnce();
    EXPECT_EQ(AllocatedSlots(), 0) << "a second trigger loads nothing, even with a family now enabled";
    EXPECT_EQ(progress.Messages().size(), messages);
}

TEST_F(TextureFixture, TextureLoadingFamilyBlocksMarkTheirFixedSlots)
{
    // The enabled families mark slots 2, 3 and 40 to 45 as needed without any
    // MP_UI_SetTextureNeeded call.
    EnableFamilies(true, false, false, true);
    WriteRaw(ProgramTextures() + "2d_structure.dat", 993, 993, [](int x, int y) { return Uniform16(uint16_t(x), uint16_t(y), 7); });
    m_window->LoadAllTextures();

    const MP_TextureSlot& glass = MP_TextureSlotTable[2];
    ASSERT_NE(glass.pixels, nullptr);
    EXPECT_EQ(glass.width, 993);
    EXPECT_EQ(glass.height, 993);
    // The structure texture keeps 16 bits, 6 bytes per texel, so Texel returns full values such as
    // x = 900 rather than a high byte.
    EXPECT_EQ(glass.bytesPerPixel, 6);
    EXPECT_EQ(Texel(2, 900, 17, 0), 900);
    EXPECT_EQ(Texel(2, 900, 17, 1), 17);
    for (int slot : {3, 40, 41, 42, 43, 44, 45})
        EXPECT_NE(MP_TextureSlotTable[slot].pixels, nullptr) << slot;
    // Slots 4 and 46 lie outside the marked blocks and stay unallocated.
    EXPECT_EQ(MP_TextureSlotTable[4].pixels, nullptr) << "nothing marked the first cloth slot";
    EXPECT_EQ(MP_TextureSlotTable[46].pixels, nullptr);

    EXPECT_EQ(MP_TextureSlotTable[32].bytesPerPixel, 6) << "the snow atlas stays 16-bit";
    EXPECT_EQ(MP_TextureSlotTable[32].width, 576);
    EXPECT_EQ(MP_TextureSlotTable[32].height, 640);
    const MP_TextureSlot& moon = MP_TextureSlotTable[1];
    ASSERT_NE(moon.pixels, nullptr);
    EXPECT_EQ(moon.width, 1000);
    EXPECT_EQ(moon.height, 1000);
    EXPECT_EQ(moon.bytesPerPixel, 3) << "the moon is reduced to RGB24";
    // The moon gets its fixed 1000 x 1000 size even without a file and is zero-filled.
    EXPECT_EQ(Texel(1, 500, 500, 1), 0) << "a texture found nowhere is black, not leftover memory";
    EXPECT_TRUE(m_window->m_bTexturesLoaded);
}

TEST_F(TextureFixture, TextureLoadingPrecedenceOfFoldersAndForms)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<QString, uint16_t>> files; // path below the temporary roots, red of its texels
        uint16_t expectedRed;
    };
    const QString addon = AddonTextures();
    const QString user = UserTextureFolder();
    const QString program = ProgramTextures();
    // The folder outranks the form: add-on or user files win even in a weaker form. Within one
    // folder TIFF beats JPEG, which beats raw.
    const std::vector<Case> cases = {
        {"add-on raw beats program TIFF", {{addon + "2d_bubble1.dat", 0x1234}, {program + "2d_bubble1.tif", 0xC8C8}}, 0x1234},
        {"user raw beats program TIFF", {{user + "2d_bubble1.dat", 0x2345}, {program + "2d_bubble1.tif", 0xC8C8}}, 0x2345},
        {"add-on JPEG beats user TIFF", {{addon + "2d_bubble1.jpg", 0x6464}, {user + "2d_bubble1.tif", 0xC8C8}}, 0x6464},
        {"TIFF beats JPEG and raw", {{program + "2d_bubble1.tif", 0xC8C8}, {program + "2d_bubble1.jpg", 0x6464}, {program + "2d_bubble1.dat", 0x3000}}, 0xC8C8},
        {"JPEG beats raw", {{program + "2d_bubble1.jpg", 0x6464}, {program + "2d_bubble1.dat", 0x3000}}, 0x6464},
        {"raw alone", {{program + "2d_bubble1.dat", 0x3000}}, 0x3000},
    };
    EnableFamilies(true, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three roots are wiped per case, so a file from an earlier case can't win.
        for (const QString& root : {addon, user, program})
            QDir(root).removeRecursively();
        for (const auto& [path, red] : c.files) {
            const TexelFn texel = [red = red](int, int) { return Uniform16(red, 0x4000, 0x8000); };
            if (path.endsWith(".dat"))
                WriteRaw(path, 128, 128, texel);
            else
                ASSERT_TRUE(WriteImage(path, 128, 128, texel, path.endsWith(".tif")));
        }
        // Freeing all slots makes each case load from scratch rather than keep the previous
        // texture.
        MP_UI_FreeAllTextures();
        m_window->LoadAllTextures();
        const int red = Texel(kBubble, 64, 64, 0);
        // JPEG stores 8 bits and may move a uniform colour by a unit.
        EXPECT_NEAR(red, c.expectedRed, (c.expectedRed & 0xFF) == (c.expectedRed >> 8) ? 2 * 257 : 0);
    }
}

TEST_F(TextureFixture, TextureLoadingImagesAreResampledRawFilesCopied)
{
    EnableFamilies(true, false, false);
    // A JPEG of another size fills the table's size.
    ASSERT_TRUE(WriteImage(ProgramTextures() + "2d_bubble1.jpg", 40, 24, [](int, int) { return Uniform16(0x8080, 0x4040, 0x2020); }, false));
    // A raw file is taken texel for texel.
    const TexelFn ramp = [](int x, int y) { return Uniform16(uint16_t(x * 500 + y), uint16_t(y * 300), uint16_t(x ^ y)); };
    WriteRaw(ProgramTextures() + "2d_bubble2.dat", 128, 128, ramp);
    m_window->LoadAllTextures();

    const MP_TextureSlot& resampled = MP_TextureSlotTable[kBubble];
    ASSERT_NE(resampled.pixels, nullptr);
    EXPECT_EQ(resampled.width, 128);
    EXPECT_EQ(resampled.height, 128);
    for (int p : {0, 63, 127})
        EXPECT_NEAR(Texel(kBubble, p, 127 - p, 1), 0x4040, 2 * 257);

    // The raw file has the slot's size and must come back exactly, sampled every 9th row and 7th
    // column.
    for (int y = 0; y < 128; y += 9)
        for (int x = 0; x < 128; x += 7)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(Texel(kBubble + 1, x, y, c), ramp(x, y)[size_t(c)]) << x << "," << y;
}

TEST_F(TextureFixture, TextureLoadingReducesEightBitEntriesToTheHighByte)
{
    EnableFamilies(true, false, false);
    // The slot's value field comes from this table entry: 0 here, 1 for slot 510.
    MP_UI_SetTextureNeeded(4, 1);   // "2d_Fabric01", value 0
    MP_UI_SetTextureNeeded(510, 1); // "2d_chalk01", value 1
    WriteRaw(ProgramTextures() + "2d_Fabric01.dat", 512, 512, [](int, int) { return Uniform16(0x12AB, 0x34CD, 0xFF01); });
    WriteRaw(ProgramTextures() + "2d_chalk01.dat", 512, 512, [](int, int) { return Uniform16(0x0100, 0x02FF, 0x0000); });
    m_window->LoadAllTextures();

    const MP_TextureSlot& cloth = MP_TextureSlotTable[4];
    ASSERT_NE(cloth.pixels, nullptr);
    EXPECT_EQ(cloth.bytesPerPixel, 3);
    EXPECT_EQ(cloth.value, 0);
    // Reduction keeps the high byte without rounding: 0x12AB gives 0x12, not 0x13, and 0xFF01
    // gives 0xFF.
    EXPECT_EQ(Texel(4, 100, 200, 0), 0x12);
    EXPECT_EQ(Texel(4, 100, 200, 1), 0x34);
    EXPECT_EQ(Texel(4, 511, 511, 2), 0xFF);
    EXPECT_EQ(MP_TextureSlotTable[510].bytesPerPixel, 3);
    EXPECT_EQ(MP_TextureSlotTable[510].value, 1);
    EXPECT_EQ(Texel(510, 3, 3, 1), 0x02);
}

TEST_F(TextureFixture, TextureLoadingLaterFamiliesWinSharedSlotsAndUnneededSlotsStay)
{
    // Slots 18 to 24 can be filled from "2d_paper" and "an_paper", and slots 680 to 689 from
    // "an_lierr" and "li_lierr".
    for (int slot = 18; slot <= 24; ++slot)
        MP_UI_SetTextureNeeded(slot, 1);
    for (int slot = 680; slot <= 689; ++slot)
        MP_UI_SetTextureNeeded(slot, 1);
    for (int i = 1; i <= 7; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        WriteRaw(ProgramTextures() + "2d_paper" + n + ".dat", 512, 512, [](int, int) { return Uniform16(0x1100, 0, 0); });
        // Each file carries its own index in the high byte of red, e.g. "an_paper03" gives 0x23,
        // so the winning file can be identified.
        WriteRaw(ProgramTextures() + "an_paper" + n + ".dat", 512, 512, [i](int, int) { return Uniform16(uint16_t(0x2000 + (i << 8)), 0, 0); });
    }
    for (int i = 1; i <= 10; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        WriteRaw(ProgramTextures() + "an_lierr" + n + ".dat", 1024, 1024, [](int, int) { return Uniform16(0x3300, 0, 0); });
        WriteRaw(ProgramTextures() + "li_lierr" + n + ".dat", 1024, 1024, [i](int, int) { return Uniform16(uint16_t(0x4000 + (i << 8)), 0, 0); });
    }
    // An earlier texture in a slot nobody needs stays as it is.
    MP_UI_SetTextureNeeded(20, 0);
    // Slot 20 is marked not needed but already holds an 8 x 8 texture with value 3. The load must
    // leave its memory and fields alone.
    MP_UI_AllocTexture(20, 8, 8, 6, 3);
    void* const earlier = MP_TextureSlotTable[20].pixels;

    EnableFamilies(true, true, true);
    m_window->LoadAllTextures();
    for (int slot = 18; slot <= 24; ++slot) {
        if (slot == 20)
            continue;
        // Slot 18 holds file 01, so slot s expects 0x20 + (s - 17) from the later "an_paper"
        // family, not 0x11 from "2d_paper".
        EXPECT_EQ(Texel(slot, 10, 10, 0), 0x20 + (slot - 17)) << "an_paper in slot " << slot;
    }
    for (int slot = 680; slot <= 689; ++slot)
        EXPECT_EQ(Texel(slot, 10, 10, 0), 0x40 + (slot - 679)) << "li_lierr in slot " << slot;
    EXPECT_EQ(MP_TextureSlotTable[20].pixels, earlier);
    EXPECT_EQ(MP_TextureSlotTable[20].width, 8);
    EXPECT_EQ(MP_TextureSlotTable[20].value, 3);
}

TEST_F(TextureFixture, TextureLoadingDamagedFilesNeverReadPastAndZeroWhatIsUnwritten)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& stem)> write;
        bool earlierOfSameSize; // the slot held a texture of the table's size before
        uint16_t expectedAtStart; // red of texel (0, 0)
        uint16_t expectedAtEnd;   // red of texel (127, 127)
    };
    const TexelFn marked = [](int, int) { return Uniform16(0x5555, 0x5555, 0x5555); };
    // A short raw file keeps what it supplies and zero-fills the rest, even over an earlier
    // picture. Undecodable images zero the slot unless it already held a 128 x 128 picture, which
    // then survives. A 1 x 1 TIFF is stretched to fill the whole slot.
    const std::vector<Case> cases = {
        {"raw file shorter than the slot", [&](const QString& s) { WriteRaw(s + ".dat", 128, 128, marked, 100 * 6 + 3); }, false, 0x5555, 0},
        {"raw file shorter, earlier texture", [&](const QString& s) { WriteRaw(s + ".dat", 128, 128, marked, 6); }, true, 0x5555, 0},
        {"empty TIFF", [](const QString& s) { Write(s + ".tif", QByteArray()); }, false, 0, 0},
        {"JPEG of junk", [](const QString& s) { Write(s + ".jpg", QByteArray(5000, 'j')); }, false, 0, 0},
        {"JPEG of junk, earlier texture", [](const QString& s) { Write(s + ".jpg", QByteArray("\xFF\xD8\xFF\xE0junk")); }, true, 0x7777, 0x7777},
        {"16-bit TIFF of 1 x 1", [&](const QString& s) { ASSERT_TRUE(WriteImage(s + ".tif", 1, 1, marked, true)); }, false, 0x5555, 0x5555},
        {"no file anywhere, earlier texture", [](const QString&) {}, true, 0x7777, 0x7777},
        {"no file anywhere", [](const QString&) {}, false, 0, 0},
    };
    EnableFamilies(true, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(ProgramTextures()).removeRecursively();
        QDir().mkpath(ProgramTextures());
        c.write(ProgramTextures() + "2d_bubble1");
        MP_UI_FreeAllTextures();
        // Leftover memory, either of another size or an earlier picture of this one.
        MP_UI_AllocTexture(kBubble, c.earlierOfSameSize ? 128 : 100, c.earlierOfSameSize ? 128 : 90, 6, 0);
        auto* old = static_cast<uint16_t*>(MP_TextureSlotTable[kBubble].pixels);
        ASSERT_NE(old, nullptr);
        // 0x7777 marks leftover memory, so any texel still reading it was neither written nor
        // cleared.
        std::fill_n(old, size_t(MP_TextureSlotTable[kBubble].width) * MP_TextureSlotTable[kBubble].height * 3, uint16_t(0x7777));
        m_window->LoadAllTextures();
        const MP_TextureSlot& s = MP_TextureSlotTable[kBubble];
        ASSERT_NE(s.pixels, nullptr);
        EXPECT_EQ(s.width, 128);
        EXPECT_EQ(s.height, 128);
        EXPECT_EQ(Texel(kBubble, 0, 0, 0), c.expectedAtStart);
        EXPECT_EQ(Texel(kBubble, 127, 127, 0), c.expectedAtEnd);
    }
}

TEST_F(TextureFixture, TextureLoadingVerboseLineReportsTimeAndMemory)
{
    EnableFamilies(true, false, false);
    // The verbose flag is cleared right after the capture, so later tests don't print the line.
    MP_UI_SetVerbose(1);
    std::string text;
    {
        // Collects std::cout output while the object lives.
        CoutCapture capture;
        m_window->LoadAllTextures();
        text = capture.Text();
    }
    MP_UI_SetVerbose(0);
    // Slots 2, 3 and 40..45: 993 x 993 + 512 x 512 + 6 x 128 x 128 texels of 6 bytes.
    const double mb = (993.0 * 993.0 + 512.0 * 512.0 + 6.0 * 128.0 * 128.0) * 6.0 / 1048576.0;
    std::smatch m;
    // The line must start the output or follow a newline. Group 2 is the time in milliseconds and
    // group 3 the memory figure.
    ASSERT_TRUE(std::regex_search(text, m, std::regex("(^|\\n)(\\d+) ms - LoadAllTextures - Texture Memory: ([0-9.]+) MB\\n")))
        << text;
    EXPECT_NEAR(std::stod(m[3].str()), mb, 0.01);
}
