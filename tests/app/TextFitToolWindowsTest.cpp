// The main window's tool windows, RAW windows, preset windows and choosers,
// the add-on boxes, the video dock and the timeline's entries show every text
// whole, in German and in English, on a full HD and a laptop screen. Each
// test builds the main window once and shows its windows in turn as they
// were built with it.
#include "TextFitCheck.h"

#include "app/HDRAboutWindow.h"
#include "app/HDRRawformatWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "presets/CTextureSelector.h"
#include "presets/HDRGradientWindow.h"
#include "presets/HDRGrainDefaultWindow.h"
#include "presets/HDRPresetCombineWindow.h"
#include "presets/HDRStyleSelectWindow.h"
#include "presets/HDRTMStyleWindow.h"
#include "raw/CRawModule.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/HDRInputDialog.h"
#include "tools/HDRBenchmarkWindow.h"
#include "tools/benchmarkQLabel.h"
#include "tools/crop/CCropWindow.h"
#include "tools/geometry/CGeometryPainter.h"
#include "tools/sequence/CSequencePlayer.h"
#include "tools/srcompare/CSRCompareWindow.h"
#include "tools/stencil/CStencilPainter.h"
#include "video/CVideoDockWidget.h"
#include "video/VideoSettingsWrapRow.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRPanoramaView.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/QtPrinters.h"
#include "tests/video/VideoFixtures.h"

#include <QAction>
#include <QDateTime>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {
using TextFitCheck::Show;

struct SNamedWindow
{
    const char* name;
    QWidget* window;
    bool onScreen = true; // checked against the screen's size too
};

class TextFitTools : public TextFitFixture
{
protected:
    // A real video loaded from "Video einladen..."'s slot: the dock then shows
    // its resolution and its length with the frame rate.
    void LoadVideo()
    {
        ASSERT_TRUE(m_videoFolder.isValid());
        const QString clip = VideoFixtures::MakeClip(m_videoFolder.path(), "clip.mp4",
                                                     "testsrc=duration=12.48:size=1920x1080:rate=20", QString(),
                                                     {"-c:v", "libx264", "-preset", "ultrafast"});
        ASSERT_FALSE(clip.isEmpty());
        CoutCapture quiet;
        m_window->loadVideo(clip, true);
        ASSERT_TRUE(m_window->m_bVideoIsLoaded);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QTemporaryDir m_videoFolder;

    // False in the parent of a child that ran the test on a screen of the
    // case's size, the full HD one too (where the window's size against the
    // screen is what the test is about).
    bool OnCaseScreen()
    {
        return GetParam().width != 1920 || OnOffscreenScreen(GetParam().width, GetParam().height);
    }

    // Shows each window on its own, checks it and hides it again.
    void CheckEach(std::initializer_list<SNamedWindow> windows)
    {
        for (const SNamedWindow& w : windows) {
            ASSERT_NE(w.window, nullptr) << w.name;
            CoutCapture quiet;
            Show(w.window);
            Check(w.name, w.window, w.onScreen);
            w.window->hide();
        }
    }
};
} // namespace

TEST_P(TextFitTools, TheToolWindowsShowEveryTextWhole)
{
    if (!Start())
        return;
    m_window->show();
    CheckEach({
        {"benchmark window", m_window->m_pBenchmarkWindow},
        {"about window", m_window->m_pAboutWindow},
        {"crop window", m_window->m_pCropWindow},
        {"geometry painter", m_window->m_pGeometryPainter},
        {"stencil painter", m_window->m_pStencilPainter},
        {"sequence player", m_window->m_pSequencePlayer},
        {"super-resolution comparison", m_window->m_pSRCompareWindow},
        {"panorama viewer", m_window->m_pPanoramaWindow},
        {"HDR method browser", m_window->m_pAlgorithmBrowser},
    });
    Report();
}

