// The compiled-in operator catalogues: the post-processing catalogue read the
// way the stack editor reads it (offered operators, kernel identity, element
// kinds and their order), and the HDR method catalogue.
#include "KernelTestSupport.h"
#include "OperatorCatalogue.h"
#include "OperatorCatalogueRows.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/catalogue/MP_KernelTable.h"
#include "tests/common/BuildPaths.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace operator_catalogue_test {

namespace {

// Parses catalogue text into a DOM. A parse failure is recorded as a non-fatal failure with Qt's
// message and line. The document is still returned, possibly empty, so the calling test keeps
// running.
QDomDocument parse(const QByteArray& text)
{
    QDomDocument doc;
    QString message;
    int line = 0;
    EXPECT_TRUE(doc.setContent(text, &message, &line)) << message.toStdString() << " at line " << line;
    return doc;
}

// Reads a compiled-in resource by its Qt resource path after loadCatalogueResources has run. An
// open failure records a failure naming the path, and reading then yields an empty byte array.
QByteArray resource(const char* path)
{
    loadCatalogueResources();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// The catalogue reader's acceptance rules: a flag is set only by "1", an
// integer that does not parse reads 0, and the first operator naming a kernel
// (case ignored) wins.
bool flag(const QDomElement& e, const char* name) { return e.attribute(name) == "1"; }
int integer(const QDomElement& e, const char* name) { return e.attribute(name).toInt(); }
// An element is shown only when visible is exactly "1" and its version reads at most 2. A missing
// or unparsable version reads 0 and passes. For example, visible="1" version="3" is hidden.
bool shown(const QDomElement& e) { return flag(e, "visible") && integer(e, "version") <= 2; }

// One operator the reader would offer, together with the parameter elements of recognised kinds
// that it would build.
struct Offered
{
    QDomElement element;
    std::vector<QDomElement> parameters; // in document order
};

struct ReadResult
{
    // Counts every operator element met, including hidden ones and case-insensitive kernel
    // repeats, so it can exceed offered.size().
    int operatorElements = 0;
    std::vector<Offered> offered;
    // std::map keeps its keys sorted, so comparing it with an expected map does not depend on the
    // order in which kinds were met.
    std::map<std::string, int> built; // element kind -> elements built
};

// The recognised parameter tags; any other child tag is skipped. Their position in this array also
// fixes the order the kinds must follow inside an operator, as the slot-rules test checks.
const char* const kKinds[] = {"slider", "position", "line", "spline", "color", "combo", "geometry"};

// Walks every operator element in document order and skips those not shown and those whose kernel
// already appeared in any letter case. For each remaining operator it collects the direct children
// whose tags are in kKinds. For example, an operator with kernel "mp_x" after one with "MP_X" is
// counted in operatorElements but not offered.
ReadResult readLikeTheDock(const QDomDocument& doc)
{
    ReadResult r;
    QStringList known;
    // elementsByTagName searches all descendants of the root, not only its direct children.
    const QDomNodeList ops = doc.documentElement().elementsByTagName("operator");
    for (int i = 0; i < ops.size(); ++i) {
        const QDomElement op = ops.at(i).toElement();
        ++r.operatorElements;
        if (!shown(op))
            continue;
        const QString kernel = op.attribute("kernel");
        // Only kernels of shown operators are remembered, so a hidden operator never blocks a
        // later shown one with the same kernel.
        if (known.contains(kernel, Qt::CaseInsensitive))
            continue;
        known << kernel;
        Offered o{op, {}};
        // Only direct children are visited, in document order, so parameters keeps the order in
        // which the file lists them.
        for (QDomElement e = op.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const std::string tag = e.tagName().toStdString();
            if (std::find(std::begin(kKinds), std::end(kKinds), tag) != std::end(kKinds)) {
                o.parameters.push_back(e);
                ++r.built[tag];
            }
        }
        r.offered.push_back(o);
    }
    return r;
}

// Reads the built-in post-processing catalogue once per test process. The function-local static
// keeps the returned reference valid for every later test.
const ReadResult& builtIn()
{
    static const ReadResult r = readLikeTheDock(parse(resource(":/operators/PPOperators.xml")));
    return r;
}

int countOf(const Offered& o, const char* kind)
{
    return int(std::count_if(o.parameters.begin(), o.parameters.end(),
                             [kind](const QDomElement& e) { return e.tagName() == kind; }));
}

// Linear search of the offered list by exact name. An unknown name records a failure and returns
// null, so callers assert on the result before dereferencing it.
const Offered* offeredByName(const char* name)
{
    for (const Offered& o : builtIn().offered)
        if (o.element.attribute("name") == QString::fromUtf8(name))
            return &o;
    ADD_FAILURE() << "no offered operator " << name;
    return nullptr;
}

// Keeps document order, so index 0 is the first element of that tag in the file.
std::vector<QDomElement> ofKind(const Offered& o, const char* kind)
{
    std::vector<QDomElement> out;
    for (const QDomElement& e : o.parameters)
        if (e.tagName() == kind)
            out.push_back(e);
    return out;
}

} // namespace

// Compares the dock's reading with kOfferedOperators row by row: name, kernel and type at each
// index.
TEST(OperatorCatalogue, OffersTheListedOperatorsInOrder)
{
    const ReadResult& r = builtIn();
    // 281 counts every operator element before the visibility, version and kernel filters.
    EXPECT_EQ(r.operatorElements, 281);
    // ASSERT ends the test on a length mismatch, so the indexed loop cannot read past either list.
    ASSERT_EQ(r.offered.size(), std::size(kOfferedOperators));
    for (size_t k = 0; k < r.offered.size(); ++k) {
        const QDomElement& op = r.offered[k].element;
        EXPECT_EQ(op.attribute("name").toStdString(), kOfferedOperators[k].name) << "index " << k;
        EXPECT_EQ(op.attribute("kernel").toStdString(), kOfferedOperators[k].kernel) << "index " << k;
        EXPECT_EQ(op.attribute("type").toStdString(), kOfferedOperators[k].type) << "index " << k;
        // Every offered operator carries version "0", even though shown() would accept versions up
        // to 2.
        EXPECT_EQ(op.attribute("version"), "0");
    }
}

// Groups are recorded in order of each type's first appearance, with their member counts. A type
// split into two separate runs would still merge into one entry.
TEST(OperatorCatalogue, GroupsAppearInOrderWithTheirSizes)
{
    std::vector<std::pair<std::string, int>> groups;
    for (const Offered& o : builtIn().offered) {
        const std::string type = o.element.attribute("type").toStdString();
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == type; });
        if (it == groups.end())
            groups.emplace_back(type, 1);
        else
            ++it->second;
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"tonemapping", 14}, {"mask", 15}, {"enhance", 19}, {"geometry", 12},
        {"exposure", 30},    {"color", 36}, {"smooth", 18}, {"artwork", 2}};
    EXPECT_EQ(groups, expected);
    // The tone-mapping list takes its group, the post-processing list the rest.
    EXPECT_EQ(146 - groups.front().second, 132);
}

