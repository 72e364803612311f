#pragma once
// The slider of the operator parameter pages: a title, a value spin box with a
// unit, end labels and a bar whose groove can show a colour gradient. Spin box
// and bar always show the same value; values snap to a grid; a double press on
// the handle returns to the default. valueUpdated() tells a real change,
// controlUpdated() a drag in progress (live update), controlFinished() the
// end of an edit. Values are in slider units (spin box units times scale).
#include "GUI_SpinBox.h"

#include <QAbstractSlider>
#include <QString>

#include <climits>
#include <map>
#include <optional>
#include <tuple>

class QLabel;
class QSpacerItem;
class _QSlider;

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    // singleStep 5 picks the step from the range; snap 0 means 1.
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              const QString& unit, int minimum, int maximum, int singleStep, int snap, bool liveUpdate,
              const QString& gradientStops, bool centred, int scale);
    // Range 0..100 in percent.
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              bool centred);
    // Only the end labels above the bar, range 0..100.
    HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText);
    ~HDRSlider() override;

    // While one lives on the thread, a slider takes the width of its value
    // field from an earlier field of the same style, font and range instead
    // of measuring: measuring styles the field, and the parameter pages make
    // hundreds of sliders nobody sees yet. Nothing may change a style sheet
    // or a font of the sliders' surroundings while it lives.
    class CFieldWidthMemo
    {
    public:
        CFieldWidthMemo();
        ~CFieldWidthMemo();
        CFieldWidthMemo(const CFieldWidthMemo&) = delete;
        CFieldWidthMemo& operator=(const CFieldWidthMemo&) = delete;

    private:
        friend class HDRSlider;
        using Key = std::tuple<const void*, QString, int, int>;
        std::map<Key, int> m_Widths;
        CFieldWidthMemo* m_pOuter = nullptr;
    };

    void applyValue(int value);
    void setDefaultValue(int value);
    int defaultValue() const { return m_iDefaultValue; }
    float defaultFraction() const;
    void setDefaultFraction(float f);
    void setDefaultFractionRounded(float f);
    void resetToDefault();
    float valueFraction() const;
    float valueFractionClamped() const;
    void setValueFraction(float f);
    void initValueFraction(float f);
    void setValueFractionRounded(float f);
    void setEnabledSilently(bool enabled);
    void setSpinBoxVisible(bool visible);
    void setGrooveGradient(const QString& stops);
    void setTitle(const QString& title);
    QString title() const;

    // The value field, for owners that style it and for tests.
    GUI::CSpinBox* spinBox() const { return m_pSpinBox; }
    _QSlider* innerSlider() const { return m_pSlider; }

    // Report value changes while the handle is dragged.
    bool m_bLiveUpdate = false;
    bool m_bResetOnDoublePress = true;
    // Set for sliders of kernel radii: their range follows the engine's
    // kernel-size multiplier.
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kNothingEmitted = INT_MAX;

    void setup(const QString& title, const QString& leftText, const QString& rightText, const QString& unit,
               int minimum, int maximum, int step, int snap, bool liveUpdate, const QString& gradientStops,
               bool centred, bool valueRow, int scale);
    int autoSingleStep() const;
    // The value field's size-hint width, from the thread's memo when one lives.
    int fieldWidthHint() const;
    int snapped(int value) const;
    int toSpinBox(int value) const;
    void emitIfChanged();
    void applySpinBoxStyle(bool withColour);
    void followKernelMultiplier();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bFontsApplied = false;
    // No press yet: the first press is never a double press.
    std::optional<double> m_LastPressMs;
    int m_iDefaultValue = 0;
    int m_iSnap = 1;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_Title;
    QString m_Unit;
    QSpacerItem* m_pSpacerLeft = nullptr;
    QSpacerItem* m_pSpacerRight = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 100;
    int m_iLastEmitted = kNothingEmitted;
    int m_iScale = 1;
    int m_iTitleFont = 12;
    int m_iUnitFont = 10;
    int m_iLeftFont = 9;
    int m_iRightFont = 9;
};
