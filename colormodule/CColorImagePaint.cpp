// The layer wheel's pictures: the resources all wheels share, the backdrop,
// the base ring, the ring shaded by the layer's selection, and the painting
// of rays, arcs and reference circles (grey for an inactive layer).
#include "CColorImage.h"

#include "CColorLayer.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colormodule/MP_ColorModule.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_StyleColors.h"
#include "toolkit/Helper_Colors.h"
#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ColorModule {

namespace {

// One of each for the whole program: all wheels' selection images wrap the
// one pixel buffer, so only one wheel renders at a time.
struct SWheelShared
{
    // The colour ring at the current side, made once and reused by every render.
    QImage baseWheel;
    // The radial backdrop behind the ring, rebuilt only when the side changes.
    QImage background;
    // The cached picture of an inactive wheel, converted to grey.
    QImage greyscale;
    // The pixels every wheel's selection image points into.
    Helper::CARGB32Buffer pixels;
    // Number of initialised wheels; shared resources are freed when it reaches 0.
    int initCount = 0;
};

SWheelShared& wheelShared()
{
    // Built on first use and kept for the rest of the program.
    static SWheelShared shared;
    return shared;
}

const QColor wheelBaseGrey(159, 159, 159);
const QColor wheelOuterRay(111, 111, 111);
const QColor wheelHighlight(255, 255, 255);
const QColor wheelThickCircle(31, 31, 31);
const QColor wheelThinCircle(63, 63, 63);
const QColor wheelBackdrop(23, 23, 23);

QColor wheelLabelBackground()
{
    QColor c(0, 0, 0);
    // Black when the style has no such placeholder.
    if (!GUI::StylePlaceholderColor(QStringLiteral("STYLE_BACKGROUND+2"), c))
        c = QColor(0, 0, 0);
    return c;
}

struct SWheelRenderJob
{
    const QRgb* base;
    QRgb* out;
    int width, height;
    float limit; // (R + 2)^2
    float brightness;
    float hueMin, hueMax, satMin, satMax, softness;
    int inverted;
};

void wheelRenderRows(const SWheelRenderJob& j, int first, int end)
{
    const int cx = (j.width - 1) / 2, cy = (j.height - 1) / 2;
    for (int y = first; y < end; ++y)
        for (int x = 0; x < j.width; ++x) {
            // Base pixels with zero alpha are skipped, so the output keeps what was there,
            // transparent after UpdateImage's fill.
            const size_t i = size_t(y) * j.width + x;
            const QRgb b = j.base[i];
            if (qAlpha(b) == 0)
                continue;
            const float dx = float(x - cx), dy = float(y - cy);
            const float d = dx * dx + dy * dy;
            float factor = 1.0f;
            // Pixels whose squared distance from the centre is below 2304 or beyond the limit keep
            // factor 1 and are copied unchanged.
            if (d >= 2304.0f && d <= j.limit) {
                const float r = float(qRed(b)) / 255.0f, g = float(qGreen(b)) / 255.0f, bl = float(qBlue(b)) / 255.0f;
                // The largest channel is the value handed to the colour weight.
                const float v = std::max(r, std::max(g, bl));
                const float w = MP_CM_GetColorWeight(r, g, bl, j.hueMin, j.hueMax, j.satMin, j.satMax, v, j.softness,
                                                     j.inverted, 0);
                // A weight of 0 dims to half the selection brightness and a weight of 1 keeps it
                // whole, so unselected colours stay visible.
                factor = std::clamp(0.5f * w + 0.5f, 0.5f, 1.0f) * j.brightness;
            }
            j.out[i] = qRgba(int(float(qRed(b)) * factor), int(float(qGreen(b)) * factor),
                             int(float(qBlue(b)) * factor), 255);
        }
}

} // namespace

int CColorImage::InitCount() { return wheelShared().initCount; }

bool CColorImage::HasSharedResources()
{
    const SWheelShared& s = wheelShared();
    // True while any of the four shared resources still holds memory.
    return s.pixels.GetCapacity() > 0 || !s.baseWheel.isNull() || !s.background.isNull() || !s.greyscale.isNull();
}

