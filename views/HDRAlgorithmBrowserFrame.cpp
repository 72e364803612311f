// One frame of the variant browser: the targets smoothed, the grid laid out,
// each shown variant faded, grown, scaled into its cell and captioned, all
// drawn into the engine's scratch buffer, which becomes the view's pixmap.
#include "HDRAlgorithmBrowser.h"

#include "algorithmviewQLabel.h"
#include "algorithmviewQScrollArea.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// Per-frame colours that calcView fills from the style; this grey background stays whenever the
// border placeholder does not parse as hexadecimal.
struct HDRAlgorithmBrowser::SFrameColours
{
    QColor background{46, 46, 46};
    QColor border{0, 0, 0};
};

namespace {
// Green of the selected variant's dashed frame and of captions while comparing.
const QColor kBrowserGreen(128, 255, 128);

// A style colour placeholder as an RGB number; ok tells whether it was one.
QRgb BrowserStyleColour(const char* placeholder, bool* ok)
{
    // The theme turns the placeholder into colour text, read as hexadecimal, so text such as
    // 2E2E2E gives 0x2E2E2E; anything else leaves ok false and the value 0.
    const QString text = GUI::StyleTheme().applyStylePlaceholders(placeholder, GUI::eSTYLE_ALLGROUPS);
    return QRgb(text.toUInt(ok, 16));
}
} // namespace

// Runs once per timer tick: eases the shown zoom and centre toward their targets, redraws the
// shown variants into the shared scratch buffer, hands the result to the view label and updates
// the compress button. The size is multiplied in 64 bits so a large view cannot overflow int;
// without a buffer no frame is drawn, but the button is still updated.
void HDRAlgorithmBrowser::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    void* buffer = MP_GetBuffer(uint64_t(W) * uint64_t(H) * 4);
    if (buffer) {
        // The image wraps the scratch buffer without copying it, with rows of W*4 bytes as
        // Format_RGB32 needs.
        QImage picture(static_cast<uchar*>(buffer), W, H, W * 4, QImage::Format_RGB32);

        // Exponential easing: each tick covers a fixed share of the remaining gap, 0.005 times the
        // speed for zoom and 0.008 for the centre; with speed 1 and the zoom going from 1 to 2,
        // the first tick shows 1.005 and the next 1.009975.
        m_fShownZoom += (m_fZoom - m_fShownZoom) * m_fSpeed * 0.005f;
        m_fShownCentreX += (m_fCentreX - m_fShownCentreX) * m_fSpeed * 0.008f;
        m_fShownCentreY += (m_fCentreY - m_fShownCentreY) * m_fSpeed * 0.008f;

        SFrameColours colours;
        bool backgroundOk = false, borderOk = false;
        const QRgb background = BrowserStyleColour("STYLE_BACKGROUND+1", &backgroundOk);
        const QRgb border = BrowserStyleColour("STYLE_BORDERCOLOR", &borderOk);
        colours.border = QColor(border);
        if (borderOk)
            colours.background = QColor(background);
        // The buffer is shared scratch memory, so the whole frame is cleared before drawing.
        picture.fill(colours.background);

        {
            // The painter lives in its own scope so it has finished with the image before the
            // pixmap is made from it.
            QPainter painter(&picture);
            drawVariants(painter, colours);
        }
        const CThreadSafePixmap pixmap(&picture);
        // A null pixmap leaves the label showing its previous frame.
        if (!pixmap.m_Pixmap.isNull())
            m_pViewLabel->setPixmap(pixmap.m_Pixmap);
    }

    // A weight from 25 up to below 100 marks a variant that drawVariants is fading toward 25; the
    // first such one enables the compress button.
    bool deleted = false;
    for (int i = 0; i < m_iVariantCount && !deleted; ++i) {
        const float weight = m_Variants[size_t(i)].weight;
        deleted = weight >= 25.0f && weight < 100.0f;
    }
    m_pCompressButton->setEnabled(deleted);
}