// Checks the raw file without the dock's filtering. Every operator element must match a row of
// kAllOperators, name a kernel known to the dispatcher, and be visible.
TEST(OperatorCatalogue, EveryOperatorHasItsNameTypeAndVersion)
{
    const QDomNodeList ops = parse(resource(":/operators/PPOperators.xml")).documentElement().elementsByTagName("operator");
    ASSERT_EQ(size_t(ops.size()), std::size(kAllOperators));
    const std::vector<std::string> names = dispatchNames();
    // 321 dispatcher names are more than the operators, so the check is only that each catalogue
    // kernel is among them.
    ASSERT_EQ(names.size(), 321u);
    const std::set<std::string> dispatched(names.begin(), names.end());
    std::map<std::string, QDomElement> byKernel;
    std::set<std::string> folded;
    for (int i = 0; i < ops.size(); ++i) {
        const QDomElement op = ops.at(i).toElement();
        const std::string kernel = op.attribute("kernel").toStdString();
        // Inserting the lower-cased kernel fails on a repeat in any letter case, so kernels are
        // unique even ignoring case. Together with every operator being visible, this means the
        // gap between 281 elements and 146 offered comes only from versions above 2.
        EXPECT_TRUE(folded.insert(op.attribute("kernel").toLower().toStdString()).second) << kernel;
        EXPECT_EQ(dispatched.count(kernel), 1u) << kernel << " is no dispatcher name";
        EXPECT_EQ(op.attribute("visible"), "1") << kernel;
        // Keyed by the exact-case kernel for the row lookup below.
        byKernel[kernel] = op;
    }
    // Every row must be found; ASSERT ends the test at the first missing kernel.
    for (const CatalogueRow& row : kAllOperators) {
        auto it = byKernel.find(row.kernel);
        ASSERT_NE(it, byKernel.end()) << row.kernel;
        EXPECT_EQ(it->second.attribute("name").toStdString(), row.name) << row.kernel;
        EXPECT_EQ(it->second.attribute("type").toStdString(), row.type) << row.kernel;
        EXPECT_EQ(it->second.attribute("version").toInt(), row.version) << row.kernel;
    }
}

