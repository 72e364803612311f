#pragma once
// The owner of every selective-painter mask: the masks of the six types with
// one state and one parameter record each, a copy buffer, an overlay mask for
// the pick preview and a pool of five buffers for undo and redo. It knows the
// selected mask, runs the whole-mask operations on it and keeps the coloured
// mask image and overlay image of the view up to date.
#include "CSePa_MaskDescription.h"
#include "CSePa_MaskState.h"
#include "SSePa_BrushArea.h"
#include "SSePa_MaskParam.h"
#include "SePa_MaskTypes.h"
#include "TSePa_MaskBuffer.h"

#include "toolkit/Helper_ImageBuffer.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>

#include <array>
#include <vector>

class CSePa_MaskContainer : public QObject
{
    Q_OBJECT

public:
    // Every mask, the copy, overlay and pool buffers at the mask size; ready
    // and undo enabled. Without the memory for them the container is not ready
    // and every operation fails.
    explicit CSePa_MaskContainer(const QSize& maskSize, QObject* parent = nullptr);
    ~CSePa_MaskContainer() override;

    // Masks of a type: 15, 8, 16, 1, 8, 8 for types 0..5, else 0.
    static int sMaskCount(int type) { return SePa_MaskSlotCount(type); }
    // Copies all values when both buffers are usable with the same value count.
    static bool sCopyMaskValues(TSePa_MaskBuffer& destination, TSePa_MaskBuffer& source);

    bool IsReady() const { return m_bReady; }
    bool AreMasksAllocated() const { return m_bMasksAllocated; }
    QSize GetMaskSize() const { return m_MaskSize; }

    // Lookups: the object of a valid description, else the emptied fallback.
    TSePa_MaskBuffer& GetMask(const CSePa_MaskDescription& description);
    SSePa_MaskParam& GetParam(const CSePa_MaskDescription& description);
    CSePa_MaskState& GetSettingsState(const CSePa_MaskDescription& description);

    CSePa_MaskDescription GetSelection() const { return m_Selected; }
    bool IsSelectionValid() const;
    bool IsSelectedMaskActive();

    // Operations on the selected mask; false when the container is not ready,
    // the selection is not valid or the selected mask is not usable.
    bool CopySelectedMask();
    // The copy buffer holds a copied mask to paste.
    bool IsCopyValid() const;
    // Operation 1 maximum, 2 minimum, 3 difference, anything else a copy.
    bool PasteToSelectedMask(int operation);
    bool ClearSelectedMask();
    bool InvertSelectedMask();
    bool RefreshSelectedMask();
    bool SetSelectedMaskPainted(const SSePa_BrushArea& area);
    bool SaveSelectedMask();
    bool LoadToSelectedMask();

    // Undo (list 0, or any other than 1) and redo (list 1) of the selected mask.
    TSePa_MaskBuffer* UndoRedoStoreBuffer(int list);
    bool CopySelectedMaskToUndoRedo(int list);
    bool ClearUndoRedo(bool clearRedo);
    // Drops both lists and their owner: no mask has steps any more.
    void ForgetUndoRedo();
    bool StoreRedo();
    bool CanUndoRedo(int list);
    TSePa_MaskBuffer* TakeUndoRedo(int list);
    bool IsInUndoRedo(const TSePa_MaskBuffer* buffer) const;
    bool UndoRedo(int list);
    bool IsUndoEnabled() const { return m_bUndoEnabled; }
    void SetUndoEnabled(bool enabled) { m_bUndoEnabled = enabled; }

    // The coloured selected mask, refreshed around the brush when the area is
    // valid and a full image exists, else whole.
    void UpdateMaskImage(const SSePa_BrushArea& area);
    void UpdateOverlayImage();
    const QImage& GetMaskImage() const { return m_MaskImage; }
    const QImage& GetOverlayImage() const { return m_OverlayImage; }
    bool IsOverlayImageValid() const { return m_bOverlayImageValid; }

    TSePa_MaskBuffer& GetOverlayMask() { return m_OverlayMask; }
    void ShowOverlayMask();
    void ClearOverlayMask();

    // The mask display colour; the dialog passes its display controls' colour.
    QColor GetMaskColor() const { return m_MaskColor; }
    void SetMaskColor(const QColor& colour) { m_MaskColor = colour; }

public slots:
    void OnSelectMask(CSePa_MaskDescription description);

signals:
    void SigUpdate(quint32 flags);
    // The painter recalculates its result; an empty area asks for the whole image.
    void SigCalcResult(const SSePa_BrushArea& area);

private:
    // Index of a valid description among the 56 masks: its subtype id.
    static int sMaskIndex(const CSePa_MaskDescription& description);
    // The selected mask when the container is ready, the selection valid and
    // the mask usable; else null.
    TSePa_MaskBuffer* UsableSelectedMask();
    std::vector<TSePa_MaskBuffer*>& UndoList(int list) { return list == 1 ? m_RedoList : m_UndoList; }
    void Colorize(TSePa_MaskBuffer& mask, const QRect& area, uint32_t* destination, int destinationWidth,
                  bool alpha) const;

    static constexpr int eMASKS = 56;
    static constexpr int eUNDOPOOL = 5;
    static constexpr size_t eUNDOLIMIT = 4;

    bool m_bMasksAllocated = false;
    QSize m_MaskSize;
    bool m_bReady = false;
    bool m_bIncrementalImage = false;
    bool m_bOverlayImageValid = false;
    bool m_bUndoEnabled = false;
    QColor m_MaskColor = QColor(255, 255, 255);

    CSePa_MaskDescription m_Selected;
    CSePa_MaskDescription m_Copied;
    CSePa_MaskDescription m_UndoOwner;

    Helper::CARGB32Buffer m_MaskImagePixels;
    QImage m_MaskImage;
    Helper::CARGB32Buffer m_OverlayPixels;
    QImage m_OverlayImage;
    Helper::CGrowingBuffer<unsigned int> m_UpdatePixels;

    TSePa_MaskBuffer m_CopyBuffer;
    TSePa_MaskBuffer m_OverlayMask;
    CSePa_MaskState m_OverlayState;

    std::array<TSePa_MaskBuffer, eUNDOPOOL> m_UndoPool;
    std::vector<TSePa_MaskBuffer*> m_UndoList; // newest first
    std::vector<TSePa_MaskBuffer*> m_RedoList; // newest first

    // Masks, records and states in slot order over the types: index = subtype id.
    std::array<TSePa_MaskBuffer, eMASKS> m_Masks;
    std::array<SSePa_MaskParam, eMASKS> m_Params;
    std::array<CSePa_MaskState, eMASKS> m_States;

    TSePa_MaskBuffer m_FallbackMask;
    SSePa_MaskParam m_FallbackParam;
    CSePa_MaskState m_FallbackState;
};
