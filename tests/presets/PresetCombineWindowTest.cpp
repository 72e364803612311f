// The window that adds two presets of the dock together: its lists, the
// combination built from the presets in memory, the confirmation through the
// name question, and its working files, which live only in the private
// temporary folder and are gone once the window closes.
#include "PresetsPreviewFixture.h"

#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetCombineWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "views/HDRInfoDockWidget.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/FakeInfoDock.h"
#include "tests/common/BuildPaths.h"

#include <QDirIterator>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <utility>

namespace {
using SKernelStep = std::pair<QString, int>; // kernel, intensity in thousandths

class PresetCombineWindow : public PresetsPreviewTest
{
protected:
    // TMPDIR is pointed at a directory this test owns before the base SetUp runs. The private
    // temporary folder the window works in is then built beneath it, where the tests can inspect
    // it and plant links. The previous value is kept so TearDown can put it back.
    void SetUp() override
    {
        ASSERT_TRUE(m_systemTemp.isValid());
        m_savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_systemTemp.path()));
        PresetsPreviewTest::SetUp();
    }
    // The window is destroyed before the dock because it was constructed with a pointer to that
    // dock. TMPDIR is restored only after the base TearDown, once nothing of the fixture can still
    // use the temporary folder.
    void TearDown() override
    {
        window.reset();
        dock.reset();
        PresetsPreviewTest::TearDown();
        qputenv("TMPDIR", m_savedTmp);
    }

    // A preset of several operators, written by the stack's writer.
    static QString WriteSteps(const QString& path, const QString& name, const QString& category,
                              const std::vector<SKernelStep>& steps, qint64 timeStamp = 1234)
    {
        // Each step's intensity is in thousandths and becomes a float factor, for example 700
        // becomes 0.7f. EXPECT is used instead of ASSERT because gtest's ASSERT macros cannot be
        // used in a function that returns a value.
        CPostProcessing preset;
        preset.setDisplayName(name);
        preset.setCategory(category);
        preset.setSearchTag("landscape");
        preset.setTimeStamp(timeStamp);
        for (const auto& [kernel, intensity] : steps)
            preset.operators() << PresetsDockEntry(kernel, float(intensity) / 1000.0f);
        EXPECT_TRUE(preset.savePresetTo(path, false)) << path.toStdString();
        return path;
    }
    // The usual ground: a preset with a missing effect first, two factory
    // presets, and the user preset "Mix" of three operators.
    void WriteUsualPresets()
    {
        // The first factory file names a kernel that does not exist, so the dock loads it but
        // flags it with m_bMissingEffect. The file names a, b and c give the dock order Kaputt,
        // Eins, Zwei, and the user preset Mix comes after them.
        Write(FactoryPath("lumvexvideopp_v2_a.ini"), "Kaputt", "natural", QString(), "MP_calcPixelNoSuchKernel");
        WriteSteps(FactoryPath("lumvexvideopp_v2_b.ini"), "Eins", "natural", {{"MP_calcPixelTMitercontrast", 700}});
        WriteSteps(FactoryPath("lumvexvideopp_v2_c.ini"), "Zwei", "natural",
                   {{"MP_calcPixelTMfattal", 900}, {"MP_calcPixelTMitercontrast", 800}});
        WriteSteps(UserPath("lumvexvideopp_vu_000001.ini"), "Mix", "user", MixSteps());
    }
    static std::vector<SKernelStep> MixSteps()
    {
        // The fattal kernel appears twice with different intensities, so the checks compare the
        // exact order of operators, not just which kernels are present.
        return {{"MP_calcPixelTMfattal", 100}, {"MP_calcPixelTMitercontrast", 200}, {"MP_calcPixelTMfattal", 300}};
    }
    void BuildDockAndWindow()
    {
        dock = MakeDock();
        Record(*dock);
        dock->show();
        // The window gets no parent and takes its presets from the dock passed here.
        window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
    }
    // indexOf yields -1 for a title the dock does not show.
    int DockIndex(const QString& title) const { return int(Titles(*dock).indexOf(title)); }
    // Opens the window the way the dock's own selection shows it.
    void OpenWithSelected(const QString& title)
    {
        // An empty title skips the click, so the window opens with whatever selection the dock
        // already has, or with none.
        if (!title.isEmpty()) {
            HDRPresetGroupBox* box = dock->presetGroupBox(DockIndex(title));
            ASSERT_NE(box, nullptr) << title.toStdString();
            // A click on the image label is how a user selects a preset. The selection is asserted
            // before the window is shown because the window reads it when it opens.
            QTest::mouseClick(box->m_pImageLabel, Qt::LeftButton);
            ASSERT_TRUE(box->isSelected());
        }
        window->show();
        // Lets the handling done on showing finish before callers check the lists.
        QApplication::processEvents();
        ASSERT_TRUE(window->isVisible());
    }
    // Chooses the item with the keyboard, as a user steps through the list.
    static void Choose(GUI::CComboBox* list, const QString& text)
    {
        // Moves one key press at a time, so every index in between is passed the way a user would
        // pass it. For example, going from index 0 to index 2 takes two Down presses through index
        // 1. The loop relies on each press moving exactly one step.
        const int target = list->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        list->setFocus();
        while (list->currentIndex() != target)
            QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    static QStringList Items(const GUI::CComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i) + "@" + list->itemData(i, Qt::UserRole).toString();
        return items;
    }
    static std::vector<SKernelStep> Steps(const CPostProcessing& preset)
    {
        std::vector<SKernelStep> steps;
        for (const SPPOperator& entry : preset.operators())
            steps.emplace_back(entry.Kernel, qRound(entry.Params[1].pfValues[0] * 1000.0f));
        return steps;
    }
    // Every file of those names below HOME, the system temporary folder and
    // the program folder, sorted, one a line.
    std::string FilesNamed(const QStringList& names) const
    {
        QStringList found;
        for (const QString& root : {m_home.Path(), m_systemTemp.path(), m_program.path()}) {
            QDirIterator it(root, names, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        found.sort();
        return found.join("\n").toStdString();
    }
    QStringList UserFolderListing() const
    {
        // Compared before and after an action to show that nothing was added to or removed from
        // the user folder.
        return QDir(m_home.UserFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QStringList WorkFileNames() const
    {
        // The two input copies have fixed names. The result file takes the name of the user preset
        // path the window reserved.
        return {"_tempA.ini", "_tempB.ini", QFileInfo(window->m_strResultFilePath).fileName()};
    }

    // As a member, this directory exists before SetUp runs and is removed when the fixture is
    // destroyed.
    QTemporaryDir m_systemTemp;
    QByteArray m_savedTmp;
    std::unique_ptr<HDRPresetsDockWidget> dock;
    std::unique_ptr<HDRPresetCombineWindow> window;
};
} // namespace

TEST_F(PresetCombineWindow, OpensWithTheDockSelectionInAAndTheFirstLoadablePresetInB)
{
    WriteUsualPresets();
    LoadSeries();
    BuildDockAndWindow();
    // The dock order follows the file names, and the preset with the missing effect stays listed
    // in the dock itself.
    ASSERT_EQ(Titles(*dock), (QStringList{"Kaputt", "Eins", "Zwei", "Mix"}));
    ASSERT_TRUE(dock->presetGroupBox(0)->m_bMissingEffect);
    OpenWithSelected("Mix");

    // Both lists hold the loadable presets with their dock positions; the
    // preset with a missing effect is in neither.
    const QStringList expected{"Eins@1", "Zwei@2", "Mix@3"};
    EXPECT_EQ(Items(window->m_pPresetComboBoxA), expected);
    EXPECT_EQ(Items(window->m_pPresetComboBoxB), expected);
    EXPECT_EQ(window->m_pPresetComboBoxA->currentText(), "Mix");
    // B starts at the first loadable preset, Eins, skipping Kaputt at dock index 0.
    EXPECT_EQ(window->m_pPresetComboBoxB->currentText(), "Eins");
    EXPECT_EQ(window->m_pPresetGroupBoxA->title(), "Mix");
    EXPECT_EQ(window->m_pPresetGroupBoxB->title(), "Eins");
    EXPECT_EQ(window->m_pPresetGroupBoxResult->title(), "Mix + Eins");
    EXPECT_EQ(window->m_pTabWidget->objectName(), "combine_presets_tab");
    EXPECT_EQ(window->m_pTabWidget->tabText(0), "Addieren");

    // The three entries show the image processed; the result at its own size.
    for (const HDRPresetGroupBox* box :
         {window->m_pPresetGroupBoxA, window->m_pPresetGroupBoxB, window->m_pPresetGroupBoxResult})
        EXPECT_FALSE(Picture(box).isNull()) << box->title().toStdString();
    EXPECT_EQ(window->m_pPresetGroupBoxResult->m_pImageLabel->size(), QSize(504, 320));
    EXPECT_TRUE(window->m_pConfirmButton->isEnabled());

    // Without a selection in the dock, A starts at the first loadable preset too.
    window->reject();
    dock->presetGroupBox(3)->setSelected(false);
    ASSERT_EQ(SelectedIndex(*dock), -1);
    OpenWithSelected(QString());
    EXPECT_EQ(window->m_pPresetComboBoxA->currentText(), "Eins");
    EXPECT_EQ(window->m_pPresetGroupBoxResult->title(), "Eins + Eins");
}

TEST_F(PresetCombineWindow, APresetWithItselfGivesEveryOperatorTwiceAndChangesRebuildUnderOneName)
{
    WriteUsualPresets();
    LoadSeries();
    BuildDockAndWindow();
    OpenWithSelected("Mix");
    Choose(window->m_pPresetComboBoxB, "Mix");

    const CPostProcessing& result = *window->m_pPresetGroupBoxResult->m_pPostProcessing;
    // Expects A's operators followed by B's. With Mix on both sides that is six steps: 100, 200,
    // 300, then 100, 200, 300.
    std::vector<SKernelStep> twice = MixSteps();
    for (const SKernelStep& step : MixSteps())
        twice.push_back(step);
    EXPECT_EQ(Steps(result), twice);
    EXPECT_EQ(result.displayName(), "Mix + Mix");
    EXPECT_EQ(window->m_pPresetGroupBoxResult->title(), "Mix + Mix");

    // The pending result lives in the private temporary folder under the
    // user preset name taken at the showing, which nothing else holds yet.
    const QString name = QFileInfo(window->m_strResultFilePath).fileName();
    EXPECT_TRUE(QRegularExpression("^lumvexvideopp_vu_\\d{6}\\.ini$").match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(QFileInfo(window->m_strResultFilePath).absolutePath() + "/", m_home.UserFolder());
    EXPECT_FALSE(QFile::exists(window->m_strResultFilePath));
    const QString pending = Helper::PrivateTempFolder() + name;
    EXPECT_EQ(window->pendingResultFilePath(), pending);
    EXPECT_EQ(result.filePath(), pending);
    EXPECT_TRUE(QFile::exists(pending));

    // Each change of A or B rewrites the result under the same name.
    const struct
    {
        QString a, b;
        std::vector<SKernelStep> steps;
    } cases[] = {
        {"Mix", "Zwei", {MixSteps()[0], MixSteps()[1], MixSteps()[2], {"MP_calcPixelTMfattal", 900},
                         {"MP_calcPixelTMitercontrast", 800}}},
        {"Eins", "Zwei", {{"MP_calcPixelTMitercontrast", 700}, {"MP_calcPixelTMfattal", 900},
                          {"MP_calcPixelTMitercontrast", 800}}},
        {"Zwei", "Eins", {{"MP_calcPixelTMfattal", 900}, {"MP_calcPixelTMitercontrast", 800},
                          {"MP_calcPixelTMitercontrast", 700}}},
    };
    // Taken once, so each case can check that changing A or B never reserves a new name.
    const QString resultPath = window->m_strResultFilePath;
    for (const auto& c : cases) {
        Choose(window->m_pPresetComboBoxA, c.a);
        Choose(window->m_pPresetComboBoxB, c.b);
        const QString label = c.a + " + " + c.b;
        EXPECT_EQ(window->m_strResultFilePath, resultPath) << label.toStdString();
        EXPECT_EQ(Steps(result), c.steps) << label.toStdString();
        EXPECT_EQ(window->m_pPresetGroupBoxResult->title(), label);
        EXPECT_EQ(window->m_pPresetGroupBoxA->title(), c.a);
        EXPECT_EQ(window->m_pPresetGroupBoxB->title(), c.b);
        // Reading the pending file back from disk shows it is rewritten on each change, not just
        // updated in memory.
        CPostProcessing reread;
        reread.setFilePath(pending);
        EXPECT_TRUE(reread.loadPreset());
        EXPECT_EQ(Steps(reread), c.steps) << label.toStdString();
    }
    // After all changes the private folder holds exactly three files: the two input copies and the
    // one pending result.
    EXPECT_EQ(QDir(Helper::PrivateTempFolder()).entryList(QDir::Files), (QStringList{"_tempA.ini", "_tempB.ini", QFileInfo(pending).fileName()}));
}

TEST_F(PresetCombineWindow, PresetsCombineFromMemoryEvenWhenTheirFileWasDamaged)
{
    WriteUsualPresets();
    LoadSeries();
    BuildDockAndWindow();
    // Changed in memory and not saved; then its file is cut short.
    HDRPresetGroupBox* mix = dock->presetGroupBox(DockIndex("Mix"));
    // Mix's second operator goes from 200 to 600 thousandths in memory only. Its file still says
    // 200.
    mix->m_pPostProcessing->operators()[1].Params[1].pfValues[0] = 0.6f;
    const QString mixPath = mix->m_pPostProcessing->filePath();
    const QByteArray whole = Bytes(mixPath);
    // The file must be long enough that keeping only its first third leaves a damaged preset.
    ASSERT_GT(whole.size(), 100);
    {
        // The inner scope closes the file at the brace, before the window is opened.
        QFile file(mixPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(whole.left(whole.size() / 3)), whole.size() / 3);
    }
    OpenWithSelected("Mix");
    Choose(window->m_pPresetComboBoxB, "Eins");

    std::vector<SKernelStep> expected = MixSteps();
    // The expectation uses the in-memory 600, not the file's 200, and is followed by Eins' single
    // 700 step.
    expected[1].second = 600;
    expected.emplace_back("MP_calcPixelTMitercontrast", 700);
    EXPECT_EQ(Steps(*window->m_pPresetGroupBoxResult->m_pPostProcessing), expected);
    EXPECT_EQ(Steps(*window->m_pPresetGroupBoxA->m_pPostProcessing), std::vector(expected.begin(), expected.begin() + 3));
    // The preset's own file and path stay as they were.
    EXPECT_EQ(Bytes(mixPath), whole.left(whole.size() / 3));
    EXPECT_EQ(mix->m_pPostProcessing->filePath(), mixPath);
    EXPECT_TRUE(window->m_pConfirmButton->isEnabled());
}

TEST_F(PresetCombineWindow, ConfirmingSavesANewUserPresetThatTheDockShowsAndApplies)
{
    WriteUsualPresets();
    LoadSeries();
    BuildDockAndWindow();
    // Records every dialog request and answers them from the queued answers, so no real dialog
    // blocks the test.
    DialogRecorder dialogs;
    // A name as entered, the empty one included.
    for (const QString& name : {QString("Mein Mix"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        const size_t boxesBefore = dock->m_PresetGroupBoxes.size();
        OpenWithSelected("Mix");
        const QString resultPath = window->m_strResultFilePath;
        const QString pending = window->pendingResultFilePath();
        dialogs.requests.clear();
        // Accepts the name question with this text.
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, name));
        // Cleared so that only the applications caused by this confirmation are seen.
        emits.clear();
        QTest::mouseClick(window->m_pConfirmButton, Qt::LeftButton);

        ASSERT_EQ(dialogs.requests.size(), 1u);
        const GUI::SDialogRequest& question = dialogs.requests[0];
        EXPECT_EQ(question.kind, GUI::EDialogKind::TextInput);
        EXPECT_EQ(question.title, "Voreinstellungen kombinieren");
        EXPECT_EQ(question.label, "Vergeben sie einen Namen:");
        // The proposed name is the result's title, A + B.
        EXPECT_EQ(question.proposedText, "Mix + Eins");
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(window->m_bPresetCreated);

        // The file: a new user preset with the time stamp of a new preset.
        ASSERT_TRUE(QFile::exists(resultPath));
        QSettings saved(resultPath, QSettings::IniFormat);
        EXPECT_EQ(saved.value("Category").toString(), "user");
        // Mix was written with time stamp 1234, but the saved combination has 0.
        EXPECT_EQ(saved.value("TimeStamp").toLongLong(), 0);
        // Checking the key separately from its value tells an empty stored name apart from a
        // missing key.
        EXPECT_TRUE(saved.contains("DisplayName"));
        EXPECT_EQ(saved.value("DisplayName").toString(), name);
        EXPECT_EQ(saved.value("SearchTag").toString(), "");
        // Four operators, numbered 000000 to 000003: Mix's three followed by Eins' one.
        EXPECT_TRUE(saved.contains("Operator_000003/Kernel"));
        EXPECT_FALSE(saved.contains("Operator_000004/Kernel"));
        // On confirmation the pending file and both input copies are removed everywhere the test
        // can see.
        EXPECT_FALSE(QFile::exists(pending));
        EXPECT_EQ(FilesNamed({"_tempA.ini", "_tempB.ini"}), "");

        // The dock shows the new preset, selected and applied.
        ASSERT_EQ(dock->m_PresetGroupBoxes.size(), boxesBefore + 1);
        HDRPresetGroupBox* added = dock->m_PresetGroupBoxes.back();
        EXPECT_EQ(added->m_pPostProcessing->filePath(), resultPath);
        EXPECT_EQ(added->title(), name);
        EXPECT_TRUE(added->isSelected());
        EXPECT_EQ(SelectedIndex(*dock), int(boxesBefore));
        ASSERT_FALSE(emits.empty());
        EXPECT_EQ(emits.back().box, added);
        // The last emission applies the new preset instead of previewing it.
        EXPECT_FALSE(emits.back().preview);
        EXPECT_EQ(Steps(*added->m_pPostProcessing).size(), 4u);
    }
}

TEST_F(PresetCombineWindow, CancellingTheNameQuestionKeepsTheWindowAndItsSelection)
{
    WriteUsualPresets();
    LoadSeries();
    BuildDockAndWindow();
    OpenWithSelected("Mix");
    Choose(window->m_pPresetComboBoxB, "Zwei");
    const QStringList before = UserFolderListing();
    DialogRecorder dialogs;
    // Queues a refusal, so the name question is cancelled.
    dialogs.QueueAccept(false);
    QTest::mouseClick(window->m_pConfirmButton, Qt::LeftButton);

    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->m_bPresetCreated);
    EXPECT_EQ(window->m_pPresetComboBoxA->currentText(), "Mix");
    EXPECT_EQ(window->m_pPresetComboBoxB->currentText(), "Zwei");
    EXPECT_EQ(window->m_pPresetGroupBoxResult->title(), "Mix + Zwei");
    EXPECT_TRUE(window->m_pConfirmButton->isEnabled());
    EXPECT_EQ(UserFolderListing(), before);
    // The dock still shows only the four presets it started with.
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 4u);
}

TEST_F(PresetCombineWindow, ClosingWithoutConfirmingLeavesNoFileAndTheUserFolderIsNeverWritten)
{
    WriteUsualPresets();
    LoadSeries();
    BuildDockAndWindow();
    const QStringList userFolder = UserFolderListing();
    // Stands in for the info dock so the text it shows can be read.
    FakeInfoDock info;
    // The ways to close: the cancel button, the Escape key, the window's close.
    const std::vector<std::pair<const char*, std::function<void()>>> closers{
        {"cancel", [this] { QTest::mouseClick(window->m_pCancelButton, Qt::LeftButton); }},
        {"escape", [this] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"close", [this] { window->close(); }},
    };
    for (const auto& [how, closeIt] : closers) {
        SCOPED_TRACE(how);
        // Set on every pass, so each way of closing is checked for handing back this exact text.
        info.setInfoText("vorher");
        OpenWithSelected("Zwei");
        // The info dock shows the window's help while it is open, in its panel too.
        EXPECT_EQ(info.current, HDRPresetCombineWindow::tr("HDRPresetCombineWindow Addition"));
        EXPECT_EQ(window->infoBrowser()->toPlainText(), info.browser.toPlainText());
        Choose(window->m_pPresetComboBoxB, "Mix");
        Choose(window->m_pPresetComboBoxA, "Eins");
        // While open, the working files sit in the private folder alone.
        const QString folder = Helper::PrivateTempFolder();
        // The private folder sits directly in TMPDIR, and its name ends with the effective user
        // id.
        ASSERT_EQ(folder, m_systemTemp.path() + "/zavaverudiz-" + QString::number(geteuid()) + "/");
        struct stat folderMode {};
        // lstat does not follow a link, so the mode read here is that of the folder itself.
        ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &folderMode), 0);
        // Mode 0700 means only the owner can read, write or enter the folder.
        EXPECT_EQ(folderMode.st_mode & 0777, 0700u);
        QStringList inFolder;
        for (const QString& name : WorkFileNames())
            inFolder << folder + name;
        // Each working file exists exactly once across all three roots, and that one copy is
        // inside the private folder.
        EXPECT_EQ(FilesNamed(WorkFileNames()), inFolder.join("\n").toStdString());
        EXPECT_EQ(UserFolderListing(), userFolder);

        closeIt();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->m_bPresetCreated);
        EXPECT_EQ(FilesNamed(WorkFileNames()), "");
        EXPECT_EQ(UserFolderListing(), userFolder);
        EXPECT_EQ(Titles(*dock), (QStringList{"Kaputt", "Eins", "Zwei", "Mix"}));
        // Closing gives the info dock back the text it showed before the window opened.
        EXPECT_EQ(info.current, "vorher");
    }
}

