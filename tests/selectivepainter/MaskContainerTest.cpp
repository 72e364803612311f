// The mask container: lookups and selection, the operations on the selected
// mask, the mask image refreshes, undo and redo, and saving and loading masks
// through the main window.
#include "selectivepainter/CSePa_MaskContainer.h"

#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DamagedImages.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/FileBytes.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <FreeImage.h>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using Values = std::vector<uint16_t>;

// kA is slot 3 of type 0. kB is id 30 of type 2, slot 7, since that type starts at id 23.
const CSePa_MaskDescription kA(0, 3);
const CSePa_MaskDescription kB(2, 30);

// This runs the function with stdout captured and returns what it printed. The container logs most
// calls, so the tests route them through here.
std::string Quietly(const std::function<void()>& run)
{
    ::testing::internal::CaptureStdout();
    run();
    return ::testing::internal::GetCapturedStdout();
}

class MaskContainer : public ::testing::Test
{
protected:
    static constexpr int W = 40;
    static constexpr int H = 30;

    void SetUp() override
    {
        EnsureQtApp();
        // The container holds 40 x 30 masks. Its construction log is captured and thrown away.
        Quietly([this] { m_container = std::make_unique<CSePa_MaskContainer>(QSize(W, H)); });
    }
    void TearDown() override
    {
        Quietly([this] { m_container.reset(); });
    }

    void Select(const CSePa_MaskDescription& d)
    {
        Quietly([&] { m_container->OnSelectMask(d); });
    }
    Values Read(const CSePa_MaskDescription& d)
    {
        Values v;
        Quietly([&] {
            TSePa_MaskBuffer& m = m_container->GetMask(d);
            if (m.IsUsable())
                v.assign(m.Values(), m.Values() + m.ValueCount());
        });
        return v;
    }
    // Write fills the mask in row-major order, y * W + x, directly in the buffer. It records no
    // undo step and refreshes no image.
    void Write(const CSePa_MaskDescription& d, const std::function<uint16_t(int, int)>& value)
    {
        Quietly([&] {
            uint16_t* v = m_container->GetMask(d).Values();
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    v[y * W + x] = value(x, y);
        });
    }
    // An edit as the mask controls make it: undo point first, then the change.
    void Edit(uint16_t value)
    {
        // The order matters: ClearUndoRedo(true) saves the mask before the change as an undo step,
        // then the value is written, then SetSelectedMaskPainted with an invalid brush area
        // refreshes the whole mask image.
        Quietly([&] { m_container->ClearUndoRedo(true); });
        Write(m_container->GetSelection(), [value](int, int) { return value; });
        Quietly([&] { m_container->SetSelectedMaskPainted(SSePa_BrushArea()); });
    }
    // This copies the mask image pixel by pixel, row by row, so whole images can be compared.
    std::vector<uint32_t> ImagePixels() const
    {
        const QImage& image = m_container->GetMaskImage();
        std::vector<uint32_t> p;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                p.push_back(image.pixel(x, y));
        return p;
    }

    std::unique_ptr<CSePa_MaskContainer> m_container;
};

TEST_F(MaskContainer, ConstructionMakesEveryMaskReadyAndEmpty)
{
    EXPECT_TRUE(m_container->IsReady());
    EXPECT_TRUE(m_container->AreMasksAllocated());
    EXPECT_TRUE(m_container->IsUndoEnabled());
    EXPECT_EQ(m_container->GetMaskSize(), QSize(W, H));
    // All 56 masks start at zero. Type 1 masks have kind 2, type 2 masks kind 3, and every other
    // mask kind 0. Each settings state is the mask's own.
    int masks = 0;
    for (int type = 0; type < 6; ++type)
        for (int p = 0; p < CSePa_MaskContainer::sMaskCount(type); ++p, ++masks) {
            const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlot(type, p);
            EXPECT_EQ(Read(d), Values(W * H, 0)) << type << "/" << p;
            const int kind = type == 1 ? 2 : type == 2 ? 3 : 0;
            EXPECT_EQ(m_container->GetParam(d).m_iKind, kind);
            EXPECT_EQ(&m_container->GetSettingsState(d), m_container->GetMask(d).m_pState);
        }
    EXPECT_EQ(masks, 56);
    // Every mask is its own.
    Write(CSePa_MaskDescription(5, 55), [](int, int) { return 9; });
    EXPECT_EQ(Read(CSePa_MaskDescription(5, 54)), Values(W * H, 0));

    std::unique_ptr<CSePa_MaskContainer> empty;
    // A zero width makes the container not ready, and then even a valid selection is refused.
    Quietly([&] { empty = std::make_unique<CSePa_MaskContainer>(QSize(0, 5)); });
    EXPECT_FALSE(empty->IsReady());
    Quietly([&] { empty->OnSelectMask(kA); });
    EXPECT_FALSE(empty->IsSelectionValid());
    Quietly([&] { empty.reset(); });
}

