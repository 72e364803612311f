/*
 * Tests that CThreadSafePixmap turns a QImage into a QPixmap on any thread. On the GUI thread it
 * converts inside the constructor without emitting the window's CreatePixmapThreadSafeSignal. From
 * worker threads each conversion goes through that signal, and with no window the GUI thread is
 * asked directly. Each test gets a Qt application, a temporary home with a user folder and a fresh
 * main window. Tests with workers keep the GUI thread processing events until the workers finish,
 * because their requests are served there.
 */
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {
class ThreadSafePixmap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        // The window is built only after the user folder exists.
        m_window = std::make_unique<HDRMainWindow>(0, QString(), QString());
    }
    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
};

QImage FilledImage(int width, int height, QColor colour)
{
    // ARGB32 keeps the filled colour exact, so pixel colours can be compared for equality after
    // the round trip.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
} // namespace

TEST_F(ThreadSafePixmap, OnTheGuiThreadConvertsInsideTheCallWithoutTheSignal)
{
    QSignalSpy requests(m_window.get(), &HDRMainWindow::CreatePixmapThreadSafeSignal);
    const QImage image = FilledImage(7, 3, QColor(10, 200, 30));
    const CThreadSafePixmap pixmap(&image);
    EXPECT_EQ(requests.count(), 0);
    ASSERT_EQ(pixmap.m_Pixmap.size(), QSize(7, 3));
    EXPECT_EQ(pixmap.m_Pixmap.toImage().pixelColor(6, 2), QColor(10, 200, 30));
    // The pixmap keeps the caller's image pointer, so the image must outlive it.
    EXPECT_EQ(pixmap.m_pImage, &image);
}

TEST_F(ThreadSafePixmap, FourWorkersAtOnceEachGetTheirOwnImage)
{
    QSignalSpy requests(m_window.get(), &HDRMainWindow::CreatePixmapThreadSafeSignal);
    constexpr int kWorkers = 4;
    constexpr int kRounds = 5;
    std::array<std::vector<bool>, kWorkers> matched;
    std::atomic<int> finished{0};
    std::atomic<bool> onGuiThread{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i) {
        // Each worker and round uses its own size, 10 + i by 20 + round, and its own colour. A
        // result delivered to the wrong caller then fails the size or colour check.
        workers.emplace_back([i, &matched, &finished, &onGuiThread] {
            for (int round = 0; round < kRounds; ++round) {
                // The image lives on the worker's stack.
                const QColor colour(40 * i, 255 - 40 * i, 17 * round);
                const QImage image = FilledImage(10 + i, 20 + round, colour);
                const CThreadSafePixmap pixmap(&image);
                const QImage back = pixmap.m_Pixmap.toImage();
                matched[i].push_back(back.size() == QSize(10 + i, 20 + round) && back.pixelColor(0, 0) == colour);
                // Marks any conversion that ran on the GUI thread. It must stay false, so every
                // call below really comes from a worker.
                if (QThread::currentThread() == qApp->thread())
                    onGuiThread = true;
            }
            ++finished;
        });
    }
    QElapsedTimer timer;
    timer.start();
    // The GUI thread pumps events for up to 20 seconds instead of blocking, so the workers'
    // requests can be served. Joining happens only afterwards.
    while (finished < kWorkers && timer.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    for (std::thread& worker : workers)
        worker.join();
    ASSERT_EQ(finished, kWorkers);
    EXPECT_FALSE(onGuiThread);
    for (int i = 0; i < kWorkers; ++i)
        EXPECT_EQ(matched[i], std::vector<bool>(kRounds, true)) << "worker " << i;
    // Every worker request went through the window's signal, one at a time.
    EXPECT_EQ(requests.count(), kWorkers * kRounds);
}

TEST_F(ThreadSafePixmap, ANullImageGivesANullPixmap)
{
    const QImage empty;
    const CThreadSafePixmap fromEmpty(&empty);
    EXPECT_TRUE(fromEmpty.m_Pixmap.isNull());
    const CThreadSafePixmap fromNothing(nullptr);
    EXPECT_TRUE(fromNothing.m_Pixmap.isNull());

    QImage emptyOnWorker;
    bool nullOnWorker = false;
    // The worker is joined on a separate watcher thread so the GUI thread can keep processing
    // events until it is done.
    std::thread worker([&] { nullOnWorker = CThreadSafePixmap(&emptyOnWorker).m_Pixmap.isNull(); });
    std::atomic<bool> done{false};
    std::thread watcher([&] { worker.join(); done = true; });
    while (!done)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    watcher.join();
    EXPECT_TRUE(nullOnWorker);
}

TEST_F(ThreadSafePixmap, DefaultConstructedIsEmptyUntilSetImage)
{
    // A default-built object has no image pointer and a null pixmap.
    CThreadSafePixmap pixmap;
    EXPECT_EQ(pixmap.m_pImage, nullptr);
    EXPECT_TRUE(pixmap.m_Pixmap.isNull());
    const QImage first = FilledImage(4, 4, Qt::red);
    pixmap.setImage(&first);
    EXPECT_EQ(pixmap.m_Pixmap.size(), QSize(4, 4));
    const QImage second = FilledImage(2, 5, Qt::blue);
    // A second setImage replaces the pixmap with the new image's size and colours.
    pixmap.setImage(&second);
    EXPECT_EQ(pixmap.m_Pixmap.size(), QSize(2, 5));
    EXPECT_EQ(pixmap.m_Pixmap.toImage().pixelColor(1, 4), QColor(Qt::blue));
}

TEST_F(ThreadSafePixmap, WithoutTheWindowTheGuiThreadIsAskedDirectly)
{
    // Deleting the window first leaves no signal to go through, yet the conversion still yields a
    // 3 x 9 pixmap.
    m_window.reset();
    const QImage image = FilledImage(3, 9, Qt::green);
    const CThreadSafePixmap pixmap(&image);
    EXPECT_EQ(pixmap.m_Pixmap.size(), QSize(3, 9));
}
