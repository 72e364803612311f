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

// The radar section; its radar and zoom controls come with the image view.
class CRadarControls : public CSectionFrame
{
    Q_OBJECT
public:
    using CSectionFrame::CSectionFrame;
    // Step 1 of the dispatch: bit 0x08 rebuilds the thumbnail.
    void Update(uint uiUpdateFlags);
    uint LastFlags() const { return m_uiLastFlags; }

private:
    uint m_uiLastFlags = 0;
};

// The histogram section; its picture comes with the image view.
class CHistogrammControls : public CSectionFrame
{
    Q_OBJECT
public:
    using CSectionFrame::CSectionFrame;
    // Step 5 of the dispatch: bit 0x20 rebuilds the histogram.
    void Update(uint uiUpdateFlags);
    int Rebuilds() const { return m_iRebuilds; }

private:
    int m_iRebuilds = 0;
};

// The page section with the dialog's close button.
class CPageControls : public CSectionFrame
{
    Q_OBJECT
public:
    CPageControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);
};

} // namespace ColorModule
