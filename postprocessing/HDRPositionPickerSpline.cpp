// What the spline picker adds: the preset combo of its kind, matching a curve
// against the presets, the two mirrors, the curve clipboard shared by every
// spline picker ("spline.ini" in the per-user folder) and curve files.
#include "HDRPositionPicker.h"

#include "app/HDRLastSettings.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SmallDialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

namespace {
// Combo entries for the gradation kind: entry 0 is custom and entry n is preset n, so a combo
// index equals the preset index used by presetX and presetY.
const char* const kGradationKeys[HDRPositionPicker::PresetCount + 1] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};

// Same layout for the effect kind: custom first, then presets 1..11.
const char* const kEffectKeys[HDRPositionPicker::PresetCount + 1] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};

// One button of the spline row: its theme icon name, tooltip key and the slot its click calls.
struct SSplineButton
{
    const char* icon;
    const char* toolTipKey;
    void (HDRPositionPicker::*slot)();
};

// Indexed by ESplineButton in buildSplineButtons, so the rows must stay in the enum's order.
const SSplineButton kSplineButtons[HDRPositionPicker::eSplineButtonCount] = {
    {"Spline_toClipboard", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SplineToClipboard"),
     &HDRPositionPicker::toClipboardButtonClicked},
    {"Spline_fromClipboard", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SplineFromClipboard"),
     &HDRPositionPicker::fromClipboardButtonClicked},
    {"Spline_MirrorHir", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip HorMirror Button"),
     &HDRPositionPicker::horMirrorButtonClicked},
    {"Spline_MirrorVer", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip VerMirror Button"),
     &HDRPositionPicker::verMirrorButtonClicked},
    {"Spline_save", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SaveSpline"),
     &HDRPositionPicker::saveButtonClicked},
    {"Spline_load", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip LoadSpline"),
     &HDRPositionPicker::loadButtonClicked},
};

// Key of a curve-file entry; e.g. ('x', 3) gives "x3", with points numbered 1..6 in the file.
QString CurveKey(char axis, int point)
{
    return QString(QChar(axis)) + QString::number(point);
}

// A stored coordinate: none when the text is no finite number; clamped to the
// picture otherwise.
std::optional<float> CurveCoordinate(const QVariant& value)
{
    bool ok = false;
    // Going through text accepts a stored number as well as a string; e.g. " 1.4 " gives 1.0 after
    // clamping, while unparsable text gives none.
    const float number = value.toString().trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return std::clamp(number, 0.0f, 1.0f);
}
} // namespace

void HDRPositionPicker::buildSplinePresetCombo(int presetKind)
{
    // Other kinds get no combo, so presetCombo() stays null and setSplinePreset has nothing to
    // show.
    if (presetKind != 0 && presetKind != 1)
        return;
    // Made inside the stack that holds it: moving it there later would restyle
    // it, and a restyled box builds its list at once.
    auto* combo = new GUI::CComboBox(m_pStack, false);
    // Twelve entries, custom plus eleven presets.
    for (const char* key : presetKind == 0 ? kGradationKeys : kEffectKeys)
        combo->addItem(tr(key));
    // Twelve rows show every entry without scrolling.
    combo->setMaxVisibleItems(12);
    if (MP_UI_GetScreenWidth() >= 3840)
        combo->setFixedHeight(32);
    // Connected only after the items are added, so filling the list applies no preset.
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    // Page 1 of the controls, beside the (unused) page of spin boxes.
    m_pStack->addWidget(combo);
    (presetKind == 0 ? m_pGradationCombo : m_pEffectCombo) = combo;
}

