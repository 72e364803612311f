// The presets dock's browser button on the real main window with a photo-like
// image: the questions, the renderings handed to the variant browser, and
// what a choice, a close or an abort leaves behind. The running browser is
// answered from inside with a real double click, its close button or an abort.
#include "tests/mainwindow/MainRoadFixture.h"
#include "tests/presets/PresetsDockFixture.h"

#include "app/HDROptionsWindow.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRImagePreview.h"

#include "tests/common/ModalRun.h"
#include "tests/common/VariantBrowserClicks.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
// How the running browser is answered from inside: a double click on a variant, its exit button,
// or abort().
enum class BrowserAnswer { Choose, Close, Abort };

// What the browser held while it was shown.
struct SPresetBrowserShown
{
    bool opened = false;
    int count = 0;
    QStringList names;
    // The browser's selected variant when it was shown; it stays -1 if the browser never ran.
    int start = -1;
    // MP_UI_GetBrowserMode() as read while the browser was open.
    int browserMode = -1;
    // The last variant's pixels, width times height times three bytes.
    std::vector<uint8_t> lastImage;
    // The high byte of each 16-bit value of the window's displayed source image, for comparison
    // with lastImage.
    std::vector<uint8_t> displayedHighBytes;
    // Everything written to stdout during the run, including while the browser was open.
    std::string output;
};

class PresetBrowser : public MainRoadFixture
{
protected:
    // Opens a 160 by 120 photo in the main window and keeps pointers to the dock and the algorithm
    // browser. Every test needs at least one preset box in the dock.
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        Open({Photo("presets.png", 160, 120)});
        m_dock = m_window->m_pPresetsDockWidget;
        m_browser = m_window->m_pAlgorithmBrowser;
        ASSERT_NE(m_dock, nullptr);
        ASSERT_NE(m_browser, nullptr);
        ASSERT_FALSE(m_dock->m_PresetGroupBoxes.empty());
    }

    // At least `total` boxes in the dock, the first `visible` of them visible.
    void ShowPresets(int visible, int total)
    {
        // Adds user presets until the dock has total boxes. Each is saved as lumvexvideopp_vu_
        // with the index zero-padded to four digits, so index 7 gives lumvexvideopp_vu_0007.ini.
        // Each holds one fattal entry made with i % 10 / 10, which cycles from 0.0 to 0.9.
        // Existing boxes are kept, so a total at or below the current count adds none.
        for (int i = int(m_dock->m_PresetGroupBoxes.size()); i < total; ++i) {
            const QString path = m_home.UserFolder() + QString("lumvexvideopp_vu_%1.ini").arg(i, 4, 10, QChar('0'));
            CPostProcessing preset;
            preset.setDisplayName(QString("Probe %1").arg(i));
            preset.setCategory("user");
            preset.operators() << PresetsDockEntry("MP_calcPixelTMfattal", float(i % 10) / 10.0f);
            ASSERT_TRUE(preset.savePresetTo(path, false));
            m_dock->addPresetGroupBox(path, true);
        }
        // Visibility is set on the boxes directly and then applied by rearranging them; only the
        // first visible boxes show.
        for (size_t i = 0; i < m_dock->m_PresetGroupBoxes.size(); ++i)
            m_dock->m_PresetGroupBoxes[i]->m_bVisible = int(i) < visible;
        m_dock->arrangePresetGroupBoxes();
    }
    void Select(int index)
    {
        // Selects the box at index and clears every other one, so -1 or an index past the end
        // leaves nothing selected.
        for (size_t i = 0; i < m_dock->m_PresetGroupBoxes.size(); ++i)
            m_dock->m_PresetGroupBoxes[i]->setSelected(int(i) == index);
    }
    int SelectedIndex() const
    {
        for (size_t i = 0; i < m_dock->m_PresetGroupBoxes.size(); ++i)
            if (m_dock->m_PresetGroupBoxes[i]->isSelected())
                return int(i);
        return -1;
    }
    void SetPreviewMode(bool on)
    {
        // Toggles the preview-mode button only when the state differs, with its output captured.
        // The assertion then checks that the toggle reached the wanted state.
        if (CProgramState::Instance()->m_bPreviewMode != on) {
            CoutCapture quiet;
            m_window->m_pImagePreview->previewModeButton()->toggle();
        }
        ASSERT_EQ(CProgramState::Instance()->m_bPreviewMode, on);
    }

    // Clicks the browser button; inside the browser records what it shows and answers.
    SPresetBrowserShown RunBrowser(BrowserAnswer answer, int chosen = 0)
    {
        SPresetBrowserShown shown;
        CoutCapture output;
        shown.opened = RunWhileModal(m_browser, [this] { QTest::mouseClick(m_dock->m_pBrowserButton, Qt::LeftButton); },
                                     [&] {
            shown.count = m_browser->variantCount();
            shown.names = m_browser->variantNames();
            shown.start = m_browser->m_iSelectedVariant;
            shown.browserMode = MP_UI_GetBrowserMode();
            // The last variant is at index count - 1, and its pixels are compared later with the
            // displayed image captured just below.
            const HDRAlgorithmBrowser::SVariant& last = m_browser->variant(shown.count - 1);
            shown.lastImage.assign(last.image, last.image + size_t(last.width) * size_t(last.height) * 3);
            int width = 0, height = 0;
            const uint16_t* displayed = m_window->getDisplayedSourceImage(width, height);
            // Shifting each 16-bit value right by 8 keeps its high byte, so 0xABCD becomes 0xAB. A
            // null image leaves the vector empty.
            for (size_t i = 0; displayed && i < size_t(width) * size_t(height) * 3; ++i)
                shown.displayedHighBytes.push_back(uint8_t(displayed[i] >> 8));
            if (answer == BrowserAnswer::Abort) {
                m_browser->abort();
            } else if (answer == BrowserAnswer::Close) {
                QTest::mouseClick(m_browser->exitButton(), Qt::LeftButton);
            } else {
                DoubleClickBrowserVariant(m_browser, chosen);
            }
        });
        shown.output = output.Text();
        return shown;
    }
    static int CountOf(const std::string& text, const std::string& part)
    {
        int count = 0;
        // The search resumes one past each match, so overlapping occurrences count; "aa" in "aaa"
        // gives 2.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    HDRPresetsDockWidget* m_dock = nullptr;
    HDRAlgorithmBrowser* m_browser = nullptr;
};
} // namespace

