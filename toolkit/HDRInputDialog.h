#pragma once
// The single-line text input dialog.
#include <QInputDialog>

class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};
