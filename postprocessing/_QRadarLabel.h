#pragma once
// The radar's thumbnail: a label that reports a press as clicked().
#include <QLabel>

class _QRadarLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        emit clicked();
    }
};