TEST_F(MaskContainer, SelectionOutOfRangeMakesEveryOperationFail)
{
    // kA is painted with x * 1000 and shown, so the emptied image below can be told apart from
    // this one.
    Select(kA);
    Write(kA, [](int x, int) { return uint16_t(x * 1000); });
    Quietly([&] { m_container->SetSelectedMaskPainted(SSePa_BrushArea()); });
    ASSERT_NE(ImagePixels(), std::vector<uint32_t>(W * H, 0));

    for (const CSePa_MaskDescription& bad : {CSePa_MaskDescription(0, 15), CSePa_MaskDescription(1, 3),
                                             CSePa_MaskDescription(6, 0), CSePa_MaskDescription()}) {
        QSignalSpy updates(m_container.get(), &CSePa_MaskContainer::SigUpdate);
        Select(bad);
        // Each bad selection emits exactly one SigUpdate, with flags 17. Every operation on the
        // selection then returns false.
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
        EXPECT_FALSE(m_container->IsSelectionValid());
        EXPECT_FALSE(m_container->IsSelectedMaskActive());
        std::string log = Quietly([&] {
            EXPECT_FALSE(m_container->CopySelectedMask());
            EXPECT_FALSE(m_container->PasteToSelectedMask(0));
            EXPECT_FALSE(m_container->ClearSelectedMask());
            EXPECT_FALSE(m_container->InvertSelectedMask());
            EXPECT_FALSE(m_container->RefreshSelectedMask());
            EXPECT_FALSE(m_container->SetSelectedMaskPainted(SSePa_BrushArea()));
            EXPECT_FALSE(m_container->SaveSelectedMask());
            EXPECT_FALSE(m_container->LoadToSelectedMask());
            EXPECT_FALSE(m_container->ClearUndoRedo(true));
            EXPECT_FALSE(m_container->UndoRedo(0));
            EXPECT_FALSE(m_container->UndoRedo(1));
        });
        EXPECT_EQ(ImagePixels(), std::vector<uint32_t>(W * H, 0)) << "an empty mask image";
        EXPECT_FALSE(m_container->GetMask(bad).IsUsable());
        // GetParam on a bad description logs that it uses a fallback record.
        log = Quietly([&] { m_container->GetParam(bad); });
        EXPECT_EQ(log, "CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using "
                       "fallback.\n");
    }
    // At index 5 (x = 5), kA still holds 5 * 1000.
    EXPECT_EQ(Read(kA)[5], 5000) << "the masks themselves are untouched";
}

