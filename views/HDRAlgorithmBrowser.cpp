/*
 * A modal dialog that shows variant images in a grid inside a fixed-size scroll area and lets the
 * user zoom, pan, select, hide and pick one. The caller stores image pointers with setVariant and
 * then calls runVariants, which sets count and names, runs exec and clears the variants again.
 * Each show resets zoom, centre and choice, times calcView to choose a frame interval, and starts
 * a timer that calls calcView repeatedly; done deletes that timer. The input slots change only the
 * zoom, the centre, the selection and the per-variant weights. The weights encode state: 100 is
 * full, 99.999 is marked by delete, 24.999 is compressed and 0.5 is beyond the count.
 */
#include "HDRAlgorithmBrowser.h"

#include "algorithmviewQLabel.h"
#include "algorithmviewQScrollArea.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_TimeSource.h"
#include "toolkit/ShortcutRegistry.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <new>

namespace {
// Wraps the tip text in heading markup for the rich-text tooltip.
QString BrowserToolTip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

// The view is half as high as wide and shrinks until it fits the screen's height.
QSize BrowserViewSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const double sw = geometry.width();
    const double sh = geometry.height();
    double g = 0.9;
    int w = 0, h = 0;
    for (;;) {
        w = int(sw * g);
        h = int(sw * g * 0.5);
        if (h >= sh && g - 0.05 > 0.05) {
            g -= 0.05;
            continue;
        }
        break;
    }
    return QSize(w, h);
}

// The frame interval for a measured frame time.
float BrowserSpeedFor(double frameMs)
{
    if (frameMs < 16)
        return 16.66f;
    if (frameMs < 32)
        return 33.33f;
    if (frameMs < 49)
        return 50.0f;
    if (frameMs < 65)
        return 66.66f;
    return 100.0f;
}
} // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    const QSize view = BrowserViewSize();
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Varianten-Browser"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pScrollArea = new algorithmviewQScrollArea(this);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    // No frame, so the picture's pixels are the mouse positions.
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setCursor(GUI::g_cursorOpenHand.Get());
    m_pScrollArea->setMouseTracking(true);
    m_pScrollArea->viewport()->setMouseTracking(true);
    connect(m_pScrollArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pScrollArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pScrollArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    column->addWidget(m_pScrollArea);

    m_pViewLabel = new algorithmviewQLabel(m_pScrollArea);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    // The label's pixmap is stretched to the fixed view size.
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setMouseTracking(true);
    m_pScrollArea->setWidget(m_pViewLabel);

    auto* row = new QHBoxLayout();
    m_pHintLabel = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(m_pHintLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    const QSize buttonSize(GUI::PerScreenClass(106, 106, 156), GUI::PerScreenClass(34, 34, 42));
    auto makeButton = [&](const QString& text, const QString& tip, Qt::Alignment alignment) {
        auto* button = new QPushButton(text, this);
        button->setFixedSize(buttonSize);
        button->setToolTip(BrowserToolTip(tip));
        row->addWidget(button, 0, alignment);
        return button;
    };
    m_pCompressButton = makeButton(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"),
                                   Qt::AlignRight | Qt::AlignBottom);
    m_pResetButton = makeButton(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"),
                                Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = makeButton(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"),
                               Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    column->addLayout(row);
    // The button starts disabled. compressClicked checks this state, so the compress shortcut does
    // nothing while the button is disabled.
    m_pCompressButton->setEnabled(false);
    // Fixed sizes were chosen for other fonts: a text that needs more widens its widget.
    GUI::LetTextsFit(this);
}

// A null image or an index outside 0..MaxVariants-1 is ignored. Only the pointer is stored, so the
// bytes must stay alive until clearVariants.
void HDRAlgorithmBrowser::setVariant(const uint8_t* image, int index, int width, int height)
{
    if (!image || index < 0 || index >= MaxVariants)
        return;
    SVariant& v = m_Variants[size_t(index)];
    v.image = image;
    v.width = width;
    v.height = height;
    v.growth = 0.05f;
}

void HDRAlgorithmBrowser::setVariantCount(int count)
{
    // Slots up to the count become full (100). The rest get 0.5, which visibleVariantCount never
    // counts because it requires more than 0.5.
    m_iVariantCount = std::clamp(count, 0, MaxVariants);
    for (int i = 0; i < MaxVariants; ++i)
        m_Variants[size_t(i)].weight = i < m_iVariantCount ? 100.0f : 0.5f;
}

void HDRAlgorithmBrowser::setVariantNames(const QStringList& names) { m_Names = names; }

void HDRAlgorithmBrowser::clearVariants()
{
    for (SVariant& v : m_Variants)
        v = SVariant{};
    m_iVariantCount = 0;
}

// Three bytes per pixel. With the nothrow allocation, a failed allocation returns null instead of
// throwing.
std::unique_ptr<uint8_t[]> HDRAlgorithmBrowser::thumbnail(const uint16_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return nullptr;
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size_t(width) * size_t(height) * 3]);
    if (bytes)
        MP_MT_ConvertRGB48ToRGB24(width, height, width, height, image, bytes.get());
    return bytes;
}

// exec blocks until the dialog closes. Afterwards the image pointers are dropped. The result is
// the index picked by double click or select, -2 after abort, or -1 otherwise.
int HDRAlgorithmBrowser::runVariants(const QStringList& names)
{
    setVariantCount(int(names.size()));
    setVariantNames(names);
    exec();
    clearVariants();
    return m_iChosenVariant;
}

int HDRAlgorithmBrowser::visibleVariantCount() const
{
    int n = 0;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_Variants[size_t(i)].weight > 0.5f)
            ++n;
    return n;
}

