// The RAW adjust window around its controls: its size and sections, closing
// with the profile question and under the input lock, its shortcuts; the
// exposure strip; the options, information and histogram sections; and its
// project file. A real window over a series loaded from files the tests
// write, real calculations on the worker thread, questions through the
// dialog seam.
#include "RawControlsFixture.h"

#include "raw/CRawModuleExposure.h"
#include "raw/CRawModuleExposureLabel.h"
#include "raw/CRawModuleExposureSeries.h"
#include "raw/CRawModuleHistogramm.h"
#include "raw/CRawModuleHistogrammAera.h"
#include "raw/CRawModuleImage.h"
#include "raw/CRawModuleInformationAera.h"
#include "raw/CRawModuleLowerControls.h"
#include "raw/CRawModuleOptionsAera.h"
#include "raw/CRawModuleProfileControls.h"
#include "raw/CRawModuleSelector.h"

#include "model/IProject.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_ColorElement.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/ShortcutRegistry.h"

#include "tests/common/FileBytes.h"
#include "tests/common/RawFixtures.h"
#include "tests/common/UnwritableFolder.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>

#include <string>
#include <vector>

namespace {
using V = SRawModuleData;

// Builds a real CRawModule window over the series RawControlsFixture loads and adds the helpers
// the four suites below share.
class RawWindowFixture : public RawControlsFixture
{
protected:
    void MakeWindow()
    {
        // Appearance resources and the icon theme are set up before the window's constructor
        // builds its controls.
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        CoutCapture quiet;
        m_window = std::make_unique<CRawModule>(nullptr);
        // The program's style sheet gives the slider handles their size.
        m_window->setStyleSheet(
            GUI::StyleTheme().applyStylePlaceholders(GUI::MainStyleSheetText(), GUI::eSTYLE_ALLGROUPS));
    }
    // The current series from a DNG of the camera "ZR ZR Test" with its
    // recording values.
    void LoadDng(int width = 160, int height = 120)
    {
        // The previous series is dropped before a fresh one loads the new file.
        m_series.reset();
        const QString path = m_files.path() + "/camera.dng";
        // A small DNG whose camera name block gives "ZR" and "ZR Test"; the profile test expects
        // the profile name built from it.
        const std::vector<uint8_t> bytes = smallDng(width, height, exifCameraNameBlock("ZR", "ZR Test", true));
        ASSERT_TRUE(WriteFileBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size()))));
        m_series = std::make_unique<CExposureSeries>();
        VecSExp files{SExp{path, nullptr, -1.0f}};
        CoutCapture quiet;
        m_series->LoadImageFiles(files);
        // The window reads the series through this global, so the load must have made the new
        // series the current one.
        ASSERT_EQ(g_pExposureSeries, m_series.get());
    }
    // What the window's opening does before it shows itself, without the
    // main window around it.
    void Prepare()
    {
        CoutCapture quiet;
        m_window->m_pControls->Reset();
        m_window->m_pSelector->SelectAll();
        m_window->m_pImage->Reset();
        m_window->m_pExposureSeries->Rebuild();
        m_window->m_pHistogramArea->m_pHistogramm->Clear();
        m_window->m_pProfileControls->LoadProfiles();
    }
    void Show()
    {
        CoutCapture quiet;
        ShowAndActivate(m_window.get());
    }
    // Waits until no calculation runs any more and its result has arrived.
    static void WaitForCalculation()
    {
        // Polls at most 2000 times 5 ms, about ten seconds, until the worker thread's pointer is
        // cleared.
        for (int i = 0; i < 2000 && g_pRawModuleCalcThread; ++i)
            QTest::qWait(5);
        ASSERT_EQ(g_pRawModuleCalcThread, nullptr);
        // Delivers the events the finished calculation left behind, so the window holds its
        // result.
        QApplication::processEvents();
    }
    // An exposure put into the series by hand, with the role the case needs.
    CExposure* AddExposure(const QString& name, bool synthetic, bool dark, bool flat)
    {
        // These flags decide whether the strip gives the exposure an entry; the name is what its
        // title shows.
        auto* exposure = new CExposure();
        exposure->m_sFileName = name;
        exposure->m_bSynthetic = synthetic;
        exposure->m_bDark = dark;
        exposure->m_bFlat = flat;
        // Appended after the loaded exposures, so after one loaded file the first added gets index
        // 1.
        m_series->m_vExposures.push_back(exposure);
        return exposure;
    }
};

