// The spline picker's presets, mirrors, clipboard and curve files.
#include "PPPickerFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>

#include <cmath>

namespace {
using Points = std::vector<std::pair<float, float>>;

// The six points come from the flat array, with x at even and y at odd indices, so values[4] and
// values[5] are point 2. The remaining 244 floats are ignored.
Points SixPoints(const std::array<float, 256>& values)
{
    Points points;
    for (int i = 0; i < 6; ++i)
        points.emplace_back(values[size_t(2 * i)], values[size_t(2 * i + 1)]);
    return points;
}

void WriteText(const QString& path, const QByteArray& text)
{
    // The QFile destructor closes the file at the end of the scope, so the text is on disk before
    // the caller reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

class PPSpline : public PPPickerTest
{
protected:
    // A gradation (kind 0) or effect (kind 1) picker at a start preset.
    HDRPositionPicker* Spline(int kind, int preset)
    {
        // The start preset also becomes the default curve and emits one valueUpdated, so a spy
        // made after this call starts at zero.
        HDRPositionPicker* picker = MakePicker(HDRPositionPicker::eSpline, kind);
        picker->setSplinePreset(kind, preset);
        return picker;
    }
    static void Click(HDRPositionPicker* picker, int button) { picker->splineButton(button)->click(); }
    // The clipboard is a file in the user folder, which is why it is shared by every picker and
    // outlives them.
    QString Clipboard() const { return m_home.UserFolder() + "spline.ini"; }
};

TEST_F(PPSpline, ChoosingAPresetWritesAll128PointsAndEntryZeroNothing)
{
    HDRPositionPicker* picker = MakePicker(HDRPositionPicker::eSpline, 1);
    GUI::CComboBox* combo = picker->presetCombo();
    ASSERT_NE(combo, nullptr);
    // Entry 0 is the custom entry. The named presets follow it.
    ASSERT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemText(0), "eSplEffect custom");
    EXPECT_EQ(combo->itemText(11), "eSplEffect centered");
    // A point at index 40 lies beyond the six preset points. The later all-zero check shows that a
    // preset rewrites all 128 points, clearing this one as well.
    picker->setPoint(0.3f, 0.3f, 40);
    QSignalSpy updated(picker, &HDRPositionPicker::valueUpdated);

    combo->setCurrentIndex(1); // "eSplEffect flat"
    EXPECT_EQ(updated.count(), 1);
    auto values = Values(picker);
    EXPECT_EQ(SixPoints(values), (Points{{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}));
    EXPECT_TRUE(std::all_of(values.begin() + 12, values.end(), [](float v) { return v == 0.0f; }));

    picker->setPoint(0.5f, 0.5f, 2);
    const auto before = Values(picker);
    // Choosing the custom entry writes no points and emits no valueUpdated, so the earlier edit
    // survives.
    combo->setCurrentIndex(0);
    EXPECT_EQ(Values(picker), before);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PPSpline, TheStartPresetBecomesTheDefaultCurve)
{
    HDRPositionPicker* picker = MakePicker(HDRPositionPicker::eSpline, 0);
    QSignalSpy updated(picker, &HDRPositionPicker::valueUpdated);
    picker->setSplinePreset(0, 3); // "eSplGradation under exposed"
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 3);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(Defaults(picker), Values(picker));
    // Index 7 is the y of point 3 (2 * 3 + 1).
    EXPECT_EQ(Values(picker)[7], 0.39f);
    // updateMarkers restores the start preset after an edit.
    picker->presetCombo()->setCurrentIndex(5);
    picker->updateMarkers(false);
    EXPECT_EQ(Values(picker)[7], 0.39f);
    // The presets of both tables, read back point by point.
    EXPECT_EQ(HDRPositionPicker::presetY(1, 10, 1), 0.8f);
    EXPECT_EQ(HDRPositionPicker::presetX(0, 10, 3), 0.73f);
    EXPECT_EQ(HDRPositionPicker::presetX(0, 11, 6), 0.0f);
    EXPECT_EQ(HDRPositionPicker::presetY(0, 12, 0), 0.0f);
    // Out of range: the combo stays where it is.
    picker->setSplinePreset(0, 40);
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 3);
}

