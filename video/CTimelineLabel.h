#pragma once
// The film strip of the video dock: thumbnails of frames at fixed places along
// the video, a marker at the current position with its time, and picking a
// position by clicking or dragging. Thumbnails are extracted once per video and
// kept, so resizing or raising the stage only extracts what is still missing.
#include "TimelineGeometry.h"
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class CVideoDockWidget;
class QSettings;

class CTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CTimelineLabel(CVideoDockWidget* dock);
    ~CTimelineLabel() override;

    // An empty, clean strip at position 0 and stage 0; the thumbnails are gone.
    void Reset();
    // The group "Timeline" of the open settings group.
    void Save(QSettings* settings) const;
    void Load(QSettings* settings);

    // Refused while a tool process runs; clamps, stores and updates the dock.
    void SetPosRel(float fPosRel);
    // Stages 0..5 only, and not while a tool process runs.
    void SetImageActiveState(int stage);
    // The highest stage whose thumbnails fit into the width; 0 while the
    // video size is unknown.
    int CalcHighestActiveStage(int width) const;

    // Lays out and completes a dirty strip; fast extracts nothing.
    void Refresh(bool fast);
    // True when every visible slot got its picture.
    bool UpdateImage(const QString& path, const QSize& videoSize, int lengthMs, bool fast);

    // The strip height and the thumbnail box on the largest screen.
    static int StripHeight();
    static int ThumbnailHeight();

    CVideoDockWidget* m_pDock;
    bool m_bMousePressed = false;
    bool m_bFlipTimestamp = false;
    bool m_bHover = false;
    bool m_bDirty = false;
    int m_iLengthMs = 0;
    int m_iActiveStage = 0;
    float m_fXPosRel = 0.0f;
    QSize m_sizeThumbnail = QSize(-2, -2);
    QImage m_imgPlaceholder;
    std::array<QImage, TimelineGeometry::kSlotCount> m_aImages;
    std::array<float, TimelineGeometry::kSlotCount> m_afSlotPos{};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Wraps the grow-only buffer as the strip image of the largest screen.
    bool PrepareStripImage(QImage* image);
    void ShowFilmStrip(QImage& image);
    void DrawFilmStrip(QImage& image) const;
    void DrawPerforation(QPainter& painter, int y0) const;
    bool DrawThumbnails(QImage& image, const QSize& thumbnailSize);
    void ShowStripImage(const QImage& image);
    bool ToolRunning() const;
    // The strip's background: the engine's interface colour, darkened.
    static QColor StripBackground();

    Helper::CGrowingBuffer<unsigned int> m_ImageBuffer;
};
