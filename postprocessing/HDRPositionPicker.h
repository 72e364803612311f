#pragma once
// The picker of the parameter pages for every parameter that is no slider:
// positions, lines, spline curves, colours and area shapes. It holds 256
// values laid out exactly as the value elements of its parameter slot
// (point i at values 2i, 2i + 1; a colour's field position at 0, 1 and its
// red, green, blue at 2, 3, 4) and a default block of the same layout, lets
// the user drag markers on a small picture, type values, pick on the image
// preview and (spline) choose presets, mirror, copy and load curves. A
// finished edit is reported as valueUpdated(); dragging itself reports nothing.
#include "HDRPositionPickerLabel.h"

#include "toolkit/CGlobalState.h"
#include "toolkit/HDRProgress.h"

#include <QWidget>

#include <array>

class CPostProcessing;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CSpinBox;
} // namespace GUI

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT
public:
    // The picker type; not the parameter slot kind.
    enum EType { ePosition = 0, eLine = 1, eLinePoint = 2, eSpline = 3, eColor = 4, eGeometry = 5 };
    static constexpr int ValueCount = 256;
    static constexpr unsigned PointCount = ValueCount / 2;
    static constexpr int SplinePoints = 6;
    static constexpr int PresetCount = 11;

    // name: the translated title; presetKind: spline only, 0 gradation
    // presets, 1 effect presets, anything else no preset combo.
    HDRPositionPicker(int type, const QString& name, QGroupBox* parent, int presetKind);
    ~HDRPositionPicker() override;

    int type() const { return m_iType; }
    QString title() const;

    // Point i of the value block; the colour type takes (x, y) as the
    // colour-field position and derives red, green, blue from it. Draws nothing.
    void setPoint(float x, float y, unsigned i);
    // constrainPoint, setPoint, updatePicture.
    void movePoint(float x, float y, unsigned i);
    // Colour type only: the colour (0..255) and its nearest field position.
    void setColor(int red, int green, int blue);
    void setColorF(float red, float green, float blue);
    void setDefaultPoint(float x, float y, unsigned i);
    void setDefaultColor(int red, int green, int blue);
    void setDefaultColorF(float red, float green, float blue);
    void getValues(float* values) const;
    void getDefaultValues(float* values) const;
    void updatePicture();
    // Takes the default block over by type; with notify also redraws.
    void updateMarkers(bool notify);
    // Spin box ranges (position) and picture height follow the current series.
    void adaptToImage();
    void setPositionStyle(int style) { m_iPositionStyle = style; }
    void setCurveColor(int color) { m_iCurveColor = color; }
    // Spline: shows preset index of the kind's combo (applying it when it is
    // another entry) and makes the curve the default one.
    void setSplinePreset(int kind, int index);
    // Spline: the combo shows the first preset within 0.05 of every one of
    // the 128 points, else "custom"; nothing is redrawn or reported.
    void selectMatchingPreset();
    // Geometry: the four points of shape q (values 8q .. 8q + 7); a null
    // output is skipped, a shape beyond the value block is not touched.
    void getQuad(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                 unsigned q) const;
    void setQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, unsigned q);
    void emitValueUpdated() { emit valueUpdated(); }
    void setPostProcessing(CPostProcessing* stack) { m_pPostProcessing = stack; }

    // The spline preset tables: point p (0..127) of preset index 1..11 of a
    // kind (0 gradation, 1 effect); (0, 0) beyond the sixth point.
    static float presetX(int kind, int index, int point);
    static float presetY(int kind, int index, int point);

    // What the user sees and uses.
    HDRPositionPickerLabel* picture() const { return m_pPicture; }
    QStackedWidget* controls() const { return m_pStack; }
    // 0 X or red, 1 Y or green, 2 blue; null for types without spin boxes.
    GUI::CSpinBox* spinBox(int i) const { return m_aSpinBoxes[size_t(i)]; }
    QPushButton* pipetteButton() const { return m_pPipetteButton; }
    QPushButton* positionButton() const { return m_pPositionButton; }
    // The spline preset combo of the constructor's kind; null without one.
    GUI::CComboBox* presetCombo() const { return m_pGradationCombo ? m_pGradationCombo : m_pEffectCombo; }
    // Spline buttons in their row order: to clipboard, from clipboard,
    // mirror horizontally, mirror vertically, save, load.
    enum ESplineButton { eToClipboard, eFromClipboard, eHorMirror, eVerMirror, eSave, eLoad, eSplineButtonCount };
    QPushButton* splineButton(int which) const { return m_aSplineButtons[size_t(which)]; }

    // The clipboard file shared by every spline picker.
    static QString clipboardPath();

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

    // IGlobalStateReceiver: picking on the image preview.
    void EnterGlobalState() override;
    void LeaveGlobalState() override;
    bool GlobalEventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(int type);
    // The spline's preset combo (page 1 of the controls) and its button row.
    void buildSplinePresetCombo(int presetKind);
    void buildSplineButtons(QVBoxLayout* layout);
    void constrainPoint(float& x, float& y, unsigned i) const;
    void showColorInSpinBoxes(int red, int green, int blue);
    void setPresetCombosToCustom();
    // A pick button was clicked: starts picking when it is now checked.
    void armPicking(QPushButton* button, bool& leftUnderMouse);
    bool pickOnPreview(QEvent* event);
    // The curve file forms: twelve keys x1, y1 .. x6, y6.
    bool saveSplineFile(const QString& path);
    void loadSplineFile(const QString& path);
    // The toolkit's error message for a curve file that was not written.
    void tellCurveNotSaved(const QString& path);

    int m_iType = -1;
    int m_iPresetKind = 0;
    int m_iPresetIndex = 1;
    int m_iCurveColor = 0;
    int m_iPositionStyle = 0;
    int m_iHoveredPoint = -1;
    bool m_bPickingPressed = false;
    bool m_bPipetteLeftUnderMouse = false;
    bool m_bPositionLeftUnderMouse = false;
    bool m_bShownOnce = false;
    // Set while the picture waits for the picker to be shown.
    bool m_bPictureStale = false;
    CPostProcessing* m_pPostProcessing = nullptr;
    std::array<float, ValueCount> m_afValues{};
    std::array<float, ValueCount> m_afDefaults{};

    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pControlsPage = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    std::array<QLabel*, 3> m_aSpinLabels{};
    std::array<GUI::CSpinBox*, 3> m_aSpinBoxes{};
    GUI::CComboBox* m_pGradationCombo = nullptr;
    GUI::CComboBox* m_pEffectCombo = nullptr;
    HDRPositionPickerLabel* m_pPicture = nullptr;
    std::array<QPushButton*, eSplineButtonCount> m_aSplineButtons{};
};
