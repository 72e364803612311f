#pragma once
// The scrolling column of the RAW adjust window that holds every adjustment
// control in eleven collapsible groups. It builds the groups from their
// layouts, activates the controls that fit the current image, writes user
// edits into the window's current values, resets a group to its defaults,
// shows all groups or one chosen category, and relays picking requests
// between the pickers and the image view. Every change reaches the window as
// SigUpdate with the update flags (1 view, 2 strip, 4 controls).
#include "CRawModuleGroupData.h"

#include "toolkit/GUI_Frames.h"

#include <QColor>
#include <QVarLengthArray>

class CRawModule;
class CRawModuleCheckBox;
class CRawModuleControlBase;
class CRawModuleCustomControl;
class CRawModuleGroup;
class CRawModuleLayoutControlHeadline;
class CRawModuleLayoutControlSeperator;
class CRawModuleSlider;
class CRawModuleSpinBox;
class QBoxLayout;
class QShortcut;
class QSignalMapper;
class QVBoxLayout;
struct SRawModuleData;
struct SRawModuleHeadlineDesc;

namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    using SLayoutItem = CRawModuleGroupData::SLayoutItem;
    static constexpr int kGroupCount = CRawModuleGroupData::kGroupCount;
    template <typename T>
    using ControlList = QVarLengthArray<T*, 256>;

    explicit CRawModuleControls(CRawModule* parent);
    ~CRawModuleControls() override;

    // Before every opening: all groups shown and closed, activation for the
    // current image, no preset state known.
    void Reset();
    // The update with flag 4: controls set from the current values (only on
    // a visible column), then visibility, marks, buttons and preset boxes.
    void UpdateControls(bool bUpdate);
    void UpdateGroupPresetBoxes();

    // The control factories; null when no descriptor has the item (or the
    // group is outside 0..10).
    CRawModuleSlider* CreateSlider(int item, int group);
    CRawModuleSpinBox* CreateSpinBox(int item, int group);
    CRawModuleCheckBox* CreateCheckBox(int item, int group);
    CRawModuleControlBase* AddSlider(const SLayoutItem& item, int group);
    CRawModuleControlBase* AddSpinBox(const SLayoutItem& item, int group);
    CRawModuleControlBase* AddCheckBox(const SLayoutItem& item, int group);
    CRawModuleLayoutControlHeadline* AddHeadline(int group, const SRawModuleHeadlineDesc& desc);
    CRawModuleControlBase* CreateCustomControl(int item, int group);

    void ActivateControls();
    void EnableControls();
    bool SetValueIfChanged(int valueId, float value);
    bool SetGroupDefaults(int group);
    bool SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source, bool bSetResetValues);
    void SetResetValuesFromData();
    bool IsGroupEqual(int group, const SRawModuleData& data) const;
    void MarkChangedGroups();
    void EnableGroupDefaultsButtons();
    void UpdateGroupVisibility();
    bool IsGridShown() const;
    CRawModuleControlBase* FindControl(int item) const;
    CRawModuleControlBase* FindControlById(int id) const;

    CRawModule* m_pParent;
    bool m_bOpenChangedGroups = false;
    bool m_bGroupVisibilityChanged = true;
    bool m_bChangedByControl = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    CRawModuleGroup* m_Groups[kGroupCount] = {};
    QWidget* m_GroupSpacers[kGroupCount] = {};
    ControlList<CRawModuleSlider> m_Sliders;
    ControlList<CRawModuleSpinBox> m_SpinBoxes;
    ControlList<CRawModuleCheckBox> m_CheckBoxes;
    ControlList<CRawModuleCustomControl> m_CustomControls;
    ControlList<CRawModuleLayoutControlSeperator> m_Seperators;
    ControlList<CRawModuleLayoutControlHeadline> m_Headlines;
    ControlList<GUI::CPushButton> m_GroupDefaultsButtons;
    ControlList<GUI::CComboBox> m_GroupPresetBoxes;
    int m_GroupPresetIndex[kGroupCount];

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnGroupPreset(int iGroup);
    void OnAbort();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateGroups(QVBoxLayout* layout);
    void CreateGroupButtons();
    void CreateGroupButtonRow(int group, QSignalMapper* defaultsMapper, QSignalMapper* presetMapper);
    bool AddGroupDefaultsButton(int group, QBoxLayout* row, QSignalMapper* mapper);
    void CreateGroupPresetBox(int group, QBoxLayout* row, QSignalMapper* mapper);
    void FillGroupPresetBox(int group, GUI::CComboBox* box);
    static int FindGroupPresetItem(const GUI::CComboBox* box, int preset);
    void ApplyGroupPreset(int group, int preset);
    void CreateGroupControls();
    void AddGroupSpacer(CRawModuleGroup* group, int height);
    SRawModuleData& Data() const;
    CRawModuleGroupData* GroupData() const;

    // The image view's picking mode as the relay left it: 2 colour, 3
    // rotation, 0 none.
    int m_iPickMode = 0;
    // The panel, until the first show puts it into the scroll area: placing
    // it measures, and so styles, every control of the window.
    QWidget* m_pPendingPanel = nullptr;
};
