// The walk through every menu entry and tool-bar button of the German main
// window with a photo open, each chosen with real clicks, every dialog
// answered through the seam with real files in the temporary home. For each
// entry it records what a user sees or gets (windows with their titles,
// dialogs, messages, docks, files written, the clipboard, pages opened) and
// checks it against what the entry is for. The table is printed, so the
// README's account of what a user reaches can be held against it.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"

#include "tools/HDRBatchWindow.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "tests/common/AddonPackageFiles.h"
#include "tests/common/UrlRecorder.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"
#include "tests/common/BuildPaths.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QDockWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <functional>
#include <map>

namespace menu_walk_test {

namespace {
using namespace VideoFixtures;

// What the user saw or got from one entry.
struct SOutcome
{
    QStringList parts;
    QStringList written; // files below the home folder, relative to it

    QString Text() const { return parts.isEmpty() ? QString("nothing visible") : parts.join("; "); }
};

// What a state needs before its entry is chosen.
enum class ENeed { Nothing, Photo, FreshPhoto, Video, SavedProject };

// The plan for one entry: what must hold before, how its dialogs are
// answered, what to do inside the window it opens, what its outcome must
// show. A reason marks an entry that is hidden or disabled in this state.
struct SPlan
{
    using Answers = std::function<QList<GUI::SDialogAnswer>()>;
    using During = std::function<void(QDialog*)>;
    using Check = std::function<void(const SOutcome&)>;

    SPlan() = default;
    SPlan(const char* fragment) : expect(QString::fromUtf8(fragment)) {}
    SPlan& Needs(ENeed state)
    {
        need = state;
        return *this;
    }
    SPlan& Answering(Answers given)
    {
        answers = std::move(given);
        return *this;
    }
    SPlan& Inside(During action)
    {
        during = std::move(action);
        return *this;
    }
    SPlan& Checking(Check further)
    {
        check = std::move(further);
        return *this;
    }
    SPlan& ChosenAgainAfter()
    {
        toggleBack = true;
        return *this;
    }
    // Said beside the outcome in the table: why it is what the entry does here.
    SPlan& Noting(const char* why)
    {
        note = QString::fromUtf8(why);
        return *this;
    }
    static SPlan Unreachable(const char* why)
    {
        SPlan plan;
        plan.reason = QString::fromUtf8(why);
        return plan;
    }

