// The exchange file of a host image editor: a small XML document naming the
// images to open, the folders they come from and go to, the host and the
// plug-in type. It is read whole (it is a few hundred bytes; anything above
// a megabyte counts as unreadable), parsed up to its first error, and its
// values enter the window only after the filter rule has let them.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "raw/HDRRAWDevelopmentWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QXmlStreamReader>

#include <iostream>

namespace {
constexpr qint64 kMaxExchangeFileBytes = 1024 * 1024;
const std::string kDashes(63, '-');

struct SExchangeFile
{
    QString sourceApplication;
    int imageCount = 1;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    QString sourcePath;
    QStringList images;
};

// The whole text, empty when the file cannot be opened or is too large.
QString ReadExchangeText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(kMaxExchangeFileBytes + 1);
    if (bytes.size() > kMaxExchangeFileBytes)
        return QString();
    QTextStream stream(bytes);
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

// The element's character data as plain text: references decoded, markup
// dropped, white space collapsed as in HTML.
QString ElementText(QXmlStreamReader& reader)
{
    return QTextDocumentFragment::fromHtml(reader.readElementText()).toPlainText();
}

// The index of an image element ("Image%04d"), -1 for any other name.
int ImageIndex(QStringView name)
{
    if (!name.startsWith(u"Image"))
        return -1;
    bool ok = false;
    const int index = name.mid(5).toInt(&ok);
    if (!ok || index < 0 || name != QString::asprintf("Image%04d", index))
        return -1;
    return index;
}

SExchangeFile ParseExchangeText(const QString& text)
{
    SExchangeFile file;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"SourceApplication") {
            file.sourceApplication = ElementText(reader);
        } else if (name == u"ImageCount") {
            file.imageCount = ElementText(reader).toInt();
        } else if (name == u"ImportPath") {
            file.importPath = ElementText(reader);
        } else if (name == u"ExportPath") {
            file.exportPath = ElementText(reader);
        } else if (name == u"PluginType") {
            file.pluginType = ElementText(reader);
        } else if (name == u"ExportImage") {
            file.exportImage = ElementText(reader);
        } else if (name == u"SourcePath") {
            file.sourcePath = ElementText(reader);
        } else {
            // Compared by the number in the name, so a damaged count never
            // makes the reader try every index up to it.
            const int index = ImageIndex(name);
            if (index >= 0 && index < file.imageCount)
                file.images << file.importPath + "/" + ElementText(reader);
        }
    }
    // What was read before the error is used.
    if (reader.hasError())
        std::cout << "Invalid token found" << std::endl;
    file.sourcePath = file.sourcePath == "NA" ? QString() : file.sourcePath + "/";
    return file;
}

void LogExchangeFile(const SExchangeFile& file)
{
    std::cout << "SourceApplication: " << file.sourceApplication.toStdString() << "\n"
              << "ImageCount: " << file.imageCount << "\n"
              << "ImportPath: " << file.importPath.toStdString() << "\n"
              << "ExportPath: " << file.exportPath.toStdString() << "\n"
              << "SourcePath: " << file.sourcePath.toStdString() << "\n"
              << "PluginType: " << file.pluginType.toStdString() << "\n"
              << "ExportFile: " << file.exportImage.toStdString() << "\n";
    for (qsizetype i = 0; i < file.images.size(); ++i)
        std::cout << "Path of Image " << i << ": " << file.images[i].toStdString() << "\n";
    std::cout << kDashes << std::endl;
}
} // namespace

bool HDRMainWindow::readExchangeFile(const QString& path, bool atStart)
{
    std::cout << kDashes << "\nOpen .lif File: " << path.toStdString() << std::endl;
    const bool preparationShown = g_pHDROptionsWindow && g_pHDROptionsWindow->m_pAutoRawDevOnImportCheckBox &&
                                  g_pHDROptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
    if (!preparationShown && m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->restoreGroupStates();

    const SExchangeFile file = ParseExchangeText(ReadExchangeText(path));
    LogExchangeFile(file);
    activateWindow();
    raise();
    const bool filter = file.pluginType == "FILTER";
    if (filter && !atStart) {
        showFilterPluginModeInfo(4);
        return false;
    }

    m_bWelcomeShown = 1;
    if (m_pHDRStatistic) {
        m_pHDRStatistic->Update("m_iLIFImports", 1);
        m_pHDRStatistic->Update("m_iLIFImagesLoaded", int(file.images.size()));
    }
    m_strPluginType = file.pluginType;
    if (filter)
        trackEvent("0002_StartAsFilterPlugin");
    if (file.sourceApplication == "Lightroom")
        trackEvent("0116_ImportFromLightroom");
    loadExposureLatitude(file.images, true);
    m_strSourcePath = file.sourcePath;
    m_strExportImage = file.exportImage;
    m_strImportPath = file.importPath;
    m_strExportPath = file.exportPath;
    setImportApplication(file.sourceApplication, file.pluginType);
    updateWindowTitle();
    return true;
}
