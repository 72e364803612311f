// Nothing of the user's is replaced or thrown away unasked: the save dialogs
// propose free names and ask before replacing, a failed save keeps the file
// it would have replaced, a cancelled or refused open keeps the current work,
// and an undo point gives the master exposure back sample for sample.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "model/exposure/CExposure.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "tests/common/MessageBoxFacts.h"
#include "tests/common/SwitchableFolder.h"

#include "engine/core/MP_State.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <vector>

namespace {
QByteArray Hash(const QString& path)
{
    return QCryptographicHash::hash(ReadFileBytes(path), QCryptographicHash::Sha256);
}

const QString kReplaceQuestion = QStringLiteral("Datei existiert bereits. Überschreiben?");
const QString kSaveQuestion = QStringLiteral("Projekt nicht gespeichert. Speichern?");

bool Asked(const DialogRecorder& dialogs, const QString& text)
{
    for (const GUI::SDialogRequest& request : dialogs.requests)
        if (request.text == text || request.label == text)
            return true;
    return false;
}

// The names of the files in the folder, hidden ones too.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What a user sees of the current work.
struct SWorkState
{
    CExposureSeries* series = nullptr;
    QString file;
    int undoLevel = -1;
    QImage shown;
    bool operator==(const SWorkState&) const = default;
};

class UserFilesSafe : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        m_photo = Photo("Strand.jpg");
        OpenByDialog(m_photo);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }

    // "Datei" > "Bild laden..." answered with the path.
    void OpenByDialog(const QString& path)
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(path);
        ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    }

    // "Datei" > "Ergebnisbild speichern..." with the dialog answered by the
    // path (the proposal when empty) and every later question by yes or no.
    QString SaveResult(DialogRecorder& dialogs, const QString& answer, bool yes)
    {
        dialogs.inspect = [&dialogs, answer, yes](const GUI::SDialogRequest& request) {
            if (request.kind == GUI::EDialogKind::SaveFile)
                dialogs.answers.push_front(GUI::SDialogAnswer(true, answer.isEmpty() ? request.startPath : answer,
                                                              request.selectedFilter));
            else
                dialogs.answers.push_front(GUI::SDialogAnswer(yes));
        };
        ChooseFromFileMenu(*m_window, m_window->saveResultImageAct);
        for (const GUI::SDialogRequest& request : dialogs.requests)
            if (request.kind == GUI::EDialogKind::SaveFile)
                return request.startPath;
        return {};
    }

    // The question "Projekt nicht gespeichert. Speichern?" is asked.
    void AskBeforeReset()
    {
        MP_UI_SetAskSaveProject(1);
        g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        m_window->saveProjectAct->setEnabled(true);
    }

    // An entry of "Datei" or of its submenu "Projekte...".
    void Choose(QAction* entry)
    {
        if (m_window->menuProject()->actions().contains(entry))
            ChooseFromProjectMenu(*m_window, entry);
        else
            ChooseFromFileMenu(*m_window, entry);
    }

    SWorkState Work() const
    {
        SWorkState state;
        state.series = m_window->m_pExposureSeries;
        if (state.series && !state.series->m_vExposures.empty())
            state.file = state.series->m_vExposures.front()->m_sFilePath;
        state.undoLevel = m_window->m_iUndoLevel;
        state.shown = PixmapImage(m_window->m_pImagePreview->label()->pixmap());
        return state;
    }

    // A project of the opened photo, written by "Projekt speichern unter...".
    QString SavedProject(const QString& name)
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(m_work + "/" + name);
        ChooseFromProjectMenu(*m_window, m_window->saveProjectAsAct);
        return m_work + "/" + name + ".zavaveRudizProject";
    }

    QString m_photo;
};
} // namespace

TEST_F(UserFilesSafe, AcceptingTheProposalWritesBesideTheOriginal)
{
    const QByteArray original = Hash(m_photo);
    DialogRecorder dialogs;
    const QString proposal = SaveResult(dialogs, QString(), true);

    EXPECT_EQ(proposal, m_work + "/Strand_1.jpg");
    EXPECT_EQ(Hash(m_photo), original);
    EXPECT_TRUE(QFileInfo(m_work + "/Strand_1.jpg").isFile());
    EXPECT_FALSE(Asked(dialogs, kReplaceQuestion));

    // The next proposal is the next free name.
    DialogRecorder again;
    EXPECT_EQ(SaveResult(again, QString(), true), m_work + "/Strand_2.jpg");
}

