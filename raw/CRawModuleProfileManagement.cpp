// The profile list of the RAW adjust window's profile bar: loading at every
// opening, the entries of the box, choosing one, and adding, renaming and
// deleting user profiles.
#include "CRawModuleProfileControls.h"

#include "CRawModule.h"

#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_SmallDialogs.h"
#include "toolkit/Helper_Numbers.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <iostream>

namespace {
// User profile files are numbered 0 to 249, so FillProfileBox finds no free name once 250 exist.
constexpr int kUserProfileLimit = 250;

// A profile's display name and its key, as the box lists them.
struct SRawProfileEntry
{
    QString name;
    QString key;
};

void sortRawProfileEntries(QVector<SRawProfileEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const SRawProfileEntry& a, const SRawProfileEntry& b) {
        // Compares lowercased display names, so "alpha" sorts before "Beta".
        return a.name.toLower() < b.name.toLower();
    });
}
} // namespace

void CRawModuleProfileControls::LoadProfiles()
{
    // The refilled box has no current entry, so m_Selected must not keep a profile that may be
    // gone from disk.
    m_Selected.stem.clear();
    m_Selected.data.Reset();
    // Without an exposure series the camera name is empty, which Load and FillProfileBox treat as
    // "Unknown".
    m_strCamera = g_pExposureSeries ? g_pExposureSeries->GetCameraName(true) : QString();
    CRawModuleProfile::Load(m_Profiles, Window()->m_DefaultData, m_strCamera);
    FillProfileBox();
}