TEST_F(MaskContainer, SelectingAMaskShowsItAndAsksForTheWholeResult)
{
    QSignalSpy results(m_container.get(), &CSePa_MaskContainer::SigCalcResult);
    // Only pixel (3, 2) of kB is full, and its neighbour (4, 2) is 0.
    Write(kB, [](int x, int y) { return uint16_t(x == 3 && y == 2 ? 65535 : 0); });
    Quietly([&] { m_container->GetMask(kB).m_pState->m_bActive = true; });
    m_container->SetMaskColor(QColor(200, 100, 50));
    Select(kB);
    // Selecting sends exactly one SigCalcResult, carrying an invalid brush area.
    ASSERT_EQ(results.count(), 1);
    EXPECT_FALSE(results.at(0).at(0).value<SSePa_BrushArea>().IsValid());
    EXPECT_TRUE(m_container->IsSelectedMaskActive());
    const QImage& image = m_container->GetMaskImage();
    ASSERT_EQ(image.size(), QSize(W, H));
    EXPECT_EQ(image.pixel(3, 2), 0xffc76331u) << "alpha 255, (255 x component) >> 8";
    EXPECT_EQ(image.pixel(4, 2), 0u);
    Quietly([&] { m_container->GetMask(kB).m_bTransparentDisplay = false; });
    Quietly([&] { m_container->RefreshSelectedMask(); });
    // With transparent display off, a zero value becomes opaque black instead of fully
    // transparent.
    EXPECT_EQ(m_container->GetMaskImage().pixel(4, 2), 0xff000000u);
}

TEST_F(MaskContainer, PasteCombinesTheCopyWithTheSelectedMask)
{
    Select(kA);
    // The copy holds 40000 for x < 20 and 1000 from x = 20 on, so index 5 lies on the left and
    // index 35 on the right.
    Write(kA, [](int x, int) { return uint16_t(x < 20 ? 40000 : 1000); });
    Quietly([&] { EXPECT_TRUE(m_container->CopySelectedMask()); });
    struct Case
    {
        int operation;
        uint16_t left, right; // results where the target holds 30000
    } cases[] = {{0, 40000, 1000}, {5, 40000, 1000}, {-1, 40000, 1000}, {1, 40000, 30000},
                 {2, 30000, 1000}, {3, 10000, 29000}};
    for (const Case& c : cases) {
        Select(kB);
        Write(kB, [](int, int) { return uint16_t(30000); });
        Quietly([&] { EXPECT_TRUE(m_container->PasteToSelectedMask(c.operation)); });
        const Values v = Read(kB);
        EXPECT_EQ(v[5], c.left) << "operation " << c.operation;
        EXPECT_EQ(v[35], c.right) << "operation " << c.operation;
        EXPECT_TRUE(m_container->GetMask(kB).m_pState->m_bHasContent);
        EXPECT_TRUE(m_container->IsSelectedMaskActive());
    }

    // A mask of another size than the copy refuses the paste.
    Select(kB);
    Write(kB, [](int, int) { return uint16_t(123); });
    // kB is rebuilt at 39 x 30, one column narrower than the copy, so the paste is refused and its
    // values stay as they were.
    Quietly([&] { m_container->GetMask(kB).CreateForSize(QSize(W - 1, H), Helper::eCP_ON_CREATE); });
    Values before;
    Quietly([&] {
        TSePa_MaskBuffer& m = m_container->GetMask(kB);
        before.assign(m.Values(), m.Values() + m.ValueCount());
        EXPECT_FALSE(m_container->PasteToSelectedMask(0));
        EXPECT_EQ(Values(m.Values(), m.Values() + m.ValueCount()), before);
    });
    EXPECT_EQ(before[0], 123);
}

TEST_F(MaskContainer, PasteNeedsACopy)
{
    Select(kA);
    Quietly([&] { EXPECT_FALSE(m_container->PasteToSelectedMask(0)); });
}

TEST_F(MaskContainer, InvertingTwiceRestoresAndInvertingAClearedMaskIsFull)
{
    Select(kA);
    // The largest value is 39 * 1500 + 29 * 7 = 58703, so nothing wraps. Index 41 is pixel (1, 1),
    // which holds 1507.
    Write(kA, [](int x, int y) { return uint16_t(x * 1500 + y * 7); });
    const Values start = Read(kA);
    Quietly([&] { EXPECT_TRUE(m_container->InvertSelectedMask()); });
    EXPECT_EQ(Read(kA)[41], 65535 - start[41]);
    Quietly([&] { EXPECT_TRUE(m_container->InvertSelectedMask()); });
    EXPECT_EQ(Read(kA), start);
    EXPECT_TRUE(m_container->GetMask(kA).m_pState->m_bHasContent);
    // Clearing zeroes the mask and drops its content flag. Inverting the zeros then gives 65535
    // everywhere.
    Quietly([&] { EXPECT_TRUE(m_container->ClearSelectedMask()); });
    EXPECT_FALSE(m_container->GetMask(kA).m_pState->m_bHasContent);
    EXPECT_EQ(Read(kA), Values(W * H, 0));
    Quietly([&] { EXPECT_TRUE(m_container->InvertSelectedMask()); });
    EXPECT_EQ(Read(kA), Values(W * H, 65535));
}

