#pragma once
// The selective painter's dialog: it owns the composite image container, the
// painter and the paint controls, and answers their questions about the
// selected mask, the mask display colour and the central page shown.
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskDescription.h"
#include "SSePa_BrushArea.h"

#include <QColor>
#include <QDialog>

class CSePa_MaskContainer;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PaintControls;
class CSePa_Painter;

class CSelectivePainter : public QDialog
{
    Q_OBJECT
public:
    // Masks and composite images are made at the mask size.
    CSelectivePainter(QWidget* parent, const QSize& maskSize);
    ~CSelectivePainter() override;

    CSePa_MaskContainer* MaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer& ImageContainer() { return m_ImageContainer; }
    CSePa_PaintControls* PaintControls() const { return m_pPaintControls; }
    CSePa_MaskControls* MaskControls() const { return m_pMaskControls; }
    CSePa_MaskDisplayControls* MaskDisplayControls() const { return m_pMaskDisplay; }
    CSePa_Painter* Painter() const { return m_pPainter; }

    // The mask container's selection and whether it names a mask.
    CSePa_MaskDescription SelectedDescription() const;
    bool IsSelectionValid() const;
    void SelectMask(const CSePa_MaskDescription& description);
    // The slot position shown at a display position of the type's list.
    int DisplaySlot(int type, int position) const;

    // The colour masks are shown in: the mask display controls' colour.
    QColor MaskDisplayColor() const;
    // The central controls' page: 0 the image page.
    int CentralPage() const { return m_iCentralPage; }
    void SetCentralPage(int page);

public slots:
    void OnUpdate(quint32 flags);
    void OnCalcResult(const SSePa_BrushArea& area);

signals:
    void SigUpdated(quint32 flags);

private:
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer m_ImageContainer;
    int m_iCentralPage = 0;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplay = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
};
