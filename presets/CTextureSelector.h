#pragma once
// The texture selector: a modal grid of thumbnails of a texture slider's slot
// range, sized to the primary screen, that returns the slot the user clicks.
// The main window keeps one for the whole run; the post-processing dock's
// texture buttons open it.
#include "toolkit/Helper_GrowingBuffer.h"

#include <QDialog>

#include <array>

class QAbstractSlider;
class QButtonGroup;
class QColor;
class QImage;
class QPushButton;

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    static constexpr int GRID_ROWS = 5;
    static constexpr int GRID_COLUMNS = 10;
    static constexpr int BUTTON_COUNT = GRID_ROWS * GRID_COLUMNS;
    static constexpr int LAYOUT_COUNT = 17;

    // One grid arrangement; all zero when the area is too small for it.
    struct SLayout
    {
        int columns = 0;
        int rows = 0;
        int size = 0;   // thumbnail edge in pixels
        int margin = 0; // around the thumbnail inside its button
    };

    explicit CTextureSelector(QWidget* parent);
    ~CTextureSelector() override;

    // Opens the dialog on the slider's range and returns the slot to set: the
    // clicked one, or the slider's value when the dialog is closed without a
    // choice or not opened at all (a negative or empty range, a negative value).
    int selectTexture(QAbstractSlider* slider);

    // The 17 arrangements for an area of width x height pixels.
    static std::array<SLayout, LAYOUT_COUNT> ComputeLayouts(int areaWidth, int areaHeight);
    // The frame colour for the theme's expansion of "STYLE_SELECTCOLOR": its
    // hexadecimal RGB digits, red when they are not a hexadecimal number.
    static QColor SelectionFrameColor(const QString& expansion);

    std::array<QPushButton*, BUTTON_COUNT> m_apButtons{};
    QButtonGroup* m_pButtonGroup = nullptr;
    std::array<SLayout, LAYOUT_COUNT> m_aLayouts{};
    int m_iLayoutIndex = 0;
    int m_iAreaWidth = 0;
    int m_iAreaHeight = 0;
    int m_iMinimum = 0;
    int m_iMaximum = 0;
    int m_iCount = 0;
    int m_iValue = 0;
    Helper::CGrowingBuffer<unsigned int> m_ThumbnailBuffer;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTextureSelected(int iTextureIdx);

private:
    void resetButtons();
    // The two-pixel frame in the selection colour with a dark line inside.
    static void paintSelectionFrame(QImage& image, int size);
};
