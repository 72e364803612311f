#pragma once
// The free colour dialog of the style menu: the user picks the colour the
// interface is built from and whether corners are rounded. The main window
// primes it with setColorAndBorder, runs it modally and reads the result; only
// the confirm button hands the working values over, any other close leaves
// the primed ones.
#include "toolkit/HDRInfoDialog.h"

class QCheckBox;
class QColorDialog;
class QPushButton;

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);

    // Result and working colour (0xRRGGBB) and border flag, and the check box.
    void setColorAndBorder(int color, bool border);

    int resultColor() const { return m_iColor; }
    bool resultBorder() const { return m_bBorder; }

    QColorDialog* colorChooser() const { return m_pColorChooser; }
    QCheckBox* borderCheckBox() const { return m_pBorderCheckBox; }
    QPushButton* confirmButton() const { return m_pConfirmButton; }
    QPushButton* discardButton() const { return m_pDiscardButton; }

public slots:
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();

private:
    void workingColorChanged(const QColor& color);

    int m_iColor = 0;
    bool m_bBorder = false;
    int m_iWorkingColor = 0;
    bool m_bWorkingBorder = false;

    QColorDialog* m_pColorChooser = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
};
