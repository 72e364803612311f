/*
 * Shows the main window's undo points as a horizontal strip of group boxes, each holding a 160x120
 * thumbnail and load, note and delete buttons; entry i stands for the folder UndoFolderName(i) in
 * the user folder. The labels, the three button lists, the group boxes, the titles and the tool
 * tips are parallel lists indexed together, and m_iLastIndex is the highest index, or -1 when the
 * strip is empty. Entries come from memory through addEntry or from disk through
 * addEntryFromFolder. removeEntry renumbers the later folders, and removeOldest trims the oldest
 * points against a point count and a free-space floor.
 */
#include "HDRTimelineDockWidget.h"

#include "HDRMainWindow.h"
#include "ProjectNames.h"

#include "app/HDROptionsWindow.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "model/CThreadSafePixmap.h"
#include "model/IniSnapshot.h"
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRInputDialog.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/Helper_UserFolder.h"
#include "views/HDRExposureLabel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
constexpr int kTimelineThumbWidth = 160;
constexpr int kTimelineThumbHeight = 120;
// Bytes of one stored thumbnail: 160*120 pixels at three 16-bit channels (6 bytes each), which is
// 115200 bytes.
constexpr qint64 kTimelineThumbBytes = qint64(kTimelineThumbWidth) * kTimelineThumbHeight * 6;
constexpr int kUndoCleanupStep = 17;

bool TimelineOnLargestScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

QString TimelineUserFolder()
{
    return g_pMainWindow ? g_pMainWindow->userFolder() : Helper::UserFolder();
}

QString TimelineFolder(int index)
{
    return TimelineUserFolder() + UndoFolderName(index);
}

bool TimelineRemoveFolder(const QString& path)
{
    // Without a main window, Qt's recursive removal is used, and a path that no longer exists
    // counts as removed.
    return g_pMainWindow ? g_pMainWindow->removeDir(path) : QDir(path).removeRecursively() || !QFileInfo::exists(path);
}

// Both values start at -1, so if the call sets nothing, -1 is returned; updateTitle shows the free
// space only when it is not negative.
double TimelineFreeSpaceGB()
{
    double total = -1.0;
    double free = -1.0;
    MP_UI_GetDiskSpace(QFile::encodeName(TimelineUserFolder()).constData(), &total, &free);
    return free;
}

// With no toolkit options available, the question is asked.
bool AskTimelineQuestions()
{
    const GUI::IToolkitOptions* options = GUI::ToolkitOptions();
    return !options || options->safetyQueriesShown();
}

QString TimelineButtonToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// Whether the point limits still ask for a deletion.
bool UndoLimitExceeded(double usedGB, double freeGB, int lastIndex, int maxPoints, double minFreeGB)
{
    // The limit counts as exceeded only when both sizes are positive, at least two points exist
    // (lastIndex >= 1), and either the free space is below the floor or lastIndex has reached
    // maxPoints. For example, lastIndex 5 with maxPoints 5 (six points) is exceeded.
    return usedGB > 0.0 && freeGB > 0.0 && (minFreeGB > freeGB || lastIndex >= maxPoints) && lastIndex >= 1;
}
} // namespace

// The height is fixed and the dock may sit only at the top or bottom. The scroll area resizes the
// entry container and always shows its horizontal bar. The base title is kept before updateTitle
// runs, so every later title is built from it instead of appending counts again.
HDRTimelineDockWidget::HDRTimelineDockWidget(QWidget* parent, const QString& title, Qt::WindowFlags flags)
    : QDockWidget(title.isEmpty() ? tr("Timeline Window") : title, parent, flags)
{
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(TimelineOnLargestScreen() ? 203 : 193);

    m_pEntryContainer = new QWidget(this);
    m_pEntryLayout = new QHBoxLayout(m_pEntryContainer);
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pEntryContainer);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);

    for (auto* list : {&m_vecTitles, &m_vecToolTips})
        list->reserve(100);
    for (auto* list : {&m_vecLoadButtons, &m_vecNoteButtons, &m_vecDeleteButtons})
        list->reserve(100);
    m_vecLabels.reserve(100);
    m_vecGroupBoxes.reserve(100);
    m_iLastIndex = -1;
    m_strBaseTitle = windowTitle();
    updateTitle();
    m_bLoadingUndo = false;
}

