#pragma once
// The timeline dock: the undo points of the work as a row of entries, oldest
// at the left, each a titled frame with the point's 160 x 120 thumbnail and
// buttons to load the point, edit its note and delete it. Entry i stands for
// the undo folder temp<i> of the per-user folder; deleting an entry removes
// its folder and renumbers the later ones, so entry index and folder number
// always agree. The dock also carries the arithmetic of the undo space limit.
#include <QDockWidget>
#include <QList>
#include <QString>

#include <cstdint>

class HDRExposureLabel;
class QFontMetrics;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit HDRTimelineDockWidget(QWidget* parent, const QString& title = QString(),
                                   Qt::WindowFlags flags = Qt::WindowFlags());

    // Appends the entry of undo point index with its 160 x 120 RGB48
    // thumbnail (null: no picture) and title, and selects it.
    void addEntry(const std::uint16_t* thumbnail, int index, const QString& title, bool updateTitle);
    // Appends the entry of folder temp<index> from its "undo.dat" and
    // "datetime.ini"; a short or missing thumbnail file gives a cleared picture.
    void addEntryFromFolder(int index, bool updateTitle);
    // Deletes point index with its folder and renumbers the later folders;
    // false when its folder could not be removed (then nothing changed).
    bool removeEntry(int index);
    // Deletes the oldest points while a limit is exceeded, reporting on
    // progress step 17; never the last remaining point.
    void removeOldest(int maxPoints, double minFreeGB, int planned);
    // The planned number of oldest points to delete; -1 for nothing to do.
    int pointsToRemove(int maxPoints, double minFreeGB) const;
    // The same from the measurements: the undo data in GB, the free space
    // in GB (-1 unknown) and the index of the newest point.
    static int pointsToRemoveFor(double usedGB, double freeGB, int lastIndex, int maxPoints, double minFreeGB);
    // Sum of the files below temp0 .. temp<last index>, in GB.
    double undoDataSize() const;
    void updateTitle();
    void updateToolTips();
    // "<H3>title<br/></H3><img src = 'path'>" with the point's preview picture.
    QString toolTipFor(int index, const QString& title) const;
    int count() const { return int(m_vecLabels.size()); }
    // Deletes every entry unless a point is being loaded; the folders stay.
    void clear();
    void selectEntry(int index);
    void clearSelection();
    void adjustSizeIfFloating(bool adjust);

    QString entryTitle(int index) const { return m_vecTitles.value(index); }
    QString entryToolTip(int index) const { return m_vecToolTips.value(index); }
    QGroupBox* entryBox(int index) const { return m_vecGroupBoxes.value(index); }
    HDRExposureLabel* entryLabel(int index) const { return m_vecLabels.value(index); }
    QPushButton* loadButton(int index) const { return m_vecLoadButtons.value(index); }
    QPushButton* noteButton(int index) const { return m_vecNoteButtons.value(index); }
    QPushButton* deleteButton(int index) const { return m_vecDeleteButtons.value(index); }
    int lastIndex() const { return m_iLastIndex; }
    // After a point was loaded: the newest index as it was before.
    void restoreLastIndex(int index) { m_iLastIndex = index; }

    // Set while an undo point is being loaded: clear() then keeps the entries.
    bool m_bLoadingUndo = false;

signals:
    void SigClosed();

public slots:
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();
    void labelEntered();
    void labelLeft();
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The entry title as its frame shows it: whole where it fits the entry,
    // else cut to the entry's width.
    static QString shortTitle(const QString& title, const QFontMetrics& metrics);
    static void setEntryTitle(QGroupBox* box, const QString& title);
    void removeEntryWidgets(int index);
    // Loads point index after storing the work when more than threshold
    // change marks were made since the last point.
    void loadPoint(int index, int threshold, bool selectFirst);
    // After a failed rename: the entries of the folders still in sequence.
    void rebuildFromFolders(int folders);

    QString m_strBaseTitle;
    int m_iLastIndex = -1;
    QHBoxLayout* m_pEntryLayout = nullptr;
    QWidget* m_pEntryContainer = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QList<HDRExposureLabel*> m_vecLabels;
    QList<QString> m_vecTitles;
    QList<QPushButton*> m_vecLoadButtons;
    QList<QPushButton*> m_vecNoteButtons;
    QList<QPushButton*> m_vecDeleteButtons;
    QList<QGroupBox*> m_vecGroupBoxes;
    QList<QString> m_vecToolTips;
};
