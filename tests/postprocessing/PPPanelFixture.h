#pragma once
// The post-processing dock for the tests of its fixed panels: built from an
// empty catalogue on a temporary HOME with a chosen screen width and shown
// offscreen, with counters for what a panel change asks of the main window
// (recomputations), of the presets dock (stop and recalculate the previews)
// and of the usage statistics.
#include "PPStackFixture.h"

#include "toolkit/GUI_Appearance.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"
#include "tests/common/UsageEventRecorder.h"
#include "tests/common/WidgetInput.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// Records the presets dock's preview calls that the dock makes.
class PPPresetPreviewCounter
{
public:
    using Call = HDRPostProcessingDockWidget::EPresetPreviewCall;
    PPPresetPreviewCounter()
    {
        HDRPostProcessingDockWidget::setPresetPreviewHook([this](Call call) { calls.push_back(call); });
    }
    ~PPPresetPreviewCounter() { HDRPostProcessingDockWidget::setPresetPreviewHook({}); }
    PPPresetPreviewCounter(const PPPresetPreviewCounter&) = delete;
    PPPresetPreviewCounter& operator=(const PPPresetPreviewCounter&) = delete;

    // One stop followed by one recalculation per panel change.
    bool OneStopAndRecalculate() const
    {
        return calls == std::vector<Call>{HDRPostProcessingDockWidget::ePresetPreviewStop,
                                          HDRPostProcessingDockWidget::ePresetPreviewRecalculate};
    }
    std::vector<Call> calls;
};

class PPPanelTest : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        GUI::SelectIconTheme();
        Build(1920);
    }
    void TearDown() override
    {
        m_dock.reset();
        PPDockTest::TearDown();
    }
    // A new dock for a screen of the given width, shown.
    void Build(int screenWidth)
    {
        m_dock.reset();
        m_screen.Set(screenWidth);
        m_dock = DockWith(QStringList{});
        // Tall enough that every panel row lies inside the window, where
        // mouse events find it.
        m_dock->resize(m_dock->width(), 2000);
        ShowAndActivate(m_dock.get());
        ASSERT_TRUE(m_dock->isVisible());
    }
    // One key press on a slider's bar, later than the bar's key repeat guard.
    void Key(HDRSlider* slider, Qt::Key key)
    {
        m_clock.Advance(1000);
        QTest::keyClick(slider->innerSlider(), key);
    }
    // A widget of the dock by its member name.
    template <typename Widget>
    Widget* Member(const char* name) const
    {
        auto* widget = m_dock->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    FakeClock m_clock;
    std::unique_ptr<HDRPostProcessingDockWidget> m_dock;
    PPRecomputeCounter m_recomputed;
    PPPresetPreviewCounter m_previews;
    UsageEventRecorder m_usage;
};

// The panel tests whose dock reads the application's settings folder: the
// dock is built in an application folder of its own (the current folder)
// with an empty "settings" folder.
class PPAppFolderPanelTest : public PPPanelTest
{
protected:
    void SetUp() override
    {
        m_savedFolder = QDir::currentPath();
        ASSERT_TRUE(m_appFolder.isValid());
        ASSERT_TRUE(QDir(m_appFolder.path()).mkpath("settings"));
        ASSERT_TRUE(QDir::setCurrent(m_appFolder.path()));
        PPPanelTest::SetUp();
    }
    void TearDown() override
    {
        PPPanelTest::TearDown();
        QDir::setCurrent(m_savedFolder);
    }

    QTemporaryDir m_appFolder;
    QString m_savedFolder;
};
