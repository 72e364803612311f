// The position picker: construction by type and screen class, the value and
// default blocks, the marker constraints, the mouse on the picture, the
// spin boxes and the picture itself.
#include "HDRPositionPicker.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_PickerImage.h"
#include "engine/steps/MP_ColorWheel.h"
#include "model/CThreadSafePixmap.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The screen class: 50 below 2560 pixels of screen width, 100 from 2560, 150 from 3840.
int PickerScreenClass()
{
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 150 : w >= 2560 ? 100 : 50;
}

// Uses the same 3840-pixel threshold as screen class 150; it chooses font sizes, button sides and
// widths.
bool PickerLargeScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

// Wraps the text as a heading paragraph followed by an empty paragraph, in rich text.
QString PickerToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// Collapses the arrow buttons to zero size; buildControls appends this to each spin box's own
// style sheet.
const char* const kHiddenArrowsStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// How many markers of a type the pointer can catch.
unsigned HitTestPoints(int type)
{
    // The count is how many leading point pairs of m_afValues mouseMove tests. A line catches
    // points 0 and 1, a spline catches SplinePoints, and any other type catches all PointCount.
    switch (type) {
    case HDRPositionPicker::ePosition:
    case HDRPositionPicker::eColor: return 1;
    case HDRPositionPicker::eLine: return 2;
    case HDRPositionPicker::eLinePoint: return 3;
    case HDRPositionPicker::eSpline: return HDRPositionPicker::SplinePoints;
    default: return HDRPositionPicker::PointCount;
    }
}

float PointDistance(float x0, float y0, float x1, float y1)
{
    return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

// A colour (0..255) into a block: its nearest colour-field point and the
// colour as fractions.
void StoreColor(int red, int green, int blue, float* block)
{
    const float r = float(red) / 255.0f, g = float(green) / 255.0f, b = float(blue) / 255.0f;
    // Produces the same five-value layout that setPoint writes for a colour picker: the wheel
    // position first, then r, g and b.
    MP_ColorWheelFromRGB(r, g, b, &block[0], &block[1]);
    block[2] = r;
    block[3] = g;
    block[4] = b;
}

// A colour fraction 0..1 as the picker's 0..255, truncated.
int ColorByte(float fraction)
{
    // For example, 0.999 gives 254 and 1.0 gives 255.
    return int(fraction * 255.0f);
}
} // namespace