void CColorImage::Init()
{
    // Repeated calls are ignored, so each wheel counts once.
    if (m_bInitialised)
        return;
    ++wheelShared().initCount;
    std::cout << "ColorModule::CColorImage::CColorImage() - Init count: " << wheelShared().initCount << std::endl;
    m_bPointerInside = false;
    m_bGreyReady = false;
    m_MousePos = QPointF();
    m_iHovered = m_iDragged = eNONE;
    m_fAngleOffset = m_fLengthOffset = m_fHalfHueWidth = m_fHalfSatWidth = 0.0f;
    m_bInitialised = true;
}

void CColorImage::DeInit()
{
    if (!m_bInitialised)
        return;
    SWheelShared& s = wheelShared();
    // The count never drops below zero.
    s.initCount = std::max(0, s.initCount - 1);
    std::cout << "ColorModule::CColorImage::~CColorImage() - Init count: " << s.initCount << std::endl;
    CleanUp();
    m_bInitialised = false;
}

void CColorImage::CleanUp()
{
    std::cout << "ColorModule::CColorImage::CleanUp()" << std::endl;
    // The wheel's own view of the shared buffer is always dropped; the shared resources go only
    // once no wheel is left.
    m_Image = QImage();
    SWheelShared& s = wheelShared();
    if (s.initCount > 0)
        return;
    if (!HasSharedResources()) {
        std::cout << "ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources." << std::endl;
        return;
    }
    s.pixels.Destroy();
    s.baseWheel = QImage();
    s.background = QImage();
    s.greyscale = QImage();
    std::cout << "ColorModule::CColorImage::CleanUp() -> Shared resources destroyed." << std::endl;
}

bool CColorImage::UpdateBackground()
{
    SWheelShared& s = wheelShared();
    const SWheelGeometry g = Geometry();
    const int side = std::min(width(), height());
    // Rebuilt only when the square side changes; false means nothing was redrawn.
    if (side <= 0 || (s.background.width() == side && s.background.height() == side))
        return false;
    s.background = QImage(side, side, QImage::Format_ARGB32);
    s.background.fill(Qt::black);
    QPainter p(&s.background);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor labelBackground = wheelLabelBackground();
    const auto circle = [&](float radius, const QColor& colour) {
        p.setPen(QPen(colour, 1));
        p.setBrush(colour);
        GUI::DrawCircleF(&p, g.M, radius);
    };
    const float d0 = Helper::Distance(g.M, QPointF(contentsRect().topLeft()));
    const float d1 = g.R + 10.0f;
    // Filled circles from the corner distance down to 10 pixels beyond the rim, each smaller one
    // painted over the last, blending from the label background towards the backdrop by t²: k = 16
    // blends by 0.25.
    for (int k = 0; k < 32; ++k) {
        const float t = float(k) / 32.0f;
        const float radius = std::clamp(d0 + (d1 - d0) * t, std::min(d0, d1), std::max(d0, d1));
        circle(radius, Helper::BlendColors(labelBackground, wheelBackdrop, t * t));
    }
    circle(d1, wheelBackdrop);
    // Then 32 shrinking discs from radius 40 down to 1.25 fade back to the label background at the
    // centre.
    for (int k = 0; k < 32; ++k)
        circle(std::clamp(40.0f - 40.0f * float(k) / 32.0f, 0.0f, 40.0f),
               Helper::BlendColors(wheelBackdrop, labelBackground, float(k) / 32.0f));
    return true;
}

bool CColorImage::UpdateImage()
{
    SWheelShared& s = wheelShared();
    const int side = std::min(width(), height());
    // The colour ring is made again only when the side changes; if it cannot be drawn, nothing is
    // rendered.
    if (s.baseWheel.isNull() || s.baseWheel.width() != side || s.baseWheel.height() != side) {
        QImage base(std::max(side, 0), std::max(side, 0), QImage::Format_ARGB32);
        if (base.isNull() || !Helper::DrawColorWheel(base, 6.0f, SWheelGeometry::InnerRadius, {1.0f, 0.1f}, 1.0f, true,
                                                     false))
            return false;
        s.baseWheel = base;
        std::cout << "ColorModule::CColorImage(): Base color circle image generated." << std::endl;
    }
    const QSize size(side, side);
    // A QImage made from a raw pointer does not own it; comparing its bits with the buffer tells
    // whether this wheel still views the current shared buffer, which another wheel may have
    // recreated at a different size.
    if (s.pixels.GetSize() == size && s.pixels.GetCapacity() > 0 && m_Image.size() == size
        && m_Image.constBits() == reinterpret_cast<const uchar*>(s.pixels.HandleClearPolicy()))
        return Render(Settings().m_fSrcVal);
    if (s.pixels.GetSize() != size || s.pixels.GetCapacity() == 0) {
        s.pixels.CreateForSize(size, Helper::eCP_ON_CREATE); // throws for a side of 0 or less
        std::cout << "ColorModule::CColorImage(): Image buffer created." << std::endl;
    }
    // Each wheel wraps the same pixels, so rendering one wheel overwrites what any other wheel
    // showed.
    m_Image = QImage(reinterpret_cast<uchar*>(s.pixels.HandleClearPolicy()), side, side, QImage::Format_ARGB32);
    m_Image.fill(Qt::transparent);
    std::cout << "ColorModule::CColorImage(): image object created." << std::endl;
    return Render(Settings().m_fSrcVal);
}

