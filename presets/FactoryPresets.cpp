#include "FactoryPresets.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/catalogue/MP_KernelTable.h"
#include "model/postprocessing/CPostProcessing.h"
#include "platform/Helper_StableHash.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <array>

// Outside any namespace, as the resource initialiser requires.
static void InitFactoryPresetResources() { Q_INIT_RESOURCE(resources); }

namespace {
// The looks. Slot numbers follow the catalogue's slot order (sliders first):
// for the tone mappers 0 radius, 1 intensity, 2 light compression, 3 macro and
// 4 micro detail, 5 the effect curve, 6 the blend mode, 7 the area masks.
const std::vector<SFactoryPreset> kFactoryPresets = {
    {"lumvexvideopp_v2_010_natural_balanced.ini", 1700000010, "Natürlich ausgewogen", "natural",
     "Natürlich, Ausgewogen", {{"MP_calcPixelTMfattal", {{1, 0.40f}, {2, 0.30f}}}}},
    {"lumvexvideopp_v2_020_natural_soft.ini", 1700000020, "Sanfte Lichter", "natural", "Natürlich, Weich",
     {{"MP_calcPixelTMmeanlog", {{1, 0.35f}, {2, 0.45f}}, 8}}},
    {"lumvexvideopp_v2_030_landscape_clear.ini", 1700000030, "Klare Landschaft", "landscape",
     "Landschaft, Klar, Himmel", {{"MP_calcPixelTMsigmoid", {{1, 0.60f}, {2, 0.35f}}}}},
    {"lumvexvideopp_v2_040_landscape_deep.ini", 1700000040, "Tiefe Weite", "landscape", "Landschaft, Tiefe",
     {{"MP_calcPixelTMgradlum", {{1, 0.55f}, {2, 0.25f}, {3, 0.30f}}}}},
    {"lumvexvideopp_v2_050_surreal_glow.ini", 1700000050, "Surreales Leuchten", "surreal", "Surreal, Leuchten",
     {{"MP_calcPixelTMmeandiff", {{1, 0.75f}, {2, 0.40f}}}}},
    {"lumvexvideopp_v2_060_surreal_intense.ini", 1700000060, "Surreal intensiv", "surreal",
     "Surreal, Intensiv, Kontrast", {{"MP_calcPixelTMintense", {{1, 0.80f}, {2, 0.20f}, {4, 0.40f}}}}},
    // Beyond the tone mappers: local contrast (0 radius, 1 strength), sharpen
    // (0 strength), soft contrast (0 smoothing, 1 strength), soft details
    // (0 smoothing, 1 details), denoise (0 sharpness), aura (0 radius,
    // 1 intensity, 2 darkening), time of day (0 hour) and season (0 day).
    {"lumvexvideopp_v2_070_architecture_lines.ini", 1700000070, "Klare Linien", "architecture",
     "Architektur, Linien, Schärfe",
     {{"MP_calcPixelTMconstgradlum", {{1, 0.50f}, {2, 0.30f}}},
      {"MP_calcPixelLocalContrast", {{0, 0.30f}, {1, 0.60f}}},
      {"MP_calcPixelSharpen", {{0, 0.60f}}}}},
    {"lumvexvideopp_v2_080_architecture_facade.ini", 1700000080, "Lebendige Fassade", "architecture",
     "Architektur, Struktur, Details",
     {{"MP_calcPixelTMlummeangrad", {{1, 0.60f}, {2, 0.30f}, {4, 0.40f}}},
      {"MP_calcPixelSoftDetail", {{0, 0.30f}, {1, 0.85f}}}}},
    {"lumvexvideopp_v2_090_portrait_soft.ini", 1700000090, "Weiches Portrait", "portrait", "Portrait, Weich, Haut",
     {{"MP_calcPixelDeNoiseAverage", {{0, 0.30f}}},
      {"MP_calcPixelTMmeanlog", {{1, 0.25f}, {2, 0.50f}}},
      {"MP_calcPixelSoftContrast", {{0, 0.80f}, {1, 0.35f}}}}},
    {"lumvexvideopp_v2_100_portrait_warm.ini", 1700000100, "Warmes Portrait", "portrait",
     "Portrait, Warm, Abendlicht",
     {{"MP_calcPixelDaytime", {{0, 0.75f}}}, {"MP_calcPixelSoftContrast", {{1, 0.45f}}}}},
    {"lumvexvideopp_v2_110_artistic_dream.ini", 1700000110, "Traumleuchten", "artistic",
     "Künstlerisch, Leuchten, Traum",
     {{"MP_calcPixelGaussAura", {{0, 0.30f}, {1, 0.80f}}}, {"MP_calcPixelTMintense", {{1, 0.60f}}}}},
    {"lumvexvideopp_v2_120_artistic_autumn.ini", 1700000120, "Herbstfarben", "artistic",
     "Künstlerisch, Herbst, Farbe",
     {{"MP_calcPixelYeartime", {{0, 0.80f}}}, {"MP_calcPixelTMmeandiff", {{1, 0.50f}}}}},
    {"lumvexvideopp_v2_130_landscape_evening.ini", 1700000130, "Abendlicht", "landscape", "Landschaft, Abend, Warm",
     {{"MP_calcPixelTMfattal", {{1, 0.45f}, {2, 0.30f}}}, {"MP_calcPixelDaytime", {{0, 0.80f}}}}},
};

// The twelve leading values (six points x, y) of the curve presets 1 to 11.
using Curve = std::array<float, 12>;
// CurveSlot() picks one of these by preset number minus one. The values are x, y pairs, and the
// first preset is the identity line, where each y equals x.
const Curve kGradationCurves[11] = {
    {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
    {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},
    {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},
    {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},
    {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
    {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},
    {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},
    {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},
    {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
    {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},
    {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0},
};
// These are used for a spline whose category is anything other than 0, and for an operator's
// effectCurve. The first one is flat at 1.
const Curve kEffectCurves[11] = {
    {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
    {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},
    {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},
    {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},
    {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},
    {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
    {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},
    {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
    {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
    {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
    {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f},
};

// Gives the index of the type word in the list, from tonemapping at 0 to mask at 7. An unknown or
// missing word gives 0, the same as tonemapping.
int CategoryOfTypeWord(const QStringView word)
{
    static const char* const words[] = {"tonemapping", "enhance", "geometry", "exposure",
                                        "color",       "smooth",  "artwork",  "mask"};
    for (int i = 0; i < 8; ++i) {
        if (word == QLatin1String(words[i]))
            return i;
    }
    return 0;
}

// Fills the leading pfValues in order and leaves the rest at SPPParameter's defaults. A line, for
// example, gets pfValues[0..3] = x1, y1, x2, y2.
SPPParameter SlotOf(EParamType kind, std::initializer_list<float> values)
{
    SPPParameter slot;
    slot.eType = kind;
    int k = 0;
    for (float v : values)
        slot.pfValues[k++] = v;
    return slot;
}

SPPParameter CurveSlot(int kind, int preset)
{
    SPPParameter slot;
    slot.eType = eSPLINE;
    const Curve* table = kind == 0 ? kGradationCurves : kEffectCurves;
    // Presets outside 1..11 are clamped: 0 or a missing default picks the first curve, and 15
    // picks the eleventh.
    const Curve& curve = table[std::clamp(preset, 1, 11) - 1];
    // All twelve values are copied over pfValues[0..11].
    std::copy(curve.begin(), curve.end(), slot.pfValues);
    return slot;
}

float Number(const QXmlStreamAttributes& attributes, const char* name)
{
    // A missing or unparsable attribute reads as 0.
    return attributes.value(QLatin1String(name)).toFloat();
}

// The catalogue's first operator of the kernel with every slot at its
// default, in slot order: sliders, positions, lines, splines, colours,
// combos, area masks.
bool CatalogueEntry(const QString& kernel, SPPOperator& entry)
{
    // Registers the bundled resources before the ':/' path is opened. This runs on every call,
    // once for each operator of each preset.
    InitFactoryPresetResources();
    QFile file(":/operators/PPOperators.xml");
    // Without the resource no entry is found, and the preset fails with "not in the operator
    // catalogue".
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    // Set at the first operator element whose kernel matches. Only after that do child elements
    // count, and its end tag stops the scan, so later operators with the same kernel are ignored.
    bool inside = false;
    // One list per slot kind, so the slots are appended kind by kind whatever order the elements
    // have in the file: 0 sliders, 1 positions, 2 lines, 3 splines, 4 colours, 5 combos, 6
    // geometry.
    QList<SPPParameter> byKind[7];
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Checking inside keeps the end tag of an earlier, non-matching operator from stopping the
        // scan.
        if (token == QXmlStreamReader::EndElement && inside && xml.name() == QLatin1String("operator"))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("operator")) {
            // Returns to the loop before inside is set, so the children of a non-matching operator
            // are dropped by the check below.
            if (a.value(QLatin1String("kernel")) != kernel)
                continue;
            inside = true;
            entry.Kernel = kernel;
            // The id is a stable hash of the kernel name, so the same kernel always gets the same
            // id.
            entry.KernelId = Helper::StableStringHash(kernel);
            entry.Name = a.value(QLatin1String("name")).toString();
            entry.eType = CategoryOfTypeWord(a.value(QLatin1String("type")));
            // Operators in a factory preset start switched on.
            entry.bActive = true;
            entry.iprecalcSmooth = a.value(QLatin1String("precalcSmooth")).toInt();
            // A flag is true only for the exact text "1"; a missing attribute gives false.
            entry.bReadBWPoint = a.value(QLatin1String("readBWpoint")) == QLatin1String("1");
            entry.bCalcBW = a.value(QLatin1String("calcBW")) == QLatin1String("1");
            entry.bCalcGradation = a.value(QLatin1String("calcGradation")) == QLatin1String("1");
            entry.bPanorama = a.value(QLatin1String("pano")) == QLatin1String("1");
            continue;
        }
        if (!inside)
            continue;
        const QStringView tag = xml.name();
        // Each element becomes a slot holding its catalogue values. A spline takes its table from
        // category and its curve from default, a colour keeps r, g, b after two zeros, a combo
        // holds 0 and 100, and a geometry slot holds no values.
        if (tag == QLatin1String("slider"))
            byKind[0] << SlotOf(eSLIDER, {Number(a, "default")});
        else if (tag == QLatin1String("position"))
            byKind[1] << SlotOf(ePOS, {Number(a, "x"), Number(a, "y")});
        else if (tag == QLatin1String("line"))
            byKind[2] << SlotOf(eLINE, {Number(a, "x1"), Number(a, "y1"), Number(a, "x2"), Number(a, "y2")});
        else if (tag == QLatin1String("spline"))
            byKind[3] << CurveSlot(a.value(QLatin1String("category")).toInt(), a.value(QLatin1String("default")).toInt());
        else if (tag == QLatin1String("color"))
            byKind[4] << SlotOf(eCOLOR, {0.0f, 0.0f, Number(a, "r"), Number(a, "g"), Number(a, "b")});
        else if (tag == QLatin1String("combo"))
            byKind[5] << SlotOf(eCOMBO, {0.0f, 100.0f});
        else if (tag == QLatin1String("geometry"))
            byKind[6] << SlotOf(eGEO, {});
    }
    // A kernel with no operator element leaves entry partly unfilled and reports failure.
    if (!inside)
        return false;
    // Sliders come first, so a preset's slot n is the n-th slider when n is below the slider
    // count. BuildFactoryPreset() rejects any slot that lands on another kind.
    for (const QList<SPPParameter>& kindSlots : byKind)
        entry.Params << kindSlots;
    return true;
}
} // namespace

// The table is built during static initialisation and lives for the whole program; callers get a
// reference to it.
const std::vector<SFactoryPreset>& FactoryPresetTable()
{
    return kFactoryPresets;
}

bool BuildFactoryPreset(const SFactoryPreset& preset, CPostProcessing& stack, QString* error)
{
    // Cleared first, so a stack that already held operators ends up with only this preset's
    // operators.
    stack.operators().clear();
    stack.setTimeStamp(preset.timeStamp);
    stack.setDisplayName(QString::fromUtf8(preset.displayName));
    stack.setCategory(QString::fromUtf8(preset.category));
    stack.setSearchTag(QString::fromUtf8(preset.searchTag));
    for (const SFactoryOperator& op : preset.operators) {
        const QString kernel = QString::fromLatin1(op.kernel);
        if (!MP_FindKernelInfo(op.kernel) || MP_IsKernelStandIn(op.kernel)) {
            *error = kernel + " has no kernel of its own";
            return false;
        }
        SPPOperator entry;
        // The entry arrives with every slot at its catalogue default; only the listed slots change
        // below.
        if (!CatalogueEntry(kernel, entry)) {
            *error = kernel + " is not in the operator catalogue";
            return false;
        }
        for (const SFactoryValue& v : op.values) {
            // A negative slot, a slot past the end or a slot of another kind fails the whole build
            // instead of writing into the wrong slot.
            if (v.slot < 0 || v.slot >= entry.Params.size() || entry.Params[v.slot].eType != eSLIDER) {
                *error = QString("%1: slot %2 is no slider").arg(kernel).arg(v.slot);
                return false;
            }
            // A slider's value lives in pfValues[0], and the table's value is written exactly as
            // given.
            entry.Params[v.slot].pfValues[0] = v.value;
        }
        // An effectCurve of 0 or less keeps the catalogue's curve. A positive number replaces only
        // the first spline slot, using the effect table clamped to 1..11 by CurveSlot().
        if (op.effectCurve > 0) {
            for (SPPParameter& slot : entry.Params) {
                if (slot.eType == eSPLINE) {
                    slot = CurveSlot(1, op.effectCurve);
                    break;
                }
            }
        }
        // Operators are appended in table order, and that becomes the stack order.
        stack.operators() << entry;
    }
    return true;
}

bool WriteFactoryPresets(const QString& folder, QString* error)
{
    // A folder that cannot be created shows up as the first save failing with "cannot write".
    QDir().mkpath(folder);
    for (const SFactoryPreset& preset : kFactoryPresets) {
        // Each preset gets a fresh stack.
        CPostProcessing stack;
        // The loop stops at the first preset that fails; files written before it stay in place.
        if (!BuildFactoryPreset(preset, stack, error))
            return false;
        const QString path = QDir(folder).filePath(QString::fromLatin1(preset.fileName));
        if (!stack.savePresetTo(path, false)) {
            *error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
