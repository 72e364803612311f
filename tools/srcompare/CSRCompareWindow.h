#pragma once
// The modal window that compares an original with a processed (usually
// enlarged) image, split at a line or side by side.
#include "SSRCompareData.h"
#include "toolkit/GUI_CDialog.h"

#include <QSize>

class CSuRe_Image;
class CSuRe_InfoAera;
class CSuRe_PageControls;
class CSuRe_TopControls;
class ShortcutRegistry;

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);

    // Selects the registry's group "SRCompareWindow" and creates the
    // window's shortcuts; without a registry nothing happens.
    void CreateShortCuts(ShortcutRegistry* registry);

    // Copies the record, resets controls and view and runs the dialog. The
    // caller keeps its record, texts and images; the images must stay valid
    // until this returns, and nothing of them is kept afterwards.
    EShowResult Show(const SSRCompareData* data);

    const SSRCompareData& data() const { return m_Data; }
    // The view writes its display fields here before each rendering.
    SSRCompareData& mutableData() { return m_Data; }
    CSuRe_TopControls* topControls() const { return m_pTopControls; }
    CSuRe_InfoAera* infoArea() const { return m_pInfoArea; }
    CSuRe_PageControls* pageControls() const { return m_pPageControls; }
    CSuRe_Image* view() const { return m_pView; }

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    SSRCompareData m_Data;
    QSize m_FixedSize;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
    CSuRe_Image* m_pView = nullptr;
};
