#pragma once
// The selective painter's central area: the painting view on page 0 and the
// colour wheel on page 2 (page 1 holds the texture selector once it exists).
// Opening a page other than the view stops painting; a button leads back.
#include <QFrame>

#include <QColor>
#include <QPushButton>
#include <QStackedWidget>

class CSePa_ColorWheel;

class CSePa_CentralControls : public QFrame
{
    Q_OBJECT
public:
    enum EPage { ePAGE_VIEW = 0, ePAGE_SELECTOR = 1, ePAGE_COLORWHEEL = 2 };

    // The view becomes page 0; the selector page stays empty until it exists.
    CSePa_CentralControls(QWidget* view, QWidget* parent);

    int CurrentPage() const { return m_pStack->currentIndex(); }
    void ShowPage(int page);
    CSePa_ColorWheel* ColorWheel() const { return m_pColorWheel; }
    QPushButton* BackButton() const { return m_pBack; }

public slots:
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

private:
    QStackedWidget* m_pStack = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    QPushButton* m_pBack = nullptr;
};
