/*
 * Builds and drives one series row of the batch list: the constructor creates fifteen fixed
 * thumbnail labels, the preview label and the seven context menu actions, and gives the widget a
 * fresh series of its own. Adding or taking an image rebuilds the file list and the thumbnails,
 * and the thumbnail refresh computes the HDR result with the operator dock's settings and shows
 * it; updatePreview also runs the chosen preset. Hovering a label shows a shared zoom label above
 * it. The menu actions only become signals, and the window acts on them. Process-wide globals hold
 * the preset index, the match mode, the cut image and the open-menu flag.
 */
#include "HDRBatchExposureWidget.h"

#include "HDRBatchWindow.h"

#include "model/ModelState.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_StyleTheme.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

// Index into the presets dock that applyPreset uses for every series.
int g_iBatchPresetIndex = 0;
// Zero makes updateTitle append the first image's file suffix to the series name; any other value
// uses the name alone.
int g_iBatchMatchMode = 0;
// The series widget and thumbnail of the cut image; paste is enabled only while both are set and
// the widget is another one.
HDRBatchExposureWidget* g_pBatchCutWidget = nullptr;
HDRExposureLabel* g_pBatchCutLabel = nullptr;
// True while any series' context menu runs, so hover events neither show nor hide the zoom label
// under the menu.
bool g_bBatchMenuOpen = false;

namespace {
// Labels are built once per widget and reused; labels beyond the series' image count show no
// image.
constexpr int kBatchThumbnailCount = 15;

// Large series redraw their thumbnails only every few images.
int BatchThumbnailStep(int count)
{
    // Each limit the count reaches raises the step to its paired value, so the last limit passed
    // wins: 40 images pass 10, 16, 25 and 36, giving a step of 6; below 10 the step is 1.
    static const int limits[] = {10, 16, 25, 36, 50, 75, 100, 150};
    static const int steps[] = {3, 4, 5, 6, 10, 15, 25, 50};
    int step = 1;
    for (int i = 0; i < 8; ++i)
        if (count >= limits[i])
            step = steps[i];
    return step;
}

// Clears and hides the shared zoom label and forgets its source, so the next hover shows it
// afresh.
void HideBatchZoom()
{
    if (g_pBatchZoomLabel) {
        g_pBatchZoomLabel->clear();
        g_pBatchZoomLabel->hide();
    }
    g_pBatchZoomSource = nullptr;
}
} // namespace

// ---- labels -----------------------------------------------------------------------

void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    // An empty pixmap draws nothing, which leaves the label blank.
    if (picture.isNull())
        return;
    // Fits the pixmap inside the label less two pixels each way, keeping its aspect ratio, then
    // centres it by halving the space left over.
    const QPixmap scaled =
        picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    // The base class still gets the event after the signal.
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---- the widget ---------------------------------------------------------------------

