#pragma once
// The history view: the entries of the history folder as a carousel. Up to
// eleven neighbouring thumbnails stand in a row, the current one largest; the
// entry under the mouse is described by a few lines; a timeline at the bottom
// shows the position. Image entries and project entries are two lists, each
// narrowed by a number of days back and by a search text. A double click on
// a thumbnail selects its entry and closes the dialog. A timer renders a
// frame every 30 ms into the engine's scratch buffer; time is read through
// GUI::NowMs, so tests can step it.
#include "toolkit/HDRInfoDialog.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class historyviewQLabel;
class historyviewQScrollArea;
class QPainter;
class QPushButton;
class QTimer;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRHistoryView(QWidget* parent);
    ~HDRHistoryView() override;

    static constexpr int CacheSlotCount = 500;
    // The days of the days-back choices, index 0 (today only) to 5 (all).
    static constexpr std::array<int, 6> DaysBack = {0, 7, 30, 90, 365, 134217727};

    // The path chosen by a double click; empty unless one chose an entry.
    const QString& selectedEntry() const { return m_strSelectedEntry; }

    // The cache slot of the image at the path, loaded into a free or reused
    // slot when it is not cached yet (a failed load leaves a null image).
    int cachedImage(const QString& path);
    // The last slot that holds the path, or -1.
    int findCachedImage(const QString& path) const;
    // Frees every slot; the images stay until later loads overwrite them.
    void clearImageCache();

    // One text of a frame as it was handed to the painter.
    struct SFrameText
    {
        QString text;
        QRect band;
        float opacity = 0.0f;
    };

    struct SCacheSlot
    {
        QImage image;
        QString path; // empty: a free slot
    };

    // The positions of one list; they count entries from 0.
    struct SListPosition
    {
        float displayed = -1.0f;
        float maximum = -1.0f;
        float target = -1.0f;
    };

    // The window's state; the tests read and set it.
    historyviewQScrollArea* m_pView = nullptr;
    historyviewQLabel* m_pFrameLabel = nullptr;
    GUI::CLineEdit* m_pSearchEdit = nullptr;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    GUI::CComboBox* m_pDaysBackCombo = nullptr;
    QPushButton* m_pAutoPlayButton = nullptr;
    QPushButton* m_pToStartButton = nullptr;
    QPushButton* m_pPreviousPageButton = nullptr;
    QPushButton* m_pToPrevButton = nullptr;
    QPushButton* m_pToNextButton = nullptr;
    QPushButton* m_pNextPageButton = nullptr;
    QPushButton* m_pToEndButton = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;

    QStringList m_slImageEntries;      // filtered
    QStringList m_slProjectEntries;    // filtered
    QStringList m_slAllImageEntries;
    QStringList m_slAllProjectEntries;
    std::array<SCacheSlot, CacheSlotCount> m_aCache;
    int m_iReplaceSlot = 0;
    QString m_strHoveredEntry;
    QString m_strSelectedEntry;
    QString m_strShownTitle;
    float m_fTitleOpacity = 0.0f;
    float m_fAutoPlayPhase = 0.0f;
    int m_iRenderWidth = 2;
    int m_iRenderHeight = 2;
    SListPosition m_ImagePosition;
    SListPosition m_ProjectPosition;
    int m_iTimelineLeft = 0;
    int m_iTimelineTop = 0;
    int m_iTimelineRight = 0;
    int m_iTimelineBottom = 0;
    float m_fFrameInterval = 30.0f;
    // What the last frame handed to the painter: its texts in drawing order
    // and the timeline dot (a null rectangle when none was drawn).
    std::vector<SFrameText> m_vFrameTexts;
    QRect m_rectTimelineDot;

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    // Stops the frame timer before the dialog ends.
    void done(int r) override;

protected:
    // Starts the frame timer.
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectControls();
    // The lists of all entries, read from the history folder.
    void loadEntryLists();
    void renderSizeChanged(QSize size);
    bool imageListCurrent() const;
    // The current list with its positions.
    const QStringList& currentEntries() const;
    SListPosition& currentPosition();
    void clampPositions();
    void setAutoPlay(bool on);
    void drawThumbnails(QPainter& painter, float g);
    void drawEntryText(QPainter& painter);
    void drawText(QPainter& painter, const QString& text, const QRect& band, float opacity, int pointSize);
};
