#pragma once
// The 7 x 7 magnifier of the image view: shown beside the pointer while a
// source colour is picked, one cell per view pixel around the pointer.

#include <QImage>
#include <QWidget>

namespace ColorModule {

class CMagnifier : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Cells = 7;
    explicit CMagnifier(QWidget* parent);
    QImage& Picture() { return m_Picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_Picture;
};

} // namespace ColorModule
