// The batch window's list of series: new series widgets, their context menus'
// work (take out, cut and paste, delete and move images, open as a project),
// the bulk buttons and the emptied list. Every slot finds its series by the
// sender and does nothing for one that is not in the list.
#include "HDRBatchWindow.h"

#include "HDRBatchExposureWidget.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Hides the shared zoom label if there is one and drops its source pointer, so the pointer no
// longer names a widget the list may since have hidden or deleted.
void HideBatchZoomLabel()
{
    if (g_pBatchZoomLabel)
        g_pBatchZoomLabel->hide();
    g_pBatchZoomSource = nullptr;
}
} // namespace

// Linear search by pointer identity; it returns -1 for null and for any object not in the list,
// which is how every slot rejects a foreign sender. Entries deleted by removeBatchExposure are
// null, so they never match a live widget.
int HDRBatchWindow::seriesIndexOf(const QObject* widget) const
{
    if (!widget)
        return -1;
    for (int i = 0; i < m_vSeriesWidgets.size(); ++i)
        if (m_vSeriesWidgets[i] == widget)
            return i;
    return -1;
}

// Counts entries that are non-null and not taken out; this, rather than m_vSeriesWidgets.size(),
// is the number in the group title, because deleted entries stay as null slots in the vector.
int HDRBatchWindow::visibleSeriesCount() const
{
    int count = 0;
    for (const HDRBatchExposureWidget* widget : m_vSeriesWidgets)
        if (widget && !widget->takenOut())
            ++count;
    return count;
}

void HDRBatchWindow::updateSeriesTitle(int count)
{
    // For example a group title "Series" and a count of 3 give "Series: 3".
    m_pSeriesGroup->setTitle(m_sSeriesGroupTitle + QString(": %1").arg(count));
}

void HDRBatchWindow::forgetCut()
{
    g_pBatchCutWidget = nullptr;
    g_pBatchCutLabel = nullptr;
}

// Appends the new widget at the end of both the layout and the vector, so its index is the last
// one, then gives it the image. It is not connected here; callers such as contextCreateNewSeries
// call connectSeriesWidget afterwards.
HDRBatchExposureWidget* HDRBatchWindow::addSeriesWidget(CExposure* image)
{
    auto* widget = new HDRBatchExposureWidget(m_bBrowserMode != 0, m_pOperatorDock, m_pPresetsDock);
    m_pSeriesLayout->addWidget(widget);
    m_vSeriesWidgets.append(widget);
    widget->addExposure(image);
    updateSeriesTitle(visibleSeriesCount());
    // The size() here counts null and taken-out slots too, so after many removals the holder may
    // stop being resized even though few series are visible.
    if (m_vSeriesWidgets.size() <= 10)
        m_pSeriesWidget->adjustSize();
    HideBatchZoomLabel();
    return widget;
}

void HDRBatchWindow::connectSeriesWidget(HDRBatchExposureWidget* widget)
{
    if (!widget)
        return;
    // Qt::UniqueConnection turns a second call for the same widget into a no-op instead of
    // connecting each slot twice, which would run each context action twice.
    connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this,
            &HDRBatchWindow::contextMenuOpenSeriesAsProject, Qt::UniqueConnection);
    connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries,
            Qt::UniqueConnection);
    connect(widget, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries,
            Qt::UniqueConnection);
    connect(widget, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure,
            Qt::UniqueConnection);
    connect(widget, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure,
            Qt::UniqueConnection);
    connect(widget, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure,
            Qt::UniqueConnection);
    // The context menu is enabled only once its signals are connected.
    widget->setContextMenuEnabled(true);
}

void HDRBatchWindow::clearSeries()
{
    // Deletes back to front, skipping null slots left by removeBatchExposure; the vector is
    // emptied afterwards in one clear().
    m_bCancelRequested = false;
    for (int i = m_vSeriesWidgets.size() - 1; i >= 0; --i) {
        HDRBatchExposureWidget* widget = m_vSeriesWidgets[i];
        if (!widget)
            continue;
        m_pSeriesLayout->removeWidget(widget);
        delete widget;
    }
    m_vSeriesWidgets.clear();
    m_vSkippedFiles.clear();
    m_pSeriesGroup->setTitle(m_sSeriesGroupTitle);
    // The cut pointers would otherwise keep naming deleted widgets for the next paste to read.
    forgetCut();
    HideBatchZoomLabel();
    // An emptied list leaves the three bulk buttons nothing to act on, so they are disabled.
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
}

// Takes a series out without deleting its widget: the slot stays non-null, so the indices of all
// other series stay the same. Out-of-range indices and null slots are ignored. A cut in this
// widget is forgotten, since its series is released.
void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    if (index >= quint32(m_vSeriesWidgets.size()) || !m_vSeriesWidgets[int(index)])
        return;
    HDRBatchExposureWidget* widget = m_vSeriesWidgets[int(index)];
    if (widget == g_pBatchCutWidget)
        forgetCut();
    HideBatchZoomLabel();
    widget->setChecked(false);
    widget->hide();
    widget->releaseSeries();
    updateSeriesTitle(visibleSeriesCount());
}