bool HDRAlgorithmBrowser::variantHasImage(int index) const
{
    // A size of 0 counts as no image: the fit divides by it.
    const SVariant& v = m_Variants[size_t(index)];
    return v.image && v.width > 0 && v.height > 0;
}

void HDRAlgorithmBrowser::createShortcuts(ShortcutRegistry* registry)
{
    if (!registry)
        return;
    registry->setGroup("HDRAlgorithmBrowser");
    using Slot = void (HDRAlgorithmBrowser::*)();
    const std::pair<const char*, Slot> shortcuts[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},       {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},    {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    // A name the registry refuses gives a null shortcut, which is skipped.
    for (const auto& [name, slot] : shortcuts)
        if (QShortcut* shortcut = registry->createShortcut(this, name, ShortcutRegistry::ModifierNone))
            connect(shortcut, &QShortcut::activated, this, slot);
}

void HDRAlgorithmBrowser::abort()
{
    // -2 keeps an abort apart from a plain close, which leaves the -1 set in showEvent.
    m_iChosenVariant = -2;
    reject();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    // The dialog can be shown again, so every show starts from the unzoomed, centred view without
    // a choice.
    m_iHoveredVariant = -1;
    m_iChosenVariant = -1;
    m_pScrollArea->setRightButtonHeld(false);
    m_fMaxZoom = 2.2f;
    m_fZoom = m_fShownZoom = 1.0f;
    m_fCentreX = m_fCentreY = m_fShownCentreX = m_fShownCentreY = 0.5f;

    // The first call is left out of the timing. The five timed calls are averaged with a 1.5
    // margin: a 50 ms total gives 15 ms, hence a 16.66 ms interval.
    calcView();
    double total = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double start = GUI::NowMs();
        calcView();
        total += GUI::NowMs() - start;
    }
    const double t = total / 5.0 * 1.5;
    m_fSpeed = BrowserSpeedFor(t);
    if (MP_UI_GetVerbose()) {
        std::cout << "Synctime " << t << std::endl;
        std::cout << " to " << m_fSpeed << std::endl;
    }

    // The timer from an earlier show is deleted so that repeated shows never run two timers.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pTimer->start(int(m_fSpeed));
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int r)
{
    // Stops the calls to calcView once the dialog closes. Resetting to null keeps the next
    // showEvent from deleting the timer twice.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(r);
}

// Weights in [25, 100), such as 99.999 from delete, drop to 24.999, while full variants stay. If
// the selected variant was one of them, the selection moves to the first full variant. With no
// full variant the selection is kept.
void HDRAlgorithmBrowser::compressClicked()
{
    if (!m_pCompressButton->isEnabled())
        return;
    bool selectedCompressed = false;
    for (int i = 0; i < m_iVariantCount; ++i) {
        float& weight = m_Variants[size_t(i)].weight;
        if (weight >= 25.0f && weight < 100.0f) {
            weight = 24.999f;
            selectedCompressed |= i == m_iSelectedVariant;
        }
    }
    if (!selectedCompressed)
        return;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_Variants[size_t(i)].weight >= 100.0f) {
            m_iSelectedVariant = i;
            break;
        }
}

