// The dock's variant browsers on the real main window: a photo opened as a
// user opens it, the browser button clicked, and the running variant browser
// answered from inside with a real double click on a variant, its close
// button or an abort.
#include "PPVariantBrowserFixture.h"

#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/HDRExposureLabel.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRPreviewLabel.h"

#include <QStackedWidget>

#include <algorithm>
#include <memory>

using PPVariantBrowser = PPVariantBrowserFixture;

TEST_F(PPVariantBrowser, TheFilmTypeBrowserRendersEachNamedRowAndAppliesTheAnswer)
{
    QComboBox* combo = m_dock->m_pFilmTypComboBox;
    // Only the rows that carry a name count; the assertion that follows requires at least one
    // separator row in the combo.
    const std::vector<int> named = NamedRows(combo);
    ASSERT_GE(named.size(), 6u);
    ASSERT_LT(int(named.size()), combo->count()) << "the shipped catalogue holds separators";
    const int current = named[2];

    struct Case
    {
        Answer answer;
        bool previewBefore;
        int chosen;    // variant to double-click
        int expectRow; // row afterwards
    };
    // Choose double-clicks variant 4 and lands on named[4]. Close keeps the current row. Abort
    // leaves the combo on the last variant the browser showed, named.back().
    const Case cases[] = {
        {Answer::Choose, false, 4, named[4]},
        {Answer::Close, true, 0, current},
        {Answer::Abort, true, 0, named.back()},
    };
    for (const Case& c : cases) {
        SetPreviewMode(c.previewBefore);
        {
            // Blocking signals sets the starting row without firing the change handler; the
            // handler is then called once directly, before the hook is installed, so its
            // recalculation is not counted.
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(current);
        }
        m_dock->handleFilmTypIndexChanged();
        const int zoom = m_window->m_pImagePreview->zoom();
        UsageEventRecorder events;
        int recalculations = 0;
        // The hook counts only recalculate calls, so other preview calls made by the browser do
        // not inflate the number.
        Dock::setPresetPreviewHook([&](Dock::EPresetPreviewCall call) {
            recalculations += call == Dock::ePresetPreviewRecalculate;
        });
        const SShownVariants shown = RunBrowser(m_dock->m_pFilmTypBrowserButton, c.answer, c.chosen);
        Dock::setPresetPreviewHook({});

        // The browser shows one variant per named row, in combo order, so separators are never
        // rendered.
        ASSERT_EQ(shown.count, int(named.size())) << int(c.answer);
        for (size_t i = 0; i < named.size(); ++i)
            EXPECT_EQ(shown.names[int(i)], combo->itemText(named[i]));
        // The reference is 2 because the current row is named[2].
        EXPECT_EQ(shown.reference, 2) << "the variant of the current row";
        const CExposureSeries* series = m_window->m_pExposureSeries;
        EXPECT_EQ(shown.size, QSize(series->m_iPreviewWidth, series->m_iPreviewHeight)) << "at the preview size";
        // Each variant is its own rendering: the neutral first entry differs from a film type.
        EXPECT_NE(shown.images[0], shown.images[3]);

        EXPECT_EQ(combo->currentIndex(), c.expectRow) << int(c.answer);
        EXPECT_TRUE(events.events.contains("0410_FotofilmBrowser"));
        // Running the browser records its own usage event, but not the event of an ordinary
        // film-type change.
        EXPECT_FALSE(events.events.contains("0411_FotofilmChanged"));
        if (c.answer == Answer::Abort) {
            EXPECT_EQ(recalculations, 0) << "nothing more after an abort";
            continue;
        }
        const int type = combo->itemData(c.expectRow).toInt();
        EXPECT_EQ(m_window->m_pPostProcessing->filmType(), type);
        // The reset button is enabled exactly when the applied film type is not 0.
        EXPECT_EQ(m_dock->m_pFilmTypResetButton->isEnabled(), type != 0);
        // The browser leaves preview mode and zoom as it found them, whichever mode the case
        // started in.
        EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, c.previewBefore);
        EXPECT_EQ(m_window->m_pImagePreview->zoom(), zoom);
        EXPECT_EQ(recalculations, 1);
    }
}

