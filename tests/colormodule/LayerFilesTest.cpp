// The layer settings files: all layers saved to and loaded from a ".cml"
// file through the dialog's file dialogs.
#include "ColorModuleFixture.h"

#include "tests/common/FileBytes.h"

#include <QSettings>

using LayerFiles = ColorModuleFixture;

namespace {
QString cmlPath(const TempHome& home) { return home.Path() + "/Meine Layer.cml"; }
} // namespace

// Saving asks for a path once, with a save dialog. The file written there holds version 1.0, the
// layer count and one group per layer named by its index, each with 27 keys. The folder goes to
// lastsaveformat.ini for the next dialog.
TEST_F(LayerFiles, SavingTwoLayersWritesVersionCountAndGroups)
{
    AddLayers(2);
    Layer(0)->Settings().TakeSrcColor(QColor(0, 200, 0), QPointF(0.25, 0.5));
    Layer(1)->Settings().m_fDstValContrast = 0.75f;
    // The recorder answers the next file dialog with this path.
    m_dialogs.QueuePath(cmlPath(m_home));
    List()->OnSaveLayerSettings();
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::SaveFile);
    EXPECT_EQ(m_dialogs.requests[0].title, "Layer speichern");
    EXPECT_TRUE(m_dialogs.requests[0].startPath.endsWith("/Meine Layer"));
    EXPECT_EQ(m_dialogs.requests[0].filter, "*.cml");

    QSettings file(cmlPath(m_home), QSettings::IniFormat);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 0);
    EXPECT_EQ(file.value("Layer").toInt(), 2);
    EXPECT_EQ(file.childGroups(), (QStringList{"Layer0", "Layer1"}));
    for (const char* group : {"Layer0", "Layer1"}) {
        file.beginGroup(group);
        EXPECT_EQ(file.childKeys().size(), 27) << group;
        file.endGroup();
    }
    // The folder is remembered for the next dialog.
    QSettings last(m_home.UserFolder() + "lastsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(last.value("lastDialogPath").toString(), m_home.Path());
}

