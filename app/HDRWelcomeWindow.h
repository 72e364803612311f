#pragma once
// The welcome window: the start text of the program; a hidden dialog until the
// main window shows it.
#include <QDialog>

class HDRWelcomeWindow : public QDialog
{
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, QWidget* parent);

    const QString& welcomeText() const { return m_strWelcomeText; }
    const QString& userFolder() const { return m_strUserFolder; }

private:
    QString m_strWelcomeText;
    QString m_strUserFolder;
};