// Deletes the widget but writes null into its slot instead of erasing it, so every other series
// keeps its index; the other functions skip null entries.
void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    if (index >= quint32(m_vSeriesWidgets.size()) || !m_vSeriesWidgets[int(index)])
        return;
    HDRBatchExposureWidget* widget = m_vSeriesWidgets[int(index)];
    // The cut is cleared before the delete so the globals never point at a freed widget.
    if (widget == g_pBatchCutWidget)
        forgetCut();
    m_pSeriesLayout->removeWidget(widget);
    delete widget;
    m_vSeriesWidgets[int(index)] = nullptr;
    updateSeriesTitle(visibleSeriesCount());
}

// Only enabled, non-null entries are checked; allInactiveClicked below mirrors this with
// unchecking.
void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets))
        if (widget && widget->isEnabled())
            widget->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets))
        if (widget && widget->isEnabled())
            widget->setChecked(false);
}

// An indexed loop, because disableBatchExposure takes an index; it never changes the vector's
// size, so the loop bound stays valid. Widgets without a series are skipped.
void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_vSeriesWidgets.size(); ++i) {
        HDRBatchExposureWidget* widget = m_vSeriesWidgets[i];
        if (widget && widget->isEnabled() && widget->series() && widget->imageCount() == 1)
            disableBatchExposure(quint32(i));
    }
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int index = seriesIndexOf(sender());
    if (index >= 0)
        disableBatchExposure(quint32(index));
}

// Marks one label as cut: the previously cut label is re-enabled first, so at most one label shows
// as disabled, then the new label and its widget go into the globals that contextMenuPasteExposure
// reads. A null label or foreign sender leaves the existing cut as it was.
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* label)
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (seriesIndexOf(widget) < 0 || !label)
        return;
    if (g_pBatchCutLabel)
        g_pBatchCutLabel->setEnabled(true);
    label->setEnabled(false);
    g_pBatchCutWidget = widget;
    g_pBatchCutLabel = label;
}

// Moves the cut image into the sender's series. With either widget outside the list or nothing cut
// it returns; the cut is dropped then only if the target is valid, so a foreign sender leaves it
// untouched.
void HDRBatchWindow::contextMenuPasteExposure()
{
    auto* target = qobject_cast<HDRBatchExposureWidget*>(sender());
    const int targetIndex = seriesIndexOf(target);
    HDRBatchExposureWidget* source = g_pBatchCutWidget;
    const int sourceIndex = seriesIndexOf(source);
    if (targetIndex < 0 || sourceIndex < 0 || !g_pBatchCutLabel) {
        if (targetIndex >= 0)
            forgetCut();
        return;
    }
    g_pBatchCutLabel->setEnabled(true);
    // A null result moves nothing; only the cut is forgotten below.
    CExposure* image = source->takeExposure(g_pBatchCutLabel, false);
    if (image) {
        // A target that holds three images already refuses it: the image goes
        // back to its series instead of being lost.
        if (!target->addExposure(image) && !source->addExposure(image))
            delete image;
        target->refreshThumbnails(true);
        // A source emptied by the move is disabled rather than deleted, keeping the indices passed
        // to startPreviews valid; otherwise its thumbnails are redrawn.
        if (source->imageCount() == 0)
            disableBatchExposure(quint32(sourceIndex));
        else
            source->refreshThumbnails(true);
        // Previews restart for both series, the source first.
        startPreviews(sourceIndex, targetIndex, true);
    }
    forgetCut();
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* label)
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    const int index = seriesIndexOf(widget);
    if (index < 0)
        return;
    // The cut is forgotten before the label is taken, so the globals do not keep a label this
    // widget no longer holds.
    if (label && label == g_pBatchCutLabel)
        forgetCut();
    widget->takeExposure(label, true);
    // A series left with no images is disabled and gets no preview; otherwise only this series is
    // previewed, with -1 in place of a second index.
    if (widget->imageCount() == 0) {
        disableBatchExposure(quint32(index));
        return;
    }
    widget->refreshThumbnails(true);
    startPreviews(index, -1, true);
}

// Splits one image off into a new series of its own at the end of the list. The label is
// re-enabled first because a cut label is shown disabled.
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* label)
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (seriesIndexOf(widget) < 0 || !label)
        return;
    label->setEnabled(true);
    if (label == g_pBatchCutLabel)
        forgetCut();
    CExposure* image = widget->takeExposure(label, false);
    if (!image)
        return;
    widget->refreshThumbnails(true);
    HDRBatchExposureWidget* created = addSeriesWidget(image);
    connectSeriesWidget(created);
    // Scrolls the list back to its top.
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    // seriesIndexOf finds the new widget at the last index.
    startPreviews(seriesIndexOf(created), -1, true);
}

// Records the sender's file list, then closes the window 5 ms later through a single-shot timer,
// so the close runs after this slot returns. The close happens even for a sender not in the list;
// m_vSeriesToOpen then keeps its earlier value.
void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (seriesIndexOf(widget) >= 0)
        m_vSeriesToOpen = widget->files();
    QTimer::singleShot(5, this, &QWidget::close);
}
