// The settings form of a layer record: floats as plain decimals, the two
// points as pairs of decimals. The reader also takes the settings library's
// variant forms, clamps every value into its range and keeps a field's
// current value where the stored text is no number.
#include "CLayerSettings.h"
#include "CLayerSettingsFields.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace ColorModule {

namespace {

// The shortest decimal that reads back as the same float, as a double, so
// the file shows 0.95 rather than 0.949999988079071.
double layerFileDecimal(float f)
{
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof(text), f);
    double d = double(f);
    std::from_chars(text, r.ptr, d);
    return d;
}

std::optional<double> layerFileNumber(const QVariant& v)
{
    bool ok = false;
    double d = 0.0;
    switch (v.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        d = v.toDouble(&ok);
        break;
    case QMetaType::QString:
        d = v.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    if (!ok || std::isnan(d))
        return std::nullopt;
    return d;
}

bool layerFileFlag(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true"))
            return true;
        if (t == QLatin1String("false"))
            return false;
    }
    // Other text that is no flag reads as false.
    const std::optional<double> n = layerFileNumber(v);
    return n && *n != 0.0;
}

std::optional<QPointF> layerFilePoint(const QVariant& v)
{
    if (v.typeId() == QMetaType::QPointF || v.typeId() == QMetaType::QPoint)
        return v.toPointF();
    const QVariantList list = v.toList();
    if (list.size() != 2)
        return std::nullopt;
    const std::optional<double> x = layerFileNumber(list[0]);
    const std::optional<double> y = layerFileNumber(list[1]);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

// A pick position inside the image, or (-1, -1) for none.
QPointF layerClampPosition(const QPointF& p)
{
    if (!(p.x() >= 0.0) || !(p.y() >= 0.0))
        return QPointF(-1.0, -1.0);
    return QPointF(std::min(p.x(), 1.0), std::min(p.y(), 1.0));
}

} // namespace

void SLayerSettings::tSave(QSettings& settings) const
{
    for (const SLayerField& f : LayerFields()) {
        if (f.flag) {
            settings.setValue(f.key, this->*f.flag);
        } else if (f.point) {
            const QPointF& p = this->*f.point;
            settings.setValue(f.key, QVariantList{layerFileDecimal(float(p.x())), layerFileDecimal(float(p.y()))});
        } else {
            settings.setValue(f.key, layerFileDecimal(this->*f.value));
        }
    }
}

void SLayerSettings::tLoad(QSettings& settings)
{
    for (const SLayerField& f : LayerFields()) {
        const QVariant v = settings.value(f.key);
        if (!v.isValid())
            continue; // a missing key keeps the value
        if (f.flag) {
            this->*f.flag = layerFileFlag(v);
        } else if (f.point) {
            if (const std::optional<QPointF> p = layerFilePoint(v))
                this->*f.point = layerClampPosition(*p);
        } else if (const std::optional<double> d = layerFileNumber(v)) {
            this->*f.value = std::clamp(float(*d), 0.0f, 1.0f);
        }
    }
}

QString LayerGroupName(int index)
{
    return index >= 0 ? QStringLiteral("Layer%1").arg(index) : QString();
}

void SaveLayerGroup(QSettings& settings, const QString& group, const SLayerSettings& record)
{
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    record.tSave(settings);
    settings.endGroup();
}

void LoadLayerGroup(QSettings& settings, const QString& group, SLayerSettings& record)
{
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    record.tLoad(settings);
    settings.endGroup();
}

} // namespace ColorModule
