#include "IExposure.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "model/GuiThreadCall.h"
#include "model/ModelProgress.h"
#include "model/ReusedBuffers.h"

#include <QThread>

#include <algorithm>
#include <cstdlib>

std::atomic<int32_t> IExposure::s_iInstanceCount = 0;
uint32_t* IExposure::s_pDisplayBuffer = nullptr;
size_t IExposure::s_iDisplayBufferPixels = 0;
uint8_t IExposure::s_PreviewBackground[3] = {0, 0, 0};

IExposure::IExposure() { ++s_iInstanceCount; }

namespace {
// The display buffer serves the pictures the GUI thread shows (a worker
// thread's pixmap is made there too), so only that thread makes, grows or
// frees it: a batch worker loading or dropping its exposures meanwhile must
// not pull it from under a picture being drawn.
bool onDisplayThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void releaseDisplayBuffer()
{
    std::free(IExposure::s_pDisplayBuffer);
    IExposure::s_pDisplayBuffer = nullptr;
    IExposure::s_iDisplayBufferPixels = 0;
}
} // namespace

IExposure::~IExposure()
{
    releaseImages();
    if (--s_iInstanceCount != 0)
        return;
    if (onDisplayThread()) {
        releaseDisplayBuffer();
        return;
    }
    // Released by the GUI thread, unless an exposure was made meanwhile. The
    // worker does not wait: the GUI thread may be waiting for it.
    PostToGuiThread([] {
        if (s_iInstanceCount == 0)
            releaseDisplayBuffer();
    });
}

void IExposure::releaseImages()
{
    ReusedBuffers::Give(m_pImage);
    m_pImage = nullptr;
    ReusedBuffers::Give(m_pPreviewImage);
    m_pPreviewImage = nullptr;
}

void IExposure::ReportOutOfMemory()
{
    ModelProgress::Message(0, tr("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

uint32_t* IExposure::DisplayBufferFor(size_t pixels)
{
    if (s_pDisplayBuffer && s_iDisplayBufferPixels >= pixels)
        return s_pDisplayBuffer;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(pixels, 1, 4, &bytes) || bytes == 0)
        return s_pDisplayBuffer && pixels == 0 ? s_pDisplayBuffer : nullptr;
    auto* grown = static_cast<uint32_t*>(std::malloc(bytes));
    if (!grown)
        return nullptr;
    std::free(s_pDisplayBuffer);
    s_pDisplayBuffer = grown;
    s_iDisplayBufferPixels = pixels;
    return grown;
}

bool IExposure::AllocateBuffers()
{
    size_t imageBytes = 0, previewBytes = 0, displayPixels = 0;
    bool ok = MP_SafeBufferSize(uint64_t(std::max(0, m_iWidth)), uint64_t(std::max(0, m_iHeight)), 6, &imageBytes) &&
              MP_SafeBufferSize(uint64_t(std::max(0, m_iPreviewWidth)), uint64_t(std::max(0, m_iPreviewHeight)), 6,
                                &previewBytes) &&
              MP_SafeBufferSize(uint64_t(std::max(0, m_iWidth)), uint64_t(std::max(0, m_iHeight)), 1, &displayPixels);
    ok = ok && imageBytes > 0 && previewBytes > 0;
    if (ok) {
        // A buffer still held is replaced, not leaked.
        releaseImages();
        m_pImage = static_cast<uint16_t*>(ReusedBuffers::Take(imageBytes));
        m_pPreviewImage = static_cast<uint16_t*>(ReusedBuffers::Take(previewBytes));
        ok = m_pImage && m_pPreviewImage;
    }
    if (ok && onDisplayThread() && !s_pDisplayBuffer)
        ok = DisplayBufferFor(displayPixels) != nullptr;
    if (!ok) {
        ReportOutOfMemory();
        return false;
    }
    InitMaps();
    return true;
}
