/*
 * Draws the thumbnail's icon in one of four forms: nothing, a checkerboard placeholder, a scaled
 * composite image or a texture. The Show methods store the content and the wanted form, and
 * ApplyDisplay calls the matching drawing method and then records that form as drawn.
 * ShowImageView and ShowTexture clear the drawn form, so new content of the same form is redrawn.
 * ShowNothing keeps the drawn form, so repeating it does no work. Image and texture drawing share
 * two scratch buffers at file scope across all thumbnails.
 */
#include "CSePa_Thumbnail.h"

#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_ToolViews.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/Helper_Exceptions.h"
#include "toolkit/Helper_Geometry.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <iostream>

namespace {
// Shared by every thumbnail; they only grow, so a grid of cells allocates once.
Helper::CRGB48Buffer& sePaThumbRGB48()
{
    // A function-local static is created on the first call and then lives for the rest of the
    // program, so all thumbnails use the same buffer.
    static Helper::CRGB48Buffer buffer;
    return buffer;
}
Helper::CGrowingBuffer<unsigned int>& sePaThumbPixels()
{
    static Helper::CGrowingBuffer<unsigned int> buffer;
    return buffer;
}

// The theme's selection colour as the main window resolves it; false without
// a main window or when the text is no hexadecimal RGB value.
bool sePaThumbSelectionColour(QColor& colour)
{
    if (!g_pMainWindow)
        return false;
    const QString text = g_pMainWindow->applyStylePlaceholders("STYLE_SELECTCOLOR", GUI::eSTYLE_ALLGROUPS).trimmed();
    bool ok = false;
    // Example: "3FA0FF" parses and has six characters, so it is accepted. "FFF" parses but is
    // rejected by its length.
    const uint rgb = text.toUInt(&ok, 16);
    if (!ok || text.size() != 6)
        return false;
    // The theme gives only RGB, so an alpha of 0xFF is added and the colour is fully opaque.
    colour = QColor::fromRgb(QRgb(0xFF000000u | rgb));
    return true;
}

QIcon sePaThumbIcon(const QImage& image)
{
    CThreadSafePixmap pixmap(&image);
    return QIcon(pixmap.m_Pixmap);
}
} // namespace

CSePa_Thumbnail::CSePa_Thumbnail(QWidget* parent, bool placeholder)
    : GUI::COpacityPushButton(parent), m_bPlaceholder(placeholder)
{
}

void CSePa_Thumbnail::ShowNothing()
{
    m_Content = SSePa_ThumbnailContent();
    // The constructor's placeholder flag decides whether an empty thumbnail shows the checkerboard
    // or no icon at all.
    m_iWantedForm = m_bPlaceholder ? eFORM_PLACEHOLDER : eFORM_NONE;
    ApplyDisplay();
}

void CSePa_Thumbnail::ShowImageView(const SSePa_ThumbnailContent& content)
{
    if (!content.m_View.IsValid()) {
        ShowNothing();
        return;
    }
    m_Content = content;
    m_iWantedForm = eFORM_IMAGEVIEW;
    // 0 matches no form, so ApplyDisplay redraws even when the previous content had the same form.
    m_iDrawnForm = 0;
    ApplyDisplay();
}

void CSePa_Thumbnail::ShowTexture(const SSePa_ThumbnailContent& content)
{
    if (content.m_iTextureId < 0) {
        ShowNothing();
        return;
    }
    m_Content = content;
    m_iWantedForm = eFORM_TEXTURE;
    m_iDrawnForm = 0;
    ApplyDisplay();
}

void CSePa_Thumbnail::ApplyDisplay()
{
    if (m_iWantedForm == m_iDrawnForm)
        return;
    try {
        switch (m_iWantedForm) {
        case eFORM_NONE:
            // The icon is set only when there is one to clear.
            if (!icon().isNull())
                setIcon(QIcon());
            break;
        case eFORM_PLACEHOLDER:
            DrawPlaceholder();
            break;
        case eFORM_IMAGEVIEW:
            DrawImageView();
            break;
        case eFORM_TEXTURE:
            DrawTexture();
            break;
        default:
            break;
        }
    } catch (const Helper::CExceptionInvalidParameter& e) {
        // A picture too thin to fit the icon: the old icon stays.
        std::cout << "CSePa_Thumbnail::ApplyDisplay() -> " << e.what() << std::endl;
    }
    // The form is recorded even when a drawing method returned early or threw. The same wanted
    // form is then skipped until a Show call or ResetDrawnForm clears it.
    m_iDrawnForm = m_iWantedForm;
}

