/*
 * Checks the RGB48 codec's encode and decode calls and its 8x8 DCT routines against hand-worked
 * values, a double-precision reference and each other. The mode argument is a bit set. The tests
 * pin down mode 2 as row differences, mode 1 as byte planes, mode 8 as a grouped transform over
 * full 8x8 blocks, and the order in which combined bits run. Helpers build seeded random images,
 * pull one channel out of interleaved RGB and run an encode and then a decode on a copy. Further
 * tests hold that band and thread settings change nothing, that images without a full block come
 * back unchanged, and that a failed scratch allocation leaves the image as it was.
 */
#include "AddressSpaceLimit.h"
#include "EngineFixture.h"

#include "engine/pixels/MP_ImageCodec.h"

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace image_codec_test {

namespace {
using Pixels = std::vector<uint16_t>;
using ImageCodec = EngineTest;

// Fills count samples over the whole 16-bit range from a Mersenne Twister seeded with seed, so a
// given seed always yields the same image.
Pixels randomPixels(size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> value(0, 65535);
    Pixels p(count);
    for (uint16_t& v : p)
        v = uint16_t(value(rng));
    return p;
}

// Channel c of an interleaved RGB48 image as a plane.
Pixels channel(const Pixels& image, int c)
{
    // The plane has one entry per pixel, so image.size() must be a multiple of three; sample c of
    // pixel i sits at i * 3 + c.
    Pixels plane(image.size() / 3);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = image[i * 3 + size_t(c)];
    return plane;
}

// Takes the image by value, so the caller's copy is untouched; both calls get the same mode and
// group, and failure of either is recorded by EXPECT_TRUE rather than ending the test.
Pixels roundTrip(Pixels image, int w, int h, int mode, int group = 0)
{
    EXPECT_TRUE(MP_EncodeRGB48(image.data(), w, h, mode, group));
    EXPECT_TRUE(MP_DecodeRGB48(image.data(), w, h, mode, group));
    return image;
}

// The orthonormal 2-D DCT-II coefficient (u, v) of an 8x8 block, in double precision.
double referenceDCT(const uint16_t* block, size_t stride, int u, int v)
{
    const double pi = 3.14159265358979323846;
    double sum = 0.0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sum += block[size_t(y) * stride + size_t(x)] * std::cos((2 * x + 1) * u * pi / 16.0) *
                   std::cos((2 * y + 1) * v * pi / 16.0);
    // The orthonormal scale: sqrt(1/8) for the zero frequency and 1/2 otherwise. A uniform block
    // of 32768 gives sqrt(1/8) * sqrt(1/8) * 64 * 32768 = 262144 for (0, 0) and 0 for every other
    // coefficient.
    const double cu = u == 0 ? std::sqrt(0.125) : 0.5;
    const double cv = v == 0 ? std::sqrt(0.125) : 0.5;
    return cu * cv * sum;
}

// Row-major place (v * 8 + u) of zigzag position k.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
} // namespace

// The lowest bit of each row's first sample stands in for the lowest bit of every later sample in
// that row and channel.
TEST_F(ImageCodec, RowDifferencesKeepTheFirstSampleAndItsLowestBit)
{
    Pixels row = {5, 0, 0, 10, 0, 0, 7, 0, 0};
    Pixels encoded = row;
    ASSERT_TRUE(MP_EncodeRGB48(encoded.data(), 3, 1, 2));
    // The expected values match halved samples differenced and offset by 32768: (10 >> 1) - (5 >>
    // 1) = 3 gives 32771, and (7 >> 1) - (10 >> 1) = -2 gives 32766.
    EXPECT_EQ(channel(encoded, 0), (Pixels{5, 32771, 32766}));
    // Sample 10 comes back as 11 because it takes the first sample's low bit (5 is odd); 7 is
    // already odd and stays 7.
    EXPECT_EQ(channel(roundTrip(row, 3, 1, 3), 0), (Pixels{5, 11, 7}));

    for (unsigned seed : {1u, 2u}) {
        Pixels image = randomPixels(17 * 4 * 3, seed);
        // Seed 1 makes that bit 0 and seed 2 makes it 1, so both values of the shared bit are
        // covered. The odd width of 17 also avoids any even-width pattern.
        image[0] = seed == 1 ? 1000 : 1001; // first sample of row 0, channel R: even, then odd
        const Pixels back = roundTrip(image, 17, 4, 3);
        for (int y = 0; y < 4; ++y)
            for (int c = 0; c < 3; ++c) {
                const size_t first = size_t(y) * 17 * 3 + size_t(c);
                EXPECT_EQ(back[first], image[first]);
                for (size_t x = 1; x < 17; ++x) {
                    const size_t i = first + x * 3;
                    EXPECT_EQ(back[i], (image[i] & 0xFFFE) | (image[first] & 1)) << "y " << y << " c " << c;
                }
            }
    }
}

TEST_F(ImageCodec, BytePlanesHoldLowBytesThenHighBytes)
{
    Pixels image = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    Pixels encoded = image;
    ASSERT_TRUE(MP_EncodeRGB48(encoded.data(), 2, 1, 1));
    // Reading the buffer as raw bytes shows each channel's low bytes (R 02 08, G 04 0A, B 06 0C),
    // then the high bytes in the same channel order.
    const auto* bytes = reinterpret_cast<const uint8_t*>(encoded.data());
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 12),
              (std::vector<uint8_t>{0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B}));
    // Byte planes lose nothing, so the round trip must give back the exact input.
    EXPECT_EQ(roundTrip(image, 2, 1, 1), image);
}