void HDRPositionPicker::buildSplineButtons(QVBoxLayout* layout)
{
    // Screens at least 3840 wide get taller combos and larger buttons.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    QHBoxLayout* pair = nullptr;
    // The six buttons form three pairs (clipboard, mirror, file) with a stretch between pairs;
    // e.g. i = 2 adds a stretch and then starts the mirror pair.
    for (int i = 0; i < eSplineButtonCount; ++i) {
        if (i % 2 == 0) {
            if (i > 0)
                row->addStretch(1);
            pair = new QHBoxLayout();
            pair->setSpacing(2);
            row->addLayout(pair);
        }
        const SSplineButton& spec = kSplineButtons[i];
        auto* button = new QPushButton(this);
        button->setCheckable(false);
        button->setIcon(QIcon::fromTheme(spec.icon, QIcon()));
        button->setToolTip("<H4><p>" + tr(spec.toolTipKey) + "</p></H4><p></p>");
        const bool fileButton = i >= eSave;
        // On large screens the two file buttons are 32 high, the others 34; on smaller screens all
        // are 30 by 24.
        button->setFixedSize(large ? 40 : 30, large ? (fileButton ? 32 : 34) : 24);
        pair->addWidget(button, 0, Qt::AlignVCenter);
        connect(button, &QPushButton::clicked, this, spec.slot);
        m_aSplineButtons[size_t(i)] = button;
    }
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iType != eSpline)
        return;
    const QObject* source = sender();
    // The sending combo decides the preset kind; a call from neither combo, or with no sender,
    // gives -1 and returns.
    const int kind = source && source == m_pGradationCombo ? 0 : source && source == m_pEffectCombo ? 1 : -1;
    // Entry 0 ("custom") applies nothing.
    if (kind < 0 || index < 1 || index > PresetCount)
        return;
    // All 128 points are written: the six preset points, then (0, 0) for every later point, since
    // presetX and presetY return 0 there.
    for (unsigned p = 0; p < PointCount; ++p)
        setPoint(presetX(kind, index, int(p)), presetY(kind, index, int(p)), p);
    updatePicture();
    emit valueUpdated();
}

void HDRPositionPicker::setSplinePreset(int kind, int index)
{
    if (m_iType != eSpline)
        return;
    GUI::CComboBox* shown = kind == 0 ? m_pGradationCombo : kind == 1 ? m_pEffectCombo : nullptr;
    GUI::CComboBox* other = kind == 0 ? m_pEffectCombo : kind == 1 ? m_pGradationCombo : nullptr;
    // Signals stay on: another entry than the current one applies its preset.
    if (shown && index >= 0 && index < shown->count())
        shown->setCurrentIndex(index);
    // Only the given kind's combo stays usable; the other is hidden and disabled.
    if (other) {
        other->hide();
        other->setEnabled(false);
    }
    m_iPresetKind = kind;
    m_iPresetIndex = index;
    // The current values become the default block; if the combo already showed this index, no
    // preset was applied and the existing curve becomes the default.
    m_afDefaults = m_afValues;
}

void HDRPositionPicker::selectMatchingPreset()
{
    if (m_iType != eSpline || (m_iPresetKind != 0 && m_iPresetKind != 1))
        return;
    GUI::CComboBox* combo = m_iPresetKind == 0 ? m_pGradationCombo : m_pEffectCombo;
    if (!combo)
        return;
    int match = 0;
    // Takes the first preset whose every point lies within 0.05 on both axes, the points past the
    // sixth needing to be near (0, 0); e.g. the linear curve with point 2 at (0.4, 0.43) matches
    // gradation preset 1, but at (0.4, 0.46) it matches none and the combo shows custom.
    for (int index = 1; index <= PresetCount && match == 0; ++index) {
        bool near = true;
        for (unsigned p = 0; p < PointCount && near; ++p)
            near = std::fabs(m_afValues[2 * p] - presetX(m_iPresetKind, index, int(p))) <= 0.05f &&
                   std::fabs(m_afValues[2 * p + 1] - presetY(m_iPresetKind, index, int(p))) <= 0.05f;
        if (near)
            match = index;
    }
    combo->SetCurrentIndex(match, true);
}

