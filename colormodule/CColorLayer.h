/*
 * Declares the widget for one colour layer in a list: three stacked rows built once in the
 * constructor, an SLayerSettings record that the controls edit, and flags for the open state and
 * the two colour picks. The slots write the record or flags and emit SigUpdate with a numeric
 * value. UpdateControls and UpdateColorElements later copy the record and flags back into the
 * widgets. Removing and moving are only requested, through signals that carry the layer's index.
 * The slots check m_pList for null before using it.
 */
#pragma once
// The panel of one colour layer: a head row that is always shown, a tool row
// and a parameter area shown while the layer is open. Every control edits the
// layer's record; SigUpdate tells the dialog what to recompute or redraw.

#include "CLayerSettings.h"

#include <QWidget>

class QLabel;
class QSettings;

namespace GUI {
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
} // namespace GUI

namespace ColorModule {

class CColorBaseControls;
class CColorControls;
class CColorImage;
class CHeadlineButton;

class CColorLayer : public QWidget
{
    Q_OBJECT
public:
    // The background panel of the layer's rows, in the theme's colour.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    explicit CColorLayer(CColorControls* list);
    ~CColorLayer() override;

    // Writes through this reference change the record without emitting SigUpdate or refreshing any
    // control. UpdateControls is needed to show them.
    SLayerSettings& Settings() { return m_Settings; }
    const SLayerSettings& Settings() const { return m_Settings; }
    int Index() const { return m_iIndex; }
    CColorControls* List() const { return m_pList; }
    // Does not renumber the title, which only changes in UpdateControls.
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickingSrc; }
    bool IsPickingDst() const { return m_bPickingDst; }

    // As OnOpen(true).
    void Open();
    void UpdateControls();
    void UpdateColorElements();
    // Ends both picks, each with its request 99.
    void StopPicking();
    void ResetState();
    // "%1." with the number, empty without an index.
    static QString GetTitle(int number);
    // The group name is derived from the index, so LoadGroup reads a different group after
    // SetIndex. Set the index before loading.
    QString GetGroupName() const { return LayerGroupName(m_iIndex); }
    void SetSrcResetValues() { m_Settings.SetSrcResetValues(); }
    void SetDstResetValues() { m_Settings.SetDstResetValues(); }
    void tSave(QSettings& settings) const { m_Settings.tSave(settings); }
    void tLoad(QSettings& settings) { m_Settings.tLoad(settings); }
    void LoadGroup(QSettings& settings) { LoadLayerGroup(settings, GetGroupName(), m_Settings); }

    // The controls, for the list and for tests.
    GUI::CPushButton* OpenButton() const { return m_pOpen; }
    GUI::CCheckBox* ActiveBox() const { return m_pActive; }
    GUI::CPushButton* PickSrcButton() const { return m_pPickSrc; }
    GUI::CPushButton* PickDstButton() const { return m_pPickDst; }
    GUI::CPushButton* RemoveButton() const { return m_pRemove; }
    GUI::CPushButton* MoveUpButton() const { return m_pMoveUp; }
    GUI::CPushButton* MoveDownButton() const { return m_pMoveDown; }
    GUI::CPushButton* InvertButton() const { return m_pInvert; }
    GUI::CPushButton* CopyButton() const { return m_pCopy; }
    GUI::CPushButton* PasteButton() const { return m_pPaste; }
    GUI::CPushButton* ShowMaskButton() const { return m_pShowMask; }
    GUI::CPushButton* SaveMaskButton() const { return m_pSaveMask; }
    GUI::CPushButton* ResetButton() const { return m_pReset; }
    CHeadlineButton* SrcHeadline() const { return m_pSrcHeadline; }
    CHeadlineButton* DstHeadline() const { return m_pDstHeadline; }
    CColorBaseControls* SrcControls() const { return m_pSrcControls; }
    CColorBaseControls* DstControls() const { return m_pDstControls; }
    GUI::CSlider* SoftnessSlider() const { return m_pSoftness; }
    GUI::CSlider* SatContrastSlider() const { return m_pSatContrast; }
    GUI::CSlider* ValContrastSlider() const { return m_pValContrast; }
    GUI::CColorElement* SrcColorField() const { return m_pSrcColor; }
    GUI::CColorElement* DstColorField() const { return m_pDstColor; }
    QLabel* TitleLabel() const { return m_pTitle; }
    QWidget* ToolRow() const { return m_pToolRow; }
    QWidget* ParameterArea() const { return m_pParameterArea; }
    CColorImage* ColorWheel() const { return m_pColorWheel; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    // Removal and moves carry m_iIndex as it is when the button is used. The layer does not change
    // its own position.
    void SigRemoveLayer(int iIdx);
    void SigSaveModifiedMask();
    void SigMoveUp(int iIdx);
    void SigMoveDown(int iIdx);

public slots:
    void OnOpen(bool bState);
    void OnPickSrcColor(bool bState);
    void OnPickDstColor(bool bState);
    void OnLayerActive(bool bState);
    void OnInvert(bool bState);
    void OnShowModifiedMask(bool bState);
    void OnSaveModifiedMask();
    void OnCopy();
    void OnPaste();
    void OnReset();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnUpdate(unsigned int uiUpdateFlags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    QWidget* CreateHeadRow();
    QWidget* CreateToolRow();
    QWidget* CreateParameterArea();
    // The dialog's abort shortcut on or off, where the list has a dialog.
    void SetAbortShortcut(bool on);
    void SetWheelShown(bool on);
    // Starts or ends one of the two picks; false when it was already so.
    bool SwitchPick(bool& picking, bool bState);
    // Shows a yes/no query. Paste, reset and the copy to the destination go ahead only when it
    // returns true.
    bool Ask(const QString& title, const QString& text);

    CColorControls* m_pList;
    // Stays -1 until SetIndex is called. It sets the title through GetTitle(m_iIndex + 1) and
    // decides which move buttons are enabled.
    int m_iIndex = -1;
    SLayerSettings m_Settings;
    // Set only by OnOpen and ResetState. Opening through OnOpen closes the list's other layers
    // first.
    bool m_bOpen = false;
    bool m_bPickingSrc = false;
    bool m_bPickingDst = false;

    // Created by the three Create methods and owned through Qt parents. The colour wheel is the
    // exception: the destructor deletes it itself.
    GUI::CPushButton* m_pOpen = nullptr;
    QLabel* m_pTitle = nullptr;
    GUI::CCheckBox* m_pActive = nullptr;
    GUI::CPushButton* m_pPickSrc = nullptr;
    GUI::CColorElement* m_pSrcColor = nullptr;
    GUI::CColorElement* m_pDstColor = nullptr;
    GUI::CPushButton* m_pPickDst = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CPushButton* m_pMoveUp = nullptr;
    GUI::CPushButton* m_pMoveDown = nullptr;
    QWidget* m_pToolRow = nullptr;
    GUI::CPushButton* m_pInvert = nullptr;
    GUI::CPushButton* m_pCopy = nullptr;
    GUI::CPushButton* m_pPaste = nullptr;
    GUI::CPushButton* m_pShowMask = nullptr;
    GUI::CPushButton* m_pSaveMask = nullptr;
    QWidget* m_pParameterArea = nullptr;
    CColorImage* m_pColorWheel = nullptr;
    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrast = nullptr;
    GUI::CSlider* m_pValContrast = nullptr;
    GUI::CPushButton* m_pReset = nullptr;
};

} // namespace ColorModule