TEST_F(PPSpline, MirroringReversesOrFlipsTheSixPointsAndShowsCustom)
{
    HDRPositionPicker* picker = Spline(0, 2); // "eSplGradation over exposed"
    const Points start = SixPoints(Values(picker));
    QSignalSpy updated(picker, &HDRPositionPicker::valueUpdated);
    // The horizontal mirror reverses the point order and replaces each x with 1 - x. The preset's
    // last point, (1.0, 1.0), therefore becomes the first point, (0.0, 1.0).
    Click(picker, HDRPositionPicker::eHorMirror);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 0);
    EXPECT_EQ(picker->presetCombo()->currentText(), "eSplGradation custom");
    EXPECT_EQ(SixPoints(Values(picker)), (Points{{1.0f - 1.0f, 1.0f},
                                                 {1.0f - 0.8f, 0.9f},
                                                 {1.0f - 0.6f, 0.74f},
                                                 {1.0f - 0.4f, 0.52f},
                                                 {1.0f - 0.2f, 0.27f},
                                                 {1.0f - 0.0f, 0.0f}}));
    Click(picker, HDRPositionPicker::eHorMirror);
    const Points twice = SixPoints(Values(picker));
    for (size_t i = 0; i < start.size(); ++i) {
        // x gets a tolerance because 1 - (1 - x) in float need not return x exactly. y is never
        // changed by this mirror, so it must match exactly.
        EXPECT_NEAR(twice[i].first, start[i].first, 1e-7f) << i;
        EXPECT_EQ(twice[i].second, start[i].second) << i;
    }

    Click(picker, HDRPositionPicker::eVerMirror);
    // Three updates so far: two horizontal mirrors and this vertical one.
    EXPECT_EQ(updated.count(), 3);
    // Index 3 is the y of point 1, which is 0.27 again after the two horizontal mirrors. The
    // vertical mirror turns it into 1 - 0.27.
    EXPECT_FLOAT_EQ(Values(picker)[3], 1.0f - 0.27f);
    Click(picker, HDRPositionPicker::eVerMirror);
    EXPECT_FLOAT_EQ(Values(picker)[3], 0.27f);
}

TEST_F(PPSpline, MatchingTakesTheFirstPresetWithinTolerance)
{
    HDRPositionPicker* picker = Spline(1, 1);
    QSignalSpy updated(picker, &HDRPositionPicker::valueUpdated);
    // Within 0.05 of "eSplEffect lights" (entry 2) everywhere.
    const float lights[12] = {0.0f, 0.0f, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1.0f, 1.0f};
    for (unsigned i = 0; i < 6; ++i)
        picker->setPoint(lights[2 * i] + 0.04f, lights[2 * i + 1] - 0.04f, i);
    picker->selectMatchingPreset();
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 2);
    // A further point off (0, 0) by more than 0.05: no preset matches.
    picker->setPoint(0.06f, 0.0f, 6);
    picker->selectMatchingPreset();
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 0);
    // Matching only moves the combo and never emits valueUpdated.
    EXPECT_EQ(updated.count(), 0);
    HDRPositionPicker* gradation = Spline(0, 5);
    gradation->selectMatchingPreset();
    // Preset 5 is kept, which shows that none of entries 1 to 4 lies within tolerance of it.
    EXPECT_EQ(gradation->presetCombo()->currentIndex(), 5);
}

