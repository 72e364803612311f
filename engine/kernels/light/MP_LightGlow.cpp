// The glow kernels' file: its job context and band template.
#include "MP_LightFrame.h"

namespace mp_light {

KernelFile& glowFile()
{
    static KernelFile file;
    return file;
}

} // namespace mp_light
