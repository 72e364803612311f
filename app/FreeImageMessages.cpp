#include "StartupSteps.h"

#include "model/exposure/DecoderMessages.h"

#include <FreeImage.h>

namespace {
void printToStdout(int format, const char* message)
{
    printFreeImageMessage(stdout, format, message);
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

// The handler is the model's: it hands a message to the load on the thread
// that caused it (which fails on damage and logs once per file) and prints
// the rest here.
void installFreeImageMessageHandler() { SetDecoderMessageLog(printToStdout); }