TEST_F(MaskContainer, FiveEditsLeaveFourUndoStepsAndRedoRestores)
{
    Select(kA);
    // The first Edit saves the initial zero state. With four entries kept, that state is later
    // dropped, so undo stops at 100.
    for (uint16_t v : {100, 200, 300, 400, 500})
        Edit(v);
    EXPECT_EQ(Read(kA)[0], 500);
    // The undo entries hold the states before edits 2..5: 100, 200, 300, 400.
    for (uint16_t expected : {400, 300, 200, 100}) {
        ASSERT_TRUE(m_container->CanUndoRedo(0));
        Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(0)); });
        EXPECT_EQ(Read(kA)[0], expected);
    }
    EXPECT_FALSE(m_container->CanUndoRedo(0)) << "the oldest entry was dropped";
    // An undo that fails leaves the mask at 100.
    Quietly([&] { EXPECT_FALSE(m_container->UndoRedo(0)); });
    EXPECT_EQ(Read(kA)[0], 100);

    ASSERT_TRUE(m_container->CanUndoRedo(1));
    Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(1)); });
    EXPECT_EQ(Read(kA)[0], 200);
    // Undo and redo each move one step, so they can alternate without losing entries.
    Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(0)); });
    EXPECT_EQ(Read(kA)[0], 100) << "undo after redo";
    Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(1)); });
    EXPECT_EQ(Read(kA)[0], 200) << "redo after undo";
}

TEST_F(MaskContainer, UndoThenRedoReturnsToTheStateBeforeTheUndo)
{
    Select(kA);
    Edit(1000);
    // The mask is painted after the edit without a new undo point. Undo saves this painted state,
    // and redo brings it back instead of the 1000.
    Write(kA, [](int x, int y) { return uint16_t(x * 997 + y * 13); });
    const Values painted = Read(kA);
    Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(0)); });
    EXPECT_EQ(Read(kA), Values(W * H, 0)) << "the state before the edit";
    Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(1)); });
    EXPECT_EQ(Read(kA), painted);
    EXPECT_TRUE(m_container->GetMask(kA).m_pState->m_bHasContent);
}

TEST_F(MaskContainer, AnEditOfAnotherMaskEmptiesBothLists)
{
    Select(kA);
    // Two edits and one undo leave kA at 100, with one step in each list.
    Edit(100);
    Edit(200);
    Quietly([&] { EXPECT_TRUE(m_container->UndoRedo(0)); });
    ASSERT_TRUE(m_container->CanUndoRedo(0));
    ASSERT_TRUE(m_container->CanUndoRedo(1));
    // The lists belong to the mask they were made for, so selecting kB hides them.
    Select(kB);
    EXPECT_FALSE(m_container->CanUndoRedo(0)) << "the lists belong to A";
    const std::string log = Quietly([&] { EXPECT_TRUE(m_container->ClearUndoRedo(true)); });
    EXPECT_NE(log.find("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done."), std::string::npos) << log;
    // B's own first undo entry replaces A's lists for good. Back on A, both lists are gone and A
    // keeps 100.
    EXPECT_TRUE(m_container->CanUndoRedo(0)) << "B's own first entry";
    EXPECT_FALSE(m_container->CanUndoRedo(1));
    Select(kA);
    EXPECT_FALSE(m_container->CanUndoRedo(0));
    EXPECT_FALSE(m_container->CanUndoRedo(1));
    Quietly([&] { EXPECT_FALSE(m_container->UndoRedo(0)); });
    EXPECT_EQ(Read(kA)[0], 100);
}

