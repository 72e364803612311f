/*
 * Checks how CPostProcessing saves presets to an INI file and reads them back. savePreset writes a
 * [General] header and one [Operator_NNNNNN] group for each entry, and loadPreset reads that text
 * back into operators(). Slot values are stored as signed integer thousandths under list keys that
 * start at 1. The tests pin the exact bytes written, and also what the reader tolerates: keys in
 * any case, slots it drops or appends, unknown kernels it skips, and per-kind value limits.
 * PresetTest::load writes a hand-made file and keeps what the reader prints, so each case can
 * check both the parsed stack and the log.
 */
#include "model/postprocessing/CPostProcessing.h"
#include "platform/Helper_StableHash.h"
#include "ModelFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expected text instead of failing some other way.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the file opens truncated and every byte is written; a short write counts as
// failure.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Builds one sharpening entry with a slider, a spline, a combo and an eGEO slot, the four kinds
// the golden file lists. eType, iprecalcSmooth and bCalcBW are set so they appear in the written
// group. The eGEO values have a zero at index 3, which the golden text shows as a missing key 4.
SPPOperator sharpenEntry()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelSharpen");
    e.eType = 1;
    e.iprecalcSmooth = 95;
    e.bCalcBW = true;
    e.Params.append(slot(eSLIDER, {0.501f}));
    e.Params.append(slot(eSPLINE, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}));
    e.Params.append(slot(eCOMBO, {12.0f, 100.0f}));
    SPPParameter geo = slot(eGEO, {1.0f, 0.25f, 0.5f, 0.0f, 0.75f});
    e.Params.append(geo);
    return e;
}

class PresetTest : public ModelTest
{
protected:
    // Loads a hand-made file; stdout of the reader is kept in `log`.
    bool load(CPostProcessing& pp, const QByteArray& text)
    {
        // Every load writes the same hand.ini and leaves pp pointing at it;
        // SlotValuesAreLimitedByKindAndSigned later checks that path is still set.
        const QString file = path(QStringLiteral("hand.ini"));
        EXPECT_TRUE(writeText(file, text));
        pp.setFilePath(file);
        ::testing::internal::CaptureStdout();
        // Capturing around loadPreset alone limits log to this load's messages, which ReaderCases
        // searches.
        const bool ok = pp.loadPreset();
        log = QString::fromStdString(::testing::internal::GetCapturedStdout());
        return ok;
    }
    QString log;
};
} // namespace

