#include "StartupSteps.h"

#include <FreeImage.h>

namespace {
void freeImageMessageHandler(FREE_IMAGE_FORMAT format, const char* message)
{
    printFreeImageMessage(stdout, int(format), message);
}
} // namespace

void printFreeImageMessage(std::FILE* out, int format, const char* message)
{
    std::fprintf(out, "\n*** ");
    if (format != FIF_UNKNOWN) {
        // Numbers outside the plugin list have no name.
        if (const char* name = FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format)))
            std::fprintf(out, "%s Format\n", name);
    }
    std::fprintf(out, "%s\n", message ? message : "");
    std::fprintf(out, " ***\n");
}

void installFreeImageMessageHandler()
{
    FreeImage_SetOutputMessage(freeImageMessageHandler);
}
