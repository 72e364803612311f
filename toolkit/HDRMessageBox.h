#pragma once
// The message box of every question and notice: an optional accept button
// and a reject button, which is the default.
#include <QMessageBox>

class QPushButton;

class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    // An empty acceptText builds the box without an accept button.
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& acceptText, const QString& rejectText);
    ~HDRMessageBox() override;

    void setDefaultToAccept();
    // True when the accept button closed the box.
    bool acceptClicked() const;

    QPushButton* acceptButton() const { return m_pAcceptButton; }
    QPushButton* rejectButton() const { return m_pRejectButton; }

private:
    QPushButton* m_pAcceptButton = nullptr;
    QPushButton* m_pRejectButton = nullptr;
};
