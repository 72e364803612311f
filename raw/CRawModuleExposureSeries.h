#pragma once
// The exposure strip at the left of the RAW adjust window: one entry per
// usable exposure of the current series (neither synthetic, dark nor flat),
// the master selected. A click selects the exposure the large view develops.
// With a single entry the strip stays hidden and its thumbnail is never
// calculated.
#include "toolkit/GUI_Frames.h"

#include <QVarLengthArray>

class CRawModule;
class CRawModuleExposure;
class QSignalMapper;
class QVBoxLayout;
struct SRawModuleData;

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(CRawModule* parent);
    ~CRawModuleExposureSeries() override;

    // Refills the strip from the current series.
    void Rebuild();
    void Clear();
    // The strip index of the first selected entry, or -1.
    int SelectedIndex() const;
    // The series index of the selected entry's exposure, or -1.
    int SelectedExposureIndex() const;
    // While the strip is visible: every thumbnail's update.
    void UpdateThumbnails(bool bRecalculate, const SRawModuleData* pData);
    void ScrollToSelected();

    CRawModule* m_pWindow;
    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    QVarLengthArray<CRawModuleExposure*, 256> m_Entries;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    // Selects the entry (an index outside the list selects nothing) and asks
    // for a new large view in every case.
    void OnExposureClicked(int iIdx);
    // Scrolling may reveal a pending thumbnail: an update pass starts it.
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* event) override;
};
