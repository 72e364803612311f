// The stacking run through the main window's slot: the kind question and the
// dialogs answered through the dialog seam, real frames written by FreeImage,
// real load and alignment threads, and the master frame read back.
#include "MainRoadFixture.h"

#include "mainwindow/StackingRun.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/DamagedImages.h"
#include "tests/common/RawFixtures.h"
#include "tests/engine/AlignTestImages.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/pixels/MP_ZoomTable.h"
#include "engine/opencl/KernelRunObserver.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
using Frame = std::vector<uint16_t>;
using PixelAt = std::function<uint16_t(int x, int y, int c)>;

// Allocates a 16-bit RGB FreeImage bitmap of w by h, asks the callback for every channel of every
// pixel, then saves it. The writer is picked from the path's file ending, so the same helper makes
// the PNG and TIFF frames of the tests. It returns false when the allocation or the save fails.
// The bitmap is unloaded in both cases.
bool WriteFrame16(const QString& path, int w, int h, const PixelAt& at)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        // FreeImage keeps scanline 0 as the bottom row, so picture row y goes to scanline h - 1 -
        // y; without the flip every frame would be stored upside down.
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{at(x, y, 0), at(x, y, 1), at(x, y, 2)};
    }
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(name.constData());
    // Flags 0 ask for the writer's default options; the bitmap is unloaded before the result is
    // returned, whether or not the save worked.
    const bool saved = FreeImage_Save(format, b, name.constData(), 0) != 0;
    FreeImage_Unload(b);
    return saved;
}

// Reads an interleaved row-major RGB frame with 3 values per pixel; for w = 24, pixel (2, 1)
// channel 0 sits at (1 * 24 + 2) * 3 = 78.
bool WriteFrame16(const QString& path, int w, int h, const Frame& pixels)
{
    return WriteFrame16(path, w, h, [&](int x, int y, int c) {
        return pixels[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
    });
}

// A saved picture as RGB48, with its size; empty when it does not load.
Frame ReadFrame(const QString& path, int* w, int* h)
{
    const QByteArray name = QFile::encodeName(path);
    // The type comes from the file's content rather than its ending, so a text file named .png
    // gives an unknown type, the load fails and an empty frame comes back with w and h untouched.
    FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (!b)
        return {};
    *w = int(FreeImage_GetWidth(b));
    *h = int(FreeImage_GetHeight(b));
    // The buffer is sized from the loaded width and height before the conversion fills it, so the
    // returned frame always has w * h * 3 values.
    Frame out(size_t(*w) * size_t(*h) * 3);
    FiBitmapToRGB48(b, out.data(), false);
    FreeImage_Unload(b);
    return out;
}

// Wraps raw bytes, such as the EXIF JPEG, the DNG and the damaged files, in a QByteArray of the
// same length for WriteFileBytes.
bool writeBytesToFile(const QString& path, const std::vector<uint8_t>& bytes)
{
    return WriteFileBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

// Reads the remembered stack format from lastsaveformat.ini in the user folder; with no file or no
// key the QVariant is invalid, and toUInt() on it gives 0.
QVariant StoredStackFormat()
{
    return QSettings(HDRLastSettings::userFolder() + "lastsaveformat.ini", QSettings::IniFormat)
        .value("lastSavedStackFormat");
}

void StoreStackFormat(const QString& value)
{
    QSettings settings(HDRLastSettings::userFolder() + "lastsaveformat.ini", QSettings::IniFormat);
    settings.setValue("lastSavedStackFormat", value);
}

// What a run showed and printed.
struct SStackOutcome
{
    // Every dialog the run asked for, in the order it asked.
    std::vector<GUI::SDialogRequest> requests;
    std::string out;

    // Returns the first recorded request of the kind, or null when the run never showed one.
    const GUI::SDialogRequest* request(GUI::EDialogKind kind) const
    {
        for (const auto& r : requests)
            if (r.kind == kind)
                return &r;
        return nullptr;
    }
    // A run counts as finished only when the very last dialog is the completion message box with
    // exactly this German title and text; a run that stops earlier, or shows anything after it,
    // does not count.
    bool completed() const
    {
        return !requests.empty() && requests.back().kind == GUI::EDialogKind::MessageBox &&
               requests.back().title == "Stacking abgeschlossen" &&
               requests.back().text == "Der Stacking Vorgang ist abgeschlossen.";
    }
};
} // namespace

class StackingRun : public MainRoadFixture
{
protected:
    // Each test starts with the engine's verbosity at 0; the state test later checks that a run
    // leaves it there.
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        // Some tests install an allocation gate or a kernel-run observer; clearing both here,
        // before the base teardown, keeps them from reaching later tests.
        SetStackAllocationGate({});
        MP_SetKernelRunObserver({});
        MainRoadFixture::TearDown();
    }
    // A uniform 16-bit frame in the work folder.
    QString Flat(const QString& name, int w, int h, uint16_t value)
    {
        // The frame goes into the fixture's work folder; a failed write is reported but the path
        // is still returned.
        const QString path = m_work + "/" + name;
        EXPECT_TRUE(WriteFrame16(path, w, h, [value](int, int, int) { return value; }));
        return path;
    }
    // Runs the slot: the kind button's text, the chosen files, the save path
    // (empty: the save dialog is cancelled).
    SStackOutcome Stack(const QString& kind, const QStringList& files, const QString& savePath)
    {
        // The answers are queued in the order the slot asks: the kind question (answered with the
        // given button text), the file dialog, then the save dialog. If the run stops early, the
        // answers left over are never used.
        DialogRecorder dialogs;
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, kind));
        if (files.isEmpty())
            dialogs.answers.push_back(GUI::SDialogAnswer(false));
        else
            dialogs.QueuePaths(files);
        // An empty save path queues a cancelled save dialog, so the run still reaches the save
        // step but writes nothing.
        dialogs.answers.push_back(savePath.isEmpty() ? GUI::SDialogAnswer(false) : GUI::SDialogAnswer(true, savePath));
        SStackOutcome outcome;
        ::testing::internal::CaptureStdout();
        m_window->loadAndStackImages();
        outcome.out = ::testing::internal::GetCapturedStdout();
        // The requests are copied out while the recorder is still alive; it goes away when this
        // method returns.
        outcome.requests = dialogs.requests;
        return outcome;
    }
    HDRRAWDevelopmentWindow* Raw() { return m_window->m_pRawDevelopmentWindow; }
};

