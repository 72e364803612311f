#pragma once
// The dock's variant browsers on the real main window: a photo opened as a
// user opens it, a browser button clicked, and the running variant browser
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
#include "tests/common/VariantBrowserClicks.h"
#include "tests/common/PPDefaultEntry.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

// How the test answers the running browser.
enum class EBrowserAnswer { Choose, Close, Abort };

// What the browser held while it was shown.
struct SShownVariants
{
    int count = 0;
    QStringList names;
    int reference = -1;
    QSize size;
    std::vector<std::vector<uint8_t>> images;
};

class PPVariantBrowserFixture : public MainRoadFixture
{
protected:
    using Dock = HDRPostProcessingDockWidget;
    using Answer = EBrowserAnswer;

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