// The benchmark's gauge is drawn at 768 px where the screen has room for the
// window with its frame, and smaller where it has not; the window, title bar
// included, lies on the screen and its report is as tall as the gauge.
TEST_P(TextFitTools, TheBenchmarkWindowFitsTheScreen)
{
    if (!OnCaseScreen() || !Start())
        return;
    m_window->show();
    HDRBenchmarkWindow* benchmark = m_window->m_pBenchmarkWindow;
    ASSERT_NE(benchmark, nullptr);
    {
        CoutCapture quiet;
        Show(benchmark);
    }
    // The dialog is placed over the main window by the window system; it is
    // small enough for the screen with a title bar.
    const QRect area = benchmark->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(benchmark->frameGeometry()));
    EXPECT_LE(benchmark->frameGeometry().width(), area.width());
    EXPECT_LE(benchmark->height() + TextFitCheck::kTitleBar, area.height()) << benchmark->height() << " px tall";
    const int gauge = benchmark->m_pGauge->width();
    EXPECT_EQ(benchmark->m_pGauge->height(), gauge);
    EXPECT_EQ(benchmark->m_pReportBrowser->height(), gauge);
    if (GetParam().height >= 1080)
        EXPECT_EQ(gauge, 768);
    else
        EXPECT_LT(gauge, 768);
    EXPECT_GE(gauge, 256);
    benchmark->exitClicked();
}