// Each call advances every laid-out variant's fade and growth by one step, draws the visible ones
// with frames and captions, and records the variant under the mouse.
void HDRAlgorithmBrowser::drawVariants(QPainter& painter, const SFrameColours& colours)
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const int n = visibleVariantCount();
    // Orientation follows the first variant that has an image; with none, the landscape table is
    // used.
    bool landscape = true;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (variantHasImage(i)) {
            const SVariant& first = m_Variants[size_t(i)];
            landscape = first.width >= first.height;
            break;
        }
    const QSize grid = HDRAlgorithmBrowserGrid(n, landscape);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    // Half a cell in view units, for example 0.125 with four columns; the max guards against a
    // zero count.
    m_fMarginX = 0.5f / float(std::max(1, m_iColumns));
    m_fMarginY = 0.5f / float(std::max(1, m_iRows));

    // Holding the right button compares: the hovered cell shows the selected variant instead.
    const bool comparing = m_pScrollArea->rightButtonHeld();
    const QPoint mouse = m_pScrollArea->currentMousePosition();
    int hovered = -1;
    int drawnWidth = 0, drawnHeight = 0;
    // place counts only laid-out variants, so a variant faded to 0.5 or below gives up its cell
    // and later ones move forward.
    int place = 0;
    for (int i = 0; i < m_iVariantCount; ++i) {
        SVariant& v = m_Variants[size_t(i)];
        if (v.weight <= 0.5f)
            continue;
        const int column = place % m_iColumns;
        const int row = place / m_iColumns;
        ++place;

        // Weights from 25 to below 100 lose a tenth of their distance to 25 per frame (90 becomes
        // 83.5); weights below 25 lose a tenth of themselves (20 becomes 18) until they reach 0.5
        // and leave the grid; 100 and more are untouched.
        if (v.weight >= 25.0f && v.weight < 100.0f)
            v.weight -= (v.weight - 25.0f) * 0.1f;
        if (v.weight < 25.0f)
            v.weight -= v.weight * 0.1f;

        // Cell centre in 0..1, shifted by the shown centre and scaled about the view middle: with
        // two columns, centre 0.5 and zoom 1, column 0 lands at 0.25*W, and at zoom 2 at the left
        // edge.
        const float X =
            (((float(column) + 0.5f) / float(m_iColumns) - (1.0f - m_fShownCentreX)) * m_fShownZoom + 0.5f) * float(W);
        const float Y =
            (((float(row) + 0.5f) / float(m_iRows) - (1.0f - m_fShownCentreY)) * m_fShownZoom + 0.5f) * float(H);

        // Wraps the caller's bytes without a copy, with rows of width*3 bytes.
        const QImage image = variantHasImage(i) ? QImage(v.image, v.width, v.height, v.width * 3,
                                                         QImage::Format_RGB888)
                                                : QImage();
        // Without an image, a faint outlined box is drawn at the cell, sized like the last variant
        // drawn before it, so it is empty until one has been drawn.
        if (image.isNull()) {
            const QRect cell(int(X - float(drawnWidth) / 2.0f), int(Y - float(drawnHeight) / 2.0f), drawnWidth,
                             drawnHeight);
            painter.setOpacity(0.1);
            painter.fillRect(cell, QColor(16, 16, 16));
            painter.setOpacity(1.0);
            painter.setPen(QPen(colours.border));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            continue;
        }

        // fit scales the image into its cell; the maximum zoom is where the 95% fit reaches one
        // screen pixel per image pixel. A 1600x900 image in a 400x300 cell gives fit 0.25 and
        // maximum zoom about 4.21, and the clamp to 1 never enlarges past that. The last drawn
        // variant sets it.
        const int cw = W / m_iColumns;
        const int ch = H / m_iRows;
        const float fit = MP_minf(float(cw) / float(v.width), float(ch) / float(v.height));
        m_fMaxZoom = 1.0f / fit / 0.95f;
        const float scale = MP_clampf(fit * 0.95f * m_fShownZoom, 0.0f, 1.0f);
        // Growth rises by a step that shrinks with the index, so earlier variants appear first:
        // with 100 variants at speed 1, index 0 adds 0.002 per frame and index 99 about 0.0008.
        v.growth = MP_clampf(v.growth + std::pow(float(m_iVariantCount - i) / float(m_iVariantCount), 0.2f) *
                                            m_fSpeed * 0.002f,
                             0.05f, 1.0f);
        drawnWidth = int(scale * v.growth * float(v.width));
        drawnHeight = int(scale * v.growth * float(v.height));
        const int x0 = int(X - float(drawnWidth) / 2.0f);
        const int y0 = int(Y - float(drawnHeight) / 2.0f);
        const int x1 = int(X + float(drawnWidth) / 2.0f);
        const int y1 = int(Y + float(drawnHeight) / 2.0f);
        // The hover test is half-open and runs before the off-screen check; a later overlapping
        // variant wins.
        if (x0 <= mouse.x() && mouse.x() < x1 && y0 <= mouse.y() && mouse.y() < y1)
            hovered = i;
        // Off-screen variants are skipped only after their fade and growth have advanced.
        if (x1 < 0 || x0 > W || y1 < 0 || y0 > H)
            continue;

        // Weights of 100 and more draw fully opaque because the painter clamps opacity to 1;
        // fading weights draw fainter.
        const float opacity = v.weight / 100.0f;
        const QRect target(x0, y0, drawnWidth, drawnHeight);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(opacity);
        painter.drawImage(target, image);
        painter.setOpacity(1.0);

        // Missing names give an empty caption.
        QString caption = i < m_Names.size() ? m_Names[i] : QString();
        // Uses the previous frame's hover, since this frame's is stored only at the end; the
        // selected index is checked against the count before its entry is read.
        const bool showSelected = comparing && i == m_iHoveredVariant && m_iSelectedVariant >= 0 &&
                                  m_iSelectedVariant != i && m_iSelectedVariant < m_iVariantCount;
        if (showSelected) {
            caption = m_iSelectedVariant < m_Names.size() ? m_Names[m_iSelectedVariant] : QString();
            if (variantHasImage(m_iSelectedVariant)) {
                const SVariant& s = m_Variants[size_t(m_iSelectedVariant)];
                painter.setOpacity(opacity);
                painter.drawImage(target, QImage(s.image, s.width, s.height, s.width * 3, QImage::Format_RGB888));
                painter.setOpacity(1.0);
            }
        }
        painter.setBrush(Qt::NoBrush);
        // Selected gets a dashed green frame four pixels outside the image, hovered a white frame
        // on its edge.
        if (i == m_iSelectedVariant) {
            painter.setPen(QPen(kBrowserGreen, 2, Qt::DashLine));
            painter.setOpacity(0.5);
            painter.drawRect(QRect(QPoint(x0 - 4, y0 - 4), QPoint(x0 + drawnWidth + 3, y0 + drawnHeight + 3)));
            painter.setOpacity(1.0);
        }
        const bool isHovered = i == hovered;
        if (isHovered) {
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
            painter.setOpacity(0.75);
            painter.drawRect(QRect(QPoint(x0, y0), QPoint(x0 + drawnWidth - 1, y0 + drawnHeight - 1)));
            painter.setOpacity(1.0);
        }
        drawCaption(painter, caption, X, Y, drawnWidth, drawnHeight, isHovered, showSelected, opacity);
    }
    // Kept for the next frame's comparison test.
    m_iHoveredVariant = hovered;
}

