// The options as a user changes them over an open photo: "Extras" >
// "Einstellungen..." chosen with clicks, the gamma raised with the arrow key
// in its field, then "Abbrechen" or "OK". What counts is what the engine
// and the options file keep, and that a cancelled change computes nothing
// and leaves the shown picture as it was.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_SpinBox.h"
#include "engine/core/MP_State.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "tests/common/ModalRun.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>

namespace options_road {

class OptionsRoad : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        m_savedGamma = MP_UI_GetGamma();
        MainRoadFixture::SetUp();
    }
    void TearDown() override
    {
        MainRoadFixture::TearDown();
        MP_UI_SetGamma(m_savedGamma);
    }
    HDROptionsWindow& Options() { return *m_window->m_pOptionsWindow; }
    QImage Shown() { return PixmapImage(m_window->m_pImagePreview->label()->pixmap()); }

    // Opens the options from the menu, raises the gamma by `steps` tenths
    // with the arrow key and leaves with the given button.
    // What the program printed meanwhile is returned.
    std::string RaiseGammaAndLeaveWith(int steps, QPushButton* HDROptionsWindow::*button)
    {
        CoutCapture out;
        const bool opened = RunWhileModal(
            &Options(), [this] { ChooseMenuEntry(*m_window, m_window->propertiesAct); },
            [&] {
                QDoubleSpinBox* gamma = Options().m_pGammaSpinBox;
                gamma->setFocus();
                for (int i = 0; i < steps; ++i)
                    QTest::keyClick(gamma, Qt::Key_Up);
                QTest::mouseClick(Options().*button, Qt::LeftButton);
            });
        EXPECT_TRUE(opened) << "the options did not open from the menu";
        EXPECT_FALSE(Options().isVisible());
        return out.Text();
    }
    // Each run of the series' calculation logs its resolution.
    static int Calculations(const std::string& log)
    {
        int n = 0;
        for (size_t at = log.find("Resolution ("); at != std::string::npos; at = log.find("Resolution (", at + 1))
            ++n;
        return n;
    }
    double StoredGamma() const
    {
        return QSettings(HDROptionsWindow::OptionsFilePath(), QSettings::IniFormat).value("gamma/value", -1.0).toDouble();
    }

    float m_savedGamma = 1.0f;
};
} // namespace options_road

using options_road::OptionsRoad;

TEST_F(OptionsRoad, ARaisedGammaIsKeptOnlyWhenConfirmed)
{
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(Photo("Garten.jpg", 160, 120));
        ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    }
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    const float gamma = MP_UI_GetGamma();
    const QImage before = Shown();
    ASSERT_FALSE(before.isNull());

    // "Abbrechen": the field goes back, nothing is computed or kept.
    EXPECT_EQ(Calculations(RaiseGammaAndLeaveWith(5, &HDROptionsWindow::m_pCancelButton)), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), gamma);
    EXPECT_NEAR(Options().m_pGammaSpinBox->value(), gamma, 1e-6);
    EXPECT_EQ(Shown(), before);

    // "OK": kept in the options file and set in the engine.
    RaiseGammaAndLeaveWith(5, &HDROptionsWindow::m_pConfirmButton);
    EXPECT_NEAR(MP_UI_GetGamma(), gamma + 0.5f, 1e-5f);
    EXPECT_NEAR(StoredGamma(), gamma + 0.5, 1e-6);
}