TEST(OperatorCatalogue, SummaryCountsOfTheBuiltInFile)
{
    const ReadResult& r = builtIn();
    EXPECT_EQ(r.operatorElements, 281);
    EXPECT_EQ(r.offered.size(), 146u);
    // Worked: combo and geometry both equal the 146 offered operators, which matches the
    // one-of-each rule in the slot-rules test.
    const std::map<std::string, int> expected = {{"combo", 146}, {"geometry", 146}, {"slider", 425}, {"spline", 67},
                                                 {"line", 6},    {"position", 17},  {"color", 14}};
    EXPECT_EQ(r.built, expected);
}

// Each offered operator has exactly one combo and one geometry and stays within per-kind limits.
// Its kinds follow kKinds order, and its default values stay in range.
TEST(OperatorCatalogue, OfferedOperatorsKeepTheSlotRules)
{
    for (const Offered& o : builtIn().offered) {
        const std::string name = o.element.attribute("name").toStdString();
        SCOPED_TRACE(name);
        EXPECT_EQ(countOf(o, "combo"), 1);
        EXPECT_EQ(countOf(o, "geometry"), 1);
        EXPECT_LE(countOf(o, "slider"), 8);
        EXPECT_LE(countOf(o, "spline"), 3);
        EXPECT_LE(countOf(o, "position"), 1);
        EXPECT_LE(countOf(o, "line"), 1);
        EXPECT_LE(countOf(o, "color"), 1);
        // The per-kind limits add up to at most 1+1+8+3+1+1+1 = 16, so this total cap of 11 is the
        // tighter bound.
        EXPECT_LE(o.parameters.size(), 11u);
        int last = -1;
        for (const QDomElement& e : o.parameters) {
            // The tag's index in kKinds. parameters holds only recognised tags, so the index is
            // always within 0..6.
            const int kind = int(std::find(std::begin(kKinds), std::end(kKinds), e.tagName().toStdString()) - std::begin(kKinds));
            // Non-decreasing indices mean the kinds come grouped in kKinds order, with slider
            // before spline before combo. Repeats of one kind are allowed.
            EXPECT_GE(kind, last) << e.tagName().toStdString() << " out of order";
            last = kind;
        }
        for (const QDomElement& s : ofKind(o, "slider")) {
            // Slider defaults are fractions in [0, 1], independent of the min and max range. For
            // example, "Vignettierung" has min -100, max 100 and default 0.45.
            const double d = s.attribute("default").toDouble();
            EXPECT_TRUE(d >= 0.0 && d <= 1.0) << s.attribute("name").toStdString();
            EXPECT_LE(integer(s, "min"), integer(s, "max")) << s.attribute("name").toStdString();
        }
        for (const QDomElement& p : ofKind(o, "position"))
            for (const char* a : {"x", "y"})
                EXPECT_TRUE(p.attribute(a).toDouble() >= 0.0 && p.attribute(a).toDouble() <= 1.0);
        for (const QDomElement& l : ofKind(o, "line"))
            for (const char* a : {"x1", "y1", "x2", "y2"})
                EXPECT_TRUE(l.attribute(a).toDouble() >= 0.0 && l.attribute(a).toDouble() <= 1.0);
        for (const QDomElement& c : ofKind(o, "color"))
            for (const char* a : {"r", "g", "b"})
                EXPECT_TRUE(c.attribute(a).toDouble() >= 0.0 && c.attribute(a).toDouble() <= 1.0);
        for (const QDomElement& s : ofKind(o, "spline")) {
            const int category = integer(s, "category");
            const int preset = integer(s, "default");
            // Category 0 must default to preset 1, and category 1 allows presets 1, 8, 10 or 11.
            // Any other category is left unchecked.
            if (category == 0) {
                EXPECT_EQ(preset, 1);
            } else if (category == 1) {
                EXPECT_TRUE(preset == 1 || preset == 8 || preset == 10 || preset == 11) << preset;
            }
        }
    }
}

