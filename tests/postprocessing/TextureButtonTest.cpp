// The texture buttons of the operator pages: each opens the main window's
// texture selector on its own slider, the clicked slot reaches the slider and
// the stack entry, and an operator just added shows its range's pictures even
// without any add-on, from the textures of the application folder.
#include "PPStackFixture.h"

#include "engine/pixels/MP_Textures.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/_QListWidget.h"
#include "presets/TextureTable.h"

#include "tests/common/FactoryPresetFolder.h"
#include "tests/common/ModalRun.h"
#include "tests/common/TextureSelectorInput.h"

#include <QDir>
#include <QSignalSpy>

namespace {
// An operator whose page has a plain slider and then two texture sliders.
QStringList TwoTextureCatalogue()
{
    // Only the second and third sliders carry textures, with ranges 100 to 105 and 200 to 209.
    // Page button 0 therefore belongs to slider 1 and button 1 to slider 2.
    return {PPOperatorXml("Zwei Texturen", "MP_calcPixelTwoTextures", "artwork", "",
                          "<slider visible=\"1\" name=\"Stärke\" min=\"0\" max=\"100\" default=\"0.5\"/>"
                          "<slider visible=\"1\" hastexture=\"1\" name=\"Muster\" min=\"100\" max=\"105\" default=\"0.2\"/>"
                          "<slider visible=\"1\" hastexture=\"1\" name=\"Rand\" min=\"200\" max=\"209\" default=\"0.0\"/>"
                          "<combo visible=\"1\"/>")};
}

// Allocates an 8 by 8 texture in the slot and fills all 192 16-bit values, three per pixel, so the
// selector has a picture for it.
void FillTextureSlot(int slot)
{
    MP_UI_AllocTexture(slot, 8, 8, 6, 1);
    std::fill_n(static_cast<uint16_t*>(MP_TextureSlotTable[slot].pixels), 8 * 8 * 3, uint16_t(0x6000));
}
} // namespace

// Builds a whole main window inside a temporary program folder that is made the current folder.
// The texture slots are cleared before and after, so no texture carries over between tests.
class PPTextureButton : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        // A program folder of the test's own, so the textures it writes stay its own.
        ASSERT_TRUE(WriteTestFactoryPreset(m_appFolder.path()));
        m_savedCurrent = QDir::currentPath();
        // Relative paths such as textures/ then resolve inside the temporary folder. TearDown
        // restores the earlier current folder.
        ASSERT_TRUE(QDir::setCurrent(m_appFolder.path()));
        MP_UI_ClearTextureSlots();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    void TearDown() override
    {
        // The dock built with the window goes first, before that window.
        m_dock.reset();
        m_window.reset();
        MP_UI_ClearTextureSlots();
        QDir::setCurrent(m_savedCurrent);
        PPDockTest::TearDown();
    }
    // Presses the button as the user does; `during` acts in the open selector.
    // False when the selector never opened.
    bool Press(QPushButton* button, const std::function<void()>& during)
    {
        CoutCapture quiet;
        // RunWhileModal reports whether the selector went modal, and runs `during` while it is
        // open.
        return RunWhileModal(m_window->m_pTextureSelector, [&] { ClickTextureButton(button); }, during);
    }
    void ChooseSlot(int slot)
    {
        QPushButton* thumbnail = TextureButtonOfSlot(*m_window->m_pTextureSelector, slot);
        ASSERT_NE(thumbnail, nullptr) << slot;
        ClickTextureButton(thumbnail);
    }

    QTemporaryDir m_appFolder;
    QString m_savedCurrent;
    std::unique_ptr<HDRMainWindow> m_window;
    std::unique_ptr<HDRPostProcessingDockWidget> m_dock;
    CPostProcessing m_stack;
};

