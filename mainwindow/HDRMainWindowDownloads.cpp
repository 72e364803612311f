// What the main window makes of its downloads: the version document's update
// message and news text, the logo button that shows the news or opens the home
// page, and the fingerprint of a downloaded welcome text.
#include "HDRMainWindow.h"

#include "app/FileDownloader.h"
#include "app/HDRWelcomeWindow.h"
#include "app/ProgramIdentity.h"
#include "app/WebAddresses.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

#include <iostream>

namespace {
// Encoded like the downloaded number: for example, version 2.5 build 42 gives (2*1000+5)*100000+42
// = 200500042.
constexpr qint64 kOwnVersionNumber = 101603607;
constexpr char kNewsBoxStyle[] = "QMessageBox { background-color: #5f5f5f; } ";

// The first part of every key of the version document.
QString VersionKey()
{
    // Every key starts with the translated name and edition, with any '#' removed.
    QString key = QCoreApplication::translate(Program::TranslationContext, Program::NameNeutralKey) + " " +
                  QCoreApplication::translate(Program::TranslationContext, Program::EditionKey);
    key.remove('#');
    return key;
}

// The ending of the news key for the program's language.
QString NewsKeyEnding()
{
    // Only German and French have their own news key; every other locale reads the British English
    // one.
    const QString locale = CProgramState::Instance()->m_strLocale;
    if (locale == "de_DE" || locale == "fr_FR")
        return "_" + locale;
    return QStringLiteral("_en_GB");
}

// The download address as the message shows it: escaped, and a link only
// when it is a web address.
QString DownloadLink(const QString& address)
{
    const QString shown = address.toHtmlEscaped();
    const QString scheme = QUrl(address).scheme().toLower();
    // An address that is not http or https is shown as plain escaped text and cannot be clicked.
    if (scheme != "http" && scheme != "https")
        return shown;
    return "<a href=\"" + shown + "\">" + shown + "</a>";
}

QString ButtonStyle(bool wide, int wideWidth, int narrowWidth)
{
    return wide ? QStringLiteral("QPushButton {min-width:%1px; min-height: 30px}").arg(wideWidth)
                : QStringLiteral("QPushButton {min-width:%1px; min-height: 20px}").arg(narrowWidth);
}
} // namespace

QString HDRMainWindow::homepageUrl() const
{
    QString address = Program::HomepageAddress();
    // The placeholder is replaced regardless of case.
    address.replace("CODE_HOMEPAGEURL", m_strHomepageUrl, Qt::CaseInsensitive);
    return address;
}

void HDRMainWindow::evaluateVersionDocument(const QString& path)
{
    const QString key = VersionKey();
    // Cleared first, so a document without these keys leaves no text from an earlier call.
    m_strUpdateMessage = QString();
    m_strNewsText = QString();
    const QSettings document(path, QSettings::IniFormat);
    // Missing keys read as 0, so a document without version keys gives 0 and no update message.
    const int major = document.value(key + "_major", 0).toInt();
    const int minor = document.value(key + "_minor", 0).toInt();
    const int build = document.value(key + "_build", 0).toInt();
    const QString address = document.value(key + "_win_url").toString();
    const QString newsKey = key + NewsKeyEnding();
    if (document.contains(newsKey))
        m_strNewsText = document.value(newsKey).toString();

    // 64 bits: from major version 22 on the number leaves the 32-bit range.
    const qint64 downloaded = (qint64(major) * 1000 + minor) * 100000 + build;
    std::cout << "|" << key.toLatin1().constData() << "| act: " << kOwnVersionNumber << " - dwn: " << downloaded
              << std::endl;
    // Only a newer version writes a message; an equal or older one leaves it empty.
    if (downloaded > kOwnVersionNumber) {
        m_strUpdateMessage = "<center><p><font size=\"5\" color=\"#001f00\"><b>" +
                             tr("Eine neue Version ist verfügbar") + "</b><br/>" + key.toHtmlEscaped() +
                             QString::asprintf(" V%d.%02d.%05d", major, minor, build) + "<br/><br/>" +
                             tr("Zum Download bitte den Link anklicken") + "</font><br/>" +
                             "<font size=\"5\" color=\"#1f0000\">" + DownloadLink(address) +
                             "</font><br/></p></center>";
    }
    showUpdateInformation(false);
    // The news logo marks that news text is waiting.
    if (logoButton)
        logoButton->setIcon(QIcon::fromTheme(m_strNewsText.isEmpty() ? "NeutralLogo" : "NeutralLogoNews", QIcon()));
}

void HDRMainWindow::getDownloadedText()
{
    // Only writes to the log.
    if (MP_GetElapsedMs(m_fInitDoneTime) > 2000.0)
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
    else
        std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::pardellLogo()
{
    // Without news, the button opens the home page; with news, it shows the news text instead.
    if (m_strNewsText.isEmpty()) {
        trackEvent("0510_PardellLogoButton");
        // Without a configured address nothing is opened.
        const QString address = homepageUrl();
        if (!address.isEmpty())
            GUI::OpenUrl(QUrl(address));
        return;
    }
    trackEvent("0509_NewsButton");
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    box.setStyleSheet(kNewsBoxStyle + ButtonStyle(MP_UI_GetScreenWidth() >= 3840, 80, 50));
    GUI::ExecMessageBox(box);
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    const bool showAlways = m_pWelcomeWindow && m_pWelcomeWindow->showAlways();
    // showAlways bypasses the two-second limit after start-up.
    if (!showAlways && MP_GetElapsedMs(m_fInitDoneTime) > 2000.0) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    const QString text =
        m_pWelcomeDownloader ? QString::fromUtf8(m_pWelcomeDownloader->downloadedData()) : QString();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    QSettings settings(m_strUserFolder + "welcome.ini", QSettings::IniFormat);
    // A new or changed text stores its hash. The same text writes nothing unless showAlways is
    // set.
    if (showAlways || settings.value("Hash").toString() != hash) {
        settings.setValue("Hash", hash);
        settings.sync();
    } else {
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
    }
}
