// The image-data browser as a user works it: opened with clicks through
// "Datei" > "Bilddaten-Browser...", a folder of photos chosen with the
// source folder button, the scanned series shown with their previews, and a
// double click on one series' preview. What counts is the main window after:
// it shows that series, at its size, and nothing of the other one.
#include "tests/mainwindow/FileMenuClick.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include "model/series/CExposureSeries.h"
#include "tools/HDRBatchExposureWidget.h"
#include "tools/HDRBatchWindow.h"
#include "toolkit/GUI_LineEdit.h"

#include "tests/common/ModalRun.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>

namespace browser_road {

class BrowserRoad : public MainRoadFixture
{
protected:
    HDRBatchWindow& Browser() { return *m_window->m_pBatchWindow; }

    // Waits until the scan and every preview are done and the list holds `count` series.
    bool WaitForTheScannedList(int count)
    {
        QDeadlineTimer deadline(30000);
        const auto ready = [this, count] {
            return !Browser().m_bLoading && Browser().m_bPreviewsDone && Browser().m_vSeriesWidgets.size() == count;
        };
        while (!ready() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ready();
    }
    HDRBatchExposureWidget* SeriesOf(const QString& fileName)
    {
        for (HDRBatchExposureWidget* widget : Browser().m_vSeriesWidgets)
            for (const SExp& file : widget->files())
                if (QFileInfo(file.sPath).fileName() == fileName)
                    return widget;
        return nullptr;
    }
};
} // namespace browser_road

using browser_road::BrowserRoad;

TEST_F(BrowserRoad, ADoubleClickOnAScannedSeriesOpensItInTheMainWindow)
{
    const QString folder = m_home.Path() + "/fotos";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WritePhotoLikeImage(folder + "/Hafen.jpg", 160, 120));
    ASSERT_TRUE(WritePhotoLikeImage(folder + "/Markt.png", 200, 150));

    DialogRecorder dialogs;
    dialogs.QueuePath(folder);
    QString title;
    bool listed = false;
    QString listState;
    bool sourceShown = false;
    bool closedByTheDoubleClick = false;
    const bool opened = RunWhileModal(
        &Browser(), [this] { ChooseMenuEntry(*m_window, m_window->exposureSeriesBrowseAct); },
        [&] {
            title = Browser().windowTitle();
            QTest::mouseClick(Browser().m_pSourceButton, Qt::LeftButton);
            listed = WaitForTheScannedList(2);
            listState = QString("%1 series, loading %2, previews done %3, status \"%4\"")
                            .arg(Browser().m_vSeriesWidgets.size())
                            .arg(Browser().m_bLoading)
                            .arg(Browser().m_bPreviewsDone)
                            .arg(Browser().m_pStatusLabel->text());
            sourceShown = Browser().m_pSourcePathEdit->text() == folder;
            HDRBatchExposureWidget* market = SeriesOf("Markt.png");
            if (!listed || !market)
                return;
            QTest::mouseDClick(market->previewLabel(), Qt::LeftButton);
            QDeadlineTimer deadline(5000);
            while (Browser().isVisible() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            closedByTheDoubleClick = !Browser().isVisible();
        });
    ASSERT_TRUE(opened) << "the browser did not open from the menu";
    EXPECT_EQ(title, "Bilddaten-Browser");
    ASSERT_TRUE(listed) << "the folder's two photos were not listed as two series: " << listState.toStdString();
    EXPECT_TRUE(sourceShown);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::Directory);
    EXPECT_TRUE(closedByTheDoubleClick);

    QCoreApplication::processEvents();
    const CExposureSeries* series = m_window->m_pExposureSeries;
    ASSERT_NE(series, nullptr) << "the main window shows no series";
    ASSERT_EQ(series->m_vExposures.size(), 1u);
    EXPECT_EQ(series->m_pMaster->GetFileName(), "Markt.png");
    EXPECT_EQ(QSize(series->m_iWidth, series->m_iHeight), QSize(200, 150));
    EXPECT_TRUE(m_window->saveResultImageAct->isEnabled());
}
