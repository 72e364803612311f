// The dock's variant browsers on the real main window: a photo opened as a
// user opens it, the browser button clicked, and the running variant browser
// answered from inside with a real double click on a variant, its close
// button or an abort.
#include "tests/mainwindow/MainRoadFixture.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/_QListWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRImagePreview.h"
#include "views/algorithmviewQLabel.h"

#include "tests/common/ModalRun.h"
#include "tests/common/PPDefaultEntry.h"
#include "tests/common/VariantBrowserClicks.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {
using Dock = HDRPostProcessingDockWidget;

enum class Answer { Choose, Close, Abort };

// What the browser held while it was shown.
struct SShownVariants
{
    int count = 0;
    QStringList names;
    int reference = -1;
    QSize size;
    std::vector<std::vector<uint8_t>> images;
};

class PPVariantBrowser : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        // Above the preview limit of 1 MP, so the preview is smaller than the image.
        Open({Photo("browser.png", 1280, 960)});
        m_dock = m_window->m_pPostProcessingDockWidget;
        m_browser = m_window->m_pAlgorithmBrowser;
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        ASSERT_NE(m_browser, nullptr);
        ASSERT_LT(m_window->m_pExposureSeries->m_iPreviewWidth, m_window->m_pExposureSeries->m_iWidth);
    }

    // Clicks the button; inside the browser records what it shows and answers.
    SShownVariants RunBrowser(QPushButton* button, Answer answer, int chosen = 0)
    {
        SShownVariants shown;
        CoutCapture quiet;
        const bool opened = RunWhileModal(m_browser, [button] { button->click(); }, [&] {
            shown.count = m_browser->variantCount();
            shown.names = m_browser->variantNames();
            shown.reference = m_browser->m_iSelectedVariant;
            for (int i = 0; i < shown.count; ++i) {
                const HDRAlgorithmBrowser::SVariant& v = m_browser->variant(i);
                shown.size = QSize(v.width, v.height);
                shown.images.emplace_back(v.image, v.image + size_t(v.width) * size_t(v.height) * 3);
            }
            if (answer == Answer::Abort) {
                m_browser->abort();
            } else if (answer == Answer::Close) {
                QTest::mouseClick(m_browser->exitButton(), Qt::LeftButton);
            } else {
                DoubleClickBrowserVariant(m_browser, chosen);
            }
        });
        EXPECT_TRUE(opened);
        return shown;
    }
    // The rows of the combo that carry a name, in order.
    static std::vector<int> NamedRows(const QComboBox* combo)
    {
        std::vector<int> rows;
        for (int r = 0; r < combo->count(); ++r)
            if (!combo->itemText(r).isEmpty())
                rows.push_back(r);
        return rows;
    }
    void SetPreviewMode(bool on)
    {
        if (CProgramState::Instance()->m_bPreviewMode != on) {
            CoutCapture quiet;
            m_window->m_pImagePreview->previewModeButton()->toggle();
        }
        ASSERT_EQ(CProgramState::Instance()->m_bPreviewMode, on);
    }

    Dock* m_dock = nullptr;
    HDRAlgorithmBrowser* m_browser = nullptr;
};
} // namespace

TEST_F(PPVariantBrowser, TheFilmTypeBrowserRendersEachNamedRowAndAppliesTheAnswer)
{
    QComboBox* combo = m_dock->m_pFilmTypComboBox;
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
    const Case cases[] = {
        {Answer::Choose, false, 4, named[4]},
        {Answer::Close, true, 0, current},
        {Answer::Abort, true, 0, named.back()},
    };
    for (const Case& c : cases) {
        SetPreviewMode(c.previewBefore);
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(current);
        }
        m_dock->handleFilmTypIndexChanged();
        const int zoom = m_window->m_pImagePreview->zoom();
        UsageEventRecorder events;
        int recalculations = 0;
        Dock::setPresetPreviewHook([&](Dock::EPresetPreviewCall call) {
            recalculations += call == Dock::ePresetPreviewRecalculate;
        });
        const SShownVariants shown = RunBrowser(m_dock->m_pFilmTypBrowserButton, c.answer, c.chosen);
        Dock::setPresetPreviewHook({});

        ASSERT_EQ(shown.count, int(named.size())) << int(c.answer);
        for (size_t i = 0; i < named.size(); ++i)
            EXPECT_EQ(shown.names[int(i)], combo->itemText(named[i]));
        EXPECT_EQ(shown.reference, 2) << "the variant of the current row";
        const CExposureSeries* series = m_window->m_pExposureSeries;
        EXPECT_EQ(shown.size, QSize(series->m_iPreviewWidth, series->m_iPreviewHeight)) << "at the preview size";
        // Each variant is its own rendering: the neutral first entry differs from a film type.
        EXPECT_NE(shown.images[0], shown.images[3]);

        EXPECT_EQ(combo->currentIndex(), c.expectRow) << int(c.answer);
        EXPECT_TRUE(events.events.contains("0410_FotofilmBrowser"));
        EXPECT_FALSE(events.events.contains("0411_FotofilmChanged"));
        if (c.answer == Answer::Abort) {
            EXPECT_EQ(recalculations, 0) << "nothing more after an abort";
            continue;
        }
        const int type = combo->itemData(c.expectRow).toInt();
        EXPECT_EQ(m_window->m_pPostProcessing->filmType(), type);
        EXPECT_EQ(m_dock->m_pFilmTypResetButton->isEnabled(), type != 0);
        EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, c.previewBefore);
        EXPECT_EQ(m_window->m_pImagePreview->zoom(), zoom);
        EXPECT_EQ(recalculations, 1);
    }
}

TEST_F(PPVariantBrowser, TheLayerModeBrowserGoesThroughTheStackEditor)
{
    // A stack of one operator whose page has a blend-mode combo with its browser button.
    int withCombo = -1, withoutCombo = -1;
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
    for (QPushButton* candidate : m_dock->parameterStack()->findChildren<QPushButton*>())
        if (candidate->toolTip().contains(tip) && candidate->parentWidget() == combo->parentWidget())
            button = candidate;
    ASSERT_NE(button, nullptr);

    CPostProcessing stack;
    stack.operators().append(PPDefaultEntry(*m_dock, withCombo));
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
