// The texture selector: its grid arrangements for the screen, the thumbnails
// of a slider's slot range with the frame on the current slot, empty slots,
// and what the user's click or close returns. The dialog runs modally and is
// answered from inside its event loop with real clicks.
#include "presets/CTextureSelector.h"

#include "engine/pixels/MP_Textures.h"
#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/ModalRun.h"
#include "tests/common/OffscreenScreenRun.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/TextureSelectorInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>

namespace {
// What one opening showed, read while the dialog was modal.
struct SSelectorView
{
    // Set by RunWhileModal: false when selectTexture returned without ever going modal, so no
    // button was read.
    bool opened = false;
    int shown = 0;
    // Counts only the shown buttons that accept clicks; empty slots are shown but disabled.
    int enabled = 0;
    std::vector<int> ids; // of the shown buttons, grid order
    // Overwritten by every shown button, so it holds the last one's size; with no button shown
    // both sizes stay a default, invalid QSize.
    QSize buttonSize;
    QSize iconSize;
    // What selectTexture returned: the clicked slot, or the slider's value when the dialog was
    // closed without a choice.
    int result = 0;
};

// A texture of one colour, shown in colour.
void FillSlot(int slot, uint16_t r, uint16_t g, uint16_t b)
{
    // A 16 by 16 texture; the loop below writes three 16-bit channels per pixel, so the buffer is
    // read as 16 * 16 * 3 values.
    MP_UI_AllocTexture(slot, 16, 16, 6, 1);
    auto* p = static_cast<uint16_t*>(MP_TextureSlotTable[slot].pixels);
    for (int i = 0; i < 16 * 16; ++i) {
        p[3 * i] = r;
        p[3 * i + 1] = g;
        p[3 * i + 2] = b;
    }
}
} // namespace

class PresetsTextureSelector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Slots filled by one test would otherwise show up as thumbnails in the next.
        MP_UI_ClearTextureSlots();
        m_selector = std::make_unique<CTextureSelector>(nullptr);
    }
    void TearDown() override
    {
        // The selector goes before the slots are cleared, so it is gone before the textures it
        // showed are freed.
        m_selector.reset();
        MP_UI_ClearTextureSlots();
    }
    // Opens the selector on a slider of this range and value; `during` acts
    // while it is modal (the dialog is closed afterwards when still open).
    SSelectorView Open(int minimum, int maximum, int value, const std::function<void()>& during = {})
    {
        QSlider slider;
        slider.setRange(minimum, maximum);
        slider.setValue(value);
        SSelectorView view;
        // Keeps the selector's console output out of the test log.
        CoutCapture quiet;
        // The first lambda blocks in the modal loop; the second runs inside that loop, reads the
        // grid and then runs `during`, which may click or inspect.
        view.opened = RunWhileModal(
            m_selector.get(), [&] { view.result = m_selector->selectTexture(&slider); },
            [&] {
                for (QPushButton* button : ShownTextureButtons(*m_selector)) {
                    ++view.shown;
                    view.enabled += button->isEnabled() ? 1 : 0;
                    // A disabled button records -1 instead of its group id, so expected lists mark
                    // empty cells as -1.
                    view.ids.push_back(button->isEnabled() ? m_selector->m_pButtonGroup->id(button) : -1);
                    view.buttonSize = button->size();
                    view.iconSize = button->iconSize();
                }
                if (during)
                    during();
            });
        return view;
    }
    static std::vector<int> Range(int first, int last)
    {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<CTextureSelector> m_selector;
};

TEST_F(PresetsTextureSelector, IsAFixedWindowModalDialogOfFiftyButtons)
{
    EXPECT_EQ(m_selector->windowTitle(), "Texture Selector");
    const Qt::WindowFlags flags = m_selector->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Dialog));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(m_selector->windowModality(), Qt::WindowModal);
    EXPECT_EQ(m_selector->m_pButtonGroup->buttons().size(), 50);
    EXPECT_FALSE(m_selector->m_pButtonGroup->exclusive());
}

