/*
 * Declares the mask side panel as a scroll area that keeps pointers to its widgets, each type's
 * subtype display order and names, two icons and two thumbnail caches. The action slots reach the
 * dialog's mask container through m_pDialog and write widget values into the selected mask's
 * records. They then have the painter recalculate and report through SigUpdate. Every COM_ and
 * TXT_ parameter slider slot passes its parameter enumerator to onParamSlider, so a slider's value
 * lands in m_fParams at the index of that enumerator.
 */
#pragma once
// The side panel from which the user picks the mask to work on and edits it:
// the mask type, the subtype list with its display order and names (reordered
// and renamed from its context menu), activation and intensity, the composite
// image and texture pages and the mask actions.
#include "CSePa_MaskDescription.h"
#include "CSePa_ScrollArea.h"
#include "CSePa_Thumbnail.h"
#include "CSePa_TypeControlStack.h"
#include "SSePa_MaskParam.h"
#include "SePa_MaskTypes.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_ComboBox.h"

#include <QCheckBox>
#include <QColor>
#include <QIcon>
#include <QPushButton>
#include <QString>

#include <array>
#include <vector>

class CSelectivePainter;

class CSePa_MaskControls : public CSePa_ScrollArea
{
    Q_OBJECT
public:
    CSePa_MaskControls(CSelectivePainter* dialog, QWidget* parent);

    int MapToSubTypeIdx(int type, int row) const;
    bool ShiftSubTypeItem(int type, int index, int direction);
    bool SetSubTypeItemPos(int type, int source, int destination);
    void RenameSubItem(int type, int row);
    QString SubTypeName(int type, int position) const;
    void FillSubTypeList();
    void ResetTypeThumbnail();
    void UpdateSubTypeItems();
    void UpdateControls();
    void Update(quint32 flags);
    void UpdateImageParam();
    void UpdateTextureParam();
    void ResetParamCaches();
    bool LoadImage();
    void RemoveImage();

    // Reads the type index from the type stack, so m_pStack, which starts as null, must be set
    // before this is called.
    int CurrentType() const { return m_pStack->m_iTypeIdx; }
    // Returns the type's order vector by reference; the type index is not range-checked here, so
    // it must lie in 0..SePa_MASKTYPES-1.
    const std::vector<int32_t>& DisplayOrder(int type) const { return m_Order[size_t(type)]; }

    // The widgets, for the dialog and for tests.
    GUI::CComboBox* TypeBox() const { return m_pTypeBox; }
    GUI::CComboBox* SubTypeBox() const { return m_pSubTypeBox; }
    QCheckBox* ActivateBox() const { return m_pActivate; }
    GUI::CSlider* IntensitySlider() const { return m_pIntensity; }
    // Indexed by the parameter enumerator without a check; a parameter that has no slider gives
    // null.
    GUI::CSlider* ParamSlider(SSePa_MaskParam::EParam param) const { return m_pParamSliders[size_t(param)]; }
    QCheckBox* TilingBox() const { return m_pTiling; }
    QCheckBox* AutoAspectBox() const { return m_pAutoAspect; }
    CSePa_Thumbnail* ImageThumbnail() const { return m_pImageThumb; }
    CSePa_Thumbnail* TextureThumbnail() const { return m_pTextureThumb; }
    // Passing true for vertical returns the Y flip button; note that the X button's slot calls
    // flipImage with horizontal set to true.
    QPushButton* FlipButton(bool vertical) const { return vertical ? m_pFlipY : m_pFlipX; }
    // Type 1 gives the composite page's defaults button, and any other number gives the texture
    // page's.
    QPushButton* DefaultsButton(int type) const { return type == 1 ? m_pComDefaults : m_pTxtDefaults; }
    QPushButton* UndoButton() const { return m_pUndo; }
    QPushButton* RedoButton() const { return m_pRedo; }
    // The mode must be 0..3, the same range OnPaste accepts; it is not checked here.
    QPushButton* PasteButton(int mode) const { return m_pPaste[size_t(mode)]; }
    // remove, invert, clear, copy, save, load
    QPushButton* ActionButton(int index) const { return m_pActions[size_t(index)]; }
    CSePa_TypeControlStack* TypeStack() const { return m_pStack; }

signals:
    void SigSelected(CSePa_MaskDescription description);
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigSelectTexture(int textureId);
    void SigOpenColorWheel(int, QColor);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce);
    // Same as calling the two-argument form with bForce false.
    void OnTypeSelected(int iTypeIdx) { OnTypeSelected(iTypeIdx, false); }
    void OnSubTypeSelected(int iCBIdx);
    void OnSubTypeContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnImageEntered() {}

    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int iCopyMode);
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnZoom() { onParamSlider(SSePa_MaskParam::eCOM_ZOOM); }
    void COM_OnScrollH() { onParamSlider(SSePa_MaskParam::eCOM_SCROLL_H); }
    void COM_OnScrollV() { onParamSlider(SSePa_MaskParam::eCOM_SCROLL_V); }
    void COM_OnLuminance() { onParamSlider(SSePa_MaskParam::eCOM_LUMINANCE); }
    void COM_OnContrast() { onParamSlider(SSePa_MaskParam::eCOM_CONTRAST); }
    void COM_OnSaturation() { onParamSlider(SSePa_MaskParam::eCOM_SATURATION); }
    void COM_OnAspect() { onParamSlider(SSePa_MaskParam::eCOM_ASPECT); }
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX() { flipImage(true); }
    void COM_OnImageFlipY() { flipImage(false); }
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    void TXT_OnScale() { onParamSlider(SSePa_MaskParam::eTXT_SCALE); }
    void TXT_OnScaleH() { onParamSlider(SSePa_MaskParam::eTXT_SCALE_H); }
    void TXT_OnScaleV() { onParamSlider(SSePa_MaskParam::eTXT_SCALE_V); }
    void TXT_OnOffsetH() { onParamSlider(SSePa_MaskParam::eTXT_OFFSET_H); }
    void TXT_OnOffsetV() { onParamSlider(SSePa_MaskParam::eTXT_OFFSET_V); }
    void TXT_OnSpecularity() { onParamSlider(SSePa_MaskParam::eTXT_SPECULARITY); }
    void TXT_OnLuminance() { onParamSlider(SSePa_MaskParam::eTXT_LUMINANCE); }
    void TXT_OnContrast() { onParamSlider(SSePa_MaskParam::eTXT_CONTRAST); }
    void TXT_OnGammaR() { onParamSlider(SSePa_MaskParam::eTXT_GAMMA_R); }
    void TXT_OnGammaG() { onParamSlider(SSePa_MaskParam::eTXT_GAMMA_G); }
    void TXT_OnGammaB() { onParamSlider(SSePa_MaskParam::eTXT_GAMMA_B); }
    void TXT_OnImageStructure() { onParamSlider(SSePa_MaskParam::eTXT_IMAGE_STRUCTURE); }
    void TXT_OnDistortH() { onParamSlider(SSePa_MaskParam::eTXT_DISTORT_H); }
    void TXT_OnDistortV() { onParamSlider(SSePa_MaskParam::eTXT_DISTORT_V); }
    void TXT_OnColorSource() { onParamSlider(SSePa_MaskParam::eTXT_COLOR_SOURCE); }
    void Common_OnDefaults();

