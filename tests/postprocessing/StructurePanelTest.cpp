// The structure detection panel of the post-processing dock: its type table,
// the values it remembers per type, the buttons that set all categories, the
// show toggle, and the settings it hands to every preset and the current stack.
#include "PPHandOverFixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <array>

namespace {
// The settings record a hand-over leaves in a stack.
struct SStructureRecord
{
    // Type index 0 to 10. Type 0 is the one checked after construction, and it hides the sliders.
    int type;
    // Smoothing as a fraction: slider 25 hands over 0.25, and one key right gives 0.35.
    float smoothing;
    // Category weights as fractions: slider 100 gives 1 and slider 0 gives 0.
    std::array<float, 4> weights;
    bool show;
    // Category colours as RGB values, such as 0x1FDF1F. Type 0 hands over 0xFFFFFF in all four.
    std::array<uint32_t, 4> colours;
    bool operator==(const SStructureRecord&) const = default;
};

// Reads every structure field of a stack into one record, so a whole hand-over is checked by one
// EXPECT_EQ.
SStructureRecord RecordOf(const CPostProcessing& stack)
{
    return {stack.structureType(),
            stack.structureSmoothing(),
            {stack.structureWeight(0), stack.structureWeight(1), stack.structureWeight(2), stack.structureWeight(3)},
            stack.structureShown(),
            {stack.structureColor(0), stack.structureColor(1), stack.structureColor(2), stack.structureColor(3)}};
}

// Found by argument-dependent lookup and used by gtest in failure messages. Colours print in hex
// to match the literals in the tests.
void PrintTo(const SStructureRecord& r, std::ostream* os)
{
    *os << "type " << r.type << " smoothing " << r.smoothing << " weights " << r.weights[0] << "," << r.weights[1]
        << "," << r.weights[2] << "," << r.weights[3] << " show " << r.show << std::hex << " colours " << r.colours[0]
        << "," << r.colours[1] << "," << r.colours[2] << "," << r.colours[3] << std::dec;
}

// Gives the dock a stack of its own as the current one, so each change can be checked both in the
// preset stack and in the stack being edited.
class StructurePanel : public PPHandOverTest
{
protected:
    void SetUp() override
    {
        PPHandOverTest::SetUp();
        // Without a current stack only the preset stack would receive the hand-overs.
        m_dock->setCurrentPostProcessing(&m_stack);
    }
    // Types run from 0 to 10, as CheckedTypes scans them.
    QPushButton* Type(int type) const { return m_dock->m_pStructureTypButtons[size_t(type)]; }
    HDRSlider* Category(int i) const { return m_dock->m_pStructureSliders[size_t(i)]; }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Slider positions from 0 to 100, not the fractions that are handed over.
    std::array<int, 4> CategoryValues() const
    {
        return {Category(0)->value(), Category(1)->value(), Category(2)->value(), Category(3)->value()};
    }
    std::vector<int> CheckedTypes() const
    {
        std::vector<int> checked;
        // Scans all 11 type buttons. More than one entry would mean the type buttons are not
        // exclusive.
        for (int t = 0; t < 11; ++t)
            if (Type(t)->isChecked())
                checked.push_back(t);
        return checked;
    }
    CPostProcessing m_stack;
};
} // namespace