// One expected slider: the operator name, the index among that operator's sliders only, and the
// values to compare. shown is the expected result of shown(), not the raw attribute.
struct SliderCheck
{
    const char* op;
    int index;
    const char* name;
    int min, max;
    const char* unit;
    double fraction;
    bool shown;
};

TEST(OperatorCatalogue, SpotChecksOfSliders)
{
    // Indices count sliders only, in document order. Fattal's "Radius" at index 0 is expected
    // hidden while its next two sliders are shown.
    const SliderCheck checks[] = {
        {"Tonemapping Fattal", 1, "Intensität", 0, 100, "%", 0.501, true},
        {"Tonemapping Fattal", 2, "Lichtkompression", 0, 100, "%", 0.25, true},
        {"Tonemapping Fattal", 0, "Radius", 1, 500, "px", 0.0, false},
        {"Lichttuner", 0, "Radius", 1, 50, "px", 0.5, true},
        {"Vignettierung", 0, "Intensität", -100, 100, "%", 0.45, true},
        {"Entrauschen", 0, "Schärfe", 0, 100, "%", 0.1, true},
    };
    for (const SliderCheck& c : checks) {
        SCOPED_TRACE(std::string(c.op) + " / " + c.name);
        const Offered* o = offeredByName(c.op);
        ASSERT_NE(o, nullptr);
        const std::vector<QDomElement> sliders = ofKind(*o, "slider");
        // Guards the index, so a shorter slider list fails cleanly instead of reading out of
        // range.
        ASSERT_LT(size_t(c.index), sliders.size());
        const QDomElement& s = sliders[size_t(c.index)];
        EXPECT_EQ(s.attribute("name"), QString::fromUtf8(c.name));
        EXPECT_EQ(integer(s, "min"), c.min);
        EXPECT_EQ(integer(s, "max"), c.max);
        EXPECT_EQ(s.attribute("unit"), QString::fromUtf8(c.unit));
        // EXPECT_DOUBLE_EQ allows only a few ULPs, so the parsed text must give the same double as
        // the literal, e.g. 0.501.
        EXPECT_DOUBLE_EQ(s.attribute("default").toDouble(), c.fraction);
        EXPECT_EQ(shown(s), c.shown);
    }
}

