/*
 * Checks the image buffer templates, the checkerboard fillers and the image view through sizes,
 * capacities, pixel values and the exact lines the buffers print. Each CoutCapture collects
 * standard output for its own scope, so each log check covers only the calls made while that
 * capture lives.
 */
#include "toolkit/Helper_Checkerboard.h"
#include "toolkit/Helper_Exceptions.h"
#include "toolkit/Helper_ImageBuffer.h"

#include "tests/common/CoutCapture.h"

#include <gtest/gtest.h>

namespace image_buffer_test {

using namespace Helper;

TEST(ImageBuffer, CreateForSizeLogsTheByteSize)
{
    CoutCapture out;
    CRGB48Buffer buffer;
    // 640 x 480 pixels x 3 channels gives 921600 elements; at two bytes each that is the 1843200
    // bytes in the log line, while GetCapacity counts elements.
    EXPECT_TRUE(buffer.CreateForSize(QSize(640, 480), eCP_ON_CREATE));
    EXPECT_EQ(out.Text(), "CGrowingBuffer::tCreate() -> Size: 1843200 - Clear policy: eCP_ON_CREATE\n");
    EXPECT_EQ(buffer.GetCapacity(), 921600u);
    EXPECT_EQ(buffer.GetSize(), QSize(640, 480));

    out.Clear();
    // A smaller request returns false and logs no allocation, yet GetSize still follows the new
    // request.
    EXPECT_FALSE(buffer.CreateForSize(QSize(320, 240), eCP_ON_CREATE));
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(buffer.GetSize(), QSize(320, 240));

    buffer.Destroy();
    EXPECT_EQ(buffer.GetSize(), QSize(0, 0));
}

TEST(ImageBuffer, BadSizesThrowAndLeaveTheBufferAlone)
{
    CRGB48Buffer buffer;
    ASSERT_TRUE(buffer.CreateForSize(QSize(4, 4), eCP_ON_CREATE));
    // A marker element, checked together with the capacity of 48 (4 x 4 x 3), shows that refused
    // sizes leave both the data and the storage untouched.
    buffer.HandleClearPolicy()[0] = 99;
    // Element counts beyond 32 bits would wrap into a small buffer that is
    // then overrun.
    const QSize bad[] = {{0, 10}, {10, -1}, {65536, 32768}, {65536, 65535}, {46341, 46341}};
    for (const QSize& size : bad)
    {
        CoutCapture out;
        try
        {
            buffer.CreateForSize(size, eCP_ON_CREATE);
            ADD_FAILURE() << size.width() << " x " << size.height() << " did not throw";
        }
        catch (const CExceptionInvalidParameter& e)
        {
            EXPECT_STREQ(e.what(), "Invalid parameter detected");
        }
        EXPECT_EQ(out.Text(), "");
        EXPECT_EQ(buffer.GetSize(), QSize(4, 4));
        EXPECT_EQ(buffer.GetCapacity(), 48u);
        EXPECT_EQ(buffer.HandleClearPolicy()[0], 99);
    }
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

TEST(ImageBuffer, FormsCountTheirChannels)
{
    CoutCapture out;
    CARGB32Buffer argb;
    CRGB24Buffer rgb24;
    CImageBuffer<unsigned short, 1> grey;
    argb.CreateForSize(QSize(10, 10), eCP_ON_CREATE);
    rgb24.CreateForSize(QSize(10, 10), eCP_ON_CREATE);
    grey.CreateForSize(QSize(10, 10), eCP_ON_CREATE);
    // ARGB32 holds a pixel in one 4-byte element (100 elements, 400 bytes), RGB24 in three 1-byte
    // channels (300, 300), and the grey buffer in one 2-byte element (100, 200).
    EXPECT_EQ(argb.GetCapacity(), 100u);
    EXPECT_EQ(rgb24.GetCapacity(), 300u);
    EXPECT_EQ(grey.GetCapacity(), 100u);
    EXPECT_EQ(out.Text(), "CGrowingBuffer::tCreate() -> Size: 400 - Clear policy: eCP_ON_CREATE\n"
                          "CGrowingBuffer::tCreate() -> Size: 300 - Clear policy: eCP_ON_CREATE\n"
                          "CGrowingBuffer::tCreate() -> Size: 200 - Clear policy: eCP_ON_CREATE\n");
}

TEST(ImageBuffer, CheckerboardCells)
{
    CoutCapture out;
    CRGB48Buffer buffer;
    ASSERT_TRUE(buffer.CreateForSize(QSize(48, 48), eCP_ON_CREATE));
    ASSERT_TRUE(buffer.SetCheckerboard());
    const unsigned short* p = buffer.HandleClearPolicy();
    auto pixel = [&](int x, int y) { return p + (y * 48 + x) * 3; };
    // Cells are 16 pixels wide: x 15 and x 16 straddle a boundary, and (47, 47) sits in cell (2,
    // 2), which takes the same value as (0, 0).
    const struct
    {
        int x, y;
        unsigned short value;
    } cases[] = {{0, 0, 0x5858}, {16, 0, 0xA8A8}, {15, 0, 0x5858}, {0, 16, 0xA8A8}, {16, 16, 0x5858},
                 {47, 47, 0x5858}, {32, 16, 0xA8A8}};
    for (const auto& c : cases)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(pixel(c.x, c.y)[ch], c.value) << c.x << "," << c.y;

    CRGB48Buffer empty;
    EXPECT_FALSE(empty.SetCheckerboard());
}

TEST(ImageBuffer, FillCheckerboardRefusesBadInput)
{
    QImage null;
    // A null image, zero cells and an invalid colour are each refused.
    EXPECT_FALSE(FillCheckerboard(null, 24, Qt::black, Qt::white));
    QImage image(32, 32, QImage::Format_RGB32);
    EXPECT_FALSE(FillCheckerboard(image, 0, Qt::black, Qt::white));
    EXPECT_FALSE(FillCheckerboard(image, 24, QColor(), Qt::white));
    ASSERT_TRUE(FillCheckerboard(image, 2, Qt::black, Qt::white)); // 16-pixel cells
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(16, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 16), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(31, 31), qRgb(0, 0, 0));
}

TEST(ImageBuffer, ImageViewValidity)
{
    // Validity needs both a data pointer and a non-empty size.
    EXPECT_FALSE(SImageView().IsValid());
    unsigned short v = 0;
    EXPECT_TRUE(SImageView(&v, QSize(1, 1)).IsValid());
    SImageView view;
    view.Set(&v, QSize(1, 0));
    EXPECT_FALSE(view.IsValid());
}

} // namespace image_buffer_test
