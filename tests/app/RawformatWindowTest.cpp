// The RAW format list: the list by producer with its counts, the producer
// filter, the hand-over to the browser, and the machine's own camera list.
#include "app/HDRRawformatWindow.h"
#include "app/RawCameraList.h"

#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UrlRecorder.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {
// Each test gets a Qt application and a temporary home holding the program's user folder, where
// the browser button writes rawformat.html.
class RawformatWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    TempHome m_home;
};

// The section of a producer: from its heading to the end of its list.
QString SectionOf(const QString& html, const QString& producer)
{
    // The heading is matched up to the opening parenthesis of its count, so "Maker1" does not find
    // the heading of "Maker10", whose text continues with "0" and not " (".
    const QString heading = "<br><center><p><font size=6><u>" + producer + " (";
    const int start = html.indexOf(heading);
    // An empty result means the producer has no heading, which the filter tests use to prove that
    // a section is hidden.
    if (start < 0)
        return QString();
    const int end = html.indexOf("</font></center>", start + heading.size());
    return html.mid(start, end - start);
}

// Producer i gets i+1 models, so Maker0 has 1, Maker10 has 11, and the total is 1+2+…+11 = 66, the
// count the title must show.
QStringList ElevenProducers()
{
    QStringList cameras;
    for (int i = 0; i < 11; ++i)
        for (int model = 0; model <= i; ++model)
            cameras.append(QString("Maker%1 Model %2").arg(i).arg(model));
    return cameras;
}
} // namespace

TEST_F(RawformatWindow, TheListCountsEachProducersCamerasInItsOwnSection)
{
    struct SCase
    {
        const char* name;
        QStringList cameras;
        QString title;
        // Each entry is a producer's heading text with its count in parentheses.
        QStringList sections; // producer and expected heading count
    };
    const SCase cases[] = {
        {"empty", {}, "Rawformat Title (0)", {}},
        {"two producers",
         {"Alpha A1", "Beta B1", "Alpha A2 Mark II"},
         "Rawformat Title (3)",
         {"Alpha (2)", "Beta (1)"}},
        // "alpha" in other letter case is a producer of its own, never one of Alpha's.
        {"letter case", {"Alpha A1", "alpha a2", "Alpha A3"}, "Rawformat Title (3)", {"Alpha (2)", "alpha (1)"}},
        // The placeholder of producer 1 does not catch that of producer 10, and
        // Maker1's models are not Maker10's.
        {"eleven producers", ElevenProducers(), "Rawformat Title (66)", {"Maker1 (2)", "Maker10 (11)", "Maker0 (1)"}},
    };
    // Each case builds its own window, and the title count is the number of entries in the given
    // list.
    for (const SCase& c : cases) {
        HDRRawformatWindow window(nullptr, c.cameras);
        const QString html = window.html();
        EXPECT_TRUE(html.contains("<b>" + c.title + "</b>")) << c.name;
        EXPECT_TRUE(html.contains("VERSION_NAME_NEUTRAL ZAVAVERUDIZ - V1.16.03607")) << c.name;
        // No model placeholder may remain in the output, in any letter case.
        EXPECT_FALSE(html.contains("KEY_MODEL_", Qt::CaseInsensitive)) << c.name;
        EXPECT_FALSE(html.contains("Suchfilter")) << c.name;
        for (const QString& heading : c.sections)
            EXPECT_TRUE(html.contains("<u>" + heading + "</u>")) << c.name << " " << heading.toStdString();
        EXPECT_EQ(window.display()->toPlainText().isEmpty(), false) << c.name;
    }
    // A model is shown without its producer's word.
    HDRRawformatWindow window(nullptr, {"Alpha A2 Mark II", "alpha a3"});
    // Alpha's section holds the model with its leading "Alpha " removed, and "alpha a3" stays out
    // of it because the heading search is case-sensitive and "alpha" is a producer of its own.
    EXPECT_TRUE(SectionOf(window.html(), "Alpha").contains("<p>A2 Mark II</p>"));
    EXPECT_FALSE(SectionOf(window.html(), "Alpha").contains("a3"));
}

