// The HDR method of the method dock reaches the series of a photograph the
// main window opens, and follows the dock's preset choice.
#include "MainRoadFixture.h"

#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_ComboBox.h"
#include "views/HDROperatorDockWidget.h"
#include "views/_QListWidgetWithContextMenu.h"

#include <QAbstractItemView>
#include <QTest>

#include <vector>

namespace {
using HDRMethodHandOver = MainRoadFixture;

void ExpectSeriesHasTheDocksMethod(HDRMainWindow& window)
{
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    std::vector<float> block(11 * 256, -1.0f);
    window.m_pHDROperatorDock->currentOperatorParameters(block.data());
    EXPECT_EQ(window.m_pExposureSeries->m_sHDRKernel, window.m_pHDROperatorDock->currentOperatorKernel());
    const float* stored = &window.m_pExposureSeries->m_fHDRParams[0][0];
    for (size_t i = 0; i < block.size(); ++i)
        ASSERT_EQ(stored[i], block[i]) << i;
}
} // namespace

TEST_F(HDRMethodHandOver, OpeningAPhotoCopiesTheSelectedMethodIntoTheSeries)
{
    m_window->m_pHDROperatorDock->resetAll();
    ASSERT_EQ(m_window->m_pHDROperatorDock->currentOperatorKernel(), "MP_calcPixelFastHDRentropy");
    Open({Photo("bild.png")});
    ExpectSeriesHasTheDocksMethod(*m_window);
    EXPECT_EQ(m_window->m_pExposureSeries->m_sHDRKernel, "MP_calcPixelFastHDRentropy");
    EXPECT_FLOAT_EQ(m_window->m_pExposureSeries->m_fHDRParams[4][0], 0.5f);

    // A preset chosen in the dock reaches the open series at once.
    GUI::CComboBox* presets = m_window->m_pHDROperatorDock->presetComboBox();
    presets->showPopup();
    presets->view()->setCurrentIndex(presets->view()->model()->index(3, 0));
    {
        CoutCapture quiet;
        QTest::keyClick(presets->view(), Qt::Key_Return);
    }
    ExpectSeriesHasTheDocksMethod(*m_window);
    EXPECT_FLOAT_EQ(m_window->m_pExposureSeries->m_fHDRParams[4][0], 0.2f);
}