bool CColorImage::Render(float srcValue)
{
    const SWheelShared& s = wheelShared();
    const int side = std::min(width(), height());
    const QSize size(side, side);
    // Any size mismatch, such as a ring not yet rebuilt, renders nothing.
    if (s.pixels.GetSize() != size || m_Image.size() != size || s.baseWheel.size() != size)
        return false;
    const SLayerSettings& l = Settings();
    const SWheelGeometry g = Geometry();
    SWheelRenderJob job{};
    job.base = reinterpret_cast<const QRgb*>(s.baseWheel.constBits());
    job.out = reinterpret_cast<QRgb*>(m_Image.bits());
    job.width = side;
    job.height = side;
    job.limit = (g.R + 2.0f) * (g.R + 2.0f);
    // Value 0 gives brightness 0.25, 0.5 gives 0.625, 1 gives 1.
    job.brightness = std::clamp(0.75f * srcValue + 0.25f, 0.25f, 1.0f);
    job.hueMin = l.m_fSrcHueMin;
    job.hueMax = l.m_fSrcHueMax;
    job.satMin = l.m_fSrcSatMin;
    job.satMax = l.m_fSrcSatMax;
    job.softness = l.m_fSrcSoftness;
    job.inverted = l.m_bInverted ? 1 : 0;
    // Rows 0 to side are split into bands run on the UI thread count; every band reads only the
    // base ring and writes its own rows.
    MP_RunViewBands<SWheelRenderJob, wheelRenderRows>(job, 0, side, MP_UI_GetThreadCount());
    return true;
}