// The width limit is the larger of two values: the thumbnail width plus one button side (26, or 32
// on the largest screens), or the widest stamp measured from the C locale's widest short day and
// month names. A wider title loses one character at a time until it fits together with "..."; if
// nothing fits, the result is just "...".
QString HDRTimelineDockWidget::shortTitle(const QString& title, const QFontMetrics& metrics)
{
    // An entry is as wide as its picture and its buttons, and at least as
    // wide as the widest time stamp a point gets ("Wed Sep 30 2026 -
    // 23:58:58"); a wider title (a note) is cut to that width and ends in "...".
    int day = 0, month = 0;
    for (int i = 1; i <= 12; ++i) {
        if (i <= 7)
            day = std::max(day, metrics.horizontalAdvance(QLocale::c().dayName(i, QLocale::ShortFormat)));
        month = std::max(month, metrics.horizontalAdvance(QLocale::c().monthName(i, QLocale::ShortFormat)));
    }
    const int stamp = day + month + metrics.horizontalAdvance(QStringLiteral("  30 2026 - 23:58:58"));
    const int width = std::max(kTimelineThumbWidth + (TimelineOnLargestScreen() ? 32 : 26), stamp);
    if (metrics.horizontalAdvance(title) <= width)
        return title;
    QString cut = title;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + "...") > width)
        cut.chop(1);
    return cut + "...";
}

void HDRTimelineDockWidget::setEntryTitle(QGroupBox* box, const QString& title)
{
    // The font of the title as the style sheet makes it.
    box->ensurePolished();
    box->setTitle(shortTitle(title, box->fontMetrics()));
    // The entry is narrower than a long title: the whole text is its tip.
    box->setToolTip(title);
    // The frame is at least as wide as the title it draws.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The minimum width is the label's right edge plus its left offset, which leaves the same room
    // on both sides of the title.
    box->setMinimumWidth(label.right() + 1 + label.left());
}

// Appends one entry to every parallel list, selects only the new entry, scrolls to the right end
// and makes index the last index. With a null thumbnail, the label stays empty, connects no hover
// signals and gets an empty tip until the next updateToolTips.
void HDRTimelineDockWidget::addEntry(const std::uint16_t* thumbnail, int index, const QString& title,
                                     bool updateTitleToo)
{
    auto* box = new QGroupBox(this);
    setEntryTitle(box, title);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(1, TimelineOnLargestScreen() ? 11 : 6, 1, 1);
    m_pEntryLayout->addWidget(box);
    m_vecGroupBoxes.append(box);

    auto* label = new HDRExposureLabel(box);
    row->addWidget(label);
    label->setFixedSize(kTimelineThumbWidth, kTimelineThumbHeight);
    label->setSelected(false);

    QString toolTip;
    std::vector<std::uint32_t> argb;
    if (thumbnail) {
        argb.resize(size_t(kTimelineThumbWidth) * kTimelineThumbHeight);
        // QImage wraps argb without copying it, so argb must outlive the image; both end with this
        // block, after the pixmap has been made.
        MP_MT_ConvertRGB48ToARGB32(kTimelineThumbWidth, kTimelineThumbHeight, thumbnail, argb.data());
        const QImage image(reinterpret_cast<const uchar*>(argb.data()), kTimelineThumbWidth, kTimelineThumbHeight,
                           kTimelineThumbWidth * 4, QImage::Format_ARGB32);
        CThreadSafePixmap pixmap(&image);
        label->setScaledContents(true);
        label->setPixmap(pixmap.m_Pixmap);
        label->m_bClickLocked = true;
        label->m_bKeepSelected = true;
        label->m_iBorderWidth = 2;
        toolTip = toolTipFor(index, title);
        connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    }
    // Runs before the new title is appended, so it rebuilds only the tips of the entries already
    // listed.
    updateToolTips();
    m_vecLabels.append(label);
    m_vecTitles.append(title);
    m_vecToolTips.append(toolTip);

    auto* column = new QVBoxLayout();
    row->addLayout(column);
    const int side = TimelineOnLargestScreen() ? 32 : 26;
    struct SButton
    {
        QList<QPushButton*>& list;
        Qt::Alignment alignment;
        const char* icon;
        QString toolTip;
        void (HDRTimelineDockWidget::*slot)();
    };
    // The buttons are stacked top, middle and bottom as load, note and delete. Each slot finds its
    // entry from the sender's position in its own list.
    const SButton buttons[] = {
        {m_vecLoadButtons, Qt::AlignHCenter | Qt::AlignTop, "TimelineLoad", tr("tooltip Timeline-Punkt einladen"),
         &HDRTimelineDockWidget::loadButtonClicked},
        {m_vecNoteButtons, Qt::AlignHCenter | Qt::AlignVCenter, "TimelineEdit",
         tr("tooltip Timeline-Notiz editieren"), &HDRTimelineDockWidget::noteButtonClicked},
        {m_vecDeleteButtons, Qt::AlignHCenter | Qt::AlignBottom, "TimelineDelete",
         tr("tooltip Timeline-Punkt löschen"), &HDRTimelineDockWidget::deleteButtonClicked},
    };
    for (const SButton& entry : buttons) {
        auto* button = new QPushButton(this);
        button->setCheckable(false);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(entry.icon));
        button->setToolTip(TimelineButtonToolTip(entry.toolTip));
        connect(button, &QPushButton::clicked, this, entry.slot);
        column->addWidget(button, 0, entry.alignment);
        entry.list.append(button);
    }

    clearSelection();
    label->setSelected(true);

    m_pEntryContainer->adjustSize();
    // Input waits: a click must not start a second point inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    // The given index is taken as is, not count()-1; removeEntry and undoDataSize rely on the two
    // agreeing.
    m_iLastIndex = index;
    if (updateTitleToo)
        updateTitle();
}

