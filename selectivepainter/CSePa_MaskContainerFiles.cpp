// Saving the selected mask as a grey image and loading one into it, through
// the main window's dialogs and image files.
#include "CSePa_MaskContainer.h"

#include "engine/core/MP_Types.h"
#include "mainwindow/HDRMainWindow.h"

#include <iostream>

namespace {
// Maps a loader result code to the name of its constant for the log line. Any code not listed
// prints as the unknown marker.
const char* SePaResultName(int result)
{
    switch (result) {
    case MP_SUCCESS:
        return "MP_SUCCESS";
    case MP_NOPATH:
        return "MP_NOPATH";
    case MP_NORESOLUTION:
        return "MP_NORESOLUTION";
    case MP_ZEROPOINTER:
        return "MP_ZEROPOINTER";
    case MP_OUTOFMEMORY:
        return "MP_OUTOFMEMORY";
    default:
        return "___UNKNOWN___";
    }
}
} // namespace

bool CSePa_MaskContainer::SaveSelectedMask()
{
    // Null unless the container is ready, the selection is valid and the mask is usable. The main
    // window is needed as well, because it runs the file dialog and writes the image.
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !g_pMainWindow)
        return false;
    const QSize s = mask->GetSize();
    std::cout << "CSePa_MaskContainer::SaveSelectedMask() -> Resolution: " << s.width() << "/" << s.height()
              << std::endl;
    // The main window gets the mask's width, height and raw 16-bit values, and its answer is
    // passed back as the result.
    return g_pMainWindow->saveMaskImage(s.width(), s.height(), mask->ConstValues());
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !g_pMainWindow)
        return false;
    // An empty path, such as from a cancelled dialog, returns false and leaves the mask untouched.
    const QString path = g_pMainWindow->getImageOpenName();
    if (path.isEmpty())
        return false;
    const QSize s = mask->GetSize();
    // The loader writes the mask only when the whole picture was read.
    const int result = g_pMainWindow->LoadImageToGrey16(path, s.width(), s.height(), mask->Values());
    // Only a successful load marks the mask as having content and as active. The coloured image is
    // then refreshed through UpdateMaskImage with a default area, and the result code is logged
    // either way.
    if (result == MP_SUCCESS) {
        mask->m_pState->m_bHasContent = true;
        mask->m_pState->m_bActive = true;
        UpdateMaskImage(SSePa_BrushArea());
    }
    std::cout << "CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: " << s.width() << "/" << s.height()
              << "    Result: " << SePaResultName(result) << std::endl;
    return result == MP_SUCCESS;
}