TEST_F(UserFilesSafe, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QByteArray original = Hash(m_photo);
    const struct
    {
        QString answer;
        bool yes;
        bool replaced;
    } cases[] = {
        {m_photo, false, false},
        // Typed without extension: the one added is that of the chosen format.
        {m_work + "/Strand", false, false},
        {m_photo, true, true},
    };
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        SaveResult(dialogs, c.answer, c.yes);
        EXPECT_TRUE(Asked(dialogs, kReplaceQuestion)) << c.answer.toStdString();
        EXPECT_EQ(Hash(m_photo) == original, !c.replaced) << c.answer.toStdString();
    }
}

TEST_F(UserFilesSafe, ATargetNamedByTheWritersOwnExtensionIsAskedAbout)
{
    // ".tif32" is written as ".tif": the question names the file it replaces.
    const QString tif = Photo("Nacht.tif");
    const QByteArray before = Hash(tif);
    DialogRecorder dialogs;
    SaveResult(dialogs, m_work + "/Nacht.tif32", false);
    EXPECT_TRUE(Asked(dialogs, kReplaceQuestion));
    EXPECT_EQ(Hash(tif), before);
    EXPECT_FALSE(QFileInfo::exists(m_work + "/Nacht.tif32"));
}

TEST_F(UserFilesSafe, AFailedSaveKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    const QString folder = m_work + "/voll";
    SwitchableFolder device(folder);
    if (!device.Usable())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString earlier = folder + "/Ergebnis.tiff";
    ASSERT_TRUE(WritePhotoLikeImage(earlier, 32, 24));
    const QByteArray before = Hash(earlier);
    if (geteuid() == 0) {
        // Root fills the small device: the new picture cannot fit on it.
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    } else {
        ASSERT_TRUE(device.SetWritable(false));
    }
    const QStringList files = FilesIn(folder);

    ProgressRecorder progress;
    DialogRecorder dialogs;
    SaveResult(dialogs, earlier, true);

    EXPECT_TRUE(Asked(dialogs, kReplaceQuestion));
    EXPECT_EQ(Hash(earlier), before);
    EXPECT_EQ(FilesIn(folder), files);
    EXPECT_TRUE(HasMessage(progress, 4, "Dateifehler: " + earlier + " konnte nicht erstellt werden"));
}

TEST_F(UserFilesSafe, ACancelledOpenKeepsTheCurrentWork)
{
    {
        CoutCapture quiet;
        m_window->setUndoAct->trigger();
    }
    ASSERT_EQ(m_window->m_iUndoLevel, 0);
    const QString other = Photo("Wald.png");
    const QString project = SavedProject("Vorher");
    AskBeforeReset();
    const SWorkState before = Work();
    const QString video = m_work + "/clip.mp4";
    ASSERT_TRUE(WriteFileBytes(video, "not really a video"));

    const struct
    {
        QAction* entry;
        QString chosen;
    } cases[] = {
        {m_window->loadImageAct, other},
        {m_window->loadVideoAct, video},
        {m_window->openProjectAct, project},
    };
    for (const auto& c : cases) {
        const std::string name = c.entry->text().toStdString();
        {
            // The dialog cancelled: no question, nothing changes.
            DialogRecorder dialogs;
            Choose(c.entry);
            EXPECT_FALSE(Asked(dialogs, kSaveQuestion)) << name;
            EXPECT_TRUE(Work() == before) << name;
        }
        {
            // A file chosen, then the question cancelled.
            DialogRecorder dialogs;
            dialogs.QueuePath(c.chosen);
            dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Abbrechen")));
            Choose(c.entry);
            ASSERT_GE(dialogs.requests.size(), 2u) << name;
            EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFile) << name;
            EXPECT_TRUE(Asked(dialogs, kSaveQuestion)) << name;
            EXPECT_TRUE(Work() == before) << name;
        }
    }
    EXPECT_TRUE(QFileInfo(m_home.UserFolder() + "temp0").isDir());
}

