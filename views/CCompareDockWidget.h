#pragma once
// The comparison dock: two versions of the current image in one picture,
// divided by a line the user drags (post-processing: the series image against
// the result; otherwise the master exposure against the series image). Buttons
// choose the line's orientation and swap the sides; the luminance row hatches
// pixels whose luminance lies in or outside the range of its two markers.
#include <QDockWidget>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Re-renders a visible dock; whether it was visible.
    bool Refresh();
    // While locked nothing is re-rendered; unlocking with refresh re-renders a visible dock.
    void SetUpdateLocked(bool lock, bool refresh);
    // Split, thresholds, buttons and modes back to their start.
    void Reset();
    // Floating: at least S x S and free to grow (fitted to its contents when
    // adjust is set); docked: exactly S x S, S = 282 plus a margin by screen width.
    void ApplySizeRules(bool adjust);

    bool updateLocked() const { return m_bUpdateLocked; }
    // Successful refreshes so far (a test accessor).
    int refreshCount() const { return m_iRefreshCount; }
    CCompareLabel* compareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* luminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* orientationButton(int id) const { return m_pOrientationButtons[id]; }
    QPushButton* flipButton() const { return m_pFlipButton; }
    QPushButton* luminanceToggle() const { return m_pLuminanceToggle; }
    QPushButton* luminanceModeButton() const { return m_pLuminanceModeButton; }
    int luminanceMode() const { return m_iLuminanceMode; }

signals:
    void SigClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

private:
    void UpdateView();
    void UpdateOrientationIcons();
    void UpdateLuminanceModeIcon();
    QPushButton* MakeButton(const QString& toolTipKey, bool checkable);

    bool m_bFlip = false;
    bool m_bLuminanceOn = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int32_t m_iLuminanceMode = 0;
    int m_iRefreshCount = 0;
    QString m_strTitle;
    CCompareLabel* m_pCompareLabel = nullptr;
    QPushButton* m_pOrientationButtons[4] = {};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceToggle = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
