#include "PPPickerFixture.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_PickerImage.h"
#include "engine/steps/MP_ColorWheel.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_SpinBox.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QImage>
#include <QPixmap>
#include <QStackedWidget>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {
// A series of the given full size and no pixels: what the picker reads of it.
class SizedSeries
{
public:
    SizedSeries(int width, int height)
    {
        m_series.m_iWidth = width;
        m_series.m_iHeight = height;
    }

private:
    CExposureSeries m_series;
};

// Types a value into a spin box over what it shows, without committing it.
void TypeInto(QSpinBox* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}
// Pixels of the picker's picture that differ from the engine's drawing of the
// given values without an image; -1 when the drawing fails or the sizes differ.
int DifferingFromTheDrawing(const HDRPositionPicker* picker, const std::array<float, 256>& values, int type,
                            int presetKind, int style, int curveColor)
{
    const int w = picker->picture()->width(), h = picker->picture()->height();
    std::vector<uint32_t> drawn(size_t(w) * size_t(h));
    if (MP_DrawPickerImage(0, 0, nullptr, w, h, drawn.data(), values.data(), 0x2E00, 0x2E00, 0x2E00, 1, 0,
                           type == HDRPositionPicker::ePosition, type == HDRPositionPicker::eLine, 0,
                           type == HDRPositionPicker::eSpline, type == HDRPositionPicker::eColor, style, curveColor,
                           presetKind == 0 ? 1 : 0) != 0)
        return -1;
    const QImage shown = picker->picture()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != QSize(w, h))
        return -1;
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differing += shown.pixel(x, y) != drawn[size_t(y) * size_t(w) + size_t(x)];
    return differing;
}
} // namespace

TEST_F(PPPickerTest, PositionSpinBoxesAndPictureFollowTheImage)
{
    HDRPositionPicker* picker = MakePicker(HDRPositionPicker::ePosition);
    EXPECT_EQ(picker->picture()->size(), QSize(283, 283));
    EXPECT_EQ(picker->spinBox(0)->maximum(), 255);
    EXPECT_EQ(picker->spinBox(1)->maximum(), 255);
    EXPECT_TRUE(picker->spinBox(2)->isHidden());
    picker->adaptToImage(); // no series: nothing changes
    EXPECT_EQ(picker->spinBox(0)->maximum(), 255);
    EXPECT_EQ(picker->picture()->height(), 283);

    struct SImageCase
    {
        int width;
        int height;
        int pictureHeight;
    };
    // A panorama gets 3/4 of the width, a portrait the full width.
    const SImageCase cases[] = {{4000, 1000, 212}, {1000, 4000, 283}, {1000, 900, 254}, {283, 283, 283}};
    for (const SImageCase& c : cases) {
        SizedSeries series(c.width, c.height);
        picker->adaptToImage();
        EXPECT_EQ(picker->spinBox(0)->maximum(), c.width);
        EXPECT_EQ(picker->spinBox(1)->maximum(), c.height);
        EXPECT_EQ(picker->picture()->height(), c.pictureHeight) << c.width << " x " << c.height;
        EXPECT_EQ(picker->picture()->width(), 283);
    }
}

