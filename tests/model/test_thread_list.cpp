/*
 * Tests CThreadList, which runs CAlignmentThread jobs added with AddJob or AddRowJobs and waits
 * for them in StartAndWait. Watch hooks each job's started and finished signals with direct
 * connections. Its counters are therefore updated on the job's own thread under its mutex, and the
 * tests read them afterwards under the same lock. The cases cover the 64-job batch limit, strictly
 * serial runs with series multithreading off, and unknown and save kinds. They also cover task
 * group rewriting, the alignment search kinds and a luminance map cut into row bands.
 */
#include "model/exposure/CExposure.h"
#include "model/series/CThreadList.h"
#include "ModelFixture.h"
#include "engine/kernels/align/MP_AlignServices.h"

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {
// Watches every job of a list: order of starts, jobs running at once, and how
// many had finished when each one started.
struct Watch
{
    QMutex mutex;
    // Job indices in the order their started signal fired.
    std::vector<int> startOrder;
    // For each start, the number of jobs that had already finished.
    std::vector<int> finishedAtStart;
    int running = 0;
    int maxRunning = 0;
    int finished = 0;

    void attach(CAlignmentThread* job, int index)
    {
        // With DirectConnection the slot runs in the new thread as it starts, before the job's own
        // work.
        QObject::connect(
            job, &QThread::started, job,
            [this, index] {
                {
                    QMutexLocker lock(&mutex);
                    startOrder.push_back(index);
                    finishedAtStart.push_back(finished);
                    maxRunning = std::max(maxRunning, ++running);
                }
                // The sleep is outside the lock and holds the job in its start long enough for
                // jobs of one batch to be seen running together.
                QThread::msleep(3); // lets the jobs of a batch overlap
            },
            Qt::DirectConnection);
        QObject::connect(
            job, &QThread::finished, job,
            [this] {
                QMutexLocker lock(&mutex);
                --running;
                ++finished;
            },
            Qt::DirectConnection);
    }
};

using ThreadListTest = ModelTest;
} // namespace

TEST_F(ThreadListTest, EmptyListReturnsAtOnce)
{
    // An empty list must return from StartAndWait without blocking.
    CThreadList list(4);
    list.StartAndWait();
    EXPECT_EQ(list.size(), 0);
}

TEST_F(ThreadListTest, SeventyJobsRunInBatchesOfSixtyFour)
{
    // With series multithreading on, the limit is 64 whatever count the constructor gets.
    MP_UI_SetSeriesMultiThreading(1);
    CThreadList list(3);
    EXPECT_EQ(list.m_iMaxThreads, 64) << "the caller's count does not set the limit";
    Watch watch;
    // 70 jobs make one full batch of 64 and six more.
    for (int i = 0; i < 70; ++i)
        watch.attach(list.AddJob(CAlignmentThread::eCONTEXT_NOP), i);
    list.StartAndWait();
    // What the jobs noted is read under the lock they noted it with.
    const QMutexLocker lock(&watch.mutex);
    ASSERT_EQ(watch.startOrder.size(), 70u);
    EXPECT_LE(watch.maxRunning, 64);
    // More than one job running at once shows that the batch really ran in parallel.
    EXPECT_GT(watch.maxRunning, 1);
    for (size_t k = 0; k < 70; ++k) {
        const int job = watch.startOrder[k];
        // The first batch is jobs 0..63; each later job waits for all of it.
        EXPECT_EQ(k < 64, job < 64) << "job " << job;
        if (job >= 64) {
            // Jobs 64..69 may start only after all 64 jobs of the first batch have finished.
            EXPECT_GE(watch.finishedAtStart[k], 64) << "job " << job << " started before the first batch ended";
        }
    }
    for (const CAlignmentThread* job : list.jobs())
        EXPECT_TRUE(job->isFinished());
}

