// The window layout: the default arrangement on the primary screen, the
// user's arrangement in window.ini, the start state of the work docks, the
// dock actions and hiding the interface around the preview.
#include "MainRoadFixture.h"

#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/IProject.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "video/CVideoDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include <cstdlib>
#include <functional>
#include <map>

namespace {
class WindowLayout : public MainRoadFixture
{
protected:
    HDRMainWindow& W() { return *m_window; }
    // The file lives in the fixture's user folder; tests remove it or write it before a Restart so
    // that the constructor of the new window reads it.
    QString IniPath() const { return m_home.UserFolder() + "window.ini"; }
    // The available geometry leaves out panels and task bars, while ScreenSize is the whole
    // screen: eighty percent is taken of the whole size, but containment and centring are checked
    // against the available area.
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QSize ScreenSize() { return QGuiApplication::primaryScreen()->size(); }
    // Builds the window again, as a new start of the program does.
    void Restart()
    {
        CoutCapture quiet;
        // The old window is destroyed before the new one is built, so only one main window exists
        // while the constructor reads window.ini.
        m_window.reset();
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        m_window->show();
    }
    // These widgets must be hidden both after construction and after a new project; the info docks
    // are not listed, since the start info dock is shown at first start.
    std::vector<QWidget*> StartHidden()
    {
        return {W().m_pExposureSeriesDock, W().m_pHDROperatorDock, W().m_pPresetsDockWidget,
                W().m_pPostProcessingDockWidget, W().m_pExifDock, W().m_pHistogramDock,
                W().m_pCompareDock, W().m_pTimelineDock, W().m_pVideoDock, W().m_pImagePreview,
                W().toolBarImage};
    }
    // `when` labels every failed expectation, so the two places that run this check can be told
    // apart in the output.
    void ExpectStartState(const char* when)
    {
        for (QWidget* widget : StartHidden())
            EXPECT_FALSE(widget->isVisible()) << when << ": " << widget->objectName().toStdString();
        // In the start state no post-processing object exists yet.
        EXPECT_EQ(W().m_pPostProcessing, nullptr) << when;
    }
    // trigger() toggles a checkable action and emits triggered, as a click on its button or menu
    // entry would, with no toolbar needed.
    static void Click(QAction* action) { action->trigger(); }
};

// The state of the layout that window.ini keeps.
struct LayoutFacts
{
    // By object name: whether the dock is visible and whether it floats.
    std::map<QString, std::pair<bool, bool>> docks;
    // The presets and info docks are the two whose width and height window.ini stores, under
    // presetsdock and infodock.
    QSize presets;
    QSize info;
    // The defaulted comparison covers the dock map and both sizes, so one EXPECT_EQ checks the
    // whole recorded layout.
    bool operator==(const LayoutFacts&) const = default;
};

// Only direct child docks are collected; floating docks are still children of the window, so they
// are counted too.
LayoutFacts Facts(HDRMainWindow& window)
{
    LayoutFacts facts;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        facts.docks[dock->objectName()] = {dock->isVisible(), dock->isFloating()};
    facts.presets = window.m_pPresetsDockWidget->size();
    facts.info = window.m_pInfoDockWidget->size();
    return facts;
}
} // namespace

