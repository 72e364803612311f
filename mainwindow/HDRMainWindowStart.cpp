// What the construction does for the start itself: the link information, the
// usage statistics of the start, the start page, the file-dialog filters, the
// recovery offer with its clean-up and the two start-up downloads.
#include "HDRMainWindow.h"
#include "HDRStartStatistics.h"

#include "app/FileDownloader.h"
#include "app/HDRStatistic.h"
#include "app/HDRWelcomeWindow.h"
#include "app/ProgramIdentity.h"
#include "app/WebAddresses.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>

#include <iostream>

void HDRMainWindow::LoadAllLinkIniInformation()
{
    // The link file's one key, the page of the first starts, is the
    // start-up's; the window keeps the language's home page code.
    m_strHomepageUrl = tr("HomepageURL NEUTRAL");
}

void HDRMainWindow::countProgramStart()
{
    m_pHDRStatistic = new HDRStatistic(m_strUserFolder);
    m_pHDRStatistic->Update("m_iProgramStarted", 1);
    trackEvent("0001_Start");
    trackEvent("0014_StartWIN");
    CountStartInterval(m_strUserFolder, std::uint64_t(QDateTime::currentSecsSinceEpoch()),
                       [this](const QString& eventId) { trackEvent(eventId); });
}

void HDRMainWindow::countScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    trackEvent(ScreenWidthEventId(geometry.right() - geometry.left() + 1));
}

void HDRMainWindow::createStartScreen()
{
    QString welcome = tr("ZavaveRudiz Pelion Start");
    welcome.replace("startup.png", QStringLiteral("zavaverudiz") + "startup.png", Qt::CaseInsensitive);
    welcome.replace("CODE_HOMEPAGEURL", m_strHomepageUrl, Qt::CaseInsensitive);
    m_strWelcomeText = welcome;
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strWelcomeText, m_strUserFolder, true, this);
    m_pWelcomeWindow->setObjectName("m_pWelcomeWindow");
    createStartPageText();
}

namespace {
struct SImageFilterEntry
{
    const char* name;
    const char* suffixes; // lower case, blank separated, without "*."
};

// Every format the loader reads, in the order of the image dialogs' list.
constexpr SImageFilterEntry kImageFilterEntries[] = {
    {"JPEG", "jpeg jpg jp2 jif"},
    {"TIFF", "tif tiff tif32"},
    {"Jpeg-XR", "jxr hdp wdp"},
    {"BMP", "bmp"},
    {"PNG", "png"},
    {"PSD", "psd"},
    {"PCX", "pcx"},
    {"TARGA", "tga"},
    {"Open EXR", "exr"},
    {"Radiance RGBE", "hdr"},
    {"Portable Floatmap", "pfm"},
    {"Digital Negative", "dng"},
    {"Canon RAW", "cr2 crw"},
    {"Fuji RAW", "raf"},
    {"Hasselblad RAW", "fff 3fr"},
    {"Leica RAW", "rwl"},
    {"Kodak RAW", "kdc dcr"},
    {"Mamiya Leaf RAW", "iiq"},
    {"Minolta RAW", "mrw"},
    {"Nikon RAW", "nef nrw nrf"},
    {"Olympus RAW", "orf"},
    {"Panasonic RAW", "rw2 raw rwl"},
    {"Pentax RAW", "pef"},
    {"Sigma RAW", "x3f"},
    {"Samsung RAW", "srw"},
    {"Sony RAW", "sr2 srf arw"},
    {"Photo CD", "pcd"},
    {"Portable Pixmap", "ppm"},
    {"others", "koa iff lbm pict pct pic sgi"},
};

// File names are case-sensitive here, and cameras write upper-case suffixes:
// each pattern is offered in both cases ("*.jpg *.JPG").
QString BothCasePatterns(const char* suffixes)
{
    QStringList patterns;
    for (const QString& suffix : QString::fromLatin1(suffixes).split(' ', Qt::SkipEmptyParts))
        patterns << "*." + suffix << "*." + suffix.toUpper();
    return patterns.join(' ');
}
} // namespace

