/*
 * Builds the interface colour window, which keeps two sets of values: the committed colour and
 * rounded flag, and pending copies that clicks change. Picking on the field stores the point and
 * redraws the field through the engine, which returns the colour under the marker as the pending
 * colour, then repaints the preview. showEvent derives the bright check from the committed colour
 * and places the marker. confirmClicked copies the pending values to the committed ones before
 * closing, while discard only closes.
 */
#include "HDRStyleSelectWindow.h"

#include "HDRStyleColorLabel.h"
#include "PresetUsage.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ColorFields.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/GUI_ButtonStyles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// From a screen width of 3840 on, every size in the window takes its larger form.
bool StyleSelectUltraWide() { return MP_UI_GetScreenWidth() >= 3840; }
QSize StyleFieldSize() { return StyleSelectUltraWide() ? QSize(525, 225) : QSize(350, 150); }
QSize StylePreviewSize() { return StyleSelectUltraWide() ? QSize(225, 225) : QSize(150, 150); }

// Each picture has a fixed size and scales its pixmap to fit, so a field drawn at the same size
// fills it one to one.
HDRStyleColorLabel* MakeStylePicture(QWidget* parent, QSize size, const QString& toolTip)
{
    auto* label = new HDRStyleColorLabel(parent);
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setToolTip(PresetUsage::ToolTip(toolTip));
    label->setStyleSheet("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
    return label;
}

QCheckBox* MakeStyleCheckBox(QWidget* parent, const QString& text, const QString& toolTip)
{
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(PresetUsage::ToolTip(toolTip));
    // Both boxes start checked. showEvent later sets the bright box from the colour, and
    // setColorAndBorder sets the rounded box.
    box->setChecked(true);
    return box;
}
} // namespace

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const bool wide = StyleSelectUltraWide();
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* content = new QVBoxLayout();
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(content);

    auto* box = new QGroupBox(tr("Stil anpassen"), this);
    box->setFixedWidth(wide ? 825 : 550);
    auto* boxLayout = new QVBoxLayout(box);
    auto* pictures = new QHBoxLayout();
    m_pColorField = MakeStylePicture(box, StyleFieldSize(), tr("Tooltip ColorSelectLabel"));
    m_pColorPreview = MakeStylePicture(box, StylePreviewSize(), tr("Tooltip ColorLabel"));
    // Only the field reports points; nothing is connected to the preview's signal.
    connect(m_pColorField, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    pictures->addWidget(m_pColorField, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pictures->addWidget(m_pColorPreview, 0, Qt::AlignRight | Qt::AlignVCenter);
    boxLayout->addLayout(pictures);
    auto* checks = new QHBoxLayout();
    m_pBrightCheckBox = MakeStyleCheckBox(box, tr("helles Design"), tr("Tooltip helles Design"));
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    checks->addWidget(m_pBrightCheckBox);
    m_pBorderCheckBox = MakeStyleCheckBox(box, tr("rundes Design"), tr("Tooltip rundes Design"));
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    checks->addWidget(m_pBorderCheckBox);
    boxLayout->addLayout(checks);
    content->addWidget(box);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    const QSize buttonSize = wide ? QSize(126, 42) : QSize(86, 34);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(PresetUsage::ToolTip(tr("tooltip Übernehmen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    buttons->addWidget(m_pConfirmButton);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(buttonSize);
    m_pDiscardButton->setToolTip(PresetUsage::ToolTip(tr("tooltip Verwerfen")));
    GUI::SetRedButtonStyle(m_pDiscardButton);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
    buttons->addWidget(m_pDiscardButton);
    content->addLayout(buttons);
    // Fixed sizes were chosen for other fonts: a text that needs more widens its widget.
    GUI::LetTextsFit(this);
}

void HDRStyleSelectWindow::setColorAndBorder(int color, bool border)
{
    // Only the low 24 bits are kept, so 0xFF336699 becomes 0x336699. The pending copy starts
    // equal, so confirming without a pick keeps the colour.
    m_iColor = color & 0xFFFFFF;
    m_iPendingColor = m_iColor;
    m_bBorder = border;
    m_bPendingBorder = border;
    // The bright box is left alone here because showEvent sets it from the colour.
    m_pBorderCheckBox->setChecked(border);
}

void HDRStyleSelectWindow::redraw()
{
    const QSize field = StyleFieldSize();
    QImage image(field, QImage::Format_ARGB32);
    // Without memory the field keeps its picture and the pending colour stays.
    if (!image.isNull()) {
        // The engine writes the field into the image with the stride given in pixels, since each
        // ARGB32 pixel is four bytes. It returns the colour at m_fX, m_fY.
        m_iPendingColor = MP_DrawStyleColorField(reinterpret_cast<uint32_t*>(image.bits()), field.width(),
                                                 field.height(), int(image.bytesPerLine() / 4), m_fX, m_fY,
                                                 m_pBrightCheckBox->isChecked() ? 1 : 0);
        m_pColorField->setPixmap(QPixmap::fromImage(image));
    }
    drawPreview();
}

void HDRStyleSelectWindow::drawPreview()
{
    QImage preview(StylePreviewSize(), QImage::Format_ARGB32);
    if (!preview.isNull()) {
        // The pending colour has no alpha byte, so full opacity is added before filling.
        preview.fill(QColor::fromRgb(QRgb(0xFF000000u | uint32_t(m_iPendingColor))));
        m_pColorPreview->setPixmap(QPixmap::fromImage(preview));
    }
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fX = x;
    m_fY = y;
    redraw();
}

void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    redraw();
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    // Only the pending flag changes; the committed one waits for confirmClicked.
    m_bPendingBorder = m_pBorderCheckBox->isChecked();
}

void HDRStyleSelectWindow::discardClicked()
{
    // Closing without copying the pending values leaves the primed colour and flag as the result.
    close();
}

void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iPendingColor;
    m_bBorder = m_bPendingBorder;
    close();
}

void HDRStyleSelectWindow::done(int r)
{
    HDRInfoDialog::done(r);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // The bright box follows the channel sum. For example, 0x808080 gives 128 * 3 = 384 and checks
    // it, while 0x7F7F7F gives 381 and clears it.
    const int sum = ((m_iColor >> 16) & 0xFF) + ((m_iColor >> 8) & 0xFF) + (m_iColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum >= 384);
    const bool wide = StyleSelectUltraWide();
    // The engine maps the committed colour back to a field position for the current brightness,
    // and redraw then marks that position.
    MP_StyleColorFieldFromRGB(wide ? 675 : 400, 100, m_iColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fX, &m_fY);
    redraw();
    // The field is looked up on a coarser grid than it is drawn, so the colour
    // under the marker can differ slightly from the current one; until the
    // user picks, confirming keeps the current colour exactly.
    m_iPendingColor = m_iColor;
    drawPreview();
    HDRInfoDialog::showEvent(event);
}
