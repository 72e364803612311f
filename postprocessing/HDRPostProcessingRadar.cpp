// The radar loupe of the post-processing dock: a thumbnail that shows the
// region under the mouse in the preview at full resolution, the series image
// beside the processed result, lockable on its shortcut, switchable between
// a split and a side-by-side view, and the button of the comparison window.
#include "HDRPostProcessingDockWidget.h"
#include "_QRadarLabel.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_SequenceViews.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_CollapsibleStates.h"
#include "toolkit/HDRCollapsible.h"
#include "tools/srcompare/CSRCompareWindow.h"
#include "views/HDRPreviewLabel.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {
// The key under which the collapsible-state helpers keep the loupe's open state, apart from the
// project file.
const char* const kRadarStateKey = "PostProcessingDock/Radar";

// 50, 100 or 150 by screen width.
int RadarSizeStep()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    // A screen width below 2560 gives 50, below 3840 gives 100, and anything else gives 150.
    return screenWidth < 2560 ? 50 : screenWidth < 3840 ? 100 : 150;
}
} // namespace

QSize HDRPostProcessingDockWidget::radarThumbnailSize()
{
    const int s = RadarSizeStep();
    // The width is s + 230 and the height (3s + 690) / 4, with integer division. That gives
    // 280×210, 330×247 or 380×285.
    return QSize(s + 230, (3 * s + 690) / 4);
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    const int s = RadarSizeStep();
    const QSize thumbnail = radarThumbnailSize();
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pRadarCollapsible->setObjectName("m_pRadarCollapsible");
    m_pRadarCollapsible->setTitle(tr("Lupe"));
    // Fixed at s + 254 (304, 354 or 404), which is 24 pixels wider than the thumbnail.
    m_pRadarCollapsible->setMinimumWidth(s + 254);
    m_pRadarCollapsible->setMaximumWidth(s + 254);
    m_pRadarCollapsible->setStyleSheet("padding-top: 0px;");
    m_pContentLayout->addWidget(m_pRadarCollapsible);

    m_pRadarWindowButton = new QPushButton(m_pRadarCollapsible);
    m_pRadarWindowButton->setObjectName("m_pRadarWindowButton");
    m_pRadarWindowButton->setText(" " + tr("RadarWindow Button"));
    m_pRadarWindowButton->setToolTip("<H4><p>" + tr("Tooltip RadarWindow Button") + "</p></H4><p></p>");
    m_pRadarWindowButton->setIcon(QIcon::fromTheme("RadarCompareWindow"));
    m_pRadarWindowButton->setFixedHeight(MP_UI_GetScreenWidth() >= 3840 ? 36 : 24);
    m_pRadarWindowButton->setCheckable(false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::RadarWindowButtonClicked);
    m_pRadarCollapsible->addWidget(m_pRadarWindowButton, true, false);

    auto* spacer = new QLabel(m_pRadarCollapsible);
    spacer->setFixedHeight(5);
    m_pRadarCollapsible->addWidget(spacer, true, false);

    m_pRadarLabel = new _QRadarLabel(m_pRadarCollapsible);
    m_pRadarLabel->setObjectName("m_pRadarLabel");
    m_pRadarLabel->setFixedSize(thumbnail);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);
    m_pRadarCollapsible->addWidget(m_pRadarLabel, true, true);

    // Until the main window knows the lock key, the tip names none.
    setRadarToolTip(QString());
    // The label shows the placeholder until updateRadarThumbnail has both images.
    resetRadarThumbnail();
}

void HDRPostProcessingDockWidget::restoreRadarState()
{
    // The open state changes only when a saved state exists; otherwise the collapsible keeps its
    // current one.
    if (g_pMainWindow && m_pRadarCollapsible && GUI::HasCollapsibleState(kRadarStateKey))
        m_pRadarCollapsible->setExpanded(GUI::LoadCollapsibleState(kRadarStateKey));
}

void HDRPostProcessingDockWidget::saveRadarState()
{
    if (g_pMainWindow && m_pRadarCollapsible)
        GUI::SaveCollapsibleState(kRadarStateKey, m_pRadarCollapsible->IsOpened());
}

void HDRPostProcessingDockWidget::setRadarToolTip(const QString& keyText)
{
    if (!m_pRadarCollapsible)
        return;
    // Every "%1" in the translated text is replaced by the key text; an empty text leaves no key
    // named.
    m_pRadarCollapsible->setToolTip("<H4><p>" + tr("tooltip Radar groupBox").replace("%1", keyText) +
                                    "</p></H4><p></p>");
    m_pRadarCollapsible->moveToolTipToHeader();
}

