/*
 * Wraps QDialog's modal exec with a flag that CloseControlled sets before rejecting, so Show can
 * tell a close from outside apart from the user's accept or reject.
 */
#include "GUI_CDialog.h"
#include "GUI_ChildSignals.h"

#include <iostream>

namespace GUI {
CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

CDialog::~CDialog()
{
    DisconnectChildSignals(this);
}

QString CDialog::ResultName(int result)
{
    switch (result) {
    case eACCEPTED: return "eACCEPTED";
    case eREJECTED: return "eREJECTED";
    case eCONTROLLED_CLOSED: return "eCONTROLLED_CLOSED";
    default: return "Unknown";
    }
}

CDialog::EShowResult CDialog::Show()
{
    // Reset first so a close left over from an earlier run does not mark this one.
    m_bControlledClose = false;
    const int code = exec();
    // Any exit code other than Accepted or Rejected also counts as controlled.
    EShowResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose && code == QDialog::Rejected)
        result = eREJECTED;
    else if (!m_bControlledClose && code == QDialog::Accepted)
        result = eACCEPTED;
    std::cout << QString("GUI::CDialog::Show() -> Return value: %1").arg(ResultName(result)).toStdString()
              << std::endl;
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    // Set before reject() so exec() returns with the flag already raised.
    m_bControlledClose = true;
    reject();
    std::cout << "GUI::CDialog::CloseControlled() -> Window closed." << std::endl;
}
} // namespace GUI
