#pragma once
// The comparison view: the processed image at one display pixel per image
// pixel and the original at the same relative positions, split at the centre
// line or side by side, over a checkerboard, with an overview to jump in.
#include "SuRe_Placement.h"
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <QImage>

class QPainter;

class CSRCompareWindow;

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSuRe_Image(CSRCompareWindow* window);

    void Reset();
    // One update with the window's flags: 0x01 repaint, 0x02 rebuild the
    // canvas and centre (0x04: from the data), 0x08 checkerboards, 0x10 main
    // image, 0x20 overview image, 0x40 hide the loupe, 0x80 place the loupe.
    void Update(quint32 flags);
    void ReleaseImages();

    bool radarApplies() const { return m_bRadarApplies; }
    const QRect& viewArea() const { return m_ViewArea; }
    const QRect& displayArea() const { return m_DisplayArea; }
    const QRect& visiblePart() const { return m_VisiblePart; }
    const QRect& radarRect() const { return m_RadarRect; }
    const QRect& radarFrame() const { return m_RadarFrame; }
    QPoint scrollOffset() const { return m_Centring.offset; }
    QPointF centre() const { return m_Centring.centre; }
    // Where the display area lies in the widget.
    QPoint displayOffset() const;
    const QImage& mainImage() const { return m_MainImage; }
    bool loupeShown() const { return m_bLoupeShown; }
    // Whether the loupe is painted: never while a drag runs.
    bool loupeDrawn() const;
    const QRect& loupeFrame() const { return m_LoupeFrame; }
    const QRect& loupeImageRect() const { return m_LoupeImageRect; }
    int loupeSplitColumn() const { return m_iLoupeSplit; }
    const QImage& loupeImage() const { return m_LoupeImage; }
    bool hasImages() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int DisplayType() const;
    bool RadarShown() const;
    bool OverImage(const QPoint& point) const;
    void Recentre(const QPointF& centre);
    void SetCenter(const QPointF& centre);
    void PlaceCanvas();
    bool RenderMain();
    bool RenderRadar();
    void PlaceRadar();
    void PanBy(const QPoint& point);
    QPointF CenterFromRadar(const QPoint& point) const;
    QImage BuildChecker(const QRect& rect, int level) const;
    void HideLoupe();
    bool PlaceLoupe(const QPoint& point);
    bool RenderLoupe();
    void DrawSplitLine(QPainter& painter, const QRect& area) const;

    CSRCompareWindow* m_pWindow;
    QRect m_WidgetRect;
    QRect m_ViewArea;
    QRect m_Canvas;
    QRect m_PlacedCanvas;
    QRect m_DisplayArea;
    QRect m_VisiblePart;
    QRect m_RadarFrame;
    QRect m_RadarRect;
    QRect m_RadarViewport;
    SSuReRegion m_MainRegion;
    QPoint m_DragAnchor;
    SSuReCentring m_Centring;
    QPoint m_LastMouse{-1, -1};
    int m_iDragMode = 0; // 0 none, 1 panning, 2 moving in the overview
    bool m_bRadarApplies = false;
    QSize m_LoupeSize;
    QRect m_LoupeFrame;
    QRect m_LoupeImageRect;
    SSuReRegion m_LoupeRegion;
    QPoint m_LoupeDirection{1, 1};
    bool m_bLoupeShown = false;
    int m_iLoupeSplit = 0;
    Helper::CGrowingBuffer<unsigned int> m_MainBuffer;
    Helper::CGrowingBuffer<unsigned int> m_LoupeBuffer;
    QImage m_LoupeChecker;
    QImage m_LoupeImage;
    Helper::CGrowingBuffer<unsigned int> m_RadarBuffer;
    QImage m_MainChecker;
    QImage m_MainImage;
    QImage m_RadarImage;
};
