#include "HDRRAWDevelopmentWindow.h"

#include "toolkit/HDRSlider.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    const std::array<QString, eGROUPCOUNT> titles = {
        tr("Farbraum"), tr("Weißabgleich"), tr("RAW-Optionen"), tr("Entrauschen"), tr("Optimierung der Belichtung"),
        tr("Ausrichtung"), tr("Geisterbildkorrektur")};
    for (size_t i = 0; i < m_aGroups.size(); ++i) {
        auto* box = new QGroupBox(titles[i], this);
        box->setCheckable(true);
        box->setChecked(false);
        new QVBoxLayout(box);
        layout->addWidget(box);
        m_aGroups[i] = box;
    }
    QGroupBox* alignment = group(eALIGNMENT);
    m_pShiftCheckBox = new QCheckBox(tr("Verschiebung korrigieren"), alignment);
    m_pRotateCheckBox = new QCheckBox(tr("Bewegung/ Scherung/ Drehung korrigieren"), alignment);
    m_pMicroDetailCheckBox = new QCheckBox(tr("Mikrodetails korrigieren"), alignment);
    for (QCheckBox* box : {m_pShiftCheckBox, m_pRotateCheckBox, m_pMicroDetailCheckBox})
        alignment->layout()->addWidget(box);
    m_pDeGhostSharpnessSlider = new HDRSlider(group(eDEGHOST), tr("Schärfe"), QString(), QString(), false);
    group(eDEGHOST)->layout()->addWidget(m_pDeGhostSharpnessSlider);

    m_pImageTypeButtons = new QButtonGroup(this);
    m_pImageTypeButtons->setExclusive(true);
    auto* types = new QWidget(this);
    auto* typeLayout = new QHBoxLayout(types);
    for (int id = 1; id <= 9; ++id) {
        auto* button = new QPushButton(QString::number(id), types);
        button->setCheckable(true);
        m_pImageTypeButtons->addButton(button, id);
        typeLayout->addWidget(button);
    }
    layout->addWidget(types);

    m_pAlwaysShowCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    layout->addWidget(m_pAlwaysShowCheckBox);
    auto* confirm = new QPushButton(tr("Weiter"), this);
    connect(confirm, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    layout->addWidget(confirm);
}

void HDRRAWDevelopmentWindow::storeGroupStates()
{
    for (size_t i = 0; i < m_aGroups.size(); ++i)
        m_aStoredStates[i] = m_aGroups[i]->isChecked();
}

void HDRRAWDevelopmentWindow::restoreGroupStates()
{
    for (size_t i = 0; i < m_aGroups.size(); ++i)
        m_aGroups[i]->setChecked(m_aStoredStates[i]);
}

void HDRRAWDevelopmentWindow::clearGroupStates()
{
    for (QGroupBox* box : m_aGroups)
        box->setChecked(false);
}

int HDRRAWDevelopmentWindow::imageType() const
{
    const int id = m_pImageTypeButtons->checkedId();
    return id >= 1 && id <= 9 ? id : 0;
}

int HDRRAWDevelopmentWindow::loadStepCount() const
{
    int steps = 3;
    if (group(eALIGNMENT)->isChecked() &&
        (m_pShiftCheckBox->isChecked() || m_pRotateCheckBox->isChecked() || m_pMicroDetailCheckBox->isChecked()))
        ++steps;
    if (group(eEXPOSUREOPTIMIZATION)->isChecked())
        ++steps;
    if (group(eDEGHOST)->isChecked())
        ++steps;
    return steps;
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    m_bConfirmed = true;
    accept();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    m_bConfirmed = false;
    QDialog::showEvent(event);
}
