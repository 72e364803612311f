// The film-type panel of the post-processing dock: the catalogue it reads
// from the application's settings folder, the shipped catalogue, and how the
// combo, the reset and the pre button act on the runs.
#include "PPPanelFixture.h"
#include "PPRecordedRuns.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_ComboBox.h"
#include "tests/common/BuildPaths.h"

#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <string>

namespace {
// One catalogue entry; values holds further attributes.
QString FilmEntry(const QString& name, const QString& visible = "1", const QString& version = "100",
                  const QString& values = QString())
{
    // The result is a self-closing operator element. A null version leaves out the version
    // attribute entirely, which is how a missing version is tested. With empty values the element
    // ends with a space before "/>", which is still well-formed XML.
    QString entry = "<operator name=\"" + name + "\" visible=\"" + visible + "\"";
    if (!version.isNull())
        entry += " version=\"" + version + "\"";
    return entry + " " + values + "/>";
}

QByteArray FilmCatalogue(const QStringList& entries)
{
    // Entries are wrapped in a types root after an XML declaration, one entry per line, and
    // encoded as UTF-8.
    return ("<?xml version=\"1.0\"?>\n<types>\n" + entries.join("\n") + "\n</types>\n").toUtf8();
}

// The neutral values: no step of the film-type chain has anything to do.
const QString kNeutralFilm = "brightness=\"0.5\" contrast=\"0.5\" saturation=\"0.5\" temperature=\"0.36\" "
                             "pal_red=\"0.5\" pal_ora=\"0.5\" pal_yel=\"0.5\" pal_grn=\"0.5\" pal_cya=\"0.5\" "
                             "pal_blu=\"0.5\" pal_pur=\"0.5\" pal_mag=\"0.5\" whitepoint=\"1\"";
// What the catalogue reader printed among the dock's other lines: from an
// error line, or else from the "filmtypes: " line, to the end of the latter.
std::string CatalogueLines(const std::string& printed)
{
    // Without a "filmtypes: " line the result is empty. An error line found before that line moves
    // the start back to it. For example, "x\nERROR in filmtypes.xml: m\nfilmtypes: A, \ny" gives
    // "ERROR in filmtypes.xml: m\nfilmtypes: A, \n", which drops the dock's other output on both
    // sides.
    const size_t list = printed.find("filmtypes: ");
    if (list == std::string::npos)
        return std::string();
    const size_t error = printed.find("ERROR in filmtypes.xml");
    const size_t start = error != std::string::npos && error < list ? error : list;
    return printed.substr(start, printed.find('\n', list) + 1 - start);
}
} // namespace

// The dock built in an application folder of its own, whose settings folder
// holds the film-type catalogue the test writes (none when it is null).
class FilmTypeTest : public PPAppFolderPanelTest
{
protected:
    void SetUp() override
    {
        // The film-type pre/post value is set to 1 before the base fixture starts. The pre-button
        // test ties the value 1 to a checked post button.
        MP_UI_SetFilmTypPrePost(1);
        PPAppFolderPanelTest::SetUp();
    }
    // Builds the dock anew over this catalogue and returns what it printed.
    std::string BuildWith(const QByteArray& catalogue)
    {
        // Any catalogue from an earlier build is removed first. Only a non-null array is written,
        // so QByteArray() stands for a missing file, while an empty but non-null array would write
        // an empty file.
        QFile file(m_appFolder.path() + "/settings/filmtypes_lumvex_video.xml");
        file.remove();
        if (!catalogue.isNull())
        {
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(catalogue);
            file.close();
        }
        // Everything the dock prints to std::cout during the build is captured and returned to the
        // caller.
        CoutCapture out;
        Build(1920);
        return out.Text();
    }
    GUI::CComboBox* Combo() const { return m_dock->m_pFilmTypComboBox; }
    QStringList Texts() const
    {
        QStringList texts;
        for (int row = 0; row < Combo()->count(); ++row)
            texts << Combo()->itemText(row);
        return texts;
    }

};

using FilmTypeCatalogue = FilmTypeTest;
using FilmTypePanel = FilmTypeTest;

