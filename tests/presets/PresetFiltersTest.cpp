// The category buttons, the search line and the search-tag combo, and the
// sizes of boxes and columns.
#include "PresetsDockFixture.h"

#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "tests/common/BuildPaths.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QResizeEvent>
#include <QTranslator>

namespace {
class PresetsFilterTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        // Two landscape presets share the tag of the natural one. One user preset carries a tag,
        // and the last factory file is categorised "User" with a capital letter.
        WriteFactory("010", "Klare Landschaft", "landscape", "Landschaft, Klar, Himmel");
        WriteFactory("020", "Warmer Abend", "natural", "Warm, weiches Licht");
        WriteFactory("030", "Tiefe Weite", "landscape", "Warm, weiches Licht");
        WriteUser("000000", "Meins A");
        WriteUser("000001", "Meins B", "Natürlich");
        Write(FactoryPath("lumvexvideopp_v2_040.ini"), "Gross geschrieben", "User");
    }
    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < dock->m_pSearchTagComboBox->count(); ++i)
            texts << dock->m_pSearchTagComboBox->itemText(i);
        return texts;
    }
    std::unique_ptr<HDRPresetsDockWidget> dock;
};
} // namespace

TEST_F(PresetsFilterTest, ButtonsCountTheirPresetsAndEmptyOnesAreDisabled)
{
    dock = MakeDock();
    // Counts follow categories: six presets in all, two user, one natural, two landscape.
    // Categories with no presets show no count.
    const char* texts[] = {"Alle: 6", "Benutzer: 2", "Natürlich: 1", "Surreal", "Landschaft: 2",
                           "Architektur", "Portrait", "Künstlerisch"};
    ASSERT_EQ(dock->m_FilterButtons.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dock->m_FilterButtons[i]->text(), texts[i]) << i;
        // Every button reports hidden because the dock itself is never shown.
        EXPECT_TRUE(dock->m_FilterButtons[i]->isHidden()) << i;
    }
    EXPECT_FALSE(dock->m_FilterButtons[3]->isEnabled());
    EXPECT_TRUE(dock->m_FilterButtons[4]->isEnabled());
    EXPECT_TRUE(dock->m_FilterButtons[0]->isChecked());
    EXPECT_EQ(dock->checkedFilterLabel(), "Alle");
    // "User" with a capital belongs to no button, only to all.
    dock->m_FilterButtons[1]->click();
    EXPECT_EQ(VisibleTitles(*dock), (QStringList{"Meins A", "Meins B"}));
    EXPECT_EQ(dock->checkedFilterLabel(), "Benutzer");
    dock->m_FilterButtons[0]->click();
    EXPECT_TRUE(VisibleTitles(*dock).contains("Gross geschrieben"));
    // With no button checked, the visibility pass shows nothing and the checked label is empty.
    dock->m_FilterButtons[0]->setChecked(false);
    dock->setAllVisibleStates();
    EXPECT_TRUE(VisibleTitles(*dock).isEmpty());
    EXPECT_EQ(dock->checkedFilterLabel(), "");
}

TEST_F(PresetsFilterTest, TagsFillTheComboOnceWithTheirWords)
{
    dock = MakeDock();
    // Two fixed entries come first. Then each distinct tag appears once, followed by its words.
    // The tag shared by two presets appears once, and the user preset's "Natürlich" comes last.
    EXPECT_EQ(ComboTexts(), (QStringList{"SearchTag Benutzer", "SearchTag leer", "Landschaft, Klar, Himmel",
                                         "Landschaft", "Klar", "Himmel", "Warm, weiches Licht", "Warm", "weiches",
                                         "Licht", "Natürlich"}));
    // m_SearchTags runs parallel to the combo entries, and the two fixed entries have empty tags.
    EXPECT_EQ(dock->m_SearchTags.mid(0, 3), (QStringList{"", "", "Landschaft, Klar, Himmel"}));
    EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);
    EXPECT_TRUE(dock->m_pSearchTagComboBox->itemIcon(0).isNull());
    // A whole tag and its separate words carry different icons.
    EXPECT_EQ(dock->m_pSearchTagComboBox->itemIcon(6).name(), "AddonItem");
    EXPECT_EQ(dock->m_pSearchTagComboBox->itemIcon(7).name(), "AddonItemPart");
}

TEST_F(PresetsFilterTest, SearchTextSelectsItsTagEntry)
{
    dock = MakeDock();
    struct Case
    {
        const char* text;
        int entry;
    };
    // Text equal to a whole tag selects that tag's entry, 6. A single word selects its word entry,
    // 8. A fragment that matches no entry selects 0. Empty text selects 1.
    for (const Case& c : {Case{"Warm, weiches Licht", 6}, Case{"weiches", 8}, Case{"wei", 0}, Case{"", 1}}) {
        dock->m_pSearchLineEdit->setText(c.text);
        EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), c.entry) << c.text;
    }
    // Picking entry 5 writes its word into the search line, which then filters the presets.
    dock->m_pSearchTagComboBox->setCurrentIndex(5);
    EXPECT_EQ(dock->m_pSearchLineEdit->text(), "Himmel");
    EXPECT_EQ(VisibleTitles(*dock), QStringList{"Klare Landschaft"});
    dock->m_pSearchTagComboBox->setCurrentIndex(1);
    EXPECT_EQ(dock->m_pSearchLineEdit->text(), "");
}

