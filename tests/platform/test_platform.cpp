/*
 * Checks the platform layer: the performance counter never runs backwards and ticks at least a
 * million times a second, memory totals are above zero, and the disk query works on a real folder
 * but fails on an empty or null path.
 */
#include "platform/PlatformClock.h"
#include "platform/PlatformMemory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Platform, ClockIsMonotonic)
{
    const int64_t a = Platform::PerformanceCounter();
    const int64_t b = Platform::PerformanceCounter();
    EXPECT_LE(a, b);
    // A frequency of at least 1 000 000 per second means each tick lasts at most a microsecond.
    EXPECT_GE(Platform::PerformanceFrequency(), 1000000);
}

TEST(Platform, MemoryStatus)
{
    Platform::MemoryStatus status;
    ASSERT_TRUE(Platform::QueryMemoryStatus(&status));
    EXPECT_GT(status.totalBytes, 0u);
    EXPECT_LE(status.availableBytes, status.totalBytes);
}

TEST(Platform, DiskSpaceOfAFolderAndOfNothing)
{
    QTemporaryDir dir;
    Platform::DiskSpace space;
    ASSERT_TRUE(Platform::QueryDiskSpace(dir.path().toLocal8Bit().constData(), &space));
    EXPECT_GT(space.totalBytes, 0u);
    // An empty string and a null pointer must both make the query return false.
    EXPECT_FALSE(Platform::QueryDiskSpace("", &space));
    EXPECT_FALSE(Platform::QueryDiskSpace(nullptr, &space));
}
