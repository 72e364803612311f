/*
 * Tests how the dock reads its operator catalogue XML: which operator elements it offers, what
 * each descriptor holds, how type words group and sort into the tone-mapping and post-process
 * lists, how kernel ids map to catalogue indices, and what it prints while reading. Most tests
 * build a dock from fixture XML through DockWith inside a CoutCapture, so the per-element timing
 * summary is either checked or kept off the test output. The built-in catalogue tests point
 * builtInCataloguePath at the saved path, or at a path with no file, and construct the dock
 * directly.
 */
#include "PPCatalogueFixture.h"

#include "postprocessing/HDRPostProcessListWidget.h"
#include "postprocessing/HDRTonemappingListWidget.h"
#include "platform/Helper_StableHash.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QStackedWidget>

#include <regex>
#include <sstream>

namespace {
// One offer case: the attribute text put into an operator element, and whether the dock must
// accept that operator.
struct SOfferCase
{
    const char* attributes;
    bool offered;
};

// Splits captured text at newlines with the newline characters removed; text ending in a newline
// yields no empty last line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}
} // namespace

TEST_F(PPDockTest, OnlyVisibleOneAndVersionTwoOrLowerAreOffered)
{
    // An operator is offered only when visible is exactly "1". A version above 2 refuses it, while
    // a version that is absent, negative or not a number is accepted; "true" and an absent visible
    // both refuse.
    const SOfferCase cases[] = {
        {"visible=\"1\" version=\"2\"", true},  {"visible=\"1\"", true},
        {"visible=\"1\" version=\"abc\"", true}, {"visible=\"1\" version=\"-5\"", true},
        {"visible=\"1\" version=\"3\"", false},  {"visible=\"true\" version=\"0\"", false},
        {"visible=\"0\" version=\"0\"", false},  {"version=\"0\"", false},
    };
    for (const SOfferCase& c : cases) {
        const QString xml = QString("<operator %1 name=\"Probe\" kernel=\"MP_calcPixelProbe\" type=\"color\"/>")
                                .arg(c.attributes);
        // Captures the summary the dock prints while building, so it does not clutter the test
        // output.
        CoutCapture quiet;
        auto dock = DockWith(QStringList{xml});
        // Operator count, parameter pages and list rows must agree in every case: one each when
        // offered, none otherwise.
        EXPECT_EQ(dock->operatorCount(), c.offered ? 1 : 0) << c.attributes;
        EXPECT_EQ(dock->parameterStack()->count(), c.offered ? 1 : 0) << c.attributes;
        EXPECT_EQ(dock->postProcessList()->count(), c.offered ? 1 : 0) << c.attributes;
    }
}

TEST_F(PPDockTest, ReadsItemsDescriptorsAndPagesInDocumentOrder)
{
    CoutCapture quiet;
    auto dock = DockWith(QStringList{
        PPOperatorXml("Beta", "MP_calcPixelB", "color", "pano=\"1\" precalcSmooth=\"3\" calcGradation=\"1\""),
        "<operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelNoName\" type=\"color\"/>",
        "<operator visible=\"1\" version=\"0\" name=\"Kernless\" type=\"color\"/>",
        "<operator visible=\"1\" version=\"0\" name=\"Kernless twice\" type=\"color\"/>",
        PPOperatorXml("Alpha", "MP_calcPixelA", "smooth", "readBWpoint=\"1\" calcBW=\"true\""),
    });
    // Five elements give four descriptors. The operator with no name is kept with an empty name,
    // and of the two without a kernel only the first is kept.
    ASSERT_EQ(dock->operatorCount(), 4);
    const SPPOperator& beta = dock->operatorDescriptor(0);
    EXPECT_EQ(beta.Kernel, "MP_calcPixelB");
    EXPECT_EQ(beta.Name, "Beta");
    // Type words become numbers: color gives 4 here and smooth gives 5.
    EXPECT_EQ(beta.eType, 4);
    EXPECT_TRUE(beta.bActive);
    EXPECT_TRUE(beta.bPanorama);
    EXPECT_EQ(beta.iprecalcSmooth, 3);
    EXPECT_TRUE(beta.bCalcGradation);
    EXPECT_TRUE(beta.Params.isEmpty());
    EXPECT_EQ(dock->operatorDescriptor(1).Name, ""); // a missing name
    EXPECT_EQ(dock->operatorDescriptor(2).Kernel, ""); // a missing kernel, accepted once
    EXPECT_EQ(dock->operatorDescriptor(2).Name, "Kernless");
    const SPPOperator& alpha = dock->operatorDescriptor(3);
    EXPECT_EQ(alpha.eType, 5);
    EXPECT_TRUE(alpha.bReadBWPoint);
    // readBWpoint="1" sets its flag, but calcBW="true" leaves bCalcBW false, so only "1" counts as
    // true there.
    EXPECT_FALSE(alpha.bCalcBW);
    EXPECT_FALSE(alpha.bPanorama);

    ASSERT_EQ(dock->parameterStack()->count(), 4);
    // Each accepted operator gets a group-box page titled with its name and a catalogue item with
    // the same text, in document order; none of these fixtures has sliders.
    for (int index = 0; index < 4; ++index) {
        auto* page = qobject_cast<QGroupBox*>(dock->parameterStack()->widget(index));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), dock->operatorDescriptor(index).Name);
        EXPECT_EQ(dock->catalogueItem(index)->text(), dock->operatorDescriptor(index).Name);
        EXPECT_TRUE(dock->parameterPage(index).vpSliders.isEmpty());
    }
    // The item background is a translucent colour chosen by the operator's type; this one belongs
    // to the smooth operator.
    EXPECT_EQ(dock->catalogueItem(3)->background().color(), QColor(187, 57, 255, 28));
}

