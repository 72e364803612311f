// A user texture made tileable from an image (the three question boxes, the
// stored 16-bit texture file, the edge-matching methods, the levelling passes)
// and a texture written back as an image file.
#include "TextureFixture.h"

#include "app/HDRLastSettings.h"
#include "engine/core/MP_Params.h"
#include "mainwindow/TextureSeams.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/UnwritableFolder.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Wraps a button caption in a dialog answer, so a queued question box is answered by the button
// carrying that text.
GUI::SDialogAnswer Click(const QString& button)
{
    GUI::SDialogAnswer answer(true);
    answer.text = button;
    return answer;
}

// One recorded call to the exposure kernel runner. It holds the kernel name, whether it ran in
// place, the step id, a copy of the parameters and the panorama mode at the moment of the call.
struct SKernelCall
{
    std::string kernel;
    bool inPlace = false;
    int stepId = 0;
    MP_Params params{};
    int panorama = 0;
};
// These are shared by RecordTextureKernel and the levelling test, which clears the list and sets
// the result code before each case.
std::vector<SKernelCall> g_textureKernelCalls;
int g_textureKernelResult = 0;

// Installed through SetExposureKernelRunner. It dereferences params into the record, so later
// changes to the caller's struct don't alter what was logged. It returns g_textureKernelResult,
// which lets a test make every pass report failure.
int RecordTextureKernel(const char* kernel, int, int, uint16_t* source, uint16_t* destination, int, int,
                        MP_Params* params, int stepId, float, float, bool, bool)
{
    // A pass counts as in place when source and destination are the same buffer. The panorama mode
    // is read during the call, not after Create returns.
    g_textureKernelCalls.push_back({kernel, source == destination, stepId, *params, MP_UI_GetPanoramaMode()});
    return g_textureKernelResult;
}

// Every image is stretched to this side before storing, giving 1024 x 1024 texels of three 16-bit
// channels.
constexpr size_t kSide = 1024;
} // namespace

class TextureFromImage : public TextureFixture
{
protected:
    QString Image(int width, int height, const TexelFn& texel)
    {
        // Every call writes to the same path, so a later Image call replaces the previous source
        // picture.
        const QString path = m_home.Path() + "/source.tif";
        EXPECT_TRUE(WriteImage(path, width, height, texel, true));
        return path;
    }
    // Ids map to file names by subtracting 800 and padding to three digits, e.g. id 805 gives
    // "sp_005.dat".
    QString TextureFile(int id) const { return UserTextureFolder() + QString::asprintf("sp_%03d.dat", id - 800); }
    // Reads the stored file as raw 16-bit values in host byte order, two bytes each, and drops an
    // odd trailing byte. A missing file yields an empty vector, which then differs from any
    // expected content.
    std::vector<uint16_t> Stored(int id) const
    {
        QFile file(TextureFile(id));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray data = file.readAll();
        std::vector<uint16_t> values(size_t(data.size()) / 2);
        std::memcpy(values.data(), data.constData(), values.size() * 2);
        return values;
    }
    // The image converted and stretched as the program does it, for comparison.
    static std::vector<uint16_t> Converted(const QString& path)
    {
        // Three 16-bit channels per texel, 1024 x 1024 x 3 values in all.
        std::vector<uint16_t> values(kSide * kSide * 3);
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        // The expected values match the stored file bit for bit only if this Catmull-Rom stretch
        // to 1024 x 1024 is the same one the program applies.
        FIBITMAP* scaled = FreeImage_Rescale(bitmap, 1024, 1024, FILTER_CATMULLROM);
        EXPECT_TRUE(FiBitmapToRGB48(scaled, values.data(), false));
        FreeImage_Unload(scaled);
        FreeImage_Unload(bitmap);
        return values;
    }
    // Queues one answer per click before the call, in the order the boxes are expected to appear.
    // The window's return code is passed through unchanged.
    int Create(const QString& path, int id, const QStringList& clicks)
    {
        for (const QString& c : clicks)
            m_dialogs.answers.push_back(Click(c));
        return m_window->createTextureFromImage(path, id);
    }
    DialogRecorder m_dialogs;
};

