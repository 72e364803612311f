#pragma once
// The view of the crop window: the rendered image with the crop rectangle
// and its handles. Mouse drags and the move shortcuts change the crop; every
// change is announced with SigUpdate so the window renders again.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_Bounded.h"

class CCropSelection;
class CCropWindow;
class QPainter;
struct SCropData;
class ShortcutRegistry;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow* window);
    ~CCropLabel() override;

    // Places the view image by the renderer's view fractions and starts the
    // selection on it when the selection is empty.
    void SetImagePlacement(const SBoundedRectF& placement);
    // The twelve move shortcuts of the group "CropWindow".
    void CreateShortCuts(ShortcutRegistry* registry);
    // All values and ranges of the view image rectangle 0.
    void ZeroViewImageRect() { m_ViewImageRect = SBoundedRect(); }

    // The record's subtitle in white inside the target rectangle, at its top
    // or bottom and centred; with bDrawBackground and the record's
    // background flag on a grey box that stays inside the target.
    static void DrawSubtitle(QPainter* painter, const SBoundedRect& target, const SCropData& cropData,
                             bool bDrawBackground);

    CCropWindow* Window() const { return m_pWindow; }
    CCropSelection* Selection() const { return m_pSelection; }
    const SBoundedRect& ViewImageRect() const { return m_ViewImageRect; }

signals:
    // 0 after a move, 3 after a press, release, double click or leave.
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    // Ids 0..3 move by 1 pixel, 4..7 by 5 and 8..11 by 10: left, right, up, down.
    void OnMoveSelection(int iIdx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasViewPixmap() const;
    // The crop in label pixels: the view image placed by the relative crop.
    SBoundedRect SubtitleTarget() const;

    CCropWindow* m_pWindow;
    CCropSelection* m_pSelection;
    SBoundedRect m_ViewImageRect;
};