// Builds the title, the stacked controls page, the optional pipette and position buttons, the spin
// boxes, the spline extras and the picture, each only for the types that use it; buildControls
// then chooses what is visible.
HDRPositionPicker::HDRPositionPicker(int type, const QString& name, QGroupBox* parent, int presetKind)
    : QWidget(parent)
{
    const int s = PickerScreenClass();
    const bool large = PickerLargeScreen();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With SetFixedSize the widget takes its layout's size hint, so it resizes as children are
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout();
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);

    // Geometry pickers get no title label, so title() returns an empty string for them.
    if (type != eGeometry) {
        m_pTitleLabel = new QLabel(name, this);
        m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pTitleLabel->setStyleSheet(large ? "font-size: 18px;" : "font-size: 14px;");
        top->addWidget(m_pTitleLabel, 1);
    }

    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(large ? 220 : 120);
    top->addWidget(m_pStack, 2);
    m_pControlsPage = new QWidget(m_pStack);
    auto* controls = new QHBoxLayout(m_pControlsPage);
    controls->setSpacing(0);
    controls->setContentsMargins(2, 2, 2, 2);
    controls->setAlignment(Qt::AlignRight);
    m_pStack->addWidget(m_pControlsPage);

    // Both buttons start hidden; buildControls shows the position button for ePosition and the
    // pipette for eColor. Line pickers keep both hidden because their whole stack is hidden.
    if (type != eSpline && type != eGeometry) {
        const int side = large ? 30 : 22;
        m_pPipetteButton = new QPushButton(m_pControlsPage);
        m_pPipetteButton->setIcon(QIcon::fromTheme("Pipette", QIcon()));
        m_pPipetteButton->setToolTip(PickerToolTip(tr("Pipette")));
        m_pPositionButton = new QPushButton(m_pControlsPage);
        m_pPositionButton->setIcon(QIcon::fromTheme("PositionPicker", QIcon()));
        m_pPositionButton->setToolTip(PickerToolTip(tr("tooltip Position Picker Position Pick Button")));
        for (QPushButton* button : {m_pPipetteButton, m_pPositionButton}) {
            button->setCheckable(true);
            button->hide();
            button->setFixedSize(side, side);
            controls->addWidget(button);
        }
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    // The 0..255 range suits colour channels; for a position picker, adaptToImage later raises the
    // maxima to the image's width and height.
    if (type == ePosition || type == eColor) {
        for (size_t i = 0; i < m_aSpinBoxes.size(); ++i) {
            m_aSpinLabels[i] = new QLabel("#:", m_pControlsPage);
            m_aSpinLabels[i]->setFixedWidth(20);
            m_aSpinLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            controls->addWidget(m_aSpinLabels[i]);
            auto* box = new GUI::CSpinBox(m_pControlsPage);
            box->setFixedWidth(large ? 50 : 40);
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            box->setRange(0, 255);
            box->setContextMenuPolicy(Qt::NoContextMenu);
            // With keyboard tracking off, valueChanged fires once on Enter or focus loss rather
            // than on each keystroke, so the handler sees whole numbers.
            box->setKeyboardTracking(false);
            controls->addWidget(box);
            connect(box, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
            m_aSpinBoxes[i] = box;
        }
    }

    if (type == eSpline)
        buildSplinePresetCombo(presetKind);
    if (type != eGeometry) {
        m_pPicture = new HDRPositionPickerLabel(this);
        m_pPicture->setMouseTracking(true);
        m_pPicture->setScaledContents(false);
        // The side is the screen class plus 233, so 283, 333 or 383 pixels; adaptToImage may later
        // lower the height.
        m_pPicture->setFixedSize(s + 233, s + 233);
        layout->addWidget(m_pPicture);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPicture, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }
    if (type == eSpline)
        buildSplineButtons(layout);

    // This must run after the widgets above exist, because it dereferences the spin boxes and
    // buttons that only the matching types create.
    buildControls(type);
    m_bShownOnce = false;
}

HDRPositionPicker::~HDRPositionPicker() = default;

void HDRPositionPicker::buildControls(int type)
{
    const bool large = PickerLargeScreen();
    const char* const labelStyle = large ? "font-size: 14px;" : "font-size: 11px;";
    switch (type) {
    case ePosition:
        m_pStack->setCurrentWidget(m_pControlsPage);
        for (size_t i = 0; i < m_aSpinBoxes.size(); ++i) {
            m_aSpinBoxes[i]->setStyleSheet(kHiddenArrowsStyle);
            m_aSpinLabels[i]->setStyleSheet(labelStyle);
        }
        // Only X and Y are used, so the third label and box are hidden.
        m_aSpinLabels[0]->setText(" X:");
        m_aSpinLabels[1]->setText(" Y:");
        m_aSpinLabels[2]->hide();
        m_aSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eLine:
    case eLinePoint:
    case eGeometry: m_pStack->hide(); break;
    // The controls page is index 0; spline pickers show page 1 instead.
    case eSpline: m_pStack->setCurrentIndex(1); break;
    case eColor: {
        m_pStack->setCurrentWidget(m_pControlsPage);
        m_pStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        // A colour picker shows one blank label before its three boxes. Each box gets a border in
        // its channel's colour.
        m_aSpinLabels[0]->setText(" ");
        m_aSpinLabels[0]->setStyleSheet(labelStyle);
        m_aSpinLabels[1]->hide();
        m_aSpinLabels[2]->hide();
        const char* const colours[3] = {"red", "green", "blue"};
        for (size_t i = 0; i < m_aSpinBoxes.size(); ++i)
            m_aSpinBoxes[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(colours[i]) +
                kHiddenArrowsStyle);
        break;
    }
    default: break;
    }
    // The type is stored last. setPoint, constrainPoint, hit testing and drawing all branch on it.
    m_iType = type;
}

// The page style is reapplied on every show, and adjustSize runs only on the first. A picture
// marked stale by updatePicture while hidden is drawn here.
void HDRPositionPicker::showEvent(QShowEvent* event)
{
    m_pControlsPage->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        ".QWidget { background-color: #STYLE_BOXCOLOR+1; }", GUI::eSTYLE_ALLGROUPS));
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        adjustSize();
    }
    QWidget::showEvent(event);
    if (m_bPictureStale)
        updatePicture();
}

QString HDRPositionPicker::title() const
{
    return m_pTitleLabel ? m_pTitleLabel->text() : QString();
}

