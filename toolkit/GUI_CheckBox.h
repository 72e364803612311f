#pragma once
// The check box of the editing dialogs: announces only real changes, has a
// silent setter, and can colour its indicator while its state differs from a
// neutral state.
#include <QCheckBox>
#include <QColor>
#include <QString>

namespace GUI {
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr);
    ~CCheckBox() override;

    // Stored only; the style follows at the next state change or SetChecked.
    void SetColorMarking(bool on);
    void SetNeutralState(bool checked);
    void SetColor(const QColor& colour);

    bool IsAtNeutral() const;
    void SetChecked(bool checked, bool silent);
    void UpdateStyle();

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool bState);

private:
    // Stores and announces the state unless it is the one last announced.
    void announce(bool state, bool silent);

    bool m_bColorMarking = false;
    bool m_bNeutralState = false;
    bool m_bLastEmitted = false;
    QColor m_Color = Qt::red;
    QString m_BaseStyle;
};
} // namespace GUI