TEST(OperatorCatalogue, SpotChecksOfOperators)
{
    const Offered* fattal = offeredByName("Tonemapping Fattal");
    ASSERT_NE(fattal, nullptr);
    EXPECT_TRUE(flag(fattal->element, "pano"));
    EXPECT_TRUE(flag(fattal->element, "calcGradation"));
    EXPECT_EQ(countOf(*fattal, "slider"), 5);
    // at(0) throws std::out_of_range if there is no spline, and gtest reports that as a failure of
    // this test.
    const QDomElement mask = ofKind(*fattal, "spline").at(0);
    EXPECT_EQ(mask.attribute("name"), "Maskierung");
    EXPECT_EQ(integer(mask, "category"), 1);
    EXPECT_EQ(integer(mask, "default"), 1);

    const Offered* removal = offeredByName("Maske entfernen");
    ASSERT_NE(removal, nullptr);
    // "Maske entfernen" holds only the mandatory combo and geometry, and neither is shown.
    ASSERT_EQ(removal->parameters.size(), 2u);
    EXPECT_EQ(removal->parameters[0].tagName(), "combo");
    EXPECT_EQ(removal->parameters[1].tagName(), "geometry");
    EXPECT_FALSE(shown(removal->parameters[0]));
    EXPECT_FALSE(shown(removal->parameters[1]));

    const Offered* tuner = offeredByName("Lichttuner");
    ASSERT_NE(tuner, nullptr);
    EXPECT_TRUE(flag(tuner->element, "calcBW"));
    const QDomElement light = ofKind(*tuner, "position").at(0);
    EXPECT_EQ(integer(light, "type"), 1);
    EXPECT_DOUBLE_EQ(light.attribute("x").toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(light.attribute("y").toDouble(), 0.4);

    const Offered* vignette = offeredByName("Vignettierung");
    ASSERT_NE(vignette, nullptr);
    EXPECT_EQ(countOf(*vignette, "slider"), 3);
    const QDomElement centre = ofKind(*vignette, "position").at(0);
    EXPECT_DOUBLE_EQ(centre.attribute("x").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(centre.attribute("y").toDouble(), 0.5);
    const QDomElement tint = ofKind(*vignette, "color").at(0);
    for (const char* a : {"r", "g", "b"})
        EXPECT_DOUBLE_EQ(tint.attribute(a).toDouble(), 1.0);

    const Offered* denoise = offeredByName("Entrauschen");
    ASSERT_NE(denoise, nullptr);
    const QDomElement strength = ofKind(*denoise, "slider").at(0);
    EXPECT_EQ(strength.attribute("low"), "scharf");
    EXPECT_EQ(strength.attribute("high"), "weich");
}

TEST(OperatorCatalogue, MissingAttributeReadsEmptyUnderTheBuiltInDtd)
{
    // The built-in file's document type with an operator that leaves out
    // attributes: nothing may be filled in for them.
    const QByteArray builtInText = resource(":/operators/PPOperators.xml");
    // The fixture keeps the built-in prolog up to and including "]>", which ends the internal
    // document type, then appends a minimal document. This shows whether that document type
    // supplies values for the attributes left out.
    const qsizetype end = builtInText.indexOf("]>");
    // indexOf returns -1 when the text is absent; requiring more than 0 also rejects a file that
    // starts with it.
    ASSERT_GT(end, 0);
    const QByteArray fixture = builtInText.left(end + 2)
        + "\n<operators><operator visible=\"1\" version=\"0\" name=\"X\" kernel=\"K\" type=\"color\">"
          "<slider visible=\"1\" name=\"S\" min=\"0\" max=\"1\" default=\"0\"/><combo visible=\"1\"/>"
          "<geometry visible=\"1\"/></operator></operators>\n";
    const QDomDocument doc = parse(fixture);
    const QDomElement op = doc.documentElement().firstChildElement("operator");
    for (const char* a : {"precalcSmooth", "readBWpoint", "calcBW", "calcGradation", "pano"})
        EXPECT_TRUE(op.attribute(a, "<none>") == "<none>") << a;
    const QDomElement slider = op.firstChildElement("slider");
    for (const char* a : {"version", "isradius", "hastexture", "style", "tooltip", "low", "high", "unit", "grating"})
        EXPECT_TRUE(slider.attribute(a, "<none>") == "<none>") << a;
    const QDomElement geometry = op.firstChildElement("geometry");
    EXPECT_TRUE(geometry.attribute("name", "<none>") == "<none>");
}

TEST(OperatorCatalogue, ReadmeNamesTheOfferedStandIns)
{
    // Names of offered operators whose kernel MP_IsKernelStandIn reports true.
    std::set<std::string> expected;
    for (const Offered& o : builtIn().offered)
        if (MP_IsKernelStandIn(o.element.attribute("kernel").toUtf8().constData()))
            expected.insert(o.element.attribute("name").toStdString());

    QFile readme(QString(build_paths::sourceRoot) + "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(readme.readAll());
    const qsizetype from = text.indexOf("still run a stand-in");
    // With no such operator, the README must not contain the list phrase and must instead carry
    // the all-real-kernels sentence.
    if (expected.empty()) {
        // Nothing offered runs a stand-in: the README lists none.
        EXPECT_LT(from, 0);
        EXPECT_GE(text.indexOf("Every operator of the catalogue runs its real kernel"), 0);
        return;
    }
    ASSERT_GE(from, 0);
    // The section runs from the phrase to the first blank line after the first "- " bullet that
    // follows it.
    const qsizetype to = text.indexOf("\n\n", text.indexOf("\n- ", from));
    // Joins the section onto one line, so a quoted name broken across lines still matches whole.
    // Each double-quoted text then becomes one listed name.
    text = text.mid(from, to - from).replace(QRegularExpression("\\s*\\n\\s*"), " ");
    std::set<std::string> listed;
    QRegularExpressionMatchIterator it = QRegularExpression("\"([^\"]+)\"").globalMatch(text);
    while (it.hasNext())
        listed.insert(it.next().captured(1).toStdString());
    EXPECT_EQ(listed, expected);
}

TEST(OperatorCatalogue, StandInQueryKnowsItsKernels)
{
    // Every kernel family has arrived: no name runs a stand-in any more.
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelColorHarmonic"));
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelTMitercontrast"));
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelTMfattal"));
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelNoSuchKernel"));
    // A null name is accepted and answers false.
    EXPECT_FALSE(MP_IsKernelStandIn(nullptr));
}

TEST(HdrMethodCatalogue, HoldsTwoMethodsWithTheirShownSliders)
{
    // The HDR catalogue must hold exactly two operators in a fixed kernel order, each with five
    // slider parameters.
    const QDomDocument doc = parse(resource(":/operators/HDROperators.xml"));
    const QDomNodeList ops = doc.documentElement().elementsByTagName("operator");
    ASSERT_EQ(ops.size(), 2);
    const char* const kernels[] = {"MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy"};
    // Indices of the parameters with visible "1", in document order: the first method shows only
    // its third parameter, the second shows the last three.
    const std::vector<int> shownSlots[] = {{2}, {2, 3, 4}};
    for (int i = 0; i < 2; ++i) {
        const QDomElement op = ops.at(i).toElement();
        EXPECT_EQ(op.attribute("kernel"), kernels[i]);
        EXPECT_EQ(op.attribute("whiteopacity"), "0");
        const QDomNodeList params = op.elementsByTagName("parameter");
        ASSERT_EQ(params.size(), 5);
        std::vector<int> shownAt;
        for (int p = 0; p < params.size(); ++p) {
            const QDomElement e = params.at(p).toElement();
            EXPECT_EQ(e.attribute("type"), "slider");
            if (e.attribute("visible") == "1")
                shownAt.push_back(p);
        }
        EXPECT_EQ(shownAt, shownSlots[i]);
        // The order attribute differs from document position. Both methods use this same
        // permutation, e.g. the first parameter in the file has order 4.
        const int orders[] = {4, 3, 0, 2, 1};
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(params.at(p).toElement().attribute("order").toInt(), orders[p]);
    }
    const QDomElement halo = ops.at(0).toElement().elementsByTagName("parameter").at(1).toElement();
    // The unit is a single space, not empty.
    EXPECT_EQ(halo.attribute("unit"), " ");
    EXPECT_EQ(halo.attribute("grating"), "0.0");
    // QString::toInt fails on a decimal point and returns 0, so "0.0" still reads 0.
    EXPECT_EQ(halo.attribute("grating").toInt(), 0);
}

TEST(HdrMethodCatalogue, MissingAttributeReadsEmpty)
{
    const QByteArray text = resource(":/operators/HDROperators.xml");
    const qsizetype end = text.indexOf("]>");
    ASSERT_GT(end, 0);
    const QDomDocument doc = parse(text.left(end + 2)
                                   + "\n<operators><operator visible=\"1\" version=\"0\" name=\"X\" kernel=\"K\">"
                                     "<parameter visible=\"1\" order=\"0\" type=\"slider\" name=\"S\" min=\"0\""
                                     " max=\"1\" default=\"0\"/></operator></operators>\n");
    const QDomElement op = doc.documentElement().firstChildElement("operator");
    EXPECT_TRUE(op.attribute("whiteopacity", "<none>") == "<none>");
    const QDomElement p = op.firstChildElement("parameter");
    for (const char* a : {"style", "tooltip", "low", "high", "unit", "grating"})
        EXPECT_TRUE(p.attribute(a, "<none>") == "<none>") << a;
}

} // namespace operator_catalogue_test
