#pragma once
// The selective painter's dialog: it owns the composite image container, the
// painter and the paint controls, and answers their questions about the
// selected mask, the mask display colour and the central page shown.
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskDescription.h"

#include <QColor>
#include <QDialog>

class CSePa_PaintControls;
class CSePa_Painter;

class CSelectivePainter : public QDialog
{
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent = nullptr);
    ~CSelectivePainter() override;

    CSePa_ImageContainer& ImageContainer() { return m_ImageContainer; }
    CSePa_PaintControls* PaintControls() const { return m_pPaintControls; }
    CSePa_Painter* Painter() const { return m_pPainter; }

    // The selected mask and whether it names a mask.
    CSePa_MaskDescription SelectedDescription() const { return m_Selected; }
    bool IsSelectionValid() const { return m_Selected.IsValid(); }
    void SelectMask(const CSePa_MaskDescription& description);

    // The colour masks are shown in.
    QColor MaskDisplayColor() const { return m_MaskColor; }
    // The central controls' page: 0 the image page.
    int CentralPage() const { return m_iCentralPage; }
    void SetCentralPage(int page);

public slots:
    void OnUpdate(quint32 flags);

signals:
    void SigUpdated(quint32 flags);

private:
    CSePa_ImageContainer m_ImageContainer;
    CSePa_MaskDescription m_Selected;
    QColor m_MaskColor{255, 64, 64};
    int m_iCentralPage = 0;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
};
