#pragma once
// One entry of the RAW adjust window's exposure strip: the thumbnail, the
// exposure's file name as title (elided in the middle, the full name as tool
// tip) and the "Masterbild" mark on the master exposure.
#include <QGroupBox>

class CRawModule;
class CRawModuleExposureLabel;
class QLabel;

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    CRawModuleExposure(QWidget* parent, CRawModule* pWindow);
    ~CRawModuleExposure() override;

    void Reset();
    // The title from the exposure's file name; kept when the exposure is gone.
    void UpdateTitle();

    bool m_bSelected = false;
    bool m_bMaster = false;
    // The exposure's index in the series (not the index in the strip); -1 after a reset.
    int m_iExposureIndex = -1;
    CRawModuleExposureLabel* m_pLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;

signals:
    void SigClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
