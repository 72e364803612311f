#pragma once
// The geometry painter; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

#include <functional>

class HDRPositionPicker;
class ShortcutRegistry;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);

    // Creates the painter's shortcuts from the registry's group "GeometryPainter".
    void CreateShortCuts(ShortcutRegistry* registry);

    // Edits the picker's shapes in the painter titled with the text; true when
    // the painter ended accepted or rejected, false after a controlled close
    // or without a picker. Logs the answer.
    bool Show(HDRPositionPicker* picker, const QString& title);
    // Tests answer in the painter's place (and may edit the shapes).
    using ShowResponder = std::function<bool(HDRPositionPicker*, const QString&)>;
    static void SetShowResponder(ShowResponder responder);

    // What the canvas reads of the window: whether the pointer is over it,
    // which shapes the mask overlay shows (an EGeometryDisplay) and how
    // strongly.
    bool MouseInside() const { return m_bMouseInside; }
    int DisplayMode() const { return m_iDisplayMode; }
    float DisplayStrength() const { return m_fDisplayStrength; }

private:
    HDRPositionPicker* m_pPicker = nullptr;
    bool m_bMouseInside = false;
    int m_iDisplayMode = 0;
    float m_fDisplayStrength = 0.5f;
};
