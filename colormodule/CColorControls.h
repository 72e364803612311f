#pragma once
// The colour module's list of up to six colour layers, applied in list order:
// adding, removing and moving layers, handing picked colours to the layer that
// asked, the shortcut actions on the open layer, a one-layer clipboard, and
// the layer settings files.

#include "CLayerSettings.h"

#include "toolkit/GUI_Frames.h"

#include <QColor>
#include <QPointF>
#include <QVector>

class CColorModule;
class QPushButton;
class QSettings;
class QVBoxLayout;

namespace ColorModule {

class CColorImage;
class CColorLayer;

// A scroll area that remembers a vertical position while it is disabled.
class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    CScrollArea(QWidget* parent, bool bordered);

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

protected:
    int m_iSavedScrollPos = -1;
};

constexpr int MaxLayers = 6;

class CColorControls : public CScrollArea
{
    Q_OBJECT
public:
    // dialog may be null (a list on its own, as the layer tests use it).
    CColorControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking);

    CColorModule* Dialog() const { return m_pDialog; }
    const QVector<CColorLayer*>& Layers() const { return m_Layers; }
    bool AddLayer();
    bool RemoveLayer(int position);
    void Clear();
    QVector<SLayerSettings> GetLayerData() const;
    void Update(unsigned int uiUpdateFlags);
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings);

    bool IsPickingSrc() const;
    bool IsPickingDst() const;
    bool IsOpenLayerShowingMask() const;
    CColorLayer* OpenLayer() const;
    void StopPicking();

    bool m_bClipboardValid = false;
    SLayerSettings m_Clipboard;

    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* LoadButton() const { return m_pLoad; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags);
    void OnAddLayer();
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnRemoveLayer(int iIdx);
    void OnMoveLayerUp(int iIdx);
    void OnMoveLayerDown(int iIdx);
    void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void OnSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void OnSCOpenLayer(int iIdx);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    void RebuildLayout();
    void SwapLayers(int a, int b);
    // The open layer's wheel: hover, drag and, with bit 0x10, its pictures.
    static void UpdateWheel(CColorImage* wheel, unsigned int uiUpdateFlags);
    // The open layer when it exists and, where asked, is active.
    CColorLayer* ShortcutLayer(bool needsActive) const;
    // The options' project folder, else "lastDialogPath".
    static QString DefaultFolder();

    CColorModule* m_pDialog;
    bool m_bDisableWhilePicking;
    QVector<CColorLayer*> m_Layers;
    QVBoxLayout* m_pLayerLayout = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pLoad = nullptr;
};

} // namespace ColorModule
