// The history view's lists and positions: filling the lists from the history
// folder, filtering them by days back and search text, moving through them,
// the thumbnail cache, choosing an entry and clearing the history.
#include "HDRHistoryView.h"

#include "HistoryFiles.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRMessageBox.h"

#include <QCheckBox>
#include <QDate>
#include <QImageReader>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
// Lower bound first: below 0 gives 0, else above the maximum gives the maximum.
float ClampHistoryPosition(float value, float maximum)
{
    if (value < 0.0f)
        return 0.0f;
    if (value > maximum)
        return maximum;
    return value;
}

void ClampHistoryList(HDRHistoryView::SListPosition& position)
{
    position.displayed = ClampHistoryPosition(position.displayed, position.maximum);
    position.target = ClampHistoryPosition(position.target, position.maximum);
}

// Uses the main window's folder when a main window exists. Without one, the folder is built from
// the last settings' user folder by the same HistoryFolderOf rule.
QString HistoryViewFolder()
{
    return g_pMainWindow ? g_pMainWindow->historyFolder() : HistoryFolderOf(HDRLastSettings::userFolder());
}

// The entries of the list that lie within the days back and have an image
// path that contains the search text, in their order.
QStringList FilterHistoryList(const QStringList& entries, qint64 today, qint64 daysBack, const QString& search)
{
    QStringList passed;
    // Each entry's file is read through QSettings for both tests. With today 2460500 and daysBack
    // 7, a day number of 2460495 (difference 5) is kept and 2460490 (difference 10) is dropped.
    for (const QString& entry : entries) {
        // In 64 bits: a damaged day number must not overflow the difference.
        if (daysBack < today - qint64(HDRMainWindow::historyEntryDayNumber(entry)))
            continue;
        // An empty search text is contained in every path, so it keeps every entry that has at
        // least one image path. An entry with no image paths never passes.
        for (const QString& imagePath : HDRMainWindow::historyEntryImagePaths(entry)) {
            if (imagePath.contains(search, Qt::CaseInsensitive)) {
                passed << entry;
                break;
            }
        }
    }
    return passed;
}
} // namespace

// Splits the folder's entries by whether they name a project: an empty or absent ProjectPath makes
// an image entry. Both lists keep the name order, and only the unfiltered lists change, so
// filterEntryLists must run afterwards.
void HDRHistoryView::loadEntryLists()
{
    m_slAllImageEntries.clear();
    m_slAllProjectEntries.clear();
    for (const QString& entry : HistoryEntryPaths(HistoryViewFolder())) {
        if (HDRMainWindow::historyEntryProjectPath(entry).isEmpty())
            m_slAllImageEntries << entry;
        else
            m_slAllProjectEntries << entry;
    }
}

void HDRHistoryView::filterEntryLists()
{
    const qint64 today = QDate::currentDate().toJulianDay();
    // The index is clamped into the DaysBack table, so -1 (no selection) picks the first choice.
    const int choice = std::clamp(m_pDaysBackCombo->currentIndex(), 0, int(DaysBack.size()) - 1);
    const qint64 daysBack = DaysBack[size_t(choice)];
    const QString search = m_pSearchEdit->text();
    m_slImageEntries = FilterHistoryList(m_slAllImageEntries, today, daysBack, search);
    m_slProjectEntries = FilterHistoryList(m_slAllProjectEntries, today, daysBack, search);
    // A list of 10 entries gets maximum 9, the index of its last entry; an empty list gets -1.
    m_ImagePosition.maximum = float(m_slImageEntries.size() - 1);
    m_ProjectPosition.maximum = float(m_slProjectEntries.size() - 1);
    for (SListPosition* position : {&m_ImagePosition, &m_ProjectPosition}) {
        // The first filtering: the list slides onto its last entry.
        if (position->displayed < 0.0f) {
            // With 10 entries, displayed becomes 8.75 and target becomes 9.
            position->displayed = position->maximum - 0.25f;
            position->target = position->maximum;
        }
        // Clamping also covers a list that shrank, so an older position cannot point past the new
        // last entry.
        ClampHistoryList(*position);
    }
    // The labels show the filtered counts, for example "Bilder (12)".
    m_pImageButton->setText(tr("Bilder") + QString(" (%1)").arg(m_slImageEntries.size()));
    m_pProjectButton->setText(tr("Projekte") + QString(" (%1)").arg(m_slProjectEntries.size()));
}

// The image button's check state alone picks the list that movement, dragging and timeline presses
// work on.
bool HDRHistoryView::imageListCurrent() const
{
    return m_pImageButton->isChecked();
}

const QStringList& HDRHistoryView::currentEntries() const
{
    return imageListCurrent() ? m_slImageEntries : m_slProjectEntries;
}

HDRHistoryView::SListPosition& HDRHistoryView::currentPosition()
{
    return imageListCurrent() ? m_ImagePosition : m_ProjectPosition;
}

void HDRHistoryView::clampPositions()
{
    ClampHistoryList(m_ImagePosition);
    ClampHistoryList(m_ProjectPosition);
}

void HDRHistoryView::setAutoPlay(bool on)
{
    m_pAutoPlayButton->setChecked(on);
}

// Sets both check states by hand, then clamps both lists.
void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    clampPositions();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    clampPositions();
}

void HDRHistoryView::daysBackIndexChanged()
{
    filterEntryLists();
}