// At first start and after "Zurücksetzen" > "Interface" the main window's
// frame, title bar included, lies on the screen.
TEST_P(TextFitTools, TheMainWindowsFrameLiesOnTheScreen)
{
    if (!OnCaseScreen() || !Start())
        return;
    Show(m_window.get());
    EXPECT_EQ(TextFitCheck::FrameOffScreen(m_window.get()).toStdString(), "") << "first start";
    Check("main window", m_window.get());
    DialogRecorder dialogs;
    dialogs.defaultAnswer = GUI::SDialogAnswer(true);
    {
        CoutCapture quiet;
        m_window->resetInterfaceSettingsAct->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(TextFitCheck::FrameOffScreen(m_window.get()).toStdString(), "") << "after the interface reset";
    Check("main window after the interface reset", m_window.get());
    Report();
}

TEST_P(TextFitTools, TheRawWindowsShowEveryTextWhole)
{
    if (!Start())
        return;
    m_window->show();
    HDRRawformatWindow formats(m_window.get());
    CheckEach({
        {"RAW adjust window", m_window->m_pRawModule},
        {"RAW options window", m_window->m_pRawDevelopmentWindow},
        {"RAW format list", &formats},
    });
    Report();
}

TEST_P(TextFitTools, ThePresetWindowsAndChoosersShowEveryTextWhole)
{
    if (!Start())
        return;
    m_window->show();
    CheckEach({
        {"tone mapping style chooser", m_window->m_pTMStyleWindow},
        {"grain chooser", m_window->m_pGrainDefaultWindow},
        {"gradient chooser", m_window->m_pGradientWindow},
        {"style selection", m_window->m_pStyleSelectWindow},
        {"preset combination", m_window->m_pPresetCombineWindow},
        {"texture selector", m_window->m_pTextureSelector},
    });
    Report();
}

TEST_P(TextFitTools, TheAddonBoxesShowEveryTextWhole)
{
    if (!Start())
        return;
    m_window->show();
    DialogRecorder dialogs;
    int boxes = 0;
    dialogs.inspect = [&](const GUI::SDialogRequest& request) {
        if (!request.widget)
            return;
        ++boxes;
        Show(request.widget);
        Check("add-on box \"" + request.title + "\"", request.widget);
        request.widget->hide();
    };
    for (QAction* entry : {m_window->infoAddonAct, m_window->removeAddonAct, m_window->importAddonAct}) {
        ASSERT_NE(entry, nullptr);
        CoutCapture quiet;
        entry->trigger();
    }
    EXPECT_GE(boxes, 1);
    Report();
}

TEST_P(TextFitTools, TheVideoDockCompareDockAndTimelineEntriesShowEveryTextWhole)
{
    if (!Start())
        return;
    Show(m_window.get());
    m_window->showMaximized();
    QCoreApplication::processEvents();

    ASSERT_NE(m_window->m_pVideoDock, nullptr);
    {
        CoutCapture quiet;
        m_window->m_pVideoDock->show();
        QCoreApplication::processEvents();
    }
    Check("video dock", m_window->m_pVideoDock);
    LoadVideo();
    Check("video dock with a loaded video", m_window->m_pVideoDock);
    m_window->m_pVideoDock->hide();

    ASSERT_NE(m_window->m_pCompareDock, nullptr);
    m_window->m_pCompareDock->show();
    QCoreApplication::processEvents();
    Check("comparison dock", m_window->m_pCompareDock);
    m_window->m_pCompareDock->hide();

    // Entries titled with the widest time stamps a point gets and a note.
    HDRTimelineDockWidget* timeline = m_window->m_pTimelineDock;
    ASSERT_NE(timeline, nullptr);
    timeline->show();
    const QDateTime stamps[] = {QDateTime(QDate(2026, 12, 30), QTime(23, 58, 58)),
                                QDateTime(QDate(2026, 9, 27), QTime(20, 48, 28))};
    int index = 0;
    for (const QDateTime& stamp : stamps)
        timeline->addEntry(nullptr, index++,
                           stamp.date().toString(Qt::TextDate) + " - " + stamp.time().toString(Qt::TextDate), true);
    timeline->addEntry(nullptr, index++, HDRTimelineDockWidget::tr("Notiz eintragen"), true);
    QCoreApplication::processEvents();
    Check("timeline dock", timeline);

    // The note question of an entry.
    HDRInputDialog note(timeline, HDRTimelineDockWidget::tr("Notiz eintragen"),
                        HDRTimelineDockWidget::tr("Geben Sie eine Notiz ein:"), QString(),
                        HDRTimelineDockWidget::tr("OK"), HDRTimelineDockWidget::tr("Abbrechen"));
    note.setStyleSheet("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    Show(&note);
    Check("timeline note question", &note);
    Report();
}

namespace {
// The visible controls of the video dock's settings row that overlap another
// or stick out of the dock, by name.
QString MisplacedControls(CVideoDockWidget* dock, CVideoSettingsWrapRow* row)
{
    QList<QWidget*> controls;
    for (QWidget* child : row->findChildren<QWidget*>())
        if (child->isVisible() && child->parentWidget() == row)
            controls << child;
    QStringList found;
    if (controls.size() < 14)
        found << QString("only %1 controls").arg(controls.size());
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a(controls[i]->mapTo(dock, QPoint(0, 0)), controls[i]->size());
        if (!dock->rect().contains(a))
            found << TextFitCheck::Describe(controls[i]) + " outside the dock";
        for (int j = i + 1; j < controls.size(); ++j)
            if (a.intersects(QRect(controls[j]->mapTo(dock, QPoint(0, 0)), controls[j]->size())))
                found << TextFitCheck::Describe(controls[i]) + " over " + TextFitCheck::Describe(controls[j]);
    }
    return found.join("; ");
}
} // namespace

// The settings row of the video dock stands on one line where the dock holds
// it and wraps its output settings below the rest where it does not (here the
// dock floating at 900 px); either way no two of its controls overlap, all
// lie inside the dock and the main window stays on the screen.
TEST_P(TextFitTools, TheVideoDockSettingsRowWrapsWhereItIsNarrowWithoutOverlap)
{
    if (!Start())
        return;
    // At the size of a first start, as a user meets it; loading the video
    // shows the dock with the video's resolution and its length with the
    // frame rate, which widen the row: it arranges itself for them, every
    // text shows whole and no two controls overlap.
    Show(m_window.get());
    LoadVideo();
    CVideoDockWidget* dock = m_window->m_pVideoDock;
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->isVisible());
    auto* row = dock->findChild<CVideoSettingsWrapRow*>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->wrapped(), row->width() < row->oneLineWidth()) << row->width() << " px, " << row->oneLineWidth();
    EXPECT_EQ(MisplacedControls(dock, row).toStdString(), "");
    Check("video dock with a loaded video", dock);

    // The main window is never narrower than 1250 px; the floating dock can be.
    CoutCapture quiet;
    dock->setFloating(true);
    dock->resize(900, dock->height());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_LE(dock->width(), 900);
    EXPECT_TRUE(row->wrapped()) << row->width() << " px, " << row->oneLineWidth() << " on one line";
    EXPECT_EQ(MisplacedControls(dock, row).toStdString(), "");
    Check("floating video dock 900 px wide", dock);
    Report();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTools, ::testing::ValuesIn(TextFitCases()), TextFitCaseName);