private:
    // A thumbnail content paired with a flag; applied starts as false in a new cache.
    struct SCache
    {
        SSePa_ThumbnailContent content;
        bool applied = false;
    };
    // The catalogue type of the current type index.
    int catalogueType() const;
    // R(f): the whole-image recalculation, then the report.
    void recalcAndReport(quint32 flags);
    // A parameter slider's fraction into the selected record; a parameter
    // without a slider leaves the value as it is.
    void onParamSlider(SSePa_MaskParam::EParam param);
    void flipImage(bool horizontal);
    void buildPages();

    // The dialog gives every action slot its mask container, image container and painter.
    CSelectivePainter* m_pDialog;
    // One display-order vector of subtype ids per mask type, indexed by type in the same way as
    // m_Names.
    std::array<std::vector<int32_t>, SePa_MASKTYPES> m_Order;
    std::array<std::vector<QString>, SePa_MASKTYPES> m_Names;
    QIcon m_ActiveIcon;
    QIcon m_InactiveIcon;
    // The composite image page and the texture page each keep their own cache.
    SCache m_ImageCache;
    SCache m_TextureCache;

    GUI::CComboBox* m_pTypeBox = nullptr;
    GUI::CComboBox* m_pSubTypeBox = nullptr;
    QCheckBox* m_pActivate = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
    CSePa_TypeControlStack* m_pStack = nullptr;
    CSePa_Thumbnail* m_pImageThumb = nullptr;
    CSePa_Thumbnail* m_pTextureThumb = nullptr;
    // Value-initialised to null; onParamSlider returns early for any parameter whose entry stays
    // null.
    std::array<GUI::CSlider*, SSePa_MaskParam::ePARAM_COUNT> m_pParamSliders{};
    QCheckBox* m_pTiling = nullptr;
    QCheckBox* m_pAutoAspect = nullptr;
    QPushButton* m_pFlipX = nullptr;
    QPushButton* m_pFlipY = nullptr;
    QPushButton* m_pComDefaults = nullptr;
    QPushButton* m_pTxtDefaults = nullptr;
    QPushButton* m_pUndo = nullptr;
    QPushButton* m_pRedo = nullptr;
    // One button per paste mode, 0..3.
    std::array<QPushButton*, 4> m_pPaste{};
    // Ordered as in ActionButton's comment.
    std::array<QPushButton*, 6> m_pActions{};
};
