/*
 * Tests the colour entry element in three modes: eRGB and eHSL with three spin-box fields, and
 * eFIELD_ONLY with only the colour swatch. The tests set colours silently through SetColor, type
 * into the fields through TypeAndCommit and watch SigValueChanged. They read the swatch colour
 * from the top-left pixel of its pixmap. Field style sheets and swatch sizes are compared with
 * fixed strings, and the sizes are checked per screen width.
 */
#include "toolkit/GUI_ColorElement.h"
#include "toolkit/GUI_SpinBoxExt.h"
#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using GUI::CColorElement;

namespace {
class ColorElement : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

// Reads only the top-left pixel, so it assumes the swatch pixmap is filled with a single colour.
QColor FieldColour(const CColorElement& element)
{
    return element.ColorField()->pixmap().toImage().pixelColor(0, 0);
}

QList<int> Values(const CColorElement& element)
{
    // Gives the values of fields 0, 1 and 2 in that order; for eRGB, SetColor fills them with red,
    // green and blue.
    return {element.Field(0)->value(), element.Field(1)->value(), element.Field(2)->value()};
}

// This is the shared start of every eRGB field style: hidden spin buttons and a 2-pixel solid
// border. Each field then appends its own enabled border colour.
const QString kBase = "QSpinBox::up-button { width: 0px; height: 0px; }"
                      "QSpinBox::down-button { width: 0px; height: 0px; }"
                      "QSpinBox { border-style: solid; border-width: 2px; }";
} // namespace

TEST_F(ColorElement, SetColorFillsSilentlyAndSkipsTheCurrentColour)
{
    CColorElement element(CColorElement::eRGB, true);
    QSignalSpy changed(&element, &CColorElement::SigValueChanged);
    EXPECT_EQ(element.Color(), QColor(0, 0, 0));
    // A pixmap's cache key changes whenever a new pixmap is set, so an equal key after SetColor
    // with the current colour shows the swatch was not redrawn.
    const qint64 before = element.ColorField()->pixmap().cacheKey();
    element.SetColor(QColor(0, 0, 0));
    EXPECT_EQ(element.ColorField()->pixmap().cacheKey(), before);
    element.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(Values(element), (QList<int>{10, 20, 30}));
    EXPECT_EQ(FieldColour(element), QColor(10, 20, 30));
    // None of the SetColor calls above emits SigValueChanged, even the one that changed the
    // colour.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ColorElement, TypingAnnouncesOncePerChangedValue)
{
    QWidget window;
    auto* element = new CColorElement(CColorElement::eRGB, true, &window);
    element->SetColor(QColor(10, 20, 30));
    ShowAndActivate(&window);
    QSignalSpy changed(element, &CColorElement::SigValueChanged);
    // The capture starts after the setup, so only the log line from typing is compared.
    CoutCapture out;
    TypeAndCommit(element->Field(1), "200");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(element->Color(), QColor(10, 200, 30));
    EXPECT_EQ(FieldColour(*element), QColor(10, 200, 30));
    EXPECT_EQ(out.Text(), "GUI::CColorElement::OnComponentChanged()\n");
    // Typing the value the field already holds is expected to emit nothing more.
    TypeAndCommit(element->Field(1), "200");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColorElement, HslFieldsBuildASaturatedGreen)
{
    QWidget window;
    auto* element = new CColorElement(CColorElement::eHSL, false, &window);
    ShowAndActivate(&window);
    EXPECT_EQ(element->ColorField(), nullptr);
    // The hue field spans 0 to 359, one value per degree.
    EXPECT_EQ(element->Field(0)->maximum(), 359);
    TypeAndCommit(element->Field(0), "120");
    TypeAndCommit(element->Field(1), "255");
    TypeAndCommit(element->Field(2), "128");
    const QColor green = element->Color();
    EXPECT_EQ(green.hslHue(), 120);
    EXPECT_EQ(green.green(), 255);
    // HSL (120, 255, 128) is full saturation at just over half lightness, so green reaches 255
    // while red and blue stay at or near 0.
    EXPECT_LE(green.red(), 1);
    EXPECT_LE(green.blue(), 1);
    EXPECT_EQ(green.alpha(), 255);

    // The fields show the HSL triple of a colour, so they rebuild it unchanged.
    CColorElement other(CColorElement::eHSL, false);
    const QColor colour(200, 120, 40);
    other.SetColor(colour);
    // The three field values are read back and rebuilt with QColor::fromHsl; rgb() compares red,
    // green and blue without alpha.
    EXPECT_EQ(QColor::fromHsl(Values(other)[0], Values(other)[1], Values(other)[2]).rgb(), colour.rgb());
    other.SetColor(QColor(128, 128, 128)); // grey: hue 0, not -1
    EXPECT_EQ(Values(other)[0], 0);
}

TEST_F(ColorElement, DisabledShowsBlackReadOnlyIgnoresTyping)
{
    QWidget window;
    auto* element = new CColorElement(CColorElement::eRGB, true, &window);
    element->SetColor(QColor(200, 100, 50));
    ShowAndActivate(&window);
    // While disabled, the swatch is expected to be drawn black; re-enabling restores the stored
    // colour.
    element->setEnabled(false);
    EXPECT_EQ(FieldColour(*element), QColor(Qt::black));
    element->setEnabled(true);
    EXPECT_EQ(FieldColour(*element), QColor(200, 100, 50));

    // In read-only mode, typed input is expected neither to change the colour nor to emit.
    element->SetReadOnly(true);
    QSignalSpy changed(element, &CColorElement::SigValueChanged);
    TypeAndCommit(element->Field(0), "7");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(element->Color(), QColor(200, 100, 50));
}

TEST_F(ColorElement, FieldStylesAndSizes)
{
    CColorElement rgb(CColorElement::eRGB, true);
    EXPECT_EQ(rgb.Field(0)->styleSheet(), kBase + "QSpinBox:enabled { border-color: #bf2f2f; }");
    EXPECT_EQ(rgb.Field(1)->styleSheet(), kBase + "QSpinBox:enabled { border-color: #1f6f1f; }");
    EXPECT_EQ(rgb.Field(2)->styleSheet(), kBase + "QSpinBox:enabled { border-color: #3f3fdf; }");
    CColorElement hsl(CColorElement::eHSL, false);
    // eHSL fields end their style with a gradient, whose last stop is checked for fields 0 and 2.
    EXPECT_TRUE(hsl.Field(0)->styleSheet().endsWith("stop: 1.00 #af2f2f); }"));
    EXPECT_TRUE(hsl.Field(2)->styleSheet().endsWith("stop: 1.00 #bfbfbf); }"));

    const struct
    {
        int screen;
        int size;
    } cases[] = {{1920, 20}, {2560, 22}, {3840, 25}};
    for (const auto& c : cases) {
        m_screen.Set(c.screen);
        CColorElement only(CColorElement::eFIELD_ONLY, true);
        EXPECT_EQ(only.Field(0), nullptr);
        EXPECT_EQ(only.ColorField()->size(), QSize(c.size, c.size));
        only.SetReadOnly(true); // no fields: nothing happens
        only.show();
        // The swatch border colour is the theme placeholder STYLE_BACKGROUND+1, resolved for all
        // style groups.
        EXPECT_EQ(only.ColorField()->styleSheet(),
                  "border: 2px solid; border-color: #" +
                      GUI::StyleTheme().applyStylePlaceholders("STYLE_BACKGROUND+1", GUI::eSTYLE_ALLGROUPS) + ";");
    }
}