TEST_F(StackingRun, LeavingAtTheKindQuestionOrTheFileDialogChangesNothing)
{
    const QString frame = Flat("a.png", 16, 12, 1000);
    // The luminance weights before any run are the reference every cancelled run is compared with.
    float weights[3];
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    // "Abbrechen", and a box closed without a button.
    for (const QString& answer : {QStringLiteral("Abbrechen"), QStringLiteral("<closed>")}) {
        // The save path is never asked for, because the run ends at the kind question.
        const SStackOutcome run = Stack(answer, {frame}, m_work + "/never.tiff");
        ASSERT_EQ(run.requests.size(), 1u) << answer.toStdString();
        EXPECT_EQ(run.requests[0].text, "Bildsequenz stapeln");
        EXPECT_EQ(run.requests[0].label, "Welche Art von Bildern wollen Sie stapeln?");
        // No format is remembered when no master was saved.
        EXPECT_FALSE(QFile::exists(HDRLastSettings::userFolder() + "lastsaveformat.ini"));
        float now[3];
        MP_UI_GetLuminanceWeights(&now[0], &now[1], &now[2]);
        EXPECT_EQ(std::vector<float>(now, now + 3), std::vector<float>(weights, weights + 3));
        EXPECT_EQ(run.out.find("Full Stacking Time"), std::string::npos);
    }
    // A cancelled file dialog: no report, no completion box.
    const SStackOutcome cancelled = Stack("Darkframes", {}, m_work + "/never.tiff");
    // Exactly two dialogs: the kind question and the open-files dialog for dark frames.
    ASSERT_EQ(cancelled.requests.size(), 2u);
    EXPECT_EQ(cancelled.requests[1].kind, GUI::EDialogKind::OpenFiles);
    EXPECT_EQ(cancelled.requests[1].title, "DARKframes auswählen");
    EXPECT_EQ(cancelled.out.find("Full Stacking Time"), std::string::npos);
    EXPECT_FALSE(QFile::exists(m_work + "/never.tiff"));
}

TEST_F(StackingRun, TheKindQuestionOffersTheFourKindsAndARedCancel)
{
    DialogRecorder dialogs;
    QStringList buttons;
    QString cancelStyle;
    dialogs.inspect = [&](const GUI::SDialogRequest& request) {
        // Only the first request that carries a widget is inspected, and only once, because the
        // list stops being empty after the first fill.
        if (!request.widget || !buttons.isEmpty())
            return;
        for (QAbstractButton* b : static_cast<QMessageBox*>(request.widget)->buttons()) {
            buttons << b->text();
            if (b->text() == "Abbrechen")
                cancelStyle = b->styleSheet();
        }
    };
    // Answering "Abbrechen" ends the run right after the box, so no further dialogs have to be
    // queued.
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Abbrechen"));
    m_window->loadAndStackImages();
    // The platform may lay the reject button out first; the kinds keep their order.
    ASSERT_EQ(buttons.size(), 5);
    // The cancel button is taken out first, whatever its place, so that the four kinds can be
    // compared in their own order.
    EXPECT_TRUE(buttons.removeOne("Abbrechen"));
    EXPECT_EQ(buttons, QStringList({"Biasframes", "Darkframes", "Flatframes", "Lightframes"}));
    // The red look is only checked as a gradient somewhere in the cancel button's style sheet.
    EXPECT_NE(cancelStyle.indexOf("qlineargradient"), -1) << cancelStyle.toStdString();
}

TEST_F(StackingRun, OneFrameGivesItselfUnderTheMasterName)
{
    const int w = 24, h = 18;
    const QString path = m_work + "/bias_001.png";
    // Each channel value differs by position, e.g. pixel (3, 2) channel 1 is 3 * 2000 + 2 * 300 +
    // 7 = 6607, so a shifted or swapped master would not match.
    ASSERT_TRUE(WriteFrame16(path, w, h, [](int x, int y, int c) { return uint16_t(x * 2000 + y * 300 + c * 7); }));
    const SStackOutcome run = Stack("Biasframes", {path}, m_work + "/master.tiff");
    const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->title, "gestapeltes Bild speichern");
    // The default name is the first file's stem, "_plus_" and the stacked count minus one (0
    // here), the master kind, and ".tiff" when no format is remembered.
    EXPECT_TRUE(save->startPath.endsWith("/bias_001_plus_0_Masterbias.tiff")) << save->startPath.toStdString();
    int rw = 0, rh = 0;
    const Frame master = ReadFrame(m_work + "/master.tiff", &rw, &rh);
    int fw = 0, fh = 0;
    const Frame frame = ReadFrame(path, &fw, &fh);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    // With a single frame the mean is the frame itself, value for value.
    EXPECT_EQ(master, frame);
    EXPECT_TRUE(run.completed());
}

