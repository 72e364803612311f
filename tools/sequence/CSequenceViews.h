#pragma once
// The sequence player's two views: the blended image of the current position
// and the film strip of the whole sequence with its position marker, in
// which the user seeks by clicking or dragging.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <QRectF>

class CSequencePlayer;

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSequenceImageLabel(CSequencePlayer* player);

    // Renders the pair of the current position; an invalid pair or a missing
    // map keeps the old picture.
    void UpdateImage();
    bool ShowsFileName() const { return m_bShowFileName; }
    const QRectF& ImageRectF() const { return m_ImageRect; }
    // The file name the overlay shows; empty for an invalid pair.
    QString ShownFileName() const;
    // How often UpdateImage ran.
    int UpdateCount() const { return m_iUpdates; }

public slots:
    void OnShowFileName(bool bState);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void DrawFileName(QPainter& painter);

    CSequencePlayer* m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_ImageRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    int m_iUpdates = 0;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSequenceTimelineLabel(CSequencePlayer* player);

    // Renders the strip when it is outdated, then repaints (the marker moves).
    void UpdateTimeline();
    bool IsDragging() const { return m_bDragging; }
    bool IsStripOutdated() const { return m_bStripOutdated; }
    const QRectF& StripRect() const { return m_StripRect; }
    float MarkerX() const;
    // How often the strip was rendered.
    int StripRenderCount() const { return m_iStripRenders; }

signals:
    void SigShowFileName(bool bState);
    void SigSequencePosRel(float fPosRel);

public slots:
    void OnUpdateTimeline();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    float RelativeX(float x) const;
    void DrawMarker(QPainter& painter) const;

    CSequencePlayer* m_pPlayer;
    bool m_bStripOutdated = false;
    bool m_bDragging = false;
    QRectF m_StripRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    int m_iStripRenders = 0;
};