TEST_F(PresetsFilterTest, SearchFindsNamesAndTranslatedTagsRegardlessOfCase)
{
    QTranslator english;
    // Loads the English translation from the build's translations folder, so names and tags are
    // searched in translated form.
    ASSERT_TRUE(english.load("translation_en_GB", QString(build_paths::appFolder) + "/translations"));
    QCoreApplication::installTranslator(&english);
    dock = MakeDock();
    dock->m_pSearchLineEdit->setText("LAND");
    // "Klare Landschaft" by its English name, "Tiefe Weite" not at all.
    EXPECT_EQ(VisibleTitles(*dock), (QStringList{"Clear landscape"}));
    // The mixed-case query still matches through the translated tags.
    dock->m_pSearchLineEdit->setText("sKy");
    EXPECT_EQ(VisibleTitles(*dock), (QStringList{"Clear landscape"}));
    // Removed so that later tests see untranslated text.
    QCoreApplication::removeTranslator(&english);
}

TEST_F(PresetsFilterTest, TypingSwitchesToAllWithoutApplyingAnotherPreset)
{
    dock = MakeDock();
    int applied = 0;
    // Counts every preset the dock applies.
    QObject::connect(dock.get(), qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     [&](CPostProcessing*, HDRPresetGroupBox*) { ++applied; });
    // Choosing the landscape filter applies and selects the first preset shown, at index 0.
    dock->m_FilterButtons[4]->click();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(SelectedIndex(*dock), 0);
    // Typing switches the filter back to all but applies nothing new, so the count stays 1.
    dock->m_pSearchLineEdit->setText("Warm");
    EXPECT_TRUE(dock->m_FilterButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_FilterButtons[4]->isChecked());
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(VisibleTitles(*dock), (QStringList{"Warmer Abend", "Tiefe Weite"}));
    // A category click clears the search.
    dock->m_FilterButtons[2]->click();
    EXPECT_EQ(dock->m_pSearchLineEdit->text(), "");
    EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);
}

TEST_F(PresetsFilterTest, TheFirstVisibilityPassDoesNotArrangeTheFirstResizeDoes)
{
    dock = MakeDock();
    // Building the dock places no box in the layout and leaves s_bSkipFirstArrange false.
    EXPECT_EQ(dock->m_pPresetLayout->count(), 0);
    EXPECT_FALSE(HDRPresetsDockWidget::s_bSkipFirstArrange);
    // The first resize places all six boxes in the layout.
    QResizeEvent resize(QSize(332, 800), QSize(300, 700));
    QCoreApplication::sendEvent(dock.get(), &resize);
    EXPECT_EQ(dock->m_pPresetLayout->count(), 6);
}

TEST_F(PresetsDockTest, SizesFollowTheScreenWidth)
{
    WriteFactory("a", "Eins", "natural");
    WriteFactory("b", "Zwei", "natural");
    WriteFactory("c", "Drei", "natural");
    struct Case
    {
        int screen;
        QSize picture;
        const char* padding;
    };
    for (const Case& c : {Case{1920, {284, 207}, "padding-top: 10px;"}, Case{2560, {334, 245}, "padding-top: 10px;"},
                          Case{3840, {384, 282}, "padding-top: 13px;"}}) {
        m_screen.Set(c.screen);
        // Set to true before each dock is built. The previous test shows it reads false once a
        // dock has been made.
        HDRPresetsDockWidget::s_bSkipFirstArrange = true;
        auto dock = MakeDock();
        const HDRPresetGroupBox* box = dock->presetGroupBox(0);
        EXPECT_EQ(box->m_pImageLabel->size(), c.picture) << c.screen;
        EXPECT_EQ(box->styleSheet(), QString("QGroupBox {  %1  padding-bottom: -7px; }"
                                             "QGroupBox::title { subcontrol-origin: margin; left: 6px; }")
                                         .arg(c.padding))
            << c.screen;
        EXPECT_EQ(box->m_pImageLabel->m_iBorderWidth, 3);
        EXPECT_TRUE(box->m_pImageLabel->m_bKeepSelected);
    }
}

TEST_F(PresetsDockTest, ColumnsDockedAndFloating)
{
    for (const char* slug : {"a", "b", "c", "d"})
        WriteFactory(slug, slug, "natural");
    auto dock = MakeDock();
    dock->show();
    QCoreApplication::processEvents();
    // Returns the highest column index used by any layout item, plus one.
    auto columnsUsed = [&] {
        int columns = 0;
        for (int i = 0; i < dock->m_pPresetLayout->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            dock->m_pPresetLayout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            columns = std::max(columns, column + 1);
        }
        return columns;
    };
    dock->arrangePresetGroupBoxes();
    EXPECT_EQ(columnsUsed(), 1);
    const int boxWidth = dock->presetGroupBox(0)->width();
    dock->setFloating(true);
    // Seven pixels beyond one box's width still gives one column.
    dock->resize(boxWidth + 7, 600);
    dock->arrangePresetGroupBoxes();
    EXPECT_EQ(columnsUsed(), 1);
    // Lifts the width limit so the floating dock can be made wide enough for two columns.
    dock->setMaximumWidth(16777215);
    dock->resize(2 * (boxWidth + 8), 600);
    dock->arrangePresetGroupBoxes();
    // Two columns are checked only if the window really reached the requested width.
    if (dock->width() >= 2 * (boxWidth + 8)) {
        EXPECT_EQ(columnsUsed(), 2);
    }
}