// With no visible box, a click shows exactly one dialog, records the usage event
// 0609_PresetBrowser and renders nothing.
TEST_F(PresetBrowser, WithoutVisiblePresetsOnlyTheEmptySelectionMessageIsShown)
{
    ShowPresets(0, 0);
    DialogRecorder dialogs;
    UsageEventRecorder events;
    CoutCapture output;
    QTest::mouseClick(m_dock->m_pBrowserButton, Qt::LeftButton);

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Leere Auswahl");
    EXPECT_EQ(dialogs.requests[0].text, "Aktuell sind keine Voreinstellungen ausgewählt");
    EXPECT_TRUE(events.events.contains("0609_PresetBrowser"));
    EXPECT_EQ(CountOf(output.Text(), "Create Images: "), 0);
}

// Asks first only for more than 100 visible presets with the confirmation switch on. After an
// accepted question the browser opens and shows every visible preset. A declined question renders
// nothing.
TEST_F(PresetBrowser, ManyPresetsAskFirstOnlyWithTheConfirmationSwitchOn)
{
    struct Case
    {
        bool confirmations;
        int visible;
        bool asked;
    };
    // 101 and 100 bracket the limit, and the third case shows that turning the switch off alone
    // suppresses the question.
    const Case cases[] = {{true, 101, true}, {true, 100, false}, {false, 101, false}};
    for (const Case& c : cases) {
        // Three boxes more than are visible, so hidden boxes exist and must not be counted.
        ShowPresets(c.visible, c.visible + 3);
        g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(c.confirmations);
        DialogRecorder dialogs;
        dialogs.QueueAccept(true);
        const SPresetBrowserShown shown = RunBrowser(BrowserAnswer::Close);
        EXPECT_TRUE(shown.opened);
        EXPECT_EQ(shown.count, c.visible);
        ASSERT_EQ(dialogs.requests.size(), c.asked ? 1u : 0u) << c.visible << c.confirmations;
        if (c.asked) {
            EXPECT_EQ(dialogs.requests[0].title, "Viele Bilder zur Berechnung");
            // Declined: nothing is rendered and the browser stays closed.
            dialogs.QueueAccept(false);
            CoutCapture output;
            // Called directly instead of clicked, so a declined question needs no modal run; the
            // second dialog request is the repeated question.
            m_dock->presetBrowserButtonClicked();
            EXPECT_EQ(dialogs.requests.size(), 2u);
            EXPECT_EQ(CountOf(output.Text(), "Create Images: "), 0);
        }
    }
}