TEST_F(PPDockTest, OperatorIdIsTheStableHashAndUnknownIdsFindIndexZero)
{
    // The operator id is Helper::StableStringHash of the kernel name, pinned here to a fixed
    // value.
    EXPECT_EQ(Helper::StableStringHash("MP_calcPixelTMfattal"), 78846588u);
    CoutCapture quiet;
    auto dock = DockWith(QStringList{PPOperatorXml("Mask", "MP_calcPixelMaskRemove", "mask"),
                                     PPOperatorXml("Tonemapping Fattal", "MP_calcPixelTMfattal", "tonemapping")});
    // The id is kept as a UInt under Qt::UserRole on the catalogue item and as KernelId in the
    // descriptor.
    const QVariant data = dock->catalogueItem(1)->data(Qt::UserRole);
    EXPECT_EQ(data.typeId(), QMetaType::UInt);
    EXPECT_EQ(data.toUInt(), 78846588u);
    EXPECT_EQ(dock->operatorDescriptor(1).KernelId, 78846588u);
    EXPECT_EQ(dock->operatorIndexForId(78846588u), 1);
    // An id that no operator has falls back to index 0 rather than failing.
    EXPECT_EQ(dock->operatorIndexForId(12345u), 0);
    // With no rows in the stack list, a row lookup also gives index 0.
    EXPECT_EQ(dock->operatorIndexForRow(0), 0); // the stack list is empty
}

TEST_F(PPDockTest, UnknownTypeWordsCarryTheCategoryBeforeThemAndFormTheirOwnGroup)
{
    CoutCapture quiet;
    auto dock = DockWith(QStringList{
        PPOperatorXml("Odd first", "MP_calcPixelOdd", "weird"),
        PPOperatorXml("Tone", "MP_calcPixelTone", "tonemapping"),
        PPOperatorXml("Upper Color", "MP_calcPixelUpper", "Color"),
        PPOperatorXml("Real colour", "MP_calcPixelReal", "color"),
        PPOperatorXml("No type", "MP_calcPixelNoType", ""),
    });
    ASSERT_EQ(dock->operatorCount(), 5);
    // An unknown type word takes the type of the operator read before it; the first operator has
    // none before it and gets 0.
    EXPECT_EQ(dock->operatorDescriptor(0).eType, 0); // nothing to carry yet
    // Type words are matched with case, so "Color" is unknown and carries type 0 from the
    // tone-mapping operator before it, along with that type's background colour.
    EXPECT_EQ(dock->operatorDescriptor(2).eType, 0); // "Color" is no word; tone mapping before it
    EXPECT_EQ(dock->catalogueItem(2)->background().color(), QColor(255, 127, 57, 28));
    // An empty type word carries colour's 4 from the operator before it.
    EXPECT_EQ(dock->operatorDescriptor(4).eType, 4);
    // categoryOrder keeps each type string as written, in order of first appearance, so every
    // unknown word forms a group of its own.
    EXPECT_EQ(dock->categoryOrder(), (QStringList{"weird", "tonemapping", "Color", "color", ""}));
    // Only the tonemapping group fills the tone-mapping list; every other group, unknown ones
    // included, goes to the post-process list.
    EXPECT_EQ(Names(dock->tonemappingList()), QStringList{"Tone"});
    EXPECT_EQ(Names(dock->postProcessList()), (QStringList{"Odd first", "Upper Color", "Real colour", "No type"}));
}

