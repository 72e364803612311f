// The parameter pages: what each catalogue element becomes on its page, in
// which order the page shows it and which parameter slot it edits.
#include "PPStackFixture.h"

#include "engine/pixels/MP_Textures.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>

namespace {
using Dock = HDRPostProcessingDockWidget;

// Every kind of element, in a document order unlike the page's.
QString EveryKind()
{
    // The elements come in an order unlike both the page order checked at 745 and the slot order
    // (sliders, positions, lines, splines, colours, combos, geometries), so a page that followed
    // document order would fail both checks.
    return "<color visible=\"1\" r=\"0.1\" g=\"0.5\" b=\"1\"/>"
           "<spline visible=\"1\" category=\"1\" default=\"8\" color=\"2\"/>"
           "<position visible=\"1\" x=\"0.25\" y=\"0.75\" type=\"2\"/>"
           "<line visible=\"1\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
           "<slider visible=\"1\" name=\"Stärke\" min=\"0\" max=\"200\" default=\"0.3\"/>"
           "<geometry visible=\"1\"/>"
           "<combo visible=\"1\"/>";
}

// "Alles" has one element of each kind. "Regler" has a hidden slider, a shown slider, a hidden
// texture slider and a shown texture slider whose min is above its max, plus two combos and a
// geometry of version 3. "Nichts" has only a hidden combo and a hidden geometry.
QStringList PageCatalogue()
{
    return {
        PPOperatorXml("Alles", "MP_calcPixelAll", "color", "", EveryKind()),
        PPOperatorXml("Regler", "MP_calcPixelSliders", "enhance", "",
                      "<slider visible=\"0\" min=\"0\" max=\"100\" default=\"0.7\"/>"
                      "<slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.2\"/>"
                      "<slider visible=\"0\" hastexture=\"1\" min=\"900\" max=\"917\" default=\"0.5\"/>"
                      "<slider visible=\"1\" hastexture=\"1\" min=\"950\" max=\"940\" default=\"0.5\"/>"
                      "<combo visible=\"1\"/><combo visible=\"1\"/><geometry visible=\"1\" version=\"3\"/>"),
        PPOperatorXml("Nichts", "MP_calcPixelNothing", "mask", "", "<combo visible=\"0\"/><geometry visible=\"0\"/>"),
    };
}

// What a layout item of a page is, for the shown widgets only.
QString KindOf(QLayoutItem* item)
{
    // A row of the page is a nested layout, not a widget; the first shown widget inside it stands
    // for the whole row.
    QWidget* widget = item->widget();
    if (!widget && item->layout()) {
        for (int i = 0; i < item->layout()->count() && !widget; ++i) {
            QWidget* inRow = item->layout()->itemAt(i)->widget();
            if (inRow && !inRow->isHidden())
                widget = inRow;
        }
    }
    // An empty string marks an item with no shown widget, and ShownKinds drops it, so hidden
    // elements leave no trace in the list.
    if (!widget || widget->isHidden())
        return QString();
    // kTypes is indexed by the picker's type value, so its order must match the picker's type
    // numbering; a type outside the six entries would read past the array.
    if (auto* picker = qobject_cast<HDRPositionPicker*>(widget)) {
        static const char* const kTypes[] = {"position", "line", "linepoint", "spline", "colour", "geometry"};
        return kTypes[picker->type()];
    }
    if (qobject_cast<HDRSlider*>(widget))
        return "slider";
    if (qobject_cast<GUI::CComboBox*>(widget))
        return "combo";
    // The button with the "HDRBrowser" icon counts as a combo, so a row shows up as "combo"
    // whether it holds the combo or that button. Any other button is named by its icon, such as
    // "GeometryEdit" or "TextureSelect_050".
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->icon().name() == "HDRBrowser" ? "combo" : button->icon().name();
    // A label is named by its text, which is how the page without parameters reports "keine
    // Parameter verfügbar".
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    // "?" makes an unexpected widget kind show up in the comparison instead of being silently
    // skipped.
    return "?";
}

// Kinds are gathered in the order of the page's top-level layout items, which is the page order
// the tests compare against.
QStringList ShownKinds(QWidget* page)
{
    QStringList kinds;
    QLayout* layout = page->layout();
    for (int i = 0; i < layout->count(); ++i) {
        const QString kind = KindOf(layout->itemAt(i));
        if (!kind.isEmpty())
            kinds << kind;
    }
    return kinds;
}
} // namespace

