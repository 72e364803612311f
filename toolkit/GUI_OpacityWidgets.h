#pragma once
// Widgets that fade out instead of only greying: each paints itself through a
// painter with its opacity (1 fully opaque, 0 invisible but still laid out and
// still taking input). Owners write the opacity and repaint.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace GUI {
template <typename T>
class COpacityBase : public T
{
public:
    using T::T;
    ~COpacityBase() override = default;

    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel>
{
public:
    COpacityLabel(const QString& text, QWidget* parent);
    ~COpacityLabel() override;

    // Applied when the label is shown (the owner's font size, for example).
    QString m_StyleSheet;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
} // namespace GUI