TEST_F(ThreadListTest, WithoutMultithreadingJobsRunStrictlyInOrder)
{
    MP_UI_SetSeriesMultiThreading(0);
    // With multithreading off, the limit is 1 even though 64 is asked for.
    CThreadList list(64);
    EXPECT_EQ(list.m_iMaxThreads, 1);
    Watch watch;
    for (int i = 0; i < 5; ++i)
        watch.attach(list.AddJob(CAlignmentThread::eCONTEXT_NOP), i);
    list.StartAndWait();
    const QMutexLocker lock(&watch.mutex);
    EXPECT_EQ(watch.startOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    // Job i starts after exactly i jobs have finished, so no two jobs ever overlap.
    EXPECT_EQ(watch.finishedAtStart, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(watch.maxRunning, 1);
}

TEST_F(ThreadListTest, UnknownKindsLeaveResultAndBuffersAlone)
{
    std::vector<uint16_t> image(30 * 20 * 3, 1234);
    const std::vector<uint16_t> before = image;
    CThreadList list(1);
    for (int kind : {0, 35, -1}) {
        CAlignmentThread* job = list.AddJob(kind);
        // Source and destination share one buffer, so any write by a job would show in image.
        job->m_pSrc = job->m_pDst = image.data();
        job->m_iWidth = 30;
        job->m_iHeight = 20;
    }
    list.StartAndWait();
    for (const CAlignmentThread* job : list.jobs()) {
        // The untouched defaults: result 0, equality 1 and right edge 0.
        EXPECT_EQ(job->m_iResult, 0);
        EXPECT_EQ(job->m_fEqualityAfter, 1.0f);
        EXPECT_EQ(job->m_iRight, 0);
    }
    EXPECT_EQ(image, before);
}

TEST_F(ThreadListTest, RunningJobsNeverShareATaskGroup)
{
    MP_UI_SetSeriesMultiThreading(1);
    CThreadList list(1);
    // Two jobs in group 5, two values outside 0..63 (64 and -3), and valid ones.
    const int groups[] = {5, 5, 64, -3, 0, 63, -1};
    for (int g : groups)
        list.AddJob(CAlignmentThread::eCONTEXT_NOP)->m_iGroup = g;
    list.StartAndWait();
    std::vector<int> after;
    for (const CAlignmentThread* job : list.jobs())
        after.push_back(job->m_iGroup);
    // After the run, the second 5, the 64 and the -3 read -1, while 0, 63 and the first 5 stay.
    EXPECT_EQ(after, (std::vector<int>{5, -1, -1, -1, 0, 63, -1}));
}

TEST_F(ThreadListTest, SideFileKindsNeverReportAWrittenFile)
{
    CThreadList list(1);
    // The save kinds get no fields set, and each must report a non-zero result.
    for (int kind : {CAlignmentThread::eSAVE_SIDEFILES, CAlignmentThread::eSAVE_CHUNK, CAlignmentThread::eSAVE_BUFFER,
                     CAlignmentThread::eSAVE_JPEG_PREVIEW})
        list.AddJob(kind);
    list.StartAndWait();
    for (const CAlignmentThread* job : list.jobs())
        EXPECT_NE(job->m_iResult, 0) << "kind " << job->m_eJob;
}

TEST_F(ThreadListTest, SearchStepsShareTheRectangleAndReportTheZoomCode)
{
    std::vector<uint16_t> reference(40 * 30 * 3, 100), image(40 * 30 * 3, 200);
    std::vector<uint8_t> bitmap(40 * 30, 1);
    CThreadList list(1);
    // Both search jobs get a flat reference of 100, a flat image of 200 and a reference bitmap of
    // ones over 40x30.
    for (int kind : {CAlignmentThread::eALIGN_SHIFT_ROTATE_ZOOM, CAlignmentThread::eALIGN_SHIFT}) {
        CAlignmentThread* job = list.AddJob(kind);
        job->m_pSrc = reference.data();
        job->m_pDst = image.data();
        job->m_iWidth = 40;
        job->m_iHeight = 30;
        job->m_pReferenceBitmap = bitmap.data();
    }
    // A zoom job with sizes but no buffers.
    CAlignmentThread* missing = list.AddJob(CAlignmentThread::eALIGN_ZOOM);
    missing->m_iWidth = 40;
    missing->m_iHeight = 30;
    list.StartAndWait();
    // The combined job reports its last step (the zoom); the shift alone finds
    // the flat image without information.
    EXPECT_EQ(list.at(0)->m_iResult, MP_NOIMPROVEMENT);
    EXPECT_EQ(list.at(1)->m_iResult, MP_NOINFORMATION);
    for (int i = 0; i < 2; ++i) {
        // Both searches report the whole 40x30 frame as their rectangle.
        EXPECT_EQ(list.at(i)->m_iRight, 40);
        EXPECT_EQ(list.at(i)->m_iBottom, 30);
    }
    // The job without buffers reports a null pointer.
    EXPECT_EQ(missing->m_iResult, MP_ZEROPOINTER);
    // The searches must leave the image they examine unchanged.
    EXPECT_EQ(image, std::vector<uint16_t>(40 * 30 * 3, 200));
}

TEST_F(ThreadListTest, LuminanceMapRowsGiveTheSameMapInAnyCut)
{
    const int W = 64, H = 37;
    std::vector<uint16_t> image(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                image[size_t(y * W + x) * 3 + c] = uint16_t(std::min(65535, (x * H + y) * 28));
    // A pure black first pixel and a pure white last pixel test both ends of the map.
    image[0] = image[1] = image[2] = 0;
    image[size_t(W * H - 1) * 3] = image[size_t(W * H - 1) * 3 + 1] = image[size_t(W * H - 1) * 3 + 2] = 65535;
    std::vector<uint16_t> one(image.size()), banded(image.size());
    MP_HDRMergeRecord c1;
    c1.width = W;
    c1.height = H;
    c1.planes.push_back({image.data(), nullptr, nullptr});
    c1.output = one.data();
    // The reference map is built in one call over rows 0..H.
    MP_CalcLuminanceMapRows(&c1, 0, H);
    MP_UI_SetSeriesMultiThreading(1);
    MP_HDRMergeRecord c2 = c1;
    c2.output = banded.data();
    CThreadList list(64);
    // 37 rows split into 64 row jobs leave at least 27 bands empty, and the cut must still give
    // the same map.
    list.AddRowJobs(CAlignmentThread::eLUMINANCE_MAP_ROWS, &c2, H);
    EXPECT_EQ(list.size(), 64);
    EXPECT_EQ(list.at(63)->m_iEndRow, H);
    // The bands are contiguous: each starts where the previous one ended.
    EXPECT_EQ(list.at(1)->m_iFirstRow, list.at(0)->m_iEndRow);
    list.StartAndWait();
    EXPECT_EQ(one, banded);
    EXPECT_EQ(std::vector<uint16_t>(one.begin(), one.begin() + 3), (std::vector<uint16_t>{65535, 0, 65535}))
        << "black is magenta";
    EXPECT_EQ(std::vector<uint16_t>(one.end() - 3, one.end()), (std::vector<uint16_t>{65535, 1279, 0}))
        << "white is the last ramp entry, next to red";
}