TEST_F(PPVariantBrowser, TheLayerModeBrowserGoesThroughTheStackEditor)
{
    // A stack of one operator whose page has a blend-mode combo with its browser button.
    int withCombo = -1, withoutCombo = -1;
    // The search takes the first operator whose kernel is MP_calcPixelSharpen and whose first
    // combo has more than three entries, and the first operator with no combo entries at all.
    for (int i = 0; i < m_dock->operatorCount(); ++i) {
        const SParameterPage& page = m_dock->parameterPage(i);
        const bool has = !page.vpComboBoxes.isEmpty() && page.vpComboBoxes[0]->count() > 3;
        if (has && withCombo < 0 && m_dock->operatorDescriptor(i).Kernel == "MP_calcPixelSharpen")
            withCombo = i;
        if (!has && (page.vpComboBoxes.isEmpty() || page.vpComboBoxes[0]->count() == 0) && withoutCombo < 0)
            withoutCombo = i;
    }
    ASSERT_GE(withCombo, 0);
    ASSERT_GE(withoutCombo, 0);

    // Without a blend-mode combo: nothing at all.
    {
        CPostProcessing plain;
        plain.operators().append(PPDefaultEntry(*m_dock, withoutCombo));
        CoutCapture quiet;
        // The plain stack has an operator without a blend-mode combo; clicking the browser there
        // must record no event and must not show the browser.
        m_window->updatePostProcessing(&plain, nullptr, false);
        m_dock->stackList()->setCurrentRow(0);
        UsageEventRecorder events;
        m_dock->layermodeTypBrowserButtonClicked();
        EXPECT_TRUE(events.events.isEmpty()) << events.events.join(",").toStdString();
        EXPECT_FALSE(m_browser->isVisible());
        m_window->updatePostProcessing(nullptr, nullptr, false);
    }

    const SParameterPage& page = m_dock->parameterPage(withCombo);
    GUI::CComboBox* combo = page.vpComboBoxes[0];
    QPushButton* button = nullptr;
    const QString tip = Dock::tr("Tooltip LayerMode Browser Button");
    // The button is recognised by its tooltip text together with sharing a parent with the
    // blend-mode combo, because it has no direct accessor here.
    for (QPushButton* candidate : m_dock->parameterStack()->findChildren<QPushButton*>())
        if (candidate->toolTip().contains(tip) && candidate->parentWidget() == combo->parentWidget())
            button = candidate;
    ASSERT_NE(button, nullptr);

    CPostProcessing stack;
    stack.operators().append(PPDefaultEntry(*m_dock, withCombo));
    // The combo's value sits in Params after every slider and picker of the page, so its index is
    // the total count of those; the assertion on the stored mode below checks this.
    const int slot = int(page.vpSliders.size() + page.vpPositionPickers.size() + page.vpLinePickers.size() +
                         page.vpSplinePickers.size() + page.vpColorPickers.size());
    {
        CoutCapture quiet;
        m_window->updatePostProcessing(&stack, nullptr, false);
    }
    ASSERT_EQ(m_dock->stackList()->count(), 1);
    m_dock->stackList()->setCurrentRow(0);
    const int current = 2;
    combo->setCurrentIndex(current);
    ASSERT_EQ(int(stack.operators()[0].Params[slot].pfValues[0]), combo->itemData(current).toInt());

    // Each recomputation sees the mode the stack editor stored.
    std::vector<int> storedModes;
    // The hook records, on each recomputation, the mode stored in the stack at that moment, so the
    // sequence shows the order in which the editor wrote the modes.
    Dock::setRecomputeHook([&] { storedModes.push_back(int(stack.operators()[0].Params[slot].pfValues[0])); });
    int recalculations = 0;
    Dock::setPresetPreviewHook([&](Dock::EPresetPreviewCall call) {
        recalculations += call == Dock::ePresetPreviewRecalculate;
    });
    UsageEventRecorder events;
    const SShownVariants shown = RunBrowser(button, Answer::Close);
    Dock::setRecomputeHook({});
    Dock::setPresetPreviewHook({});

    const std::vector<int> named = NamedRows(combo);
    ASSERT_EQ(shown.count, int(named.size()));
    EXPECT_EQ(shown.reference, int(std::find(named.begin(), named.end(), current) - named.begin()));
    // One mode is expected per named row while the variants are rendered. Two more of the current
    // mode follow: one when the close restores the row, and one for the final recomputation.
    std::vector<int> expected;
    for (int row : named)
        expected.push_back(combo->itemData(row).toInt());
    // The close restores the row through the editor, then the stack is recomputed.
    expected.push_back(combo->itemData(current).toInt());
    expected.push_back(combo->itemData(current).toInt());
    EXPECT_EQ(storedModes, expected);
    EXPECT_EQ(combo->currentIndex(), current);
    EXPECT_EQ(recalculations, 0) << "the preset previews are not refreshed";
    EXPECT_EQ(events.events.count("0706_LayermodeBrowser"), 1);
    {
        CoutCapture quiet;
        m_window->updatePostProcessing(nullptr, nullptr, false);
    }
}

