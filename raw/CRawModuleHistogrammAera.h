#pragma once
// The "Histogramm" section of the RAW adjust window: the histogram of the
// image the large view shows, and the colour under the pointer as a swatch
// and in RGB and HSL.
#include "toolkit/HDRCollapsible.h"

#include <QColor>
#include <QPixmap>

class CRawModule;
class CRawModuleHistogramm;
class QHBoxLayout;
class QLabel;

namespace GUI {
class CColorElement;
}

class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(CRawModule* parent);

    void CreateColorField(QHBoxLayout* row);

    CRawModuleHistogramm* m_pHistogramm = nullptr;
    GUI::CColorElement* m_pRgbElement = nullptr;
    GUI::CColorElement* m_pHslElement = nullptr;
    QLabel* m_pColorField = nullptr;
    QPixmap m_ColorPixmap;
    QColor m_Color;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    // Off the image the swatch and the two elements are disabled and black;
    // the swatch is repainted only when its colour changes.
    void OnSetMouseColor(bool bVisible, QColor Color);
};