TEST_F(FilmTypeCatalogue, EntriesBecomeComboRowsAndRecords)
{
    QStringList many;
    // 600 entries, with grain strength i/1000. The separator inserted at position 512 lands just
    // after F0 to F511, at the point where the combo stops taking rows.
    for (int i = 0; i < 600; ++i)
        many << FilmEntry(QString("F%1").arg(i), "1", "100", QString("grainstrength=\"%1\"").arg(i / 1000.0));
    many.insert(512, FilmEntry("Separator spaet"));

    struct Case
    {
        const char* what;
        QByteArray catalogue;
        QStringList texts; // empty text for a separator
        std::string printed;
    };
    // First case: only a visible value of exactly "1" counts, so "1 " and "true" are dropped. A
    // version of 201 is dropped, while 200, a missing version and a non-numeric one are all
    // accepted. The printed list names only the accepted entries.
    const Case cases[] = {
        {"visible exactly 1, version at most 200, missing version taken",
         FilmCatalogue({FilmEntry("A"), FilmEntry("Blank", "1 "), FilmEntry("True", "true"),
                        FilmEntry("Neu", "1", "201"), FilmEntry("Alt", "1", "200"), FilmEntry("Ohne", "1", QString()),
                        FilmEntry("Text", "1", "x")}),
         {"A", "Alt", "Ohne", "Text"},
         "filmtypes: A, Alt, Ohne, Text, \n"},
        {"Separator inside a name, case-sensitive",
         FilmCatalogue({FilmEntry("A"), FilmEntry("Warm Separator Kalt"), FilmEntry("kein separator")}),
         {"A", "", "kein separator"},
         "filmtypes: A, Warm Separator Kalt, kein separator, \n"},
        {"missing file", QByteArray(), {}, "filmtypes: \n"},
        {"broken file, the entries parsed before the fault are kept",
         QByteArray("<types><operator name=\"A\" visible=\"1\"/>\n<oops></types>"), {"A"},
         "ERROR in filmtypes.xml: Opening and ending tag mismatch. at line 2 column 14\nfilmtypes: A, \n"},
    };
    for (const Case& c : cases)
    {
        const std::string printed = BuildWith(c.catalogue);
        EXPECT_EQ(Texts(), c.texts) << c.what;
        EXPECT_EQ(CatalogueLines(printed), c.printed) << c.what;
        // Item data numbers the non-separator rows consecutively from 0, and separators take no
        // number. In the separator case the rows "A", "" and "kein separator" carry 0, nothing and
        // 1.
        int expectedData = 0;
        for (int row = 0; row < Combo()->count(); ++row)
        {
            if (!Combo()->itemText(row).isEmpty())
            {
                EXPECT_EQ(Combo()->itemData(row).toInt(), expectedData++) << c.what;
            }
        }
        // Every build starts at film type 0, whether the file is missing, broken or full.
        EXPECT_EQ(m_dock->filmTypeIndex(), 0) << c.what;
    }

    BuildWith(FilmCatalogue(many));
    // Only 512 rows are built, all film types F0 to F511, each carrying its own index as data.
    ASSERT_EQ(Combo()->count(), 512) << "the separator after the 512th film type is not taken";
    for (int row = 0; row < 512; ++row)
        ASSERT_EQ(Combo()->itemData(row).toInt(), row);
    EXPECT_EQ(Combo()->itemText(511), "F511");
    // Film type 300 keeps its grain strength of 300/1000 = 0.3.
    EXPECT_FLOAT_EQ(m_dock->filmTypeAt(300).grainstrength, 0.3f);
}

TEST_F(FilmTypeCatalogue, ValuesReadAsFractionsAndBadOnesAsZero)
{
    BuildWith(FilmCatalogue({FilmEntry("Null"),
                             FilmEntry("Eins", "1", "0",
                                       "gradation=\"-0.1\" vignette=\"0.25\" whitepoint=\"0.9\" aura=\"abc\" "
                                       "saturation=\"nan\" contrast=\"inf\" pal_mag=\"0,5\"")}));
    // Filling the record with -9 before the read means each slot must actually be written to pass.
    float record[IPPPanelValues::FILM_RECORD_SIZE];
    std::fill(std::begin(record), std::end(record), -9.0f);
    ASSERT_TRUE(m_dock->filmTypeRecord(1, record));
    const auto& names = HDRPostProcessingDockWidget::filmTypeAttributes();
    for (int v = 0; v < IPPPanelValues::FILM_RECORD_SIZE; ++v)
    {
        const std::string name = names[size_t(v)].first;
        // Negative and fractional values are kept as written. Text, "nan", "inf" and the comma
        // form "0,5" all read as 0, as does every attribute that is not given.
        const float expected = name == "gradation" ? -0.1f : name == "vignette" ? 0.25f : name == "whitepoint" ? 0.9f : 0.0f;
        EXPECT_FLOAT_EQ(record[v], expected) << name;
    }
    // The attribute table fixes the slot order: gradation at 0, grain strength at 6 and white
    // point at 24. Other tests index the record with these numbers.
    EXPECT_STREQ(names[0].first, "gradation");
    EXPECT_STREQ(names[6].first, "grainstrength");
    EXPECT_STREQ(names[24].first, "whitepoint");
}

