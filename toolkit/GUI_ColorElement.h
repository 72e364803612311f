#pragma once
// One colour as three small number fields (red, green, blue or hue,
// saturation, lightness) and optionally a square colour field. Editable
// fields rebuild the colour and announce it; filling them is silent.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace GUI {
class CSpinBoxExt;

class CColorElement : public QWidget
{
    Q_OBJECT
public:
    enum EMode { eRGB = 0, eHSL = 1, eFIELD_ONLY = 2 };

    CColorElement(int mode, bool withColorField, QWidget* parent = nullptr);
    ~CColorElement() override;

    // Does nothing for the current colour; never announces.
    void SetColor(const QColor& colour);
    QColor Color() const { return m_Color; }
    void SetReadOnly(bool on);

    // The three fields (null in mode 2) and the colour field (null without it).
    CSpinBoxExt* Field(int i) const { return i >= 0 && i < 3 ? m_pFields[i] : nullptr; }
    QLabel* ColorField() const { return m_pColorField; }

    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget* parent) : QLabel(parent) {}

    protected:
        void showEvent(QShowEvent* event) override;
    };

signals:
    void SigValueChanged();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnComponentChanged();

private:
    bool hasAllFields() const;
    void fillFields();
    void paintField();

    int m_iMode;
    QColor m_Color = QColor(0, 0, 0);
    CSpinBoxExt* m_pFields[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel* m_pColorField = nullptr;
    QPixmap* m_pFieldPixmap = nullptr;
};
} // namespace GUI