void HDRPositionPicker::setPoint(float x, float y, unsigned i)
{
    // A colour picker takes x and y as a wheel position whatever i is. The channels pass through
    // whole bytes, so the stored fractions match what the boxes show: r 0.5 becomes 127 and is
    // stored as 0.498.
    if (m_iType == eColor) {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_ColorWheelToRGB(x, y, &r, &g, &b);
        const int red = ColorByte(r), green = ColorByte(g), blue = ColorByte(b);
        m_afValues[0] = x;
        m_afValues[1] = y;
        m_afValues[2] = float(red) / 255.0f;
        m_afValues[3] = float(green) / 255.0f;
        m_afValues[4] = float(blue) / 255.0f;
        showColorInSpinBoxes(red, green, blue);
        return;
    }
    // Indices past PointCount are ignored.
    if (i >= PointCount)
        return;
    m_afValues[2 * i] = x;
    m_afValues[2 * i + 1] = y;
    // Only point 0 of a position picker is mirrored into the boxes. The signals are blocked so
    // that setValue does not re-enter spinboxEditingFinished and emit valueUpdated; for example,
    // with maximum 1920 and x 0.5 the box shows 960.
    if (m_iType == ePosition && i == 0) {
        for (int k = 0; k < 2; ++k) {
            GUI::CSpinBox* box = m_aSpinBoxes[size_t(k)];
            const QSignalBlocker block(box);
            // int((maximum + 1) * 1.0) lands above the range: the box clamps it.
            box->setValue(int(float(box->maximum() + 1) * (k == 0 ? x : y)));
        }
    }
}

// Constrains, stores and redraws in that order; setPoint alone does neither the constraint nor the
// drawing.
void HDRPositionPicker::movePoint(float x, float y, unsigned i)
{
    constrainPoint(x, y, i);
    setPoint(x, y, i);
    updatePicture();
}

// The null check is needed because spin boxes exist only for position and colour pickers.
void HDRPositionPicker::showColorInSpinBoxes(int red, int green, int blue)
{
    const int rgb[3] = {red, green, blue};
    for (size_t k = 0; k < m_aSpinBoxes.size(); ++k) {
        if (!m_aSpinBoxes[k])
            continue;
        const QSignalBlocker block(m_aSpinBoxes[k]);
        m_aSpinBoxes[k]->setValue(rgb[k]);
    }
}

void HDRPositionPicker::setColor(int red, int green, int blue)
{
    if (m_iType != eColor)
        return;
    StoreColor(red, green, blue, m_afValues.data());
    showColorInSpinBoxes(red, green, blue);
}

void HDRPositionPicker::setColorF(float red, float green, float blue)
{
    setColor(ColorByte(red), ColorByte(green), ColorByte(blue));
}

// Defaults are stored as point pairs only; colour defaults go through setDefaultColor.
void HDRPositionPicker::setDefaultPoint(float x, float y, unsigned i)
{
    if (i >= PointCount)
        return;
    m_afDefaults[2 * i] = x;
    m_afDefaults[2 * i + 1] = y;
}

void HDRPositionPicker::setDefaultColor(int red, int green, int blue)
{
    if (m_iType == eColor)
        StoreColor(red, green, blue, m_afDefaults.data());
}

void HDRPositionPicker::setDefaultColorF(float red, float green, float blue)
{
    setDefaultColor(ColorByte(red), ColorByte(green), ColorByte(blue));
}

void HDRPositionPicker::getValues(float* values) const
{
    // The caller's buffer must hold as many floats as m_afValues.
    std::copy(m_afValues.begin(), m_afValues.end(), values);
}

void HDRPositionPicker::getDefaultValues(float* values) const
{
    std::copy(m_afDefaults.begin(), m_afDefaults.end(), values);
}