TEST_F(PresetsTextureSelector, LayoutTableAndGridsOnAFullHdScreen)
{
    if (!OnOffscreenScreen(1920, 1080))
        return;
    for (int slot = 0; slot < 60; ++slot)
        FillSlot(slot, 0x4000, 0x8000, 0xC000);

    struct SLayoutCase
    {
        int columns, rows, size;
    };
    // W = 1344, H = 756: min(W / columns - 10, H / rows - 10).
    const SLayoutCase table[17] = {{3, 1, 438}, {4, 1, 326}, {6, 1, 214}, {4, 2, 326}, {5, 2, 258}, {4, 3, 242},
                                   {5, 3, 242}, {6, 3, 214}, {7, 3, 182}, {6, 4, 179}, {7, 4, 179}, {6, 5, 141},
                                   {8, 4, 158}, {9, 4, 139}, {8, 5, 141}, {9, 5, 139}, {10, 5, 124}};

    struct SGridCase
    {
        int minimum, maximum, value;
        int layout, size;
        std::vector<int> ids; // -1: a disabled cell without a picture
    };
    std::vector<int> firstFifty = Range(0, 49);
    std::vector<int> seven = Range(4, 10);
    seven.push_back(-1);
    // The expected layout is the first table row with at least as many cells as the range has
    // slots: 7 slots (4..10) give index 3 (4 x 2 = 8, one cell left empty), 18 slots give index 7
    // (6 x 3), 50 or 60 slots give index 16 (10 x 5), where only slots 0..49 appear and the
    // current value 55 lies outside the grid.
    const SGridCase grids[] = {
        {4, 10, 6, 3, 326, seven},
        {0, 17, 3, 7, 214, Range(0, 17)},
        {0, 49, 0, 16, 124, firstFifty},
        {0, 59, 55, 16, 124, firstFifty},
    };
    for (const SGridCase& c : grids) {
        SCOPED_TRACE(c.maximum);
        QPoint centre;
        // Read while the dialog is shown, since it is only placed once it opens.
        const SSelectorView view = Open(c.minimum, c.maximum, c.value, [&] {
            centre = m_selector->frameGeometry().center();
        });
        ASSERT_TRUE(view.opened);
        EXPECT_EQ(m_selector->m_iAreaWidth, 1344);
        EXPECT_EQ(m_selector->m_iAreaHeight, 756);
        for (int i = 0; i < 17; ++i) {
            const CTextureSelector::SLayout& l = m_selector->m_aLayouts[size_t(i)];
            EXPECT_EQ(l.columns, table[i].columns) << i;
            EXPECT_EQ(l.rows, table[i].rows) << i;
            EXPECT_EQ(l.size, table[i].size) << i;
            EXPECT_EQ(l.margin, 5) << i;
        }
        EXPECT_EQ(m_selector->m_iLayoutIndex, c.layout);
        EXPECT_EQ(view.ids, c.ids);
        // A button is its icon plus a margin of 5 on each side.
        EXPECT_EQ(view.buttonSize, QSize(c.size + 10, c.size + 10));
        EXPECT_EQ(view.iconSize, QSize(c.size, c.size));
        // No `during` action clicks, so the dialog is closed without a choice and returns the
        // slider's value.
        EXPECT_EQ(view.result, c.value) << "closed without a choice";
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // The dialog sits on the screen centre, allowing two pixels of combined x and y distance.
        EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    }
}

TEST_F(PresetsTextureSelector, ANegativeRangeOrValueReturnsAtOnce)
{
    FillSlot(0, 0x4000, 0x8000, 0xC000);
    struct SCase
    {
        int minimum, maximum, value;
    };
    // A negative minimum, a negative value or both keep the dialog from opening; the call hands
    // the slider's value straight back.
    for (const SCase& c : {SCase{-5, 10, 3}, SCase{-5, 10, -2}, SCase{-9, -1, -4}}) {
        const SSelectorView view = Open(c.minimum, c.maximum, c.value);
        EXPECT_FALSE(view.opened) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(view.result, c.value);
    }
    // Without a slider there is no value to hand back, so the result is -1.
    EXPECT_EQ(m_selector->selectTexture(nullptr), -1);
}

TEST_F(PresetsTextureSelector, TheCurrentSlotCarriesTheSelectionFrame)
{
    for (int slot = 10; slot <= 15; ++slot)
        FillSlot(slot, 0x4000, 0x8000, 0xC000);
    QImage current;
    QImage other;
    int size = 0;
    // The pictures are taken while modal, at the icon size of the layout in use, so one image
    // pixel is one icon pixel.
    Open(10, 15, 12, [&] {
        size = m_selector->m_aLayouts[size_t(m_selector->m_iLayoutIndex)].size;
        current = TextureButtonOfSlot(*m_selector, 12)->icon().pixmap(QSize(size, size)).toImage();
        other = TextureButtonOfSlot(*m_selector, 11)->icon().pixmap(QSize(size, size)).toImage();
    });
    ASSERT_GT(size, 8);
    ASSERT_EQ(current.size(), QSize(size, size));
    ASSERT_EQ(other.size(), QSize(size, size));

    // The expected frame colour is whatever the theme's selection placeholder expands to, turned
    // into a colour by the same function the selector uses.
    const QRgb select = CTextureSelector::SelectionFrameColor(
                            GUI::StyleTheme().applyStylePlaceholders("STYLE_SELECTCOLOR", GUI::eSTYLE_ALLGROUPS))
                            .rgb();
    // The centre of slot 11's thumbnail gives the plain texture colour; it must differ from the
    // frame colour or the frame checks below would prove nothing.
    const QRgb texture = other.pixel(size / 2, size / 2);
    EXPECT_NE(texture, select);
    const QRgb dark = 0xFF2E2E2E;
    const auto at = [&](int x, int y) { return current.pixel(x, y); };
    // Probes run along the middle row and column, away from the corners.
    const int m = size / 2;
    // Rows and columns 0 and 1 and size - 3 and size - 2 carry the colour,
    // 2 and size - 4 the dark line; the last row and column stay the picture.
    for (int edge : {0, 1, size - 3, size - 2}) {
        EXPECT_EQ(at(edge, m), select) << edge;
        EXPECT_EQ(at(m, edge), select) << edge;
    }
    for (int edge : {2, size - 4}) {
        EXPECT_EQ(at(edge, m), dark) << edge;
        EXPECT_EQ(at(m, edge), dark) << edge;
    }
    EXPECT_EQ(at(size - 1, m), texture);
    EXPECT_EQ(at(m, size - 1), texture);
    EXPECT_EQ(at(3, m), texture);
    EXPECT_EQ(at(m, m), texture);
    // The same positions on slot 11 show the texture, so only the current slot gets a frame.
    for (int edge : {0, 1, 2, size - 2})
        EXPECT_EQ(other.pixel(edge, m), texture) << "another thumbnail has no frame: " << edge;
}

