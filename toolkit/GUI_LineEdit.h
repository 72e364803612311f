#pragma once
// The single-line text field with an optional icon at the left and an
// optional clear button at the right. It announces the end of editing only
// for Return, Enter and Tab, not for a plain loss of focus.
#include <QLineEdit>
#include <QString>

class QLabel;
class QToolButton;

namespace GUI {
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // Mode bit 0 gives the clear button; a non-empty icon name a theme icon.
    CLineEdit(int mode, const QString& iconName, QWidget* parent = nullptr);

    static constexpr int ClearButtonBit = 0x1;

signals:
    void SigEditingFinished();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& rStr);

private:
    void buildDecorations();
    void updateLayout();

    bool m_bFocusLost = false;
    int m_iMode;
    QString m_strIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};
} // namespace GUI
