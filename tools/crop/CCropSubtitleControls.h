#pragma once
// The row that edits the subtitle of the crop window's record: the text, the
// grey box behind it, its size and whether it sits at the bottom or the top.
// The window's record is the only state; every change is announced with
// SigUpdate(3) so the preview follows each keystroke.
#include <QWidget>

#include <array>

class CCropWindow;
class QButtonGroup;
class QPushButton;
struct SCropData;
namespace GUI {
class CLineEdit;
class CPushButton;
} // namespace GUI

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* window);

    // Clears the text and sets the buttons from the window's record; called
    // right after the record was reset.
    void Reset();
    // Every control from the record, without signals.
    void SetFromCropData(const SCropData& cropData);

    GUI::CLineEdit* TextField() const { return m_pTextField; }
    GUI::CPushButton* BackgroundButton() const { return m_pBackgroundButton; }
    // 0 bottom, 1 top.
    QPushButton* PositionButton(int id) const { return m_PositionButtons[size_t(id)]; }
    // 0 small, 1 medium, 2 large.
    QPushButton* SizeButton(int id) const { return m_SizeButtons[size_t(id)]; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSubTitleChanged(QString strSubTitle);
    void OnBackgroundChanged(bool bState);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);

private:
    void CreateControls();
    QPushButton* MakeToggle(const QString& iconName, const QString& toolTip, QPushButton* button);

    CCropWindow* m_pWindow;
    GUI::CLineEdit* m_pTextField = nullptr;
    GUI::CPushButton* m_pBackgroundButton = nullptr;
    std::array<QPushButton*, 2> m_PositionButtons{};
    std::array<QPushButton*, 3> m_SizeButtons{};
};
