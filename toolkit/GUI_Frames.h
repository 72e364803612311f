#pragma once
// Separator line, scroll area and the control-bar frame of the editing
// dialogs, in the theme's colours.
#include <QFrame>
#include <QScrollArea>

namespace GUI {
// A horizontal line; a theme change reaches it the next time it is shown.
class CLine : public QFrame
{
    Q_OBJECT
public:
    explicit CLine(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

// A scroll area with an optional themed 1-pixel border.
class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    CScrollArea(QWidget* parent, bool bordered);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bBordered;
};

// The top and bottom bars of the editing dialogs; the application style
// sheet styles them by the object name "GlobalFrame".
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
} // namespace GUI