class PPPages : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        GUI::SelectIconTheme();
        // Clears the texture-needed flags of slots 890 to 959, covering both texture sliders'
        // ranges and the slots around them. The check at 836 then sees only the flags that
        // building the pages sets.
        for (int slot = 890; slot < 960; ++slot)
            MP_UI_SetTextureNeeded(slot, 0);
    }
    void TearDown() override
    {
        m_dock.reset();
        PPDockTest::TearDown();
    }
    void Build()
    {
        CoutCapture quiet;
        m_dock = DockWith(PageCatalogue());
    }
    // The catalogue position of the kernel. Both parameterPage and the parameter stack's widgets
    // are indexed by it, so Page and PageWidget depend on it.
    int IndexOf(const QString& kernel) const { return PPCatalogueIndexOf(*m_dock, kernel); }
    const SParameterPage& Page(const QString& kernel) const { return m_dock->parameterPage(IndexOf(kernel)); }
    QWidget* PageWidget(const QString& kernel) const { return m_dock->parameterStack()->widget(IndexOf(kernel)); }
    // Loads a stack of one entry of the operator and returns it.
    SPPOperator& Load(const QString& kernel)
    {
        // Replaces the whole stack with one entry at the operator's defaults. Once the dock loads
        // the stack, page edits write into this entry, and the returned reference is what the
        // tests read.
        m_stack.operators() = {PPEntryFor(*m_dock, kernel)};
        m_dock->loadPostProcessing(&m_stack);
        return m_stack.operators()[0];
    }
    // The slots whose values differ from before.
    static std::vector<int> ChangedSlots(const SPPOperator& before, const SPPOperator& after)
    {
        std::vector<int> changed;
        // Compares all 256 values of every slot of after, so before must have at least as many
        // slots as after.
        for (int slot = 0; slot < after.Params.size(); ++slot)
            if (!std::equal(after.Params[slot].pfValues, after.Params[slot].pfValues + 256,
                            before.Params[slot].pfValues))
                changed.push_back(slot);
        return changed;
    }

    std::unique_ptr<Dock> m_dock;
    CPostProcessing m_stack;
};

TEST_F(PPPages, APageShowsItsKindsInPageOrderAndEditsThemInSlotOrder)
{
    Build();
    m_dock->parameterStack()->setCurrentIndex(IndexOf("MP_calcPixelAll"));
    // The page puts the combo row first, then the geometry edit button, the slider, and the
    // pickers in the order line, position, spline, colour.
    EXPECT_EQ(ShownKinds(PageWidget("MP_calcPixelAll")),
              (QStringList{"combo", "GeometryEdit", "slider", "line", "position", "spline", "colour"}));

    // Slots: sliders, positions, lines, splines, colours, combos, geometries.
    SPPOperator& entry = Load("MP_calcPixelAll");
    const SParameterPage& page = Page("MP_calcPixelAll");
    // Seven slots, one per element of EveryKind.
    ASSERT_EQ(entry.Params.size(), 7);
    struct SEdit
    {
        std::function<void()> edit;
        int slot;
        int kind;
    };
    // Each edit drives one widget the way its own signal does and must change exactly its one
    // slot, of the matching kind.
    const SEdit edits[] = {
        {[&] { page.vpSliders[0]->applyValue(150); emit page.vpSliders[0]->valueUpdated(); }, 0, eSLIDER},
        {[&] { page.vpPositionPickers[0]->setPoint(0.5f, 0.5f, 0); page.vpPositionPickers[0]->emitValueUpdated(); },
         1, ePOS},
        {[&] { page.vpLinePickers[0]->setPoint(0.9f, 0.9f, 1); page.vpLinePickers[0]->emitValueUpdated(); }, 2, eLINE},
        {[&] { page.vpSplinePickers[0]->presetCombo()->setCurrentIndex(3); }, 3, eSPLINE},
        {[&] { page.vpColorPickers[0]->setColor(1, 2, 3); page.vpColorPickers[0]->emitValueUpdated(); }, 4, eCOLOR},
        {[&] { page.vpComboBoxes[0]->setCurrentIndex(7); }, 5, eCOMBO},
        {[&] {
             page.vpGeometryPickers[0]->setQuad(0.1f, 0.1f, 0.2f, 0.1f, 0.2f, 0.2f, 0.1f, 0.2f, 0);
             page.vpGeometryPickers[0]->emitValueUpdated();
         },
         6, eGEO},
    };
    for (const SEdit& e : edits) {
        // A fresh copy before each edit, so each check sees only that edit's change and not the
        // earlier ones.
        const SPPOperator before = entry;
        e.edit();
        EXPECT_EQ(ChangedSlots(before, entry), std::vector<int>{e.slot}) << e.slot;
        EXPECT_EQ(entry.Params[e.slot].eType, e.kind) << e.slot;
    }
    // Row 7 of the blend-mode combo stores the value 3, so the slot holds the mode's id rather
    // than the row index.
    EXPECT_EQ(entry.Params[5].pfValues[0], 3.0f); // "Blendmode Multiplizieren" stores its id
}