TEST_F(PresetTest, GoldenFileAndByteIdenticalResave)
{
    CPostProcessing pp;
    pp.setDisplayName(QStringLiteral("Golden"));
    pp.setCategory(QStringLiteral("landscape"));
    pp.setSearchTag(QStringLiteral("tag"));
    pp.setTimeStamp(1700000000);
    pp.operators().append(sharpenEntry());
    const QString file = path(QStringLiteral("golden.ini"));
    pp.setFilePath(file);
    ASSERT_TRUE(pp.savePreset(false));

    // Keys are sorted as text, so Parameter_1\pfValues\10 comes before \2, and list indices start
    // at 1. Values are thousandths: 0.501 becomes 501 and 12.0 becomes 12000. Zeros are left out:
    // the spline's first value 0.0 has no key 1, yet size still reads 12.
    const QByteArray golden = "[General]\n"
                              "Category=landscape\n"
                              "DisplayName=Golden\n"
                              "SearchTag=tag\n"
                              "TimeStamp=1700000000\n"
                              "VersionBuild=3607\n"
                              "VersionFamily=20\n"
                              "VersionMajor=1\n"
                              "VersionMinor=16\n"
                              "\n"
                              "[Operator_000000]\n"
                              "Kernel=MP_calcPixelSharpen\n"
                              "Parameter_0\\eType=0\n"
                              "Parameter_0\\pfValues\\1\\uiValue=501\n"
                              "Parameter_0\\pfValues\\size=1\n"
                              "Parameter_1\\eType=2\n"
                              "Parameter_1\\pfValues\\10\\uiValue=900\n"
                              "Parameter_1\\pfValues\\11\\uiValue=1000\n"
                              "Parameter_1\\pfValues\\12\\uiValue=1000\n"
                              "Parameter_1\\pfValues\\2\\uiValue=100\n"
                              "Parameter_1\\pfValues\\3\\uiValue=200\n"
                              "Parameter_1\\pfValues\\4\\uiValue=300\n"
                              "Parameter_1\\pfValues\\5\\uiValue=400\n"
                              "Parameter_1\\pfValues\\6\\uiValue=500\n"
                              "Parameter_1\\pfValues\\7\\uiValue=600\n"
                              "Parameter_1\\pfValues\\8\\uiValue=700\n"
                              "Parameter_1\\pfValues\\9\\uiValue=800\n"
                              "Parameter_1\\pfValues\\size=12\n"
                              "Parameter_2\\eType=5\n"
                              "Parameter_2\\pfValues\\1\\uiValue=12000\n"
                              "Parameter_2\\pfValues\\2\\uiValue=100000\n"
                              "Parameter_2\\pfValues\\size=2\n"
                              "Parameter_3\\eType=6\n"
                              "Parameter_3\\pfValues\\1\\uiValue=1000\n"
                              "Parameter_3\\pfValues\\2\\uiValue=250\n"
                              "Parameter_3\\pfValues\\3\\uiValue=500\n"
                              "Parameter_3\\pfValues\\5\\uiValue=750\n"
                              "Parameter_3\\pfValues\\size=5\n"
                              "bActive=true\n"
                              "bCalcBW=true\n"
                              "bCalcGradation=false\n"
                              "bReadBWPoint=false\n"
                              "eType=1\n"
                              "iprecalcSmooth=95\n";
    EXPECT_EQ(readAll(file), golden);

    // Reloading and writing to a second path must give the same bytes, so the reader keeps
    // everything the writer emits. The KernelId is derived from the kernel name by the stable
    // hash.
    CPostProcessing back;
    back.setFilePath(file);
    ASSERT_TRUE(back.loadPreset());
    ASSERT_EQ(back.operators().size(), 1);
    const SPPOperator& e = back.operators()[0];
    EXPECT_EQ(e.KernelId, Helper::StableStringHash(QStringLiteral("MP_calcPixelSharpen")));
    EXPECT_EQ(e.Params.size(), 4);
    EXPECT_FLOAT_EQ(e.Params[0].pfValues[0], 0.501f);
    EXPECT_EQ(back.timeStamp(), 1700000000);
    EXPECT_EQ(back.searchTag(), QStringLiteral("tag"));
    back.setFilePath(path(QStringLiteral("again.ini")));
    ASSERT_TRUE(back.savePreset(false));
    EXPECT_EQ(readAll(path(QStringLiteral("again.ini"))), golden);
}

TEST_F(PresetTest, EveryThousandthSurvivesLoadAndSave)
{
    // Dense at both ends, sparse in between; each slot is a full eGEO slot.
    std::vector<int> ks;
    // Every k from 0 to 20000 and from 980000 to 1000000, plus every 97th value between, stands
    // for k thousandths. This covers float precision at both small and large magnitudes.
    for (int k = 0; k <= 20000; ++k)
        ks.push_back(k);
    for (int k = 20001; k < 980000; k += 97)
        ks.push_back(k);
    for (int k = 980000; k <= 1000000; ++k)
        ks.push_back(k);
    CPostProcessing pp;
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelSharpen");
    // Fills slots of PP_SLOT_VALUES values each, and the last slot may be partly filled. Its
    // unused tail is never compared, because n stops at ks.size().
    for (size_t i = 0; i < ks.size(); i += PP_SLOT_VALUES)
    {
        SPPParameter s;
        s.eType = eGEO;
        for (size_t j = 0; j < PP_SLOT_VALUES && i + j < ks.size(); ++j)
            s.pfValues[j] = float(ks[i + j]) * 0.001f;
        e.Params.append(s);
        // An entry is closed after 16 slots, matching the 16 single-hex-digit group names
        // Parameter_0 to Parameter_f.
        if (e.Params.size() == 16)
        {
            pp.operators().append(e);
            e.Params.clear();
        }
    }
    if (!e.Params.isEmpty())
        pp.operators().append(e);
    const QString a = path(QStringLiteral("a.ini"));
    pp.setFilePath(a);
    ASSERT_TRUE(pp.savePreset(false));
    CPostProcessing back;
    back.setFilePath(a);
    ASSERT_TRUE(back.loadPreset());
    ASSERT_EQ(back.operators().size(), pp.operators().size());
    size_t n = 0;
    // Walks the slots in the order they were filled. Truncating value times 1000 makes any loss of
    // a thousandth on the way through the file show up as k - 1.
    for (const SPPOperator& op : back.operators())
        for (const SPPParameter& s : op.Params)
            for (int j = 0; j < PP_SLOT_VALUES && n < ks.size(); ++j, ++n)
                ASSERT_EQ(qint64(s.pfValues[j] * 1000.0f), ks[n]) << "k = " << ks[n];
    EXPECT_EQ(n, ks.size());
    const QString b = path(QStringLiteral("b.ini"));
    back.setFilePath(b);
    ASSERT_TRUE(back.savePreset(false));
    // The second save must match the first byte for byte, so one load-and-save round is stable.
    EXPECT_EQ(readAll(a), readAll(b));
}

