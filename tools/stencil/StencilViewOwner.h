#pragma once
// What the large stencil view and the overview read of the window that owns
// them: the image, the search quality, the new-stencil template and mode, and
// the two display images.
#include "tools/stencil/CStencilList.h"

class QPixmap;

class CStencilViewOwner
{
public:
    virtual ~CStencilViewOwner() = default;

    virtual SStencilImage Image() const = 0;
    virtual int Quality() const = 0;
    virtual bool ShowSources() const = 0;
    virtual bool NewStencilMode() const = 0;
    // Whether the pointer is over the window (stencils are drawn only then).
    virtual bool PointerInside() const = 0;
    virtual float TemplateRadius() const = 0;
    // 0: the corrected image for the large view, 1: the untouched image for
    // the overview; null while there is none.
    virtual const QPixmap* Pixmap(int index) = 0;
};
