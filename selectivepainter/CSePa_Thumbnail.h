#pragma once
// A push button that shows a small picture as its icon: a composite image,
// a texture, a checkerboard placeholder or nothing. It remembers the form it
// drew last and redraws only when the wanted form differs.
#include "toolkit/GUI_OpacityWidgets.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <cstdint>

// What a thumbnail is to show.
struct SSePa_ThumbnailContent
{
    bool m_bSelected = false;
    bool m_bExists = false;
    int32_t m_iTextureId = -1;
    SImageView m_View;
};

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
public:
    enum EForm : int
    {
        eFORM_NONE = 1,
        eFORM_PLACEHOLDER = 2,
        eFORM_IMAGEVIEW = 3,
        eFORM_TEXTURE = 4,
    };

    // placeholder: an empty thumbnail shows the checkerboard instead of no icon.
    CSePa_Thumbnail(QWidget* parent, bool placeholder);

    void ShowNothing();
    void ShowImageView(const SSePa_ThumbnailContent& content);
    void ShowTexture(const SSePa_ThumbnailContent& content);
    // Draws the wanted form when it differs from the drawn one.
    void ApplyDisplay();

    int DrawnForm() const { return m_iDrawnForm; }
    int WantedForm() const { return m_iWantedForm; }
    // The next ApplyDisplay draws again whatever form is wanted.
    void ResetDrawnForm() { m_iDrawnForm = 0; }

    // Written directly by the texture selector before it applies.
    SSePa_ThumbnailContent m_Content;
    int m_iWantedForm = 0;

private:
    void DrawPlaceholder();
    void DrawImageView();
    void DrawTexture();

    bool m_bPlaceholder;
    int m_iDrawnForm = 0;
};
