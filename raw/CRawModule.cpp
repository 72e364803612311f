#include "CRawModule.h"

#include "CRawModuleControls.h"
#include "CRawModuleGroupData.h"
#include "CRawModuleLowerControls.h"
#include "CRawModuleProfileControls.h"
#include "CRawModuleSelector.h"
#include "CRawModuleValueContainer.h"

#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/ShortcutRegistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <iostream>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    m_DefaultData.Reset();
    m_Data.Reset();
    g_pRawModule = this;
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
    m_pProfileControls = new CRawModuleProfileControls(this);
    m_pGroupData = new CRawModuleGroupData(this);
    // The selector after the group data: it makes buttons for the available groups only.
    m_pSelector = new CRawModuleSelector(this);
    m_pControls = new CRawModuleControls(this);
    m_pLowerControls = new CRawModuleLowerControls(this);
    auto* columns = new QHBoxLayout(this);
    auto* middleColumn = new QVBoxLayout;
    middleColumn->addWidget(m_pProfileControls);
    middleColumn->addStretch(1);
    columns->addLayout(middleColumn, 1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(m_pSelector);
    rightColumn->addWidget(m_pControls);
    rightColumn->addWidget(m_pLowerControls);
    columns->addLayout(rightColumn);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    m_pProfileControls->UpdateButtons();
    m_pLowerControls->m_pApplyButton->setEnabled(!m_Data.IsEqual(m_DefaultData));
    m_pControls->UpdateControls((uiUpdateFlags & 4) != 0);
    m_pSelector->UpdateSelectorMarks();
}

void CRawModule::OnFinish()
{
    accept();
}

void CRawModule::OnClose()
{
    reject();
}

void CRawModule::accept()
{
    m_pProfileControls->AskSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    if (m_bInputLocked)
        return;
    m_pProfileControls->AskSaveProfile();
    GUI::CDialog::reject();
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // The record's name, hash, type and version stay.
    m_Data.m_Values = m_DefaultData.m_Values;
    m_pControls->SetResetValuesFromData();
    m_pControls->m_bOpenChangedGroups = true;
    OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    m_Data = m_pProfileControls->m_Selected.data;
    m_pControls->SetResetValuesFromData();
    m_pControls->m_bOpenChangedGroups = bOpenModifiedGroups;
    OnUpdate(bUpdateImages ? 7 : 4);
}

void CRawModule::SetUpDefaultData()
{
    const auto putFloat = [this](const SRawModuleValueFloatDesc& desc) {
        if (float* value = m_DefaultData.ValueFloat(desc.eValue))
            *value = RawModuleNormalizedValue(desc, desc.iDefault);
    };
    for (int i = 0; i < m_pValueContainer->m_SliderDescs.Count(); ++i)
        putFloat(m_pValueContainer->m_SliderDescs.Get(i));
    for (int i = 0; i < m_pValueContainer->m_SpinBoxDescs.Count(); ++i)
        putFloat(m_pValueContainer->m_SpinBoxDescs.Get(i));
    for (int i = 0; i < m_pValueContainer->m_CheckBoxDescs.Count(); ++i) {
        const SRawModuleCheckBoxDesc& desc = m_pValueContainer->m_CheckBoxDescs.Get(i);
        if (int32_t* flag = m_DefaultData.ValueBool(desc.eValue))
            *flag = desc.bDefault ? 1 : 0;
    }
    std::cout << "CRawModule::SetUpDefaultData()" << std::endl;
}

CRawModule::~CRawModule()
{
    // Leaves neither the application filter nor the forbidden cursor behind.
    if (m_bInputLocked)
        UnlockInput();
    // The column reads the values until it is gone.
    delete m_pControls;
    m_pControls = nullptr;
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::RegisterShortcuts(ShortcutRegistry* registry)
{
    // The window reads its own group; its shortcut targets arrive with its
    // controls.
    if (registry)
        registry->setGroup("RawModule");
}

void CRawModule::Clear()
{
    // No RAW data yet.
}

bool CRawModule::SaveProject(QSettings&, const QString&)
{
    // The RAW settings are not stored with projects yet.
    return true;
}

void CRawModule::LoadProject(QSettings&, const QString&)
{
}