TEST_F(PPDockTest, ListsTakeTheGroupsInFirstAppearanceSortedWithoutCaseAndStable)
{
    CoutCapture quiet;
    auto dock = DockWith(QStringList{
        PPOperatorXml("zeta", "MP_calcPixelZ", "mask"),
        PPOperatorXml("Tonemapping B", "MP_calcPixelTB", "tonemapping"),
        PPOperatorXml("Same", "MP_calcPixelS1", "color"),
        PPOperatorXml("Alpha", "MP_calcPixelA", "mask"),
        PPOperatorXml("same", "MP_calcPixelS2", "color"),
        PPOperatorXml("Same", "MP_calcPixelS3", "color"),
        PPOperatorXml("Tonemapping a", "MP_calcPixelTA", "tonemapping"),
        PPOperatorXml("Blue", "MP_calcPixelBl", "color"),
    });
    // Names within a group sort without case, so "Tonemapping a" comes before "Tonemapping B".
    EXPECT_EQ(Names(dock->tonemappingList()), (QStringList{"Tonemapping a", "Tonemapping B"}));
    // Groups keep their order of first appearance, mask before color, and each group is sorted on
    // its own.
    EXPECT_EQ(Names(dock->postProcessList()), (QStringList{"Alpha", "zeta", "Blue", "Same", "same", "Same"}));
    // Equal names keep catalogue order: S1, S2, S3.
    const QListWidget* list = dock->postProcessList();
    EXPECT_EQ(list->item(3)->data(Qt::UserRole).toUInt(), Helper::StableStringHash("MP_calcPixelS1"));
    EXPECT_EQ(list->item(5)->data(Qt::UserRole).toUInt(), Helper::StableStringHash("MP_calcPixelS3"));
    // lessCaseInsensitive ignores case, so names differing only in case compare false in both
    // directions; the stable sort then keeps S1, S2, S3 in catalogue order.
    EXPECT_TRUE(HDRPostProcessingDockWidget::lessCaseInsensitive("alpha", "Beta"));
    EXPECT_FALSE(HDRPostProcessingDockWidget::lessCaseInsensitive("Same", "same"));
}

TEST_F(PPDockTest, AKernelIsTakenOnceWhateverItsCase)
{
    CoutCapture quiet;
    // The second kernel differs from the first only in case, so it is dropped and the first name
    // is kept.
    auto dock = DockWith(QStringList{PPOperatorXml("First", "MP_calcPixelDup", "color"),
                                     PPOperatorXml("Second", "mp_calcpixeldup", "color")});
    ASSERT_EQ(dock->operatorCount(), 1);
    EXPECT_EQ(dock->operatorDescriptor(0).Name, "First");
    EXPECT_EQ(dock->parameterStack()->count(), 1);
}

TEST_F(PPDockTest, SummaryCountsElementsPerKindAndEmptyDocumentsLogZeros)
{
    CoutCapture quiet;
    auto dock = DockWith(QStringList{
        PPOperatorXml("One", "MP_calcPixelOne", "color", "",
                      "<slider/><slider visible=\"0\"/><position/><line/><spline/><color/><combo/><geometry/>"),
        "<operator visible=\"1\" version=\"3\" kernel=\"MP_calcPixelHidden\"><slider/></operator>",
    });
    CoutCapture out;
    // Reading an empty document prints every kind with 0 ms and a count of 0, then the total line.
    dock->AddEffectsToStackedWidget(QDomDocument());
    const std::vector<std::string> lines = Lines(out.Text());
    // Labels are padded to one width, in the order the summary prints them.
    const std::vector<std::string> labels = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                             " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    // Nine kind lines plus one total line.
    ASSERT_EQ(lines.size(), labels.size() + 1);
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(lines[i], labels[i] + "0 ms (0)");
    EXPECT_EQ(lines.back(), " total   0 ms");

    // The dock's own pass counted the accepted operator's elements only.
    const std::string built = quiet.Text();
    for (const char* expected : {" init    \\d+ ms \\(2\\)", " base    \\d+ ms \\(1\\)", " eSLIDER \\d+ ms \\(2\\)",
                                 " eCOMBO  \\d+ ms \\(1\\)", " ePOS    \\d+ ms \\(1\\)", " total   \\d+ ms"})
        EXPECT_TRUE(std::regex_search(built, std::regex(expected))) << expected;
}