TEST_F(StructurePanel, AfterConstruction)
{
    // Start state: type 0 checked, every category at 100 and smoothing at 25.
    EXPECT_EQ(CheckedTypes(), std::vector<int>{0});
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(m_dock->m_pStructureSmoothSlider->value(), 25);
    EXPECT_TRUE(Member<QGroupBox>("m_pStructureGroupBox")->isHidden());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Category(i)->isHidden()) << i;
    EXPECT_TRUE(m_dock->m_pStructureSmoothSlider->isHidden());
    EXPECT_FALSE(m_dock->m_pStructureShowButton->isEnabled());
    EXPECT_FALSE(m_dock->m_pStructureToZeroButton->isEnabled());
    EXPECT_FALSE(m_dock->m_pStructureToFullButton->isEnabled());
    EXPECT_EQ(Type(0)->text(), "-");
    EXPECT_FALSE(Type(1)->icon().isNull());
    EXPECT_FALSE(m_dock->m_pStructureShowButton->icon().isNull());
    EXPECT_EQ(Type(7)->toolTip(), "<H4><p>tooltip Struktur Typ Schneeberge</p></H4><p></p>");
    EXPECT_EQ(m_dock->m_pStructureSmoothSlider->title(), "Glättung");
    // Nothing is handed over while the panel is built.
    EXPECT_EQ(RecordOf(PresetStack()), RecordOf(CPostProcessing()));
}

TEST_F(StructurePanel, EachTypeHandsOverItsTitlesColoursAndVisibleSliders)
{
    struct Row
    {
        int type;
        std::array<const char*, 4> titles;
        const char* firstGroove;
        std::array<uint32_t, 4> colours;
        bool fourthShown;
    };
    // Types 8 to 10 have an empty fourth category. Its slider is hidden and its colour is
    // 0x0F0F0F.
    const Row rows[] = {
        {1, {"organisch", "blauer Himmel", "Wolken/Nebel", "andere"}, "stop:0 #3f3f3f, stop:1 #7fdf7f",
         {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}, true},
        {2, {"Himmel", "Holz/Steine", "Beton/Wolken", "andere"}, "stop:0 #3f3f3f, stop:1 #7f7fdf",
         {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}, true},
        {6, {"Sand/Steine", "organisch", "Himmel/Wolken", "andere"}, "stop:0 #3f3f3f, stop:1 #dfaf7f",
         {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}, true},
        {8, {"hohe Schärfe", "mittlere Schärfe", "geringe Schärfe", "leer"}, "stop:0 #3f3f3f, stop:1 #df7f7f",
         {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}, false},
        {9, {"Lichter", "Mitteltöne", "Schatten", "leer"}, "stop:0 #3f3f3f, stop:1 #dfdf7f",
         {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}, false},
        {10, {"kräftige Farbe", "normale Farbe", "gringe Farbe", "leer"}, "stop:0 #3f3f3f, stop:1 #df7f7f",
         {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}, false},
    };
    // Each type click is one hand-over: one recompute, one stop-and-recalculate of the previews,
    // and no usage event.
    for (const Row& row : rows) {
        const int before = m_recomputed.count;
        m_previews.calls.clear();
        Click(Type(row.type));
        EXPECT_EQ(CheckedTypes(), std::vector<int>{row.type});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Category(i)->title(), QString::fromUtf8(row.titles[size_t(i)])) << row.type << " " << i;
        EXPECT_TRUE(Category(0)->innerSlider()->styleSheet().contains(row.firstGroove)) << row.type;
        EXPECT_FALSE(Category(2)->isHidden());
        EXPECT_EQ(!Category(3)->isHidden(), row.fourthShown) << row.type;
        // A hidden fourth slider still hands over its fraction.
        const SStructureRecord expected{row.type, 0.25f, {1, 1, 1, 1}, false, row.colours};
        EXPECT_EQ(RecordOf(PresetStack()), expected) << row.type;
        EXPECT_EQ(RecordOf(m_stack), expected) << row.type;
        EXPECT_EQ(m_recomputed.count, before + 1);
        EXPECT_TRUE(m_previews.OneStopAndRecalculate());
    }
    EXPECT_TRUE(m_usage.events.isEmpty());

    // Type 0 titles every slider "leer", keeps the grooves and hides them.
    Click(Type(0));
    EXPECT_EQ(Category(0)->title(), "leer");
    EXPECT_TRUE(Category(0)->innerSlider()->styleSheet().contains("stop:1 #df7f7f"));
    EXPECT_TRUE(Category(0)->isHidden());
    // Type 0 hands over white in every category rather than keeping the previous type's colours.
    EXPECT_EQ(RecordOf(PresetStack()).colours, (std::array<uint32_t, 4>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

TEST_F(StructurePanel, EachTypeRemembersItsOwnCategoryValues)
{
    Click(Type(2));
    m_clock.Advance(1000);
    // Home moves type 2's second category to 0, and 0.0 is remembered under type 2 at once.
    QTest::keyClick(Category(1)->innerSlider(), Qt::Key_Home);
    ASSERT_EQ(CategoryValues(), (std::array<int, 4>{100, 0, 100, 100}));
    EXPECT_FLOAT_EQ(m_dock->structureRecoverValue(2, 1), 0.0f);
    EXPECT_EQ(RecordOf(PresetStack()).weights, (std::array<float, 4>{1, 0, 1, 1}));

    // Type 5 was never adjusted, so it shows 100 everywhere. Type 2's own values come back when it
    // is chosen again.
    Click(Type(5));
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 100, 100, 100}));
    Click(Type(2));
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 0, 100, 100}));

    // The selected type clicked again: Qt unchecks it, so the values are
    // kept under type 0, the type's own come back and it is checked again.
    Click(m_dock->m_pStructureToFullButton);
    ASSERT_EQ(CategoryValues(), (std::array<int, 4>{100, 100, 100, 100}));
    Click(Type(2));
    EXPECT_EQ(CheckedTypes(), std::vector<int>{2});
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 0, 100, 100}));
    // Type 0's row holds the full values set by the To Full click, so its second category is 1.0.
    EXPECT_FLOAT_EQ(m_dock->structureRecoverValue(0, 1), 1.0f);
}