void CRawModuleProfileControls::FillProfileBox()
{
    // Both values are rebuilt on every fill, because adding, renaming and deleting change the
    // box's indices and the set of used file names.
    m_iAutoProfileIndex = -1;
    m_strNextUserProfile.clear();
    QVector<SRawProfileEntry> users;
    QVector<SRawProfileEntry> cameras;
    QStringList userFiles;
    for (const CRawModuleProfile::SProfile& profile : m_Profiles) {
        // The entry's key is the key of the stem, the same key the profile's Desc uses, so
        // FindProfile can map the item back to its profile.
        const SRawProfileEntry entry{profile.data.strName, CRawModuleProfile::KeyName(profile.stem)};
        if (profile.data.iType == 1) {
            users.append(entry);
            userFiles.append(CRawModuleProfile::FileNameOf(profile.stem));
        } else {
            cameras.append(entry);
        }
    }
    sortRawProfileEntries(users);
    sortRawProfileEntries(cameras);
    // Takes the lowest free number: with UserProfile0.prf and UserProfile1.prf present, the next
    // name is UserProfile2.prf; with all 250 taken, the name stays empty and AddUserProfile
    // refuses.
    for (int number = 0; number < kUserProfileLimit; ++number) {
        const QString name = CRawModuleProfile::UserProfileName(number);
        if (!userFiles.contains(name)) {
            m_strNextUserProfile = name;
            break;
        }
    }

    // Blocking signals stops clearing and adding items from firing OnProfileSelected; the earlier
    // blocking state is restored afterwards.
    const bool blocked = m_pProfileBox->blockSignals(true);
    m_pProfileBox->clear();
    for (const SRawProfileEntry& entry : users)
        AddProfileItem(entry.name, entry.key, 1);
    // User profiles come first, and the separator appears only when both groups have entries; it
    // shifts every camera entry's index by one.
    if (!users.isEmpty() && !cameras.isEmpty())
        m_pProfileBox->insertSeparator(m_pProfileBox->count());
    for (const SRawProfileEntry& entry : cameras)
        AddProfileItem(entry.name, entry.key, 0);
    // Leaves no entry current. A later SelectProfileItem therefore always changes the index and
    // fires OnProfileSelected.
    m_pProfileBox->setCurrentIndex(-1);
    m_pProfileBox->blockSignals(blocked);

    QString camera = m_strCamera.trimmed();
    if (camera.isEmpty())
        camera = QStringLiteral("Unknown");
    // The auto profile is the type 0 profile named after the current camera: camera "My Camera"
    // gives key "My_Camera"; the result is -1 when there is no such entry.
    m_iAutoProfileIndex = FindProfileItem({CRawModuleProfile::KeyName(camera), 0});
    m_pCountLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

void CRawModuleProfileControls::AddProfileItem(const QString& name, const QString& key, int type)
{
    const CRawModuleProfile::SDesc desc{key, type};
    // Only entries backed by a loaded profile are listed.
    if (FindProfile(desc) < 0)
        return;
    m_pProfileBox->addItem(QIcon(), name, QVariant::fromValue(desc));
}

int CRawModuleProfileControls::FindProfileItem(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < m_pProfileBox->count(); ++i) {
        const QVariant data = m_pProfileBox->itemData(i);
        // Separators and other items carry no SDesc, so the type check skips them before
        // conversion.
        if (data.isValid() && data.metaType() == QMetaType::fromType<CRawModuleProfile::SDesc>() &&
            CRawModuleProfile::SDesc::FromVariant(data) == desc)
            return i;
    }
    return -1;
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    std::cout << "GCRawModuleProfileControls::OnProfileSelected() -> Index: " << iCBIdx << std::endl;
    m_Selected.stem.clear();
    m_Selected.data.Reset();
    // When no profile matches, the window's defaults become the selected values, and the empty
    // stem marks that nothing is stored.
    m_Selected.data = Window()->m_DefaultData;
    if (Helper::IsValidIndex(iCBIdx, m_pProfileBox->count())) {
        const int found = FindProfile(CRawModuleProfile::SDesc::FromVariant(m_pProfileBox->itemData(iCBIdx)));
        if (found >= 0)
            m_Selected = m_Profiles[found];
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnProfileContextMenu(int iCBIdx, QPoint GlobalPos)
{
    if (!Helper::IsValidIndex(iCBIdx, m_pProfileBox->count()))
        return;
    // The current entry can't be chosen again or deleted, but it can still be renamed.
    const bool notCurrent = iCBIdx != m_pProfileBox->currentIndex();
    QMenu menu(this);
    QAction* choose = menu.addAction(QIcon::fromTheme("RAWProfileActivate"), tr("Auswählen"));
    choose->setData(0);
    choose->setEnabled(notCurrent);
    QAction* rename = menu.addAction(QIcon::fromTheme("RAWProfileRename"), tr("Umbennen"));
    rename->setData(1);
    QAction* remove = menu.addAction(QIcon::fromTheme("RAWProfileDelete"), tr("Löschen"));
    remove->setData(2);
    remove->setEnabled(notCurrent);
    menu.adjustSize();
    // The size is adjusted first so the menu's height is known and the menu can open above the
    // clicked point.
    const QAction* chosen = menu.exec(GlobalPos - QPoint(0, menu.height()));
    if (!chosen)
        return;
    // The box's popup is still open under the menu, so it is closed before acting.
    m_pProfileBox->hidePopup();
    switch (chosen->data().toInt()) {
    case 0:
        m_pProfileBox->setCurrentIndex(iCBIdx);
        break;
    case 1:
        RenameProfile(iCBIdx);
        break;
    case 2:
        DeleteProfile(iCBIdx);
        break;
    default:
        break;
    }
}

void CRawModuleProfileControls::RenameProfile(int index)
{
    const int found = FindProfile(CRawModuleProfile::SDesc::FromVariant(m_pProfileBox->itemData(index)));
    if (found < 0)
        return;
    const QString name = GUI::GetText(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                      m_Profiles[found].data.strName, tr("OK"), tr("Abbrechen"));
    if (name.isEmpty())
        return;
    // Read before the refill, which clears the current entry. With no current entry the descriptor
    // has an empty key, and nothing is reselected.
    const CRawModuleProfile::SDesc current =
        CRawModuleProfile::SDesc::FromVariant(m_pProfileBox->itemData(m_pProfileBox->currentIndex()));
    CRawModuleProfile::SProfile renamed = m_Profiles[found];
    renamed.data.strName = name;
    // The file keeps its name, so its hash stays valid; a failed write keeps the old name.
    if (!SaveProfileFile(renamed))
        return;
    m_Profiles[found] = renamed;
    FillProfileBox();
    // Reselecting fires OnProfileSelected, which copies the renamed profile from m_Profiles into
    // m_Selected.
    if (!current.key.isEmpty())
        SelectProfileItem(current);
}

void CRawModuleProfileControls::DeleteProfile(int index)
{
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const int found = FindProfile(CRawModuleProfile::SDesc::FromVariant(m_pProfileBox->itemData(index)));
    if (found >= 0 && !m_Profiles[found].stem.isEmpty()) {
        const CRawModuleProfile::SProfile& profile = m_Profiles[found];
        // The path is built before removeAt, because removeAt would leave the profile reference
        // dangling.
        const QString path = profile.Folder() + "/" + CRawModuleProfile::FileNameOf(profile.stem);
        // Only a removed file takes its entry with it.
        if (QFile::remove(path))
            m_Profiles.removeAt(found);
        else
            std::cout << "CRawModuleProfileControls::DeleteProfile() -> Could not remove " << path.toStdString()
                      << std::endl;
    }
    FillProfileBox();
    // Reselects the profile that was current, since the refill cleared the box's current entry.
    if (!m_Selected.stem.isEmpty())
        SelectProfileItem(m_Selected.Desc());
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    std::cout << "CRawModuleProfileControls::OnAddUserProfile()" << std::endl;
    AddUserProfile();
}

void CRawModuleProfileControls::AddUserProfile()
{
    if (m_strNextUserProfile.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true, false);
        return;
    }
    const QString name = GUI::GetText(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"),
                                      tr("Mein Profil"), tr("OK"), tr("Abbrechen"));
    if (name.isEmpty())
        return;
    CRawModuleProfile::SProfile profile;
    // The stem comes from the free file name and the hash from that same file name, so the new
    // file passes the check that binds a file to its name.
    profile.stem = CRawModuleProfile::StripExtension(m_strNextUserProfile);
    profile.data = Window()->m_DefaultData;
    profile.data.strName = name;
    profile.data.strHash = CRawModuleProfile::HashName(CRawModuleProfile::FileNameOf(profile.stem));
    profile.data.iType = 1;
    // A profile that is not on disk is not offered.
    if (!SaveProfileFile(profile))
        return;
    m_Profiles.append(profile);
    FillProfileBox();
    // If the new entry can't be found, the earlier selection is restored instead of leaving the
    // box with no current entry.
    if (!SelectProfileItem(profile.Desc()) && !m_Selected.stem.isEmpty())
        SelectProfileItem(m_Selected.Desc());
    emit SigUpdate(4);
}

bool CRawModuleProfileControls::SelectProfileItem(const CRawModuleProfile::SDesc& desc)
{
    const int item = FindProfileItem(desc);
    if (item < 0)
        return false;
    // Changing the index emits currentIndexChanged, which runs OnProfileSelected.
    m_pProfileBox->setCurrentIndex(item);
    return true;
}
