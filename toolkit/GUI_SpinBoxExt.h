#pragma once
// The integer field of the labelled slider and the adjustment controls: no
// arrow buttons, a silent setter, a default value, and a text colour that
// marks a value different from its neutral value.
#include "GUI_SpinBox.h"

#include <QColor>
#include <QString>

namespace GUI {
class CSpinBoxExt : public CSpinBox
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);
    ~CSpinBoxExt() override;

    // false when the clamped value is already the current one; a silent set
    // still becomes the value the next change is compared with.
    bool SetValue(int value, bool silent);
    void ResetToDefault(bool silent);
    void SetDefaultValue(int value);
    void SetNeutralValue(int value);
    bool IsDefault() const;
    bool IsAtNeutral() const;
    void SetColorMarking(bool on);
    void SetColor(const QColor& colour);
    void SetBaseStyle(const QString& styleSheet);
    void UpdateStyle();

signals:
    void SigValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void ValueChanged();

private:
    int m_iDefaultValue;
    int m_iNeutralValue;
    int m_iLastEmittedValue;
    bool m_bColorMarking = false;
    QColor m_Color = Qt::red;
    QString m_BaseStyle;
};
} // namespace GUI