TEST_F(StackingRun, FramesOfAnotherSizeAreLeftOutOfTheMean)
{
    const int w = 20, h = 14;
    QStringList files;
    std::vector<uint32_t> sums(size_t(w) * size_t(h) * 3, 0u);
    for (int i = 0; i < 10; ++i) {
        // Names run from dark_00 to dark_09, with the number padded to two digits by arg(i, 2, 10,
        // '0').
        const QString path = m_work + QStringLiteral("/dark_%1.png").arg(i, 2, 10, QChar('0'));
        // Frames 3 and 7 are larger.
        const bool other = i == 3 || i == 7;
        // Values stay inside 16 bits: the largest, for i = 9, x = 19, y = 13, c = 2, is 9000 + 703
        // + 143 + 10 + 0 = 9856.
        const auto at = [i](int x, int y, int c) { return uint16_t(1000 * i + 37 * x + 11 * y + 5 * c + i % 3); };
        ASSERT_TRUE(WriteFrame16(path, other ? w + 2 : w, h, at));
        // Only the eight frames of the first frame's size go into the expected sums; the two wider
        // ones (w + 2) must be left out by the run.
        if (!other)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        sums[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] += at(x, y, c);
        files << path;
    }
    const SStackOutcome run = Stack("Darkframes", files, m_work + "/dark.png");
    const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
    ASSERT_NE(save, nullptr);
    // Eight frames were stacked, so the default name carries 8 - 1 = 7.
    EXPECT_TRUE(save->startPath.endsWith("/dark_00_plus_7_Masterdark.tiff")) << save->startPath.toStdString();
    int rw = 0, rh = 0;
    const Frame master = ReadFrame(m_work + "/dark.png", &rw, &rh);
    ASSERT_EQ(master.size(), sums.size());
    for (size_t v = 0; v < sums.size(); ++v)
        ASSERT_EQ(master[v], uint16_t(sums[v] / 8u)) << v;
    EXPECT_EQ(size_t(std::count(run.out.begin(), run.out.end(), '\n')) > 8u, true);
    size_t added = 0;
    // Each summed frame prints one "Add to Stack: " line, so eight lines prove both wider frames
    // were skipped.
    for (size_t at = run.out.find("Add to Stack: "); at != std::string::npos; at = run.out.find("Add to Stack: ", at + 1))
        ++added;
    EXPECT_EQ(added, 8u);
}

TEST_F(StackingRun, TheMeanTruncatesInSixteenBitsAndIsExactInFloat)
{
    // Flat values 2 and 3 give a mean of 2.5: in 16 bits it truncates to 2, in float it stays
    // exact.
    const QStringList files = {Flat("f1.tif", 8, 6, 2), Flat("f2.tif", 8, 6, 3)};
    Stack("Flatframes", files, m_work + "/mean.tiff");
    // The same two frames are stacked a second time; only the save ending differs, and the .pfm
    // ending selects a float writer.
    Stack("Flatframes", files, m_work + "/mean.pfm");
    int w = 0, h = 0;
    const Frame mean = ReadFrame(m_work + "/mean.tiff", &w, &h);
    ASSERT_EQ(mean.size(), 8u * 6u * 3u);
    EXPECT_EQ(mean, Frame(mean.size(), 2));
    const QByteArray name = QFile::encodeName(m_work + "/mean.pfm");
    // The PFM is loaded with an explicit format so that a wrong writer shows up as a failed load
    // or a wrong image type.
    FIBITMAP* pfm = FreeImage_Load(FIF_PFM, name.constData(), 0);
    ASSERT_NE(pfm, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(pfm), FIT_RGBF);
    const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(pfm, 0));
    // The float mean is 5 / 65535 / 2; the writer stores 32-bit values
    // linearised by the engine's gamma.
    const float expected = std::pow(5.0f / 65535.0f / 2.0f, MP_UI_GetGamma());
    // The frames are flat, so any pixel would do; the tolerance is relative, 1e-5 of the expected
    // value.
    EXPECT_NEAR(line[3].red, expected, expected * 1e-5f);
    EXPECT_NEAR(line[3].blue, expected, expected * 1e-5f);
    FreeImage_Unload(pfm);
}