TEST_F(UserFilesSafe, SavingAProjectAsAnExistingNameAsksFirst)
{
    const QString project = SavedProject("Urlaub");
    ASSERT_TRUE(QFileInfo(project).isFile());
    const QByteArray before = Hash(project);

    DialogRecorder dialogs;
    dialogs.QueuePath(m_work + "/Urlaub");
    dialogs.QueueAccept(false);
    m_window->saveProjectAct->setEnabled(true);
    ChooseFromProjectMenu(*m_window, m_window->saveProjectAsAct);
    EXPECT_TRUE(Asked(dialogs, kReplaceQuestion));
    EXPECT_EQ(Hash(project), before);
    // The proposal was a free name with its extension.
    EXPECT_EQ(dialogs.requests[0].startPath, m_work + "/Strand.zavaveRudizProject");
}

TEST_F(UserFilesSafe, AHandedOverPhotoAsksBeforeReplacingUnsavedWork)
{
    AskBeforeReset();
    const SWorkState before = Work();
    const QString other = Photo("Wald.png");
    {
        DialogRecorder dialogs;
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Abbrechen")));
        CoutCapture quiet;
        m_window->receiveMessage(other);
        EXPECT_TRUE(Asked(dialogs, kSaveQuestion));
        EXPECT_TRUE(Work() == before);
    }
    {
        // Not a picture: nothing is asked, and the photo stays shown.
        const QString text = m_work + "/Brief.jpg";
        ASSERT_TRUE(WriteFileBytes(text, "Lieber Hans, das ist kein Bild.\n"));
        DialogRecorder dialogs;
        CoutCapture quiet;
        m_window->receiveMessage(text);
        EXPECT_FALSE(Asked(dialogs, kSaveQuestion));
        EXPECT_TRUE(Work() == before);
    }
    {
        DialogRecorder dialogs;
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Nein")));
        CoutCapture quiet;
        m_window->receiveMessage(other);
        EXPECT_TRUE(Asked(dialogs, kSaveQuestion));
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures.front()->m_sFilePath, other);
    }
}

TEST_F(UserFilesSafe, ADamagedProjectIsRefusedAndThePhotoStays)
{
    const QString project = SavedProject("Kaputt");
    const QString data = m_work + "/Kaputt.lumvexvideodata";
    const QString image = data + "/CMap0000.dat";
    ASSERT_TRUE(QFileInfo(image).isFile());
    const QByteArray sound = ReadFileBytes(image);
    QByteArray claim = sound.left(64);
    // A chunk whose header claims 3 GB.
    claim[0] = char(0xB2);
    claim[1] = char(0xD0);
    claim[2] = char(0x5E);
    claim[3] = char(0x00);
    const struct
    {
        const char* damage;
        QByteArray bytes;
    } cases[] = {
        {"cut in half", sound.left(sound.size() / 2)},
        {"claims 3 GB", claim},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(image, c.bytes));
        const SWorkState before = Work();
        MessageBoxFactsRecorder boxes;
        {
            CoutCapture quiet;
            m_window->openProject(project);
        }
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.damage;
        EXPECT_EQ(boxes.boxes[0].text, "Projekt could not be loaded") << c.damage;
        EXPECT_TRUE(Work() == before) << c.damage;
    }
    // The photo still saves.
    DialogRecorder dialogs;
    EXPECT_EQ(SaveResult(dialogs, QString(), true), m_work + "/Strand_1.jpg");
    EXPECT_TRUE(QFileInfo(m_work + "/Strand_1.jpg").isFile());
}

TEST_F(UserFilesSafe, AnUndoPointGivesTheMasterBackSampleForSample)
{
    // A 16-bit picture with fine noise, which a rounding codec would change.
    const QString path = m_work + "/Fein.tiff";
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, 96, 64);
    ASSERT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 64; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned x = 0; x < 96; ++x) {
            const unsigned n = (x * 2654435761u ^ y * 40503u) % 997u;
            line[x] = FIRGB16{WORD(10240 + n), WORD(20000 + 3 * n), WORD(x * 600 + n)};
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bitmap);

    OpenByDialog(path);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    const auto master = [this] {
        const CExposure* e = m_window->m_pExposureSeries->m_vExposures.front();
        return std::vector<uint16_t>(e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3);
    };
    // The picture as the series holds it after opening (a small one is
    // enlarged on loading, so it is compared with itself, not the file).
    const std::vector<uint16_t> opened = master();
    {
        CoutCapture quiet;
        m_window->setUndoAct->trigger();
    }
    ASSERT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(master(), opened) << "storing the point changed the picture";
    {
        CoutCapture quiet;
        m_window->getUndoAct->trigger();
    }
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(master(), opened) << "the point did not give the picture back";
}
