#pragma once
// Full-size buffers handed from one image to the next while a run over many
// images goes on (the batch): an exposure's picture, the series' result and
// the writer's bitmap are freed after every image and allocated again at the
// same size for the next one, and memory the system hands out afresh is
// faulted in page by page, which costs more than the work on many images.
// Outside a run every buffer is freed at once, as before. New buffers ask the
// system for large pages, which fault in far fewer times.

#include <cstddef>

namespace ReusedBuffers
{
// Like malloc: a kept buffer that holds `bytes` (and not much more) when there
// is one, else a new one (in large pages from 4 MB on). Its contents are not
// defined.
void* Take(size_t bytes);
// Like free: the buffer is kept for a later Take while a run is open, and
// freed otherwise. Any malloc'd buffer may be given; null is ignored.
void Give(void* buffer);

// While one of these lives, given buffers are kept. A run that meets images
// of another size keeps the newest buffers only: the oldest are freed when
// more than a few are kept. The last one to end frees every kept buffer.
class Run
{
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
};

// Buffers kept now (for the tests).
size_t KeptCount();
} // namespace ReusedBuffers
