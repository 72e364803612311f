/*
 * Implements the texture selector. The constructor builds a fixed 10 by 5 grid of buttons in one
 * button group. selectTexture() measures 70% of the primary screen, computes the 17 layouts, reads
 * the slider's range and value, picks the smallest grid that holds the range and runs the dialog
 * modally. showEvent() fills that grid with thumbnails drawn into one pixel buffer, frames the
 * current slot and gives each drawn button its slot as its group id. A press therefore reaches
 * OnTextureSelected() with the slot, which stores it and accepts.
 */
#include "CTextureSelector.h"

#include "engine/pixels/MP_ToolViews.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_StyleColors.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Columns and rows of the 17 arrangements, from the smallest to the largest grid.
constexpr int kSelectorGrids[CTextureSelector::LAYOUT_COUNT][2] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5},
};
// This many pixels lie on each side between a thumbnail and its button edge, so a button is size +
// 10 pixels square.
constexpr int kSelectorMargin = 5;
// QButtonGroup reserves -1 for "no such button" and ignores it as an id, so a
// button that shows no slot carries this instead; it is disabled and never pressed.
constexpr int kSelectorNoSlot = -2;
// Colour of the innermost frame line, between the coloured frame and the thumbnail.
constexpr QRgb kSelectorInnerLine = 0x2E2E2E;
} // namespace

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    outer->addLayout(grid);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    for (int row = 0; row < GRID_ROWS; ++row) {
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            auto* button = new QPushButton(this);
            // Buttons are stored row by row with a stride of GRID_COLUMNS, whatever layout is in
            // use. showEvent() indexes them the same way, so a 4-column layout uses the first four
            // buttons of each row.
            m_apButtons[size_t(row * GRID_COLUMNS + column)] = button;
            // Every button starts with the no-slot id, and only showEvent() gives a button a slot.
            m_pButtonGroup->addButton(button, kSelectorNoSlot);
            grid->addWidget(button, row, column);
        }
    }
    // idPressed passes the pressed button's id, which showEvent() sets to the slot number.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
}

CTextureSelector::~CTextureSelector() = default;

std::array<CTextureSelector::SLayout, CTextureSelector::LAYOUT_COUNT> CTextureSelector::ComputeLayouts(int areaWidth,
                                                                                                       int areaHeight)
{
    std::array<SLayout, LAYOUT_COUNT> layouts{};
    for (int i = 0; i < LAYOUT_COUNT; ++i) {
        const int columns = kSelectorGrids[i][0];
        const int rows = kSelectorGrids[i][1];
        // Each cell gets its share of the area minus 10 pixels for the two margins. A 1344x756
        // area with the 4x3 grid gives 326 across and 242 down, so the thumbnails are 242 pixels.
        const int across = areaWidth / columns - 10;
        const int down = areaHeight / rows - 10;
        // A grid too large for the area keeps the all-zero SLayout.
        if (across > 0 && down > 0)
            layouts[size_t(i)] = {columns, rows, std::min(across, down), kSelectorMargin};
    }
    return layouts;
}

QColor CTextureSelector::SelectionFrameColor(const QString& expansion)
{
    QColor colour(Qt::red);
    GUI::ParseStyleHexColor(expansion, colour);
    return colour;
}

int CTextureSelector::selectTexture(QAbstractSlider* slider)
{
    if (!slider)
        return -1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the area is 0x0, and every layout stays all zero.
    const QRect geometry = screen ? screen->geometry() : QRect();
    m_iAreaWidth = int(geometry.width() * 0.7);
    m_iAreaHeight = int(geometry.height() * 0.7);
    m_aLayouts = ComputeLayouts(m_iAreaWidth, m_iAreaHeight);

    m_iMinimum = slider->minimum();
    m_iMaximum = slider->maximum();
    // The range includes both ends, so a slider from 0 to 9 gives ten slots.
    m_iCount = m_iMaximum - m_iMinimum + 1;
    m_iValue = slider->value();

    // The default is the largest grid of 50 buttons. Otherwise the first grid that holds the range
    // wins: 7 slots skip 3x1, 4x1 and 6x1 and take 4x2, which is index 3.
    m_iLayoutIndex = LAYOUT_COUNT - 1;
    for (int i = 0; i < LAYOUT_COUNT; ++i) {
        if (kSelectorGrids[i][0] * kSelectorGrids[i][1] >= m_iCount) {
            m_iLayoutIndex = i;
            break;
        }
    }
    // This check runs after the layout is chosen. Such a range or value returns the slider's value
    // without opening the dialog.
    if (m_iMinimum < 0 || m_iMaximum < 0 || m_iCount <= 0 || m_iValue < 0)
        return m_iValue;
    // exec() blocks until the dialog closes. m_iValue then holds the pressed slot, or the slider's
    // value if the dialog was closed without a choice.
    exec();
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int iTextureIdx)
{
    // Negative ids carry no slot, so they neither change the value nor close the dialog.
    if (iTextureIdx < 0)
        return;
    m_iValue = iTextureIdx;
    accept();
}