TEST_F(StackingRun, AFramePortraitByExifAmongLandscapeFramesIsSkipped)
{
    // A JPEG stands upright whatever the orientation switch says.
    for (bool orientationSwitch : {true, false}) {
        SCOPED_TRACE(orientationSwitch ? "switch on" : "switch off");
        // The switch state is left as the last round set it, so the second round runs with it off.
        Raw()->m_pOrientationCheckBox->setChecked(orientationSwitch);
        const int w = 32, h = 24;
        // An 8-bit, 24-bit-per-pixel bitmap; each scanline is filled over its whole pitch with 90,
        // padding included.
        FIBITMAP* upright = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y)
            std::fill_n(FreeImage_GetScanLine(upright, y), size_t(FreeImage_GetPitch(upright)), BYTE(90));
        // Stored landscape, to be shown turned by 90 degrees.
        ASSERT_TRUE(writeBytesToFile(m_work + "/b_turned.jpg",
                                     jpegWithExif(upright, exifOrientationBlock(6))));
        FreeImage_Unload(upright);
        // The JPEG sits between two flat PNGs of the landscape size 32 by 24; it must be skipped
        // in both rounds.
        const QStringList files = {Flat("a.png", w, h, 1000), m_work + "/b_turned.jpg", Flat("c.png", w, h, 3000)};
        const SStackOutcome run = Stack("Biasframes", files, m_work + "/bias.png");
        const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
        ASSERT_NE(save, nullptr);
        // The extension is the last format saved: the first round's PNG.
        EXPECT_EQ(QFileInfo(save->startPath).completeBaseName(), "a_plus_1_Masterbias") << save->startPath.toStdString();
        int rw = 0, rh = 0;
        // With the JPEG skipped, the master is the mean of 1000 and 3000, i.e. 2000 in every
        // channel.
        EXPECT_EQ(ReadFrame(m_work + "/bias.png", &rw, &rh), Frame(size_t(w) * size_t(h) * 3, 2000));
    }
}

TEST(StackingPlan, DefaultNamesOfTheMasterFrame)
{
    const struct
    {
        const char* first;
        int stacked;
        const char* master;
        const char* name;
    } cases[] = {
        {"/fotos/IMG_0001.CR2", 10, "Masterlight", "IMG_0001_plus_9_Masterlight"},
        {"/fotos/frame", 3, "Masterdark", "frame_plus_2_Masterdark"},
        {"C:\\Nacht\\a.b.tif", 1, "Masterflat", "a.b_plus_0_Masterflat"},
        {"relative.png", 1, "Masterbias", "relative_plus_0_Masterbias"},
        // A dot in a folder name does not cut the path.
        {"/data/run.2/frame0001", 2, "Masterlight", "frame0001_plus_1_Masterlight"},
    };
    // The stem is taken from the last path part after either separator, and only that part loses
    // its ending at its last dot: "a.b.tif" keeps "a.b", "frame" has nothing to cut.
    for (const auto& c : cases)
        EXPECT_EQ(StackDefaultName(c.first, c.stacked, c.master), c.name) << c.first;
}

TEST(StackingPlan, TheMemoryPlanCutsTheThreadsToTheFramesThatFit)
{
    const struct
    {
        int threads;
        float available;
        int images;
        int after;
        bool reduced;
    } cases[] = {
        {32, 8000.0f, 27, 27, true},
        {32, 1024.0f, 3, 3, true},
        {8, 8000.0f, 27, 8, false},
        {1, 100.0f, 0, 1, true},
    };
    for (const auto& c : cases) {
        // A 6000 by 4000 frame at 3 channels of 2 bytes is 144,000,000 bytes, i.e. 144.00 MB in
        // decimal units. The expected image counts match half the available megabytes over 144,
        // rounded down: 8000 / 2 / 144 = 27.8 gives 27, 1024 / 2 / 144 = 3.6 gives 3, 100 / 2 /
        // 144 gives 0.
        const SStackMemoryPlan plan = PlanStackMemory(6000, 4000, c.threads, 100, 16000.0f, c.available, 900.0, 0.0);
        EXPECT_TRUE(plan.planned);
        EXPECT_DOUBLE_EQ(plan.frameMB, 144.0);
        EXPECT_EQ(plan.images, c.images) << c.available;
        EXPECT_EQ(plan.threads, c.after) << c.available;
        // The reduced line is expected whenever the threads are cut to the images: 32 to 27, 32 to
        // 3, and even 1 with no image fitting, where at least one thread stays. With 8 threads and
        // 27 images nothing is cut and no line is written.
        const std::string reduced = "Reduced to " + std::to_string(c.after) + " threads \r\n";
        EXPECT_EQ(plan.log.find(reduced) != std::string::npos, c.reduced) << plan.log;
        EXPECT_NE(plan.log.find("ImageSize: 6000/4000 -   144.00 MB \r\n"), std::string::npos) << plan.log;
        // The disk lines need both values above 0.
        EXPECT_EQ(plan.log.find("Total HD:"), std::string::npos);
    }
    // With both disk values above zero the disk lines appear, with two decimals: 120.5 is printed
    // as 120.50.
    const SStackMemoryPlan disk = PlanStackMemory(100, 100, 4, 4, 1.0f, 1024.0f, 900.0, 120.5);
    EXPECT_NE(disk.log.find("Free HD:     120.50 GB \r\n"), std::string::npos) << disk.log;
}

