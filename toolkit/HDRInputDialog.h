#pragma once
// The single-line text input dialog.
#include <QInputDialog>

class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);

    // The label as given, without the widening blanks.
    QString label() const { return m_strLabel; }

private:
    QString m_strLabel;
};
