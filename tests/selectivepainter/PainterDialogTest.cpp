// The selective painter's dialog: the mask display controls with their forced
// opacities and the slider tinted with the mask colour.
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_MaskDisplayControls.h"
#include "selectivepainter/CSelectivePainter.h"

#include "toolkit/GUI_OpacitySlider.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {
class PainterDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    CSePa_MaskDisplayControls* Display() const { return m_dialog->MaskDisplayControls(); }
    FakeClock m_clock;
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterDialog, ForcedOpacitiesToggleAndOverride)
{
    GUI::CSlider* slider = Display()->OpacitySlider();
    m_clock.Advance(500);
    QTest::keyClick(slider->Bar(), Qt::Key_End);
    ASSERT_FLOAT_EQ(Display()->DisplayOpacity(), 1.0f);
    m_clock.Advance(500);
    QTest::keyClick(slider->Bar(), Qt::Key_Left);
    const float fromSlider = Display()->DisplayOpacity();
    ASSERT_LT(fromSlider, 1.0f);
    QSignalSpy updates(Display(), &CSePa_MaskDisplayControls::SigUpdate);
    QTest::mouseClick(Display()->MinimumButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Display()->DisplayOpacity(), 0.0f);
    EXPECT_FALSE(slider->isEnabled()) << "the slider rests while an opacity is forced";
    QTest::mouseClick(Display()->MinimumButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Display()->DisplayOpacity(), fromSlider) << "pressed twice: back to the slider";
    EXPECT_TRUE(slider->isEnabled());
    QTest::mouseClick(Display()->MinimumButton(), Qt::LeftButton);
    QTest::mouseClick(Display()->MaximumButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Display()->DisplayOpacity(), 1.0f) << "minimum, then maximum forces 1";
    ASSERT_EQ(updates.size(), 4);
    for (const auto& u : updates)
        EXPECT_EQ(u[0].value<quint32>(), 0u);
    EXPECT_NE(m_log.Text().find("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): \n"), std::string::npos);
}

TEST_F(PainterDialog, TheSliderIsTintedWithTheMaskColour)
{
    struct Case
    {
        int index;
        const char* end;
    };
    const Case cases[] = {{0, "bfbfbf"}, {1, "bf1818"}, {6, "3030bf"}, {9, "bfbfbf"}};
    for (const Case& c : cases) {
        Display()->m_iColorIndex = c.index;
        m_dialog->OnUpdate(0);
        EXPECT_NE(Display()->OpacitySlider()->Bar()->styleSheet().indexOf(
                      QString("stop:0 #3f3f3f, stop:1 #") + c.end),
                  -1)
            << "colour index " << c.index;
        EXPECT_EQ(m_dialog->MaskContainer()->GetMaskColor(), CSePa_MaskDisplayControls::sMaskColor(c.index));
    }
}
} // namespace