namespace {
// What the main window shows of the current result.
struct SShownResult
{
    QImage preview;
    QImage presetPicture;
    QImage histogram;
};

// Images that are not shown come back as null: the preset picture without a selected preset group
// box, and the histogram without a histogram dock.
SShownResult ShownResult(const HDRMainWindow& window)
{
    SShownResult shown;
    shown.preview = window.m_pImagePreview->label()->pixmap().toImage();
    if (HDRPresetGroupBox* box = window.m_pPresetsDockWidget->selectedPresetGroupBox())
        shown.presetPicture = box->m_pImageLabel->pixmap().toImage();
    if (window.m_pHistogramDock)
        shown.histogram = window.m_pHistogramDock->m_pImageLabel->pixmap().toImage();
    return shown;
}
} // namespace

TEST_F(PPVariantBrowser, EachVariantAndTheWindowAfterwardsAreThoseOfASingleRun)
{
    QComboBox* combo = m_dock->m_pFilmTypComboBox;
    const std::vector<int> named = NamedRows(combo);
    ASSERT_GE(named.size(), 4u);
    SetPreviewMode(true);
    ASSERT_NE(m_window->m_pPresetsDockWidget->selectedPresetGroupBox(), nullptr);
    // The row is set without signals and then run through the handler; marking the stack as
    // changed forces a fresh rendering of that row.
    const auto runRow = [&](int row) {
        CoutCapture quiet;
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(row);
        }
        m_dock->handleFilmTypIndexChanged();
        m_dock->markCurrentPostProcessingChanged(true, true);
    };
    runRow(named[1]);
    const SShownResult before = ShownResult(*m_window);

    // After an abort nothing is recomputed: the window shows the last rendering.
    const SShownVariants shown = RunBrowser(m_dock->m_pFilmTypBrowserButton, Answer::Abort);
    ASSERT_EQ(shown.count, int(named.size()));
    ASSERT_EQ(combo->currentIndex(), named.back());
    const SShownResult afterBrowser = ShownResult(*m_window);
    EXPECT_NE(afterBrowser.preview, before.preview);
    EXPECT_NE(afterBrowser.presetPicture, before.presetPicture);

    // A single run of the same last row must give the same preview, preset picture and histogram
    // as the browser left behind.
    runRow(named.back());
    const SShownResult single = ShownResult(*m_window);
    EXPECT_FALSE(single.preview.isNull());
    EXPECT_EQ(afterBrowser.preview, single.preview);
    EXPECT_EQ(afterBrowser.presetPicture, single.presetPicture);
    EXPECT_EQ(afterBrowser.histogram, single.histogram);

    // Each variant is the picture a single run of its row displays.
    for (size_t k : {size_t(0), size_t(2), named.size() - 1}) {
        runRow(named[k]);
        int width = 0, height = 0;
        const uint16_t* image = m_window->getDisplayedSourceImage(width, height);
        const std::unique_ptr<uint8_t[]> bytes = HDRAlgorithmBrowser::thumbnail(image, width, height);
        ASSERT_TRUE(bytes);
        ASSERT_EQ(QSize(width, height), shown.size);
        EXPECT_TRUE(std::equal(shown.images[k].begin(), shown.images[k].end(), bytes.get())) << k;
    }
}