TEST_F(StackingRun, TheMemoryPlanReadsTheFirstHeaderOrLeavesTheThreads)
{
    const QString frame = Flat("header.tiff", 300, 200, 7);
    // The header gives 300 by 200, so the frame size is 300 * 200 * 6 bytes = 0.36 MB; so little
    // memory per frame leaves all 32 threads.
    const SStackMemoryPlan read = PlanStackMemoryFromFile(frame, 32, 5, 4000.0f, 1024.0f, -1.0, -1.0);
    EXPECT_TRUE(read.planned);
    EXPECT_DOUBLE_EQ(read.frameMB, 0.36);
    EXPECT_EQ(read.threads, 32);
    const QString junk = m_work + "/junk.png";
    // A text file behind an image ending; like a missing file it must leave the plan unplanned,
    // the threads as given and the log empty.
    Write(junk, QByteArray("not a picture at all"));
    for (const QString& path : {junk, m_work + "/missing.tif"}) {
        const SStackMemoryPlan skipped = PlanStackMemoryFromFile(path, 32, 5, 4000.0f, 1024.0f, -1.0, -1.0);
        EXPECT_FALSE(skipped.planned);
        EXPECT_EQ(skipped.threads, 32);
        EXPECT_TRUE(skipped.log.empty());
    }
}

TEST_F(StackingRun, TheSaveDialogPreselectsTheRememberedStackFormat)
{
    const struct
    {
        const char* stored; // null: no file
        const char* filter;
    } cases[] = {
        {nullptr, "TIFF 16-Bit (*.tiff)"}, {"5", "TIFF 32-Bit (*.tif32 *.tif)"}, {"0", "TIF 8-Bit (*.tif)"},
        {"9", "PPM 16-Bit (*.ppm)"},       {"99", ""},                           {"-1", ""},
        {"junk", "TIFF 16-Bit (*.tiff)"},
    };
    for (const auto& c : cases) {
        // The ini is removed before each case so no stored value carries over from the case
        // before.
        QFile::remove(HDRLastSettings::userFolder() + "lastsaveformat.ini");
        if (c.stored)
            StoreStackFormat(c.stored);
        // The stored value indexes the filter list: 0, 5 and 9 pick their rows, 99 and -1 give no
        // filter at all, while no file and the non-numeric "junk" both fall back to TIFF 16-bit.
        EXPECT_EQ(StackPreselectedFilter(), QString::fromUtf8(c.filter)) << (c.stored ? c.stored : "none");
    }
    // The run hands it to the dialog.
    StoreStackFormat("5");
    // The save dialog is cancelled here; only the filter it was opened with matters.
    const SStackOutcome run = Stack("Biasframes", {Flat("p.png", 8, 8, 9)}, QString());
    const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->selectedFilter, "TIFF 32-Bit (*.tif32 *.tif)");
}

TEST_F(StackingRun, AWrittenMasterRemembersItsFormatAndAFailedOneDoesNot)
{
    const QString frame = Flat("s.png", 8, 8, 500);
    const struct
    {
        const char* name;
        QVariant stored;
    } cases[] = {
        {"/m.TIFF", 2u},
        {"/m.tif32", 5u},
        {"/m.bmp", 5u},                // no row: the key stays
        {"/fehlt/gibt/es/m.png", 5u}, // not written: the key stays
        {"", 5u},                      // cancelled
        // A name without an ending takes the preselected filter's first one.
        {"/ohne", 5u},
    };
    // The cases depend on their order: each expects the value the case before left, so a failed or
    // cancelled save must keep 5 from the ".tif32" run.
    for (const auto& c : cases) {
        // An empty name becomes an empty path, which cancels the save dialog.
        const QString path = *c.name ? m_work + c.name : QString();
        const SStackOutcome run = Stack("Flatframes", {frame}, path);
        // Even a master that could not be written ends with the completion box.
        EXPECT_TRUE(run.completed()) << c.name;
        EXPECT_EQ(StoredStackFormat().toUInt(), c.stored.toUInt()) << c.name;
    }
    // The ".tif32" case writes its file as m.tif.
    EXPECT_TRUE(QFile::exists(m_work + "/m.tif")); // ".tif32" is written as a 32-bit ".tif"
    EXPECT_TRUE(QFile::exists(m_work + "/ohne.tif"));
}

TEST_F(StackingRun, TheOptionsFoldersKeepTheLastDialogFolder)
{
    const QString frame = Flat("o.png", 8, 8, 500);
    const QString elsewhere = m_home.Path() + "/vorher";
    const QString results = m_home.Path() + "/Ergebnisse";
    const QString series = m_home.Path() + "/Reihen";
    ASSERT_TRUE(QDir().mkpath(results));
    ASSERT_TRUE(QDir().mkpath(series));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Without option folders both choices are remembered: the save's last.
    HDRLastSettings::setLastSetting(elsewhere + "/x", "lastDialogPath", true);
    Stack("Darkframes", {frame}, results + "/r.tiff");
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), results);

    HDRLastSettings::setLastSetting(elsewhere + "/x", "lastDialogPath", true);
    g_pHDROptionsWindow->m_pPathLineEdit[1]->setText(series);
    g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(results);
    // With both option folders set, the save dialog opens in the results folder and the remembered
    // dialog folder is left alone.
    const SStackOutcome run = Stack("Darkframes", {frame}, results + "/r2.tiff");
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), elsewhere);
    const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->startPath.startsWith(results + "/")) << save->startPath.toStdString();
    EXPECT_TRUE(QFile::exists(results + "/r2.tiff"));
    // Both option folders are emptied again, so later tests run without them.
    g_pHDROptionsWindow->m_pPathLineEdit[1]->setText(QString());
    g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(QString());
}