// Centres the caption in a box 80% of the view wide and 10% high, placed 0.45 of the image height
// above the image's middle. It is drawn first as a dark shadow two pixels down-right, then in
// green when comparing, white when hovered, else grey. A 1200-wide view and a 280-wide image give
// point size 5 + min(12, 4) = 9.
void HDRAlgorithmBrowser::drawCaption(QPainter& painter, const QString& caption, float x, float y, int drawnWidth,
                                      int drawnHeight, bool hovered, bool comparing, float opacity) const
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const int grey = hovered ? 255 : 176;
    const float d = std::min(hovered ? 14.0f : 12.0f, float(drawnWidth) / 70.0f);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font("Arial");
    font.setPointSize(std::max(1, int(float(W) / 240.0f + d)));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setOpacity(opacity);
    const QRect box(int(x) - int(0.4f * float(W)), int(y - 0.45f * float(drawnHeight)) - int(0.05f * float(H)),
                    int(0.8f * float(W)), int(0.1f * float(H)));
    painter.setPen(QColor(16, 16, 16));
    painter.drawText(box.translated(2, 2), Qt::AlignCenter, caption);
    painter.setPen(comparing ? kBrowserGreen : QColor(grey, grey, grey));
    painter.drawText(box, Qt::AlignCenter, caption);
    painter.setOpacity(1.0);
}
