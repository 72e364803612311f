// The RAW development window's options reach every load of the main window:
// a camera RAW file opens matched to the brightness of its embedded preview,
// the scale shrinks a picture, and a load keeps the options it started with.
#include "MainRoadFixture.h"

#include "model/exposure/ImageFiles.h"
#include "model/series/CExposureSeries.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_SpinBox.h"
#include "views/HDRInfoDockWidget.h"

#include "engine/pixels/MP_Statistics.h"
#include "tests/common/RawFixtures.h"

#include <QCheckBox>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include <cmath>
#include <string>

namespace {
class RawOptionsLoad : public MainRoadFixture
{
protected:
    // A DNG without an EXIF camera block, written into the work folder.
    QString Dng(const QString& name)
    {
        const QString path = m_work + "/" + name;
        const std::vector<uint8_t> bytes = smallDng(160, 120);
        Write(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        return path;
    }
    // Opens the files and returns what the program printed.
    std::string Load(const QStringList& paths)
    {
        ::testing::internal::CaptureStdout();
        {
            CoutCapture out;
            m_window->loadExposureLatitude(paths, true);
            m_log = out.Text();
        }
        // gtest's stdout capture and the CoutCapture text are joined, so a printed line is found
        // in whichever of them took it.
        return ::testing::internal::GetCapturedStdout() + m_log;
    }
    float MasterLuminance()
    {
        CExposureSeries* series = m_window->m_pExposureSeries;
        // -1 marks a load that left no series, no exposure or no pixels, and the ASSERT_GE checks
        // in the tests catch it.
        if (!series || series->m_vExposures.empty() || !series->m_vExposures[0]->m_pImage)
            return -1.0f;
        const CExposure* master = series->m_vExposures[0];
        return MP_UI_GetAverageLuminance(float(master->m_iWidth), float(master->m_iHeight), master->m_pImage);
    }
    HDRRAWDevelopmentWindow& Raw() { return *m_window->m_pRawDevelopmentWindow; }

    std::string m_log;
};
} // namespace

TEST_F(RawOptionsLoad, ARawFileOpensMatchedToItsCameraPreview)
{
    const QString path = Dng("camera.dng");
    const float preview = MeasureRawPreviewLuminance(path);
    ASSERT_GT(preview, 0.0f);

    ASSERT_TRUE(Raw().m_pRAWjpgprvlumCheckBox->isChecked()) << "on by default";
    // With the checkbox on, the log shows a "RAWlum (" line, and the master's luminance should lie
    // closer to the preview's than when the file is loaded linearly.
    const std::string matchedLog = Load({path});
    const float matched = MasterLuminance();
    EXPECT_NE(matchedLog.find("RAWlum ("), std::string::npos);

    Raw().m_pRAWjpgprvlumCheckBox->setChecked(false);
    const std::string linearLog = Load({path});
    const float linear = MasterLuminance();
    EXPECT_EQ(linearLog.find("RAWlum ("), std::string::npos);

    ASSERT_GE(matched, 0.0f);
    ASSERT_GE(linear, 0.0f);
    EXPECT_LT(std::fabs(matched - preview), std::fabs(linear - preview))
        << "preview " << preview << ", matched " << matched << ", linear " << linear;
}

TEST_F(RawOptionsLoad, TheScaleIsAShareOfThePixelCount)
{
    // Scale 25 counts pixels, so each side halves: 640×480 gives 320×240, since 0.5 × 0.5 = 0.25.
    const QString path = Photo("gross.jpg", 640, 480);
    Raw().m_pScaleSpinBox->setValue(25);
    Load({path});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_iWidth, 320);
    EXPECT_EQ(m_window->m_pExposureSeries->m_iHeight, 240);
    EXPECT_EQ(m_window->m_pExposureSeries->Options().iScalePercent, 25);
}

TEST_F(RawOptionsLoad, ALoadKeepsTheOptionsItStartedWith)
{
    const QString path = Dng("camera.dng");
    bool changed = false;
    // The sink sees every progress message. At the first "Lade Bild" message on the GUI thread, it
    // turns matching off and sets the scale to 50, once only. The series must still report the
    // options the load started with: matching on and scale 100.
    ProgressSetMessageSink([this, &changed](const SMessage& message, float) {
        if (!changed && QThread::currentThread() == qApp->thread() && message.strText.startsWith("Lade Bild")) {
            Raw().m_pRAWjpgprvlumCheckBox->setChecked(false);
            Raw().m_pScaleSpinBox->setValue(50);
            changed = true;
        }
    });
    const std::string log = Load({path});
    // The sink is cleared so that no later message calls a lambda that holds references to this
    // test's locals.
    ProgressSetMessageSink({});
    ASSERT_TRUE(changed) << "the boxes were changed while the file loaded";
    EXPECT_NE(log.find("RAWlum ("), std::string::npos);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_window->m_pExposureSeries->Options().exposure.bRAWjpgprvlum);
    EXPECT_EQ(m_window->m_pExposureSeries->Options().iScalePercent, 100);
}

TEST_F(RawOptionsLoad, ShowingTheWindowSwapsTheInfoDockText)
{
    HDRInfoDockWidget* dock = m_window->m_pInfoDockWidget;
    ASSERT_NE(dock, nullptr);
    // Both sides are reduced to plain text, so the comparison ignores differences in markup.
    const auto plain = [](const QString& html) {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    };
    // A known text is set so that its return after the window closes can be checked.
    dock->setInfoText("Vorher");
    HDRRAWDevelopmentWindow& raw = Raw();
    raw.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&raw));
    EXPECT_EQ(plain(dock->infoHtml()),
              plain(HDRRAWDevelopmentWindow::tr("HDRRAWDevelopmentWindow lumvexvideo Topic") +
                    HDRRAWDevelopmentWindow::tr("HDRRAWDevelopmentWindow lumvexvideo VERSION_NORMAL")));
    {
        CoutCapture quiet;
        // Escape closes the window without confirming, and the dock's earlier text is shown again.
        QTest::keyClick(&raw, Qt::Key_Escape);
    }
    EXPECT_FALSE(raw.isVisible());
    EXPECT_EQ(plain(dock->infoHtml()), "Vorher");
    EXPECT_FALSE(raw.m_bConfirmed);
}