TEST_F(PPDockTest, BuiltInCatalogueYieldsItsOfferedOperators)
{
    // Restores the catalogue path saved by the fixture, so this dock reads the built-in catalogue.
    HDRPostProcessingDockWidget::builtInCataloguePath() = m_savedPath;
    CoutCapture out;
    auto dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr);
    // The built-in catalogue offers 146 operators: 14 in the tone-mapping list and 132 in the
    // post-process list.
    EXPECT_EQ(dock->operatorCount(), 146);
    EXPECT_EQ(dock->parameterStack()->count(), 146);
    EXPECT_EQ(dock->tonemappingList()->count(), 14);
    EXPECT_EQ(dock->postProcessList()->count(), 132);
    EXPECT_EQ(dock->categoryOrder(),
              (QStringList{"tonemapping", "mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
    // In the built-in catalogue this kernel's id belongs to the first operator, index 0.
    EXPECT_EQ(dock->operatorIndexForId(78846588u), 0);
    const std::string text = out.Text();
    // Per-kind element counts read from the built-in catalogue; only the counts are fixed, not the
    // timings.
    for (const char* expected : {" init    \\d+ ms \\(281\\)", " base    \\d+ ms \\(146\\)", " eCOMBO  \\d+ ms \\(146\\)",
                                 " eGEO    \\d+ ms \\(146\\)", " eSLIDER \\d+ ms \\(425\\)", " eSPLINE \\d+ ms \\(67\\)",
                                 " eLINE   \\d+ ms \\(6\\)", " ePOS    \\d+ ms \\(17\\)", " eCOLOR  \\d+ ms \\(14\\)"})
        EXPECT_TRUE(std::regex_search(text, std::regex(expected))) << expected;
    // Hidden operators are known to the preset reader; others are not.
    EXPECT_TRUE(dock->isKnownKernel("mp_calcpixeltmfattal"));
    EXPECT_FALSE(dock->isKnownKernel("MP_calcPixelNowhere"));
}

TEST_F(PPDockTest, KnownKernelsIncludeHiddenOperatorsButNotStrangers)
{
    CoutCapture quiet;
    auto dock = DockWith(QStringList{
        PPOperatorXml("Shown", "MP_calcPixelShown", "color"),
        "<operator visible=\"1\" version=\"14\" name=\"Later\" kernel=\"MP_calcPixelLater\" type=\"color\"/>",
        "<operator visible=\"0\" version=\"0\" name=\"Off\" kernel=\"MP_calcPixelOff\" type=\"color\"/>",
    });
    // Only Shown is offered, yet isKnownKernel also accepts Later and Off, refused by version and
    // by visibility, and it matches kernels without case.
    EXPECT_EQ(dock->operatorCount(), 1);
    EXPECT_TRUE(dock->isKnownKernel("MP_CALCPIXELSHOWN"));
    EXPECT_TRUE(dock->isKnownKernel("MP_calcPixelLater"));
    EXPECT_TRUE(dock->isKnownKernel("MP_calcPixelOff"));
    EXPECT_FALSE(dock->isKnownKernel("MP_calcPixelStranger"));
}

TEST_F(PPDockTest, ABrokenBuiltInCatalogueIsReportedAndTheDockStillBuilt)
{
    CoutCapture out;
    // The root closes while an operator element is still open, so parsing fails on the third line.
    auto dock = DockWith(QByteArray("<operators>\n<operator visible=\"1\" kernel=\"MP_calcPixelX\">\n</operators>"));
    const std::string text = out.Text();
    // The error line names the catalogue file and gives the parser's message, line and column.
    EXPECT_TRUE(std::regex_search(text, std::regex("ERROR in PPOperators\\.xml: .+ at line 3 column \\d+\n")))
        << text;
    // Setup still runs to its end and logs its timing, and the stack list exists.
    EXPECT_NE(text.find(" ms - SetupDockWidgetByMode"), std::string::npos);
    EXPECT_NE(dock->stackList(), nullptr);
}

TEST_F(PPDockTest, AMissingBuiltInCatalogueAddsNothingAndSaysNothing)
{
    // A catalogue path where no file exists.
    HDRPostProcessingDockWidget::builtInCataloguePath() = m_files.path() + "/absent.xml";
    CoutCapture out;
    auto dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr);
    EXPECT_EQ(dock->operatorCount(), 0);
    // No error is printed, yet the summary still appears with zero counts.
    EXPECT_EQ(out.Text().find("ERROR"), std::string::npos);
    EXPECT_NE(out.Text().find(" init    0 ms (0)"), std::string::npos);
}
