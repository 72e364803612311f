#pragma once
// The zoom panel under the selective painter's view: a zoom slider that runs
// the view's zoom on a logarithmic scale and a button for one to one. It also
// keeps the overview picture up to date.
#include "toolkit/GUI_Frames.h"

#include <QPushButton>

class CSelectivePainter;
class CSePa_Image;
class CSePa_Radar;
namespace GUI {
class CSlider;
}

class CSePa_MainControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSePa_MainControls(CSelectivePainter* dialog, CSePa_Image* image, CSePa_Radar* radar, QWidget* parent);

    void Update(quint32 flags);

    GUI::CSlider* ZoomSlider() const { return m_pSlider; }
    QPushButton* OneToOneButton() const { return m_p1To1; }

public slots:
    void OnZoom();

signals:
    void SigUpdate(quint32 flags);

private:
    CSelectivePainter* m_pDialog;
    CSePa_Image* m_pImage;
    CSePa_Radar* m_pRadar;
    GUI::CSlider* m_pSlider = nullptr;
    QPushButton* m_p1To1 = nullptr;
};