TEST_F(PPPages, EveryWidgetStartsAtItsElementsValues)
{
    Build();
    const SParameterPage& page = Page("MP_calcPixelAll");
    // The fraction comes from default="0.3". The spin box shows it in the slider's range of 0 to
    // 200: 0.3 × 200 = 60.
    EXPECT_NEAR(page.vpSliders[0]->valueFraction(), 0.3f, 0.005f);
    EXPECT_NEAR(page.vpSliders[0]->defaultFraction(), 0.3f, 0.005f);
    EXPECT_EQ(page.vpSliders[0]->spinBox()->value(), 60);

    float d[256];
    page.vpLinePickers[0]->getDefaultValues(d);
    // A line picker starts at its element's x1, y1, x2, y2, both as its default and as its value.
    EXPECT_EQ((std::vector<float>(d, d + 4)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    float v[256];
    page.vpLinePickers[0]->getValues(v);
    EXPECT_EQ((std::vector<float>(v, v + 4)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    page.vpPositionPickers[0]->getDefaultValues(d);
    EXPECT_EQ(d[0], 0.25f);
    EXPECT_EQ(d[1], 0.75f);
    page.vpColorPickers[0]->getDefaultValues(d);
    // Each channel is scaled to 0–255 and truncated. r: 0.1 × 255 = 25.5 → 25. g: 0.5 × 255 =
    // 127.5 → 127. b: 1 × 255 = 255 → 1.0.
    EXPECT_EQ(d[2], 25.0f / 255.0f); // 0.1 * 255 truncated
    EXPECT_EQ(d[3], 127.0f / 255.0f);
    EXPECT_EQ(d[4], 1.0f);
    // The spline starts at "eSplEffect protect light" and makes it its default.
    HDRPositionPicker* spline = page.vpSplinePickers[0];
    // default="8" selects row 8 of the spline's preset combo, and that preset's points become the
    // picker's default.
    EXPECT_EQ(spline->presetCombo()->currentIndex(), 8);
    spline->getDefaultValues(d);
    EXPECT_EQ((std::vector<float>(d, d + 12)),
              (std::vector<float>{0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f}));
    // Blend mode and opacity.
    EXPECT_EQ(page.vpComboBoxes[0]->count(), 66);
    EXPECT_EQ(page.vpComboBoxes[0]->currentIndex(), 0);
    EXPECT_EQ(page.vpOpacitySpinBoxes[0]->value(), 100.0);
    EXPECT_EQ(page.vpOpacitySpinBoxes[0]->suffix(), "%");
    EXPECT_EQ(page.vpOpacitySpinBoxes[0]->singleStep(), 10.0);
    EXPECT_EQ(page.vpOpacitySpinBoxes[0]->maximum(), 100.0);
    // Tool tips are wrapped.
    EXPECT_EQ(page.vpOpacitySpinBoxes[0]->toolTip(), "<H4><p>Tooltip LayerEffekt SpinBox</p></H4><p></p>");
}

TEST_F(PPPages, HiddenAndTextureSlidersKeepTheirSlotsAndMarkTheirTextures)
{
    Build();
    const SParameterPage& page = Page("MP_calcPixelSliders");
    // All four sliders keep a place in the page's list, hidden ones too, and the two sliders with
    // hastexture="1" each get a texture button.
    ASSERT_EQ(page.vpSliders.size(), 4);
    ASSERT_EQ(page.vpTextureButtons.size(), 2);
    HDRSlider* hidden = page.vpSliders[0];
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(hidden->isEnabled());
    // The hidden slider still holds its element's default of 0.7.
    EXPECT_NEAR(hidden->valueFraction(), 0.7f, 0.005f);
    // Texture sliders are never visible; their buttons stand in when shown.
    EXPECT_TRUE(page.vpSliders[2]->isHidden());
    EXPECT_TRUE(page.vpSliders[3]->isHidden());
    EXPECT_TRUE(page.vpTextureButtons[0]->isHidden());
    EXPECT_FALSE(page.vpTextureButtons[1]->isHidden());
    EXPECT_EQ(page.vpTextureButtons[1]->icon().name(), "TextureSelect_050");
    EXPECT_EQ(page.vpTextureButtons[1]->height(), 40);
    // Only the range 900–917 of the first texture slider is marked. The second slider, whose min
    // of 950 is above its max of 940, marks none of 940–950.
    for (int slot = 890; slot < 960; ++slot)
        EXPECT_EQ(MP_UI_GetTextureNeeded(slot), slot >= 900 && slot <= 917 ? 1 : 0) << slot;

    // The shown slider edits slot 1: the hidden one before it counts.
    SPPOperator& entry = Load("MP_calcPixelSliders");
    const SPPOperator before = entry;
    page.vpSliders[1]->applyValue(90);
    emit page.vpSliders[1]->valueUpdated();
    EXPECT_EQ(ChangedSlots(before, entry), std::vector<int>{1});
    // Two combos: two rows and two consecutive combo slots before the geometry.
    ASSERT_EQ(entry.Params.size(), 7);
    EXPECT_EQ(entry.Params[4].eType, eCOMBO);
    EXPECT_EQ(entry.Params[5].eType, eCOMBO);
    EXPECT_EQ(entry.Params[6].eType, eGEO);
    const SPPOperator beforeCombo = entry;
    page.vpComboBoxes[1]->setCurrentIndex(2);
    // The second combo writes the second combo slot, 5.
    EXPECT_EQ(ChangedSlots(beforeCombo, entry), std::vector<int>{5});
    // A geometry of version 3: a hidden, disabled picker and no buttons.
    ASSERT_EQ(page.vpGeometryPickers.size(), 1);
    EXPECT_TRUE(page.vpGeometryPickers[0]->isHidden());
    EXPECT_FALSE(page.vpGeometryPickers[0]->isEnabled());
    // A geometry of version 3 gets a null entry in each button list, so every list stays as long
    // as vpGeometryPickers and index i still pairs a button with picker i.
    for (const auto* buttons : {&page.vpGeometryEditButtons, &page.vpGeometryCopyButtons,
                                &page.vpGeometryPasteButtons, &page.vpGeometryClearButtons}) {
        ASSERT_EQ(buttons->size(), 1);
        EXPECT_EQ((*buttons)[0], nullptr);
    }
    // The hidden slider, the hidden texture slider and the first texture button are all absent.
    // The shown texture button appears under its icon name, and the hidden geometry adds nothing.
    EXPECT_EQ(ShownKinds(PageWidget("MP_calcPixelSliders")),
              (QStringList{"combo", "combo", "slider", "TextureSelect_050"}));
}

TEST_F(PPPages, SizesFollowTheScreenClass)
{
    Build();
    const SParameterPage& page = Page("MP_calcPixelAll");
    // These sizes belong to the screen width the fixture starts with.
    EXPECT_EQ(page.vpSliders[0]->width(), 280);
    EXPECT_EQ(page.vpComboBoxes[0]->size(), QSize(173, 24));
    EXPECT_EQ(page.vpOpacitySpinBoxes[0]->size(), QSize(65, 24));
    EXPECT_EQ(page.vpGeometryEditButtons[0]->size(), QSize(58, 32));

    // The dock is dropped and rebuilt, so the 3840 width applies to freshly built pages.
    m_dock.reset();
    m_screen.Set(3840);
    Build();
    const SParameterPage& large = Page("MP_calcPixelAll");
    EXPECT_EQ(large.vpGeometryEditButtons[0]->size(), QSize(70, 40));
    EXPECT_EQ(large.vpGeometryCopyButtons[0]->size(), QSize(50, 40));
    EXPECT_EQ(large.vpGeometryClearButtons[0]->size(), QSize(58, 40));
    EXPECT_EQ(large.vpComboBoxes[0]->size(), QSize(248, 32));
    EXPECT_EQ(large.vpOpacitySpinBoxes[0]->size(), QSize(87, 32));
    EXPECT_EQ(large.vpSliders[0]->width(), 380);
}

TEST_F(PPPages, TheMaskRemovalOfTheBuiltInCatalogueHasNoParameters)
{
    // Restores the real catalogue path saved in SetUp, so this dock reads the built-in catalogue
    // instead of a test file.
    HDRPostProcessingDockWidget::builtInCataloguePath() = m_savedPath;
    {
        CoutCapture quiet;
        m_dock = std::make_unique<Dock>("Expertenmodus", nullptr);
    }
    // The built-in catalogue holds 146 operators.
    ASSERT_EQ(m_dock->operatorCount(), 146);
    const SParameterPage& page = Page("MP_calcPixelMaskRemove");
    // The mask removal page shows only its "keine Parameter verfügbar" label. Its combo, opacity
    // box and geometry picker exist but stay hidden, its combo is empty, and its geometry button
    // entries are null.
    EXPECT_EQ(ShownKinds(PageWidget("MP_calcPixelMaskRemove")), QStringList{"keine Parameter verfügbar"});
    ASSERT_EQ(page.vpComboBoxes.size(), 1);
    EXPECT_TRUE(page.vpComboBoxes[0]->isHidden());
    EXPECT_EQ(page.vpComboBoxes[0]->count(), 0);
    ASSERT_EQ(page.vpOpacitySpinBoxes.size(), 1);
    EXPECT_TRUE(page.vpOpacitySpinBoxes[0]->isHidden());
    ASSERT_EQ(page.vpGeometryPickers.size(), 1);
    EXPECT_TRUE(page.vpGeometryPickers[0]->isHidden());
    EXPECT_EQ(page.vpGeometryEditButtons[0], nullptr);
    EXPECT_EQ(page.vpGeometryClearButtons[0], nullptr);
    EXPECT_TRUE(page.vpSliders.isEmpty());

    // Every page of the built-in catalogue: each picker of its kind, the
    // geometry buttons beside their pickers, every icon from the theme.
    for (int index = 0; index < m_dock->operatorCount(); ++index) {
        const SParameterPage& p = m_dock->parameterPage(index);
        for (HDRPositionPicker* picker : p.vpSplinePickers)
            EXPECT_EQ(picker->type(), HDRPositionPicker::eSpline);
        for (HDRPositionPicker* picker : p.vpColorPickers)
            EXPECT_EQ(picker->type(), HDRPositionPicker::eColor);
        EXPECT_EQ(p.vpGeometryEditButtons.size(), p.vpGeometryPickers.size());
        EXPECT_EQ(p.vpOpacitySpinBoxes.size(), p.vpComboBoxes.size());
        for (QPushButton* button : m_dock->parameterStack()->widget(index)->findChildren<QPushButton*>())
            EXPECT_FALSE(button->icon().isNull()) << index << " " << button->toolTip().toStdString();
    }
}

TEST_F(PPPages, EveryIconNameOfTheEditorResolvesInTheTheme)
{
    // Every icon name the editor can ask for must be found in the theme. Without
    // GUI::SelectIconTheme this test does not call it itself, so it checks whatever theme is
    // current.
    for (const char* name :
         {"HDRBrowser", "GeometryEdit", "GeometryCopy", "GeometryPaste", "GeometryDelete", "TextureSelect_050",
          "TextureSelect_100", "TextureSelect_150", "Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
          "Layer_03_lighten", "Layer_04_lighten", "Layer_00_normal+selective", "Layer_01_lighten+selective",
          "Layer_02_lighten+selective", "Layer_03_lighten+selective", "Layer_04_lighten+selective",
          "Layer_xx_impossible", "KontextMenuInactive", "KontextMenuActive", "StacklistAllActive",
          "StacklistUptothis", "StacklistOnlythis", "StacklistAllInActive", "KontextMenuDuplicate",
          "KontextMenuToDefault", "KontextMenuTop", "KontextMenuBottom", "KontextMenuDelete", "KontextMenuDeleteAll",
          "Pipette", "PositionPicker", "Spline_toClipboard", "Spline_fromClipboard", "Spline_MirrorHir",
          "Spline_MirrorVer", "Spline_save", "Spline_load"})
        EXPECT_TRUE(QIcon::hasThemeIcon(name)) << name;
}
