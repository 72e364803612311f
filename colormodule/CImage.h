#pragma once
// The colour module's image view. In this form it carries out the
// calculation its update asks for and keeps the wheel-shown state of a
// destination pick; zoom, picking, overlays and painting come with the view
// itself.

#include <QFrame>
#include <QWidget>

class CColorModule;

namespace ColorModule {

class CImage : public QWidget
{
    Q_OBJECT
public:
    CImage(CColorModule* dialog, QWidget* parent);

    // The destination colour wheel shown in place of the image while a
    // destination colour is picked.
    void SetWheelShown(bool on) { m_bWheelShown = on; }
    bool IsWheelShown() const { return m_bWheelShown; }
    // Step 4 of the dispatch. Bit 0x01 recalculates the result; may throw
    // Helper::CExceptionInvalidImageMetric from the preparation.
    void Update(uint uiUpdateFlags);
    uint LastFlags() const { return m_uiLastFlags; }
    // Whether the last recalculation gave the result.
    bool LastCalculationSucceeded() const { return m_bLastCalcOk; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnSaveModifiedMask();

private:
    CColorModule* m_pDialog;
    bool m_bWheelShown = false;
    bool m_bLastCalcOk = false;
    uint m_uiLastFlags = 0;
};

// The image section: the frame around the image view, never disabled.
class CImageControls : public QFrame
{
    Q_OBJECT
public:
    CImageControls(CColorModule* dialog, QWidget* parent);
    CImage* Image() const { return m_pImage; }

private:
    CColorModule* m_pDialog;
    CImage* m_pImage;
};

} // namespace ColorModule