void CColorImage::PaintWheel(QPainter& p, bool active)
{
    const SWheelShared& s = wheelShared();
    const QRect contents = contentsRect();
    const int side = std::min(width(), height());
    const QSize size(side, side);
    // Source mode replaces the pixels: black plus backdrop for the active wheel, plain
    // transparency for the grey picture.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (active) {
        p.fillRect(contents, Qt::black);
        if (s.background.size() == size)
            p.drawImage(contents, s.background);
    } else {
        p.fillRect(contents, Qt::transparent);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The selection is drawn only while the shared buffer matches this wheel's side.
    if (s.pixels.GetSize() == size && m_Image.size() == size)
        p.drawImage(contents, m_Image);

    const SLayerSettings& l = Settings();
    const SWheelGeometry g = Geometry();
    const float inner = SWheelGeometry::InnerRadius;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A thick dark pen then a thin lighter one, so each rim circle gets a dark border.
    for (const auto& [colour, width] : {std::pair{wheelThickCircle, 3}, std::pair{wheelThinCircle, 1}}) {
        p.setPen(QPen(colour, width));
        GUI::DrawCircleF(&p, g.M, g.R);
        GUI::DrawCircleF(&p, g.M, inner);
    }
    QColor dotted = wheelHighlight;
    dotted.setAlphaF(0.25f);
    p.setPen(QPen(dotted, 1, Qt::DotLine));
    // Dotted reference circles are drawn only when an arc is more than 5 pixels from the inner
    // ring or the rim.
    if (g.SatToRadius(l.m_fSrcSatMin) > inner + 5.0f)
        GUI::DrawCircleF(&p, g.M, g.SatToRadius(l.m_fSrcSatMin));
    if (g.SatToRadius(l.m_fSrcSatMax) < g.R - 5.0f)
        GUI::DrawCircleF(&p, g.M, g.SatToRadius(l.m_fSrcSatMax));

    const float rMin = g.SatToRadius(l.m_fSrcSatMin), rMax = g.SatToRadius(l.m_fSrcSatMax);
    // The ray parts outside the arcs light up only for their own handle; the part between the arcs
    // also lights up for the region.
    const auto ray = [&](float hue, int handle) {
        const float a = SWheelGeometry::HueToAngle(hue);
        const bool hovered = m_iHovered == handle;
        p.setPen(QPen(hovered ? wheelHighlight : wheelOuterRay, 3));
        p.drawLine(g.PointAt(a, inner), g.PointAt(a, rMin));
        p.drawLine(g.PointAt(a, rMax), g.PointAt(a, g.R));
        p.setPen(QPen(hovered || m_iHovered == eREGION ? wheelHighlight : wheelBaseGrey, 3));
        p.drawLine(g.PointAt(a, rMin), g.PointAt(a, rMax));
    };
    const auto arc = [&](float sat, int handle) {
        const float aMax = SWheelGeometry::HueToAngle(l.m_fSrcHueMax);
        // The arc runs from the max hue's angle across the normalised span to the min hue's angle.
        const float span = Helper::NormalizeAngle(SWheelGeometry::HueToAngle(l.m_fSrcHueMin) - aMax);
        p.setPen(QPen(m_iHovered == handle || m_iHovered == eREGION ? wheelHighlight : wheelBaseGrey, 3));
        GUI::DrawArcF(&p, g.M, g.SatToRadius(sat), aMax, span);
    };
    const float t = SWheelGeometry::Tolerance;
    // What is drawn last lies on top: near a ray the rays are drawn last, near an arc the arcs
    // are.
    if (g.NearHueRay(m_MousePos, l.m_fSrcHueMin, t) || g.NearHueRay(m_MousePos, l.m_fSrcHueMax, t)) {
        arc(l.m_fSrcSatMin, eSAT_MIN);
        arc(l.m_fSrcSatMax, eSAT_MAX);
        ray(l.m_fSrcHueMin, eHUE_MIN);
        ray(l.m_fSrcHueMax, eHUE_MAX);
    } else if (g.NearSatArc(m_MousePos, l.m_fSrcSatMin, l.m_fSrcHueMin, l.m_fSrcHueMax, t)
               || g.NearSatArc(m_MousePos, l.m_fSrcSatMax, l.m_fSrcHueMin, l.m_fSrcHueMax, t)) {
        ray(l.m_fSrcHueMin, eHUE_MIN);
        ray(l.m_fSrcHueMax, eHUE_MAX);
        arc(l.m_fSrcSatMin, eSAT_MIN);
        arc(l.m_fSrcSatMax, eSAT_MAX);
    } else {
        ray(l.m_fSrcHueMin, eHUE_MIN);
        arc(l.m_fSrcSatMin, eSAT_MIN);
        ray(l.m_fSrcHueMax, eHUE_MAX);
        arc(l.m_fSrcSatMax, eSAT_MAX);
    }
}

void CColorImage::paintEvent(QPaintEvent*)
{
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return;
    SWheelShared& s = wheelShared();
    // A wheel counts as active only while its layer is active and the widget is enabled; active
    // wheels paint afresh each time.
    const bool active = Settings().m_bActive && isEnabled();
    const int side = std::min(width(), height());
    if (active) {
        QPainter p(this);
        PaintWheel(p, true);
        return;
    }
    // A size change needs a new picture, which must then be painted again.
    if (s.greyscale.size() != contents.size()) {
        s.greyscale = QImage(contents.size(), QImage::Format_ARGB32);
        m_bGreyReady = false;
    }
    if (!m_bGreyReady) {
        {
            QPainter p(&s.greyscale);
            // Shifted so the contents' corner lands at the grey picture's origin.
            p.translate(-contents.topLeft());
            PaintWheel(p, false);
        }
        if (Helper::ConvertToGrey(s.greyscale)) {
            m_bGreyReady = true;
            std::cout << "ColorModule::CColorImage::paintEvent(): Greyscale image generated." << std::endl;
        }
    }
    // If the grey conversion failed, nothing is painted.
    if (!m_bGreyReady)
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(contents, Qt::black);
    if (s.background.width() == side && s.background.height() == side)
        p.drawImage(contents, s.background);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(contents, s.greyscale);
}

} // namespace ColorModule
