#pragma once
// Lists the keyboard shortcuts in force as an HTML page, grouped into the main
// menu, the other main-window commands and the algorithm browser. The page is
// built once at start-up from what the shortcut registry recorded while the
// windows created their shortcuts; a button writes it as shortcuts.html into
// the per-user folder and opens it in the web browser.
#include "toolkit/HDRInfoDialog.h"

#include <QSize>
#include <QString>

class QPushButton;
class QTextBrowser;
class ShortcutRegistry;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);

    // Builds the page from the registry and shows it; without a registry the
    // page is empty.
    void buildHtml(const ShortcutRegistry* registry);
    // Appends one command's block; nothing when the registry recorded nothing
    // for it.
    void formatShortcut(const QString& group, const QString& command, const QString& description,
                        const ShortcutRegistry* registry);

    // The text of one key sequence as the page shows it: modifier and key
    // names translated, the keys of a combination separated by blanks.
    static QString sequenceText(const QString& portableText);
    // The browser's size on a screen of the given size: the first of the
    // factors 0.70, 0.65, ... 0.10 of the screen width whose half fits below
    // the screen height, or the factor 0.10.
    static QSize browserSizeForScreen(const QSize& screen);

    const QString& html() const { return m_strHtml; }

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

private:
    QString m_strHtml;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};