TEST_F(ImageCodec, EachBitIsItsOwnStepInOrder)
{
    // Mode 3 and mode 11 equal their bits applied one at a time: 2, 1, (8)
    // to encode, (8), 1, 2 to decode.
    const int w = 21, h = 10;
    const Pixels image = randomPixels(size_t(w) * size_t(h) * 3, 9);
    for (int mode : {3, 11}) {
        Pixels together = image, apart = image;
        ASSERT_TRUE(MP_EncodeRGB48(together.data(), w, h, mode));
        for (int bit : {2, 1, 8}) {
            if (mode & bit) {
                ASSERT_TRUE(MP_EncodeRGB48(apart.data(), w, h, bit));
            }
        }
        EXPECT_EQ(together, apart) << "encode mode " << mode;
        const Pixels stored = together;
        ASSERT_TRUE(MP_DecodeRGB48(together.data(), w, h, mode));
        for (int bit : {8, 1, 2}) {
            if (mode & bit) {
                ASSERT_TRUE(MP_DecodeRGB48(apart.data(), w, h, bit));
            }
        }
        EXPECT_EQ(together, apart) << "decode mode " << mode;
        // The decoded image must differ from the stored encoding, so the decode step cannot have
        // been a no-op.
        EXPECT_NE(stored, together);
    }
}

TEST_F(ImageCodec, UniformBlockStoresOnlyItsDC)
{
    const Pixels block(64, 32768);
    Pixels coefficients(64, 0);
    // The last two arguments give the plane's width (also its row stride) and height; 8x8 means
    // exactly one block.
    MP_ForwardDCT8x8(block.data(), coefficients.data(), 8, 8);
    // 262144 in the orthonormal scale, divided by the stored unit of 64, is 4096; plus the offset
    // of 32767 this gives 36863. Zero coefficients are stored as the offset alone.
    EXPECT_EQ(coefficients[0], 36863);
    for (size_t i = 1; i < 64; ++i)
        EXPECT_EQ(coefficients[i], 32767) << "coefficient " << i;
}