TEST_F(PresetTest, KeysMatchWithoutRegardToCase)
{
    CPostProcessing pp;
    // Keys are written in mixed case, yet ETYPE=3 and uiValue 250 (0.25) must still arrive. The
    // lone slider gets an eGEO slot appended, which gives the two slots checked below.
    ASSERT_TRUE(load(pp, "[General]\nsearchtag=night\ndisplayname=N\n"
                         "[Operator_000000]\nkernel=MP_calcPixelSharpen\nBACTIVE=true\nETYPE=3\n"
                         "parameter_0\\ETYPE=0\nParameter_0\\PFVALUES\\SIZE=1\nParameter_0\\pfvalues\\1\\UIVALUE=250\n"));
    EXPECT_EQ(pp.searchTag(), QStringLiteral("night"));
    EXPECT_EQ(pp.displayName(), QStringLiteral("N"));
    ASSERT_EQ(pp.operators().size(), 1);
    const SPPOperator& e = pp.operators()[0];
    EXPECT_EQ(e.Kernel, QStringLiteral("MP_calcPixelSharpen"));
    EXPECT_TRUE(e.bActive);
    EXPECT_EQ(e.eType, 3);
    ASSERT_EQ(e.Params.size(), 2);
    EXPECT_FLOAT_EQ(e.Params[0].pfValues[0], 0.25f);
}

TEST_F(PresetTest, ReaderCases)
{
    const QByteArray op0 = "[Operator_000000]\nKernel=MP_calcPixelSharpen\nbActive=true\n";
    struct Case
    {
        const char* what;
        QByteArray text;
        bool result;
        int entries;
        int slotsOfFirst;
        const char* logPart;
    };
    // Each row gives the input text, the expected return value, the entry count, the slot count of
    // the first entry and a log fragment. A gap in operator numbers ends reading after
    // Operator_000000. A foreign group sorting first leaves no entries. A kind-9 slot is dropped.
    // An unknown kernel is skipped but makes the load return false.
    const Case cases[] = {
        {"gap in operator groups", op0 + "[Operator_000002]\nKernel=MP_calcPixelSharpen\n", true, 1, 1, ""},
        {"group sorting before the operators", "[Aaa]\nx=1\n" + op0, true, 0, 0, ""},
        {"Parameter_10 ends the slots after Parameter_1",
         op0 + "Parameter_0\\eType=0\nParameter_1\\eType=0\nParameter_10\\eType=0\nParameter_2\\eType=6\n", true, 1,
         3, "added missing eGEO Param"},
        {"slot kind 9 is dropped", op0 + "Parameter_0\\eType=9\nParameter_1\\eType=6\n", true, 1, 1, ""},
        {"missing eGEO slot is appended", op0 + "Parameter_0\\eType=0\n", true, 1, 2,
         "MP_calcPixelSharpen - added missing eGEO Param"},
        {"unknown kernel is skipped",
         "[Operator_000000]\nKernel=MP_calcPixelNoSuchThing\n[Operator_000001]\nKernel=MP_calcPixelSharpen\n", false,
         1, 1, " - Missing Effect: MP_calcPixelNoSuchThing"},
    };
    for (const Case& c : cases)
    {
        CPostProcessing pp;
        EXPECT_EQ(load(pp, c.text), c.result) << c.what;
        ASSERT_EQ(pp.operators().size(), c.entries) << c.what;
        if (c.entries > 0)
        {
            EXPECT_EQ(pp.operators()[0].Params.size(), c.slotsOfFirst) << c.what;
        }
        // An empty logPart is contained in any log, so rows with "" check nothing here.
        EXPECT_TRUE(log.contains(QLatin1String(c.logPart))) << c.what << ": " << log.toStdString();
    }
}