TEST_F(PresetsTextureSelector, TheFrameColourIsTheThemesSelectionColourOrRed)
{
    struct SCase
    {
        const char* expansion;
        QRgb colour;
    };
    // Only six hex digits without '#' give an opaque colour; an unexpanded placeholder, a '#'
    // prefix or a seventh digit all fall back to opaque red.
    const SCase cases[] = {
        {"59b02f", 0xFF59B02F}, {"81ff44", 0xFF81FF44}, {"000000", 0xFF000000},
        {"STYLE_SELECTCOLOR", 0xFFFF0000}, {"", 0xFFFF0000}, {"#59b02f", 0xFFFF0000}, {"1000000", 0xFFFF0000},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CTextureSelector::SelectionFrameColor(c.expansion).rgba(), c.colour) << c.expansion;
}

TEST_F(PresetsTextureSelector, ClickingAThumbnailReturnsItsSlotAndEmptySlotsCannotBeChosen)
{
    // Four filled slots in the range 20..25, leaving gaps at 22 and 24.
    for (int slot : {20, 21, 23, 25})
        FillSlot(slot, 0x2000, 0x9000, 0x3000);
    // Slots 22 and 24 hold nothing.
    for (int k : {20, 21, 23, 25}) {
        // Each pass opens anew on value 21 and clicks one filled slot, the current one included.
        const SSelectorView view = Open(20, 25, 21, [&] { ClickTextureButton(TextureButtonOfSlot(*m_selector, k)); });
        EXPECT_EQ(view.result, k);
        EXPECT_EQ(view.ids, (std::vector<int>{20, 21, -1, 23, -1, 25}));
        // A click both returns its slot and hides the dialog.
        EXPECT_FALSE(m_selector->isVisible());
    }

    bool stillOpen = false;
    bool iconless = false;
    const SSelectorView view = Open(20, 25, 23, [&] {
        // Grid position 2 is slot 22, the first empty cell.
        QPushButton* empty = ShownTextureButtons(*m_selector)[2];
        iconless = empty->icon().isNull() && !empty->isEnabled();
        ClickTextureButton(empty);
        // Lets any queued reaction to the click run before visibility is read.
        QCoreApplication::processEvents();
        stillOpen = m_selector->isVisible();
    });
    EXPECT_TRUE(iconless);
    EXPECT_TRUE(stillOpen) << "a click on an empty slot does nothing";
    EXPECT_EQ(view.result, 23) << "closing without a choice returns the slider's value";
}

TEST_F(PresetsTextureSelector, AScreenTooSmallForTheLargestGridOpensEmpty)
{
    if (!OnOffscreenScreen(640, 60))
        return;
    for (int slot = 0; slot < 50; ++slot)
        FillSlot(slot, 0x4000, 0x8000, 0xC000);
    // 640 x 60 gives a 448 x 42 area; 50 slots need layout 16, where 42 / 5 - 10 falls below zero
    // and the stored size is 0, so no button is shown, yet the dialog still opens and returns the
    // value.
    const SSelectorView full = Open(0, 49, 7);
    EXPECT_TRUE(full.opened);
    EXPECT_EQ(m_selector->m_iAreaWidth, 448);
    EXPECT_EQ(m_selector->m_iAreaHeight, 42);
    EXPECT_EQ(m_selector->m_iLayoutIndex, 16);
    EXPECT_EQ(m_selector->m_aLayouts[16].size, 0);
    EXPECT_EQ(full.shown, 0);
    EXPECT_EQ(full.result, 7);

    // A single-row grid still fits: min(448 / 3 - 10, 42 - 10).
    const SSelectorView small = Open(0, 2, 1);
    EXPECT_EQ(small.ids, (std::vector<int>{0, 1, 2}));
    // That is 139 against 32, so the icons are 32 pixels.
    EXPECT_EQ(small.iconSize, QSize(32, 32));
}