TEST_F(RawformatWindow, TheFilterShowsOnlyTheChosenProducerAndTheSeparatorCannotBeChosen)
{
    HDRRawformatWindow window(nullptr, {"P0 m", "P1 m", "P2 m", "P3 first", "P4 m", "P3 second"});
    QComboBox* filter = window.producerFilter();
    // Two leading entries, all producers and the separator, are followed by one entry per distinct
    // producer: P3 is listed twice but appears once, giving 2 + 5 = 7.
    ASSERT_EQ(filter->count(), 2 + 5);
    // The separator is not a producer: the keyboard steps over it.
    window.show();
    filter->setFocus();
    // From index 0, Down steps over the disabled separator at index 1 and lands on the first
    // producer at index 2.
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(filter->currentIndex(), 2);
    const auto* model = qobject_cast<QStandardItemModel*>(filter->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isEnabled());
    EXPECT_FALSE(model->item(1)->isSelectable());

    // Producer index 3 (P3) is offset by the two leading entries.
    filter->setCurrentIndex(3 + 2);
    const QString html = window.html();
    // The title still counts all six cameras, not only the filtered ones.
    EXPECT_TRUE(html.contains("Rawformat Title (6)"));
    EXPECT_TRUE(html.contains("<i>Suchfilter: P3</i>"));
    EXPECT_TRUE(html.contains("<u>P3 (2)</u>"));
    // Both P3 models appear in list order, without the producer's word.
    EXPECT_TRUE(html.contains("<p>first</p><p>second</p>"));
    for (const char* other : {"P0", "P1", "P2", "P4"})
        EXPECT_TRUE(SectionOf(html, other).isEmpty()) << other;

    // Back to all producers.
    filter->setCurrentIndex(0);
    EXPECT_FALSE(window.html().contains("Suchfilter"));
    for (const char* producer : {"P0", "P1", "P2", "P3", "P4"})
        EXPECT_FALSE(SectionOf(window.html(), producer).isEmpty()) << producer;
}

// producerSelected is called directly with indices 1 (the separator) and 9 (no producer there),
// and both must fall back to the full list.
TEST_F(RawformatWindow, AFilterIndexOutsideTheProducersShowsEveryProducer)
{
    HDRRawformatWindow window(nullptr, {"P0 m", "P1 m"});
    for (const int index : {1, 9}) {
        window.producerFilter()->addItem("beyond the producers");
        window.producerFilter()->setCurrentIndex(index == 1 ? 1 : window.producerFilter()->count() - 1);
        window.producerSelected(index);
        EXPECT_FALSE(window.html().contains("Suchfilter")) << index;
        EXPECT_FALSE(SectionOf(window.html(), "P0").isEmpty()) << index;
        EXPECT_FALSE(SectionOf(window.html(), "P1").isEmpty()) << index;
    }
}

TEST_F(RawformatWindow, TheBrowserButtonRewritesTheFileAndHandsItOverEachTime)
{
    // Records the URLs handed to the browser instead of opening them.
    UrlRecorder urls;
    HDRRawformatWindow window(nullptr, {"Alpha A1", "Beta B1"});
    const QString path = m_home.UserFolder() + "rawformat.html";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A long old file shows that the write replaces its content and leaves no tail behind.
        old.write(QByteArray(100000, 'x'));
    }
    QTest::mouseClick(window.browserButton(), Qt::LeftButton);
    // Index 3 is Beta: the two leading entries come first, then Alpha at 2.
    window.producerFilter()->setCurrentIndex(3);
    QTest::mouseClick(window.browserButton(), Qt::LeftButton);
    ASSERT_EQ(urls.urls.size(), 2U);
    EXPECT_EQ(urls.urls[0], QUrl::fromLocalFile(path));
    EXPECT_EQ(urls.urls[1], QUrl::fromLocalFile(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds only the last write, the Beta-filtered html wrapped in the font tag and
    // followed by a newline.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), "<font face=Arial,Verdana>" + window.html() + "\n");
    EXPECT_TRUE(window.html().contains("Suchfilter: Beta"));

    // The close button ends the dialog.
    window.show();
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RawformatWindow, TheMachinesRawLibraryListsItsCamerasUnderTheirProducers)
{
    const QStringList cameras = RawCameraList::Load();
    if (cameras.isEmpty())
        GTEST_SKIP() << "libraw.so.20 cannot be loaded on this machine";
    const QStringList producers = RawCameraList::Producers(cameras);
    ASSERT_FALSE(producers.isEmpty());
    // Built without a list, the window is expected to show the same cameras, since its title count
    // is compared with the loaded list.
    HDRRawformatWindow window(nullptr);
    const QString html = window.html();
    EXPECT_TRUE(html.contains(QString("Rawformat Title (%1)").arg(cameras.size())));
    for (const QString& producer : producers)
        ASSERT_FALSE(SectionOf(html, producer).isEmpty()) << producer.toStdString();
    // Every entry lands in its producer's section, shown without the producer's word.
    for (const QString& camera : cameras) {
        // The producer is the first word, and remove drops every "producer " in any letter case,
        // which is how the entry is expected to read in its section.
        const QString producer = camera.section(' ', 0, 0);
        QString model = camera;
        model.remove(producer + " ", Qt::CaseInsensitive);
        EXPECT_TRUE(SectionOf(html, producer).contains("<p>" + model + "</p>")) << camera.toStdString();
    }
}
