// The start of the main window over add-on packages installed in the
// per-user folder: the constructor cleans up and loads the add-on table, and
// the window answers the table's values.
#include "MainRoadFixture.h"

#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/AddonPackages.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

class AddonStartTest : public MainRoadFixture
{
protected:
    // Writes one package into the per-user add-on folders: a .praddon INI with name, family 20,
    // version 1.16 and the given build, the XML it names, a 64-byte texture, a preset INI, and a
    // file list (<base>.ini) that names these four files. textureFlag is the key that is set to
    // true, and the default build is 3607.
    void Install(const QString& base, const QString& textureFlag, const QString& buildVersion = "3607")
    {
        const QString a = AddonFolder(m_home.UserFolder());
        ASSERT_TRUE(QDir().mkpath(AddonTexturesFolder(m_home.UserFolder())));
        ASSERT_TRUE(QDir().mkpath(AddonXmlFolder(m_home.UserFolder())));
        ASSERT_TRUE(QDir().mkpath(AddonSettingsFolder(m_home.UserFolder())));
        {
            // The inner scope ends the QSettings, which writes the INI to disk. The file list
            // below reads the .praddon's size, so that size must be the written one.
            QSettings s(a + base + ".praddon", QSettings::IniFormat);
            s.setValue("Addon/name", base);
            s.setValue("Addon/family", 20);
            s.setValue("Addon/majorversion", 1);
            s.setValue("Addon/minorversion", 16);
            s.setValue("Addon/buildversion", buildVersion);
            s.setValue("Addon/ppxml", base + ".xml");
            s.setValue("Addon/presets", base + "_");
            // The test below expects "textures_3d" to come back as b3d and "textures_2d" as b2d.
            s.setValue("Addon/" + textureFlag, true);
        }
        Write(AddonXmlFolder(m_home.UserFolder()) + base + ".xml", "<x/>");
        const QString texture = AddonTexturesFolder(m_home.UserFolder()) + base + ".dat";
        Write(texture, QByteArray(64, 't'));
        // A preset of the package, written through the stack's own writer.
        const QString preset = AddonSettingsFolder(m_home.UserFolder()) + base + "_one.ini";
        CPostProcessing presetStack;
        // This display name is the group box title that the presets dock shows, which the test
        // looks for as "Paket <base>".
        presetStack.setDisplayName("Paket " + base);
        presetStack.setCategory("natural");
        SPPOperator entry;
        entry.Kernel = "MP_calcPixelTMfattal";
        for (int i = 0; i < 5; ++i)
            entry.Params << SPPParameter();
        presetStack.operators() << entry;
        ASSERT_TRUE(presetStack.savePresetTo(preset, false));
        // The sizes match what was written above: the XML "<x/>" is 4 bytes and the texture is 64.
        // The preset's size is given as 0.
        const QList<SAddonFileEntry> entries{
            {a + base + ".praddon", true, qint32(QFileInfo(a + base + ".praddon").size()), true, true},
            {AddonXmlFolder(m_home.UserFolder()) + base + ".xml", true, 4, true, true},
            {preset, true, 0, false, false},
            {texture, true, 64, false, true}};
        ASSERT_TRUE(WriteAddonFileList(a + base + ".ini", entries));
    }

    // Destroys the old window before building the new one, so only the new constructor runs the
    // add-on start. Returns everything both printed to standard output.
    std::string Restart()
    {
        CoutCapture log;
        m_window.reset();
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        return log.Text();
    }
};

} // namespace

TEST_F(AddonStartTest, AnInstalledPackageIsLoadedAtTheNextStart)
{
    Install("Bar", "textures_3d");
    Install("Foo", "textures_2d");
    // The same package with build 3608; the start logs it as rejected.
    Install("Newer", "textures_2d", "3608");
    // A texture that no file list names; the start is expected to delete it.
    Write(AddonTexturesFolder(m_home.UserFolder()) + "orphan.jpg", "x");
    const std::string log = Restart();
    EXPECT_NE(log.find(" Addon 'Foo' accepted"), std::string::npos) << log;
    EXPECT_NE(log.find(" Addon 'Newer' rejected"), std::string::npos);
    EXPECT_LT(log.find("Loading Addons..."), log.find(" ms - AddonLoadAllInformation"));
    EXPECT_FALSE(QFileInfo::exists(AddonTexturesFolder(m_home.UserFolder()) + "orphan.jpg"));

    // As these checks show, slots 0, 1 and 2 hold Bar, Foo and Newer in the order they were
    // installed.
    EXPECT_TRUE(m_window->isAddonActive(0));
    EXPECT_TRUE(m_window->addonInfo(0).b3d);
    EXPECT_FALSE(m_window->addonInfo(0).b2d);
    EXPECT_TRUE(m_window->isAddonActive(1));
    EXPECT_EQ(m_window->addonPpXml(1), "Foo.xml");
    EXPECT_EQ(m_window->addonPresets(1), "Foo_");
    EXPECT_TRUE(m_window->addonInfo(1).b2d);
    EXPECT_FALSE(m_window->isAddonActive(2));
    // The rejected package stays in its slot with status 1 and is not active.
    EXPECT_EQ(m_window->addonInfo(2).iStatus, 1);

    // The presets dock reads the accepted packages' presets only.
    QStringList titles;
    for (const HDRPresetGroupBox* box : m_window->m_pPresetsDockWidget->m_PresetGroupBoxes)
        titles << box->title();
    EXPECT_TRUE(titles.contains("Paket Foo")) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains("Paket Bar"));
    EXPECT_FALSE(titles.contains("Paket Newer"));

    // Indexes outside the table, 128 and -1, give an inactive slot, an empty XML name, not
    // accepted, and family -1.
    EXPECT_FALSE(m_window->isAddonActive(128));
    EXPECT_FALSE(m_window->isAddonActive(-1));
    EXPECT_TRUE(m_window->addonPpXml(-1).isEmpty());
    EXPECT_FALSE(m_window->addonInfo(-1).bAccepted);
    EXPECT_EQ(m_window->addonInfo(128).iFamily, -1);
}
