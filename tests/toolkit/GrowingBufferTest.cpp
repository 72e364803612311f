/*
 * Tests CGrowingBuffer, which keeps one allocation and replaces it only when tCreate asks for more
 * elements than it holds. A clear policy decides whether memory is zeroed at creation, at the
 * first HandleClearPolicy call, or not at all. Log lines on standard output show each allocation
 * and free.
 */
#include "toolkit/Helper_GrowingBuffer.h"

#include "tests/common/CoutCapture.h"

#include <gtest/gtest.h>

namespace growing_buffer_test {

using namespace Helper;

TEST(GrowingBuffer, GrowsOnlyWhenItMust)
{
    CoutCapture out;
    CGrowingBuffer<unsigned short> buffer;
    EXPECT_TRUE(buffer.tCreate(200, eCP_ON_CREATE));
    // The size is logged in bytes: 200 unsigned shorts of 2 bytes give 400.
    EXPECT_EQ(out.Text(), "CGrowingBuffer::tCreate() -> Size: 400 - Clear policy: eCP_ON_CREATE\n");
    unsigned short* data = buffer.HandleClearPolicy();
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(data[i], 0);
    data[5] = 1234;

    out.Clear();
    // A request within capacity returns false and leaves the data, the capacity and the earlier
    // clear policy as they were.
    EXPECT_FALSE(buffer.tCreate(100, eCP_NO_CLEAR));
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(buffer.HandleClearPolicy()[5], 1234); // contents kept
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetCapacity(), 200u);

    EXPECT_TRUE(buffer.tCreate(300, eCP_NO_CLEAR));
    // Growing frees first: the old 400 bytes go, then 300 elements give 600.
    EXPECT_EQ(out.Text(), "CGrowingBuffer::Destroy() -> Size: 400\n"
                          "CGrowingBuffer::tCreate() -> Size: 600 - Clear policy: eCP_NO_CLEAR\n");
    EXPECT_EQ(buffer.GetCapacity(), 300u);
    EXPECT_FALSE(buffer.IsCleared());
}

TEST(GrowingBuffer, FirstUseClearsOnce)
{
    CoutCapture out;
    CGrowingBuffer<unsigned int> buffer;
    ASSERT_TRUE(buffer.tCreate(64, eCP_ON_FIRST_USE));
    EXPECT_FALSE(buffer.IsCleared());
    out.Clear();
    unsigned int* data = buffer.HandleClearPolicy();
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(data[i], 0u);
    EXPECT_EQ(out.Text(), "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    data[0] = 7;
    out.Clear();
    EXPECT_EQ(buffer.HandleClearPolicy()[0], 7u);
    EXPECT_EQ(out.Text(), "");
}

TEST(GrowingBuffer, ZeroElements)
{
    CoutCapture out;
    CGrowingBuffer<unsigned char> buffer;
    EXPECT_TRUE(buffer.tCreate(0, eCP_ON_FIRST_USE));
    out.Clear();
    // The data pointer stays null, and the clearing line is logged on every call rather than once.
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
    EXPECT_EQ(out.Text(), "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n"
                          "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    out.Clear();
    buffer.Destroy();
    EXPECT_EQ(out.Text(), "CGrowingBuffer::Destroy() -> Size: 0\n");
    out.Clear();
    // A second Destroy finds nothing held and logs nothing.
    buffer.Destroy();
    EXPECT_EQ(out.Text(), "");
}

TEST(GrowingBuffer, DestroyResetsThePolicyAndTheDestructorFrees)
{
    CoutCapture out;
    {
        CGrowingBuffer<unsigned int> buffer;
        buffer.Destroy();
        EXPECT_EQ(out.Text(), "");
        buffer.tCreate(10, eCP_NO_CLEAR);
        buffer.Destroy();
        EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
        EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
        buffer.tCreate(5, eCP_ON_CREATE);
        out.Clear();
    }
    // The destructor logs the Destroy line for 5 unsigned ints, which is 20 bytes.
    EXPECT_EQ(out.Text(), "CGrowingBuffer::Destroy() -> Size: 20\n");
}

} // namespace growing_buffer_test
