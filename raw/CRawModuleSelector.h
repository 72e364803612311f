#pragma once
// The category bar above the RAW controls panel: one icon button that shows
// all groups and one per group. A button of a group that does not fit the
// current image is hidden, and a group whose values differ from the factory
// defaults has its button framed in the highlight colour.
#include "toolkit/GUI_Frames.h"
#include "toolkit/GUI_PushButton.h"

#include <QVarLengthArray>

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* parent) : GUI::CPushButton(parent) {}

    // The group the button shows, -1 for all groups.
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget* parent);

    // Checks the all-groups button, announces it, then shows the buttons of
    // the active groups only.
    void SelectAll();
    void EnableSelectors();
    void UpdateSelectorMarks();

    QVarLengthArray<CRawModuleGroupButton*, 256> m_Buttons;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);
};
