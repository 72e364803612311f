/*
 * Builds the crop window's bottom bar and keeps its buttons in step with the window's mode. The
 * constructor puts Reset on the left and two capsules on the right, each holding one button per
 * mode. The capsule indices returned by AddObject are kept so that AcceptButton, CancelButton and
 * ShowMode can pick the button of mode 0 or 1. Every accept button is wired to
 * CCropWindow::OnAccept and every cancel button to OnReject, so the mode only decides which one is
 * visible. In mode 1, UpdateAcceptButton reads the selection through the window's label, so that
 * label must exist by then.
 */
#include "CCropBottomControls.h"

#include "CCropLabel.h"
#include "CCropSelection.h"
#include "CCropWindow.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_HideCapsule.h"
#include "toolkit/GUI_Screen.h"

#include <QHBoxLayout>
#include <QPushButton>

CCropBottomControls::CCropBottomControls(CCropWindow* window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    CreateControls();
}

void CCropBottomControls::CreateControls()
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    m_pResetButton = new QPushButton(tr("Reset"), this);
    // Twice the scaled 76 across and the scaled 34 high, the same size MakeButton gives the
    // capsule buttons, so the bar's buttons line up.
    m_pResetButton->setFixedSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    m_pResetButton->setToolTip(PresetUsage::ToolTip(tr("tooltip Crop Window Reset")));
    connect(m_pResetButton, &QPushButton::clicked, m_pWindow, &CCropWindow::OnResetClicked);
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    // The kept indices come from the capsule and are not assumed to be 0 and 1; mode 0 maps to the
    // Speichern button and mode 1 to the Übernehmen button.
    m_iAcceptMode0 = m_pAcceptCapsule->AddObject(MakeButton(tr("Speichern"), tr("tooltip Crop Window Speichern"), true));
    m_iAcceptMode1 = m_pAcceptCapsule->AddObject(
        MakeButton(tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"), true));
    layout->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);

    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    m_iCancelMode0 = m_pCancelCapsule->AddObject(MakeButton(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"), false));
    m_iCancelMode1 = m_pCancelCapsule->AddObject(
        MakeButton(tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"), false));
    layout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
}

QPushButton* CCropBottomControls::MakeButton(const QString& text, const QString& toolTip, bool accept)
{
    auto* button = new QPushButton(text);
    button->setFixedSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    button->setToolTip(PresetUsage::ToolTip(toolTip));
    // Without a main window the button gets no colour style, but it is still sized, given its
    // tooltip and connected below.
    if (g_pMainWindow) {
        if (accept)
            g_pMainWindow->setGreenButtonStyle(button);
        else
            g_pMainWindow->setRedButtonStyle(button);
    }
    if (accept)
        connect(button, &QPushButton::clicked, m_pWindow, &CCropWindow::OnAccept);
    else
        connect(button, &QPushButton::clicked, m_pWindow, &CCropWindow::OnReject);
    return button;
}

QPushButton* CCropBottomControls::AcceptButton(int mode) const
{
    // Any mode other than 0 picks the mode 1 button, unlike ShowMode, which ignores modes other
    // than 0 and 1.
    return m_pAcceptCapsule->GetObject(mode == 0 ? m_iAcceptMode0 : m_iAcceptMode1);
}

QPushButton* CCropBottomControls::CancelButton(int mode) const
{
    return m_pCancelCapsule->GetObject(mode == 0 ? m_iCancelMode0 : m_iCancelMode1);
}

void CCropBottomControls::ShowMode(int mode)
{
    // Modes outside 0 and 1 leave both capsules showing whatever they showed before.
    if (mode != 0 && mode != 1)
        return;
    m_pAcceptCapsule->ShowObject(mode == 0 ? m_iAcceptMode0 : m_iAcceptMode1);
    m_pCancelCapsule->ShowObject(mode == 0 ? m_iCancelMode0 : m_iCancelMode1);
}

void CCropBottomControls::UpdateAcceptButton()
{
    const int mode = m_pWindow->mode();
    if (mode != 0 && mode != 1)
        return;
    QPushButton* button = AcceptButton(mode);
    if (!button)
        return;
    // Mode 0 keeps the button enabled; in mode 1 it is enabled only while the selection reports a
    // crop.
    const bool enabled = mode == 0 || m_pWindow->Label()->Selection()->IsCropped();
    // setEnabled is called only on a change, so repeated updates in the same state do nothing.
    if (button->isEnabled() != enabled)
        button->setEnabled(enabled);
}