void HDRPostProcessingDockWidget::updateRadarThumbnail(float fx, float fy)
{
    // Coordinates are fractions of the preview. A negative fx (such as the -1 from
    // RadarLabelClicked), an fy not above 0, or a locked loupe redraws at the kept position
    // without moving it.
    if (!m_bRadarLocked && fx >= 0.0f && fy > 0.0f)
    {
        const float divisor = float(MP_UI_GetImageDivisor());
        // For example, divisor 2 with fx 0.3 gives 0.6, while fx 0.7 gives 1.4 and is clamped to
        // 1.
        m_fRadarActualX = std::clamp(divisor * fx, 0.0f, 1.0f);
        m_fRadarActualY = std::clamp(divisor * fy, 0.0f, 1.0f);
    }
    // The raw coordinates are kept even when locked or negative, so OnRadarLock can redraw with
    // them.
    m_fRadarLastX = fx;
    m_fRadarLastY = fy;
    if (!g_pMainWindow || !m_pRadarLabel)
        return;
    int sourceWidth = 0, sourceHeight = 0, resultWidth = 0, resultHeight = 0;
    const uint16_t* source = g_pMainWindow->getSeriesImage(sourceWidth, sourceHeight);
    const uint16_t* result = g_pMainWindow->getResultImage(resultWidth, resultHeight);
    // Between loading and the first run the two differ: keep the last picture.
    if (!source || !result || sourceWidth != resultWidth || sourceHeight != resultHeight)
        return;
    const QSize size = radarThumbnailSize();
    // One value per pixel, zeroed before drawing; 280×210 gives 58800 values, read below as ARGB32
    // lines of 4 bytes per pixel.
    m_aRadarPixels.assign(size_t(size.width()) * size_t(size.height()), 0u);
    MP_DrawRadarThumbnail(m_aRadarPixels.data(), size.width(), size.height(), size.width(), m_fRadarActualX,
                          m_fRadarActualY, sourceWidth, sourceHeight, source, result, m_iRadarMode,
                          m_bRadarLocked ? 1 : 0);
    // This QImage constructor wraps the buffer without copying it, so m_aRadarPixels must stay
    // unchanged while image is in use; image lives only until the method returns.
    const QImage image(reinterpret_cast<const uchar*>(m_aRadarPixels.data()), size.width(), size.height(),
                       4 * size.width(), QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    m_pRadarLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRPostProcessingDockWidget::resetRadarPosition()
{
    m_fRadarActualX = 0.5f;
    m_fRadarActualY = 0.5f;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
    m_iRadarMode = 0;
    m_bRadarLocked = false;
}

void HDRPostProcessingDockWidget::resetRadarThumbnail()
{
    if (!m_pRadarLabel)
        return;
    const QSize size = radarThumbnailSize();
    m_aRadarPixels.assign(size_t(size.width()) * size_t(size.height()), 0u);
    MP_DrawRadarPlaceholder(m_aRadarPixels.data(), size.width(), size.height(), size.width());
    const QImage image(reinterpret_cast<const uchar*>(m_aRadarPixels.data()), size.width(), size.height(),
                       4 * size.width(), QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    m_pRadarLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    // Flips the view mode between 0 and 1 and redraws at the kept position.
    m_iRadarMode = 1 - m_iRadarMode;
    updateRadarThumbnail(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged()
{
    updateRadarThumbnail(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // Only while the loupe can be seen and the mouse is over the preview.
    if (!isVisible() || !g_pPreviewLabel || !g_pPreviewLabel->cursorInside())
        return;
    // Locking freezes the position where it is. Unlocking redraws at the last mouse coordinates,
    // which then become the position again if they are valid.
    m_bRadarLocked = !m_bRadarLocked;
    updateRadarThumbnail(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    trackUsage("0210_RadarCompareWindow");
    if (!g_pMainWindow || !g_pMainWindow->m_pSRCompareWindow)
        return;
    const QString title = tr("Vergleichsansicht");
    SSRCompareData data;
    // data.title points into title's UTF-16 buffer, which stays valid only while title lives, so
    // Show must use it within this call.
    data.title = reinterpret_cast<const char16_t*>(title.utf16());
    data.original = g_pMainWindow->getSeriesImage(data.originalWidth, data.originalHeight);
    data.processed = g_pMainWindow->getResultImage(data.processedWidth, data.processedHeight);
    // The window opens with split column 0 and centred at 0.5, 0.5, not at the loupe's position.
    data.splitColumn = 0;
    data.centreX = 0.5f;
    data.centreY = 0.5f;
    g_pMainWindow->m_pSRCompareWindow->Show(&data);
}
