#pragma once
// The colour module's display switches: real-time update of wheel drags, the
// colour of the not-pickable overlay and the colour of the modified-mask
// overlay.

#include "CSectionFrame.h"

#include <QColor>

class QAbstractButton;
class QButtonGroup;

namespace ColorModule {

class CDisplayControls : public CSectionFrame
{
    Q_OBJECT
public:
    CDisplayControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);

    bool IsRealtimeUpdate() const { return m_bRealtimeUpdate; }
    // By index: white, red, orange, yellow, green, cyan, blue, purple; other
    // indexes white.
    QColor ModifiedMaskColor() const { return ModifiedMaskColorOf(m_iModifiedMaskColor); }
    QColor PickableMaskColor() const { return PickableMaskColorOf(m_iPickableMaskColor); }
    static QColor ModifiedMaskColorOf(int index);
    // 1 white, anything else black.
    static QColor PickableMaskColorOf(int value);
    int ModifiedMaskColorIndex() const { return m_iModifiedMaskColor; }
    int PickableMaskColorValue() const { return m_iPickableMaskColor; }
    // Step 2 of the dispatch: the buttons follow the state.
    void Refresh();

    QAbstractButton* RealtimeButton() const { return m_pRealtime; }
    QAbstractButton* PickableMaskButton() const { return m_pPickableMask; }
    QButtonGroup* MaskColorButtons() const { return m_pMaskColors; }

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iButtonId);
    void OnPMColorChanged(bool bState);

private:
    bool m_bRealtimeUpdate = true;
    int m_iPickableMaskColor = 0;
    int m_iModifiedMaskColor = 0;
    QAbstractButton* m_pRealtime = nullptr;
    QAbstractButton* m_pPickableMask = nullptr;
    QButtonGroup* m_pMaskColors = nullptr;
};

} // namespace ColorModule
