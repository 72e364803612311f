#pragma once
// The picture of the comparison dock: the image before and after the current
// step in one fitted view, divided by the split line that the user drags.
#include "SCompareSplit.h"

#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <memory>

class CLuminanceLabel;

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // The two images the dock compares and whether the before image alone
    // takes the view gamma.
    struct SSources
    {
        const uint16_t* before = nullptr;
        const uint16_t* after = nullptr;
        int width = 0;
        int height = 0;
        bool postProcessing = false;
    };

    explicit CCompareLabel(QWidget* parent = nullptr);
    ~CCompareLabel() override;

    // Renders the comparison for marking mode 0..3 with the luminance label's
    // thresholds; without both images of one size the last picture stays.
    void UpdateImage(int mode, bool flip, bool grey, const CLuminanceLabel* luminance);
    // In post-processing mode the series image against the result, otherwise
    // the master exposure against the series image, from the main window.
    static SSources CurrentSources();

    SCompareSplit& Split() { return *m_pSplit; }
    const SCompareSplit& Split() const { return *m_pSplit; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPicture() const;

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    std::unique_ptr<SCompareSplit> m_pSplit;
};