TEST_F(MaskContainer, UndoIsOffWhenDisabled)
{
    // With undo off, ClearUndoRedo(true) records no step, so Edit leaves nothing to undo.
    m_container->SetUndoEnabled(false);
    Select(kA);
    Edit(100);
    EXPECT_FALSE(m_container->CanUndoRedo(0));
    Quietly([&] { EXPECT_FALSE(m_container->UndoRedo(0)); });
}

TEST_F(MaskContainer, PartialRefreshColoursOnlyTheBrushSquareAndEqualsAFullRefreshThere)
{
    Select(kA);
    Quietly([&] { m_container->SetSelectedMaskPainted(SSePa_BrushArea()); });
    const std::vector<uint32_t> before = ImagePixels();
    // The gradient makes each pixel's colour differ from its neighbours, so a wrongly placed
    // square would be seen.
    Write(kA, [](int x, int y) { return uint16_t(20000 + x * 900 + y * 11); });
    SSePa_BrushArea dab;
    QImage preview(1, 1, QImage::Format_ARGB32);
    preview.fill(0);
    // Square of 7 around (20, 15): left and top round(20 - 3.5) = 17 (halves away
    // from zero), so 17..23 and 12..18, plus 2 on every side.
    dab.Set(QPoint(100, 100), QPoint(20, 15), 7, 0.01f, preview);
    ASSERT_TRUE(dab.IsValid());
    Quietly([&] { EXPECT_TRUE(m_container->SetSelectedMaskPainted(dab)); });
    const std::vector<uint32_t> partial = ImagePixels();
    Quietly([&] { m_container->RefreshSelectedMask(); });
    const std::vector<uint32_t> full = ImagePixels();
    // The dab covers 17..23 and 12..18, and with the margin of 2 this becomes x 15..25 and y
    // 10..20, which is QRect(15, 10, 11, 11).
    const QRect square(15, 10, 11, 11);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y * W + x);
            if (square.contains(x, y)) {
                ASSERT_EQ(partial[i], full[i]) << x << "," << y;
                ASSERT_NE(partial[i], before[i]) << x << "," << y;
            } else {
                ASSERT_EQ(partial[i], before[i]) << x << "," << y;
            }
        }
    // At the border the square is cut to the mask.
    Write(kA, [](int, int) { return uint16_t(65535); });
    // A dab of 4 at (0, 0) starts at round(0 - 2) = -2 and covers -2..1. With the margin it spans
    // -4..3, which is cut to 0..3. Pixel (3, 3) is refreshed and (4, 4) keeps its earlier colour.
    dab.Set(QPoint(0, 0), QPoint(0, 0), 4, 0.01f, preview);
    Quietly([&] { m_container->SetSelectedMaskPainted(dab); });
    const std::vector<uint32_t> corner = ImagePixels();
    EXPECT_EQ(corner[size_t(3 * W + 3)], 0xfffefefeu) << "inside: the full level in white";
    EXPECT_EQ(corner[size_t(4 * W + 4)], full[size_t(4 * W + 4)]);
}

TEST_F(MaskContainer, SettingsStateFallsBackToTheFirstOwnerOfTheType)
{
    // The type 1 ids are 15..22. Only the second (16) and fifth (19) masks own their settings.
    const CSePa_MaskDescription second(1, 16), fifth(1, 19), first(1, 15);
    Quietly([&] {
        for (int id = 15; id <= 22; ++id)
            m_container->GetMask(CSePa_MaskDescription(1, id)).m_pState->m_bOwnsSettings = false;
        m_container->GetMask(fifth).m_pState->m_bOwnsSettings = true;
        m_container->GetMask(second).m_pState->m_bOwnsSettings = true;
    });
    EXPECT_EQ(&m_container->GetSettingsState(fifth), m_container->GetMask(fifth).m_pState);
    // The first mask falls back to the first owner in slot order, the second mask, not the fifth.
    EXPECT_EQ(&m_container->GetSettingsState(first), m_container->GetMask(second).m_pState);
    Quietly([&] {
        m_container->GetMask(fifth).m_pState->m_bOwnsSettings = false;
        m_container->GetMask(second).m_pState->m_bOwnsSettings = false;
    });
    // With no owner left, the state returned is none of the first mask's own and does not own
    // settings.
    CSePa_MaskState& fallback = m_container->GetSettingsState(first);
    EXPECT_NE(&fallback, m_container->GetMask(first).m_pState);
    EXPECT_FALSE(fallback.m_bOwnsSettings);
}