void CTextureSelector::resetButtons()
{
    // The same dialog is opened again and again, so every button goes back to hidden, blank,
    // disabled and carrying the no-slot id.
    for (QPushButton* button : m_apButtons) {
        button->hide();
        button->setIcon(QIcon());
        button->setEnabled(false);
        m_pButtonGroup->setId(button, kSelectorNoSlot);
    }
}

void CTextureSelector::paintSelectionFrame(QImage& image, int size)
{
    const QColor colour =
        SelectionFrameColor(GUI::StyleTheme().applyStylePlaceholders("STYLE_SELECTCOLOR", GUI::eSTYLE_ALLGROUPS));
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1));
    // Rectangles at offsets 0, 1 and 2, each 2 pixels narrower than the one outside it, form the
    // coloured two-line frame and the dark inner line.
    painter.drawRect(0, 0, size - 2, size - 2);
    painter.drawRect(1, 1, size - 4, size - 4);
    painter.setPen(QPen(QColor(kSelectorInnerLine), 1));
    painter.drawRect(2, 2, size - 6, size - 6);
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    resetButtons();
    // The first adjustSize() shrinks the dialog now that all buttons are hidden.
    adjustSize();

    // The index is clamped, so a value outside 0..16 still selects an existing layout.
    const SLayout& entry = m_aLayouts[size_t(std::clamp(m_iLayoutIndex, 0, LAYOUT_COUNT - 1))];
    const int size = entry.size;
    // One buffer of size x size pixels serves every thumbnail. Each QImage below wraps it without
    // copying, and the icon is made from it before the next slot is drawn.
    m_ThumbnailBuffer.tCreate(uint32_t(size) * uint32_t(size), Helper::eCP_ON_CREATE);
    uint32_t* pixels = m_ThumbnailBuffer.HandleClearPolicy();

    // Slots count from the slider's minimum, so the first button shows m_iMinimum.
    int slot = m_iMinimum;
    for (int row = 0; row < entry.rows; ++row) {
        for (int column = 0; column < entry.columns; ++column, ++slot) {
            QPushButton* button = m_apButtons[size_t(row * GRID_COLUMNS + column)];
            button->setFixedSize(size + 2 * entry.margin, size + 2 * entry.margin);
            button->setIconSize(QSize(size, size));
            button->show();
            // A cell past the maximum, or one the engine does not draw (any return other than 1),
            // stays visible but blank and disabled.
            if (slot > m_iMaximum || !pixels || MP_DrawTextureThumbnail(size, size, pixels, slot) != 1)
                continue;
            // The stride is size * 4 bytes: one 32-bit ARGB pixel per uint32_t.
            QImage image(reinterpret_cast<uchar*>(pixels), size, size, size * 4, QImage::Format_ARGB32);
            if (slot == m_iValue)
                paintSelectionFrame(image, size);
            const CThreadSafePixmap pixmap(&image);
            button->setIcon(QIcon(pixmap.m_Pixmap));
            button->setEnabled(true);
            // The id is the slot itself, not the button index, so OnTextureSelected() receives the
            // slot directly.
            m_pButtonGroup->setId(button, slot);
        }
    }

    // The second adjustSize() fits the dialog to the sized and shown buttons before it is centred
    // on the primary screen.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    setFocus();
    QDialog::showEvent(event);
}
