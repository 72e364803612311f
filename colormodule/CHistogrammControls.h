#pragma once
// The histogram section: the histogram of the result and three colour
// fields with the colour under the pointer.

#include "CSectionFrame.h"

#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QColor>
#include <QImage>

namespace GUI {
class CColorElement;
}

namespace ColorModule {

class CHistogrammImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CHistogrammImage(CColorModule* dialog, QWidget* parent);
    // May throw Helper::CExceptionInvalidParameter for a widget without area.
    bool UpdateImage();
    const QImage& Histogram() const { return m_Histogram; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CColorModule* m_pDialog;
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Histogram;
};

class CHistogrammControls : public CSectionFrame
{
    Q_OBJECT
public:
    CHistogrammControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);
    // The dispatch's step 5: bit 0x20 rebuilds the histogram.
    void Update(uint uiUpdateFlags);
    int Rebuilds() const { return m_iRebuilds; }
    CHistogrammImage* Image() const { return m_pImage; }
    GUI::CColorElement* ColorField(int i) const { return i >= 0 && i < 3 ? m_pFields[i] : nullptr; }

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    CHistogrammImage* m_pImage;
    GUI::CColorElement* m_pFields[3] = {nullptr, nullptr, nullptr};
    int m_iRebuilds = 0;
};

} // namespace ColorModule