TEST_F(PresetCombineWindow, ConfirmIsDisabledWithoutAnImageOrWithoutALoadablePreset)
{
    // The dock refuses to start without a factory preset, so "no loadable
    // preset" is a dock whose every preset failed to load.
    WriteUsualPresets();
    const struct
    {
        const char* what;
        bool image;
        bool loadable;
    } cases[] = {
        {"no image", false, true},
        {"no loadable preset", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The image is dropped on every pass and loaded again only for the case that has one, so
        // "no image" runs with m_pSeries null.
        delete m_pSeries;
        m_pSeries = nullptr;
        if (c.image)
            LoadSeries();
        // The window is destroyed before BuildDockAndWindow replaces the dock it points to.
        window.reset();
        BuildDockAndWindow();
        for (HDRPresetGroupBox* box : dock->m_PresetGroupBoxes)
            box->m_bMissingEffect = box->m_bMissingEffect || !c.loadable;
        OpenWithSelected(QString());

        EXPECT_EQ(window->m_pPresetComboBoxA->count(), c.loadable ? 3 : 0);
        EXPECT_FALSE(window->m_pConfirmButton->isEnabled());
        EXPECT_TRUE(Picture(window->m_pPresetGroupBoxResult).isNull());
        DialogRecorder dialogs;
        QTest::mouseClick(window->m_pConfirmButton, Qt::LeftButton);
        // The slot is also called directly, which shows it does nothing here on its own and not
        // only because the button is disabled.
        window->confirmClicked();
        EXPECT_TRUE(dialogs.requests.empty());
        EXPECT_TRUE(window->isVisible());
        window->reject();
        // The only matching file anywhere is the user preset written by the setup. No working copy
        // and no new user preset was made.
        EXPECT_EQ(FilesNamed({"_tempA.ini", "_tempB.ini", "lumvexvideopp_vu_*"}),
                  UserPath("lumvexvideopp_vu_000001.ini").toStdString());
    }
}

TEST_F(PresetCombineWindow, WithoutAPrivateTemporaryFolderNothingIsCombinedOrWritten)
{
    WriteUsualPresets();
    LoadSeries();
    // Someone else's link where the private folder belongs.
    const QString planted = m_program.path() + "/planted";
    ASSERT_TRUE(QDir().mkpath(planted));
    // The link is placed at the exact path of the private folder, so the window finds the name
    // taken by something it must not use.
    ASSERT_TRUE(QFile::link(planted, m_systemTemp.path() + "/zavaverudiz-" + QString::number(geteuid())));
    BuildDockAndWindow();
    {
        // Swallows the console output produced while the folder is refused.
        CoutCapture quiet;
        OpenWithSelected("Mix");
        Choose(window->m_pPresetComboBoxB, "Zwei");
    }
    // The lists are still filled, but nothing is combined and confirming stays off.
    EXPECT_EQ(window->m_pPresetComboBoxA->count(), 3);
    EXPECT_FALSE(window->m_pConfirmButton->isEnabled());
    EXPECT_TRUE(Picture(window->m_pPresetGroupBoxResult).isNull());
    EXPECT_TRUE(window->m_pPresetGroupBoxResult->m_pPostProcessing->operators().isEmpty());
    // Nothing was written through the link.
    EXPECT_EQ(QDir(planted).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    {
        CoutCapture quiet;
        window->reject();
    }
    EXPECT_EQ(UserFolderListing(), QStringList{"lumvexvideopp_vu_000001.ini"});
}

TEST_F(PresetCombineWindow, InTheMainWindowTheDocksSlotOpensItAndTheResultIsApplied)
{
    WriteSteps(UserPath("lumvexvideopp_vu_000001.ini"), "Mix", "user", MixSteps());
    // The main window is started from the application build folder.
    ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
    const QString photo = m_program.path() + "/photo.png";
    ASSERT_TRUE(PresetsPhotoImage(320, 240).save(photo));
    std::unique_ptr<HDRMainWindow> main;
    {
        CoutCapture quiet;
        main = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        main->show();
        main->loadExposureLatitude({photo}, true);
    }
    HDRPresetsDockWidget* presets = main->m_pPresetsDockWidget;
    HDRPresetCombineWindow* combine = main->m_pPresetCombineWindow;
    ASSERT_NE(g_pExposureSeries, nullptr);
    const int mixIndex = int(Titles(*presets).indexOf("Mix"));
    // Mix must not be first, so the preset at index 0 differs from A and is expected as B.
    ASSERT_GE(mixIndex, 1);
    QTest::mouseClick(presets->presetGroupBox(mixIndex)->m_pImageLabel, Qt::LeftButton);
    const size_t boxesBefore = presets->m_PresetGroupBoxes.size();

    DialogRecorder dialogs;
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Gemischt"));
    bool checked = false;
    // Queued before the slot is invoked. The checks run once the window opened by that slot is
    // showing, and they end by confirming it. After invokeMethod returns, checked proves this ran.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return combine->isVisible(); }, 5000));
        EXPECT_EQ(g_pInfoDock->m_strCurrentText, HDRPresetCombineWindow::tr("HDRPresetCombineWindow Addition"));
        EXPECT_EQ(combine->m_pPresetComboBoxA->currentText(), "Mix");
        EXPECT_EQ(combine->m_pPresetComboBoxB->currentText(), presets->presetGroupBox(0)->title());
        for (const HDRPresetGroupBox* box :
             {combine->m_pPresetGroupBoxA, combine->m_pPresetGroupBoxB, combine->m_pPresetGroupBoxResult})
            EXPECT_FALSE(Picture(box).isNull()) << box->title().toStdString();
        QTest::mouseClick(combine->m_pConfirmButton, Qt::LeftButton);
        checked = true;
    });
    QTimer watchdog; // a window that did not close ends the test instead of hanging it
    watchdog.setSingleShot(true);
    // If confirming does not close the window within 20 seconds, it is rejected so the test ends.
    QObject::connect(&watchdog, &QTimer::timeout, [&] { combine->reject(); });
    watchdog.start(20000);
    ASSERT_TRUE(QMetaObject::invokeMethod(presets, "combineButtonClicked"));
    EXPECT_TRUE(checked);
    // A watchdog that is still active means the window closed before it fired.
    EXPECT_TRUE(watchdog.isActive()) << "the confirmation did not close the window";
    EXPECT_FALSE(combine->isVisible());
    // The window gave the info dock back; the dock then applied the new preset.
    EXPECT_NE(g_pInfoDock->m_strCurrentText, HDRPresetCombineWindow::tr("HDRPresetCombineWindow Addition"));

    ASSERT_EQ(presets->m_PresetGroupBoxes.size(), boxesBefore + 1);
    HDRPresetGroupBox* added = presets->m_PresetGroupBoxes.back();
    EXPECT_EQ(added->title(), "Gemischt");
    EXPECT_TRUE(added->isSelected());
    // The main window now uses the new preset's own object, so the new preset was applied.
    EXPECT_EQ(main->m_pPostProcessing, added->m_pPostProcessing);
    EXPECT_EQ(QFileInfo(added->m_pPostProcessing->filePath()).absolutePath() + "/", m_home.UserFolder());
    // The new preset holds Mix's three steps plus those of the preset at index 0.
    EXPECT_EQ(Steps(*added->m_pPostProcessing).size(), MixSteps().size() + Steps(*presets->presetGroupBox(0)->m_pPostProcessing).size());
    {
        CoutCapture quiet;
        main.reset();
    }
}
