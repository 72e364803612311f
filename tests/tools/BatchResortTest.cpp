// The resort mode: the name mask's characters and names, the copy run with
// its sub-folders, the originals' deletion, and the warning when it is
// switched on.
#include "BatchRunFixture.h"

#include "tests/common/MessageBoxFacts.h"

#include "tools/HDRBatchResort.h"

#include <QCheckBox>

// Each case is traced through batchResortName(mask, series, image). The first run of # takes the
// series number and the second takes the image number, each padded with zeros to the run's width.
// A mask without runs gets _001_01 appended, and a mask with a single run gets _01 appended; for
// example, "Urlaub_####" becomes "Urlaub_0001_01".
TEST(BatchResortNames, MaskToName)
{
    struct Case
    {
        const char* mask;
        int series;
        int image;
        const char* expected;
    };
    const Case cases[] = {
        {"Name_###_##", 1, 1, "Name_001_01"},
        {"Bild", 1, 1, "Bild_001_01"},
        {"Urlaub_####", 1, 1, "Urlaub_0001_01"},
        {"", 1, 1, "_001_01"},
        {"Name_###_##", 12, 3, "Name_012_03"},
        {"#", 1234, 5, "1234_05"},           // a number wider than its run is not cut
        {"A#B##C###", 7, 8, "A7B08C000"},     // a third run prints 0
        {"%s%n_##", 2, 4, "%s%n_02_04"},      // the mask never reaches a formatter
    };
    for (const Case& c : cases)
        EXPECT_EQ(batchResortName(c.mask, c.series, c.image).toStdString(), c.expected) << c.mask;
}

class BatchResort : public BatchRunFixture
{
protected:
    // Switches the window into resort mode and fills in its options. The resort check box is set
    // first and the visibility refreshed before the resort-only controls are filled.
    void ResortMode(bool subfolders, bool deleteOriginals, const QString& mask)
    {
        B().m_pResortCheckBox->setChecked(true);
        B().updateOptionVisibility();
        B().m_pSubfolderCheckBox->setChecked(subfolders);
        B().m_pDeleteOriginalsCheckBox->setChecked(deleteOriginals);
        B().m_pNameMaskEdit->setText(mask);
        B().m_pTargetPathEdit->setText(m_target);
    }
    // Writes a file in the work folder whose content is its own name, so reading a copy shows
    // which source it came from.
    QString File(const QString& name)
    {
        const QString path = m_work + "/" + name;
        Write(path, name.toUtf8());
        return path;
    }
};

TEST_F(BatchResort, TypedMaskKeepsOnlyAllowedCharacters)
{
    B().m_pResortCheckBox->setChecked(true);
    B().updateOptionVisibility();
    struct Case
    {
        const char* typed;
        const char* expected;
    };
    // Dots, percent signs, slashes, backslashes and non-ASCII letters each become an underscore.
    // Space, parentheses, +, #, &, $ and - are kept.
    for (const Case& c : {Case{"Rizi.2024", "Rizi_2024"}, Case{"50%", "50_"}, Case{"a/b\\c", "a_b_c"},
                          Case{"Ä (1)+#&$-", "_ (1)+#&$-"}}) {
        // The edit is cleared and focused so that the simulated keys land in it alone.
        B().m_pNameMaskEdit->clear();
        B().m_pNameMaskEdit->setFocus();
        QTest::keyClicks(B().m_pNameMaskEdit, QString::fromUtf8(c.typed));
        QTest::keyClick(B().m_pNameMaskEdit, Qt::Key_Return);
        EXPECT_EQ(B().m_pNameMaskEdit->text().toStdString(), c.expected) << c.typed;
    }
    // The default button restores the standard mask.
    QTest::mouseClick(B().m_pNameMaskDefaultButton, Qt::LeftButton);
    EXPECT_EQ(B().m_pNameMaskEdit->text(), "Name_###_##");
}

TEST_F(BatchResort, SwitchingTheModeOnWarns)
{
    MessageBoxFactsRecorder boxes(true);
    // The check box is made visible so that the simulated click reaches it.
    B().m_pResortCheckBox->setVisible(true);
    QTest::mouseClick(B().m_pResortCheckBox, Qt::LeftButton);
    // Switching the mode on brings up exactly one warning with a single Ok button, and the name
    // mask edit appears with it.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Warnung");
    EXPECT_EQ(boxes.boxes[0].text, "Batch Dateisortierung wurde aktiviert.");
    EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.boxes[0].buttons, QStringList{"Ok"});
    // isVisibleTo judges visibility relative to the batch window, whether or not the window itself
    // is shown.
    EXPECT_TRUE(B().m_pNameMaskEdit->isVisibleTo(&B()));
    QTest::mouseClick(B().m_pResortCheckBox, Qt::LeftButton);
    EXPECT_EQ(boxes.boxes.size(), 1u) << "switching it off asks nothing";
    EXPECT_FALSE(B().m_pNameMaskEdit->isVisibleTo(&B()));
}