TEST_F(FilmTypeCatalogue, AnIndexOutsideTheTableReadsTheFirstEntry)
{
    BuildWith(FilmCatalogue({FilmEntry("Null", "1", "0", "grainstrength=\"0.125\""), FilmEntry("Eins")}));
    // An index below 0, exactly 512 or far beyond the table still returns true. It falls back to
    // entry 0, which is recognised by its grain strength of 0.125 in slot 6.
    for (int index : {-1, 512, 100000})
    {
        float record[IPPPanelValues::FILM_RECORD_SIZE] = {};
        ASSERT_TRUE(m_dock->filmTypeRecord(index, record)) << index;
        EXPECT_FLOAT_EQ(record[6], 0.125f) << index;
    }
}

TEST_F(FilmTypeCatalogue, TheShippedCatalogueIsNeutralFirstAndInRange)
{
    // The build copies the catalogue into the application folder beside the program.
    QFile shipped(QString(build_paths::appFolder) + "/settings/filmtypes_lumvex_video.xml");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const std::string printed = BuildWith(shipped.readAll());
    EXPECT_EQ(printed.find("ERROR"), std::string::npos) << printed;
    ASSERT_GE(Combo()->count(), 12);
    const auto& names = HDRPostProcessingDockWidget::filmTypeAttributes();
    float neutral[IPPPanelValues::FILM_RECORD_SIZE];
    m_dock->filmTypeRecord(0, neutral);
    for (int v = 0; v < IPPPanelValues::FILM_RECORD_SIZE; ++v)
    {
        const std::string name = names[size_t(v)].first;
        // rfind with start position 0 is a prefix test, so every attribute beginning with "pal_"
        // expects 0.5.
        const bool half = name == "brightness" || name == "contrast" || name == "saturation" || name.rfind("pal_", 0) == 0;
        const float expected = half ? 0.5f : name == "temperature" ? 0.36f : name == "whitepoint" ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(neutral[v], expected) << name;
    }
    int separators = 0;
    // Each non-separator row is read through its item data. Every value must be finite and within
    // its range: gradation in [-0.2, 0.2], denoisesharp in [-1, 1] and all other attributes in [0,
    // 1].
    for (int row = 0; row < Combo()->count(); ++row)
    {
        if (Combo()->itemText(row).isEmpty())
        {
            ++separators;
            continue;
        }
        const int index = Combo()->itemData(row).toInt();
        float values[IPPPanelValues::FILM_RECORD_SIZE];
        m_dock->filmTypeRecord(index, values);
        for (int v = 0; v < IPPPanelValues::FILM_RECORD_SIZE; ++v)
        {
            const std::string name = names[size_t(v)].first;
            // Gradation and denoise/sharpen are signed; the gradation curve
            // stays rising only within a fifth.
            const float low = name == "gradation" ? -0.2f : name == "denoisesharp" ? -1.0f : 0.0f;
            const float high = name == "gradation" ? 0.2f : 1.0f;
            EXPECT_TRUE(std::isfinite(values[v]) && values[v] >= low && values[v] <= high)
                << Combo()->itemText(row).toStdString() << " " << name << " " << values[v];
        }
        // The test's own message names slot 23 the black point and slot 24 the white point, so the
        // black point must be strictly lower.
        EXPECT_LT(values[23], values[24]) << "black point below white point";
    }
    EXPECT_GE(separators, 1);
}