TEST_F(TextureFromImage, BadIdCancelsAndUnloadableImagesTouchNothing)
{
    // This earlier file for id 805 is what every case must leave byte for byte unchanged.
    WriteRaw(TextureFile(805), 1024, 1024, [](int, int) { return Uniform16(100, 200, 300); });
    const std::vector<uint16_t> before = Stored(805);
    const QString image = Image(64, 32, [](int x, int) { return Uniform16(uint16_t(x * 1000), 0, 0); });
    const QString junk = m_home.Path() + "/junk.tif";
    Write(junk, QByteArray("no image at all"));
    struct SCase
    {
        const char* name;
        QString path;
        int id;
        QStringList clicks;
        int result;
        int boxes;
    };
    // Ids 799 and 864 fail with -10 before any box appears. "Abbrechen" on any box gives -11 after
    // the counted number of boxes. StencilCopy inserts the size box before the brightness box,
    // while Radial goes straight to brightness. An unreadable or missing image fails with -1 only
    // after both questions have been answered.
    const SCase cases[] = {
        {"id 799", image, 799, {}, -10, 0},
        {"id 864", image, 864, {}, -10, 0},
        {"method box", image, 805, {"Abbrechen"}, -11, 1},
        {"size box", image, 805, {"StencilCopy", "Abbrechen"}, -11, 2},
        {"brightness box", image, 805, {"Radial", "Abbrechen"}, -11, 2},
        {"brightness after size", image, 805, {"StencilCopy", "feine Strukturen", "Abbrechen"}, -11, 3},
        {"junk file", junk, 805, {"Kein Kantenangleich", "nicht angleichen"}, -1, 2},
        {"missing file", m_home.Path() + "/none.png", 805, {"Kein Kantenangleich", "nicht angleichen"}, -1, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both queues are reset per case, so neither leftover answers nor earlier request counts
        // leak into the next case.
        m_dialogs.requests.clear();
        m_dialogs.answers.clear();
        EXPECT_EQ(Create(c.path, c.id, c.clicks), c.result);
        EXPECT_EQ(int(m_dialogs.requests.size()), c.boxes);
        EXPECT_EQ(Stored(805), before);
        // "sp_004.dat" belongs to id 804, which no case uses, so its absence shows that no file
        // was written under a neighbouring name.
        EXPECT_FALSE(QFile::exists(UserTextureFolder() + "sp_004.dat"));
    }
}

TEST_F(TextureFromImage, TheBoxesAskInOrderWithTheirButtons)
{
    const QString image = Image(64, 64, [](int, int) { return Uniform16(9000, 9000, 9000); });
    std::vector<QStringList> buttons;
    // Runs once per box. ASSERT_NE inside the lambda only leaves the lambda, so a non-message-box
    // request skips the button capture but doesn't stop the test.
    m_dialogs.inspect = [&](const GUI::SDialogRequest& request) {
        auto* box = qobject_cast<QMessageBox*>(request.widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_TRUE(box->styleSheet().contains("min-width:190px; min-height: 30px;"));
        QStringList texts;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        buttons.push_back(texts);
    };
    // The three clicks answer the method, size and brightness boxes in turn, and 0 means the
    // texture was created.
    EXPECT_EQ(Create(image, 810, {"StencilCopy", "grobe Strukturen", "nicht angleichen"}), 0);
    ASSERT_EQ(m_dialogs.requests.size(), 3u);
    EXPECT_EQ(m_dialogs.requests[0].text, "Automatischer Kantenangleich");
    EXPECT_TRUE(m_dialogs.requests[0].label.startsWith(
        "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"));
    EXPECT_EQ(m_dialogs.requests[1].text, "Strukturgröße");
    EXPECT_EQ(m_dialogs.requests[2].text, "Helligkeitsangleich");
    for (const QStringList& b : buttons)
        EXPECT_TRUE(b.contains("Abbrechen"));
    EXPECT_TRUE(buttons[0].contains("Kein Kantenangleich"));
    EXPECT_TRUE(buttons[1].contains("sehr feine Strukturen"));
    EXPECT_TRUE(buttons[2].contains("Helligkeit angleichen"));
}

TEST_F(TextureFromImage, WithoutMatchingTheStretchedImageIsStoredAndLoaded)
{
    // A 2048 x 512 source is squeezed in x and stretched in y to 1024 x 1024, so the comparison
    // covers uneven scaling.
    const QString image =
        Image(2048, 512, [](int x, int y) { return Uniform16(uint16_t(x * 31), uint16_t(y * 120), uint16_t(x ^ y)); });
    // An earlier file of the id is replaced.
    WriteRaw(TextureFile(803), 1024, 1024, [](int, int) { return Uniform16(1, 2, 3); });
    ASSERT_EQ(Create(image, 803, {"Kein Kantenangleich", "nicht angleichen"}), 0);
    // Without edge matching or levelling, the stored file equals the converted image exactly.
    EXPECT_EQ(Stored(803), Converted(image));
    const MP_TextureSlot& slot = MP_TextureSlotTable[803];
    EXPECT_EQ(slot.width, 1024);
    EXPECT_EQ(slot.height, 1024);
    // The slot in memory holds 3 bytes per texel even though the file keeps 16 bits per channel.
    EXPECT_EQ(slot.bytesPerPixel, 3);
    // Texel reads the 8-bit slot, so the expected value is the high byte of the 16-bit value, e.g.
    // 0xABCD becomes 0xAB.
    EXPECT_EQ(Texel(803, 700, 300, 1), Converted(image)[(300 * kSide + 700) * 3 + 1] >> 8);
}

TEST_F(TextureFromImage, SymmetrieAndRadialBlendTowardsTheEdges)
{
    // The ramp varies in x only, so mirroring across the left and right edges shows up in the red
    // channel alone.
    const QString image = Image(1024, 1024, [](int x, int) { return Uniform16(uint16_t(x * 60), 30000, 0); });
    const std::vector<uint16_t> source = Converted(image);
    ASSERT_EQ(Create(image, 801, {"Symmetrie", "nicht angleichen"}), 0);
    const std::vector<uint16_t> mirrored = Stored(801);
    ASSERT_EQ(mirrored.size(), source.size());
    for (size_t y : {0u, 300u, 1023u}) {
        const size_t row = y * kSide * 3;
        // Column 0 must become the average of columns 0 and 1023 while column 512 stays unchanged.
        // The uint32_t sum keeps two values near 65535 from wrapping before the division.
        EXPECT_EQ(mirrored[row], (uint32_t(source[row]) + source[row + 1023 * 3]) / 2);
        EXPECT_EQ(mirrored[row + 512 * 3], source[row + 512 * 3]);
    }

    ASSERT_EQ(Create(image, 802, {"Radial", "nicht angleichen"}), 0);
    const std::vector<uint16_t> radial = Stored(802);
    std::vector<uint16_t> shifted(source.size());
    // The radial result must equal this shifted copy where the distance from the centre is at
    // least 512, and the unshifted source inside 256. The ring in between is a blend and isn't
    // checked.
    TextureHalfShift(source.data(), shifted.data(), true, true);
    int far = 0;
    int near = 0;
    // Sampling every 7th row and 5th column keeps the loop short. The far and near counters then
    // confirm that both zones were actually hit more than 1000 times.
    for (size_t y = 0; y < kSide; y += 7)
        for (size_t x = 0; x < kSide; x += 5) {
            const double r = std::hypot(512.0 - double(x), 512.0 - double(y));
            const size_t at = (y * kSide + x) * 3;
            if (r >= 512) {
                ++far;
                EXPECT_EQ(radial[at], shifted[at]) << x << "," << y;
            } else if (r < 256) {
                ++near;
                EXPECT_EQ(radial[at], source[at]) << x << "," << y;
            }
        }
    EXPECT_GT(far, 1000);
    EXPECT_GT(near, 1000);
}

TEST_F(TextureFromImage, StencilCopyRepairsTheWrapEdges)
{
    // With radius 0.1 the stencil has 14 points.
    const STextureSeamPoints coarse = TextureSeamStencilPoints(0.1f);
    ASSERT_EQ(coarse.count, 14);
    // Seven points zigzag along each seam, from 0.8 t to 1 - 0.8 t.
    int vertical = 0;
    int horizontal = 0;
    for (int k = 0; k < coarse.count; ++k) {
        EXPECT_FLOAT_EQ(coarse.radius[k], 0.1f);
        // Even indices lie on the vertical seam (x about 0.5) and odd ones on the horizontal seam
        // (y about 0.5). Each seam runs from 0.8 x 0.1 = 0.08 to 1 - 0.08 = 0.92.
        const bool onVertical = k % 2 == 0;
        const float across = onVertical ? coarse.x[k] : coarse.y[k];
        const float along = onVertical ? coarse.y[k] : coarse.x[k];
        // The 0.015 tolerance bounds the zigzag offset across the seam. The small margins absorb
        // float rounding at the ends.
        const bool onSeam = std::abs(across - 0.5f) <= 0.015f + 1e-6f && along >= 0.0799f && along <= 0.9201f;
        (onVertical ? vertical : horizontal) += onSeam ? 1 : 0;
    }
    EXPECT_EQ(vertical, 7);
    EXPECT_EQ(horizontal, 7);
    EXPECT_FLOAT_EQ(coarse.y[0], 0.08f);
    EXPECT_FLOAT_EQ(coarse.y[12], 0.92f);
    EXPECT_FLOAT_EQ(coarse.x[0], 0.5f); // the amplitude is 0 at the ends
    EXPECT_GT(coarse.x[6], 0.5f);            // odd k to one side
    EXPECT_LT(coarse.x[4], 0.5f);            // even k to the other
    EXPECT_GT(coarse.y[5], 0.5f);            // mirrored on the horizontal seam
    // Smaller radii yield more points, e.g. 0.03 gives 50 and 0.06 gives 24.
    for (const auto& [t, n] : {std::pair{0.03f, 50}, {0.06f, 24}, {0.05f, 30}})
        EXPECT_EQ(TextureSeamStencilPoints(t).count, n) << t;

    // A ramp in x and y with a hard step at the wrap edges.
    const QString image =
        Image(1024, 1024, [](int x, int y) { return Uniform16(uint16_t(x * 60), uint16_t(y * 60), 20000); });
    // "grobe Strukturen" is the answer to the size box, which only StencilCopy asks.
    ASSERT_EQ(Create(image, 806, {"StencilCopy", "grobe Strukturen", "nicht angleichen"}), 0);
    const std::vector<uint16_t> result = Stored(806);
    ASSERT_EQ(result.size(), kSide * kSide * 3);
    // Absolute difference in channel c between two texels of the stored result.
    auto step = [&](size_t x0, size_t y0, size_t x1, size_t y1, int c) {
        return std::abs(int(result[(y0 * kSide + x0) * 3 + c]) - int(result[(y1 * kSide + x1) * 3 + c]));
    };
    // Before the repair each wrap edge steps by 1023 x 60 in its channel on every line.
    long wrapX = 0;
    long wrapY = 0;
    for (size_t i = 0; i < kSide; ++i) {
        wrapX += step(1023, i, 0, i, 0);
        wrapY += step(i, 1023, i, 0, 1);
    }
    // Unrepaired, each of the 1024 lines steps by 1023 x 60 = 61380 across the wrap, 62,853,120 in
    // total. The repaired sums must fall below a twentieth of that, i.e. the step must shrink by
    // more than 95 percent.
    const long unrepaired = 1023L * 60 * long(kSide);
    EXPECT_LT(wrapX * 20, unrepaired);
    EXPECT_LT(wrapY * 20, unrepaired);
}

TEST_F(TextureFromImage, LevellingRunsFiveSoftContrastPassesInPanoramaMode)
{
    const QString image = Image(256, 256, [](int x, int) { return Uniform16(uint16_t(x * 200), 5000, 5000); });
    SetExposureKernelRunner(&RecordTextureKernel);
    // Runs every pass succeeding (0) and every pass failing (-1), each with the panorama mode off
    // and on beforehand.
    for (const int failing : {0, -1}) {
        for (const int panorama : {0, 1}) {
            SCOPED_TRACE(failing);
            g_textureKernelCalls.clear();
            g_textureKernelResult = failing;
            MP_UI_SetPanoramaMode(panorama);
            // Even when a pass fails, Create still returns 0. After it, the caller's panorama mode
            // must be back as it was.
            ASSERT_EQ(Create(image, 807, {"Kein Kantenangleich", "Helligkeit angleichen"}), 0);
            EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
            // Success runs five passes. A failure stops after the first pass.
            ASSERT_EQ(g_textureKernelCalls.size(), failing == 0 ? 5u : 1u);
            for (size_t k = 0; k < g_textureKernelCalls.size(); ++k) {
                const SKernelCall& call = g_textureKernelCalls[k];
                EXPECT_EQ(call.kernel, "MP_calcPixelSoftContrast");
                EXPECT_TRUE(call.inPlace);
                EXPECT_EQ(call.stepId, -1);
                // Each pass runs with the panorama mode set to 1, whatever it was before.
                EXPECT_EQ(call.panorama, 1);
                // The first parameter falls by 0.2 per pass: 1.0, 0.8, 0.6, 0.4, 0.2.
                EXPECT_FLOAT_EQ(call.params.p[0][0], 1.0f - float(k) * 0.2f);
                EXPECT_FLOAT_EQ(call.params.p[1][0], 0.46f);
                for (int i = 0; i < 6; ++i) {
                    // Six pairs (0, 1), (0.2, 1) up to (1.0, 1) fill the third parameter row.
                    EXPECT_FLOAT_EQ(call.params.p[2][2 * i], float(i) * 0.2f);
                    EXPECT_FLOAT_EQ(call.params.p[2][2 * i + 1], 1.0f);
                }
                EXPECT_FLOAT_EQ(call.params.p[3][0], 0.0f);
                EXPECT_FLOAT_EQ(call.params.p[3][1], 100.0f);
                EXPECT_FLOAT_EQ(call.params.previewscalingfactor, 1.0f);
            }
        }
    }
    // Resetting the runner and panorama mode keeps the recorder and mode 0 from leaking into later
    // tests.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetPanoramaMode(0);
}

TEST_F(TextureFromImage, AFailedWriteKeepsTheEarlierFile)
{
    const QString image = Image(64, 64, [](int, int) { return Uniform16(40000, 40000, 40000); });
    WriteRaw(TextureFile(808), 1024, 1024, [](int, int) { return Uniform16(7, 7, 7); });
    const std::vector<uint16_t> before = Stored(808);
    int result = 0;
    {
        // The folder refuses writes only while this object lives. The block ends the lock before
        // the file is read back.
        UnwritableFolder locked(UserTextureFolder());
        result = Create(image, 808, {"Kein Kantenangleich", "nicht angleichen"});
    }
    // A failed write returns -1 and leaves the earlier 16-bit file untouched.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Stored(808), before);
}

// Export tests reuse the recorder and file helpers of the creation fixture.
class TextureExport : public TextureFromImage
{
};

TEST_F(TextureExport, TheDialogProposesTheNameAndSixteenBitsCarryTheWidenedValue)
{
    WriteRaw(TextureFile(805), 1024, 1024, [](int, int) { return Uniform16(65535, 32896, 0); });
    m_window->loadUserTexture(805);
    // 65535 reduces to its high byte 255 in the 8-bit slot.
    ASSERT_EQ(Texel(805, 3, 3, 0), 255);

    // A dialog answered with false returns -8 and must write no file, which the TIFF check below
    // confirms.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(false));
    EXPECT_EQ(m_window->saveTextureImage(QString(), 805), -8);
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Textur als Bilddatei speichern");
    // The proposed name derives from the id as well: 805 - 800 gives "Texture_005", with JPEG
    // preselected.
    EXPECT_TRUE(m_dialogs.requests[0].startPath.endsWith("/Texture_005.jpg"));
    EXPECT_EQ(m_dialogs.requests[0].selectedFilter, "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(m_dialogs.requests[0].filter,
              "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_TRUE(QDir(m_home.Path()).entryList({"*.tif*"}).isEmpty());

    const QString target = m_home.Path() + "/out/Texture_005.tiff";
    QDir().mkpath(m_home.Path() + "/out");
    m_dialogs.QueuePath(target);
    EXPECT_EQ(m_window->saveTextureImage(QString(), 805), 0);
    FIBITMAP* written = FreeImage_Load(FIF_TIFF, QFile::encodeName(target).constData(), 0);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(written), FIT_RGB16);
    const auto* pixel = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(written, 10));
    // Sixteen-bit output widens each 8-bit texel by shifting it up 8 bits. So 255 gives 65280, not
    // 65535, and green 32896 (high byte 128) comes back as 32768.
    EXPECT_EQ(pixel->red, 65280);
    EXPECT_EQ(pixel->green, 32768);
    EXPECT_EQ(pixel->blue, 0);
    FreeImage_Unload(written);
    // A successful save remembers the target's folder for the next dialog.
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_home.Path() + "/out");

    // Out-of-range ids fail with -10 even when a path is given, so no dialog is needed.
    EXPECT_EQ(m_window->saveTextureImage(target, 799), -10);
    EXPECT_EQ(m_window->saveTextureImage(target, 864), -10);
}