// Quad q reads values q*8 to q*8+7, which are points 4q to 4q+3. Null outputs are skipped, and
// outputs past the array are left unwritten.
void HDRPositionPicker::getQuad(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                float* y3, unsigned q) const
{
    float* const outputs[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (unsigned k = 0; k < 8; ++k) {
        const size_t at = size_t(q) * 8 + k;
        if (outputs[k] && at < m_afValues.size())
            *outputs[k] = m_afValues[at];
    }
}

void HDRPositionPicker::setQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                unsigned q)
{
    const float points[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    // Each corner goes through setPoint without constraint or redraw; corners whose index 4q+k
    // reaches PointCount are dropped.
    for (unsigned k = 0; k < 4; ++k) {
        const size_t point = size_t(q) * 4 + k;
        if (point < PointCount)
            setPoint(points[2 * k], points[2 * k + 1], unsigned(point));
    }
}

// Resets the markers to their defaults. A spline delegates to setSplinePreset and returns before
// the notify redraw.
void HDRPositionPicker::updateMarkers(bool notify)
{
    switch (m_iType) {
    case ePosition: setPoint(m_afDefaults[0], m_afDefaults[1], 0); break;
    case eLine:
    case eLinePoint:
        for (unsigned i = 0; i < (m_iType == eLine ? 2u : 3u); ++i)
            setPoint(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    case eGeometry:
        for (unsigned i = 0; i < PointCount; ++i)
            setPoint(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    case eSpline: setSplinePreset(m_iPresetKind, m_iPresetIndex); return;
    default: break; // colour: its values come with the operator's
    }
    if (notify)
        updatePicture();
}

// A colour point outside the wheel is pulled back onto the circle of radius 0.5 around its centre:
// (1, 1) lies about 0.707 away and becomes about (0.854, 0.854).
void HDRPositionPicker::constrainPoint(float& x, float& y, unsigned i) const
{
    switch (m_iType) {
    case eColor: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f) {
            x = dx / d * 0.5f + 0.5f;
            y = dy / d * 0.5f + 0.5f;
        }
        break;
    }
    case eLine:
    case eLinePoint: {
        const unsigned count = m_iType == eLine ? 2u : 3u;
        if (i >= count)
            break;
        for (unsigned other = 0; other < count; ++other) {
            // A move that brings one line point within 0.05 of another is refused by restoring its
            // old position, so the points never merge.
            if (other != i && PointDistance(x, y, m_afValues[2 * other], m_afValues[2 * other + 1]) <= 0.05f) {
                x = m_afValues[2 * i];
                y = m_afValues[2 * i + 1];
                break;
            }
        }
        break;
    }
    case eSpline: {
        if (i >= unsigned(SplinePoints))
            break;
        // A spline point's x must stay at least 0.05 from both neighbours, or the old x is kept; y
        // is free. The first and last points are pinned to x 0 and 1.
        if (i > 0 && x < m_afValues[2 * (i - 1)] + 0.05f)
            x = m_afValues[2 * i];
        if (i < unsigned(SplinePoints - 1) && x > m_afValues[2 * (i + 1)] - 0.05f)
            x = m_afValues[2 * i];
        if (i == 0)
            x = 0.0f;
        if (i == unsigned(SplinePoints - 1))
            x = 1.0f;
        break;
    }
    default: break;
    }
}

// The hit box extends twice the handle size over the picture side on each axis: a handle of 8 on a
// 283-pixel width gives about plus or minus 0.057. The lowest index wins on overlap, and spline y
// is flipped because it is stored bottom-up.
void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    m_iHoveredPoint = -1;
    const float m = float(MP_UI_GetHandleSize());
    const float tx = m_pPicture && m_pPicture->width() > 0 ? 2.0f * m / float(m_pPicture->width()) : 1.0f;
    const float ty = m_pPicture && m_pPicture->height() > 0 ? 2.0f * m / float(m_pPicture->height()) : 1.0f;
    const unsigned count = HitTestPoints(m_iType);
    for (unsigned i = 0; i < count; ++i) {
        const float px = m_afValues[2 * i];
        const float py = m_iType == eSpline ? 1.0f - m_afValues[2 * i + 1] : m_afValues[2 * i + 1];
        if (px - tx < fx && fx < px + tx && py - ty < fy && fy < py + ty) {
            m_iHoveredPoint = int(i);
            return;
        }
    }
}

// Only position and colour pickers react to a press. The marker jumps to the pointer, and the hit
// test then catches it for the following drag. A colour marker is forced as caught because the
// constraint may have moved it away from the pointer.
void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    if (m_iType != ePosition && m_iType != eColor)
        return;
    movePoint(fx, fy, 0);
    mouseMove(fx, fy);
    if (m_iType == eColor)
        m_iHoveredPoint = 0;
}

// The drag moves the point caught by the last hit test.
void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iHoveredPoint < 0)
        return;
    const unsigned i = unsigned(m_iHoveredPoint);
    if (m_iType == eSpline)
        fy = 1.0f - fy;
    // This is computed before movePoint overwrites the values, so the preset combos switch to
    // custom only when the pointer asked for a change.
    const bool moved = m_iType == eSpline && (fx != m_afValues[2 * i] || fy != m_afValues[2 * i + 1]);
    movePoint(fx, fy, i);
    if (moved)
        setPresetCombosToCustom();
}

