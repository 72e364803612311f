/*
 * Builds the profile bar of the RAW adjust window and keeps the selected profile in step with the
 * window's values. The constructor lays out one row of buttons around the combo box. Each button
 * is wired to a slot here, except reset to defaults, which goes straight to the window. Saving
 * runs OnSaveProfile, then StoreProfile, then SaveProfileFile, and the window's m_Data reaches
 * m_Selected and the matching m_Profiles entry only after the file was written. UpdateButtons
 * compares the window's values with its defaults and with m_Selected.data, so it must run again
 * after either side changes.
 */
#include "CRawModuleProfileControls.h"

#include "CRawModule.h"
#include "CRawModuleCustomControl.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_SmallDialogs.h"
#include "toolkit/Helper_Numbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule* parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(parent)
{
    // Starts with no profile selected, since the stem is empty; StoreProfile and AskSaveProfile
    // test for exactly that.
    m_Selected.data.Reset();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pLayout->addLayout(row);

    const int side = GUI::ScaleToScreen(26, 1.0f);
    const QSize size(side, side);
    // Every icon button of the row has the same square size, scaled to the screen from 26 pixels.
    const auto button = [this, size](const char* icon, const QString& toolTip) {
        return MakeRawModuleIconButton(this, icon, toolTip, false, size);
    };
    // Expanding spacers at both ends of the row keep the buttons and the box centred.
    row->addItem(new QSpacerItem(10, side + 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pAddUserProfileButton = button("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    row->addWidget(m_pAddUserProfileButton);
    connect(m_pAddUserProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addSpacing(2 * side);
    m_pCountLabel = new QLabel(this);
    row->addWidget(m_pCountLabel);
    row->addSpacing(side / 2);
    m_pResetToDefaultsButton = button("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pResetToDefaultsButton);
    // Resetting to defaults needs no state of the bar, so this button calls the window directly.
    connect(m_pResetToDefaultsButton, &QPushButton::clicked, parent, &CRawModule::OnResetToDefaults);
    m_pResetToProfileButton = button("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    row->addWidget(m_pResetToProfileButton);
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);

    m_pProfileBox = new GUI::CComboBox(this);
    m_pProfileBox->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pProfileBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileBox->setMaxVisibleItems(30);
    row->addWidget(m_pProfileBox);
    // Choosing an entry selects its profile; FillProfileBox blocks this signal while it refills,
    // so refilling alone selects nothing.
    connect(m_pProfileBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileBox, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);

    m_pSaveButton = button("RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    row->addWidget(m_pSaveButton);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addSpacing(2 * side);
    m_pAutoProfileButton = button("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    row->addWidget(m_pAutoProfileButton);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addItem(new QSpacerItem(10, side + 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

CRawModule* CRawModuleProfileControls::Window() const
{
    // The constructor stores the CRawModule parent in m_pWindow, so this cast holds.
    return static_cast<CRawModule*>(m_pWindow);
}

int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& desc) const
{
    // Linear search for the first match on both key and type, so a user profile and a camera
    // profile with the same stem key are told apart by type.
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].Desc() == desc)
            return i;
    return -1;
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    // m_iAutoProfileIndex is a box index found by FillProfileBox; moving the box to it fires
    // OnProfileSelected, which loads that profile.
    if (Helper::IsValidIndex(m_iAutoProfileIndex, m_pProfileBox->count()))
        m_pProfileBox->setCurrentIndex(m_iAutoProfileIndex);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // A failed write has already shown its error, so no signal is sent.
    if (!StoreProfile())
        return;
    emit SigProfileDataSet(false, false);
}

bool CRawModuleProfileControls::SaveProfileFile(const CRawModuleProfile::SProfile& profile)
{
    if (profile.Save())
        return true;
    // The same path that Save writes to, rebuilt here only for the message.
    const QString path = profile.Folder() + "/" + CRawModuleProfile::FileNameOf(profile.stem);
    GUI::Critical(this, tr("Dateifehler"), tr("Dateifehler:") + " " + path + " " + tr("konnte nicht erstellt werden"),
                  tr("Ok"), true);
    return false;
}

bool CRawModuleProfileControls::StoreProfile()
{
    // Nothing is selected: nothing to write.
    if (m_Selected.stem.isEmpty()) {
        // Copying the values keeps UpdateButtons from offering a save when there is no file to
        // save into.
        m_Selected.data = Window()->m_Data;
        return true;
    }
    // Works on a copy, so m_Selected keeps its old values until the write has succeeded.
    CRawModuleProfile::SProfile stored = m_Selected;
    stored.data = Window()->m_Data;
    // A profile whose file was not written keeps its stored values.
    if (!SaveProfileFile(stored))
        return false;
    m_Selected = stored;
    const int index = FindProfile(m_Selected.Desc());
    // m_Profiles holds its own copy of each profile; without this update, choosing the profile
    // again would bring back the old values.
    if (Helper::IsValidIndex(index, int(m_Profiles.size())))
        m_Profiles[index] = m_Selected;
    return true;
}

void CRawModuleProfileControls::AskSaveProfile()
{
    // Asks only when a profile is selected and the window's values differ from the ones it was
    // loaded or saved with.
    if (m_Selected.stem.isEmpty() || Window()->m_Data.IsEqual(m_Selected.data))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        StoreProfile();
}

void CRawModuleProfileControls::UpdateButtons()
{
    const int current = m_pProfileBox->currentIndex();
    // No current entry means no selected profile, as right after FillProfileBox sets the index to
    // -1, so none of the four buttons applies.
    if (!Helper::IsValidIndex(current, m_pProfileBox->count())) {
        for (GUI::CPushButton* button :
             {m_pResetToDefaultsButton, m_pResetToProfileButton, m_pSaveButton, m_pAutoProfileButton})
            button->setEnabled(false);
        return;
    }
    const SRawModuleData& data = Window()->m_Data;
    m_pResetToDefaultsButton->setEnabled(!data.IsEqual(Window()->m_DefaultData));
    const bool differsFromProfile = !data.IsEqual(m_Selected.data);
    m_pResetToProfileButton->setEnabled(differsFromProfile);
    m_pSaveButton->setEnabled(differsFromProfile);
    // Offered only when a profile for the camera exists and is not already the current entry.
    m_pAutoProfileButton->setEnabled(Helper::IsValidIndex(m_iAutoProfileIndex, m_pProfileBox->count()) &&
                                     m_iAutoProfileIndex != current);
}
