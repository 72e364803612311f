/*
 * Draws a histogram of the dialog's result buffer into a buffer the size of the label and shows
 * it, beside three read-only RGB fields for the colour under the pointer.
 * CHistogrammControls::Update rebuilds the picture only when bit 0x20 is set. It counts every
 * attempt and swallows the invalid-parameter error of a widget without area, so the previous
 * picture stays. OnSetMouseColor either enables the fields and shows the colour, or disables them
 * and shows black.
 */
#include "CHistogrammControls.h"

#include "CColorModule.h"

#include "engine/pixels/MP_ViewRender.h"
#include "toolkit/GUI_ColorElement.h"
#include "toolkit/Helper_Exceptions.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstring>

namespace ColorModule {

CHistogrammImage::CHistogrammImage(CColorModule* dialog, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pDialog(dialog)
{
    setMinimumSize(120, 80);
}

bool CHistogrammImage::UpdateImage()
{
    // With no dialog or an empty result buffer this returns false; the caller then skips the
    // repaint and the old picture stays.
    if (!m_pDialog || m_pDialog->ResultBuffer().GetCapacity() == 0)
        return false;
    const QSize size = rect().size();
    m_Buffer.CreateForSize(size, Helper::eCP_ON_CREATE); // throws for a side of 0 or less
    // Clears 4 bytes per pixel before drawing; for example, a 120x80 label clears 38400 bytes.
    std::memset(m_Buffer.HandleClearPolicy(), 0, size_t(size.width()) * size.height() * 4);
    const QSize source = m_pDialog->ResultBuffer().GetSize();
    MP_DrawHistogram(m_pDialog->ResultBuffer().HandleClearPolicy(), m_Buffer.HandleClearPolicy(), size.width(),
                     source.width(), source.height(), size.width(), size.height(), true, true, true, true, false, 1);
    // This QImage constructor wraps m_Buffer's memory without copying it, so m_Histogram is only
    // valid while m_Buffer keeps that allocation; both are renewed together on each call.
    m_Histogram = QImage(reinterpret_cast<uchar*>(m_Buffer.HandleClearPolicy()), size.width(), size.height(),
                         QImage::Format_RGB32);
    return true;
}

void CHistogrammImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before the first successful build there is no picture, so the area is filled dark grey.
    if (m_Histogram.isNull())
        p.fillRect(rect(), QColor(0x20, 0x20, 0x20));
    else
        p.drawImage(QPoint(0, 0), m_Histogram);
}

CHistogrammControls::CHistogrammControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking)
    : CSectionFrame(dialog, parent, disableWhilePicking), m_pImage(new CHistogrammImage(dialog, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pImage);
    auto* fields = new QHBoxLayout();
    for (GUI::CColorElement*& field : m_pFields) {
        field = new GUI::CColorElement(GUI::CColorElement::eRGB, false, this);
        field->SetReadOnly(true);
        field->setEnabled(false);
        fields->addWidget(field);
    }
    layout->addLayout(fields);
}

void CHistogrammControls::Update(uint uiUpdateFlags)
{
    if (uiUpdateFlags & 0x20u) {
        // The counter goes up for every 0x20 request, including ones that fail or find no result.
        ++m_iRebuilds;
        try {
            if (m_pImage->UpdateImage())
                m_pImage->repaint();
        } catch (const Helper::CExceptionInvalidParameter&) {
            // A histogram without area keeps its old picture.
        }
    }
    // Runs on every Update call, whatever the flag bits are.
    UpdateEnabled();
}

void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    const QColor c = bVisible ? Color : QColor(0, 0, 0);
    for (GUI::CColorElement* field : m_pFields) {
        field->setEnabled(bVisible);
        field->SetColor(c);
    }
}

} // namespace ColorModule
