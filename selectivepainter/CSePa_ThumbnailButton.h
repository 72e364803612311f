#pragma once
// A small button drawn on a thumbnail: a rectangle of the target widget with a
// tooltip that appears once the pointer rests inside it (a timer of the
// thumbnail fires OnShowTimer) and goes when the pointer leaves.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT
public:
    CSePa_ThumbnailButton(QWidget* target, const QRect& rect, const QString& tooltip);

    QRect Rect() const { return m_Rect; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool HasTimerFired() const { return m_bTimerFired; }
    bool IsTooltipShown() const { return m_bTooltipShown; }
    int InsideState() const { return m_iInside; }

    // Entering (strictly inside) shows the tooltip once; leaving hides it.
    void UpdateHover(const QPoint& position);
    // A press inside the enabled button: SigPressed; true when it was taken.
    bool Press(const QPoint& position);

public slots:
    void OnShowTimer();

signals:
    void SigPressed();

private:
    bool IsStrictlyInside(const QPoint& position) const;

    QPointer<QWidget> m_pTarget;
    QRect m_Rect;
    QString m_sTooltip;
    bool m_bEnabled = true;
    bool m_bTimerFired = false;
    bool m_bTooltipShown = false;
    int m_iInside = 0;
};
