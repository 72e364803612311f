// Files dropped onto the main window, sent as real drag-and-drop events with
// file URLs: a video loads, an exchange file and an add-on package reach
// their readers, images, folders and several files are refused.
#include "MainRoadFixture.h"

#include "app/HDRStatistic.h"
#include "tools/AddonImport.h"
#include "tests/video/VideoFixtures.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace main_window_drop_test {

using namespace VideoFixtures;

class MainWindowDrop : public MainRoadFixture
{
protected:
    // Sends the drag's enter and drop events; true when the window accepted the enter.
    bool Drag(QMimeData& data)
    {
        // ignore() clears the accepted flag before sending, so isAccepted afterwards reflects only
        // what the window's enter handler decided.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(m_window.get(), &enter);
        const bool accepted = enter.isAccepted();
        // The drop is sent even when the enter was refused, so the drop handler's own rules run in
        // every case.
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &drop);
        return accepted;
    }
    // Each path becomes a local file URL, and the whole list is sent as one drag.
    bool DropFiles(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        return Drag(data);
    }
    // Reads a named counter from the window's statistic object.
    int Counter(const char* key) { return m_window->m_pHDRStatistic->Value(key); }

    QTemporaryDir m_tmp;
    // Members are initialised in declaration order, so the temporary directory exists before
    // TMPDIR is pointed at it.
    ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
};

namespace {
// The four drag-and-drop counters every case compares before and after its drop.
const char* const kCounters[] = {"m_iDragDropLoadProject", "m_iDragDropLoadVideo", "m_iDragDropLoadFolder",
                                 "m_iDragDropLoadImage"};
} // namespace

TEST_F(MainWindowDrop, EachKindOfFileTakesItsRule)
{
    const QString clip = MakeStandardClip(m_work, "Film.MP4");
    ASSERT_FALSE(clip.isEmpty());
    const QString photo = Photo("foto.jpg", 48, 32);
    // The project suffix is in capitals, to check that it is not taken as a project.
    const QString project = m_work + "/projekt.ZAVAVERUDIZPROJECT";
    Write(project, "[x]\n");
    const QString addon = m_work + "/paket.praddon";
    Write(addon, "PK");
    const QString lif = m_work + "/uebergabe.lif";
    // The exchange file names the work folder as its import path and the photo as its only image.
    Write(lif, "<LIF><PluginType>FILTER</PluginType><ImportPath>" + QFile::encodeName(m_work) +
                   "</ImportPath><Image0000>foto.jpg</Image0000></LIF>");

    struct SCase
    {
        const char* name;
        QStringList paths;
        // Within a case, at most one of the four counters may rise, and only by one.
        const char* counter; // the one counter that rises, or null
        QString warning;     // the text of the one box, or empty
        std::string logged;  // a line the rule writes, or empty
    };
    const QString onlyVideos = "Bitte laden Sie nur Videodateien ein.";
    const SCase cases[] = {
        {"an image", {photo}, "m_iDragDropLoadImage", onlyVideos, ""},
        {"a folder", {m_work}, "m_iDragDropLoadFolder", onlyVideos, ""},
        {"a project suffix in capitals", {project}, "m_iDragDropLoadImage", onlyVideos, ""},
        // Its bytes are no descriptor: the import refuses it.
        {"an add-on package", {addon}, nullptr, "Dieses Addon ist nicht kompatibel zu " + AddonProgramDisplayName(), ""},
        // Read, but a filter hand-over is refused after the start.
        {"an exchange file", {lif}, nullptr,
         "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie "
         "den Stand-Alone-Modus.",
         "Open .lif File: " + lif.toStdString()},
        {"two videos", {clip, clip}, nullptr, "Bitte nur eine Video-Datei einladen.", ""},
        {"a video in capitals", {clip}, "m_iDragDropLoadVideo", QString(), "CMovieHandling::ExtractSrcFrame()"},
    };
    // Counters are read before each drop, so cases that run earlier do not disturb the expected
    // differences.
    for (const SCase& c : cases) {
        std::map<std::string, int> before;
        for (const char* key : kCounters)
            before[key] = Counter(key);
        CoutCapture out;
        DialogRecorder dialogs;
        UsageEventRecorder usage;
        // Every file drop must be accepted at the enter stage, even when the drop itself is
        // refused afterwards.
        EXPECT_TRUE(DropFiles(c.paths)) << c.name;
        for (const char* key : kCounters)
            EXPECT_EQ(Counter(key) - before[key], c.counter && std::string(key) == c.counter ? 1 : 0)
                << c.name << ": " << key;
        // An empty warning means no dialog at all. Otherwise exactly one dialog with exactly that
        // text.
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(dialogs.requests.empty()) << c.name;
        } else {
            ASSERT_EQ(dialogs.requests.size(), 1u) << c.name;
            EXPECT_EQ(dialogs.requests[0].text, c.warning) << c.name;
        }
        if (!c.logged.empty()) {
            EXPECT_NE(out.Text().find(c.logged), std::string::npos) << c.name;
        }
        // A drop of several files sends no usage event.
        if (c.paths.size() > 1) {
            EXPECT_TRUE(usage.events.isEmpty()) << c.name;
        }
        // Only the video case may leave a series behind.
        if (std::string(c.name) != "a video in capitals") {
            EXPECT_EQ(m_window->m_pExposureSeries, nullptr) << c.name;
        }
    }
    // The video case is last in the table, so after the loop the window holds its clip and a
    // series.
    EXPECT_TRUE(m_window->m_bVideoIsLoaded);
    EXPECT_EQ(m_window->m_strVideoFilePath, clip);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
}