TEST_F(MaskContainer, OverlayIsShownAndClearedOnce)
{
    EXPECT_FALSE(m_container->IsOverlayImageValid());
    Quietly([&] {
        uint16_t* v = m_container->GetOverlayMask().Values();
        std::fill_n(v, W * H, uint16_t(0));
        // Only pixel (7, 0) is full. The green colour then gives 0xff00fe00 there, and the empty
        // pixel next to it stays 0.
        v[7] = 65535;
    });
    m_container->SetMaskColor(QColor(0, 255, 0));
    Quietly([&] { m_container->ShowOverlayMask(); });
    ASSERT_TRUE(m_container->IsOverlayImageValid());
    EXPECT_EQ(m_container->GetOverlayImage().pixel(7, 0), 0xff00fe00u);
    EXPECT_EQ(m_container->GetOverlayImage().pixel(8, 0), 0u) << "always the alpha form";
    std::string log = Quietly([&] { m_container->ClearOverlayMask(); });
    EXPECT_EQ(log, "CSePa_MaskContainer::ClearOverlayMask() -> Done.\n");
    EXPECT_EQ(m_container->GetOverlayImage().pixel(7, 0), 0u);
    // A second clear finds nothing to clear and prints nothing.
    log = Quietly([&] { m_container->ClearOverlayMask(); });
    EXPECT_EQ(log, "") << "nothing to clear";
}

// ---- saving and loading through the main window ------------------------------

class MaskFiles : public MaskContainer
{
protected:
    void SetUp() override
    {
        MaskContainer::SetUp();
        // The main window is built in a temporary home with the application folder as the current
        // directory. The current directory is restored in TearDown.
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_savedFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
        Quietly([this] { m_window = std::make_unique<HDRMainWindow>(0, QString(), QString()); });
        m_folder = m_home.Path() + "/masks";
        // Files are saved to and loaded from this masks folder. m_dialogs records each file dialog
        // and answers it with the queued path.
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    void TearDown() override
    {
        // The window is destroyed before the directory is restored and before the container goes.
        Quietly([this] { m_window.reset(); });
        QDir::setCurrent(m_savedFolder);
        MaskContainer::TearDown();
    }
    // A 16-bit grey TIFF of w x h written by FreeImage.
    static bool WriteGrey16(const QString& path, int w, int h, const std::function<uint16_t(int, int)>& value)
    {
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_UINT16, w, h);
        if (!bitmap)
            return false;
        for (int y = 0; y < h; ++y) {
            // FreeImage stores scan lines bottom-up, so row y goes to scan line h - 1 - y and y =
            // 0 is the top row.
            auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(bitmap, h - 1 - y));
            for (int x = 0; x < w; ++x)
                line[x] = value(x, y);
        }
        const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), 0) != 0;
        // The bitmap is unloaded whether or not the save succeeded.
        FreeImage_Unload(bitmap);
        return saved;
    }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
    DialogRecorder m_dialogs;
    QString m_folder;
    QString m_savedFolder;
};

TEST_F(MaskFiles, CancelledLoadReturnsFalseWithoutALogLine)
{
    Select(kA);
    Write(kA, [](int, int) { return uint16_t(77); });
    // No path is queued, so the open dialog is cancelled. The load returns false and prints no
    // line of its own.
    const std::string log = Quietly([&] { EXPECT_FALSE(m_container->LoadToSelectedMask()); });
    EXPECT_EQ(log.find("LoadToSelectedMask"), std::string::npos) << log;
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(Read(kA), Values(W * H, 77));
}

