// The glow and scene kernels have no device twin: asked for the OpenCL CPU device, the
// runner computes them on the CPU, with the CPU driver's bytes.
#include "KernelRecordBuilder.h"
#include "OpenCLDeviceFixture.h"
#include "PixelTestSupport.h"

#include <algorithm>
#include <string>

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/pixels/MP_Textures.h"

using LightCpuDevice = DeviceTest;

TEST_F(LightCpuDevice, DeviceModeRunsTheCpuDriver)
{
    const int w = 57, h = 41;
    const Image src = noiseRGB48(w, h, 37);
    struct Case
    {
        const char* kernel;
        int colourSlot, layerSlot;
    };
    // 8-bit moon and fog pictures for the scene kernels that read them (the
    // fog's "Typ" 0.3 reads slot 522).
    for (int slot : {1, 522}) {
        MP_UI_AllocTexture(slot, 32, 32, 3, 0);
        auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
        for (int i = 0; i < 32 * 32 * 3; ++i)
            t[i] = uint8_t(100 + (i * 7) % 150);
    }
    for (const Case& c : {Case{"MP_calcPixelFire", 7, 8}, Case{"MP_calcPixelSmoke", 7, 8},
                          Case{"MP_calcPixelKirlian", 7, 8}, Case{"MP_calcPixelSoftKirlian", -1, 3},
                          Case{"MP_calcPixelFluidKirlian", -1, 3}, Case{"MP_calcPixelFlash", 7, 8},
                          Case{"MP_calcPixelStars", 4, 5}, Case{"MP_calcPixelTiltFog", 5, 6},
                          Case{"MP_calcPixelMoon", -1, 6}, Case{"MP_calcPixelRain", -1, 4},
                          Case{"MP_calcPixelPolarLight", 5, 6}}) {
        RecordBuilder b;
        for (int i = 0; i < 7; ++i)
            b.slider(i, 0.3f + 0.05f * float(i));
        if (c.colourSlot >= 0)
            b.colour(c.colourSlot, 0.7f, 0.3f, 0.1f);
        // The lines of lightning and fog, the horizon of the stars and the moon's place.
        const float line[4] = {0.3f, 0.1f, 0.6f, 0.9f};
        std::copy(line, line + 4, b.record().p[std::string(c.kernel) == "MP_calcPixelFlash" ? 6 : 4]);
        if (std::string(c.kernel) == "MP_calcPixelPolarLight")
            b.slider(0, 0.8f);
        if (std::string(c.kernel) == "MP_calcPixelStars")
            b.position(3, 0.5f, 0.7f).slider(0, 0.5f);
        if (std::string(c.kernel) == "MP_calcPixelMoon")
            b.position(5, 0.5f, 0.5f).slider(1, 0.5f);
        b.combo(c.layerSlot, 0.0f, 100.0f);
        MP_Params& p = b.record();
        p.previewscalingfactor = 1.0f;
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(c.kernel, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << c.kernel;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << c.kernel;
        // The record as the runner filled it, straight to the CPU driver.
        Image cpu(src.size(), 2);
        ASSERT_EQ(MP_CalcKernelByName(c.kernel, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(device, cpu) << c.kernel;
        EXPECT_NE(device, src) << c.kernel;
    }
    MP_UI_FreeTexture(1);
    MP_UI_FreeTexture(522);
}
