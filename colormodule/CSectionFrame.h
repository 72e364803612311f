#pragma once
// The frame of the colour module's sections: it passes its OnUpdate on as its
// own SigUpdate and, with its picking flag set, is enabled exactly while no
// layer picks a colour.

#include "toolkit/GUI_Frames.h"

class CColorModule;

namespace ColorModule {

class CSectionFrame : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSectionFrame(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);
    CColorModule* Dialog() const { return m_pDialog; }
    // Enabled unless the flag is set and the dialog picks.
    void UpdateEnabled();

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);

private:
    CColorModule* m_pDialog;
    bool m_bDisableWhilePicking;
};

// The page section with the dialog's close button.
class CPageControls : public CSectionFrame
{
    Q_OBJECT
public:
    CPageControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);
};

} // namespace ColorModule