HDRBatchExposureWidget::HDRBatchExposureWidget(bool browserMode, HDROperatorDockWidget* operatorDock,
                                               HDRPresetsDockWidget* presetsDock)
    : QGroupBox(nullptr), m_bBrowserMode(browserMode), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    // Browser-mode boxes get no checkbox; every box starts checked, so it takes part in the run.
    setCheckable(!browserMode);
    setChecked(true);
    setToolTip("<H4><p>" +
               (browserMode ? tr("gefundene Belichtungsreihe lumvexvideo Browser")
                            : tr("gefundene Belichtungsreihe lumvexvideo")) +
               "</p></H4><p></p>");

    auto* layout = new QHBoxLayout(this);
    // A larger top margin on screens 3840 pixels wide or more.
    layout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 10 : 2, 4, 4);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(0);
    // All fifteen labels are created up front; their hover signals connect directly, so the zoom
    // label reacts within the same call.
    for (int i = 0; i < kBatchThumbnailCount; ++i) {
        auto* label = new _HDRExposureLabel(this);
        label->setFixedSize(44, 34);
        label->setScaledContents(true);
        label->setLineWidth(0);
        label->m_bSelectable = false;
        // Only the first two thumbnails show before any image arrives, matching the reset in
        // refreshThumbnails.
        label->setVisible(i < 2);
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
        row->addWidget(label);
        m_vExposureLabels.append(label);
    }
    column->addLayout(row);
    layout->addLayout(column);
    layout->addSpacing(57);

    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->m_bSelectable = false;
    // The theme's placeholders in the sheet are replaced by the current style's colours and
    // radius.
    m_pPreviewLabel->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
        "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }",
        GUI::eSTYLE_ALLGROUPS));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    // A double click opens the series only while the context menu is enabled (see
    // OnPreviewDoubleClicked).
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    layout->addWidget(m_pPreviewLabel);

    // Every action reports to contextMenuClicked, which tells the actions apart by their sender.
    const auto makeAction = [this](const char* icon, const QString& text) {
        auto* action = new QAction(QIcon::fromTheme(icon, QIcon()), text, this);
        connect(action, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return action;
    };
    m_pOpenAction = makeAction("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAction = makeAction("BatchSeriesDeactivate", tr("Belichtungsreihe deaktivieren"));
    m_pRemoveSeriesAction = makeAction("BatchSeriesDelete", tr("Belichtungsreihe entfernen"));
    m_pNewSeriesAction = makeAction("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutAction = makeAction("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteAction = makeAction("BatchImagePaste", tr("Bild einfügen"));
    m_pRemoveImageAction = makeAction("BatchImageDelete", tr("Bild entfernen"));

    // A new series makes itself the program's current one; the batch list's
    // series are not, so the main window keeps its own.
    CExposureSeries* current = g_pExposureSeries;
    m_pExposureSeries = new CExposureSeries();
    // Putting the saved pointer back undoes whatever the series constructor set.
    g_pExposureSeries = current;
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // Deletes the owned series and nulls the pointer.
    releaseSeries();
}

bool HDRBatchExposureWidget::addExposure(CExposure* exposure)
{
    // A missing series (after releaseSeries) or a null image is refused, and the caller keeps the
    // image.
    if (!m_pExposureSeries || !exposure)
        return false;
    // Acceptance is judged by the image count growing; after a refusal nothing is refreshed.
    const size_t before = m_pExposureSeries->m_vExposures.size();
    m_pExposureSeries->AppendExposure(exposure);
    if (m_pExposureSeries->m_vExposures.size() == before)
        return false;
    // File list first, then thumbnails; the thumbnail refresh may skip its redraw for large
    // series.
    collectFiles();
    refreshThumbnails(false);
    return true;
}

CExposure* HDRBatchExposureWidget::takeExposure(HDRExposureLabel* label, bool deleteIt)
{
    // Only labels that show an image can match; for any other label nothing changes and null is
    // returned.
    const int count = imageCount();
    int index = -1;
    for (int i = 0; i < count && i < m_vExposureLabels.size(); ++i)
        if (m_vExposureLabels[i] == label)
            index = i;
    if (index < 0)
        return nullptr;
    // The label index equals the series index because thumbnails are filled in series order.
    CExposure* exposure = m_pExposureSeries->m_vExposures[size_t(index)];
    m_pExposureSeries->RemoveExposure(exposure, deleteIt, true);
    collectFiles();
    refreshThumbnails(false);
    // An emptied series keeps its last title.
    if (imageCount() > 0)
        updateTitle();
    return deleteIt ? nullptr : exposure;
}

void HDRBatchExposureWidget::refreshThumbnails(bool force)
{
    const int count = imageCount();
    // Without force, only counts that are multiples of the step redraw: with 12 images the step is
    // 3, so 12 redraws and 11 does not; 0 images always pass.
    if (!force && count % BatchThumbnailStep(count) != 0)
        return;
    // The first three labels go back to their empty look, with the first two visible; the loop
    // below then fills the labels that have an image.
    for (int i = 0; i < 3; ++i) {
        _HDRExposureLabel* label = m_vExposureLabels[i];
        label->setStyleSheet(QString());
        label->clear();
        label->setLineWidth(0);
        label->setVisible(i < 2);
    }
    // One style for all filled thumbnails: a 2-pixel border on an RGB (46, 46, 46) background,
    // with the theme placeholders filled in.
    const QString style = GUI::StyleTheme().applyStylePlaceholders(
        QString("QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
                "rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: "
                "#STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }")
            .arg(46)
            .arg(46)
            .arg(46),
        GUI::eSTYLE_ALLGROUPS);
    // Labels up to the image count, capped at the number of labels, get their image's pixmap at
    // its preview size.
    for (int i = 0; i < count && i < m_vExposureLabels.size(); ++i) {
        CExposure* exposure = m_pExposureSeries->m_vExposures[size_t(i)];
        _HDRExposureLabel* label = m_vExposureLabels[i];
        label->setStyleSheet(style);
        label->setPixmap(exposure->GetPixmap(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight));
        label->setLineWidth(2);
        label->setVisible(true);
    }
    // An empty series has no HDR result to compute, so the preview and title stay as they are.
    if (count == 0)
        return;
    // The operator dock's settings are copied in before the HDR result is computed, and the
    // preview label then shows that result.
    takeHDRSettings();
    m_pExposureSeries->CalcHDR(false, true);
    showHDRResult();
    updateTitle();
}

void HDRBatchExposureWidget::showHDRResult()
{
    // The model's preview mode picks the preview-sized or the full result; a null buffer or an
    // empty pixmap leaves the label untouched.
    const bool preview = ModelState::PreviewMode();
    if (!(preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage))
        return;
    const QPixmap picture =
        m_pExposureSeries->GetPixmap(m_pExposureSeries->m_iPreviewWidth, m_pExposureSeries->m_iPreviewHeight);
    if (!picture.isNull())
        m_pPreviewLabel->setPixmap(picture);
}

void HDRBatchExposureWidget::updateTitle()
{
    if (!m_pExposureSeries || m_pExposureSeries->m_vExposures.empty())
        return;
    const QString name = m_pExposureSeries->GetSeriesName(30);
    if (g_iBatchMatchMode != 0) {
        setTitle(name);
        return;
    }
    // The suffix is taken from the first image's file name; for example, a series named IMG_0001
    // whose first file is a.CR2 gets the title IMG_0001_CR2.
    const QString suffix = QFileInfo(m_pExposureSeries->m_vExposures.front()->GetFileName()).suffix();
    setTitle(name + "_" + suffix);
}

HDRExposureLabel* HDRBatchExposureWidget::findLabel(QObject* object) const
{
    // The preview is checked first, then only thumbnails that show an image, so empty labels give
    // null.
    if (!object)
        return nullptr;
    if (object == m_pPreviewLabel)
        return m_pPreviewLabel;
    const int count = imageCount();
    for (int i = 0; i < count && i < m_vExposureLabels.size(); ++i)
        if (m_vExposureLabels[i] == object)
            return m_vExposureLabels[i];
    return nullptr;
}

float HDRBatchExposureWidget::matchScore(CExposure* exposure) const
{
    // Without a series the similarity is 0.
    return m_pExposureSeries ? m_pExposureSeries->Similarity(exposure) : 0.0f;
}

void HDRBatchExposureWidget::collectFiles()
{
    // Rebuilt from scratch each time, so the list follows series order; it is empty once the
    // series is released.
    m_vFiles.clear();
    if (!m_pExposureSeries)
        return;
    for (const CExposure* exposure : m_pExposureSeries->m_vExposures) {
        SExp entry;
        entry.sPath = exposure->GetFilePath();
        m_vFiles.append(entry);
    }
}

void HDRBatchExposureWidget::releaseSeries()
{
    // The widget then counts as empty, because imageCount reports 0 for a null series.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
}

void HDRBatchExposureWidget::takeHDRSettings()
{
    // Without the dock, the series keeps whatever kernel and parameters it had.
    if (!m_pOperatorDock || !m_pExposureSeries)
        return;
    m_pExposureSeries->m_sHDRKernel = m_pOperatorDock->currentOperatorKernel();
    // The dock writes its parameters straight into the series' parameter array, starting at its
    // first element.
    m_pOperatorDock->currentOperatorParameters(&m_pExposureSeries->m_fHDRParams[0][0]);
}

void HDRBatchExposureWidget::recalculateHDR()
{
    if (!m_pExposureSeries)
        return;
    takeHDRSettings();
    m_pExposureSeries->CalcHDR(true, true);
}

bool HDRBatchExposureWidget::applyPreset()
{
    // Fails without a series, a presets dock, a preset box at the chosen index or that box's
    // post-processing.
    if (!m_pExposureSeries || !m_pPresetsDock)
        return false;
    HDRPresetGroupBox* box = m_pPresetsDock->presetGroupBox(g_iBatchPresetIndex);
    if (!box || !box->m_pPostProcessing)
        return false;
    // Preview mode picks the result buffer and its size; prepareResultBuffer gets that size twice,
    // while Process always gets the full series size.
    const bool preview = ModelState::PreviewMode();
    const int width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    const int height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    const uint16_t* result = preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage;
    if (!result)
        return false;
    CPostProcessing* processing = box->m_pPostProcessing;
    // The preset's processing is pointed at this series before the shared result buffer is filled
    // from the series' result.
    processing->setExposureSeries(m_pExposureSeries);
    CPostProcessing::prepareResultBuffer(result, width, height, width, height, preview);
    processing->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, preview);
    return true;
}

void HDRBatchExposureWidget::updatePreview(bool recalcHDR)
{
    // Empty series and series taken out of the list are skipped; a new widget that has not been
    // shown yet still updates.
    if (imageCount() == 0 || takenOut())
        return;
    if (recalcHDR)
        recalculateHDR();
    // Without a preset run the shared result buffer holds another series' picture.
    if (!applyPreset())
        return;
    // Reads the shared result buffer that applyPreset just filled.
    const QPixmap picture = CPostProcessing::resultPixmap(false, ModelState::PreviewMode());
    if (!picture.isNull())
        m_pPreviewLabel->setPixmap(picture);
}

// ---- mouse ---------------------------------------------------------------------------

void HDRBatchExposureWidget::labelEntered()
{
    // No zoom while this widget's menu is disabled, while any series' menu is open, or while no
    // shared zoom label exists.
    if (!m_bContextMenuEnabled || g_bBatchMenuOpen || !g_pBatchZoomLabel)
        return;
    HDRExposureLabel* label = findLabel(sender());
    // Entering the label that is already zoomed does nothing.
    if (!label || label == g_pBatchZoomSource)
        return;
    const QPixmap picture = label->pixmap();
    g_pBatchZoomLabel->setPixmap(picture);
    // The zoom label takes the pixmap's own size and sits centred above the label with a 10-pixel
    // gap: a 44-wide label at x 100 with a 200-wide pixmap puts the zoom at x 100 + 22 - 100 = 22.
    g_pBatchZoomLabel->setFixedSize(picture.size());
    g_pBatchZoomLabel->show();
    const QPoint global = label->mapToGlobal(QPoint(0, 0));
    g_pBatchZoomLabel->move(global.x() + label->width() / 2 - g_pBatchZoomLabel->width() / 2,
                            global.y() - g_pBatchZoomLabel->height() - 10);
    g_pBatchZoomSource = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bContextMenuEnabled || g_bBatchMenuOpen)
        return;
    // Only leaving the label the zoom belongs to hides it, so a late leave from an older label
    // keeps a newer zoom showing.
    HDRExposureLabel* label = findLabel(sender());
    if (label && label == g_pBatchZoomSource)
        HideBatchZoom();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bContextMenuEnabled)
        emit openSeriesAsProject();
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The zoom is hidden and the flag set before the menu runs, so hovering during it is ignored;
    // right-clicking also checks the box.
    HideBatchZoom();
    g_bBatchMenuOpen = true;
    setChecked(true);
    QMenu menu(this);
    if (m_bContextMenuEnabled) {
        m_pContextLabel = nullptr;
        const int count = imageCount();
        // The first image thumbnail under the click becomes the target of the image actions; the
        // target is null when the click hit no thumbnail.
        for (int i = 0; i < count && i < m_vExposureLabels.size() && !m_pContextLabel; ++i) {
            _HDRExposureLabel* label = m_vExposureLabels[i];
            if (label->rect().contains(label->mapFromGlobal(event->globalPos())))
                m_pContextLabel = label;
        }
        menu.addAction(m_pOpenAction);
        menu.addSeparator();
        if (!m_bBrowserMode) {
            menu.addAction(m_pDeactivateAction);
            menu.addAction(m_pRemoveSeriesAction);
        }
        menu.addSeparator();
        menu.addAction(m_pNewSeriesAction);
        // Moving an image into a new series needs a clicked image and at least one other image
        // left behind.
        m_pNewSeriesAction->setEnabled(m_pContextLabel && count > 1);
        menu.addSeparator();
        menu.addAction(m_pCutAction);
        m_pCutAction->setEnabled(m_pContextLabel != nullptr);
        menu.addAction(m_pPasteAction);
        const CExposureSeries* cutSeries = g_pBatchCutWidget ? g_pBatchCutWidget->series() : nullptr;
        // Paste needs a cut image from another series, a series here that does not hold exactly
        // one image, and two series of the same width and height.
        m_pPasteAction->setEnabled(g_pBatchCutWidget && g_pBatchCutLabel && g_pBatchCutWidget != this &&
                                   count != 1 && cutSeries && m_pExposureSeries &&
                                   cutSeries->m_iWidth == m_pExposureSeries->m_iWidth &&
                                   cutSeries->m_iHeight == m_pExposureSeries->m_iHeight);
        menu.addAction(m_pRemoveImageAction);
        m_pRemoveImageAction->setEnabled(m_pContextLabel != nullptr);
    } else if (!m_bBrowserMode) {
        menu.addAction(m_pDeactivateAction);
    }
    if (!menu.actions().isEmpty())
        menu.exec(event->globalPos());
    // Cleared once exec returns, so hover zooms work again.
    g_bBatchMenuOpen = false;
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    // Each action becomes one signal; the image actions carry the label chosen in
    // contextMenuEvent.
    QObject* action = sender();
    if (action == m_pOpenAction)
        emit openSeriesAsProject();
    else if (action == m_pDeactivateAction)
        setChecked(false);
    else if (action == m_pRemoveSeriesAction)
        emit removeSeries();
    else if (action == m_pNewSeriesAction)
        emit createNewSeries(m_pContextLabel);
    else if (action == m_pCutAction)
        emit cutExposure(m_pContextLabel);
    else if (action == m_pPasteAction)
        emit pasteExposure();
    else if (action == m_pRemoveImageAction)
        emit removeExposure(m_pContextLabel);
}