TEST_F(StackingRun, TheEngineStateIsRestoredAfterARun)
{
    // Weights set through the options window are what a run must restore, in the engine and on the
    // window's slider.
    g_pHDROptionsWindow->setLuminanceWeights(0.2f, 0.5f, 0.3f);
    float before[3];
    MP_UI_GetLuminanceWeights(&before[0], &before[1], &before[2]);
    const float sliderBefore = g_pHDROptionsWindow->m_pLuminanceRSlider->valueFraction();
    MP_UI_SetAlignMTBSize(6);
    MP_UI_SetVerbose(0);
    Raw()->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(2);
    // The zoom table for reduction 0 is kept to prove that the run leaves a different table
    // behind.
    MP_UI_CalcZoomTable(0);
    const std::vector<int> zoomBefore(MP_ZoomTable, MP_ZoomTable + 256);
    // Quality 3 is set on the engine directly; after the run the engine holds the window's setting
    // instead.
    MP_UI_SetAlignQuality(3);
    const QStringList files = {Flat("l1.png", 64, 48, 20000), Flat("l2.png", 64, 48, 21000)};
    const SStackOutcome run = Stack("Lightframes", files, QString());
    float after[3];
    MP_UI_GetLuminanceWeights(&after[0], &after[1], &after[2]);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(after[i], before[i], 1e-6f) << i;
    EXPECT_FLOAT_EQ(g_pHDROptionsWindow->m_pLuminanceRSlider->valueFraction(), sliderBefore);
    EXPECT_EQ(MP_UI_GetVerbose(), 0);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    // The zoom table of the chosen reduction and the window's alignment
    // quality (1, whose shift radius is 0.1) stay.
    const std::vector<int> zoomAfter(MP_ZoomTable, MP_ZoomTable + 256);
    // The table for reduction 2, the combo's index set above, is recomputed and must equal what
    // the run left.
    MP_UI_CalcZoomTable(2);
    EXPECT_EQ(zoomAfter, std::vector<int>(MP_ZoomTable, MP_ZoomTable + 256));
    EXPECT_NE(zoomAfter, zoomBefore);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.1f);
    EXPECT_TRUE(run.completed());
}

TEST_F(StackingRun, OnlyLightFramesAreRegisteredAndOnlyRawFramesCorrected)
{
    // Runs of the kernel runner that work in place are preview corrections;
    // the reference's normalised bitmap is made from a copy.
    int corrections = 0;
    // Only kernel runs whose source and destination are the same buffer are counted.
    MP_SetKernelRunObserver([&](const SKernelRun& k) {
        if (k.source == k.destination)
            ++corrections;
    });
    const int w = 64, h = 48;
    // The same aligning texture is written into each of the three PNGs, so every light frame lines
    // up with the reference.
    const Frame texture = alignTexture(w, h);
    QStringList pngs;
    for (int i = 0; i < 3; ++i) {
        pngs << m_work + QStringLiteral("/t%1.png").arg(i);
        ASSERT_TRUE(WriteFrame16(pngs.back(), w, h, texture));
    }
    QStringList dngs;
    for (int i = 0; i < 2; ++i) {
        dngs << m_work + QStringLiteral("/r%1.dng").arg(i);
        // The DNGs come from the RAW fixtures; only raw frames should pass through the preview
        // correction.
        ASSERT_TRUE(writeBytesToFile(dngs.back(), smallDng(w, h)));
    }
    const struct
    {
        const char* kind;
        const QStringList* files;
        bool preview;
        int corrections;
        bool registered;
    } cases[] = {
        {"Biasframes", &pngs, true, 0, false}, {"Darkframes", &dngs, true, 0, false},
        {"Flatframes", &dngs, true, 0, false}, {"Lightframes", &pngs, true, 0, true},
        {"Lightframes", &dngs, true, 2, true}, {"Lightframes", &dngs, false, 0, true},
    };
    for (const auto& c : cases) {
        // The checkbox keeps its state from case to case, so every case sets it itself.
        Raw()->m_pRAWjpgprvlumCheckBox->setChecked(c.preview);
        // The counter is reset per case, because the observer lives for the whole test.
        corrections = 0;
        const SStackOutcome run = Stack(c.kind, *c.files, QString());
        EXPECT_EQ(corrections, c.corrections) << c.kind << " " << c.files->first().toStdString();
        EXPECT_EQ(run.out.find("(changed)") != std::string::npos, c.registered) << c.kind;
        EXPECT_EQ(run.out.find(": 180 Congruence: ") != std::string::npos, c.registered) << c.kind;
        EXPECT_TRUE(run.completed());
    }
}

