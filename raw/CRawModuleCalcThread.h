#pragma once
// The worker of the RAW adjust window's previews: develops one buffer with the
// RAW filter chain on a copy of the adjustment values. One exists at a time.
#include "model/SRawModuleData.h"

#include <QSize>
#include <QThread>

// One RGB48 buffer, interleaved R, G, B, 16 bits each; the pixels are not owned.
struct SRawModuleBufferDesc
{
    unsigned short* pData = nullptr;
    QSize size{0, 0};
    bool IsValid() const { return pData && size.width() > 0 && size.height() > 0; }
};

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    struct SCalcDesc
    {
        // Null descriptors and values reset to version 1.0 with every value 0.
        SCalcDesc();
        SCalcDesc(const SRawModuleBufferDesc& source, const SRawModuleBufferDesc& result, const SRawModuleData& data);
        SRawModuleBufferDesc source;
        SRawModuleBufferDesc result;
        SRawModuleData data;
    };

    CRawModuleCalcThread(QObject* parent, const SCalcDesc& desc);
    ~CRawModuleCalcThread() override;

protected:
    // Nothing without a current series or unless both buffers are valid and of
    // one size; the chain copies the source into the result and develops it.
    void run() override;

private:
    SCalcDesc m_Desc;
};

// The calculation thread that exists at the moment, or null.
extern CRawModuleCalcThread* g_pRawModuleCalcThread;