TEST_F(WindowLayout, FirstStartTakesEightyPercentOfTheScreenCentred)
{
    ASSERT_FALSE(QFile::exists(IniPath()));
    // Eighty percent of the screen, at least the least size of 1250 x 750,
    // which gives way where the screen has no room for it with a title bar
    // (the test screen is smaller than that).
    const QSize least = W().minimumSize();
    EXPECT_TRUE(least.width() <= 1250 && least.height() <= 750) << least.width() << " x " << least.height();
    // The minimum size must leave at least 30 px of the available height for a title bar.
    EXPECT_LE(least.height() + 30, Available().height()) << "room for a title bar";
    // For example, an 800 x 600 screen gives 640 x 480; expandedTo then takes, per dimension, the
    // larger of that and the minimum size.
    const QSize eighty(int(float(ScreenSize().width()) * 0.8f), int(float(ScreenSize().height()) * 0.8f));
    EXPECT_EQ(W().size(), eighty.expandedTo(least));
    const QRect frame = W().frameGeometry();
    EXPECT_TRUE(Available().contains(frame));
    // QRect::right() is left + width - 1, so this is the exact middle pixel of the available area.
    const QPoint centre((Available().left() + Available().right()) / 2,
                        (Available().top() + Available().bottom()) / 2);
    // The frame's margins are known only once the window is shown: until
    // then room is kept for a title bar, so the frame may sit a little low.
    EXPECT_LE(std::abs(frame.center().x() - centre.x()), 6);
    // Vertical tolerance is wider than horizontal, since the margin kept for the title bar only
    // moves the frame down.
    EXPECT_LE(std::abs(frame.center().y() - centre.y()), 40);

    const int x = W().pos().x();
    const int y = W().pos().y();
    const int width = W().width();
    EXPECT_TRUE(W().m_pExifDock->isFloating());
    // The EXIF dock floats 40 px inside the window's right edge and 120 px below its top.
    EXPECT_EQ(W().m_pExifDock->pos(), QPoint(x + width - W().m_pExifDock->width() - 40, y + 120));
    EXPECT_TRUE(W().m_pHistogramDock->isFloating());
    EXPECT_EQ(W().m_pHistogramDock->pos(),
              QPoint(x + width - W().m_pHistogramDock->width() - 40, y + W().m_pExifDock->height() + 170));
    EXPECT_TRUE(W().m_pCompareDock->isFloating());
    EXPECT_EQ(W().m_pCompareDock->pos(), QPoint(x + 40, y + 120));
    EXPECT_EQ(W().dockWidgetArea(W().m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(W().dockWidgetArea(W().m_pHDROperatorDock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(W().dockWidgetArea(W().m_pTimelineDock), Qt::BottomDockWidgetArea);
    // At first start the timeline has no entries, so it stays hidden and its action is unchecked.
    EXPECT_EQ(W().m_pTimelineDock->count(), 0);
    EXPECT_FALSE(W().m_pTimelineDock->isVisible());
    EXPECT_FALSE(W().timelineWindowAct->isChecked());
    EXPECT_TRUE(W().m_pInfoDockWidgetStart->isVisible());
    EXPECT_TRUE(W().toolBar->isVisible());
    // Tabs are listed while their docks are shown.
    W().m_pTimelineDock->show();
    W().m_pInfoDockWidget->show();
    EXPECT_TRUE(W().tabifiedDockWidgets(W().m_pTimelineDock).contains(W().m_pInfoDockWidget));
}

TEST_F(WindowLayout, TheConstructorReadsTheStoredLayout)
{
    {
        // The QSettings object is scoped so that it is destroyed, and the file written, before
        // Restart reads it.
        QSettings ini(IniPath(), QSettings::IniFormat);
        ini.setValue("histogramact/checked", true);
        ini.setValue("exifact/checked", true);
    }
    Restart();
    EXPECT_TRUE(W().showHistogramAct->isChecked());
    // The menu action follows the toolbar action's stored state.
    EXPECT_TRUE(W().showHistogramMenuAct->isChecked());
    EXPECT_TRUE(W().showExifAct->isChecked());
    // The start state still hides the docks until a picture is there.
    ExpectStartState("after a start with window.ini");
}

// Each row starts from a fresh window without window.ini, adds its timeline entries, records the
// layout, writes the raw file and lets saveWindowSettings(false) apply it; the row's check then
// compares with the recorded layout.
TEST_F(WindowLayout, WindowIniFilesTable)
{
    struct Row
    {
        const char* name;
        QByteArray file;
        int timelineEntries;
        // `before` is the layout before the file was applied, for rows that expect nothing to
        // change.
        std::function<void(HDRMainWindow&, const LayoutFacts& before)> check;
    };
    const QRect area = Available();
    const std::vector<Row> rows = {
        {"histogram checked", "[histogramact]\nchecked=true\n", 0,
         [](HDRMainWindow& w, const LayoutFacts&) {
             EXPECT_TRUE(w.showHistogramAct->isChecked());
             EXPECT_TRUE(w.showHistogramMenuAct->isChecked());
         }},
        {"only the presets width", "[presetsdock]\nwidth=517\n", 0,
         [](HDRMainWindow& w, const LayoutFacts& before) { EXPECT_EQ(w.m_pPresetsDockWidget->size(), before.presets); }},
        {"timeline entries beat an unchecked action", "[timelinewindowact]\nchecked=false\n", 2,
         [](HDRMainWindow& w, const LayoutFacts&) {
             // Two timeline entries show the timeline although the file stores it unchecked.
             EXPECT_TRUE(w.timelineWindowAct->isChecked());
             EXPECT_TRUE(w.m_pTimelineDock->isVisible());
         }},
        {"no timeline entries beat a checked action", "[timelinewindowact]\nchecked=true\n", 0,
         [](HDRMainWindow& w, const LayoutFacts&) {
             // With no entries the timeline stays hidden although the file stores it checked.
             EXPECT_FALSE(w.timelineWindowAct->isChecked());
             EXPECT_FALSE(w.m_pTimelineDock->isVisible());
         }},
        {"garbage", QByteArray("\x01\x7f[[[\xff\xfe=\n[exifact]\nchecked=vielleicht\n[window]\ngeometry=@ByteArray(xyz)\n"
                               "state=@ByteArray(\x02\x03)\n[infodock]\nwidth=-5\nheight=abc\n",
                               110),
         0,
         [](HDRMainWindow& w, const LayoutFacts& before) {
             // An unreadable file must change nothing that Facts records and must leave the EXIF
             // action unchecked.
             EXPECT_EQ(Facts(w), before);
             EXPECT_FALSE(w.showExifAct->isChecked());
         }},
        {"docks larger than the screen",
         "[presetsdock]\nwidth=100000\nheight=100000\n[infodock]\nwidth=100000\nheight=100000\n", 0,
         [area](HDRMainWindow& w, const LayoutFacts&) {
             // Stored sizes far beyond the screen must be cut to the available area captured by
             // the lambda.
             for (QWidget* dock : {static_cast<QWidget*>(w.m_pPresetsDockWidget),
                                   static_cast<QWidget*>(w.m_pInfoDockWidget)}) {
                 EXPECT_LE(dock->width(), area.width()) << dock->objectName().toStdString();
                 EXPECT_LE(dock->height(), area.height()) << dock->objectName().toStdString();
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The file is removed before the restart, so each row starts from the defaults and not
        // from the previous row's file.
        QFile::remove(IniPath());
        Restart();
        // Entries are added before the layout is recorded, so `before` already includes their
        // effect.
        for (int i = 0; i < row.timelineEntries; ++i)
            W().m_pTimelineDock->addEntry(nullptr, i, QString("Punkt %1").arg(i), false);
        const LayoutFacts before = Facts(W());
        // The bytes are written as given, so malformed content reaches the reader unchanged.
        Write(IniPath(), row.file);
        W().saveWindowSettings(false);
        row.check(W(), before);
    }
}

TEST_F(WindowLayout, AWindowPutOffTheScreenComesBack)
{
    // The geometry is taken while the window sits 5000 px beyond the bottom-right corner of the
    // available area.
    W().move(Available().right() + 5000, Available().bottom() + 5000);
    const QByteArray far = W().saveGeometry();
    // The temporary QSettings is destroyed at the end of the statement, which writes the value to
    // the file.
    QSettings(IniPath(), QSettings::IniFormat).setValue("window/geometry", far);
    // The window is moved back first, so only reading the stored geometry could put it off the
    // screen again.
    W().move(Available().topLeft());
    W().saveWindowSettings(false);
    // Reading the far geometry must still leave the frame's top-left corner on the screen.
    EXPECT_TRUE(Available().contains(W().frameGeometry().topLeft()));
}

TEST_F(WindowLayout, SavingAndReadingAgainGivesTheSameLayout)
{
    Open({Photo("Bruecke.png")});
    Click(W().showHistogramAct);
    W().showExifAct->setEnabled(true);
    Click(W().showExifAct);
    W().m_pPresetsDockWidget->resize(333, 444);
    ASSERT_TRUE(W().m_pHistogramDock->isVisible());
    const LayoutFacts saved = Facts(W());
    // With true the call writes window.ini, which is parsed below.
    W().saveWindowSettings(true);

    // Every key, in the order of the table.
    const QList<QByteArray> lines = Read(IniPath()).split('\n');
    QStringList keys;
    QString group;
    // A line in brackets sets the group; a key=value line adds group/key; any other line, such as
    // an empty one, is skipped.
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('['))
            group = line.mid(1, line.size() - 2);
        else if (line.contains('='))
            keys << group + "/" + line.section('=', 0, 0);
    }
    const QStringList expected = {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                                  "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                                  "histogramact/checked", "comparewindowact/checked",
                                  "timelinewindowact/checked"};
    for (const QString& key : expected)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
    // Every expected key was found, and the counts match, so the file holds exactly these eleven
    // keys.
    EXPECT_EQ(keys.size(), expected.size());
    // No other files named window.ini.something may be left beside the file.
    EXPECT_TRUE(QDir(m_home.UserFolder()).entryList({"window.ini.*"}, QDir::Files).isEmpty());

    // The layout is changed on purpose, so only reading the file can bring back the saved state.
    W().resetWindowState();
    W().m_pHistogramDock->hide();
    W().m_pPresetsDockWidget->resize(200, 200);
    W().saveWindowSettings(false);
    const LayoutFacts again = Facts(W());
    // Each dock is compared on its own first, so a failure names the dock that differs.
    for (const auto& [name, state] : saved.docks)
        EXPECT_EQ(again.docks.at(name), state) << name.toStdString();
    EXPECT_EQ(again, saved);
}

TEST_F(WindowLayout, StartStateAfterConstructionAndAfterANewProject)
{
    ExpectStartState("after construction");
    Open({Photo("Markt.png")});
    ASSERT_TRUE(W().m_pImagePreview->isVisible());
    // After a picture is opened, at least one of the two work docks is shown.
    ASSERT_TRUE(W().m_pExposureSeriesDock->isVisible() || W().m_pPresetsDockWidget->isVisible());
    {
        CoutCapture quiet;
        ASSERT_TRUE(W().newProject());
    }
    ExpectStartState("after a new project");
}

TEST_F(WindowLayout, HidingTheInterfaceRestoresExactlyWhatWasVisible)
{
    // Both passes go through the same project, once in a normal and once in a maximized window.
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized ? "maximized" : "normal");
        Open({Photo("Hafen.png")});
        if (maximized)
            W().showMaximized();
        else
            W().showNormal();
        // The histogram is turned on, so a floating dock is among the widgets that must come back.
        Click(W().showHistogramAct);
        ASSERT_TRUE(W().m_pHistogramDock->isVisible());
        ASSERT_TRUE(W().m_pHistogramDock->isFloating());
        // The visibility of each interface widget is recorded by index, for comparison after the
        // interface is shown again.
        const std::array<QWidget*, 10> widgets = W().interfaceWidgets();
        std::array<bool, 10> before{};
        for (size_t i = 0; i < widgets.size(); ++i)
            before[i] = widgets[i]->isVisible();
        const QRect normal = W().geometry();
        const bool fitted = W().m_pImagePreview->fitButton()->isChecked();

        // The first click hides the interface, goes full screen and sets the preview to fit the
        // picture.
        Click(W().showFullscreenAct);
        EXPECT_TRUE(W().isFullScreen());
        EXPECT_TRUE(W().m_pImagePreview->fitButton()->isChecked());
        for (QWidget* widget : widgets)
            EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
        // While the interface is hidden, the dock actions and the reset of the layout are
        // disabled.
        for (QAction* action : {W().postProcessingAct, W().showInfoAct, W().showExifAct, W().showHistogramAct,
                                W().showHistogramMenuAct, W().restoreDefaultWindowStateAct})
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();

        Click(W().showFullscreenAct);
        EXPECT_FALSE(W().isFullScreen());
        EXPECT_EQ(W().isMaximized(), maximized);
        if (!maximized) {
            // The stored geometry is compared only in the normal pass.
            EXPECT_EQ(W().geometry(), normal);
        }
        // The preview fits the picture again exactly when it did before.
        EXPECT_EQ(W().m_pImagePreview->fitButton()->isChecked(), fitted);
        for (size_t i = 0; i < widgets.size(); ++i)
            EXPECT_EQ(widgets[i]->isVisible(), before[i]) << widgets[i]->objectName().toStdString();
        for (QAction* action : {W().postProcessingAct, W().showExifAct, W().showHistogramAct,
                                W().showHistogramMenuAct, W().restoreDefaultWindowStateAct})
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        // This click hides the histogram again, so the next pass starts with it off and its first
        // click shows it.
        Click(W().showHistogramAct);
    }
}

TEST_F(WindowLayout, ThePresetsDockBroughtForwardSwitchesToTheStackView)
{
    Open({Photo("Gasse.png")});
    // Switching to the exposure series view shows its dock and hides the presets dock, as the
    // assertions confirm.
    W().updateDockWidgets(HDRMainWindow::eEXPOSURESERIES);
    ASSERT_TRUE(W().m_pExposureSeriesDock->isVisible());
    ASSERT_FALSE(W().m_pPresetsDockWidget->isVisible());
    // Bringing the presets dock forward switches to the stack view: the post-processing dock shows
    // and its action is checked.
    W().m_pPresetsDockWidget->show();
    EXPECT_FALSE(W().m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(W().m_pHDROperatorDock->isVisible());
    EXPECT_TRUE(W().m_pPresetsDockWidget->isVisible());
    EXPECT_TRUE(W().m_pPostProcessingDockWidget->isVisible());
    EXPECT_TRUE(W().postProcessingAct->isChecked());

    // During a project load the highlight slots change nothing.
    W().m_pPresetsDockWidget->setHighlighted(false);
    // s_bLoading is static and shared by all tests, so it is cleared right after the two calls and
    // before any expectation.
    IProject::s_bLoading = true;
    W().highlightPresetsDockWidget();
    W().highlightPostProcessingDockWidget();
    IProject::s_bLoading = false;
    // A title starting with ">>" marks the highlighted dock.
    EXPECT_FALSE(W().m_pPresetsDockWidget->windowTitle().startsWith(">>"));
    W().highlightPresetsDockWidget();
    EXPECT_TRUE(W().m_pPresetsDockWidget->windowTitle().startsWith(">>"));
}

TEST_F(WindowLayout, DockActionsTable)
{
    Open({Photo("Platz.png")});
    W().showExifAct->setEnabled(true);
    {
        // Showing and hiding the EXIF dock records its usage event once, not once per click.
        UsageEventRecorder usage;
        Click(W().showExifAct);
        EXPECT_TRUE(W().m_pExifDock->isVisible());
        Click(W().showExifAct);
        EXPECT_FALSE(W().m_pExifDock->isVisible());
        EXPECT_EQ(usage.events.count("0205_ExifWindow"), 1);
    }
    struct Row
    {
        const char* name;
        QAction* action;
        QDockWidget* dock;
        // The actions that must follow the dock: checked while it is shown, unchecked once it is
        // closed.
        std::vector<QAction*> unchecked;
    };
    W().showInfoAct->setEnabled(true);
    const std::vector<Row> rows = {
        {"EXIF", W().showExifAct, W().m_pExifDock, {W().showExifAct}},
        {"info", W().showInfoAct, W().m_pInfoDockWidget, {W().showInfoAct}},
        {"histogram", W().showHistogramAct, W().m_pHistogramDock, {W().showHistogramAct, W().showHistogramMenuAct}},
        {"histogram menu", W().showHistogramMenuAct, W().m_pHistogramDock,
         {W().showHistogramAct, W().showHistogramMenuAct}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UsageEventRecorder usage;
        Click(row.action);
        ASSERT_TRUE(row.dock->isVisible());
        for (QAction* action : row.unchecked)
            EXPECT_TRUE(action->isChecked()) << action->text().toStdString();
        if (row.dock == W().m_pHistogramDock) {
            EXPECT_EQ(usage.events.count("0208_Histogram"), 1);
        }
        // The dock is closed directly, not through its action, and every action in its row must
        // still become unchecked.
        row.dock->close();
        EXPECT_FALSE(row.dock->isVisible());
        for (QAction* action : row.unchecked)
            EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    }
}

// The tooltip size is derived from the primary screen's width alone.
TEST_F(WindowLayout, TooltipImageSizeIsAThirdOfTheScreenAtFourToThree)
{
    int width = 0;
    int height = 0;
    HDRMainWindow::tooltipImageSize(width, height);
    EXPECT_EQ(width, ScreenSize().width() / 3);
    EXPECT_EQ(height, width * 3 / 4);
    if (ScreenSize().width() == 800) {
        // With integer division, 800 / 3 = 266 and 266 * 3 / 4 = 798 / 4 = 199.
        EXPECT_EQ(width, 266);
        EXPECT_EQ(height, 199);
    }
}