TEST_F(ImageCodec, CoefficientsFollowTheOrthonormalTransformAndInvertClosely)
{
    // One stored unit is 64 in the orthonormal scale, so every coefficient
    // carries up to 32 of rounding; random blocks, the worst case, come back
    // within about 85 of their values.
    const int kPixelTolerance = 128;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Pixels block = randomPixels(64, seed);
        // Every fourth seed swaps the noise for a gentle gradient, 300 per column and 200 per row,
        // so low-frequency content is covered as well.
        if (seed % 4 == 0) // smooth blocks too, as photographs have them
            for (int i = 0; i < 64; ++i)
                block[size_t(i)] = uint16_t(20000 + 300 * (i % 8) + 200 * (i / 8) + int(seed));
        Pixels coefficients(64, 0);
        MP_ForwardDCT8x8(block.data(), coefficients.data(), 8, 8);
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                // The stored form is the reference coefficient over 64, rounded, plus 32767; one
                // unit of slack allows for the codec's own arithmetic.
                const double expected = std::round(referenceDCT(block.data(), 8, u, v) / 64.0) + 32767.0;
                EXPECT_NEAR(double(coefficients[size_t(v * 8 + u)]), expected, 1.0)
                    << "seed " << seed << " u " << u << " v " << v;
            }
        Pixels back(64, 0);
        MP_InverseDCT8x8(coefficients.data(), back.data(), 8, 8);
        for (size_t i = 0; i < 64; ++i)
            EXPECT_NEAR(int(back[i]), int(block[i]), kPixelTolerance) << "seed " << seed << " at " << i;
    }
}

// With 13x11 only the top-left 8x8 block is whole. The pixels to its right and below it must come
// through mode 8 untouched.
TEST_F(ImageCodec, GroupedModeTransformsFullBlocksAndKeepsTheMargins)
{
    const int w = 13, h = 11;
    const Pixels image = randomPixels(size_t(w) * size_t(h) * 3, 7);
    const Pixels back = roundTrip(image, w, h, 8);
    for (int c = 0; c < 3; ++c) {
        const Pixels plane = channel(image, c);
        Pixels expected = plane;
        // The expected block is the forward and then inverse transform of the plane, which mode 8
        // must reproduce exactly.
        MP_ForwardDCT8x8(plane.data(), expected.data(), w, h);
        // The inverse reads from a temporary copy of the coefficients while it writes into
        // expected, so source and target never overlap.
        MP_InverseDCT8x8(Pixels(expected).data(), expected.data(), w, h);
        const Pixels got = channel(back, c);
        bool blockChanged = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                if (x < 8 && y < 8) {
                    EXPECT_EQ(got[i], expected[i]) << "block " << x << "," << y;
                    blockChanged = blockChanged || got[i] != plane[i];
                } else {
                    EXPECT_EQ(got[i], plane[i]) << "margin " << x << "," << y;
                }
            }
        // Guards against a mode 8 that copies the image: the lossy transform must change at least
        // one block pixel.
        EXPECT_TRUE(blockChanged) << "the block went through the transform";
    }
}

TEST_F(ImageCodec, ImagesWithoutAFullBlockRoundTripUnchanged)
{
    const struct
    {
        int w, h;
    } sizes[] = {{13, 7}, {7, 13}, {7, 7}, {1, 1}};
    for (const auto& s : sizes)
        for (int mode : {4, 8}) {
            // The seed is derived from the size, so each shape gets its own image, and both modes
            // see the same image for a shape.
            const Pixels image = randomPixels(size_t(s.w) * size_t(s.h) * 3, unsigned(s.w * 100 + s.h));
            EXPECT_EQ(roundTrip(image, s.w, s.h, mode), image) << s.w << "x" << s.h << " mode " << mode;
        }
}