// With 600 visible presets, only 512 variants are shown, named after the first 512 boxes in order.
// Each variant is rendered with browser mode 1, and the selected preset is re-applied once
// afterwards with mode 0. Box 3 stays selected and is the browser's starting variant.
TEST_F(PresetBrowser, OfSixHundredVisiblePresetsTheFirst512AreRenderedInBrowserMode)
{
    ShowPresets(600, 600);
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    Select(3);
    std::vector<int> modes;
    // qOverload picks the two-argument updatePostProcessing signal. The lambda records the browser
    // mode at each emission, and the connection is dropped right after the run.
    const auto connection = QObject::connect(
        m_dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
        [&modes] { modes.push_back(MP_UI_GetBrowserMode()); });
    const SPresetBrowserShown shown = RunBrowser(BrowserAnswer::Close);
    QObject::disconnect(connection);

    ASSERT_TRUE(shown.opened);
    ASSERT_EQ(shown.count, 512);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(shown.names[i], m_dock->m_PresetGroupBoxes[size_t(i)]->m_pPostProcessing->listName()) << i;
    // 512 renderings in browser mode, then the re-applied preset after it.
    ASSERT_EQ(modes.size(), 513u);
    EXPECT_EQ(std::count(modes.begin(), modes.begin() + 512, 1), 512);
    EXPECT_EQ(modes.back(), 0);
    EXPECT_EQ(shown.browserMode, 0) << "back to 0 once rendered";
    EXPECT_EQ(shown.start, 3);
    EXPECT_EQ(CountOf(shown.output, "Create Images: "), 1);
    EXPECT_EQ(SelectedIndex(), 3);
}

// For each answer, checks the selection and preview mode afterwards. A choice applies and selects
// the chosen variant, keeps preview mode and scrolls the box into view. A close restores the
// earlier selection and mode, or selects the first box if none was selected. An abort keeps the
// last rendering, index n - 1, in preview mode.
TEST_F(PresetBrowser, TheAnswerDecidesWhatIsAppliedAndRestored)
{
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    struct Case
    {
        BrowserAnswer answer;
        int chosen;
        int selectedBefore;
        bool previewBefore;
        int expectSelected;
        bool expectPreview;
    };
    // 40 visible presets stay under the 100 above which the switch makes the browser ask first, so
    // no dialog answer has to be queued.
    const int n = 40;
    const Case cases[] = {
        {BrowserAnswer::Choose, 33, 5, true, 33, true},
        {BrowserAnswer::Close, 0, 7, false, 7, false},
        // Nothing was selected before: the first visible preset.
        {BrowserAnswer::Close, 0, -1, true, 0, true},
        // A project reset: the last rendering stays, in preview mode.
        {BrowserAnswer::Abort, 0, 7, false, n - 1, true},
    };
    for (const Case& c : cases) {
        ShowPresets(n, n);
        Select(c.selectedBefore);
        SetPreviewMode(c.previewBefore);
        // Reset to the top before each case, so that scrolling from an earlier case does not carry
        // over.
        m_dock->m_pPresetScrollArea->verticalScrollBar()->setValue(0);
        const SPresetBrowserShown shown = RunBrowser(c.answer, c.chosen);
        ASSERT_TRUE(shown.opened);
        ASSERT_EQ(shown.count, n);
        // std::max turns the -1 of no selection into 0, so the browser starts at the first
        // variant.
        EXPECT_EQ(shown.start, std::max(c.selectedBefore, 0));
        ASSERT_FALSE(shown.lastImage.empty());
        EXPECT_EQ(shown.lastImage, shown.displayedHighBytes) << "thumbnails are the high bytes of the results";
        EXPECT_EQ(CountOf(shown.output, "Create Images: "), 1);

        EXPECT_EQ(SelectedIndex(), c.expectSelected) << int(c.answer) << " " << c.selectedBefore;
        EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, c.expectPreview) << int(c.answer);
        HDRPresetGroupBox* applied = m_dock->m_PresetGroupBoxes[size_t(c.expectSelected)];
        EXPECT_EQ(m_window->m_pPostProcessing, applied->m_pPostProcessing);
        if (c.answer == BrowserAnswer::Choose) {
            // The applied box's rectangle, in viewport coordinates, must overlap the visible
            // viewport.
            const QRect inView(applied->mapTo(m_dock->m_pPresetScrollArea->viewport(), QPoint()), applied->size());
            EXPECT_TRUE(m_dock->m_pPresetScrollArea->viewport()->rect().intersects(inView)) << "scrolled to it";
        }
    }
}
