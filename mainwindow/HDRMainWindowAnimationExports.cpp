// The main window's animation exports of the current result: a web page
// playing a JPEG sequence of the before/after wipe, and the same wipe as a
// QuickTime movie with the caption burnt in.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"
#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/ProgramIdentity.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_SaveProposal.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "tools/crop/SCropData.h"
#include "video/export/AnimationFrames.h"
#include "video/export/MovieAnimationFile.h"
#include "video/export/WebAnimationPage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>

#include <cstring>
#include <iostream>
#include <vector>

namespace {
// Progress step of the frame loop; startAnimationProgress registers it and reportAnimationFrame
// advances it.
constexpr int kAnimationProgressStep = 14;
// The image writer reports on its own step; registered too, so that its
// errors about a frame reach the progress window.
constexpr int kAnimationWriterStep = 4;

QString animationProductName()
{
    // Translated product name, used in folder names, file names and the page title.
    return QCoreApplication::translate(Program::TranslationContext, Program::NameNeutralKey);
}

// "yyyymmdd_hhmmss" of now.
QString animationTimeStamp()
{
    const QDate date = QDate::currentDate();
    // Date parts are zero-padded to 4, 2 and 2 digits; the TextDate time, such as 09:05:03, loses
    // its colons to 090503.
    return QStringLiteral("%1%2%3_")
               .arg(date.year(), 4, 10, QChar('0'))
               .arg(date.month(), 2, 10, QChar('0'))
               .arg(date.day(), 2, 10, QChar('0')) +
           QTime::currentTime().toString(Qt::TextDate).remove(':');
}

QString animationStartFolder()
{
    // The results path of the options window if set, else the last dialog folder.
    const QString results = g_pHDROptionsWindow ? g_pHDROptionsWindow->resultsPath() : QString();
    return results.isEmpty() ? HDRLastSettings::getLastSetting("lastDialogPath") : results;
}

QString animationFrameName(int frame)
{
    // Four digits, zero-padded, so frames sort in order: frame 7 gives "0007.jpg".
    return QStringLiteral("%1.jpg").arg(frame, 4, 10, QChar('0'));
}

void startAnimationProgress(const char* title)
{
    // Both steps start at zero before the title is set.
    ProgressRegisterStep(kAnimationProgressStep, 0);
    ProgressRegisterStep(kAnimationWriterStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    ProgressStepFraction(kAnimationProgressStep, 0.0f);
}

void reportAnimationFrame(int frame)
{
    // Frame n of N reports (n + 1) / N times 0.995; with N = 100, frame 49 gives 0.4975. The last
    // frame stops at 0.995 and the callers set 1.0 at the end.
    ProgressStepFraction(kAnimationProgressStep, float(frame + 1) / float(AnimationFrameCount) * 0.995f);
}

// Buffers that may be refused: empty vectors instead of an exception.
bool allocateAnimationBuffer(std::vector<uint16_t>& buffer, size_t values)
{
    // assign throws std::bad_alloc when refused; the buffer is then emptied and false returned,
    // and callers return before any dialog opens.
    try {
        buffer.assign(values, 0);
        return true;
    } catch (const std::bad_alloc&) {
        buffer.clear();
        return false;
    }
}

// The writer reads a quality of 100 as "take the options' slider"; the
// panel's 100 is meant as the best quality, so it goes in as the full slider.
SImageFileOptions animationFrameOptions(int quality)
{
    // All other settings come from the options window.
    SImageFileOptions options = SImageFileOptions::FromOptionsWindow();
    // Quality 100 gives a fraction of 1.0; 90 keeps the options window's fraction and the writer
    // gets 90 separately.
    if (quality >= 100)
        options.jpegQualityFraction = 1.0f;
    return options;
}

void scaleAnimationFrame(const std::vector<uint16_t>& frame, int width, int height, std::vector<uint16_t>& scaled,
                         int scaledWidth, int scaledHeight)
{
    // The crop rectangle is the whole source, from 0,0 to width by height, so the full frame is
    // scaled to the target size.
    MP_MT_CropAndScaleRGB48(float(scaledWidth), float(scaledHeight), float(scaledWidth), float(width),
                            float(height), 0.0f, 0.0f, float(width), float(height), frame.data(), scaled.data());
}
} // namespace

// True only when both images exist, have a positive size and match in size, since
// BuildAnimationFrame receives one width and height for both.
bool HDRMainWindow::animationSourceImages(const uint16_t*& processed, const uint16_t*& unprocessed, int& width,
                                          int& height) const
{
    int seriesWidth = 0;
    int seriesHeight = 0;
    // The series size is kept only for the comparison below.
    unprocessed = getSeriesImage(seriesWidth, seriesHeight);
    processed = getDisplayedSourceImage(width, height);
    return processed && unprocessed && width > 0 && height > 0 && width == seriesWidth && height == seriesHeight;
}

void HDRMainWindow::saveWebAnimation(int quality, const QString& author, const QString& title)
{
    // Recorded before any check, so an aborted request is stored too.
    m_vAnimationRequests.push_back({false, quality, author, title});
    MP_ClearBuffer();
    const uint16_t* processed = nullptr;
    const uint16_t* unprocessed = nullptr;
    int width = 0;
    int height = 0;
    if (!animationSourceImages(processed, unprocessed, width, height))
        return;
    int frameWidth = 0;
    int frameHeight = 0;
    // Frame size for the page comes from WebAnimationFrameSize.
    WebAnimationFrameSize(width, height, frameWidth, frameHeight);
    std::vector<uint16_t> frame;
    std::vector<uint16_t> scaled;
    // Three values per pixel, multiplied in size_t so large images do not overflow int. Both
    // buffers are allocated before the folder dialog, so a refused allocation never asks for a
    // folder.
    if (!allocateAnimationBuffer(frame, size_t(width) * size_t(height) * 3) ||
        !allocateAnimationBuffer(scaled, size_t(frameWidth) * size_t(frameHeight) * 3))
        return;

    const QString folder = GUI::ExecDirectoryDialog(this, tr("Speicherpfad auswählen"), animationStartFolder(),
                                                    QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // Counted only once a folder is chosen.
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iWebAnimCreated", 1);

    // Held until the function returns, across all frames and the page.
    HDRProgressThread progress(1, 0);
    startAnimationProgress(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Web-Animation"));
    // A folder of its own that nothing else uses yet: a page made in the same
    // second as another never replaces that one's files.
    const QString target = FirstFreeName(folder, animationProductName() + "_html_" + animationTimeStamp(), QString());
    // Creates the target and its image subfolder; if that fails, the frame writes fail and no page
    // is written.
    QDir().mkpath(target + "/ImageSequence");
    // The writer reports each failed frame; a page with missing frames is
    // not written.
    bool framesWritten = true;
    for (int n = 0; n < AnimationFrameCount; ++n) {
        BuildAnimationFrame(n, processed, unprocessed, width, height, frame.data());
        scaleAnimationFrame(frame, width, height, scaled, frameWidth, frameHeight);
        // &= keeps false once any frame fails, but the loop still writes the remaining frames and
        // advances the bar.
        framesWritten &= writeImageFile(target + "/ImageSequence/" + animationFrameName(n), scaled.data(), quality,
                                        false, nullptr, frameWidth, frameHeight, nullptr,
                                        animationFrameOptions(quality));
        reportAnimationFrame(n);
    }

    SWebAnimationPageTexts texts;
    // Minor padded to 2 digits and build to 5: version 2, 1, 345 gives "V2.01.00345".
    texts.pageTitle = QStringLiteral("%1 %2 - V%3.%4.%5")
                          .arg(animationProductName(),
                               QCoreApplication::translate(Program::TranslationContext, Program::EditionKey))
                          .arg(Program::VersionMajor)
                          .arg(Program::VersionMinor, 2, 10, QChar('0'))
                          .arg(Program::VersionBuild, 5, 10, QChar('0'));
    texts.title = title;
    texts.author = author;
    texts.date = QDate::currentDate().toString(Qt::TextDate);
    texts.time = QTime::currentTime().toString(Qt::TextDate);
    texts.madeWith = tr("Erstellt mit");
    texts.home = homepageUrl();
    const QString pagePath = target + "/Web.html";
    QSaveFile page(pagePath);
    const QByteArray content = WebAnimationPage(texts);
    // Short-circuits, so the page is not even opened when a frame failed; QSaveFile writes the
    // final Web.html only at commit, so a failed write leaves no partial page.
    if (framesWritten && page.open(QIODevice::WriteOnly) && page.write(content) == content.size() &&
        page.commit()) {
        ProgressStepFraction(kAnimationProgressStep, 1.0f);
        GUI::OpenUrl(QUrl::fromLocalFile(pagePath));
    }
    // The bar is completed whether or not the page was written.
    ProgressStepFraction(kAnimationProgressStep, 1.0f);
}

void HDRMainWindow::saveAnimationVideo(int quality, const QString& author, const QString& title)
{
    // true marks the request as a video.
    m_vAnimationRequests.push_back({true, quality, author, title});
    MP_ClearBuffer();
    const uint16_t* processed = nullptr;
    const uint16_t* unprocessed = nullptr;
    int width = 0;
    int height = 0;
    if (!animationSourceImages(processed, unprocessed, width, height))
        return;
    // The geometry places the scaled picture inside the fixed MovieFrameWidth by MovieFrameHeight
    // canvas at x, y.
    const SMovieFrameGeometry geometry = MovieAnimationGeometry(width, height);
    std::vector<uint16_t> frame;
    std::vector<uint16_t> scaled;
    std::vector<uint16_t> canvas;
    if (!allocateAnimationBuffer(frame, size_t(width) * size_t(height) * 3) ||
        !allocateAnimationBuffer(scaled, size_t(geometry.width) * size_t(geometry.height) * 3) ||
        !allocateAnimationBuffer(canvas, size_t(MovieFrameWidth) * MovieFrameHeight * 3))
        return;

    // The movie is always written as ".mov": the question sees that path.
    const auto moviePath = [](const QString& chosen) {
        return chosen.endsWith(".mov", Qt::CaseInsensitive) ? chosen : chosen + ".mov";
    };
    GUI::SSaveRequest request;
    request.caption = tr("Video speichern");
    request.folder = animationStartFolder();
    request.name = animationProductName() + "_" + animationTimeStamp();
    request.filter = ";;Quicktime (*.mov)";
    request.finalPath = moviePath;
    QString path = GUI::AskSavePath(this, request);
    if (path.isEmpty())
        return;
    // The same rule as in the question: "clip" becomes "clip.mov", "clip.MOV" stays.
    path = moviePath(path);
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iVideoCreated", 1);

    SCropData subtitle;
    subtitle.bUsed = true;
    // The caption is drawn at the bottom on a background when each frame is written.
    subtitle.bTextBottom = true;
    subtitle.bTextBackground = true;
    subtitle.iTextSize = 0;
    subtitle.strText = AnimationCaption(title, author);

    HDRProgressThread progress(1, 0);
    startAnimationProgress(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Video"));
    // The work files live in a fresh folder of the private temporary folder:
    // nothing the user keeps is overwritten or deleted.
    const QString privateFolder = Helper::PrivateTempFolder();
    // QTemporaryDir removes its folder when it goes out of scope; with no private folder the
    // template is empty and framesWritten starts false.
    QTemporaryDir workFolder(privateFolder.isEmpty() ? QString() : privateFolder + "animation-XXXXXX");
    QStringList framePaths;
    // With no usable work folder the loop never runs and no movie is written.
    bool framesWritten = !privateFolder.isEmpty() && workFolder.isValid();
    // Unlike the web page, the loop stops at the first failed frame.
    for (int n = 0; framesWritten && n < AnimationFrameCount; ++n) {
        BuildAnimationFrame(n, processed, unprocessed, width, height, frame.data());
        scaleAnimationFrame(frame, width, height, scaled, geometry.width, geometry.height);
        // Zeroed for every frame, so the area around the picture is black.
        std::fill(canvas.begin(), canvas.end(), uint16_t(0));
        const size_t rowValues = size_t(geometry.width) * 3;
        for (int y = 0; y < geometry.height; ++y)
            std::memcpy(canvas.data() + (size_t(geometry.y + y) * MovieFrameWidth + size_t(geometry.x)) * 3,
                        scaled.data() + size_t(y) * rowValues, rowValues * sizeof(uint16_t));
        // The path is listed before writing, so a partly written frame is removed too.
        framePaths << workFolder.filePath(animationFrameName(n));
        framesWritten = writeImageFile(framePaths.last(), canvas.data(), quality, false, nullptr, MovieFrameWidth,
                                       MovieFrameHeight, &subtitle, animationFrameOptions(quality));
        reportAnimationFrame(n);
    }
    const bool movieWritten = framesWritten && WriteMovieAnimation(path, framePaths);
    // Frame files are deleted after the movie attempt, whether it succeeded or not.
    for (const QString& framePath : framePaths) {
        if (QFile::exists(framePath))
            std::cout << "Removed: " << QFile::remove(framePath) << " - " << framePath.toStdString() << std::endl;
    }
    ProgressStepFraction(kAnimationProgressStep, 1.0f);
    // Only a written movie is opened.
    if (movieWritten)
        GUI::OpenUrl(QUrl::fromLocalFile(path));
}