TEST_F(PresetTest, SlotValuesAreLimitedByKindAndSigned)
{
    CPostProcessing pp;
    // The slider declares 5 values but keeps only its first. The eGEO list declares 300 and keeps
    // key 256 as pfValues[255]; key 257 lies past the 256 values an eGEO slot holds. The missing
    // bActive key leaves the entry inactive.
    ASSERT_TRUE(load(pp, "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
                         "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=5\n"
                         "Parameter_0\\pfValues\\1\\uiValue=-500\nParameter_0\\pfValues\\2\\uiValue=700\n"
                         "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=300\n"
                         "Parameter_1\\pfValues\\256\\uiValue=3000\nParameter_1\\pfValues\\257\\uiValue=4000\n"));
    ASSERT_EQ(pp.operators().size(), 1);
    const SPPOperator& e = pp.operators()[0];
    EXPECT_FALSE(e.bActive) << "an entry without bActive is inactive";
    ASSERT_EQ(e.Params.size(), 2);
    EXPECT_FLOAT_EQ(e.Params[0].pfValues[0], -0.5f);
    EXPECT_EQ(e.Params[0].pfValues[1], 0.0f) << "a slider keeps one value";
    EXPECT_FLOAT_EQ(e.Params[1].pfValues[255], 3.0f);

    // Negative and large values are written as signed 64-bit text.
    pp.operators()[0].Params[0].pfValues[0] = -0.5f;
    // 3000000.0 in thousandths is 3000000000, above the 32-bit signed maximum, so the written text
    // shows whether the writer uses 64-bit integers.
    pp.operators()[0].Params[1].pfValues[0] = 3000000.0f;
    const QString out = path(QStringLiteral("signed.ini"));
    // savePresetTo writes to another path without changing filePath, which stays on the hand.ini
    // from load.
    ASSERT_TRUE(pp.savePresetTo(out, false));
    const QByteArray text = readAll(out);
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\1\\uiValue=-500\n")) << text.constData();
    EXPECT_TRUE(text.contains("Parameter_1\\pfValues\\1\\uiValue=3000000000\n")) << text.constData();
    EXPECT_EQ(pp.filePath(), path(QStringLiteral("hand.ini")));
}

TEST_F(PresetTest, UserCopyOfFactoryPreset)
{
    CPostProcessing pp;
    pp.setCategory(QStringLiteral("portrait"));
    pp.setTimeStamp(123);
    pp.setFilePath(path(QStringLiteral("user.ini")));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // A user copy leaves the object's category and time stamp untouched. It writes category user
    // and the current time into the file, as the reload below shows.
    ASSERT_TRUE(pp.savePreset(true));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(pp.category(), QStringLiteral("portrait"));
    EXPECT_EQ(pp.timeStamp(), 123);

    CPostProcessing back;
    back.setFilePath(pp.filePath());
    ASSERT_TRUE(back.loadPreset());
    EXPECT_EQ(back.category(), QStringLiteral("user"));
    EXPECT_GE(back.timeStamp(), before);
    EXPECT_LE(back.timeStamp(), after);

    // A user preset saved as user copy keeps its time stamp; stamps past 2038 survive.
    back.setTimeStamp(4102444800LL);
    ASSERT_TRUE(back.savePreset(true));
    CPostProcessing again;
    again.setFilePath(back.filePath());
    ASSERT_TRUE(again.loadPreset());
    EXPECT_EQ(again.timeStamp(), 4102444800LL);
}