TEST_F(MainWindowDrop, PlainTextIsNotAccepted)
{
    // Text without URLs is a drag the window refuses at the enter stage: no dialog, and every
    // counter stays at zero.
    QMimeData data;
    data.setText(m_work + "/foto.jpg");
    CoutCapture quiet;
    DialogRecorder dialogs;
    EXPECT_FALSE(Drag(data));
    EXPECT_TRUE(dialogs.requests.empty());
    for (const char* key : kCounters)
        EXPECT_EQ(Counter(key), 0) << key;
}

TEST_F(MainWindowDrop, InFilterModeEveryDropIsRefused)
{
    const QString photo = Photo("foto.png", 48, 32);
    const QString lif = m_work + "/filter.lif";
    Write(lif, "<LIF><PluginType>FILTER</PluginType><ImportPath>" + QFile::encodeName(m_work) +
                   "</ImportPath><Image0000>foto.png</Image0000></LIF>");
    {
        CoutCapture quiet;
        // Interpreting a filter exchange file switches the window into filter plug-in mode.
        m_window->InterpretReceivedMessage(lif, true);
    }
    ASSERT_TRUE(m_window->isFilterPlugin());
    const QString video = m_work + "/film.mp4";
    // A file named like a video but holding text: it is refused before its contents are read.
    Write(video, "kein Video");
    // Five drops, each refused with exactly one box carrying the same text.
    for (const QStringList& paths : {QStringList{video}, QStringList{lif}, QStringList{photo}, QStringList{m_work},
                                     QStringList{video, video}}) {
        CoutCapture quiet;
        DialogRecorder dialogs;
        DropFiles(paths);
        ASSERT_EQ(dialogs.requests.size(), 1u) << paths.join(' ').toStdString();
        EXPECT_EQ(dialogs.requests[0].text, "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    }
    // No refused drop raises any counter, and the window stays in filter mode with no video
    // loaded.
    for (const char* key : kCounters)
        EXPECT_EQ(Counter(key), 0) << key;
    EXPECT_TRUE(m_window->isFilterPlugin());
    EXPECT_FALSE(m_window->m_bVideoIsLoaded);
}

} // namespace main_window_drop_test