TEST_F(PPTextureButton, EachButtonOpensItsOwnSliderAndTheChoiceReachesTheEntry)
{
    {
        CoutCapture quiet;
        m_dock = DockWith(TwoTextureCatalogue(), m_window.get());
    }
    // Every slot of both slider ranges is filled, so each choice finds its thumbnail.
    for (int slot = 100; slot <= 105; ++slot)
        FillTextureSlot(slot);
    for (int slot = 200; slot <= 209; ++slot)
        FillTextureSlot(slot);
    m_stack.operators() = {PPEntryFor(*m_dock, "MP_calcPixelTwoTextures")};
    m_dock->loadPostProcessing(&m_stack);
    m_dock->stackList()->setCurrentRow(0);
    // The page of the operator in row 0, found through that row's operator index.
    const SParameterPage& page = m_dock->parameterPage(m_dock->operatorIndexForRow(0));
    ASSERT_EQ(page.vpTextureButtons.size(), 2);
    HDRSlider* pattern = page.vpSliders[1];
    HDRSlider* border = page.vpSliders[2];
    const int patternBefore = pattern->value();

    struct SCase
    {
        int button;
        int choose; // -1: closed without a choice
        HDRSlider* slider;
        int slot;   // the entry's parameter slot of the slider
        int expected;
    };
    // First 204 is chosen for the border. Then the selector is closed without a choice, which must
    // keep 204. Then 103 is chosen for the pattern.
    const SCase cases[] = {
        {1, 204, border, 2, 204},
        {1, -1, border, 2, 204},
        {0, 103, pattern, 1, 103},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.choose);
        QSignalSpy updated(c.slider, &HDRSlider::valueUpdated);
        // -1 is no slider fraction, so the entry must be written on every press, also when nothing
        // is chosen.
        m_stack.operators()[0].Params[c.slot].pfValues[0] = -1.0f;
        int shownMinimum = -1;
        const bool opened = Press(page.vpTextureButtons[c.button], [&] {
            shownMinimum = m_window->m_pTextureSelector->m_iMinimum;
            if (c.choose >= 0)
                ChooseSlot(c.choose);
        });
        ASSERT_TRUE(opened);
        EXPECT_EQ(shownMinimum, c.slider->minimum()) << "the selector shows the button's own slider";
        EXPECT_EQ(c.slider->value(), c.expected);
        EXPECT_EQ(updated.count(), 1) << "the value is reported once, also when nothing was chosen";
        // The entry's first value must hold the slider's fraction.
        EXPECT_FLOAT_EQ(m_stack.operators()[0].Params[c.slot].pfValues[0], c.slider->valueFraction());
        if (c.slider == border) {
            EXPECT_EQ(pattern->value(), patternBefore) << "the other texture slider stays";
        }
    }
}

TEST_F(PPTextureButton, AFreshLightBokehShowsItsRangeFromTheProgramTexturesWithoutAnAddon)
{
    HDRPostProcessingDockWidget* dock = m_window->m_pPostProcessingDockWidget;
    ASSERT_NE(dock, nullptr);
    // No add-on is accepted, so only the program's own texture files can supply the pictures.
    for (const SAddonInfo& info : m_window->m_aAddonInfo)
        ASSERT_FALSE(info.bAccepted);
    EXPECT_LT(PPCatalogueIndexOf(*dock, "MP_calcPixelLightBorder"), 0) << "version 14: no page, no button";

    // The program's own pictures of the range, as the build puts them beside the program.
    const std::vector<const STextureEntry*>& entries = TextureEntriesOfKernel("MP_calcPixelBokehLight");
    // The kernel's range has 18 textures, in slots 660 to 677.
    ASSERT_EQ(entries.size(), 18u);
    ASSERT_TRUE(QDir().mkpath("textures"));
    for (const STextureEntry* e : entries) {
        QFile file("textures/" + e->fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file holds width times height times 6 bytes of filler, the size taken from the
        // table entry.
        file.write(QByteArray(qsizetype(e->width) * e->height * 6, char(0x50)));
    }

    m_stack.operators() = {PPEntryFor(*dock, "MP_calcPixelBokehLight")};
    dock->loadPostProcessing(&m_stack);
    dock->stackList()->setCurrentRow(0);
    const SParameterPage& page = dock->parameterPage(dock->operatorIndexForRow(0));
    ASSERT_EQ(page.vpTextureButtons.size(), 1);
    for (int slot = 660; slot <= 677; ++slot)
        ASSERT_EQ(MP_UI_GetTextureData(slot), nullptr) << "nothing loaded before the press: " << slot;

    std::vector<int> ids;
    const bool opened = Press(page.vpTextureButtons[0], [&] {
        for (QPushButton* button : ShownTextureButtons(*m_window->m_pTextureSelector))
            ids.push_back(button->isEnabled() && !button->icon().isNull()
                              ? m_window->m_pTextureSelector->m_pButtonGroup->id(button)
                              : -1);
    });
    ASSERT_TRUE(opened);
    std::vector<int> expected;
    for (int slot = 660; slot <= 677; ++slot)
        expected.push_back(slot);
    // The press loaded all 18 slots, and the selector shows them in slot order.
    EXPECT_EQ(ids, expected);
}