// Restores every variant within the count to full, including compressed and marked ones, and
// returns zoom and centre to the start.
void HDRAlgorithmBrowser::resetClicked()
{
    for (int i = 0; i < m_iVariantCount; ++i)
        m_Variants[size_t(i)].weight = 100.0f;
    m_fZoom = 1.0f;
    m_fCentreX = m_fCentreY = 0.5f;
}

void HDRAlgorithmBrowser::exitClicked() { close(); }

// With nothing hovered, the choice becomes -1 and the dialog stays open.
void HDRAlgorithmBrowser::doubleClick()
{
    m_iChosenVariant = m_iHoveredVariant;
    if (m_iChosenVariant >= 0)
        accept();
}

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

// The zoom step grows with the frame interval. A delta of 120 at 33.33 ms gives 120 * 33.33 *
// 0.0001, about 0.4.
void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta) { zoomBy(float(iDelta) * m_fSpeed * 0.0001f); }

void HDRAlgorithmBrowser::zoomBy(float step)
{
    // Variants smaller than their cells give a maximum below 1; the zoom then
    // stays at 1 instead of shrinking the grid when the user zooms in.
    m_fZoom = MP_clampf(m_fZoom + step, 1.0f, std::max(1.0f, m_fMaxZoom));
}

// The centre stays between the margins, so the view cannot pan beyond them.
void HDRAlgorithmBrowser::moveCentre(float dx, float dy)
{
    m_fCentreX = MP_clampf(m_fCentreX + dx, m_fMarginX, 1.0f - m_fMarginX);
    m_fCentreY = MP_clampf(m_fCentreY + dy, m_fMarginY, 1.0f - m_fMarginY);
}

// Pixels become view fractions divided by the shown zoom, negated so the grid follows the cursor.
// A 100-pixel drag in a 1728-pixel view at zoom 1 moves the centre by about -0.058.
void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    moveCentre(-float(iDeltaX) / float(m_iViewWidth) / m_fShownZoom,
               -float(iDeltaY) / float(m_iViewHeight) / m_fShownZoom);
}

void HDRAlgorithmBrowser::mousePressed(qint32, qint32)
{
}

// The selection changes only when the release happens over a variant.
void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHoveredVariant >= 0)
        m_iSelectedVariant = m_iHoveredVariant;
}

// One step is half the zoom range above 1, or a quarter with more than 150 variants. With a
// maximum of 2.2, two presses of 0.6 each reach the top.
void HDRAlgorithmBrowser::shortcutZoomIn() { zoomBy((m_fMaxZoom - 1.0f) * (m_iVariantCount <= 150 ? 0.5f : 0.25f)); }

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    zoomBy(-(m_fMaxZoom - 1.0f) * (m_iVariantCount <= 150 ? 0.5f : 0.25f));
}

// One column's share of the width. The max with 1 avoids dividing by zero before any columns are
// known.
void HDRAlgorithmBrowser::shortcutMoveLeft() { moveCentre(1.0f / float(std::max(1, m_iColumns)), 0.0f); }

void HDRAlgorithmBrowser::shortcutMoveRight() { moveCentre(-1.0f / float(std::max(1, m_iColumns)), 0.0f); }

void HDRAlgorithmBrowser::shortcutMoveUp() { moveCentre(0.0f, 1.0f / float(std::max(1, m_iRows))); }

void HDRAlgorithmBrowser::shortcutMoveDown() { moveCentre(0.0f, -1.0f / float(std::max(1, m_iRows))); }

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fZoom = 1.0f;
    m_fCentreX = m_fCentreY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fCentreX = m_fCentreY = 0.5f; }

// Toggles the selected variant between full (100) and marked (99.999). Any other weight, for
// example a compressed 24.999, goes back to 100. An out-of-range selection does nothing, and the
// only full variant left cannot be marked.
void HDRAlgorithmBrowser::shortcutDelete()
{
    const int selected = m_iSelectedVariant;
    if (selected < 0 || selected >= m_iVariantCount)
        return;
    float& weight = m_Variants[size_t(selected)].weight;
    const int full = int(std::count_if(m_Variants.begin(), m_Variants.begin() + m_iVariantCount,
                                       [](const SVariant& v) { return v.weight >= 100.0f; }));
    // The last full variant stays.
    if (full <= 1 && weight >= 100.0f)
        return;
    weight = weight == 100.0f ? 99.999f : 100.0f;
}
