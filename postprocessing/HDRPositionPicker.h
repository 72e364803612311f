#pragma once
// The picker of the parameter pages for every parameter that is no slider:
// positions, lines, spline curves, colours and area shapes. It holds 256
// values laid out exactly as the value elements of its parameter slot
// (point k at values 2k, 2k + 1; a colour's red, green, blue at 2, 3, 4) and
// a default block, and reports an edit as valueUpdated().
#include <QWidget>

#include <array>

class QLabel;

class HDRPositionPicker : public QWidget
{
    Q_OBJECT
public:
    // type: 0 position, 1 line, 3 spline, 4 colour, 5 geometry.
    enum EType { ePosition = 0, eLine = 1, eSpline = 3, eColor = 4, eGeometry = 5 };
    static constexpr int ValueCount = 256;

    HDRPositionPicker(const QString& title, QWidget* parent, int type, int presetKind);

    int type() const { return m_iType; }
    QString title() const;

    void setDefaultPoint(int index, float x, float y);
    void setPoint(int index, float x, float y);
    // Colours as fractions 0..1.
    void setColorF(float red, float green, float blue);
    void setDefaultColorF(float red, float green, float blue);
    void setPositionStyle(unsigned int style) { m_uPositionStyle = style; }
    void setSplinePreset(unsigned int category, unsigned int preset);
    void setCurveColor(unsigned int color) { m_uCurveColor = color; }

    void getValues(float* values) const;
    void getDefaultValues(float* values) const;
    // The four points of shape q (values 8q .. 8q + 7).
    void getQuad(int q, float* points) const;
    void setQuad(int q, const float* points);

    // Takes the default values over; notify emits valueUpdated().
    void updateMarkers(bool notify);
    void emitValueUpdated() { emit valueUpdated(); }
    void updatePicture() { update(); }
    void selectMatchingPreset() {}
    void adaptToImage() {}

signals:
    void valueUpdated();

private:
    int m_iType = 0;
    unsigned int m_uPositionStyle = 0;
    unsigned int m_uCurveColor = 0;
    QLabel* m_pTitleLabel = nullptr;
    std::array<float, ValueCount> m_afValues{};
    std::array<float, ValueCount> m_afDefaults{};
};