class RawAdjustWindow : public RawWindowFixture
{
};
class RawExposureStrip : public RawWindowFixture
{
};
class RawAreas : public RawWindowFixture
{
};
class RawModuleProject : public RawWindowFixture
{
public:
    struct SOpenStates
    {
        bool options, histogram, information;
        bool operator==(const SOpenStates&) const = default;
    };

protected:
    SOpenStates States() const
    {
        // The order matches SOpenStates: options, histogram, information.
        return {m_window->m_pOptionsArea->IsOpened(), m_window->m_pHistogramArea->IsOpened(),
                m_window->m_pInformationArea->IsOpened()};
    }
    void SetStates(const SOpenStates& s)
    {
        m_window->m_pOptionsArea->setExpanded(s.options);
        m_window->m_pHistogramArea->setExpanded(s.histogram);
        m_window->m_pInformationArea->setExpanded(s.information);
    }
    std::string Save()
    {
        // The captured output is returned so callers can look for the save message.
        CoutCapture out;
        // SaveProject writes its own INI file under the folder given; this QSettings is only
        // passed through.
        QSettings unused;
        EXPECT_TRUE(m_window->SaveProject(unused, m_data));
        return out.Text();
    }
    void Load()
    {
        CoutCapture quiet;
        QSettings unused;
        m_window->LoadProject(unused, m_data);
    }
    QString File() const { return m_data + "/RawModule/RawModule.ini"; }

    QString m_data = m_files.path() + "/project data";
};

// The sections after Clear: options open, histogram and information closed, as in a new window.
const RawModuleProject::SOpenStates kClearStates{true, false, false};
} // namespace

