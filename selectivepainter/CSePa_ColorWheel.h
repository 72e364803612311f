#pragma once
// The painter's colour wheel page: the wheel picture, smooth or in steps, and
// the colour picked on it, reported with the id of the colour it was opened for.
#include "CSePa_ColorWheelLabel.h"

#include <QCheckBox>
#include <QColor>
#include <QPushButton>
#include <QWidget>

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget* parent);

    void SetColor(int colorId, const QColor& colour);
    int ColorId() const { return m_iColorId; }
    CSePa_ColorWheelLabel* Label() const { return m_pLabel; }
    QCheckBox* GratingBox() const { return m_pGrating; }
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void SigColorSelect(int colorId, QColor colour);
    void SigClose();

public slots:
    void OnClose();
    void OnColorSelect(QColor colour);
    void OnGrating();

private:
    int m_iColorId = -1;
    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    QCheckBox* m_pGrating = nullptr;
    QPushButton* m_pClose = nullptr;
};