// Loading into a list that is not empty first asks a question. Once it is accepted and given the
// path, the list is replaced by the file's layers, here three by two. Colour settings, flags and
// pick positions come back as saved, and the list's last request carries 35.
TEST_F(LayerFiles, LoadingReproducesEveryValueAfterTheQuestion)
{
    AddLayers(2);
    Layer(0)->Settings().TakeSrcColor(QColor(0, 200, 0), QPointF(0.25, 0.5));
    Layer(1)->Settings().TakeSrcColor(QColor(200, 0, 200), QPointF(0.5, 0.75));
    Layer(1)->Settings().m_bShowSrcBaseCtrls = true;
    // The saved records are copied out before the list is cleared, as the reference for the loaded
    // ones.
    const QVector<ColorModule::SLayerSettings> saved = List()->GetLayerData();
    m_dialogs.QueuePath(cmlPath(m_home));
    List()->OnSaveLayerSettings();

    List()->Clear();
    // Three layers, so a load that appended or kept extra layers would show in the count of two.
    AddLayers(3);
    m_dialogs.requests.clear();
    m_dialogs.QueueAccept(true);
    m_dialogs.QueuePath(cmlPath(m_home));
    QSignalSpy spy(List(), &ColorModule::CColorControls::SigUpdate);
    List()->OnLoadLayerSettings();
    ASSERT_EQ(m_dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Layer laden");
    EXPECT_EQ(m_dialogs.requests[1].title, "Layer einladen");
    EXPECT_EQ(m_dialogs.requests[1].filter, "Layer (*.cml)");
    ASSERT_EQ(List()->Layers().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ColorModule::SLayerSettings& s = Layer(i)->Settings();
        EXPECT_TRUE(s.IsSameColorSettings(saved[i])) << i;
        EXPECT_EQ(s.m_bActive, saved[i].m_bActive);
        EXPECT_EQ(s.m_bSrcFirstSet, saved[i].m_bSrcFirstSet);
        EXPECT_EQ(s.m_bShowSrcBaseCtrls, saved[i].m_bShowSrcBaseCtrls);
        EXPECT_EQ(s.m_pntSrcImagePosRel, saved[i].m_pntSrcImagePosRel);
    }
    // A list that sent no request reads as 0 here, so the check fails instead of indexing an empty
    // spy.
    EXPECT_EQ(spy.count() > 0 ? spy.last().at(0).toUInt() : 0u, 35u);
}

// A count of 8 loads 6 layers. A major version of 2 or none at all, or a file that is not settings
// text, leaves the list alone and sends no request. A negative or unreadable count loads no layer,
// and values outside 0 to 1 load clamped.
TEST_F(LayerFiles, VersionsCountsAndDamagedFiles)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        int layers; // -1: the list is left as it was
    };
    // Binary junk with a zero byte inside: its length is the array's, less the terminator.
    static constexpr char junk[] = "\x01\xff[[[\n==\n\x00junk";
    // QByteArray(junk, sizeof junk - 1) keeps the zero byte inside, where building from the
    // pointer alone would stop at it.
    const Case cases[] = {
        {"eight layers give six", "VersionMajor=1\nLayer=8\n", 6},
        {"major version 2", "VersionMajor=2\nLayer=2\n", -1},
        {"no major version", "Layer=2\n", -1},
        {"negative count", "VersionMajor=1\nLayer=-3\n", 0},
        {"junk count", "VersionMajor=1\nLayer=many\n", 0},
        {"values out of range",
         "VersionMajor=1\nLayer=1\n[Layer0]\nm_fSrcHueMin=7\nm_fDstSat=-2\nm_bActive=true\nm_fDstHue=zz\n", 1},
        {"junk", QByteArray(junk, sizeof junk - 1), -1},
    };
    for (const Case& c : cases) {
        List()->Clear();
        // Each case starts from one fresh layer, so a rejected file must leave exactly that one.
        AddLayers(1);
        ASSERT_TRUE(WriteFileBytes(cmlPath(m_home), c.text)) << c.what;
        m_dialogs.requests.clear();
        m_dialogs.QueueAccept(true);
        m_dialogs.QueuePath(cmlPath(m_home));
        QSignalSpy spy(List(), &ColorModule::CColorControls::SigUpdate);
        List()->OnLoadLayerSettings();
        EXPECT_EQ(m_dialogs.requests.size(), 2u) << c.what; // the question and the file dialog, nothing more
        EXPECT_EQ(List()->Layers().size(), c.layers < 0 ? 1 : c.layers) << c.what;
        if (c.layers < 0) {
            EXPECT_EQ(spy.count(), 0) << c.what;
        }
        // Every loaded layer keeps these three values between 0 and 1, whether the stored value
        // was clamped, unreadable or missing.
        for (int i = 0; i < List()->Layers().size(); ++i) {
            const ColorModule::SLayerSettings& s = Layer(i)->Settings();
            for (float v : {s.m_fSrcHueMin, s.m_fDstSat, s.m_fDstHue})
                EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << c.what;
        }
    }
    // The last case: the junk file kept the fresh layer as it was.
    EXPECT_EQ(Layer(0)->Settings().m_fSrcHueMin, ColorModule::SLayerSettings().m_fSrcHueMin);
}

// Out-of-range numbers clamp: a hue minimum of 7 loads as 1.0 and a saturation of -2 as 0.0. The
// unreadable "zz" leaves the hue at its default.
TEST_F(LayerFiles, OutOfRangeValuesLoadClamped)
{
    ASSERT_TRUE(WriteFileBytes(cmlPath(m_home),
                               "VersionMajor=1\nLayer=1\n[Layer0]\nm_fSrcHueMin=7\nm_fDstSat=-2\nm_fDstHue=zz\n"));
    m_dialogs.QueuePath(cmlPath(m_home));
    List()->OnLoadLayerSettings();
    // Loading into an empty list asks no question.
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    ASSERT_EQ(List()->Layers().size(), 1);
    EXPECT_EQ(Layer(0)->Settings().m_fSrcHueMin, 1.0f);
    EXPECT_EQ(Layer(0)->Settings().m_fDstSat, 0.0f);
    EXPECT_EQ(Layer(0)->Settings().m_fDstHue, ColorModule::SLayerSettings().m_fDstHue);
}

// A declined question ends the load before any file dialog, so only one request is recorded. An
// empty path from the file dialog cancels both load and save, leaving the list and the disk
// unchanged.
TEST_F(LayerFiles, DeclinedQuestionOrCancelledDialogChangesNothing)
{
    AddLayers(2);
    m_dialogs.QueueAccept(false);
    List()->OnLoadLayerSettings();
    EXPECT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(List()->Layers().size(), 2);
    m_dialogs.QueueAccept(true);
    m_dialogs.QueuePath(QString());
    List()->OnLoadLayerSettings();
    EXPECT_EQ(List()->Layers().size(), 2);
    m_dialogs.QueuePath(QString());
    List()->OnSaveLayerSettings();
    EXPECT_FALSE(QFile::exists(cmlPath(m_home)));
}
