#pragma once
// The colour wheel of a colour layer. In this form it reports its requests
// and keeps the state the layer and the list drive; the wheel's drawing and
// its drag handles come with the wheel itself.

#include <QWidget>

namespace ColorModule {

class CColorLayer;

class CColorImage : public QWidget
{
    Q_OBJECT
public:
    CColorImage(CColorLayer* layer, QWidget* parent);

    // Drops the cached drawing, so that the next update draws anew.
    void ResetCache() { m_bCacheValid = false; }
    bool IsCacheValid() const { return m_bCacheValid; }
    // The list's update of an open layer's wheel: hover and drag, and with
    // bit 0x10 the background and selection image. True when something changed.
    bool UpdateState(unsigned int uiUpdateFlags);

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

private:
    CColorLayer* m_pLayer;
    bool m_bCacheValid = false;
};

} // namespace ColorModule