TEST_F(RawAdjustWindow, SizeIsNinetyPercentOfTheScreenAndFixed)
{
    // Nine tenths of each side: 1920 x 1080 gives 1728 x 972, and 1366 x 768 gives 1229 x 691 from
    // 1229.4 and 691.2.
    const struct
    {
        QSize screen, window;
    } cases[] = {{{1920, 1080}, {1728, 972}}, {{2560, 1440}, {2304, 1296}}, {{1366, 768}, {1229, 691}},
                 {{800, 600}, {720, 540}}};
    for (const auto& c : cases)
        EXPECT_EQ(CRawModule::WindowSize(c.screen), c.window) << c.screen.width();

    MakeWindow();
    EXPECT_EQ(m_window->windowTitle(), "Raw Adjust Window");
    const QSize expected = CRawModule::WindowSize(QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(m_window->size(), expected);
    EXPECT_EQ(m_window->minimumSize(), expected);
    EXPECT_EQ(m_window->maximumSize(), expected);
    EXPECT_EQ(m_window->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
    Show();
    // Minimum and maximum equal the size, so a smaller resize is refused.
    m_window->resize(expected.width() / 2, expected.height() / 2);
    EXPECT_EQ(m_window->size(), expected);
    // The options open, the other two sections closed.
    EXPECT_TRUE(m_window->m_pOptionsArea->IsOpened());
    EXPECT_FALSE(m_window->m_pHistogramArea->IsOpened());
    EXPECT_FALSE(m_window->m_pInformationArea->IsOpened());
}

TEST_F(RawAdjustWindow, ShowingSelectsTheCameraProfileAndClosingAsksOnlyForAChangedProfile)
{
    LoadDng();
    MakeWindow();
    // Two passes over one window: first with the camera profile kept, then with the profile box
    // cleared.
    for (const bool withProfile : {true, false}) {
        SCOPED_TRACE(withProfile ? "camera profile selected" : "no profile selected");
        Prepare();
        Show();
        CRawModuleProfileControls* bar = m_window->m_pProfileControls;
        // Showing the window picks the profile matching the DNG's camera and ISO 100 without any
        // input.
        ASSERT_GE(bar->m_iAutoProfileIndex, 0);
        EXPECT_EQ(bar->m_pProfileBox->currentIndex(), bar->m_iAutoProfileIndex);
        EXPECT_EQ(bar->m_Selected.data.strName, "ZR ZR Test - ISO 100");
        if (!withProfile)
            bar->m_pProfileBox->setCurrentIndex(-1);
        WaitForCalculation();
        // One changed slider, as a user drags it.
        DragSlider(24, 40);
        WaitForCalculation();
        // The close question depends on a change from the defaults, so the drag must have reached
        // m_Data.
        ASSERT_FALSE(m_window->m_Data.IsEqual(m_window->m_DefaultData));
        DialogRecorder dialogs;
        // The queued answer is "no", so the window closes without saving.
        dialogs.QueueAccept(false);
        QTest::mouseClick(m_window->m_pLowerControls->m_pCloseButton, Qt::LeftButton);
        EXPECT_FALSE(m_window->isVisible());
        std::vector<QString> texts;
        for (const GUI::SDialogRequest& r : dialogs.requests)
            texts.push_back(r.text);
        // With a profile chosen, closing asks exactly this one question; with none, it asks
        // nothing.
        EXPECT_EQ(texts, withProfile ? std::vector<QString>{"Soll das Profil gespeichert werden?"}
                                     : std::vector<QString>{});
        // Empties the strip before the next pass's Prepare rebuilds it.
        m_window->m_pExposureSeries->Clear();
    }
}

TEST_F(RawAdjustWindow, WhileACalculationRunsCloseIsSwallowedAndTheWindowStays)
{
    LoadSeries(1200, 800);
    MakeWindow();
    Prepare();
    Show();
    WaitForCalculation();
    QPushButton* close = m_window->m_pLowerControls->m_pCloseButton;
    {
        CoutCapture quiet;
        // Starts a calculation on the worker thread, which sets the input lock.
        m_window->OnUpdate(1);
    }
    ASSERT_NE(g_pRawModuleCalcThread, nullptr);
    ASSERT_TRUE(m_window->m_bInputLocked);
    QTest::mouseClick(close, Qt::LeftButton);
    // Both the close button and reject are swallowed while the lock holds.
    m_window->reject();
    EXPECT_TRUE(m_window->isVisible());
    WaitForCalculation();
    EXPECT_FALSE(m_window->m_bInputLocked);
    // The lock falls when the calculation ends, yet nothing closes on its own.
    EXPECT_TRUE(m_window->isVisible());
    // Afterwards the same click closes it.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(RawAdjustWindow, TheZoomShortcutsOfItsGroupZoomTheView)
{
    const QString file = m_files.path() + "/shortcuts.ini";
    ASSERT_TRUE(WriteFileBytes(file, "[Other]\nzoomIn=A\n[RawModule]\nzoomIn=I\nzoomOut=O\n"));
    MakeWindow();
    ShortcutRegistry registry(file);
    m_window->RegisterShortcuts(&registry);
    Show();
    CRawModuleImage* view = m_window->m_pImage;
    // A picture larger than the view, so it starts fitted and can zoom.
    view->setPixmap(QPixmap(3000, 2000));
    ASSERT_TRUE(view->CanZoom());
    const float fit = view->m_fZoom;
    QTest::keyClick(m_window.get(), Qt::Key_I);
    // One zoom step multiplies by 1.1; a step in followed by one out comes back to that value.
    EXPECT_FLOAT_EQ(view->m_fZoom, fit * 1.1f);
    QTest::keyClick(m_window.get(), Qt::Key_I);
    QTest::keyClick(m_window.get(), Qt::Key_O);
    EXPECT_FLOAT_EQ(view->m_fZoom, fit * 1.1f);
    // The other group's key is not the window's.
    QTest::keyClick(m_window.get(), Qt::Key_A);
    EXPECT_FLOAT_EQ(view->m_fZoom, fit * 1.1f);
}

TEST_F(RawExposureStrip, OnlyRealExposuresGetAnEntryAndTheMasterIsSelected)
{
    // One loaded exposure at index 0, then four added at indices 1 to 4.
    LoadSeries(300, 200);
    AddExposure("synthetic.tif", true, false, false);
    AddExposure("dark.tif", false, true, false);
    AddExposure("flat.tif", false, false, true);
    AddExposure("second.tif", false, false, false);
    MakeWindow();
    CRawModuleExposureSeries* strip = m_window->m_pExposureSeries;
    strip->Rebuild();
    // Only the loaded exposure and second.tif are plain; the synthetic, dark and flat ones get no
    // entry.
    ASSERT_EQ(strip->m_Entries.size(), 2);
    EXPECT_EQ(strip->m_Entries[0]->m_iExposureIndex, 0);
    EXPECT_EQ(strip->m_Entries[1]->m_iExposureIndex, 4);
    // The loaded exposure is the series' master and starts selected.
    EXPECT_TRUE(strip->m_Entries[0]->m_bMaster);
    EXPECT_EQ(strip->SelectedIndex(), 0);
    EXPECT_FALSE(strip->isHidden());
    // The second entry's list index is 1, its exposure index 4.
    strip->OnExposureClicked(1);
    EXPECT_EQ(strip->SelectedExposureIndex(), 4);
}

TEST_F(RawExposureStrip, ThumbnailsFollowTheScreenClass)
{
    const struct
    {
        int screen;
        QSize thumbnail;
    } cases[] = {{1920, {210, 157}}, {2560, {260, 195}}, {3840, {310, 232}}};
    for (const auto& c : cases) {
        m_screen.Set(c.screen);
        // The height is three quarters of the width with the fraction dropped: 210 gives 157 from
        // 157.5, 310 gives 232 from 232.5.
        EXPECT_EQ(CRawModuleExposureLabel::ThumbnailSize(), c.thumbnail) << c.screen;
    }
    m_screen.Set(1920);
    LoadSeries(300, 200);
    MakeWindow();
    m_window->m_pExposureSeries->Rebuild();
    ASSERT_EQ(m_window->m_pExposureSeries->m_Entries.size(), 1);
    // The label has the thumbnail size of the 1920 class set just above.
    EXPECT_EQ(m_window->m_pExposureSeries->m_Entries[0]->m_pLabel->size(), QSize(210, 157));
    // A single entry: hidden, selected, and the large view develops it.
    EXPECT_TRUE(m_window->m_pExposureSeries->isHidden());
    EXPECT_EQ(m_window->m_pExposureSeries->SelectedExposureIndex(), 0);
}

TEST_F(RawExposureStrip, ALongNameShowsItsStartAndEndAndTheFullNameAsToolTip)
{
    LoadSeries(300, 200);
    // Too long for the title, and it holds a non-ASCII letter.
    const QString name = "Sonnenuntergang_am_Leuchtturm_von_Westerhever_mit_Wolken_und_Möwen_0042.tif";
    AddExposure(name, false, false, false);
    MakeWindow();
    CRawModuleExposureSeries* strip = m_window->m_pExposureSeries;
    strip->Rebuild();
    Show();
    ASSERT_EQ(strip->m_Entries.size(), 2);
    CRawModuleExposure* entry = strip->m_Entries[1];
    const QString title = entry->title();
    // The title keeps a start and an end of the name joined by "...", shorter than the name.
    ASSERT_TRUE(title.contains("...")) << title.toStdString();
    const QString start = title.section("...", 0, 0);
    const QString end = title.section("...", 1);
    EXPECT_FALSE(start.isEmpty());
    EXPECT_FALSE(end.isEmpty());
    EXPECT_TRUE(name.startsWith(start)) << title.toStdString();
    EXPECT_TRUE(name.endsWith(end)) << title.toStdString();
    EXPECT_LT(title.size(), name.size());
    // The tooltip carries the full name in exactly this markup.
    EXPECT_EQ(entry->toolTip(), "<H4><p>" + name + "</p></H4><p></p>");
}

TEST_F(RawExposureStrip, ClicksSelectAndAlwaysAskForANewLargeView)
{
    LoadSeries(300, 200);
    AddExposure("second.tif", false, false, false);
    MakeWindow();
    CRawModuleExposureSeries* strip = m_window->m_pExposureSeries;
    strip->Rebuild();
    Show();
    // SigUpdate carries one value, read below as an unsigned number.
    QSignalSpy updates(strip, &CRawModuleExposureSeries::SigUpdate);
    // The selected entry, clicked again.
    QTest::mouseClick(strip->m_Entries[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(updates.count(), 1);
    // Even a click on the entry already selected asks for a new view, with value 5.
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 5u);
    EXPECT_EQ(strip->SelectedIndex(), 0);
    // The large view recalculates under the input lock; then the next click.
    WaitForCalculation();
    QTest::mouseClick(strip->m_Entries[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(strip->SelectedIndex(), 1);
    EXPECT_FALSE(strip->m_Entries[0]->m_bSelected);
    // Outside the list: nothing selected anew, the update still asked for.
    updates.clear();
    // -1, the entry count 2 and 99 all lie outside the list; each still emits 5, while the
    // selection stays on entry 1.
    for (const int outside : {-1, 2, 99}) {
        strip->OnExposureClicked(outside);
        EXPECT_EQ(strip->SelectedIndex(), 1) << outside;
    }
    ASSERT_EQ(updates.count(), 3);
    for (const QList<QVariant>& u : updates)
        EXPECT_EQ(u.at(0).toUInt(), 5u);
}

TEST_F(RawExposureStrip, ScrollingStartsAnUpdatePassOnlyWhileAThumbnailIsPending)
{
    LoadSeries(300, 200);
    // Six more entries, so the strip needs a scroll bar.
    for (int i = 0; i < 6; ++i)
        AddExposure(QString("more_%1.tif").arg(i), false, false, false);
    MakeWindow();
    CRawModuleExposureSeries* strip = m_window->m_pExposureSeries;
    strip->Rebuild();
    Show();
    ASSERT_FALSE(strip->isHidden());
    ASSERT_GT(strip->verticalScrollBar()->maximum(), 0);
    {
        CoutCapture quiet;
        // Calculates the thumbnails; only the master has a preview to develop, so the others stay
        // pending.
        m_window->OnUpdate(2);
    }
    WaitForCalculation();
    // The master's thumbnail is done; the others have no preview to develop.
    EXPECT_FALSE(strip->m_Entries[0]->m_pLabel->m_bCalcPending);
    EXPECT_FALSE(strip->m_Entries[0]->m_pLabel->pixmap().isNull());
    EXPECT_TRUE(strip->m_Entries[6]->m_pLabel->m_bCalcPending);
    QSignalSpy updates(strip, &CRawModuleExposureSeries::SigUpdate);
    strip->verticalScrollBar()->setValue(0);
    // One wheel notch down scrolls the strip, and with a thumbnail pending it asks for exactly one
    // update, with value 4.
    SendWheel(strip->viewport(), QPoint(20, 20), -1);
    ASSERT_GT(strip->verticalScrollBar()->value(), 0);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 4u);
    // Nothing pending: scrolling asks for nothing.
    for (CRawModuleExposure* entry : strip->m_Entries)
        entry->m_pLabel->Reset();
    // Scrolling back up to 0 now emits nothing.
    SendWheel(strip->viewport(), QPoint(20, 20), 1);
    EXPECT_EQ(strip->verticalScrollBar()->value(), 0);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(RawExposureStrip, WithoutAMasterNothingIsSelectedAndTheViewCalculatesNothing)
{
    LoadSeries(300, 200);
    AddExposure("second.tif", false, false, false);
    // Both the flag on every exposure and the series' master pointer are cleared.
    for (CExposure* e : m_series->m_vExposures)
        e->m_bMaster = false;
    m_series->m_pMaster = nullptr;
    MakeWindow();
    CRawModuleExposureSeries* strip = m_window->m_pExposureSeries;
    strip->Rebuild();
    EXPECT_EQ(strip->SelectedIndex(), -1);
    EXPECT_EQ(strip->SelectedExposureIndex(), -1);
    Show();
    {
        CoutCapture quiet;
        // With nothing selected the view stays pending and no worker thread starts.
        m_window->OnUpdate(1);
    }
    EXPECT_TRUE(m_window->m_pImage->m_bCalcPending);
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    // The information fields have no master to show.
    for (QLabel* label : m_window->m_pInformationArea->m_pExifLabels)
        EXPECT_EQ(label->text(), "---");
    EXPECT_EQ(m_window->m_pInformationArea->m_pResolutionLabel->text(), "---");
}

TEST_F(RawAreas, InformationTexts)
{
    const struct
    {
        int width, height;
        const char* text;
    } resolutions[] = {{6000, 4000, "Resolution: 6000x4000 Pixel (24 MP)"},
                       {100, 100, "Resolution: 100x100 Pixel (0.01 MP)"},
                       {40, 25, "Resolution: 40x25 Pixel (0.001 MP)"},
                       {1920, 1080, "Resolution: 1920x1080 Pixel (2.07 MP)"}};
    for (const auto& r : resolutions)
        EXPECT_EQ(CRawModuleInformationAera::ResolutionText(r.width, r.height), r.text);
    const struct
    {
        float seconds;
        const char* text;
    } times[] = {{2.5f, "2.5 sec"},          {1.0f, "1 sec"},          {1.0f / 60.0f, "1/60 sec"},
                 {1.0f / 125.0f, "1/120 sec"}, {1.0f / 1600.0f, "1/1600 sec"}, {1.0f / 12345.0f, "1/12000 sec"},
                 {0.0f, "---"},              {-1.0f, "---"}};
    for (const auto& t : times)
        EXPECT_EQ(CRawModuleInformationAera::ExposureTimeText(t.seconds), t.text) << t.seconds;
}

TEST_F(RawAreas, TheInformationFieldsShowTheMastersRecordingValues)
{
    const struct
    {
        bool dng;
        std::vector<QString> fields;
    } cases[] = {{true, {"F5.6", "1/120 sec", "35 mm", "ISO 100"}}, {false, {"---", "---", "---", "---"}}};
    // The DNG fields are aperture, exposure time, focal length and ISO; the JPEG series has no
    // recording values, so each field shows "---".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dng ? "DNG with recording values" : "JPEG without any");
        // The window goes before LoadDng or LoadSeries replaces the series it reads.
        m_window.reset();
        if (c.dng)
            LoadDng();
        else
            LoadSeries(300, 200);
        MakeWindow();
        m_window->m_pInformationArea->UpdateInfoField();
        std::vector<QString> fields;
        for (QLabel* label : m_window->m_pInformationArea->m_pExifLabels)
            fields.push_back(label->text());
        EXPECT_EQ(fields, c.fields);
        const CExposure* master = m_series->m_pMaster;
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(m_window->m_pInformationArea->m_pResolutionLabel->text(),
                  CRawModuleInformationAera::ResolutionText(master->m_iWidth, master->m_iHeight));
    }
}

TEST_F(RawAreas, HistogramSizeFollowsTheScreenClassAndTheReadoutDisablesOffTheImage)
{
    const struct
    {
        int screen;
        QSize size;
    } cases[] = {{1920, {396, 158}}, {2560, {444, 177}}, {3840, {490, 196}}};
    for (const auto& c : cases) {
        // Set switches the screen class that HistogramSize reads.
        m_screen.Set(c.screen);
        EXPECT_EQ(CRawModuleHistogramm::HistogramSize(), c.size) << c.screen;
    }
    m_screen.Set(1920);
    MakeWindow();
    CRawModuleHistogrammAera* area = m_window->m_pHistogramArea;
    EXPECT_EQ(area->m_pHistogramm->size(), QSize(396, 158));
    const QColor red(200, 30, 20);
    // A colour under the cursor enables the field and both colour elements and shows it in each.
    area->OnSetMouseColor(true, red);
    EXPECT_TRUE(area->m_pColorField->isEnabled());
    EXPECT_EQ(area->m_pColorField->pixmap().toImage().pixelColor(1, 1), red);
    EXPECT_EQ(area->m_pRgbElement->Color(), red);
    EXPECT_TRUE(area->m_pRgbElement->isEnabled());
    // Off the image, the colour passed is ignored: the field and both elements turn black and
    // disabled.
    area->OnSetMouseColor(false, red);
    const QColor black(0, 0, 0);
    EXPECT_FALSE(area->m_pColorField->isEnabled());
    EXPECT_EQ(area->m_pColorField->pixmap().toImage().pixelColor(1, 1), black);
    for (const GUI::CColorElement* element : {area->m_pRgbElement, area->m_pHslElement}) {
        EXPECT_FALSE(element->isEnabled());
        EXPECT_EQ(element->Color(), black);
    }
}

TEST_F(RawAreas, TheHistogramDrawsAnImageAndKeepsItsPictureWhenDrawingFails)
{
    MakeWindow();
    CRawModuleHistogramm* histogram = m_window->m_pHistogramArea->m_pHistogramm;
    histogram->Clear();
    const QImage empty = histogram->pixmap().toImage();
    // Clear leaves a 396 x 158 picture, the histogram size of the 1920 class.
    ASSERT_EQ(empty.size(), QSize(396, 158));
    std::vector<unsigned short> pixels(64 * 48 * 3);
    // The left 32 columns are dark at 12000, the right 32 bright at 50000, three channels per
    // pixel.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i / 3) % 64 < 32 ? 12000 : 50000;
    histogram->SetImage({pixels.data(), QSize(64, 48)});
    const QImage drawn = histogram->pixmap().toImage();
    EXPECT_NE(drawn, empty);
    // The cache key identifies the picture, so an unchanged key shows that neither bad call redrew
    // it.
    const qint64 key = histogram->pixmap().cacheKey();
    // A null pointer, then a zero width: both leave the earlier picture in place.
    histogram->SetImage({nullptr, QSize(64, 48)});
    histogram->SetImage({pixels.data(), QSize(0, 48)});
    EXPECT_EQ(histogram->pixmap().cacheKey(), key);
}

TEST_F(RawAreas, TheSlidersFollowTheView)
{
    MakeWindow();
    Show();
    CRawModuleImage* view = m_window->m_pImage;
    view->setPixmap(QPixmap(3000, 2000));
    CRawModuleOptionsAera* options = m_window->m_pOptionsArea;
    ASSERT_TRUE(view->CanZoom());
    // Fitted, the zoom slider sits at its start.
    EXPECT_FLOAT_EQ(options->m_pZoomSlider->ValueFraction(), 0.0f);
    // Three notches of the wheel over the view zoom in; the slider follows.
    for (int i = 0; i < 3; ++i)
        SendWheel(view, view->rect().center(), 1);
    ASSERT_GT(view->ZoomFraction(), 0.0f);
    EXPECT_NEAR(options->m_pZoomSlider->ValueFraction(), view->ZoomFraction(), 0.01f);
    // The zoom slider moves the view.
    options->m_pZoomSlider->SetValueFraction(0.0f, false);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);

    // Brightness through its slider, and back to the middle.
    const struct
    {
        float fraction;
        float gamma;
    } cases[] = {{0.0f, 0.36f}, {1.0f, 3.8416f}, {0.25f, 0.64f}, {0.5f, 1.0f}};
    // Each fraction gives the listed gamma: 0 gives 0.36, 0.25 gives 0.64, 0.5 gives 1.0 and 1
    // gives 3.8416.
    for (const auto& c : cases) {
        options->m_pBrightnessSlider->SetValueFraction(c.fraction, false);
        EXPECT_NEAR(view->m_fGamma, c.gamma, 1e-4f) << c.fraction;
        // The slider is moved to 0.9 with true; OnUpdate(0) must then bring it back to the
        // fraction set just before, so that move has left the view's gamma alone.
        options->m_pBrightnessSlider->SetValueFraction(0.9f, true);
        m_window->OnUpdate(0);
        EXPECT_NEAR(options->m_pBrightnessSlider->ValueFraction(), c.fraction, 0.006f) << c.fraction;
    }
    // The inverse of the middle case: gamma 1.0 is fraction 0.5.
    EXPECT_FLOAT_EQ(RawModuleBrightnessFraction(1.0f), 0.5f);
}

TEST_F(RawModuleProject, SavesTheThreeSectionsAndReadsThemBack)
{
    MakeWindow();
    SetStates({false, true, true});
    const std::string log = Save();
    // The two spaces before V1.0 belong to the message.
    EXPECT_NE(log.find("CRawModule::SaveProject() -> Saving data version  V1.0"), std::string::npos) << log;
    QSettings file(File(), QSettings::IniFormat);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 0);
    // Each key is a section group plus HDRCollapsible::IsOpened(), with group names spelt as the
    // file has them.
    EXPECT_EQ(file.value("OptionesAera/HDRCollapsible::IsOpened()").toBool(), false);
    EXPECT_EQ(file.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool(), true);
    EXPECT_EQ(file.value("InformationAera/HDRCollapsible::IsOpened()").toBool(), true);
    {
        CoutCapture quiet;
        // Clear resets the sections to kClearStates, so the load below must bring back the saved
        // states.
        m_window->Clear();
    }
    EXPECT_EQ(States(), kClearStates);
    Load();
    EXPECT_EQ(States(), (SOpenStates{false, true, true}));
}

TEST_F(RawModuleProject, TheFileIsRewrittenWholeAndOtherFilesStay)
{
    MakeWindow();
    ASSERT_TRUE(QDir().mkpath(m_data + "/RawModule"));
    ASSERT_TRUE(WriteFileBytes(m_data + "/RawModule/stray.txt", "kept"));
    // A stale group in the earlier file; after saving it must be gone while stray.txt beside it
    // stays.
    ASSERT_TRUE(WriteFileBytes(File(), "[Old]\nStale=1\n"));
    Save();
    EXPECT_EQ(ReadFileBytes(m_data + "/RawModule/stray.txt"), "kept");
    QSettings file(File(), QSettings::IniFormat);
    EXPECT_FALSE(file.contains("Old/Stale"));
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
}

TEST_F(RawModuleProject, ForeignOrDamagedFilesLoadAsAfterClear)
{
    MakeWindow();
    // "%3A%3A" is how QSettings writes "::" in an INI key; this file has no information group.
    const QByteArray good = "VersionMajor=1\nVersionMinor=0\n[OptionesAera]\nHDRCollapsible%3A%3AIsOpened()=false\n"
                            "[HistogrammAera]\nHDRCollapsible%3A%3AIsOpened()=true\n";
    // 300 generated bytes that form no INI text.
    QByteArray binary(300, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37) & 0xFF);
    const struct
    {
        const char* name;
        QByteArray bytes; // empty: no folder at all
    } cases[] = {{"version 2", QByteArray(good).replace("VersionMajor=1", "VersionMajor=2")},
                 {"no groups", "VersionMajor=1\nVersionMinor=0\n"},
                 {"truncated", good.left(9)},
                 {"binary", binary},
                 {"missing folder", QByteArray()}};
    // Every damaged or foreign case, whatever the states before it, loads as after Clear.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_data).removeRecursively();
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(m_data + "/RawModule"));
            ASSERT_TRUE(WriteFileBytes(File(), c.bytes));
        }
        // Non-default states before each load, so a load that changed nothing would show up.
        SetStates({false, true, true});
        Load();
        EXPECT_EQ(States(), kClearStates);
    }
    // The good file itself is read.
    ASSERT_TRUE(QDir().mkpath(m_data + "/RawModule"));
    ASSERT_TRUE(WriteFileBytes(File(), good));
    Load();
    // The absent information group reads as closed.
    EXPECT_EQ(States(), (SOpenStates{false, true, false}));
}

TEST_F(RawModuleProject, AnUnwritableFolderKeepsTheEarlierFileAndTheProjectSaves)
{
    MakeWindow();
    SetStates({true, true, false});
    Save();
    const QByteArray before = ReadFileBytes(File());
    ASSERT_FALSE(before.isEmpty());
    SetStates({false, false, true});
    {
        // While the folder is locked nothing can be written, yet SaveProject still reports
        // success.
        UnwritableFolder locked(m_data + "/RawModule");
        CoutCapture quiet;
        QSettings unused;
        EXPECT_TRUE(m_window->SaveProject(unused, m_data));
    }
    // The earlier file is left byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(File()), before);
}