TEST_F(StructurePanel, ZeroAndFullActOnlyWhenTheyChangeSomething)
{
    Click(Type(1));
    int before = m_recomputed.count;
    Click(m_dock->m_pStructureToFullButton);
    EXPECT_EQ(m_recomputed.count, before) << "all four stand at 100 % already";

    // All four move from 100 to 0. That is a change, so there is exactly one recompute and the
    // weights hand over as 0.
    Click(m_dock->m_pStructureToZeroButton);
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(RecordOf(PresetStack()).weights, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m_recomputed.count, before + 1);
    // The remembered row is only written at the next type or slider change.
    EXPECT_FLOAT_EQ(m_dock->structureRecoverValue(1, 0), 1.0f);

    before = m_recomputed.count;
    // Already at zero, so there is no recompute.
    Click(m_dock->m_pStructureToZeroButton);
    EXPECT_EQ(m_recomputed.count, before);
    Click(m_dock->m_pStructureToFullButton);
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(m_recomputed.count, before + 1);
}

TEST_F(StructurePanel, TheShowToggleHandsOverItsFlagAndSparesThePreviews)
{
    Click(Type(3));
    m_previews.calls.clear();
    const int before = m_recomputed.count;
    // Turning show on hands over the flag together with the current type, but does not touch the
    // previews.
    Click(m_dock->m_pStructureShowButton);
    EXPECT_TRUE(RecordOf(PresetStack()).show);
    EXPECT_EQ(RecordOf(PresetStack()).type, 3);
    EXPECT_EQ(m_recomputed.count, before + 1);
    EXPECT_TRUE(m_previews.calls.empty());

    // While shown, type changes leave the previews alone; sliders do not.
    Click(Type(4));
    EXPECT_TRUE(m_previews.calls.empty());
    EXPECT_TRUE(m_dock->m_pStructureShowButton->isChecked());
    m_clock.Advance(1000);
    // One key right moves smoothing from 25 to 35, handed over as 0.35, and this does restart the
    // previews.
    QTest::keyClick(m_dock->m_pStructureSmoothSlider->innerSlider(), Qt::Key_Right);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
    EXPECT_FLOAT_EQ(RecordOf(PresetStack()).smoothing, 0.35f);

    // Type 0 unchecks and disables the toggle.
    Click(Type(0));
    EXPECT_FALSE(m_dock->m_pStructureShowButton->isChecked());
    EXPECT_FALSE(m_dock->m_pStructureShowButton->isEnabled());
    EXPECT_FALSE(RecordOf(PresetStack()).show);
}

