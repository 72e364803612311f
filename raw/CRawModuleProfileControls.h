#pragma once
// The bar above the RAW adjust window's image: the camera and user profiles
// in a combo box, and buttons to add a user profile, reset to the defaults or
// to the selected profile, save the current values into it, and choose the
// profile of the current image's camera. The selected profile's values reach
// the window through SigProfileDataSet.
#include "CRawModuleProfile.h"

#include "toolkit/GUI_Frames.h"

#include <QPoint>
#include <QVector>

class CRawModule;
class QLabel;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleProfileControls(CRawModule* parent);

    // The index in m_Profiles of the profile with this key and type, or -1.
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;
    // The current values into the selected profile and its file; false
    // (with an error message) when the file could not be written.
    bool StoreProfile();
    // On closing: offers to save changed values of a selected profile.
    void AskSaveProfile();
    // The enabled states of the four buttons that depend on the values.
    void UpdateButtons();

    // At every opening: the profile folders scanned for the current camera,
    // the selection cleared, the box refilled.
    void LoadProfiles();
    void FillProfileBox();
    void AddProfileItem(const QString& name, const QString& key, int type);
    int FindProfileItem(const CRawModuleProfile::SDesc& desc) const;
    void RenameProfile(int index);
    void DeleteProfile(int index);
    void AddUserProfile();

    QWidget* m_pWindow;
    int m_iAutoProfileIndex = -1;
    QString m_strCamera;
    QVBoxLayout* m_pLayout = nullptr;
    QLabel* m_pCountLabel = nullptr;
    GUI::CPushButton* m_pAutoProfileButton = nullptr;
    GUI::CPushButton* m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetToProfileButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAddUserProfileButton = nullptr;
    GUI::CComboBox* m_pProfileBox = nullptr;
    // The selected profile: an empty stem when none is.
    CRawModuleProfile::SProfile m_Selected;
    QVector<CRawModuleProfile::SProfile> m_Profiles;
    // The next free "UserProfile<n>.prf"; empty when all 250 are taken.
    QString m_strNextUserProfile;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileSelected(int iCBIdx);
    void OnProfileContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnAddUserProfile();

private:
    CRawModule* Window() const;
    // Makes the entry of desc current (which selects its profile); false without one.
    bool SelectProfileItem(const CRawModuleProfile::SDesc& desc);
    // A profile entry written, or the error message shown.
    bool SaveProfileFile(const CRawModuleProfile::SProfile& profile);
};
