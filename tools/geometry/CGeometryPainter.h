#pragma once
// The geometry painter: the modal window in which the shapes of one
// operator's area mask are edited. Every finished edit is written into the
// picker at once, so closing keeps all edits.
#include "toolkit/GUI_CDialog.h"

#include <QTimer>

#include <array>
#include <functional>

class CGePaBottomControls;
class CGePaTopControls;
class CGeometryLabel;
class HDRPositionPicker;
class QLabel;
class QShortcut;
class ShortcutRegistry;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);

    // Creates the move shortcuts and the button row's shortcuts from the
    // registry's group "GeometryPainter"; each starts blocked.
    void CreateShortCuts(ShortcutRegistry* registry);

    // Edits the picker's shapes in the painter titled with the text; true when
    // the painter ended accepted or rejected, false after a controlled close
    // or without a picker. Logs the answer.
    bool Show(HDRPositionPicker* picker, const QString& title);
    // Tests answer in the painter's place (and may edit the shapes).
    using ShowResponder = std::function<bool(HDRPositionPicker*, const QString&)>;
    static void SetShowResponder(ShowResponder responder);

    // Refreshes a visible painter; false while it is hidden.
    bool UpdateIfVisible();

    // What the canvas reads of the window: whether the pointer is over it,
    // which shapes the mask overlay shows (an EGeometryDisplay) and how
    // strongly.
    bool MouseInside() const { return m_bMouseInside; }
    int DisplayMode() const;
    float DisplayStrength() const;

    CGeometryLabel* Canvas() const { return m_pCanvas; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    HDRPositionPicker* Picker() const { return m_pPicker; }
    QLabel* TitleLabel() const { return m_pTitle; }
    bool TimerActive() const { return m_timer.isActive(); }
    // The move shortcut 4 * modifier kind + direction, or null.
    QShortcut* MoveShortcut(int index) const { return m_apMoveShortcuts[size_t(index)]; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iIdx);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void CreateLayout();
    void Refresh();
    void BlockShortcuts(bool block);

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    double m_fLastTick = 0.0;
    bool m_bMoveShortcutsMade = false;
    bool m_bMouseInside = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pCanvas = nullptr;
    QLabel* m_pTitle = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    std::array<QShortcut*, 12> m_apMoveShortcuts{};
    QTimer m_timer;
};
