// The median over rows wider than one chunk, where the chunks between the
// edges read the source rows in place: the naive median bit for bit, with
// and without panorama wrap, for 1, 3 and 8 threads, in place or not, and at
// a strength and curve that mix.
#include "DenoiseTestSupport.h"
#include "MedianReference.h"

#include "engine/core/MP_State.h"

#include <string>

namespace median_wide_rows_test {

namespace {
using kit::Image;
using MedianWideRows = EngineTest;
constexpr const char* kMedian = "MP_calcPixelDeNoiseMedian";

// A restarted engine starts without panorama mode.
void restart(int threads, bool panorama)
{
    kit::restartEngine(threads);
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
}
} // namespace

TEST_F(MedianWideRows, InteriorChunksGiveTheNaiveMedian)
{
    // 777: chunks from 0 (edge), 256 and 512 (interior), 768 (edge); 519 and
    // 1030 put the last interior chunk right at the edge's limit.
    const std::pair<int, int> shapes[] = {{777, 5}, {519, 3}, {1030, 2}, {262, 4}};
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        for (const auto& [w, h] : shapes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (panorama ? " panorama" : ""));
            const Image src = kit::random(w, h, uint32_t(w + h), 0, 65535);
            const Image expected = medref::medianImage(src, w, h, panorama);
            for (int threads : {1, 3, 8}) {
                restart(threads, panorama);
                for (bool inPlace : {false, true})
                    ASSERT_EQ(kit::run(kMedian, src, w, h, dn::operatorRecord(1.0f), inPlace), expected)
                        << threads << " threads" << (inPlace ? ", in place" : "");
            }
            // A mixing strength and curve go through the same chunks.
            restart(1, panorama);
            const Image mixedOne = kit::run(kMedian, src, w, h, dn::operatorRecord(0.6f, 0.7f));
            restart(8, panorama);
            EXPECT_EQ(kit::run(kMedian, src, w, h, dn::operatorRecord(0.6f, 0.7f), true), mixedOne);
        }
    }
    MP_UI_SetPanoramaMode(0);
    kit::restartEngine(threads());
}

} // namespace median_wide_rows_test
