#pragma once
// The selective painter's central area: the painting view on page 0, the
// texture selector on page 1 and the colour wheel on page 2. Opening a page
// other than the view stops painting; a button leads back.
#include <QFrame>

#include <QColor>
#include <QPushButton>
#include <QStackedWidget>

class CSePa_ColorWheel;
class CSePa_Selector;

class CSePa_CentralControls : public QFrame
{
    Q_OBJECT
public:
    enum EPage { ePAGE_VIEW = 0, ePAGE_SELECTOR = 1, ePAGE_COLORWHEEL = 2 };

    // The view becomes page 0.
    CSePa_CentralControls(QWidget* view, QWidget* parent);

    int CurrentPage() const { return m_pStack->currentIndex(); }
    void ShowPage(int page);
    CSePa_ColorWheel* ColorWheel() const { return m_pColorWheel; }
    CSePa_Selector* Selector() const { return m_pSelector; }
    QPushButton* BackButton() const { return m_pBack; }

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnResetSelector();
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

private:
    QStackedWidget* m_pStack = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    QPushButton* m_pBack = nullptr;
};
