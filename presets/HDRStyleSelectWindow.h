#pragma once
// The interface colour window of the style menu: the user picks the colour
// the interface is built from on a colour field (brighter or darker with
// "helles Design") and whether corners are rounded. The main window primes it
// with setColorAndBorder, runs it modally and reads the result; only
// "Übernehmen" hands the pending values over, any other close keeps the
// primed ones.
#include "toolkit/HDRInfoDialog.h"

class HDRStyleColorLabel;
class QCheckBox;
class QPushButton;

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);

    // Committed and pending colour (0xRRGGBB) and rounded flag, and the check box.
    void setColorAndBorder(int color, bool border);

    int resultColor() const { return m_iColor; }
    bool resultBorder() const { return m_bBorder; }
    int pendingColor() const { return m_iPendingColor; }
    float fieldX() const { return m_fX; }
    float fieldY() const { return m_fY; }

    HDRStyleColorLabel* colorField() const { return m_pColorField; }
    HDRStyleColorLabel* colorPreview() const { return m_pColorPreview; }
    QCheckBox* brightCheckBox() const { return m_pBrightCheckBox; }
    QCheckBox* borderCheckBox() const { return m_pBorderCheckBox; }
    QPushButton* confirmButton() const { return m_pConfirmButton; }
    QPushButton* discardButton() const { return m_pDiscardButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The field with the marker at the stored position and the preview of
    // the colour under it, which becomes the pending colour.
    void redraw();
    // The preview in the pending colour.
    void drawPreview();

    int m_iColor = 0;
    bool m_bBorder = false;
    int m_iPendingColor = 0;
    bool m_bPendingBorder = false;
    float m_fX = 0.5f;
    float m_fY = 0.5f;

    HDRStyleColorLabel* m_pColorField = nullptr;
    HDRStyleColorLabel* m_pColorPreview = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
};
