/*
 * Builds the whole window at once: the given text in a browser whose links go to GUI::OpenUrl, and
 * a row with the check box and the close button. The check box starts from welcome.ini in the user
 * folder, checked when the file lacks the key, and each click writes the new state straight back.
 * setShowAlways checks the box and stores it in one step; closing only closes the window.
 */
#include "HDRWelcomeWindow.h"

#include "toolkit/GUI_DialogSeam.h"

#include <QCheckBox>
#include "toolkit/GUI_TextFit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace {
constexpr char kShowAlwaysKey[] = "ShowAlways";
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, bool showCheckBox,
                                   QWidget* parent)
    : HDRInfoDialog(parent), m_strText(welcomeText), m_strFolder(userFolder), m_bShowCheckBox(showCheckBox)
{
    setWindowTitle(tr("Willkommen"));
    auto* column = new QVBoxLayout();
    mainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The text's pictures lie in the images folder of the application folder,
    // which is the current folder.
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setSearchPaths({"images"});
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links open in the system's browser through the program's one opener.
    m_pTextBrowser->setOpenLinks(false);
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenUrl(url); });
    m_pTextBrowser->setHtml(m_strText);
    m_pTextBrowser->setFixedSize(640, 670);
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip("<H4><p>" + tr("tooltip Checkbox immer anzeigen") + "</p></H4><p></p>");
    row->addWidget(m_pShowAlwaysCheckBox);
    const QSettings settings(m_strFolder + "welcome.ini", QSettings::IniFormat);
    // A missing key means checked; only a stored value is echoed to standard output.
    if (settings.contains(kShowAlwaysKey)) {
        const bool stored = settings.value(kShowAlwaysKey).toBool();
        std::cout << "WelcomeShowAlways " << (stored ? 1 : 0) << std::endl;
        m_pShowAlwaysCheckBox->setChecked(stored);
    } else {
        m_pShowAlwaysCheckBox->setChecked(true);
    }
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    // Hidden, not removed: showAlways still reports the state loaded above.
    if (!m_bShowCheckBox)
        m_pShowAlwaysCheckBox->hide();

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip("<H4><p>" + tr("Welcome verlassen") + "</p></H4><p></p>");
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
    // The sizes above are least sizes: a longer translation widens its widget.
    GUI::LetTextsFit(this);
}

bool HDRWelcomeWindow::showAlways() const
{
    return m_pShowAlwaysCheckBox->isChecked();
}

void HDRWelcomeWindow::storeShowAlways(bool showAlways)
{
    // The settings store replaces the file as a whole.
    QSettings settings(m_strFolder + "welcome.ini", QSettings::IniFormat);
    // Only this key is written; other keys in welcome.ini stay as they were.
    settings.setValue(kShowAlwaysKey, showAlways);
    settings.sync();
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    storeShowAlways(m_pShowAlwaysCheckBox->isChecked());
}

void HDRWelcomeWindow::setShowAlways()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    // setChecked does not emit clicked, so the store must be made here as well as in
    // showAlwaysClicked.
    storeShowAlways(true);
}

void HDRWelcomeWindow::confirmClicked()
{
    close();
}

void HDRWelcomeWindow::done(int r)
{
    QDialog::done(r); // NOLINT(bugprone-parent-virtual-call): plain dialog behaviour
}

void HDRWelcomeWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // NOLINT(bugprone-parent-virtual-call): plain dialog behaviour
}
