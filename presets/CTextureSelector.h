#pragma once
// The texture selector; a hidden dialog until its command opens it.
#include <QDialog>

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);
};