TEST_F(PresetTest, MissingOrUnwritableFilesFail)
{
    CPostProcessing pp;
    pp.operators().append(sharpenEntry());
    pp.setFilePath(path(QStringLiteral("absent.ini")));
    // The load fails on a missing file, and the stack added above must still be there.
    EXPECT_FALSE(pp.loadPreset());
    EXPECT_EQ(pp.operators().size(), 1) << "a failed load leaves the stack";

    // A write into a missing folder fails and leaves nothing behind.
    pp.setFilePath(path(QStringLiteral("no/such/folder/p.ini")));
    EXPECT_FALSE(pp.savePreset(false));

    // A target that cannot be replaced is reported and left as it is.
    const QString folder = path(QStringLiteral("taken.ini"));
    // A directory under the target name makes replacement impossible. Afterwards it must still be
    // a directory, and the folder must hold no files.
    ASSERT_TRUE(QDir().mkdir(folder));
    pp.setFilePath(folder);
    EXPECT_FALSE(pp.savePreset(false));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no temporary file is left";
}

TEST_F(PresetTest, AppendKeepsHeaderAndAddsEntries)
{
    CPostProcessing a;
    a.setDisplayName(QStringLiteral("A"));
    a.operators().append(sharpenEntry());
    a.setFilePath(path(QStringLiteral("a.ini")));
    ASSERT_TRUE(a.savePreset(false));
    CPostProcessing b;
    b.setDisplayName(QStringLiteral("B"));
    b.operators().append(sharpenEntry());
    b.setFilePath(path(QStringLiteral("b.ini")));
    // appendPreset adds a.ini's entry after b's own one. It keeps b's display name and file path,
    // so a's header is not taken over.
    ASSERT_TRUE(b.appendPreset(a.filePath()));
    EXPECT_EQ(b.operators().size(), 2);
    EXPECT_EQ(b.displayName(), QStringLiteral("B"));
    EXPECT_EQ(b.filePath(), path(QStringLiteral("b.ini")));
}

TEST(PostProcessingNames, GroupNamesAndLayerCodes)
{
    // Names use one hex digit, so index 10 is Parameter_a and 15 is Parameter_f.
    EXPECT_EQ(CPostProcessing::parameterGroupName(0), QStringLiteral("Parameter_0"));
    EXPECT_EQ(CPostProcessing::parameterGroupName(9), QStringLiteral("Parameter_9"));
    EXPECT_EQ(CPostProcessing::parameterGroupName(10), QStringLiteral("Parameter_a"));
    EXPECT_EQ(CPostProcessing::parameterGroupName(15), QStringLiteral("Parameter_f"));
    // Values per slot kind 0 to 6; any kind outside that range gives 0.
    const int counts[] = {1, 2, 12, 5, 4, 2, 256};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(ParamTypeValueCount(k), counts[k]);
    EXPECT_EQ(ParamTypeValueCount(7), 0);
    EXPECT_EQ(ParamTypeValueCount(-1), 0);

    CPostProcessing pp;
    // With no entries the code for index 0 is 0xFFFF.
    EXPECT_EQ(pp.layerEffectCode(0), 0xFFFF);
    struct Case
    {
        float mode;
        bool geo;
        int code;
    };
    // The combo's first value picks the low bits: 39 gives 4, 38 gives 3, 12 gives 1 and 0 gives
    // 0. An eGEO slot with pfValues[16] set to 2 adds 0x80, so 37 with that slot gives 0x82.
    const Case cases[] = {{39, false, 4}, {38, false, 3}, {37, true, 2 | 0x80}, {12, false, 1}, {0, false, 0},
                          {0, true, 0x80}};
    for (const Case& c : cases)
    {
        SPPOperator e;
        e.Params.append(slot(eCOMBO, {c.mode, 100.0f}));
        SPPParameter geo = slot(eGEO, {});
        if (c.geo)
            geo.pfValues[16] = 2.0f;
        e.Params.append(geo);
        pp.operators() = {e};
        EXPECT_EQ(pp.layerEffectCode(0), c.code) << c.mode;
    }
    // For category user the list name is the display name as it stands.
    pp.setCategory(QStringLiteral("user"));
    pp.setDisplayName(QStringLiteral("Mein Preset"));
    EXPECT_EQ(pp.listName(), QStringLiteral("Mein Preset"));
}