TEST_F(StackingRun, LightFramesAreRegisteredToTheFirstOne)
{
    // Large shapes, so that the bitmaps of shifted frames still agree far
    // more than those of a turned one, under a fine texture for the shift.
    const int w = 200, h = 150, m = 8;
    // The scene is larger than a frame by m on every side, so each cut with shifts of at most 6
    // stays inside it.
    const Frame fine = alignTexture(w + 2 * m, h + 2 * m, 21);
    Frame scene(fine.size());
    const double tau = 6.283185307179586;
    for (int y = 0; y < h + 2 * m; ++y)
        for (int x = 0; x < w + 2 * m; ++x) {
            const double large = std::sin(tau * x / 97.0 + 0.3) * std::cos(tau * y / 71.0) +
                                 0.6 * std::sin(tau * (x + 2.0 * y) / 130.0 + 1.1);
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(w + 2 * m) + size_t(x)) * 3 + size_t(c);
                // The large pattern moves the value by up to about 16000 * 1.6 = 25600 around
                // mid-grey; the fine texture adds 15 percent of its own deviation, and the clamp
                // keeps the sum inside 16 bits.
                const double v = 32768.0 + 16000.0 * large + (double(fine[i]) - 32768.0) * 0.15;
                scene[i] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
        }
    // Copies w * 3 values per row, starting at column m + dx of row y + m + dy.
    const auto cut = [&](int dx, int dy) {
        Frame f(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            std::copy_n(&scene[(size_t(y + m + dy) * size_t(w + 2 * m) + size_t(m + dx)) * 3], size_t(w) * 3,
                        &f[size_t(y) * size_t(w) * 3]);
        return f;
    };
    std::vector<Frame> frames = {cut(0, 0), cut(3, -2), cut(-6, 4), cut(5, 6)};
    Frame turned = cut(-2, 3);
    // Reversing the whole buffer turns the picture by 180 degrees but also reverses R, G, B inside
    // each pixel; the swap below puts the channels back in order.
    std::reverse(turned.begin(), turned.end()); // 180 degrees (channels reversed too, all grey-ish)
    for (size_t p = 0; p < turned.size(); p += 3)
        std::swap(turned[p], turned[p + 2]);
    frames.push_back(turned);
    QStringList files;
    for (size_t i = 0; i < frames.size(); ++i) {
        files << m_work + QStringLiteral("/light_%1.png").arg(i);
        ASSERT_TRUE(WriteFrame16(files.back(), w, h, frames[i]));
    }
    const SStackOutcome run = Stack("Lightframes", files, m_work + "/light.tiff");
    // The turned frame must be found and printed as flipped.
    EXPECT_NE(run.out.find(" - flipped"), std::string::npos) << run.out;
    int rw = 0, rh = 0;
    const Frame master = ReadFrame(m_work + "/light.tiff", &rw, &rh);
    ASSERT_EQ(rw, w);
    Frame plain(frames[0].size());
    // The plain mean of all five frames without registration, truncated as in the run, is the
    // comparison case.
    for (size_t v = 0; v < plain.size(); ++v) {
        uint32_t s = 0;
        for (const Frame& f : frames)
            s += f[v];
        plain[v] = uint16_t(s / frames.size());
    }
    // A 16-pixel border keeps the edges, where shifted frames do not overlap, out of the error.
    const int margin = 16;
    const double registered = alignMeanError(master, frames[0], w, margin, margin, w - margin, h - margin);
    const double unregistered = alignMeanError(plain, frames[0], w, margin, margin, w - margin, h - margin);
    EXPECT_LT(registered, 1500.0) << run.out;
    // Registration must cut the error to under a fifth of the plain mean's.
    EXPECT_GT(unregistered, 5.0 * registered);
}

TEST_F(StackingRun, WithoutMemoryForTheSumNothingIsConvertedOrSaved)
{
    ProgressRecorder progress;
    // Every allocation passes except the sum image.
    SetStackAllocationGate([](EStackAllocation what) { return what != EStackAllocation::SumImage; });
    const SStackOutcome run = Stack("Biasframes", {Flat("n1.png", 8, 8, 5), Flat("n2.png", 8, 8, 6)}, m_work + "/x.tiff");
    EXPECT_TRUE(HasMessage(progress, 1, "Nicht genug Speicher für das Stacking-Ergebnisbild"));
    EXPECT_EQ(run.request(GUI::EDialogKind::SaveFile), nullptr);
    EXPECT_EQ(run.out.find("convert to buffer"), std::string::npos);
    // The report and the completion box still come, although nothing was summed or saved.
    EXPECT_NE(run.out.find("Full Stacking Time"), std::string::npos);
    EXPECT_TRUE(run.completed());
}

TEST_F(StackingRun, AFrameWithoutMemoryIsLeftOut)
{
    ProgressRecorder progress;
    int frameBuffers = 0;
    SetStackAllocationGate([&](EStackAllocation what) {
        // The counter only moves on frame-buffer requests, so exactly the second frame buffer, the
        // one for k2 with 7000, is refused.
        return what != EStackAllocation::FrameBuffer || ++frameBuffers != 2;
    });
    const QStringList files = {Flat("k1.png", 8, 8, 100), Flat("k2.png", 8, 8, 7000), Flat("k3.png", 8, 8, 300)};
    const SStackOutcome run = Stack("Darkframes", files, m_work + "/k.tiff");
    EXPECT_TRUE(HasMessage(progress, 1, "Nicht genug Speicher für die Bildverrechnung"));
    const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
    ASSERT_NE(save, nullptr);
    // Two frames were stacked, so the name carries "_plus_1" after the first file's stem.
    EXPECT_TRUE(save->startPath.endsWith("/k1_plus_1_Masterdark.tiff")) << save->startPath.toStdString();
    int w = 0, h = 0;
    // The mean of the two frames left, 100 and 300, is 200.
    EXPECT_EQ(ReadFrame(m_work + "/k.tiff", &w, &h), Frame(8u * 8u * 3u, 200));
}

