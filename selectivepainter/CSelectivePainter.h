#pragma once
// The selective painter's dialog: the image view in the middle with the paint
// controls below it, the mask controls and mask display controls at the side.
// It owns the masks, the composite images and the painter, answers the panels'
// questions about the selected mask, the mask display colour and the central
// page shown, and passes every update to the panels in a fixed order.
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskDescription.h"
#include "SSePa_BrushArea.h"

#include <QColor>
#include "toolkit/GUI_CDialog.h"

class CSePa_CentralControls;
class CSePa_Image;
class CSePa_MainControls;
class CSePa_Radar;
class CSePa_MaskContainer;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PaintControls;
class CSePa_Painter;

class CSelectivePainter : public GUI::CDialog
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
    CSePa_Image* ImageView() const { return m_pImage; }
    CSePa_Radar* Radar() const { return m_pRadar; }
    CSePa_CentralControls* CentralControls() const { return m_pCentral; }
    CSePa_MainControls* MainControls() const { return m_pMainControls; }

    // The mask container's selection and whether it names a mask.
    CSePa_MaskDescription SelectedDescription() const;
    bool IsSelectionValid() const;
    void SelectMask(const CSePa_MaskDescription& description);
    // The slot position shown at a display position of the type's list.
    int DisplaySlot(int type, int position) const;

    // The colour masks are shown in: the mask display controls' colour.
    QColor MaskDisplayColor() const;
    // The central controls' page: 0 the image page.
    int CentralPage() const;
    void SetCentralPage(int page);

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 flags);
    void OnCalcResult(const SSePa_BrushArea& area);

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void SigUpdated(quint32 flags);
    void SigResetSelector();

private:
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer m_ImageContainer;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplay = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_Image* m_pImage = nullptr;
    CSePa_CentralControls* m_pCentral = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
};