TEST_F(FilmTypePanel, AUserChoiceRecomputesWithTheChosenRecord)
{
    // Combo rows are 0 Null, 1 separator, 2 Blau, 3 Hell and 4 Neutral. Because the separator
    // takes no number, those rows map to film types 0, -, 1, 2 and 3.
    BuildWith(FilmCatalogue({FilmEntry("Null", "1", "0", kNeutralFilm), FilmEntry("Trennung Separator"),
                             FilmEntry("Blau", "1", "0", kNeutralFilm + " grainstrength=\"0.4\""),
                             FilmEntry("Hell", "1", "0", "brightness=\"0.8\" contrast=\"0.5\" grainstrength=\"0\""),
                             FilmEntry("Neutral", "1", "0", kNeutralFilm)}));
    RecordedRuns run;
    m_dock->setCurrentPostProcessing(&run.stack);
    // The intensity slider is moved off its full value, and the recorded preview calls are
    // cleared, so the checks below see only what the choice itself does.
    m_dock->m_pFilmTypIntensitySlider->setValueFraction(0.3f);
    m_previews.calls.clear();

    // Row 2 is "Blau" (film type 1), neutral but for its grain strength.
    Combo()->setCurrentIndex(2);
    EXPECT_EQ(m_usage.events, QStringList{"0411_FotofilmChanged"});
    EXPECT_EQ(run.runs, 1);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
    EXPECT_EQ(run.stack.filmType(), 1);
    // Choosing a film type resets intensity to 1.0 and sets the grain slider from the record's
    // grain strength, here 0.4.
    EXPECT_FLOAT_EQ(m_dock->m_pFilmTypIntensitySlider->valueFraction(), 1.0f);
    EXPECT_FLOAT_EQ(m_dock->m_pFilmTypGrainingSlider->valueFraction(), 0.4f);
    EXPECT_TRUE(m_dock->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(pprecord::kernels(), std::vector<std::string>{"MP_calcPixelAddGrain"})
        << "a neutral film type only adds its grain";

    pprecord::reset();
    Combo()->setCurrentIndex(3);
    EXPECT_EQ(run.stack.filmType(), 2);
    EXPECT_FLOAT_EQ(m_dock->m_pFilmTypGrainingSlider->valueFraction(), 0.0f);
    // Hell sets brightness to 0.8 and grain strength to 0, so the basic tools kernel runs and no
    // grain is added.
    EXPECT_TRUE(run.Ran("MP_calcPixelBasicTools")) << "film type 2's brightness reaches the chain";
    EXPECT_FALSE(run.Ran("MP_calcPixelAddGrain"));

    // A neutral film type without grain runs no kernel at all.
    pprecord::reset();
    Combo()->setCurrentIndex(4);
    EXPECT_EQ(run.stack.filmType(), 3);
    EXPECT_FLOAT_EQ(m_dock->m_pFilmTypGrainingSlider->valueFraction(), 0.0f);
    EXPECT_TRUE(pprecord::kernels().empty());

    // The reset returns to the first entry, which runs no film pass.
    pprecord::reset();
    QTest::mouseClick(m_dock->m_pFilmTypResetButton, Qt::LeftButton);
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_EQ(run.stack.filmType(), 0);
    EXPECT_FALSE(m_dock->m_pFilmTypResetButton->isEnabled());
    // Four runs in total: three combo choices and the reset, one recompute each.
    EXPECT_EQ(run.runs, 4);
    EXPECT_TRUE(pprecord::kernels().empty());
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(FilmTypePanel, ThePreButtonSetsTheOrderAndRecomputesOnlyForAFilmType)
{
    BuildWith(FilmCatalogue({FilmEntry("Null"), FilmEntry("Eins", "1", "0", "brightness=\"0.7\"")}));
    RecordedRuns run;
    m_dock->setCurrentPostProcessing(&run.stack);
    EXPECT_FALSE(m_dock->m_pFilmTypPreButton->isChecked());
    struct Case
    {
        int row;
        int prePost;  // after the click
        int recomputed;
    };
    // The fixture starts with the value 1, so each click flips it: 0, 1, 0, 1. The row is set
    // under a QSignalBlocker so that choosing it triggers no run. Only row 1, a real film type,
    // recomputes on a click; row 0 has no film pass.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 0}, Case{1, 0, 1}, Case{1, 1, 1}})
    {
        {
            const QSignalBlocker block(Combo());
            Combo()->setCurrentIndex(c.row);
        }
        const int before = run.runs;
        QTest::mouseClick(m_dock->m_pFilmTypPreButton, Qt::LeftButton);
        EXPECT_EQ(MP_UI_GetFilmTypPrePost(), c.prePost) << c.row;
        EXPECT_EQ(m_dock->m_pFilmTypPostButton->isChecked(), c.prePost == 1) << c.row;
        EXPECT_EQ(run.runs - before, c.recomputed) << c.row;
    }
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(FilmTypePanel, ThePanelIsBuiltToItsTableOnEachScreenClass)
{
    const auto tip = [](const char* key) {
        return "<H4><p>" + HDRPostProcessingDockWidget::tr(key) + "</p></H4><p></p>";
    };
    struct Case
    {
        int screenWidth, extra, smallHeight, browserHeight, comboHeight;
    };
    // Per screen class: the extra box width, the height of the reset, pre and post buttons, the
    // browser button height, and the combo height.
    for (const Case& c : {Case{1920, 50, 20, 26, 24}, Case{2560, 100, 20, 26, 24}, Case{3840, 150, 24, 32, 32}}) {
        // BuildWith writes the one-entry catalogue and builds at 1920. Build then rebuilds at the
        // case's width from the same file.
        BuildWith(FilmCatalogue({FilmEntry("Null")}));
        Build(c.screenWidth);
        auto* box = qobject_cast<QGroupBox*>(Combo()->parentWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), HDRPostProcessingDockWidget::tr("Filmtyp"));
        EXPECT_EQ(box->minimumWidth(), 254 + c.extra) << c.screenWidth;
        EXPECT_EQ(box->maximumWidth(), 254 + c.extra) << c.screenWidth;
        EXPECT_EQ(box->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        EXPECT_TRUE(box->isHidden());

        // The first row, left to right, then the two sliders.
        QLayout* row = box->layout()->itemAt(0)->layout();
        ASSERT_NE(row, nullptr);
        const QWidget* expected[] = {m_dock->m_pFilmTypBrowserButton, m_dock->m_pFilmTypResetButton, Combo(),
                                     m_dock->m_pFilmTypPreButton, m_dock->m_pFilmTypPostButton};
        ASSERT_EQ(row->count(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(row->itemAt(i)->widget(), expected[i]) << i;
        EXPECT_EQ(box->layout()->itemAt(1)->widget(), m_dock->m_pFilmTypIntensitySlider);
        EXPECT_EQ(box->layout()->itemAt(2)->widget(), m_dock->m_pFilmTypGrainingSlider);

        EXPECT_EQ(m_dock->m_pFilmTypBrowserButton->size(), QSize(32, c.browserHeight));
        for (QPushButton* small :
             {m_dock->m_pFilmTypResetButton, m_dock->m_pFilmTypPreButton, m_dock->m_pFilmTypPostButton})
            EXPECT_EQ(small->size(), QSize(18, c.smallHeight)) << c.screenWidth;
        EXPECT_EQ(Combo()->height(), c.comboHeight);
        EXPECT_EQ(Combo()->maxVisibleItems(), 70);

        EXPECT_EQ(m_dock->m_pFilmTypBrowserButton->toolTip(), tip("Tooltip FilmType Browser Button"));
        EXPECT_EQ(m_dock->m_pFilmTypResetButton->toolTip(), tip("Tooltip Filmtyp ResetButton"));
        EXPECT_EQ(Combo()->toolTip(), tip("Tooltip Filmtyp"));
        EXPECT_EQ(m_dock->m_pFilmTypPreButton->toolTip(), tip("Tooltip Filmtyp PreButton"));
        EXPECT_EQ(m_dock->m_pFilmTypPostButton->toolTip(), tip("Tooltip Filmtyp PostButton"));
        EXPECT_EQ(m_dock->m_pFilmTypIntensitySlider->toolTip(), tip("tooltip Filmtype Intensity Slider"));
        EXPECT_EQ(m_dock->m_pFilmTypGrainingSlider->toolTip(), tip("tooltip Filmtype Graining Slider"));

        EXPECT_FALSE(m_dock->m_pFilmTypBrowserButton->isCheckable());
        EXPECT_FALSE(m_dock->m_pFilmTypBrowserButton->isFlat());
        EXPECT_FALSE(m_dock->m_pFilmTypResetButton->isEnabled());
        EXPECT_TRUE(m_dock->m_pFilmTypPreButton->isCheckable());
        // The pre button is unchecked while the hidden post button is checked, matching the value
        // 1 set in SetUp.
        EXPECT_FALSE(m_dock->m_pFilmTypPreButton->isChecked()) << "after engine start: after the operators";
        EXPECT_TRUE(m_dock->m_pFilmTypPostButton->isChecked());
        EXPECT_TRUE(m_dock->m_pFilmTypPostButton->isHidden());

        EXPECT_EQ(m_dock->m_pFilmTypIntensitySlider->title(), HDRPostProcessingDockWidget::tr("Intensität"));
        EXPECT_EQ(m_dock->m_pFilmTypGrainingSlider->title(), HDRPostProcessingDockWidget::tr("Körnung"));
        EXPECT_FLOAT_EQ(m_dock->m_pFilmTypIntensitySlider->valueFraction(), 1.0f);
        EXPECT_FLOAT_EQ(m_dock->m_pFilmTypGrainingSlider->valueFraction(), 0.2f);
        EXPECT_FLOAT_EQ(m_dock->m_pFilmTypGrainingSlider->defaultFraction(), 0.2f);
        for (HDRSlider* slider : {m_dock->m_pFilmTypIntensitySlider, m_dock->m_pFilmTypGrainingSlider}) {
            EXPECT_TRUE(slider->isHidden());
            EXPECT_EQ(slider->innerSlider()->singleStep(), 10);
        }
    }
}