// Takes the thumbnail from the first 115200 bytes of undo.dat. A missing or short file leaves the
// thumbnail zero-filled but still adds the entry.
void HDRTimelineDockWidget::addEntryFromFolder(int index, bool updateTitleToo)
{
    const QString folder = TimelineFolder(index);
    std::vector<std::uint16_t> thumbnail(size_t(kTimelineThumbBytes / 2), 0);
    QFile file(folder + "/undo.dat");
    if (file.open(QIODevice::ReadOnly) && file.size() >= kTimelineThumbBytes) {
        const QByteArray bytes = file.read(kTimelineThumbBytes);
        if (bytes.size() == kTimelineThumbBytes)
            for (size_t i = 0; i < thumbnail.size(); ++i)
                thumbnail[i] = std::uint16_t(std::uint8_t(bytes[qsizetype(2 * i)]) | (std::uint8_t(bytes[qsizetype(2 * i + 1)]) << 8));
    }
    // The folder may have been renumbered or copied in since its title was
    // last read: the title is read as it is on disk now.
    const QString title = CIniSnapshot(folder + "/datetime.ini").Settings().value("datetime").toString();
    addEntry(thumbnail.data(), index, title, updateTitleToo);
}

// Deletes the widgets of one entry and drops its title and tip. m_iLastIndex is left for the
// caller to adjust.
void HDRTimelineDockWidget::removeEntryWidgets(int index)
{
    delete m_vecLabels.takeAt(index);
    delete m_vecLoadButtons.takeAt(index);
    delete m_vecNoteButtons.takeAt(index);
    delete m_vecDeleteButtons.takeAt(index);
    delete m_vecGroupBoxes.takeAt(index);
    m_vecTitles.removeAt(index);
    m_vecToolTips.removeAt(index);
}

// Returns false, with nothing changed, for an index out of range or a folder that cannot be
// removed. Otherwise each later folder moves down by one: with last index 4, removing 1 renames 2
// to 1, 3 to 2 and 4 to 3. Afterwards the main window's undo level follows the new last index.
bool HDRTimelineDockWidget::removeEntry(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Entry index and folder number must stay equal: a point whose folder
    // stays is no point removed.
    if (!TimelineRemoveFolder(TimelineFolder(index)))
        return false;
    int renamedUpTo = m_iLastIndex;
    for (int i = index; i < m_iLastIndex; ++i) {
        if (!QDir().rename(TimelineFolder(i + 1), TimelineFolder(i))) {
            renamedUpTo = i;
            break;
        }
    }
    // If a rename failed at i, folders 0 to i-1 are still in sequence and the strip is rebuilt
    // from them; otherwise only the entry's own widgets are removed.
    if (renamedUpTo != m_iLastIndex) {
        // temp<renamedUpTo> is missing now: only the folders below it are
        // still in sequence.
        rebuildFromFolders(renamedUpTo);
    } else {
        removeEntryWidgets(index);
        m_iLastIndex -= 1;
    }
    if (g_pMainWindow) {
        g_pMainWindow->setUndoLevel(m_iLastIndex);
        updateTitle();
        g_pMainWindow->syncTimelineAction();
    } else {
        updateTitle();
    }
    updateToolTips();
    return true;
}