TEST_F(PPPickerTest, APositionSpinBoxAtItsMaximumGivesExactlyOne)
{
    HDRPositionPicker* picker = MakePicker(HDRPositionPicker::ePosition);
    SizedSeries series(4000, 3000);
    picker->adaptToImage();
    QSignalSpy updated(picker, &HDRPositionPicker::valueUpdated);
    TypeInto(picker->spinBox(0), "4000");
    EXPECT_EQ(updated.count(), 0); // not committed yet
    QTest::keyClick(picker->spinBox(0), Qt::Key_Return);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(Values(picker)[0], 1.0f);
    EXPECT_EQ(picker->spinBox(0)->value(), 4000);
    TypeInto(picker->spinBox(1), "1500");
    QTest::keyClick(picker->spinBox(1), Qt::Key_Return);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(Values(picker)[1], 0.5f);
    EXPECT_EQ(Values(picker)[0], 1.0f);
    // Setting a point shows int((maximum + 1) * fraction), clamped, and
    // reports nothing.
    picker->setPoint(0.25f, 1.0f, 0);
    EXPECT_EQ(picker->spinBox(0)->value(), 1000);
    EXPECT_EQ(picker->spinBox(1)->value(), 3000);
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(PPPickerTest, DraggedMarkersKeepTheirConstraints)
{
    // Spline: the linear gradation, points at x = 0, 0.2, .. 1.
    HDRPositionPicker* spline = MakePicker(HDRPositionPicker::eSpline, 0);
    spline->setSplinePreset(0, 1);
    HDRPositionPickerLabel* picture = spline->picture();

    // Point 2 dragged past point 3: x stays, y follows the pointer.
    const QPoint past = At(spline, 0.7f, 0.1f);
    Drag(picture, At(spline, 0.4f, 0.6f), {past});
    EXPECT_FLOAT_EQ(Values(spline)[4], 0.4f);
    EXPECT_FLOAT_EQ(Values(spline)[5], 1.0f - FractionY(spline, past));
    // The first and last points keep x = 0 and x = 1.
    Drag(picture, At(spline, 0.0f, 1.0f), {At(spline, 0.1f, 0.5f)});
    EXPECT_EQ(Values(spline)[0], 0.0f);
    EXPECT_FLOAT_EQ(Values(spline)[1], 1.0f - FractionY(spline, At(spline, 0.1f, 0.5f)));
    Drag(picture, At(spline, 0.995f, 0.0f), {At(spline, 0.9f, 0.4f)});
    EXPECT_EQ(Values(spline)[10], 1.0f);
    // A drag to the top (and beyond it) stores y = 1.
    const QPoint above(At(spline, 0.2f, 0.0f).x(), -20);
    Drag(picture, At(spline, 0.2f, 0.8f), {above});
    EXPECT_EQ(Values(spline)[3], 1.0f);
    EXPECT_FLOAT_EQ(Values(spline)[2], FractionX(spline, above));

    // Line: an end moved within 0.05 of the other end stays where it was,
    // and moves again once the pointer is farther away.
    HDRPositionPicker* line = MakePicker(HDRPositionPicker::eLine);
    line->setPoint(0.2f, 0.2f, 0);
    line->setPoint(0.8f, 0.8f, 1);
    const QPoint far = At(line, 0.5f, 0.4f);
    Drag(line->picture(), At(line, 0.2f, 0.2f), {At(line, 0.79f, 0.81f)});
    EXPECT_EQ(Values(line)[0], 0.2f);
    EXPECT_EQ(Values(line)[1], 0.2f);
    Drag(line->picture(), At(line, 0.2f, 0.2f), {At(line, 0.78f, 0.8f), far});
    EXPECT_FLOAT_EQ(Values(line)[0], FractionX(line, far));
    EXPECT_FLOAT_EQ(Values(line)[1], FractionY(line, far));

    // Colour: dragged outside the field, the point lands on its circle.
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    Drag(colour->picture(), At(colour, 0.5f, 0.5f), {At(colour, 1.0f, 1.0f)});
    const auto v = Values(colour);
    EXPECT_NEAR(std::hypot(v[0] - 0.5f, v[1] - 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(v[0], v[1], 1e-5f);
    EXPECT_GT(v[0], 0.5f);
}

TEST_F(PPPickerTest, OnlyAHoveredMarkerMovesAndTheLowestIndexWins)
{
    for (int type : {HDRPositionPicker::eLine, HDRPositionPicker::eSpline}) {
        HDRPositionPicker* picker = MakePicker(type, 0);
        picker->setPoint(0.0f, 0.5f, 0);
        picker->setPoint(0.5f, 0.5f, 1);
        picker->setPoint(1.0f, 0.5f, 2);
        const auto before = Values(picker);
        QSignalSpy updated(picker, &HDRPositionPicker::valueUpdated);
        // A press and a drag away from every marker move nothing.
        Drag(picker->picture(), At(picker, 0.3f, 0.1f), {At(picker, 0.6f, 0.2f)});
        EXPECT_EQ(Values(picker), before) << type;
        EXPECT_EQ(updated.count(), 0) << type;
    }

    // Two line ends 0.05 apart: the point between them catches both; the
    // first one is dragged.
    HDRPositionPicker* line = MakePicker(HDRPositionPicker::eLine);
    line->setPoint(0.5f, 0.5f, 0);
    line->setPoint(0.55f, 0.5f, 1);
    Drag(line->picture(), At(line, 0.525f, 0.5f), {At(line, 0.2f, 0.3f)});
    EXPECT_FLOAT_EQ(Values(line)[0], FractionX(line, At(line, 0.2f, 0.3f)));
    EXPECT_EQ(Values(line)[2], 0.55f);
    EXPECT_EQ(Values(line)[3], 0.5f);
}

TEST_F(PPPickerTest, AnEditIsReportedOnReleaseNeverWhileDragging)
{
    HDRPositionPicker* position = MakePicker(HDRPositionPicker::ePosition);
    HDRPositionPickerLabel* picture = position->picture();
    QSignalSpy updated(position, &HDRPositionPicker::valueUpdated);
    const QPoint start = At(position, 0.25f, 0.75f);
    Hover(picture, start);
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, start);
    // The press moves the marker to the pointer.
    EXPECT_FLOAT_EQ(Values(position)[0], FractionX(position, start));
    EXPECT_FLOAT_EQ(Values(position)[1], FractionY(position, start));
    const QPoint end = At(position, 0.6f, 0.4f);
    QTest::mouseMove(picture, At(position, 0.4f, 0.5f));
    QTest::mouseMove(picture, end);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FLOAT_EQ(Values(position)[0], FractionX(position, end));
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(updated.count(), 1);
    // The spin boxes show the new place (0..255 before any image).
    EXPECT_EQ(position->spinBox(0)->value(), int(256.0f * FractionX(position, end)));
}

TEST_F(PPPickerTest, ColourSpinBoxesCommitOnEnterOrFocusLossOnly)
{
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    EXPECT_TRUE(colour->pipetteButton()->isVisibleTo(colour));
    EXPECT_FALSE(colour->positionButton()->isVisibleTo(colour));
    colour->setColor(10, 20, 30);
    QSignalSpy updated(colour, &HDRPositionPicker::valueUpdated);

    TypeInto(colour->spinBox(0), "200");
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FLOAT_EQ(Values(colour)[2], 10.0f / 255.0f);
    QTest::keyClick(colour->spinBox(0), Qt::Key_Enter);
    EXPECT_EQ(updated.count(), 1);

    TypeInto(colour->spinBox(2), "250");
    EXPECT_EQ(updated.count(), 1);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(colour->spinBox(2), &focusOut);
    EXPECT_EQ(updated.count(), 2);

    // Each commit recomputes the field position from the colour.
    const auto v = Values(colour);
    float x = 0.0f, y = 0.0f;
    MP_ColorWheelFromRGB(200.0f / 255.0f, 20.0f / 255.0f, 250.0f / 255.0f, &x, &y);
    EXPECT_EQ(v[0], x);
    EXPECT_EQ(v[1], y);
    EXPECT_FLOAT_EQ(v[2], 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[3], 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[4], 250.0f / 255.0f);
}

TEST_F(PPPickerTest, ColoursAreWholeStepsOf255AndTheFieldPointGivesTheColour)
{
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    colour->setDefaultColorF(0.1f, 0.5f, 1.0f);
    const auto d = Defaults(colour);
    EXPECT_EQ(d[2], 25.0f / 255.0f);
    EXPECT_EQ(d[3], 127.0f / 255.0f);
    EXPECT_EQ(d[4], 1.0f);
    float x = 0.0f, y = 0.0f;
    MP_ColorWheelFromRGB(25.0f / 255.0f, 127.0f / 255.0f, 1.0f, &x, &y);
    EXPECT_EQ(d[0], x);
    EXPECT_EQ(d[1], y);
    colour->updateMarkers(false); // a colour takes nothing over
    EXPECT_EQ(Values(colour)[2], 0.0f);

    // setPoint on a colour picker: the field point's colour, index ignored.
    colour->setPoint(0.3f, 0.4f, 77);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_ColorWheelToRGB(0.3f, 0.4f, &r, &g, &b);
    const auto v = Values(colour);
    EXPECT_EQ(v[0], 0.3f);
    EXPECT_EQ(v[1], 0.4f);
    EXPECT_EQ(v[2], float(int(r * 255.0f)) / 255.0f);
    EXPECT_EQ(colour->spinBox(1)->value(), int(g * 255.0f));
    EXPECT_EQ(v[154], 0.0f);
}

TEST_F(PPPickerTest, GeometryShapesAreStoredWholeAndOnlyInsideTheBlock)
{
    HDRPositionPicker* geometry = MakePicker(HDRPositionPicker::eGeometry);
    EXPECT_EQ(geometry->picture(), nullptr);
    EXPECT_TRUE(geometry->controls()->isHidden());
    geometry->setQuad(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 31);
    float out[8] = {};
    geometry->getQuad(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], 31);
    EXPECT_EQ((std::array<float, 8>{out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]}),
              (std::array<float, 8>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(Values(geometry)[248], 0.1f);
    geometry->getQuad(nullptr, &out[1], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 31); // null outputs skipped

    const auto before = Values(geometry);
    geometry->setQuad(1, 1, 1, 1, 1, 1, 1, 1, 32);
    EXPECT_EQ(Values(geometry), before);
    out[0] = -1.0f;
    geometry->getQuad(&out[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 32);
    EXPECT_EQ(out[0], -1.0f);

    // updateMarkers takes every default shape over.
    geometry->setDefaultPoint(0.9f, 0.1f, 5);
    geometry->setDefaultPoint(0.3f, 0.3f, 127);
    geometry->updateMarkers(true);
    const auto v = Values(geometry);
    EXPECT_EQ(v[10], 0.9f);
    EXPECT_EQ(v[254], 0.3f);
    EXPECT_EQ(v[248], 0.0f);
}

TEST_F(PPPickerTest, ControlsAndSizesFollowTheTypeAndTheScreenClass)
{
    struct SSizeCase
    {
        int screen;
        int picture;
        int spinWidth;
        int buttonSide;
    };
    const SSizeCase cases[] = {{1920, 283, 40, 22}, {2560, 333, 40, 22}, {3840, 383, 50, 30}};
    for (const SSizeCase& c : cases) {
        m_screen.Set(c.screen);
        HDRPositionPicker* position = MakePicker(HDRPositionPicker::ePosition);
        EXPECT_EQ(position->picture()->size(), QSize(c.picture, c.picture)) << c.screen;
        EXPECT_EQ(position->spinBox(0)->width(), c.spinWidth) << c.screen;
        EXPECT_EQ(position->positionButton()->size(), QSize(c.buttonSide, c.buttonSide)) << c.screen;
        EXPECT_TRUE(position->positionButton()->isVisibleTo(position));
        EXPECT_FALSE(position->pipetteButton()->isVisibleTo(position));
        EXPECT_EQ(position->title(), "Titel");
    }
    m_screen.Set(1920);
    HDRPositionPicker* line = MakePicker(HDRPositionPicker::eLine);
    EXPECT_TRUE(line->controls()->isHidden());
    EXPECT_EQ(line->spinBox(0), nullptr);
    EXPECT_EQ(line->pipetteButton()->isVisibleTo(line), false);
    HDRPositionPicker* spline = MakePicker(HDRPositionPicker::eSpline, 1);
    EXPECT_EQ(spline->controls()->currentWidget(), static_cast<QWidget*>(spline->presetCombo()));
    EXPECT_EQ(spline->pipetteButton(), nullptr);
    EXPECT_EQ(spline->splineButton(HDRPositionPicker::eSave)->size(), QSize(30, 24));
    EXPECT_EQ(MakePicker(HDRPositionPicker::eSpline, 7)->presetCombo(), nullptr);
}

// The picture shows the engine's drawing of the picker's values pixel for
// pixel, for every kind of picker.
TEST_F(PPPickerTest, PictureIsTheDrawingOfTheValues)
{
    struct SPictureCase
    {
        int type;
        int presetKind;
        int style;
        int curveColor;
    };
    const SPictureCase cases[] = {{HDRPositionPicker::ePosition, 0, 1, 0}, {HDRPositionPicker::eLine, 0, 0, 0},
                                  {HDRPositionPicker::eSpline, 0, 0, 0},   {HDRPositionPicker::eSpline, 1, 0, 5},
                                  {HDRPositionPicker::eColor, 0, 0, 0}};
    for (const SPictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", kind " << c.presetKind);
        HDRPositionPicker* picker = MakePicker(c.type, c.presetKind);
        picker->setPositionStyle(c.style);
        picker->setCurveColor(c.curveColor);
        if (c.type == HDRPositionPicker::eSpline)
            picker->setSplinePreset(c.presetKind, 4);
        else if (c.type == HDRPositionPicker::eColor)
            picker->setColor(200, 90, 40);
        picker->setPoint(0.3f, 0.6f, 0);
        picker->setPoint(0.7f, 0.2f, 1);
        picker->updatePicture();
        EXPECT_EQ(DifferingFromTheDrawing(picker, Values(picker), c.type, c.presetKind, c.style, c.curveColor), 0);
    }
}

// Pickers of pages nobody looks at draw nothing; a hidden picker draws when
// it is shown, from the values it has then.
TEST_F(PPPickerTest, HiddenPickerDrawsItsPictureWhenShown)
{
    auto box = std::make_unique<QGroupBox>();
    auto* layout = new QVBoxLayout(box.get());
    auto* picker = new HDRPositionPicker(HDRPositionPicker::eSpline, "Titel", box.get(), 0);
    layout->addWidget(picker);
    picker->setSplinePreset(0, 4);
    picker->setPoint(0.3f, 0.6f, 0);
    picker->updatePicture();
    EXPECT_TRUE(picker->picture()->pixmap().isNull());
    picker->setPoint(0.7f, 0.2f, 1);
    box->move(420, 0);
    box->show();
    EXPECT_EQ(DifferingFromTheDrawing(picker, Values(picker), HDRPositionPicker::eSpline, 0, 0, 0), 0);
}

// Under a style sheet, as in the main window, the preset combo of a spline
// picker builds its list when it first opens, not with the picker.
TEST_F(PPPickerTest, PresetComboUnderAStyleSheetBuildsNoListWithThePicker)
{
    QWidget window;
    window.setStyleSheet("QWidget { color: #202020; } QComboBox { padding: 1px; }");
    auto* box = new QGroupBox(&window);
    auto* picker = new HDRPositionPicker(HDRPositionPicker::eSpline, "Titel", box, 0);
    ASSERT_NE(picker->presetCombo(), nullptr);
    EXPECT_EQ(picker->presetCombo()->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_EQ(picker->presetCombo()->parentWidget(), picker->controls());
}