TEST_F(PPSpline, CurveFilesGiveTheSixPointsBackAndLeaveTheOthers)
{
    HDRPositionPicker* source = Spline(0, 10); // "eSplGradation Artwork"
    const QString path = m_home.Path() + "/meine Kurve.ini";
    DialogRecorder dialogs;
    dialogs.QueuePath(path);
    {
        CoutCapture out;
        // Saving logs each point as "xN: x - yN: y" with N counted from 1. In the preset used
        // here, point 3 is (0.27, 0.33).
        Click(source, HDRPositionPicker::eSave);
        const std::string text = out.Text();
        EXPECT_NE(text.find("x1: 0 - y1: 0\n"), std::string::npos) << text;
        EXPECT_NE(text.find("x3: 0.27 - y3: 0.33\n"), std::string::npos) << text;
        EXPECT_NE(text.find("x6: 1 - y6: 1\n"), std::string::npos) << text;
    }
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::SaveFile);
    EXPECT_EQ(dialogs.requests[0].title, "Kurvendatei speichern");
    EXPECT_EQ(dialogs.requests[0].filter, "Kuvendatei (*.ini)");
    EXPECT_EQ(dialogs.requests[0].startPath, QDir::cleanPath(m_home.UserFolder() + "My Curve"));
    // The twelve keys are the six x values and the six y values.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).allKeys().size(), 12);

    HDRPositionPicker* target = Spline(0, 1);
    // Point 20 lies outside the file's six points. Index 40 (2 * 20) is its x, and it must survive
    // the load.
    target->setPoint(0.7f, 0.6f, 20);
    QSignalSpy updated(target, &HDRPositionPicker::valueUpdated);
    dialogs.QueuePath(path);
    Click(target, HDRPositionPicker::eLoad);
    EXPECT_EQ(dialogs.requests.back().kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(dialogs.requests.back().title, "Kurvendatei einladen");
    EXPECT_EQ(SixPoints(Values(target)), SixPoints(Values(source)));
    EXPECT_EQ(Values(target)[40], 0.7f);
    EXPECT_EQ(target->presetCombo()->currentIndex(), 0);
    EXPECT_EQ(updated.count(), 1);

    // A cancelled dialog does nothing.
    const auto before = Values(target);
    Click(target, HDRPositionPicker::eLoad);
    Click(target, HDRPositionPicker::eSave);
    EXPECT_EQ(Values(target), before);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PPSpline, AFileWithSomePairsChangesOnlyThoseAndBadNumbersNeverCrash)
{
    struct SFileCase
    {
        const char* text;
        Points expected; // the six points after loading over the linear curve
    };
    // The linear curve is what Spline(0, 1) produces, and every case loads over it.
    const Points linear = {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}};
    // i counts from 0, so the key "x2" corresponds to with(1, ...).
    auto with = [&linear](int i, float x, float y) {
        Points p = linear;
        p[size_t(i)] = {x, y};
        return p;
    };
    // A pair is applied only when both numbers are present and finite. Values outside the picture
    // are clamped to 0..1, so -3 gives 0, 7 gives 1 and 40 gives 1.
    const SFileCase cases[] = {
        {"x2=0.25\ny2=0.3\n", with(1, 0.25f, 0.3f)},
        {"x2=0.25\n", linear},                          // half a pair
        {"x3=abc\ny3=0.5\n", linear},                   // no number
        {"x3=nan\ny3=0.5\nx4=0.5\ny4=inf\n", linear},   // not finite
        {"x2=-3\ny2=7\n", with(1, 0.0f, 1.0f)},         // clamped to the picture
        {"x5=40\ny5=0.5\n", with(4, 1.0f, 0.5f)},
        {"\x01\x02garbage\xff\n[[[\n=\n", linear},
    };
    const QString path = m_home.Path() + "/kurve.ini";
    DialogRecorder dialogs;
    for (const SFileCase& c : cases) {
        // Every case gets a new picker and rewrites the same file, so no case sees the result of
        // another.
        HDRPositionPicker* picker = Spline(0, 1);
        WriteText(path, c.text);
        dialogs.QueuePath(path);
        Click(picker, HDRPositionPicker::eLoad);
        EXPECT_EQ(SixPoints(Values(picker)), c.expected) << c.text;
    }
}

