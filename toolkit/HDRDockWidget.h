#pragma once
// Base of the side docks: a fixed width that grows with the screen width, a
// scroll area around the content, and a help text that the info dock shows
// while this dock is highlighted.
#include <QDockWidget>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // 332, 382 or 432 pixels by the engine's screen width.
    static int DockWidth();

    // Highlighted: ">> title <<" and this dock's help text in the info dock.
    void setHighlighted(bool active);
    // Fills the (empty) text with the dock's translated help text; a dock
    // without help text leaves it unchanged.
    virtual void infoText(QString& text) = 0;

    QWidget* contentWidget() const { return m_pContentWidget; }
    QVBoxLayout* contentLayout() const { return m_pContentLayout; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }

protected:
    QString m_strTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    // Margins 4, 5, 4, 5; for subclasses, not attached by the base.
    QVBoxLayout* m_pPanelLayout = nullptr;
};
