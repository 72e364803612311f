#pragma once
// The image label of the preview: paints the shown pixmap scaled to its own
// size, a navigator thumbnail while a zoomed image is dragged and the progress
// texts of a preview browser; reports the cursor's pixmap position and colour,
// shows the pipette's magnifier window and turns wheel turns into zoom
// requests. Presses and releases go on to the scroll area.
#include "toolkit/HDRProgress.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>

class _QScrollArea;

class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea* scrollArea);
    ~_QPreviewLabel() override;

    bool cursorInside() const { return m_bCursorInside; }
    // The pipette's magnifier, a top-level window of its own.
    QLabel* magnifier() const { return m_pMagnifier; }

    // The pixmap pixel under a label position; none without a pixmap or
    // while the label has no width.
    std::optional<QPoint> pixmapPosition(QPoint labelPosition) const;

    // The browser progress texts, up to three lines, for mode m (1 thumbnails,
    // 2 gallery), progress p (0..1) and the milliseconds t worked so far.
    static QStringList browserProgressLines(int mode, float progress, float elapsedMs);
    // The remaining time of the third line.
    static QString remainingTimeText(float progress, float elapsedMs);

    // The navigator's thumbnail of a pixmap: fast scaling to twice the size,
    // then smooth scaling to the size.
    static QPixmap navigatorThumbnail(const QPixmap& pixmap, int width, int height);

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void drawEnded(QVarLengthArray<QPoint> points, f32 x, f32 y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool navigatorWanted() const;
    void paintNavigator(class QPainter& painter, const QPixmap& image);
    void paintBrowserProgress(class QPainter& painter, int mode);
    void updateMagnifier(const QPixmap& image, QPoint position, QPoint globalPosition);

    _QScrollArea* m_pScrollArea;
    QLabel* m_pMagnifier = nullptr;
    bool m_bCursorInside = false;
    bool m_bNavigatorShown = false;
    // The last navigator thumbnail, kept while the pixmap and the size stay.
    qint64 m_iThumbnailKey = 0;
    QPixmap m_Thumbnail;
};

// The one preview label; null before the preview exists.
extern _QPreviewLabel* g_pPreviewLabel;