TEST_F(StructurePanel, SetStructureTypFromOutsideNeitherMovesSlidersNorHandsOver)
{
    Click(Type(8));
    m_clock.Advance(1000);
    // Home sets type 8's first category to 0.
    QTest::keyClick(Category(0)->innerSlider(), Qt::Key_Home);
    const SStructureRecord handedOver = RecordOf(PresetStack());
    const int before = m_recomputed.count;

    m_dock->SetStructureTyp(0); // as the batch window does while it is open
    EXPECT_EQ(m_dock->structureTyp(), 0);
    // The sliders stay where type 8 left them, while the colours turn white as for type 0.
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{0, 100, 100, 100}));
    EXPECT_EQ(m_dock->m_iStructureColors, (std::array<int, 4>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    m_dock->SetStructureTyp(8);
    EXPECT_EQ(m_dock->structureTyp(), 8);
    // 11 is beyond the last type: no button is checked and the type reads as 0.
    m_dock->SetStructureTyp(11);
    EXPECT_TRUE(CheckedTypes().empty());
    EXPECT_EQ(m_dock->structureTyp(), 0);
    // None of the three calls handed anything over or recomputed.
    EXPECT_EQ(RecordOf(PresetStack()), handedOver);
    EXPECT_EQ(m_recomputed.count, before);
}

TEST_F(StructurePanel, ProjectsWriteEveryKeyAndLoadTheStartState)
{
    Click(Type(5));
    m_clock.Advance(1000);
    QTest::keyClick(Category(2)->innerSlider(), Qt::Key_Home);
    const SStructureRecord handedOver = RecordOf(PresetStack());
    // An INI file in the test folder, filled by SaveProject.
    QSettings settings(m_files.path() + "/project.ini", QSettings::IniFormat);
    ASSERT_TRUE(m_dock->SaveProject(settings, m_files.path()));
    EXPECT_EQ(settings.value("PostProcessingDock/StructureDetectionTyp").toInt(), 5);
    // The keys count categories from 1, so Value3 is Category(2), the one moved to 0.
    EXPECT_FLOAT_EQ(settings.value("PostProcessingDock/StructureDetectionValue3").toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(settings.value("PostProcessingDock/StructureDetectionValueSmooth").toFloat(), 0.25f);
    // 11 types times 4 values gives 44 remembered keys, written even for types never selected.
    for (int t = 0; t <= 10; ++t)
        for (int v = 1; v <= 4; ++v)
            EXPECT_TRUE(settings.contains(QString("PostProcessingDock/StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(v)))
                << t << " " << v;
    EXPECT_FLOAT_EQ(settings.value("PostProcessingDock/StructureDetectionRecoverTyp5/Value3").toFloat(), 0.0f);

    const int before = m_recomputed.count;
    // Loading puts the visible panel back to the start state of type 0, all sliders at 100 and
    // smoothing at 25.
    m_dock->LoadProject(settings, m_files.path());
    EXPECT_EQ(CheckedTypes(), std::vector<int>{0});
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(m_dock->m_pStructureSmoothSlider->value(), 25);
    EXPECT_EQ(RecordOf(PresetStack()), handedOver) << "a load hands nothing over";
    EXPECT_EQ(m_recomputed.count, before);
    // The remembered values survive the load.
    Click(Type(5));
    // Category(2) shows 0 again, taken from the Value3 key of type 5 written above.
    EXPECT_EQ(CategoryValues(), (std::array<int, 4>{100, 100, 0, 100}));
}
