// options.ini: the defaults written at the first start, loading, applying and
// the OpenCL choice across restarts.
#include "OptionsDialogSupport.h"

#include "engine/core/MP_Maths.h"
#include "model/ModelState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/DialogRecorder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <functional>

TEST_F(OptionsDialogTest, FirstConstructionWritesTheDefaults)
{
    // The fixture's fresh user folder has no options.ini yet, so everything checked below was
    // written by the constructor alone.
    ASSERT_FALSE(QFile::exists(IniPath()));
    HDROptionsWindow options(nullptr);
    EXPECT_EQ(StoredKeys().size(), 51);
    // Empty paths and editor entries are stored as empty strings rather than left out. This is
    // part of what makes the count 51.
    for (const char* key : {"paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets",
                            "external/editor", "external/editor12", "external/exportprefix"})
        EXPECT_EQ(Stored(key).toString(), "") << key;
    EXPECT_EQ(Stored("external/saveformat").toInt(), 2);
    EXPECT_EQ(Stored("external/exportsuffix").toString(), "LUMVEX Video");
    EXPECT_EQ(Stored("external/editorname5").toString(), "---");
    EXPECT_DOUBLE_EQ(Stored("gamma/value").toDouble(), 2.2);
    // The on/off settings are stored as 2 for on and 0 for off, as the tool-tip cases in the
    // loading test confirm.
    EXPECT_EQ(Stored("OpenCL/activated").toInt(), 2);
    EXPECT_TRUE(Stored("compression/undosave").toBool());
    EXPECT_EQ(Stored("compression/undoamountindex").toInt(), 5);
    EXPECT_EQ(Stored("ToolTips/enabled").toInt(), 2);
    EXPECT_EQ(Stored("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
    EXPECT_EQ(Stored("automatics/m_pAutoFirstImageComboBox").toInt(), 1);
    for (const char* key : {"automatics/m_pAutoSafeBoxCheckBox", "automatics/m_pAutoInfoBoxCheckBox",
                            "automatics/m_pAutoRawDevOnImportCheckBox"})
        EXPECT_TRUE(Stored(key).toBool()) << key;
    for (const char* key : {"automatics/m_pAutoUndoRAWCheckBox", "automatics/m_pAutoUndoHDRpaintCheckBox",
                            "automatics/m_pAutoUndoStencilCheckBox", "automatics/m_pAutoUndoSelectivePaintCheckBox",
                            "automatics/m_pAutoUndoColorModuleCheckBox"})
        EXPECT_FALSE(Stored(key).toBool()) << key;
    // Floats are plain numbers in the file.
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Gamma must appear as the plain text 2.2 and not as a QSettings @Variant blob. This keeps the
    // file readable by hand.
    EXPECT_TRUE(text.contains("value=2.2\n"));
    EXPECT_FALSE(text.contains("@Variant"));
}

TEST_F(OptionsDialogTest, AnExistingFileIsShownAndWrittenBackInFull)
{
    WriteIni({{"paths/results", m_home.Path()},
              {"gamma/value", 1.8},
              {"ToolTips/enabled", 0},
              {"external/exportprefix", "Mine"},
              {"stale/key", 1}});
    HDROptionsWindow options(nullptr);
    EXPECT_EQ(options.m_pPathLineEdit[3]->text(), m_home.Path());
    EXPECT_DOUBLE_EQ(options.m_pGammaSpinBox->value(), 1.8);
    EXPECT_FALSE(options.m_pToolTipsCheckBox->isChecked());
    EXPECT_EQ(options.m_pExportPrefixLineEdit->text(), "Mine");
    // Loading rewrites the file with the full set of known keys, so the unknown key is gone and
    // the count stays at 51.
    EXPECT_EQ(StoredKeys().size(), 51);
    EXPECT_FALSE(StoredKeys().contains("stale/key"));
    EXPECT_EQ(Stored("paths/results").toString(), m_home.Path());
    EXPECT_EQ(Stored("ToolTips/enabled").toInt(), 0);
    // Filling the widgets from the file does not count as a user change, so Apply stays disabled.
    EXPECT_FALSE(options.m_pApplyButton->isEnabled());
}

TEST_F(OptionsDialogTest, LoadingFillsWhatTheFileHoldsAndKeepsTheRest)
{
    struct SCase
    {
        const char* name;
        std::vector<std::pair<QString, QVariant>> values;
        std::function<void(HDROptionsWindow&)> check;
    };
    const QString results = m_home.Path();
    // Each case runs with a fresh file, because WriteIni clears it first. Every key the case
    // leaves out must keep its default.
    const std::vector<SCase> cases = {
        {"only results",
         {{"paths/results", results}},
         [&](HDROptionsWindow& o) {
             for (int i : {0, 1, 2, 4})
                 EXPECT_EQ(o.m_pPathLineEdit[i]->text(), "") << i;
             EXPECT_EQ(o.m_pPathLineEdit[3]->text(), results);
             EXPECT_EQ(o.m_pExternalPathLineEdit[0]->text(), "");
             EXPECT_TRUE(o.m_pAutoInfoBoxCheckBox->isChecked());
             EXPECT_FALSE(o.m_pGammaViewCheckBox->isChecked());
             // The model's gamma-view switch follows the check box as soon as the file is loaded,
             // without any apply.
             EXPECT_FALSE(ModelState::ViewGamma());
             EXPECT_EQ(o.m_pExportSuffixLineEdit->text(), "LUMVEX Video");
             EXPECT_EQ(o.m_pExportFormatComboBox->currentIndex(), 2);
             EXPECT_EQ(o.m_pProgressBarComboBox->currentIndex(), 3);
             EXPECT_EQ(o.m_pUndoMaxAmount->currentIndex(), 5);
             EXPECT_TRUE(o.m_pAutoRawDevOnImportCheckBox->isChecked());
         }},
        {"editor index 7",
         {{"external/index", 7}},
         [](HDROptionsWindow& o) {
             // A stored index of 7 is not taken over. The selection stays at slot 0.
             EXPECT_EQ(o.m_iExternalIndex, 0);
             EXPECT_TRUE(o.m_pExternalCheckBox[0]->isChecked());
             EXPECT_FALSE(o.m_pExternalCheckBox[7]->isChecked());
         }},
        {"tool tips 2", {{"ToolTips/enabled", 2}}, [](HDROptionsWindow& o) { EXPECT_TRUE(o.m_pToolTipsCheckBox->isChecked()); }},
        {"tool tips 0", {{"ToolTips/enabled", 0}}, [](HDROptionsWindow& o) { EXPECT_FALSE(o.m_pToolTipsCheckBox->isChecked()); }},
        {"undo amount 5", {{"compression/undoamountindex", 5}}, [](HDROptionsWindow& o) { EXPECT_EQ(o.maxUndoLevels(), 134217727); }},
        {"undo amount 2", {{"compression/undoamountindex", 2}}, [](HDROptionsWindow& o) { EXPECT_EQ(o.maxUndoLevels(), 10); }},
        {"undo amount 9 keeps the default",
         {{"compression/undoamountindex", 9}, {"ProgressBar/m_pProgressBarComboBox", 17}, {"external/saveformat", -1}},
         [](HDROptionsWindow& o) {
             EXPECT_EQ(o.m_pUndoMaxAmount->currentIndex(), 5);
             EXPECT_EQ(o.m_pProgressBarComboBox->currentIndex(), 3);
             EXPECT_EQ(o.m_pExportFormatComboBox->currentIndex(), 2);
         }},
        {"gamma view", {{"gamma/view", true}}, [](HDROptionsWindow& o) {
             EXPECT_TRUE(o.m_pGammaViewCheckBox->isChecked());
             EXPECT_TRUE(ModelState::ViewGamma());
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.values);
        HDROptionsWindow options(nullptr);
        c.check(options);
        // Every load writes back the full set of 51 keys, whatever the case's file held.
        EXPECT_EQ(StoredKeys().size(), 51);
    }
    // The next apply stores the selection that loading made, not the stored one.
    WriteIni({{"external/index", 7}});
    HDROptionsWindow options(nullptr);
    options.applyClicked();
    // Apply writes back the 0 that loading chose, not the stored 7.
    EXPECT_EQ(Stored("external/index").toInt(), 0);
}

TEST_F(OptionsDialogTest, AFileOfGarbageBehavesLikeAFileWithoutKeys)
{
    {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray garbage;
        // The bytes are a fixed pattern computed from the loop counter, so each run writes the
        // same 4096 bytes.
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 151 + 7) & 0xFF));
        file.write(garbage);
    }
    // QSettings reads no usable keys from this file. The dialog falls back to its defaults and
    // replaces the file with a valid one of 51 keys.
    HDROptionsWindow options(nullptr);
    EXPECT_EQ(options.m_pPathLineEdit[0]->text(), "");
    EXPECT_EQ(options.m_pExportSuffixLineEdit->text(), "LUMVEX Video");
    EXPECT_TRUE(options.m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_TRUE(options.m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(options.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_EQ(StoredKeys().size(), 51);
}

TEST_F(OptionsDialogTest, TheOpenCLChoiceSurvivesRestarts)
{
    {
        // Force mode 0 comes from the fixture, so the box can be changed. A stored 0 unchecks it
        // and sets force mode 1 in the engine.
        WriteIni({{"OpenCL/activated", 0}});
        HDROptionsWindow options(nullptr);
        EXPECT_TRUE(options.m_pOpenCLCheckBox->isEnabled());
        EXPECT_FALSE(options.m_pOpenCLCheckBox->isChecked());
        EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
        EXPECT_EQ(Stored("OpenCL/activated").toInt(), 0);

        options.m_pOpenCLCheckBox->setChecked(true);
        // Applying with the box checked sets force mode 0 and stores 2.
        options.applyClicked();
        EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
        EXPECT_EQ(Stored("OpenCL/activated").toInt(), 2);
    }
    for (int stored : {0, 2}) {
        WriteIni({{"OpenCL/activated", stored}});
        // Force mode 1 before construction makes the box disabled and unchecked, and the GPU group
        // renamed and hidden.
        MP_UI_SetCalcForceMode(1);
        HDROptionsWindow options(nullptr);
        EXPECT_FALSE(options.m_pOpenCLCheckBox->isEnabled());
        EXPECT_FALSE(options.m_pOpenCLCheckBox->isChecked());
        QGroupBox* openCLGroup = nullptr;
        for (QGroupBox* g : options.m_pProgramPage->findChildren<QGroupBox*>())
            if (g->title().startsWith("GPU Beschleunigung"))
                openCLGroup = g;
        ASSERT_NE(openCLGroup, nullptr);
        EXPECT_EQ(openCLGroup->title(), "GPU Beschleunigung (OpenCL nicht verfügbar)");
        EXPECT_TRUE(openCLGroup->isHidden());
        // In this state neither loading nor applying touches the stored choice, so the user's
        // choice survives until a device is available again.
        EXPECT_EQ(Stored("OpenCL/activated").toInt(), stored);
        options.applyClicked();
        EXPECT_EQ(Stored("OpenCL/activated").toInt(), stored);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    }
    // Without a stored choice and without a device the box stands for "on".
    QFile::remove(IniPath());
    MP_UI_SetCalcForceMode(1);
    HDROptionsWindow options(nullptr);
    // With no file and force mode 1, construction writes 2.
    EXPECT_EQ(Stored("OpenCL/activated").toInt(), 2);
}

TEST_F(OptionsDialogTest, ApplyPushesTheUndoFlagGammaAndTheModelSwitches)
{
    HDROptionsWindow options(nullptr);
    options.m_pUndoSaveCheckBox->setChecked(false);
    options.m_pGammaSpinBox->setValue(1.5);
    options.m_pMultithreadCompressionCheckBox->setChecked(false);
    options.m_pGammaViewCheckBox->setChecked(true);
    // Each edit above enables Apply.
    EXPECT_TRUE(options.m_pApplyButton->isEnabled());
    options.applyClicked();
    EXPECT_TRUE(options.m_bApplied);
    EXPECT_FALSE(options.m_pApplyButton->isEnabled());
    // Apply passes the undo flag to the engine as 0 or 1, and the gamma value as a float.
    EXPECT_EQ(MP_UI_GetUndoSave(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 1.5f);
    EXPECT_FALSE(ModelState::ParallelChunkWrites());
    EXPECT_TRUE(ModelState::ViewGamma());
    // The second round sets every switch back, so both directions are tested.
    options.m_pUndoSaveCheckBox->setChecked(true);
    options.m_pMultithreadCompressionCheckBox->setChecked(true);
    options.m_pGammaViewCheckBox->setChecked(false);
    options.applyClicked();
    EXPECT_EQ(MP_UI_GetUndoSave(), 1);
    EXPECT_TRUE(ModelState::ParallelChunkWrites());
    EXPECT_FALSE(ModelState::ViewGamma());
}

TEST_F(OptionsDialogTest, TheShippedLanguagesAreListedAndTheChoiceLandsInLanguageIni)
{
    // The list of languages comes from the translation files in the application folder of the
    // build.
    UseAppFolder();
    CProgramState::Instance()->m_strLocale = "en_US";
    // The current locale en_US preselects the third entry, at index 2.
    HDROptionsWindow options(nullptr);
    GUI::CComboBox* languages = options.m_pLanguageComboBox;
    ASSERT_EQ(languages->count(), 3);
    const QStringList names = {"Deutsch", "English GB", "English US"};
    const QStringList codes = {"de_DE", "en_GB", "en_US"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(languages->itemText(i), names[i]);
        EXPECT_EQ(languages->itemData(i).toString(), codes[i]);
    }
    EXPECT_EQ(languages->currentIndex(), 2);
    options.show();
    EXPECT_FALSE(options.m_pApplyButton->isEnabled());
    // The recorder is created just before the change, so it catches only the restart message. That
    // message appears as soon as the selection changes, not when Apply is pressed.
    DialogRecorder dialogs;
    languages->setCurrentIndex(1);
    EXPECT_TRUE(options.m_pApplyButton->isEnabled());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].text, "Messagebox Erfordert einen Neustart des Programms.");
    // Apply writes the locale to language.ini and updates CProgramState's m_strLocale.
    options.applyClicked();
    EXPECT_EQ(QSettings(m_home.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
              "en_GB");
    EXPECT_EQ(CProgramState::Instance()->m_strLocale, "en_GB");
    options.close();
}

TEST_F(OptionsDialogTest, WithoutTranslationsOnlyEnglishGBIsOffered)
{
    // The working folder is moved to the home folder, where no translations exist. Only the en_GB
    // entry remains.
    QDir::setCurrent(m_home.Path());
    HDROptionsWindow options(nullptr);
    ASSERT_EQ(options.m_pLanguageComboBox->count(), 1);
    EXPECT_EQ(options.m_pLanguageComboBox->itemText(0), "English GB");
    EXPECT_EQ(options.m_pLanguageComboBox->itemData(0).toString(), "en_GB");
}