    QString expect;        // fragment the outcome must hold
    ENeed need = ENeed::Photo;
    Answers answers;       // in the order of the dialogs
    During during;         // inside the modal window it opens
    Check check;           // further checks of what was written
    bool toggleBack = false; // chosen again after, to restore the state
    QString reason;        // hidden or disabled here, and why
    QString note;
};

// Content fingerprints of every file below a folder.
std::map<QString, QByteArray> FilesBelow(const QString& root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray print = QByteArray::number(file.size());
        if (file.size() < (1 << 20) && file.open(QIODevice::ReadOnly))
            print = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
        files[QDir(root).relativeFilePath(path)] = print;
    }
    return files;
}

// Written files named one by one, many files of one folder together.
QStringList DescribeWritten(const QStringList& written)
{
    std::map<QString, QStringList> byFolder;
    for (const QString& file : written)
        byFolder[QFileInfo(file).path()] << file;
    QStringList parts;
    for (const auto& [folder, files] : byFolder) {
        if (files.size() > 3)
            parts << QString("wrote %1 files in %2/").arg(files.size()).arg(folder);
        else
            for (const QString& file : files)
                parts << "wrote " + file;
    }
    return parts;
}

bool IsReadableImage(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    if (format == FIF_UNKNOWN)
        return false;
    FIBITMAP* bitmap = FreeImage_Load(format, name.constData(), 0);
    const bool ok = bitmap && FreeImage_GetWidth(bitmap) > 0;
    if (bitmap)
        FreeImage_Unload(bitmap);
    return ok;
}

class MenuWalk : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The walk sees the window a German user sees.
        ASSERT_TRUE(m_german.load("translation_de_DE", QString(build_paths::appFolder) + "/translations"));
        QCoreApplication::installTranslator(&m_german);
        m_savedLocale = CProgramState::Instance()->m_strLocale;
        CProgramState::Instance()->m_strLocale = "de_DE";
        MainRoadFixture::SetUp();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_photo = Photo("Walk.jpg");
        m_projectPhoto = Photo("Projekt.jpg", 240, 160);
        m_clip = MakeClip(m_work, "Film.mp4", "testsrc=duration=1:size=320x240:rate=10", QString(),
                          {"-c:v", "libx264", "-pix_fmt", "yuv420p"});
        ASSERT_FALSE(m_clip.isEmpty()) << "ffmpeg made no clip";
        m_batchSource = m_home.Path() + "/stapel";
        m_batchTarget = m_home.Path() + "/stapel_ziel";
        ASSERT_TRUE(QDir().mkpath(m_batchSource));
        ASSERT_TRUE(QDir().mkpath(m_batchTarget));
        for (const char* name : {"Hafen.jpg", "Markt.png"})
            ASSERT_TRUE(WritePhotoLikeImage(m_batchSource + "/" + name, 160, 120));
        m_addon = WriteAddonTestPackage(m_work + "/addon", "Walk");
    }
    void TearDown() override
    {
        MainRoadFixture::TearDown();
        QCoreApplication::removeTranslator(&m_german);
        CProgramState::Instance()->m_strLocale = m_savedLocale;
    }

    // ---- bringing the window into the state an entry needs ----

    void Choose(QAction* entry, const QList<GUI::SDialogAnswer>& answers = {})
    {
        DialogRecorder dialogs;
        dialogs.defaultAnswer = GUI::SDialogAnswer(true);
        for (const GUI::SDialogAnswer& answer : answers)
            dialogs.answers.push_back(answer);
        ChooseMenuEntry(*m_window, entry);
        Settle();
    }
    void OpenPhoto() { Choose(m_window->loadImageAct, {GUI::SDialogAnswer(true, m_photo)}); }
    void Prepare(ENeed need)
    {
        switch (need) {
        case ENeed::Nothing:
            break;
        case ENeed::Photo:
            if (!m_window->m_pExposureSeries || m_window->m_bVideoIsLoaded)
                OpenPhoto();
            break;
        case ENeed::FreshPhoto:
            OpenPhoto();
            break;
        case ENeed::Video:
            if (!m_window->m_bVideoIsLoaded)
                Choose(m_window->loadVideoAct, {GUI::SDialogAnswer(true, m_clip)});
            break;
        case ENeed::SavedProject:
            // A project of another photo, so its opening shows.
            Choose(m_window->loadImageAct, {GUI::SDialogAnswer(true, m_projectPhoto)});
            Choose(m_window->saveProjectAsAct, {GUI::SDialogAnswer(true, m_home.Path() + "/projekte/Vorher")});
            OpenPhoto();
            break;
        }
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // ---- one entry ----

    QString PictureText() const
    {
        const CExposureSeries* series = m_window->m_pExposureSeries;
        if (!series || !series->m_pMaster)
            return QString();
        return QString("%1 \"%2\" %3x%4")
            .arg(m_window->m_bVideoIsLoaded ? "video frame of" : "picture")
            .arg(m_window->m_bVideoIsLoaded ? QFileInfo(m_clip).fileName() : series->m_pMaster->GetFileName())
            .arg(series->m_iWidth)
            .arg(series->m_iHeight);
    }
    // The picture the preview shows, as a fingerprint.
    QByteArray PreviewPrint() const
    {
        const QImage shown = m_window->m_pImagePreview->label()->pixmap().toImage();
        return QCryptographicHash::hash(QByteArrayView(shown.constBits(), shown.sizeInBytes()), QCryptographicHash::Md5);
    }
    std::map<QWidget*, bool> PanesShown() const
    {
        std::map<QWidget*, bool> shown;
        for (QDockWidget* dock : m_window->findChildren<QDockWidget*>())
            shown[dock] = dock->isVisible();
        return shown;
    }

    // Chooses the entry through choose() and records what it brought.
    SOutcome Observe(const std::function<void()>& choose, const SPlan& plan)
    {
        SOutcome outcome;
        const auto filesBefore = FilesBelow(m_home.Path());
        const auto panesBefore = PanesShown();
        const QString pictureBefore = PictureText();
        const bool fullBefore = m_window->isFullScreen();
        const qint64 clipboardBefore = QApplication::clipboard()->image().cacheKey();
        const int zoomBefore = m_window->m_pImagePreview->zoom();
        const bool fitBefore = m_window->m_pImagePreview->fitButton()->isChecked();
        const QByteArray shownBefore = PreviewPrint();

        DialogRecorder dialogs;
        dialogs.defaultAnswer = GUI::SDialogAnswer(true);
        if (plan.answers)
            for (const GUI::SDialogAnswer& answer : plan.answers())
                dialogs.answers.push_back(answer);
        dialogs.inspect = [&outcome](const GUI::SDialogRequest& request) {
            switch (request.kind) {
            case GUI::EDialogKind::MessageBox:
                outcome.parts << QString("message \"%1\"").arg(request.title);
                break;
            case GUI::EDialogKind::Print:
                outcome.parts << "print dialog";
                break;
            case GUI::EDialogKind::TextInput:
                outcome.parts << QString("text question \"%1\"").arg(request.title);
                break;
            default:
                outcome.parts << QString("file dialog \"%1\"").arg(request.title);
                break;
            }
        };
        UrlRecorder opened;

        // Every modal window the entry opens is named, used as planned and closed.
        QList<QWidget*> seen;
        bool inside = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || inside)
                return;
            if (!seen.contains(modal)) {
                seen << modal;
                outcome.parts << QString("window \"%1\"").arg(modal->windowTitle());
                if (plan.during) {
                    inside = true;
                    plan.during(modal);
                    inside = false;
                }
            }
            if (modal->isVisible())
                modal->reject();
        });
        poll.start(20);
        choose();
        Settle();
        // A folder the entry writes into may be written on a worker thread
        // and land after the events have settled, on a busy machine late; the
        // check below says what is missing when it never lands.
        if (plan.expect.endsWith('/'))
            (void)QTest::qWaitFor(
                [&] {
                    for (const auto& [file, print] : FilesBelow(m_home.Path())) {
                        const auto before = filesBefore.find(file);
                        if (file.contains(plan.expect) && (before == filesBefore.end() || before->second != print))
                            return true;
                    }
                    return false;
                },
                10000);
        poll.stop();

        for (const QUrl& url : opened.urls)
            outcome.parts << "opens " + Shown(url);
        const QString pictureAfter = PictureText();
        if (pictureAfter != pictureBefore)
            outcome.parts << (pictureAfter.isEmpty() ? QString("picture closed") : "shows " + pictureAfter);
        else if (!pictureAfter.isEmpty() && PreviewPrint() != shownBefore)
            outcome.parts << "preview picture changed";
        if (!m_window->isVisible())
            outcome.parts << "main window closed";
        else if (m_window->isFullScreen() != fullBefore)
            outcome.parts << (m_window->isFullScreen() ? "interface hidden, full screen" : "interface shown again");
        for (const auto& [pane, was] : panesBefore)
            if (pane->isVisible() != was && !pane->windowTitle().isEmpty())
                outcome.parts << QString("%1 \"%2\"").arg(was ? "dock hidden" : "dock shown").arg(pane->windowTitle());
        const QImage clip = QApplication::clipboard()->image();
        if (!clip.isNull() && clip.cacheKey() != clipboardBefore)
            outcome.parts << QString("clipboard holds a %1x%2 picture").arg(clip.width()).arg(clip.height());
        const bool fitAfter = m_window->m_pImagePreview->fitButton()->isChecked();
        if (m_window->isVisible() && !m_window->isFullScreen() && !fullBefore &&
            (m_window->m_pImagePreview->zoom() != zoomBefore || fitAfter != fitBefore))
            outcome.parts << (fitAfter ? QString("zoom fits the window")
                                       : QString("zoom %1 %").arg(m_window->m_pImagePreview->zoom()));
        const auto filesAfter = FilesBelow(m_home.Path());
        for (const auto& [file, print] : filesAfter) {
            const auto before = filesBefore.find(file);
            // The usage counters change with nearly every entry; they say nothing to the user.
            if ((before == filesBefore.end() || before->second != print) && !file.endsWith("statistic.ini"))
                outcome.written << file;
        }
        outcome.parts << DescribeWritten(outcome.written);
        return outcome;
    }

    // Walks one entry: its state, its choice, its record and its checks.
    void Walk(const QString& place, QAction* entry, const std::function<void()>& choose)
    {
        const auto plan = m_plans.find(entry);
        if (plan == m_plans.end()) {
            ADD_FAILURE() << place.toStdString() << " has no plan: add what it must do";
            m_table.push_back({place, "(not walked)"});
            return;
        }
        SCOPED_TRACE(place.toStdString());
        Prepare(plan->second.need);
        if (!plan->second.reason.isEmpty()) {
            EXPECT_FALSE(entry->isVisible() && entry->isEnabled()) << "an entry listed as unreachable is reachable";
            m_table.push_back({place, QString("%1: %2").arg(entry->isVisible() ? "disabled" : "hidden",
                                                             plan->second.reason)});
            return;
        }
        if (!entry->isVisible() || !entry->isEnabled()) {
            ADD_FAILURE() << "not reachable here";
            m_table.push_back({place, "(unreachable)"});
            return;
        }
        const SOutcome outcome = Observe(choose, plan->second);
        m_table.push_back({place, outcome.Text() + (plan->second.note.isEmpty() ? QString()
                                                                                : " (" + plan->second.note + ")")});
        EXPECT_TRUE(outcome.Text().contains(plan->second.expect))
            << "expected \"" << plan->second.expect.toStdString() << "\" in: " << outcome.Text().toStdString();
        if (plan->second.check)
            plan->second.check(outcome);
        if (plan->second.toggleBack && entry->isEnabled()) {
            // Back to the state before, unrecorded.
            if (m_window->isFullScreen())
                QTest::keyClick(m_window.get(), Qt::Key_Escape);
            else
                choose();
            Settle();
        }
    }

    void WalkMenu(QMenu* menu, const QString& place)
    {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString here = place + " > " + item->text();
            if (QMenu* sub = item->menu()) {
                WalkMenu(sub, here);
                continue;
            }
            if (item == m_window->exitAct) {
                m_exitPlace = here;
                continue; // walked last: it closes the window
            }
            Walk(here, item, [this, item] { ChooseMenuEntry(*m_window, item); });
        }
    }

    // The tool bar's buttons with clicks, in the working set a photo gives.
    void WalkToolBar(QToolBar* bar, const QString& place)
    {
        Prepare(ENeed::Photo);
        const QList<QAction*> items = bar->actions();
        for (QAction* item : items) {
            // An earlier button may have closed the picture, and with it the working set.
            Prepare(ENeed::Photo);
            QWidget* button = bar->widgetForAction(item);
            if (item->isSeparator() || !button)
                continue;
            QString name = item->text();
            if (name.isEmpty())
                if (auto* push = qobject_cast<QPushButton*>(button))
                    name = push->toolTip().remove(QRegularExpression("<[^>]*>"));
            if (!qobject_cast<QAbstractButton*>(button) || !item->isVisible())
                continue; // the zoom slider and the room between buttons
            const QString here = place + " > " + name;
            Walk(here, item, [this, bar, item] {
                // The bar is shown again first: an earlier entry may have emptied or hidden it.
                QWidget* target = bar->widgetForAction(item);
                ASSERT_NE(target, nullptr);
                CoutCapture quiet;
                QTest::mouseClick(target, Qt::LeftButton);
            });
        }
    }

    // A page, or a file named below the home or the program folder.
    QString Shown(const QUrl& url) const
    {
        if (!url.isLocalFile())
            return url.toString();
        const QString path = url.toLocalFile();
        const QString program = QDir(build_paths::appFolder).canonicalPath();
        if (QFileInfo(path).canonicalFilePath().startsWith(program + "/"))
            return "<program folder>/" + QDir(program).relativeFilePath(QFileInfo(path).canonicalFilePath());
        return "<home>/" + QDir(m_home.Path()).relativeFilePath(path);
    }
    void Plan(QAction* entry, SPlan plan) { m_plans[entry] = std::move(plan); }
    static QList<GUI::SDialogAnswer> Answer(const QString& path) { return {GUI::SDialogAnswer(true, path)}; }

    void PlanEverything();
    void PrintTable() const
    {
        std::cout << "\n| Where | What the user sees or gets |\n|---|---|\n";
        for (const auto& [place, outcome] : m_table)
            std::cout << "| " << place.toStdString() << " | " << outcome.toStdString() << " |\n";
        std::cout << std::endl;
    }

    // The program's private temporary folder (video frames) is the test's.
    QTemporaryDir m_tmp;
    ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
    QTranslator m_german;
    QString m_savedLocale;
    QString m_photo;
    QString m_projectPhoto;
    QString m_clip;
    QString m_batchSource;
    QString m_batchTarget;
    QString m_addon;
    QString m_exitPlace;
    std::map<QAction*, SPlan> m_plans;
    std::vector<std::pair<QString, QString>> m_table;
};