// clear() would keep the widgets while a point loads, so the flag is switched off for the rebuild
// and restored afterwards. The entries are added without updating the title after each one; the
// title is updated once, inside clear().
void HDRTimelineDockWidget::rebuildFromFolders(int folders)
{
    const bool loading = m_bLoadingUndo;
    m_bLoadingUndo = false;
    clear();
    for (int i = 0; i < folders; ++i)
        addEntryFromFolder(i, false);
    m_bLoadingUndo = loading;
}

// Returns -1 when no limit is exceeded, and otherwise the larger of the count excess and the space
// need. The space need is estimated from the average size of one point. For example, lastIndex 9
// (10 points) with maxPoints 8 gives 2; usedGB 5, freeGB 1 and minFreeGB 2 give 0.5 GB per point
// and int(1/0.5)=2; the result is 2.
int HDRTimelineDockWidget::pointsToRemoveFor(double usedGB, double freeGB, int lastIndex, int maxPoints,
                                             double minFreeGB)
{
    if (!UndoLimitExceeded(usedGB, freeGB, lastIndex, maxPoints, minFreeGB))
        return -1;
    const int byCount = lastIndex >= maxPoints ? lastIndex - maxPoints + 1 : 0;
    const int bySpace = minFreeGB > freeGB ? int((minFreeGB - freeGB) / (usedGB / double(lastIndex + 1))) : 0;
    return std::max(byCount, bySpace);
}

int HDRTimelineDockWidget::pointsToRemove(int maxPoints, double minFreeGB) const
{
    return pointsToRemoveFor(undoDataSize(), TimelineFreeSpaceGB(), m_iLastIndex, maxPoints, minFreeGB);
}

// Removes entry 0 as long as the limits are exceeded, measuring the sizes again on every round,
// and reports removed/planned as progress. It stops if a removal fails and finishes the step at 1.
// A planned count of 0 or less returns before any progress is reported.
void HDRTimelineDockWidget::removeOldest(int maxPoints, double minFreeGB, int planned)
{
    if (planned <= 0)
        return;
    int removed = 0;
    while (UndoLimitExceeded(undoDataSize(), TimelineFreeSpaceGB(), m_iLastIndex, maxPoints, minFreeGB)) {
        if (!removeEntry(0))
            break;
        ++removed;
        ProgressStepFraction(kUndoCleanupStep, float(removed) / float(planned));
    }
    ProgressStepFraction(kUndoCleanupStep, 1.0f);
}

// Sums the sizes of the files, including hidden ones and those in subfolders, skipping symbolic
// links, in folders 0 to m_iLastIndex. Dividing by 1024^3 gives GB, so 1073741824 bytes gives 1.0.
double HDRTimelineDockWidget::undoDataSize() const
{
    qint64 bytes = 0;
    for (int i = 0; i <= m_iLastIndex; ++i) {
        QDirIterator files(TimelineFolder(i), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            bytes += files.fileInfo().size();
        }
    }
    return double(bytes) / 1024.0 / 1048576.0;
}