TEST_F(ImageCodec, GroupedModeOrdersCoefficientsByZigzagThenBlock)
{
    const int w = 16, h = 16;
    Pixels image(size_t(w) * size_t(h) * 3);
    // Each 8x8 quarter gets its own base level, channel offset and a pattern that depends on which
    // block it is in, so a coefficient landing in the wrong block or slot would show up.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) // four distinct blocks, each with structure of its own
                image[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(4000 * ((y / 8) * 2 + (x / 8) + 1) + 500 * c + 97 * ((x * (y / 8 + 1) + y * (x / 8 + 2)) % 11));
    Pixels encoded = image;
    ASSERT_TRUE(MP_EncodeRGB48(encoded.data(), w, h, 8));
    const size_t n = size_t(w) * size_t(h);
    for (int c = 0; c < 3; ++c) {
        const Pixels plane = channel(image, c);
        Pixels coefficients(n, 0);
        MP_ForwardDCT8x8(plane.data(), coefficients.data(), w, h);
        for (size_t k = 0; k < 64; ++k)
            for (size_t b = 0; b < 4; ++b) {
                const size_t v = size_t(kZigzag[k] / 8), u = size_t(kZigzag[k] % 8);
                // Block b is block row b / 2, block column b % 2. For example, k = 1 maps to u =
                // 1, v = 0; for b = 3 this is (8 + 0) * 16 + 8 + 1 = 137.
                const size_t at = ((b / 2) * 8 + v) * size_t(w) + (b % 2) * 8 + u;
                // Mode 8 output is planar: channel c fills n samples from c * n, and within it all
                // four blocks' k-th zigzag coefficients sit together at k * 4 + b.
                EXPECT_EQ(encoded[size_t(c) * n + k * 4 + b], coefficients[at]) << "c " << c << " k " << k << " b " << b;
            }
    }
}

TEST_F(ImageCodec, ResultDoesNotDependOnBandsOrThreads)
{
    // An odd size that is not a multiple of 8 gives partial blocks and uneven bands.
    const int w = 203, h = 77;
    const Pixels image = randomPixels(size_t(w) * size_t(h) * 3, 11);
    for (int mode : {1, 2, 3, 4, 8, 11}) {
        Pixels inline_ = image, banded = image;
        // The group value -1 is set against 5 for encoding and against 0 for decoding, and the
        // results must match byte for byte.
        ASSERT_TRUE(MP_EncodeRGB48(inline_.data(), w, h, mode, -1));
        ASSERT_TRUE(MP_EncodeRGB48(banded.data(), w, h, mode, 5));
        EXPECT_EQ(inline_, banded) << "encode mode " << mode;
        ASSERT_TRUE(MP_DecodeRGB48(inline_.data(), w, h, mode, -1));
        ASSERT_TRUE(MP_DecodeRGB48(banded.data(), w, h, mode, 0));
        EXPECT_EQ(inline_, banded) << "decode mode " << mode;
    }
}

TEST_F(ImageCodec, WithoutScratchTheImageStaysUntouched)
{
    // Mode 8 scratch is w * h * 6 bytes, which is 36,000,000 here, far above the 8 MiB cap set
    // below.
    const int w = 3000, h = 2000; // 36 MB of scratch
    Pixels image = randomPixels(size_t(w) * size_t(h) * 3, 3);
    const Pixels before = image;
    // Both flags start true, so a false can only come from the calls themselves.
    bool encoded = true, decoded = true;
    {
        // The cap lasts only until the closing brace, so the checks after the block run without
        // it.
        AddressSpaceLimit limit(8u << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        encoded = MP_EncodeRGB48(image.data(), w, h, 8, -1);
        // Decoding mode 3 must also fail under the cap, even though mode 2 alone needs no scratch.
        decoded = MP_DecodeRGB48(image.data(), w, h, 3, -1);
    }
    EXPECT_FALSE(encoded);
    EXPECT_FALSE(decoded);
    // Both calls must fail before they touch the pixels.
    EXPECT_TRUE(image == before);
    // Row differences alone need no scratch.
    EXPECT_EQ(MP_CodecScratchBytes(w, h, 2), 0u);
    EXPECT_EQ(MP_CodecScratchBytes(w, h, 8), size_t(w) * size_t(h) * 6);
}

} // namespace image_codec_test