TEST_F(MaskFiles, UnreadableOrDamagedFilesLeaveTheMaskUnchanged)
{
    Select(kA);
    Write(kA, [](int x, int) { return uint16_t(x * 100); });
    const Values start = Read(kA);
    const QString damagedTiff = m_folder + "/damaged.tif";
    const QString damagedPng = m_folder + "/damaged.png";
    const QString notAnImage = m_folder + "/text.tif";
    const DamagedImages::Bytes tiff = DamagedImages::tiffDeclaring(4000, 3000, 600);
    const DamagedImages::Bytes png = DamagedImages::pngDeclaring(500, 400);
    ASSERT_TRUE(WriteFileBytes(damagedTiff, QByteArray(reinterpret_cast<const char*>(tiff.data()), qsizetype(tiff.size()))));
    ASSERT_TRUE(WriteFileBytes(damagedPng, QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()))));
    QFile text(notAnImage);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    // The four inputs are a TIFF declaring 4000 x 3000, a PNG declaring 500 x 400, text in a .tif
    // file and a missing file. Each logs the same MP_OUTOFMEMORY line and leaves kA as it was.
    for (const QString& path : {damagedTiff, damagedPng, notAnImage, m_folder + "/missing.tif"}) {
        m_dialogs.QueuePath(path);
        const std::string log = Quietly([&] { EXPECT_FALSE(m_container->LoadToSelectedMask()); });
        EXPECT_NE(log.find("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 40/30    Result: MP_OUTOFMEMORY"),
                  std::string::npos)
            << path.toStdString() << ": " << log;
        EXPECT_EQ(Read(kA), start) << path.toStdString();
    }
}

TEST_F(MaskFiles, SavedSixteenBitTiffLoadsBackEqual)
{
    Select(kA);
    // The largest value is 39 * 1601 + 29 * 37 + 5 = 63517, so all values fit in 16 bits without
    // wrapping.
    Write(kA, [](int x, int y) { return uint16_t(x * 1601 + y * 37 + 5); });
    const Values saved = Read(kA);
    const QString path = m_folder + "/mask.tiff";
    m_dialogs.QueuePath(path);
    std::string log = Quietly([&] { EXPECT_TRUE(m_container->SaveSelectedMask()); });
    EXPECT_NE(log.find("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: 40/30"), std::string::npos) << log;
    ASSERT_TRUE(QFile::exists(path));

    // The file is loaded into another mask. It must match value for value, get the content flag
    // and make the selection active.
    Select(kB);
    m_dialogs.QueuePath(path);
    log = Quietly([&] { EXPECT_TRUE(m_container->LoadToSelectedMask()); });
    EXPECT_NE(log.find("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 40/30    Result: MP_SUCCESS"),
              std::string::npos)
        << log;
    EXPECT_EQ(Read(kB), saved);
    EXPECT_TRUE(m_container->GetMask(kB).m_pState->m_bHasContent);
    EXPECT_TRUE(m_container->IsSelectedMaskActive());
}

TEST_F(MaskFiles, AFileOfAnotherSizeIsScaledToTheMask)
{
    const QString path = m_folder + "/large.tif";
    // The file is 160 x 90 and changes from 10000 to 50000 at x = 80.
    ASSERT_TRUE(WriteGrey16(path, 4 * W, 3 * H, [](int x, int) { return uint16_t(x < 2 * W ? 10000 : 50000); }));
    Select(kA);
    m_dialogs.QueuePath(path);
    Quietly([&] { EXPECT_TRUE(m_container->LoadToSelectedMask()); });
    const Values v = Read(kA);
    ASSERT_EQ(v.size(), size_t(W * H));
    // Mask pixel (2, 10) maps to file column 8 and pixel (37, 10) to column 148, on either side of
    // the edge. A tolerance of 2 allows for resampling.
    EXPECT_NEAR(v[size_t(10 * W + 2)], 10000, 2);
    EXPECT_NEAR(v[size_t(10 * W + W - 3)], 50000, 2);
}
} // namespace
