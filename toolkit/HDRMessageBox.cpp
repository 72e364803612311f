/*
 * Builds a message box with an optional accept button in the yes role and a reject button in the
 * no role.
 */
#include "HDRMessageBox.h"

#include <QPushButton>

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& acceptText, const QString& rejectText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!acceptText.isEmpty())
        m_pAcceptButton = addButton(acceptText, QMessageBox::YesRole);
    m_pRejectButton = addButton(rejectText, QMessageBox::NoRole);
    // The reject button is the default until setDefaultToAccept switches it; that call does
    // nothing when there is no accept button.
    setDefaultButton(m_pRejectButton);
}

HDRMessageBox::~HDRMessageBox() = default;

void HDRMessageBox::setDefaultToAccept()
{
    if (m_pAcceptButton)
        setDefaultButton(m_pAcceptButton);
}

bool HDRMessageBox::acceptClicked() const
{
    // A box built without an accept button always gives false.
    return m_pAcceptButton && clickedButton() == m_pAcceptButton;
}