void HDRPositionPicker::setPresetCombosToCustom()
{
    // Setting entry 0 can emit currentIndexChanged, which comboBoxIndexChanged ignores for that
    // entry.
    for (GUI::CComboBox* combo : {m_pGradationCombo, m_pEffectCombo})
        if (combo)
            combo->setCurrentIndex(0);
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    // Only the first six points are mirrored; they are copied first because point i takes point 5
    // - i, which an in-place loop would already have overwritten. E.g. point 1 at (0.2, 0.27)
    // becomes point 4 at (0.8, 0.27).
    std::array<float, 2 * SplinePoints> old{};
    std::copy_n(m_afValues.begin(), old.size(), old.begin());
    for (unsigned i = 0; i < unsigned(SplinePoints); ++i) {
        const unsigned from = unsigned(SplinePoints) - 1 - i;
        setPoint(1.0f - old[2 * from], old[2 * from + 1], i);
    }
    setPresetCombosToCustom();
    updatePicture();
    emit valueUpdated();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    // Each point depends only on itself, so no copy is needed; e.g. y 0.27 becomes 0.73.
    for (unsigned i = 0; i < unsigned(SplinePoints); ++i)
        setPoint(m_afValues[2 * i], 1.0f - m_afValues[2 * i + 1], i);
    setPresetCombosToCustom();
    updatePicture();
    emit valueUpdated();
}

bool HDRPositionPicker::saveSplineFile(const QString& path)
{
    // The settings store replaces the file only once it is written whole.
    QSettings settings(path, QSettings::IniFormat);
    // Keys x1..x6 and y1..y6 hold the first six points; each pair is also echoed to standard
    // output.
    for (int i = 1; i <= SplinePoints; ++i) {
        const float x = m_afValues[size_t(2 * (i - 1))];
        const float y = m_afValues[size_t(2 * (i - 1) + 1)];
        settings.setValue(CurveKey('x', i), double(x));
        settings.setValue(CurveKey('y', i), double(y));
        std::cout << "x" << i << ": " << x << " - y" << i << ": " << y << std::endl;
    }
    // Flushing before checking makes the status report a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void HDRPositionPicker::loadSplineFile(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 1; i <= SplinePoints; ++i) {
        const QString xKey = CurveKey('x', i), yKey = CurveKey('y', i);
        // A point that lacks either key, or holds unreadable text, keeps its current value, so a
        // partial file changes only the points it names.
        if (!settings.contains(xKey) || !settings.contains(yKey))
            continue;
        const std::optional<float> x = CurveCoordinate(settings.value(xKey));
        const std::optional<float> y = CurveCoordinate(settings.value(yKey));
        if (x && y)
            setPoint(*x, *y, unsigned(i - 1));
    }
    // A loaded curve no longer counts as a preset.
    setPresetCombosToCustom();
}

void HDRPositionPicker::tellCurveNotSaved(const QString& path)
{
    GUI::Critical(this, tr("Fehler"), tr("Die Kurvendatei konnte nicht gespeichert werden:") + "\n" + path, tr("OK"),
                  true);
}

QString HDRPositionPicker::clipboardPath()
{
    // The folder string is used as a prefix with the file name appended directly, so it has to end
    // in a separator.
    return (g_pMainWindow ? g_pMainWindow->userFolder() : HDRLastSettings::userFolder()) + "spline.ini";
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    const QString path = clipboardPath();
    // Saving leaves the values unchanged, so nothing is redrawn or reported.
    if (!saveSplineFile(path))
        tellCurveNotSaved(path);
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    // Redraws and reports even when the file is missing and no point changed.
    loadSplineFile(clipboardPath());
    updatePicture();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = HDRMainWindow::getCurveSaveName(this);
    // An empty name ends without writing anything.
    if (path.isEmpty())
        return;
    if (!saveSplineFile(path))
        tellCurveNotSaved(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = HDRMainWindow::getCurveOpenName(this);
    // An empty name loads nothing and neither redraws nor reports.
    if (path.isEmpty())
        return;
    loadSplineFile(path);
    updatePicture();
    emit valueUpdated();
}