void HDRMainWindow::createFileDialogFilters()
{
    const QString all = tr("Alle Dateien") + " (*.*)";
    m_strVideoFileFilter = all + ";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)" + ";;WMV (*.wmv)" + ";;ASF (*.asf)" +
                           ";;WebM (*.webm *.vp8 *.vp9)" + ";;AVI (*.avi)" + ";;FLV (*.flv)" + ";;DivX (*.divx)" +
                           ";;Quicktime (*.mov)" + ";;Matroska (*.mkv)" + ";;MXF (*.mxf)";
    m_strImageFileFilter = all;
    for (const SImageFilterEntry& entry : kImageFilterEntries)
        m_strImageFileFilter += ";;" + QLatin1String(entry.name) + " (" + BothCasePatterns(entry.suffixes) + ")";
    m_strSaveFileFilter = QStringLiteral("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" +
                          ";;PNG 16-Bit (*.png)" + ";;PPM 16-Bit (*.ppm)" + ";;Jpeg 16-Bit (*.jp2)";
    m_strSaveFileFilter32 = QStringLiteral("Radiance RGBE (*.hdr)") + ";;Open EXR (*.exr)" +
                            ";;TIFF 32-Bit (*.tif32 *.tif)" + ";;Portable Floatmap 32-Bit (*.pfm)";
    m_strProjectFileFilter = tr("Lumvex Video-Pelion Projektdatei") + "(*" + Program::ProjectExtension + ")";
    m_strProjectOpenFileFilter = m_strProjectFileFilter;
}

QString HDRMainWindow::recoveryProjectPath() const
{
    return m_strUserFolder + "Recover" + Program::ProjectExtension;
}

HDRMainWindow::ERecoveryAnswer HDRMainWindow::offerRecoveryProject(QString& commandLine)
{
    if (!commandLine.isEmpty() || !QFileInfo::exists(recoveryProjectPath()))
        return ERecoveryAnswer::NotOffered;
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:80px; min-height: 20px}"
                                                    : "QPushButton{min-width:110px; min-height: 30px}");
    box.setDefaultToAccept();
    GUI::ExecMessageBox(box);
    if (!box.acceptClicked())
        return ERecoveryAnswer::Declined;
    commandLine = recoveryProjectPath();
    return ERecoveryAnswer::Accepted;
}

void HDRMainWindow::cleanUpRecoveryProject(ERecoveryAnswer answer)
{
    const QString project = recoveryProjectPath();
    if (answer == ERecoveryAnswer::NotOffered || !QFileInfo::exists(project))
        return;
    // The recovery project is the only copy of the crashed work: it goes only
    // when the user declined it or when it really was opened.
    const bool opened = m_strProjectPath == project;
    if (answer == ERecoveryAnswer::Accepted && !opened)
        return;
    QFile::remove(project);
    removeDir(m_strUserFolder + "Recover" + ".lumvexvideodata");
    if (answer == ERecoveryAnswer::Accepted) {
        // The reloaded work is an unsaved project without a name yet.
        m_strProjectPath = QString();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
    }
}

bool HDRMainWindow::removeDir(const QString& dirName)
{
    // A link named as the folder goes as a link; its target stays whole.
    if (QFileInfo(dirName).isSymLink())
        return QFile::remove(dirName);
    const QDir dir(dirName);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder is removed as a link: nothing outside is touched.
        const bool removed = entry.isDir() && !entry.isSymLink() ? removeDir(entry.absoluteFilePath())
                                                                  : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return QDir().rmdir(dir.absolutePath());
}

namespace {
QString TranslatedProgramText(const char* key)
{
    return QCoreApplication::translate(Program::TranslationContext, key);
}
} // namespace

void HDRMainWindow::startDownloads()
{
    QString server = Program::DownloadServerAddress();
    // Nothing is requested while no server is configured.
    if (server.isEmpty())
        return;
    while (server.endsWith('/'))
        server.chop(1);
    const QString path = server + "/products/int/";
    QString versionAddress = path + "versions" + ".ini";
    versionAddress.remove('#');
    m_pVersionDownloader = new FileDownloader(QUrl(versionAddress), this);
    std::cout << "Starting Download: " << versionAddress.toLatin1().constData() << std::endl;
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);

    QString statAddress = path + QStringLiteral("%1 %2").arg(TranslatedProgramText(Program::NameNeutralKey),
                                                             TranslatedProgramText(Program::EditionKey));
    statAddress.remove('#');
    statAddress += QStringLiteral("_Windows") + " 64-Bit" + ".txt";
    m_pStatDownloader = new FileDownloader(QUrl(statAddress), this);
    std::cout << "Starting Download: " << statAddress.toLatin1().constData() << std::endl;
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::getDownloadedVersionText()
{
    const double elapsed = MP_GetElapsedMs(m_fInitDoneTime);
    if (elapsed > 10000.0) {
        std::cout << "VersionText skipped (10000ms elapsed)" << std::endl;
        return;
    }
    const QString path = m_strUserFolder + "versiondownload.ini";
    if (elapsed > 2000.0) {
        // Too late for this start: the copy of an earlier start decides.
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (!m_pVersionDownloader || !m_pVersionDownloader->succeeded() ||
               m_pVersionDownloader->httpStatus() != 200) {
        // A failed request must not erase the document of an earlier start.
        std::cout << "VersionText skipped (no document received)" << std::endl;
    } else {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            if (MP_UI_GetVerbose())
                std::cout << "Writing File: " << path.toLatin1().constData() << std::endl;
            file.write(m_pVersionDownloader->downloadedData() + "\n");
            file.commit();
        }
    }
    // What the update check evaluates; a null text while none is there.
    QFile stored(path);
    m_strVersionStatus = stored.open(QIODevice::ReadOnly) ? QString::fromUtf8(stored.readAll()) : QString();
    evaluateVersionDocument(path);
}

void HDRMainWindow::getDownloadedStatText()
{
    if (MP_GetElapsedMs(m_fInitDoneTime) > 2000.0) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    const QByteArray text = m_pStatDownloader ? m_pStatDownloader->downloadedData() : QByteArray();
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
    std::cout << QString::fromUtf8(text).toLatin1().constData() << std::endl;
    std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
}