// valueUpdated is emitted once, at release, and only when a marker was caught; the steps of a drag
// do not notify.
void HDRPositionPicker::mouseRelease(f32, f32)
{
    if (m_iHoveredPoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    // sender() tells which box changed. The value divided by the maximum gives the fraction, so
    // 960 of 1920 is 0.5; std::max keeps a zero maximum from dividing by zero.
    const QObject* source = sender();
    if (m_iType == ePosition) {
        if (source == m_aSpinBoxes[0]) {
            float x = float(m_aSpinBoxes[0]->value()) / float(std::max(1, m_aSpinBoxes[0]->maximum()));
            float y = m_afValues[1];
            constrainPoint(x, y, 0);
            setPoint(x, y, 0);
            updatePicture();
        } else if (source == m_aSpinBoxes[1]) {
            movePoint(m_afValues[0], float(m_aSpinBoxes[1]->value()) / float(std::max(1, m_aSpinBoxes[1]->maximum())),
                      0);
        }
        emit valueUpdated();
    } else if (m_iType == eColor) {
        if (std::find(m_aSpinBoxes.begin(), m_aSpinBoxes.end(), source) != m_aSpinBoxes.end()) {
            setColor(m_aSpinBoxes[0]->value(), m_aSpinBoxes[1]->value(), m_aSpinBoxes[2]->value());
            updatePicture();
        }
        emit valueUpdated();
    }
}

void HDRPositionPicker::updatePicture()
{
    if (!m_pPicture)
        return;
    // Every picker of every page is updated when the dock is built and when
    // the image changes, but only the shown page's can be seen: the others
    // draw when they are shown, from the values and image of that moment.
    if (!m_pPicture->isVisible()) {
        m_bPictureStale = true;
        return;
    }
    m_bPictureStale = false;
    const int w = m_pPicture->width();
    const int h = m_pPicture->height();
    if (w <= 0 || h <= 0)
        return;
    // The preview image lies under position, line, line-point and spline pickers only; a colour
    // picker draws without it.
    const CExposureSeries* series = g_pExposureSeries;
    const bool withImage = series && series->m_pPreviewImage && series->m_iPreviewWidth > 0 &&
                           series->m_iPreviewHeight > 0 &&
                           (m_iType == ePosition || m_iType == eLine || m_iType == eLinePoint || m_iType == eSpline);
    // Drawn straight into the image: its rows are 4 * w bytes, as the drawing's.
    // The drawing is opaque, so the pixmap takes the image without converting.
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != 4 * w)
        return;
    const int result = MP_DrawPickerImage(
        withImage ? series->m_iPreviewWidth : 0, withImage ? series->m_iPreviewHeight : 0,
        withImage ? series->m_pPreviewImage : nullptr, w, h, reinterpret_cast<uint32_t*>(image.bits()),
        m_afValues.data(), 0x2E00, 0x2E00, 0x2E00, withImage ? 0 : 1, withImage ? 1 : 0, m_iType == ePosition,
        m_iType == eLine, m_iType == eLinePoint, m_iType == eSpline, m_iType == eColor, m_iPositionStyle,
        m_iCurveColor, m_iPresetKind == 0 ? 1 : 0);
    // On a nonzero result the previous pixmap stays shown.
    if (result != 0)
        return;
    m_pPicture->setPixmap(CThreadSafePixmap(&image).m_Pixmap);
}

// For a position picker, the spin boxes range up to the image's width and height. The picture
// height follows the image's aspect ratio, clamped between three quarters of the side and the full
// side: with side 283, a 1920x1080 image gives 159, which is raised to 212, and a portrait image
// is capped at 283.
void HDRPositionPicker::adaptToImage()
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || series->m_iWidth <= 0 || series->m_iHeight <= 0)
        return;
    if (m_iType == ePosition) {
        for (int k = 0; k < 2; ++k) {
            const QSignalBlocker block(m_aSpinBoxes[size_t(k)]);
            // Signals are blocked because a lower maximum can clamp the value, which would
            // otherwise call spinboxEditingFinished.
            m_aSpinBoxes[size_t(k)]->setMaximum(k == 0 ? series->m_iWidth : series->m_iHeight);
        }
    }
    if (m_pPicture) {
        const float side = float(PickerScreenClass() + 233);
        const float h = float(int(float(series->m_iHeight) / float(series->m_iWidth) * side));
        m_pPicture->setFixedHeight(int(std::clamp(h, 0.75f * side, side)));
    }
}
