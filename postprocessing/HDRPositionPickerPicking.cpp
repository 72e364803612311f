// Picking on the image preview: a checked pipette (colour) or position
// button captures the application's clicks and keys. Each left press on the
// preview label picks (and is swallowed with its release); any other click
// or key ends picking and still reaches its target.
#include "HDRPositionPicker.h"

#include "engine/core/MP_Maths.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_SpinBox.h"
#include "views/HDRPreviewLabel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {
// Values written to the shared g_iPickingMode; kNotPicking is written whenever picking ends.
constexpr int kPipettePicking = 4;
constexpr int kPositionPicking = 0;
constexpr int kNotPicking = -1;
} // namespace

void HDRPositionPicker::pipetteButtonClicked()
{
    armPicking(m_pPipetteButton, m_bPipetteLeftUnderMouse);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    armPicking(m_pPositionButton, m_bPositionLeftUnderMouse);
}

void HDRPositionPicker::armPicking(QPushButton* button, bool& leftUnderMouse)
{
    // The click that ended picking over this button toggled it: undo that.
    if (leftUnderMouse) {
        leftUnderMouse = false;
        button->setChecked(false);
        return;
    }
    // Only a click that leaves the button checked installs the global state; a click that unchecks
    // it starts nothing.
    if (button->isChecked())
        CGlobalState::Install(this);
}

void HDRPositionPicker::EnterGlobalState()
{
    // Cleared so that a release left over from before picking began is not swallowed.
    m_bPickingPressed = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(GUI::g_cursorPipette.Get());
        g_iPickingMode = kPipettePicking;
    }
    // If both buttons are checked, this one runs last, so its cursor and mode are the ones in
    // effect.
    if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(GUI::g_cursorCross.Get());
        g_iPickingMode = kPositionPicking;
    }
}

void HDRPositionPicker::LeaveGlobalState()
{
    // Records whether each button is under the pointer as picking ends, so that armPicking can
    // undo the toggle of the click that ended picking over it instead of starting picking again.
    for (auto [button, flag] : {std::pair{m_pPipetteButton, &m_bPipetteLeftUnderMouse},
                                std::pair{m_pPositionButton, &m_bPositionLeftUnderMouse}}) {
        if (!button)
            continue;
        *flag = button->testAttribute(Qt::WA_UnderMouse);
        button->setChecked(false);
    }
    g_iPickingMode = kNotPicking;
    QApplication::restoreOverrideCursor();
}

bool HDRPositionPicker::GlobalEventFilter(QObject* watched, QEvent* event)
{
    // Only a left press on the preview label picks; the flag marks that its matching release
    // belongs to the pick.
    if (event->type() == QEvent::MouseButtonPress && watched && watched == g_pPreviewLabel &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_bPickingPressed = true;
        pickOnPreview(event);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPickingPressed) {
        m_bPickingPressed = false;
        return false;
    }
    // Any other event reaching this filter, including a release with no picking press before it,
    // returns true.
    return true;
}

bool HDRPositionPicker::pickOnPreview(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const _QPreviewLabel* label = g_pPreviewLabel;
    // A label with no size cannot be mapped to a position or pixel.
    if (label->width() <= 0 || label->height() <= 0)
        return false;
    if (m_iType == eColor) {
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull())
            return false;
        // Label coordinates are scaled to pixmap pixels by the width ratio alone, used for both
        // axes; e.g. a 1200-wide pixmap in a 400-wide label gives f = 3, so a click at (100, 50)
        // reads pixel (300, 150), clamped into the pixmap.
        const float f = float(pixmap.width()) / float(label->width());
        const QPoint at = mouse->position().toPoint();
        const int x = std::clamp(int(float(at.x()) * f), 0, pixmap.width() - 1);
        const int y = std::clamp(int(float(at.y()) * f), 0, pixmap.height() - 1);
        // Copying a single pixel means only that pixel is converted to an image.
        const QRgb colour = pixmap.copy(x, y, 1, 1).toImage().pixel(0, 0);
        setColor(qRed(colour), qGreen(colour), qBlue(colour));
        updatePicture();
        emit valueUpdated();
        return true;
    }
    if (m_iType == ePosition) {
        const QPointF at = mouse->position();
        // The click becomes point 0 as fractions of the label; movePoint constrains it and
        // redraws.
        movePoint(MP_clampf(float(at.x()) / float(label->width()), 0.0f, 1.0f),
                  MP_clampf(float(at.y()) / float(label->height()), 0.0f, 1.0f), 0);
        emit valueUpdated();
        return true;
    }
    // Other picker types take nothing from the preview.
    return false;
}
