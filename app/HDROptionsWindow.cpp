#include "HDROptionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

HDROptionsWindow* g_pHDROptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Einstellungen"));
    m_pProgressBarComboBox = new QComboBox(this);
    m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                      tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
    {
        const QSignalBlocker blocker(m_pProgressBarComboBox);
        m_pProgressBarComboBox->setCurrentIndex(3);
    }
    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    m_pAutoInfoBoxCheckBox = new QCheckBox(tr("Informationsdialoge immer anzeigen"), this);
    m_pAutoInfoBoxCheckBox->setChecked(true);
    mainLayout()->addWidget(m_pProgressBarComboBox);
    mainLayout()->addWidget(m_pAutoSafeBoxCheckBox);
    mainLayout()->addWidget(m_pAutoInfoBoxCheckBox);
    m_pProjectPathEdit = new QLineEdit(this);
    mainLayout()->addWidget(m_pProjectPathEdit);

    g_pHDROptionsWindow = this;
    GUI::SetToolkitOptions(this);
}

HDROptionsWindow::~HDROptionsWindow()
{
    GUI::ClearToolkitOptions(this);
    if (g_pHDROptionsWindow == this)
        g_pHDROptionsWindow = nullptr;
}

bool HDROptionsWindow::safetyQueriesShown() const
{
    return m_pAutoSafeBoxCheckBox->isChecked();
}

bool HDROptionsWindow::informationBoxesShown() const
{
    return m_pAutoInfoBoxCheckBox->isChecked();
}

std::optional<int> HDROptionsWindow::progressDisplayIndex() const
{
    if (!m_pProgressBarComboBox)
        return std::nullopt;
    return m_pProgressBarComboBox->currentIndex();
}

QString HDROptionsWindow::projectPath() const
{
    return m_pProjectPathEdit->text();
}