TEST_F(PPSpline, TheClipboardIsSharedByEveryPickerAndOutlivesTheRun)
{
    HDRPositionPicker* first = Spline(1, 3); // "eSplEffect midtones"
    QSignalSpy firstUpdated(first, &HDRPositionPicker::valueUpdated);
    // Copying does not change the source curve, so the source emits nothing.
    Click(first, HDRPositionPicker::eToClipboard);
    EXPECT_EQ(firstUpdated.count(), 0);
    ASSERT_TRUE(QFile::exists(Clipboard()));

    HDRPositionPicker* second = Spline(0, 1);
    QSignalSpy updated(second, &HDRPositionPicker::valueUpdated);
    Click(second, HDRPositionPicker::eFromClipboard);
    EXPECT_EQ(SixPoints(Values(second)), SixPoints(Values(first)));
    EXPECT_EQ(updated.count(), 1);
    const Points copied = SixPoints(Values(first));

    // A later run: new pickers, the same HOME.
    m_boxes.clear();
    HDRPositionPicker* later = Spline(1, 1);
    Click(later, HDRPositionPicker::eFromClipboard);
    EXPECT_EQ(SixPoints(Values(later)), copied);

    // Without a clipboard file the curve stays, the combo shows custom and
    // the edit is still reported.
    ASSERT_TRUE(QFile::remove(Clipboard()));
    HDRPositionPicker* fresh = Spline(1, 8);
    const auto before = Values(fresh);
    QSignalSpy freshUpdated(fresh, &HDRPositionPicker::valueUpdated);
    Click(fresh, HDRPositionPicker::eFromClipboard);
    EXPECT_EQ(Values(fresh), before);
    EXPECT_EQ(fresh->presetCombo()->currentIndex(), 0);
    EXPECT_EQ(freshUpdated.count(), 1);
}

TEST_F(PPSpline, ACurveThatCannotBeWrittenIsToldAndTheLinesStillLogged)
{
    HDRPositionPicker* picker = Spline(0, 1);
    // The user folder is a file here: nothing can be written below it.
    ASSERT_TRUE(QDir(m_home.UserFolder()).removeRecursively());
    WriteText(m_home.Path() + "/ZavaveRudiz 1", "kein Ordner");
    DialogRecorder dialogs;
    CoutCapture out;
    Click(picker, HDRPositionPicker::eToClipboard);
    // The clipboard has a fixed path, so no file dialog is shown: the only request is the message
    // box.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::MessageBox);
    EXPECT_TRUE(dialogs.requests[0].text.startsWith("Die Kurvendatei konnte nicht gespeichert werden:"));
    // The points are logged even though the write fails.
    EXPECT_NE(out.Text().find("x6: 1 - y6: 1"), std::string::npos);

    // A file that exists stays whole when the new one cannot be written.
    const QString existing = m_home.Path() + "/alt.ini";
    WriteText(existing, "x1=0.5\ny1=0.5\n");
    dialogs.QueuePath(existing + "/nicht/hier.ini");
    Click(picker, HDRPositionPicker::eSave);
    // Three requests: the first message box, the save dialog and a second message box for the path
    // below a file.
    EXPECT_EQ(dialogs.requests.size(), 3u);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("x1=0.5\ny1=0.5\n"));
}

TEST_F(PPSpline, TheChosenFolderIsRememberedOnlyWithoutAPresetsFolder)
{
    HDRPositionPicker* picker = Spline(0, 1);
    const QString folder = m_home.Path() + "/Kurven";
    ASSERT_TRUE(QDir().mkpath(folder));
    DialogRecorder dialogs;
    dialogs.QueuePath(folder + "/eins.ini");
    Click(picker, HDRPositionPicker::eSave);
    // The remembered value is the folder of the chosen file, not the file path itself.
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), folder);
    // The next dialog starts there.
    Click(picker, HDRPositionPicker::eLoad);
    EXPECT_EQ(dialogs.requests.back().startPath, folder);

    // With a presets folder in the options every dialog starts there, and
    // nothing is remembered.
    HDROptionsWindow options(nullptr);
    const QString presets = m_home.Path() + "/Vorlagen";
    ASSERT_TRUE(QDir().mkpath(presets));
    options.m_pPathLineEdit[4]->setText(presets);
    dialogs.QueuePath(m_home.Path() + "/anderswo.ini");
    Click(picker, HDRPositionPicker::eSave);
    // The save dialog proposes "My Curve" inside the presets folder, while the load dialog starts
    // at the folder itself.
    EXPECT_EQ(dialogs.requests.back().startPath, presets + "/My Curve");
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), folder);
    Click(picker, HDRPositionPicker::eLoad);
    EXPECT_EQ(dialogs.requests.back().startPath, presets);
}
