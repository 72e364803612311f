#pragma once
// One cell of the texture selector: a thumbnail of a user texture slot with
// small buttons drawn on it as theme icons. The open button reveals load, save, delete and
// close; close hides them again and brings the open button back.
#include "CSePa_Thumbnail.h"
#include "CSePa_ThumbnailButton.h"

#include <QIcon>
#include <QTimer>

#include <array>

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT
public:
    enum EOverlay { eOVL_OPEN = 0, eOVL_LOAD, eOVL_SAVE, eOVL_DELETE, eOVL_CLOSE, eOVL_COUNT };
    static constexpr int kCellSide = 64;

    explicit CSePa_TextureThumbnail(QWidget* parent);

    CSePa_ThumbnailButton* Overlay(int which) const { return m_Overlays[size_t(which)].m_pButton; }
    QIcon OverlayIcon(int which) const { return m_Overlays[size_t(which)].m_Icon; }
    bool IsOverlayShown(int which) const { return m_Overlays[size_t(which)].m_bShown; }
    void ShowOverlay(int which);
    void HideOverlay(int which);
    float Opacity() const { return m_fOpacity; }
    // Sets the opacity and repaints when it changes.
    void SetOpacity(float opacity);

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct SOverlay
    {
        CSePa_ThumbnailButton* m_pButton = nullptr;
        QTimer* m_pTimer = nullptr;
        bool m_bDelayed = false;
        bool m_bShown = false;
        QIcon m_Icon;
    };
    void MarkShown(int which);

    std::array<SOverlay, eOVL_COUNT> m_Overlays;
};
