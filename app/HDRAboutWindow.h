#pragma once
// The about window: the program's name and version with the legal notice and
// its links, the credits and the licence notes, each in a group with a
// read-only browser, and an OK button. The texts are translations (HTML).
#include "toolkit/HDRInfoDialog.h"

#include <QList>

class QGroupBox;
class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent);
    ~HDRAboutWindow() override;

    // The notice with every "CODE_HOMEPAGEURL" (in any letter case) replaced
    // by the address; an empty address removes the word.
    static QString noticeWithHomepage(QString notice, const QString& address);

    QPushButton* okButton() const { return m_pOkButton; }
    const QList<QGroupBox*>& groups() const { return m_groups; }
    const QList<QTextBrowser*>& browsers() const { return m_browsers; }

public slots:
    void confirmClicked();
    // A plain dialog's end: the main window's info dock is not touched.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* addGroup(const QString& title, const QString& html);

    QPushButton* m_pOkButton = nullptr;
    QList<QGroupBox*> m_groups;
    QList<QTextBrowser*> m_browsers;
};