void CSePa_Thumbnail::DrawPlaceholder()
{
    const QSize s = iconSize();
    const int w = s.width();
    const int h = s.height();
    // Icons smaller than 10 pixels on either side keep their current picture.
    if (w < 10 || h < 10)
        return;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(88, 88, 88));
    // The square side is an eighth of the longer side, but at least 16. For a 64x64 icon this
    // gives 8, raised to 16, so only rows and columns 0 to 3 lie inside. For 200x120 the side is
    // 25, and rows 0 to 4 lie inside. Squares whose row plus column is odd get the light grey, so
    // the top-left square keeps the dark fill.
    const int q = std::max(std::max(w, h) / 8, 16);
    QPainter painter(&image);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int x = col * q;
            const int y = row * q;
            if (x >= w || y >= h || (row + col) % 2 == 0)
                continue;
            // The last row and column reach one pixel further.
            painter.fillRect(x, y, q + (col == 7 ? 1 : 0), q + (row == 7 ? 1 : 0), QColor(168, 168, 168));
        }
    }
    painter.end();
    setIcon(sePaThumbIcon(image));
}

void CSePa_Thumbnail::DrawImageView()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || !m_Content.m_View.IsValid())
        return;
    const QSize view = m_Content.m_View.m_Size;
    const QSize target = Helper::FitSizeToAspect(s, view, 0);
    if (target.width() <= 0 || target.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    Helper::CRGB48Buffer& rgb = sePaThumbRGB48();
    // The RGB48 buffer only grows, taking the larger width and the larger height separately. With
    // a buffer of 100x50 and a target of 64x80, it is recreated at 100x80.
    const QSize grown = target.expandedTo(rgb.GetSize());
    if (rgb.GetSize() != grown)
        rgb.CreateForSize(grown, Helper::eCP_ON_CREATE);
    Helper::CGrowingBuffer<unsigned int>& pixels = sePaThumbPixels();
    // The ARGB buffer is sized to exactly one unsigned int per target pixel.
    pixels.tCreate(uint32_t(target.width()) * uint32_t(target.height()), Helper::eCP_ON_CREATE);
    uint16_t* scaled = rgb.HandleClearPolicy();
    unsigned int* argb = pixels.HandleClearPolicy();
    if (!scaled || !argb)
        return;
    const float tw = float(target.width());
    const float th = float(target.height());
    // The whole view, from its origin to its full width and height, is scaled to the target size
    // into the 48-bit buffer. That buffer is then converted to ARGB32.
    MP_MT_CropAndScaleRGB48(tw, th, tw, float(view.width()), float(view.height()), 0.0f, 0.0f, float(view.width()),
                            float(view.height()), m_Content.m_View.m_pData, scaled);
    MP_MT_ConvertRGB48ToARGB32(target.width(), target.height(), scaled, argb);
    // QImage wraps the shared ARGB buffer without copying it, at four bytes per pixel per row. The
    // icon is therefore built right away, before another thumbnail can draw into the same buffer.
    const QImage image(reinterpret_cast<const uchar*>(argb), target.width(), target.height(), target.width() * 4,
                       QImage::Format_ARGB32);
    setIcon(sePaThumbIcon(image));
}

void CSePa_Thumbnail::DrawTexture()
{
    const QSize s = iconSize();
    const int w = s.width();
    const int h = s.height();
    if (w < 10 || h < 10 || m_Content.m_iTextureId < 0)
        return;
    if (w <= 0 || h <= 0)
        throw Helper::CExceptionInvalidParameter();
    Helper::CGrowingBuffer<unsigned int>& pixels = sePaThumbPixels();
    pixels.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_ON_CREATE);
    unsigned int* argb = pixels.HandleClearPolicy();
    // Any result other than 1 from the texture drawer leaves the current icon unchanged.
    if (!argb || MP_DrawTextureThumbnail(w, h, argb, m_Content.m_iTextureId) != 1)
        return;
    QImage image(reinterpret_cast<uchar*>(argb), w, h, w * 4, QImage::Format_ARGB32);
    QColor selection;
    // The outline needs both the selected flag and a selection colour the theme can resolve.
    // Without either, the plain texture is shown.
    if (m_Content.m_bSelected && sePaThumbSelectionColour(selection)) {
        QPainter painter(&image);
        painter.setBrush(Qt::NoBrush);
        // Outlines from (i, i) to (w - 2 - i, h - 2 - i): two in the selection
        // colour, a dark one inside them.
        for (int i = 0; i < 3; ++i) {
            painter.setPen(i < 2 ? selection : QColor(46, 46, 46));
            // On a 64x64 icon the three rectangles span 0 to 62 and 1 to 61 in the selection
            // colour, and 2 to 60 in dark grey. They are painted straight into the shared buffer
            // that the image wraps.
            painter.drawRect(i, i, w - 2 - 2 * i, h - 2 - 2 * i);
        }
    }
    setIcon(sePaThumbIcon(image));
}