void HDRHistoryView::previousPage()
{
    SListPosition& position = currentPosition();
    // Truncation toward zero lands on a whole entry: from 7.0 the target becomes trunc(4.49)=4,
    // and from 7.6 it becomes trunc(5.09)=5. From 1.0 it becomes -1, which the clamp turns into 0.
    position.target = std::trunc(position.target - 2.51f);
    clampPositions();
}

void HDRHistoryView::nextPage()
{
    SListPosition& position = currentPosition();
    // From 7.0 the target becomes 10; from 7.6 it becomes trunc(10.6)=10.
    position.target = std::trunc(position.target + 3.0f);
    clampPositions();
}

void HDRHistoryView::toPrev()
{
    SListPosition& position = currentPosition();
    // From 5.0 the target becomes trunc(4.49)=4; from 5.6 it becomes trunc(5.09)=5.
    position.target = std::trunc(position.target - 0.51f);
    clampPositions();
}

void HDRHistoryView::toNext()
{
    SListPosition& position = currentPosition();
    // From 5.0 the target becomes 6, and from 5.7 it becomes trunc(6.7)=6.
    position.target = std::trunc(position.target + 1.0f);
    clampPositions();
}

void HDRHistoryView::toStart()
{
    currentPosition().target = 0.0f;
}

void HDRHistoryView::toEnd()
{
    SListPosition& position = currentPosition();
    position.target = position.maximum;
}

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    SListPosition& position = currentPosition();
    // A drag to the left gives a positive delta and moves the target forward: 350 pixels move it
    // 1.25 entries. Dragging also stops auto play.
    position.target += float(iDeltaX) / 350.0f * 1.25f;
    setAutoPlay(false);
    clampPositions();
}

void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    // Presses above or below the timeline band are ignored. Inside it, the x position maps
    // linearly onto the list.
    if (iPosY < m_iTimelineTop || iPosY > m_iTimelineBottom)
        return;
    const int span = m_iTimelineRight - m_iTimelineLeft;
    // Press x is clamped to the band, and a band of zero width maps every press to 0. With left
    // 100, right 500 and x 300, the fraction is 0.5, and with 11 entries the target becomes 5.
    const float fraction = span > 0 ? std::clamp(float(iPosX - m_iTimelineLeft) / float(span), 0.0f, 1.0f) : 0.0f;
    currentPosition().target = float(currentEntries().size() - 1) * fraction;
    setAutoPlay(false);
}

void HDRHistoryView::wheelZoom(qint32)
{
}

void HDRHistoryView::doubleClick()
{
    // The entry under the mouse becomes the result. With no hovered entry, nothing is chosen and
    // the view stays open.
    m_strSelectedEntry = m_strHoveredEntry;
    if (m_strSelectedEntry.isEmpty())
        return;
    setAutoPlay(false);
    accept();
}

void HDRHistoryView::clearClicked()
{
    // The question is asked unless an options window exists and its box is unchecked.
    const bool ask = !g_pHDROptionsWindow || g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
    if (ask) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setDefaultToAccept();
        // Larger buttons are used at screen widths of 3840 pixels or more.
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                         : "QPushButton{min-width:80px; min-height: 20px}");
        GUI::ExecMessageBox(box);
        if (!box.acceptClicked())
            return;
    }
    if (g_pMainWindow)
        g_pMainWindow->clearHistory();
    else
        ClearHistoryFolder(HistoryViewFolder());
    // After the files are gone the cache is emptied, so no image stays bound to a deleted entry's
    // path.
    clearImageCache();
    close();
}

int HDRHistoryView::findCachedImage(const QString& path) const
{
    // An empty path marks a free slot; it is never an image's.
    if (path.isEmpty())
        return -1;
    // Searches from the highest slot down and returns the first match.
    for (int slot = CacheSlotCount - 1; slot >= 0; --slot)
        if (m_aCache[size_t(slot)].path == path)
            return slot;
    return -1;
}

int HDRHistoryView::cachedImage(const QString& path)
{
    const int found = findCachedImage(path);
    if (found >= 0)
        return found;
    // A miss takes the lowest free slot. Only when every slot is taken does the round-robin index
    // choose one to overwrite, then it advances and wraps: with 4 slots and index 3, slot 3 is
    // reused and the index becomes 0.
    int slot = -1;
    for (int i = 0; i < CacheSlotCount && slot < 0; ++i)
        if (m_aCache[size_t(i)].path.isEmpty())
            slot = i;
    if (slot < 0) {
        slot = m_iReplaceSlot;
        m_iReplaceSlot = (m_iReplaceSlot + 1) % CacheSlotCount;
    }
    SCacheSlot& entry = m_aCache[size_t(slot)];
    QImageReader reader(path);
    // A file that cannot be read leaves a null image, but the slot still records the path. Later
    // lookups of that path then return this slot without reading again.
    entry.image = reader.read();
    // Drawn many times per second: in the painter's fastest form.
    if (!entry.image.isNull())
        entry.image.convertTo(QImage::Format_ARGB32_Premultiplied);
    entry.path = path;
    return slot;
}

void HDRHistoryView::clearImageCache()
{
    // Clearing the paths frees every slot, while the images stay in memory until their slot is
    // reused.
    for (SCacheSlot& slot : m_aCache)
        slot.path.clear();
    m_iReplaceSlot = 0;
}
