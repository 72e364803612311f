#pragma once
// Base of the editing dialogs: reports how a modal run ended and can be closed
// from outside (the main window does so when a new project starts).
#include <QDialog>

namespace GUI {
class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EShowResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget* parent);
    // Cuts its children's signals from its slots before Qt destroys them.
    ~CDialog() override;

    // Runs the dialog modally and tells how it ended.
    EShowResult Show();
    // Closes a visible dialog so that Show() reports eCONTROLLED_CLOSED;
    // a hidden dialog is left alone.
    void CloseControlled();

    static QString ResultName(int result);

protected:
    // True from CloseControlled() until the next Show().
    bool IsClosingControlled() const { return m_bControlledClose; }

private:
    bool m_bControlledClose = false;
};
} // namespace GUI