void MenuWalk::PlanEverything()
{
    HDRMainWindow& w = *m_window;
    const QString home = m_home.Path();
    const auto readableImage = [home](const QString& file) {
        return [home, file](const SOutcome&) { EXPECT_TRUE(IsReadableImage(home + "/" + file)) << file.toStdString(); };
    };
    const auto writes = [](const QString& fragment) {
        return [fragment](const SOutcome& outcome) {
            EXPECT_FALSE(outcome.written.filter(fragment).isEmpty()) << fragment.toStdString() << " was not written";
        };
    };

    // "Datei"
    Plan(w.loadImageAct, SPlan("shows picture \"Walk.jpg\" 320x240").Needs(ENeed::Nothing).Answering([this] {
        return Answer(m_photo);
    }));
    QDir().mkpath(home + "/ergebnisse");
    Plan(w.saveResultImageAct, SPlan("wrote ergebnisse/Ergebnis.jpg")
                                   .Answering([home] { return Answer(home + "/ergebnisse/Ergebnis.jpg"); })
                                   .Checking(readableImage("ergebnisse/Ergebnis.jpg")));
    Plan(w.printResultImageAct, SPlan("wrote Druck.pdf")
                                    .Answering([home] { return Answer(home + "/Druck.pdf"); })
                                    .Checking([home](const SOutcome&) {
                                        EXPECT_TRUE(ReadFileBytes(home + "/Druck.pdf").startsWith("%PDF"));
                                    }));
    Plan(w.clipboardResultImageAct, "clipboard holds a 320x240 picture");
    Plan(w.newProjectAct, "picture closed");
    Plan(w.loadVideoAct, SPlan("shows video frame of \"Film.mp4\" 320x240").Answering([this] {
        return Answer(m_clip);
    }));
    Plan(w.exposureSeriesBrowseAct, "window \"Bilddaten-Browser\"");
    Plan(w.batchProcessingAct,
         SPlan("window \"Stapelverarbeitung\"")
             .Answering([this] {
                 return QList<GUI::SDialogAnswer>{GUI::SDialogAnswer(true, m_batchSource),
                                                  GUI::SDialogAnswer(true, m_batchTarget)};
             })
             .Inside([](QDialog* window) {
                 auto* batch = qobject_cast<HDRBatchWindow*>(window);
                 ASSERT_NE(batch, nullptr);
                 // Start asks for the folder to scan and for the target, then runs once the scan is done.
                 QTest::mouseClick(batch->m_pStartButton, Qt::LeftButton);
                 QDeadlineTimer deadline(60000);
                 const auto busy = [batch] {
                     return batch->batchRunning() || batch->m_pProgressThread || batch->m_bStartPending;
                 };
                 while (busy() && !deadline.hasExpired())
                     QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                 EXPECT_FALSE(busy()) << "the run did not end within a minute";
             })
             .Checking([this](const SOutcome&) {
                 for (const char* name : {"Hafen", "Markt"}) {
                     // A series is named after its master with the source's suffix ("Hafen_jpg").
                    const QStringList results = QDir(m_batchTarget).entryList({QString(name) + "*"}, QDir::Files);
                     EXPECT_EQ(results.size(), 1) << "the batch wrote no result of " << name;
                     for (const QString& result : results)
                         EXPECT_TRUE(IsReadableImage(m_batchTarget + "/" + result)) << result.toStdString();
                 }
             }));
    Plan(w.batchProcessingHDR32Act, "window \"Stapelverarbeitung\"");
    Plan(w.sendResultImageToAct, SPlan::Unreachable("hidden in every state (no program to hand the picture to)"));
    QDir().mkpath(home + "/video");
    Plan(w.saveResultVideoAct, SPlan("wrote video/Walk.mp4")
                                   .Needs(ENeed::Video)
                                   .Answering([home] { return Answer(home + "/video/Walk"); })
                                   .Checking([home](const SOutcome&) {
                                       const SStreamFacts facts = ProbeFacts(home + "/video/Walk.mp4");
                                       EXPECT_EQ(facts.width, 320);
                                       EXPECT_EQ(facts.frames, 10);
                                   }));
    QDir().mkpath(home + "/projekte");
    Plan(w.openProjectAct, SPlan("shows picture \"Projekt.jpg\" 240x160").Needs(ENeed::SavedProject).Answering([home] {
        return Answer(home + "/projekte/Vorher.zavaveRudizProject");
    }));
    // Menu and tool bar each save a project of their own, so each writes.
    Plan(w.saveProjectAct, SPlan("wrote projekte/Neu")
                               .Needs(ENeed::FreshPhoto)
                               .Answering([home, saved = 0]() mutable {
                                   return Answer(home + "/projekte/Neu" + QString::number(++saved));
                               })
                               .Checking(writes(".lumvexvideodata/")));
    Plan(w.saveProjectAsAct, SPlan("wrote projekte/Als.zavaveRudizProject").Answering([home] {
        return Answer(home + "/projekte/Als");
    }));
    Plan(w.exitAct, "main window closed");

    // "Bearbeiten"
    Plan(w.postProcessingAct, SPlan("nothing visible")
                                  .Noting("the post-processing view is already shown; the command cannot be switched off"));
    Plan(w.rawModuleAct, "window \"RAW-Anpassung\"");

    // "Ansicht"
    Plan(w.showHistogramMenuAct, SPlan("Histogramm\"").ChosenAgainAfter());
    Plan(w.showHistogramAct, SPlan("Histogramm\"").ChosenAgainAfter());
    Plan(w.showExifAct, SPlan("dock shown \"Exif").ChosenAgainAfter());
    Plan(w.showFullscreenAct, SPlan("interface hidden, full screen").ChosenAgainAfter());
    Plan(w.panoramaViewAct, "window \"Panorama-Betrachter\"");
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        Plan(w.styleSheetAction(i), "wrote ZavaveRudiz 1/stylecode.ini");
    Plan(w.styleSheetFreeAction(), "window \"");
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        Plan(w.fontSizeAction(j), "stylecode.ini");
    for (QAction* family : w.menuFontFamily()->actions())
        if (!family->isSeparator())
            Plan(family, "stylecode.ini");
    Plan(w.restoreDefaultWindowStateAct, "wrote ZavaveRudiz 1/welcome.ini");

    // "Extras"
    Plan(w.benchmarkAct, "window \"Benchmark\"");
    Plan(w.propertiesAct, "window \"Einstellungen\"");
    Plan(w.resetInterfaceSettingsAct, SPlan("message \"Interface zurücksetzen\"").Checking(writes("stylecode.ini")));
    Plan(w.resetGfxCalcSettingsAct,
         SPlan("message \"Berechnungseinstellungen zurücksetzen\"").Checking(writes("rawdev.ini")));
    // The menu's and the tool bar's undo points both go to "temp0" (the picture
    // is closed in between, which empties the timeline); within one second the
    // second writes the very bytes of the first, so the shown entry and the
    // picture left behind are checked, not whether bytes changed.
    Plan(w.setUndoAct, SPlan("dock shown \"Zeitleiste - 1 Undo-Eintrag")
                           .Checking(readableImage("ZavaveRudiz 1/temp0/undo.png")));
    // The undo point before it opened the timeline; the entry closes it again.
    Plan(w.timelineWindowAct, SPlan("\"Zeitleiste").ChosenAgainAfter());
    Plan(w.compareWindowAct, SPlan("dock shown").ChosenAgainAfter());

    // "Addons"
    Plan(w.importAddonAct,
         SPlan("message \"Addon importiert\"").Answering([this] { return Answer(m_addon); }).Checking(writes("Walk.praddon")));
    Plan(w.removeAddonAct, SPlan("message \"Warnung\"").Answering([this] { return Answer(m_addon); }));
    Plan(w.infoAddonAct, "message \"Addon Informationen\"");

    // "Information"
    Plan(w.helpAct, "opens <program folder>/help/zavaverudizhelp2_de_DE.pdf");
    Plan(w.homepageAct, SPlan::Unreachable("this build has no home page address"));
    Plan(w.shortcutAct, "window \"Tastenkürzel\"");
    Plan(w.statisticAct, "window \"Statistik\"");
    Plan(w.updateCheckAct, SPlan::Unreachable("this build has no update server"));
    Plan(w.aboutAct, "window \"Über dieses Programm\"");

    // The image tool bar's buttons.
    for (QAction* item : w.toolBarImage->actions())
        if (auto* button = qobject_cast<QPushButton*>(w.toolBarImage->widgetForAction(item))) {
            if (button == w.m_pImagePreview->fitButton())
                Plan(item, "zoom fits the window");
            else if (button == w.m_pImagePreview->actualSizeButton())
                Plan(item, "zoom 100 %");
            else
                Plan(item, "preview picture changed");
        }
}
} // namespace

TEST_F(MenuWalk, EveryEntryAndButtonDoesWhatItSays)
{
    PlanEverything();
    for (QAction* menu : m_window->menuBar()->actions())
        WalkMenu(menu->menu(), menu->text());
    Prepare(ENeed::Photo);
    WalkToolBar(m_window->toolBar, "Werkzeugleiste");
    Prepare(ENeed::Photo);
    // From a fitted picture, so each zoom button changes what is seen.
    if (!m_window->m_pImagePreview->fitButton()->isChecked())
        QTest::mouseClick(m_window->m_pImagePreview->fitButton(), Qt::LeftButton);
    WalkToolBar(m_window->toolBarImage, "Bildfunktionen");
    ASSERT_FALSE(m_exitPlace.isEmpty());
    Walk(m_exitPlace, m_window->exitAct, [this] { ChooseMenuEntry(*m_window, m_window->exitAct); });
    PrintTable();
}

} // namespace menu_walk_test