TEST_F(StackingRun, AFrameOfAPixelTypeTheConverterRefusesIsLeftOut)
{
    // A 32-bit integer grey TIFF loads, but no RGB48 conversion takes it.
    const QString wide = m_work + "/b_int.tif";
    // An 8 by 8 grey bitmap of 32-bit unsigned integers, saved as TIFF.
    FIBITMAP* b = FreeImage_AllocateT(FIT_UINT32, 8, 8);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(wide).constData(), 0));
    FreeImage_Unload(b);
    const QStringList files = {Flat("a_ok.png", 8, 8, 1200), wide};
    const SStackOutcome run = Stack("Darkframes", files, m_work + "/int.tiff");
    const GUI::SDialogRequest* save = run.request(GUI::EDialogKind::SaveFile);
    ASSERT_NE(save, nullptr);
    // One frame was summed, so the count is 0.
    EXPECT_TRUE(save->startPath.endsWith("/a_ok_plus_0_Masterdark.tiff")) << save->startPath.toStdString();
    // Both frames loaded and reached the conversion; one was summed.
    const auto occurrences = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = run.out.find(what); at != std::string::npos; at = run.out.find(what, at + 1))
            ++n;
        return n;
    };
    // Both frames reached the conversion step; only the PNG was summed.
    EXPECT_EQ(occurrences("convert to buffer"), 2u);
    EXPECT_EQ(occurrences("Add to Stack: "), 1u);
    int w = 0, h = 0;
    EXPECT_EQ(ReadFrame(m_work + "/int.tiff", &w, &h), Frame(8u * 8u * 3u, 1200));
}

TEST_F(StackingRun, DamagedFramesOnlyStackNothingAndSaveNothing)
{
    QStringList files;
    for (const auto& damaged : DamagedImages::damagedFiles()) {
        // Only the files marked as not decodable go in, so no frame of the run can load.
        if (damaged.decodable)
            continue;
        files << m_work + "/" + QString::fromStdString(damaged.name);
        ASSERT_TRUE(writeBytesToFile(files.back(), damaged.bytes));
    }
    SetStackAllocationGate([](EStackAllocation what) {
        // The gate fails the test if result images are ever asked for, yet allows everything else.
        EXPECT_NE(what, EStackAllocation::ResultImages);
        return true;
    });
    const SStackOutcome run = Stack("Lightframes", files, m_work + "/nothing.tiff");
    EXPECT_EQ(run.request(GUI::EDialogKind::SaveFile), nullptr);
    EXPECT_EQ(run.out.find("convert to buffer"), std::string::npos);
    EXPECT_FALSE(QFile::exists(m_work + "/nothing.tiff"));
    // No save dialog and no file, but the run still ends with the completion box.
    EXPECT_TRUE(run.completed());
}

TEST_F(StackingRun, TheReportListsTheStagesInOrder)
{
    const SStackOutcome run =
        Stack("Lightframes", {Flat("r1.png", 40, 30, 9000), Flat("r2.png", 40, 30, 9500)}, QString());
    const char* stages[] = {"-------------------------------------\n",
                            " sec - Load Images\n",
                            " sec - Exif Rotation\n",
                            " sec - Convert to 16-Bit\n",
                            " sec - PrvLum Correction\n",
                            " sec - Luminance Correction\n",
                            " sec - Biasframe Calibration\n",
                            " sec - Darkframe Calibration\n",
                            " sec - Flatframe Calibration\n",
                            " sec - 180° Rotation\n",
                            " sec - Alignment\n",
                            " sec - Drizzling\n",
                            " sec - Sigma-Clipping\n",
                            " sec - Temp-File handling\n",
                            " sec - Memory handling\n",
                            "-------------------------------------\n",
                            " sec - Full Stacking Time\n"};
    // The stage lines are searched only after the first "Add to Stack: " line, so an earlier
    // separator line does not count.
    size_t at = run.out.find("Add to Stack: ");
    ASSERT_NE(at, std::string::npos) << run.out;
    for (const char* stage : stages) {
        const size_t next = run.out.find(stage, at);
        ASSERT_NE(next, std::string::npos) << stage << "\n" << run.out;
        // The search goes on one character after each match, so the second separator line must be
        // a later one than the first.
        at = next + 1;
    }
    // No bias frames were given, so the bias calibration takes zero seconds.
    EXPECT_NE(run.out.find("     0.000 sec - Biasframe Calibration\n"), std::string::npos);
}

TEST_F(StackingRun, AFilterPluginRefusesAndADeclinedResetStopsTheRun)
{
    // With a filter plugin type the slot only shows an info box and asks nothing else.
    m_window->m_strPluginType = "FILTER";
    {
        DialogRecorder dialogs;
        m_window->loadAndStackImages();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].title, "Info");
    }
    // The plugin type is cleared so the second part runs as the normal program.
    m_window->m_strPluginType.clear();

    Open({Photo("serie.jpg")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    MP_UI_SetAskSaveProject(1);
    DialogRecorder dialogs;
    // "Abbrechen" answers the reset question that the open series and these two switches bring up
    // before stacking.
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Abbrechen")));
    m_window->loadAndStackImages();
    // The declined reset keeps the opened series, and the kind question never appears.
    EXPECT_NE(m_window->m_pExposureSeries, nullptr);
    for (const auto& r : dialogs.requests)
        EXPECT_NE(r.text, "Bildsequenz stapeln");
    // The save-project question is switched off again for later tests.
    MP_UI_SetAskSaveProject(0);
}