TEST_F(BatchResort, SeriesLandInTheirSubfoldersNewestFirst)
{
    const QStringList oldest = {File("o1.jpg"), File("o2.tif")};
    const QStringList middle = {File("m1.png")};
    const QStringList newest = {File("n1.jpg"), File("n2.jpg"), File("n3.JPG")};
    // Series are added oldest first, but numbering runs the other way, so Neu gets 001 and Alt
    // gets 003.
    AddSeries("Alt", oldest);
    AddSeries("Mitte", middle);
    AddSeries("Neu", newest);
    ResortMode(true, false, "Name_###_##");
    ProgressRecorder progress;
    ASSERT_TRUE(StartAndWait());
    // Each copy is read back. Subfolders carry the series names, image numbers follow the file
    // order within a series, and each extension keeps its case, as n3.JPG shows.
    const struct
    {
        const char* path;
        const char* content;
    } expected[] = {
        {"Neu/Name_001_01.jpg", "n1.jpg"},   {"Neu/Name_001_02.jpg", "n2.jpg"}, {"Neu/Name_001_03.JPG", "n3.JPG"},
        {"Mitte/Name_002_01.png", "m1.png"}, {"Alt/Name_003_01.jpg", "o1.jpg"}, {"Alt/Name_003_02.tif", "o2.tif"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Read(m_target + "/" + e.path), QByteArray(e.content)) << e.path;
    for (const QString& source : oldest + middle + newest)
        EXPECT_TRUE(QFile::exists(source)) << "kept without the delete option";
    // After a finished run the series list and the source path are emptied and resort mode is
    // switched off.
    EXPECT_TRUE(B().m_vRunSeries.isEmpty());
    EXPECT_TRUE(B().m_pSourcePathEdit->text().isEmpty());
    EXPECT_FALSE(B().m_pResortCheckBox->isChecked());
}

// A destination that already exists is left untouched, and its source is neither copied nor
// deleted. An unchecked series still uses up its number 002 but writes nothing, so the oldest
// series lands at 003.
TEST_F(BatchResort, ExistingDestinationsStayAndUncheckedSeriesKeepTheirNumber)
{
    const QString oldest = File("o1.jpg");
    const QString middle = File("m1.jpg");
    const QString newest = File("n1.jpg");
    AddSeries("Alt", {oldest});
    QGroupBox* unchecked = AddSeries("Mitte", {middle});
    AddSeries("Neu", {newest});
    unchecked->setChecked(false);
    Write(m_target + "/Bild_001_01.jpg", "there before");
    ResortMode(false, true, "Bild");
    ASSERT_TRUE(StartAndWait());
    EXPECT_EQ(Read(m_target + "/Bild_001_01.jpg"), QByteArray("there before"));
    EXPECT_TRUE(QFile::exists(newest)) << "not copied, so not deleted";
    EXPECT_FALSE(QFile::exists(m_target + "/Bild_002_01.jpg"));
    EXPECT_TRUE(QFile::exists(middle));
    EXPECT_EQ(Read(m_target + "/Bild_003_01.jpg"), QByteArray("o1.jpg"));
    EXPECT_FALSE(QFile::exists(oldest)) << "deleted after its copy succeeded";
    // The unchecked series' group box is hidden after the run.
    EXPECT_TRUE(unchecked->isHidden());
}

TEST_F(BatchResort, CopyRunWithoutTheWindow)
{
    const QString a = File("a.jpg");
    const QString b = File("b.jpg");
    // Each series is a name, its files and a checked flag. Zwei, added last, is the newest and
    // gets series number 01.
    QVector<SBatchResortSeries> series = {{"Eins", {a}, true}, {"Zwei", {b}, true}};
    SBatchResortOptions options;
    options.targetFolder = m_target;
    options.mask = "../x/##";
    options.subfolders = false;
    std::vector<int> done;
    // With two single-file series the run returns 2, and the callback receives 1 and then 0.
    EXPECT_EQ(runBatchResort(series, options, [&](int d) { done.push_back(d); }), 2);
    EXPECT_EQ(done, (std::vector<int>{1, 0}));
    // The mask is cleaned on the way: nothing leaves the target folder.
    EXPECT_EQ(Read(m_target + "/___x_01_01.jpg"), QByteArray("b.jpg"));
    EXPECT_EQ(Read(m_target + "/___x_02_01.jpg"), QByteArray("a.jpg"));
}
