#pragma once
// The bar of the labelled slider: a horizontal slider that paints with an
// opacity, jumps to the clicked position, returns to its default value on a
// double click on the handle, limits key repeat, colours its handle when its
// value differs from a neutral value, and takes the wheel only with focus.
#include "GUI_OpacityWidgets.h"
#include "GUI_TimeSource.h"

#include <QColor>
#include <QSlider>
#include <QStyle>
#include <QString>

namespace GUI {
class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent);

    // false when the clamped value is already the current one; a silent set
    // still becomes the value the next change is compared with.
    bool SetValue(int value, bool silent);
    void SetDefaultValue(int value);
    void SetNeutralValue(int value);
    int DefaultValue() const { return m_iDefaultValue; }
    int NeutralValue() const { return m_iNeutralValue; }
    void SetGrooveGradient(const QString& stops);
    void UpdateStyle();

    bool m_bColorMarking = false;
    QColor m_Color = Qt::red;

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void ValueChanged();
    void SliderReleased();

private:
    QRect subControl(QStyle::SubControl control) const;
    void updateHover(const QPoint& position);
    void positionAt(int x);

    bool m_bDoubleClickReset = false;
    bool m_bClickPositioned = false;
    int m_iDefaultValue;
    int m_iNeutralValue;
    int m_iLastEmittedValue;
    CKeyRepeatLimiter m_KeyRepeat{100.0};
    int m_iHover = 0;
    QString m_BaseStyle;
};
} // namespace GUI
