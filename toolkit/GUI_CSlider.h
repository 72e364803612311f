#pragma once
// The labelled integer slider of the editing dialogs: a title, the range's end
// texts under the ends of the bar, an optional spin box with a unit, and the
// bar. It announces each change of value with SigValueChanged and the end of
// an edit once with SigControlFinished, so expensive work runs once per edit.
#include <QAbstractSlider>
#include <QColor>
#include <QString>
#include <QWidget>

namespace GUI {
class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

class CSlider : public QWidget
{
    Q_OBJECT
public:
    CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText);
    CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText,
            const QString& unit, int minimum, int maximum, int spinBoxWidth);

    int Value() const { return m_iValue; }
    void SetValue(int value, bool silent);
    void SetValueFraction(float fraction, bool silent);
    float ValueFraction() const;
    void SetDefaultFraction(float fraction);
    // The double-click default as a value, clamped to the range.
    void SetDefaultValue(int value);
    int Maximum() const { return m_iMaximum; }
    void SetNeutralFraction(float fraction);
    void SetTracking(bool on);
    void SetColorMarking(bool on);
    void SetColor(const QColor& colour);
    void SetGrooveGradient(const QString& stops);
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetControlsEnabled(bool on);
    bool IsAtNeutral() const;
    void SetOpacity(float opacity);
    int AutoSingleStep() const;

    // The bar and the spin box (null without one), for owners and tests.
    COpacitySlider* Bar() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

protected:
    bool event(QEvent* event) override;

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

private:
    void Init(const QString& title, QString minimumText, QString maximumText, const QString& unit, int minimum,
              int maximum, bool withSpinBox, int spinBoxWidth);
    bool ApplyValue(int value, bool silent);
    void announce(bool silent);
    void finish(bool silent);
    void editUpdated();

    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iValue = 50;
    int m_iAnnouncedValue = 50;
    bool m_bWithSpinBox = false;
    bool m_bTracking = false;
    bool m_bFinishPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinimumLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaximumLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};
} // namespace GUI