// Produces, for example, "base - 3 Undo-Einträge - 1.25 GB (40.00 GB verfügbar)". The size is left
// out when it is 0 and the free space when it is negative. Each call walks every undo folder on
// disk.
void HDRTimelineDockWidget::updateTitle()
{
    QString title = m_strBaseTitle;
    if (count() > 0) {
        title += QString::asprintf(" - %d ", count()) + (count() == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = undoDataSize();
        if (used > 0.0)
            title += QString::asprintf(" - %.2f GB ", used);
        const double free = TimelineFreeSpaceGB();
        if (free >= 0.0)
            title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + ")";
    }
    setWindowTitle(title);
}

QString HDRTimelineDockWidget::toolTipFor(int index, const QString& title) const
{
    const QString folder = TimelineFolder(index);
    // The PNG picture is preferred; the JPG path is used without checking that it exists.
    const QString picture = QFileInfo::exists(folder + "/undo.png") ? folder + "/undo.png" : folder + "/undo.jpg";
    return "<H3>" + title + "<br/>" + "</H3>" + "<img src = '" + picture + "'" + ">";
}

void HDRTimelineDockWidget::updateToolTips()
{
    for (int i = 0; i < m_vecToolTips.size(); ++i)
        m_vecToolTips[i] = toolTipFor(i, m_vecTitles.value(i));
}

// While a point is loading, the widgets are kept; in both cases the flag is reset and the last
// index becomes -1. So only the first clear() after loadPoint keeps the strip, and the strip then
// reads as empty.
void HDRTimelineDockWidget::clear()
{
    if (!m_bLoadingUndo) {
        qDeleteAll(m_vecLabels);
        qDeleteAll(m_vecLoadButtons);
        qDeleteAll(m_vecNoteButtons);
        qDeleteAll(m_vecDeleteButtons);
        qDeleteAll(m_vecGroupBoxes);
        m_vecLabels.clear();
        m_vecLoadButtons.clear();
        m_vecNoteButtons.clear();
        m_vecDeleteButtons.clear();
        m_vecGroupBoxes.clear();
        m_vecTitles.clear();
        m_vecToolTips.clear();
    }
    m_iLastIndex = -1;
    m_bLoadingUndo = false;
    updateTitle();
}

void HDRTimelineDockWidget::selectEntry(int index)
{
    if (index >= 0 && index < count())
        m_vecLabels[index]->setSelected(true);
}

void HDRTimelineDockWidget::clearSelection()
{
    for (HDRExposureLabel* label : m_vecLabels)
        label->setSelected(false);
}

void HDRTimelineDockWidget::adjustSizeIfFloating(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

// If more changes were made since the last point than threshold allows, the current work is stored
// as a new point first, even when index is -1. The loading flag is set before loading, so a
// clear() reached while the point loads keeps the entries.
void HDRTimelineDockWidget::loadPoint(int index, int threshold, bool selectFirst)
{
    if (selectFirst && index >= 0)
        selectEntry(index);
    if (g_pMainWindow && g_pMainWindow->m_iChangesSinceUndo > threshold)
        g_pMainWindow->storeUndoPoint();
    if (index < 0 || !g_pMainWindow)
        return;
    m_bLoadingUndo = true;
    g_pMainWindow->loadUndoPoint(index);
    clearSelection();
    selectEntry(index);
}

// A load button stores the current work after more than 3 changes; a double click on a label uses
// 2 and selects the entry first.
void HDRTimelineDockWidget::loadButtonClicked()
{
    loadPoint(int(m_vecLoadButtons.indexOf(qobject_cast<QPushButton*>(sender()))), 3, false);
}

void HDRTimelineDockWidget::labelDoubleClicked()
{
    loadPoint(int(m_vecLabels.indexOf(qobject_cast<HDRExposureLabel*>(sender()))), 2, true);
}

// The note goes into the same datetime.ini key that addEntryFromFolder reads, so it survives a
// rebuild or a renumbering. A rejected dialog changes nothing.
void HDRTimelineDockWidget::noteButtonClicked()
{
    const int k = int(m_vecNoteButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (k < 0 || !m_vecGroupBoxes.value(k))
        return;
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_vecTitles.value(k),
                          tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(TimelineOnLargestScreen()
                             ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                             : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    if (GUI::ExecInputDialog(dialog) != QDialog::Accepted)
        return;
    const QString text = dialog.textValue();
    QSettings(TimelineFolder(k) + "/datetime.ini", QSettings::IniFormat).setValue("datetime", text);
    setEntryTitle(m_vecGroupBoxes[k], text);
    m_vecTitles[k] = text;
    updateToolTips();
}

// Asks for confirmation unless safety queries are switched off.
void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int k = int(m_vecDeleteButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (k < 0)
        return;
    if (AskTimelineQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(TimelineOnLargestScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                                    : "QPushButton{min-width:80px; min-height: 20px}");
        GUI::ExecMessageBox(box);
        if (!box.acceptClicked())
            return;
    }
    removeEntry(k);
}

void HDRTimelineDockWidget::labelEntered()
{
    const int index = int(m_vecLabels.indexOf(qobject_cast<HDRExposureLabel*>(sender())));
    if (index < 0)
        return;
    int width = 0;
    int height = 0;
    HDRMainWindow::tooltipImageSize(width, height);
    const QRect window = g_pMainWindow ? g_pMainWindow->geometry() : QRect(0, 0, width, height);
    // The tip is centred on the main window, allowing 20 and 30 pixels around the picture size.
    // Without a main window, it is centred on a rectangle of that size at the origin.
    const QPoint at(window.x() + window.width() / 2 - (width + 20) / 2,
                    window.y() + window.height() / 2 - (height + 30) / 2);
    QToolTip::showText(at, m_vecToolTips.value(index), m_vecLabels[index]);
}

void HDRTimelineDockWidget::labelLeft()
{
}

// Selects the clicked label and deselects all the others.
void HDRTimelineDockWidget::labelClicked()
{
    auto* clicked = qobject_cast<HDRExposureLabel*>(sender());
    for (HDRExposureLabel* label : m_vecLabels)
        label->setSelected(label == clicked);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    // SigClosed is emitted before the base class handles the event.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
