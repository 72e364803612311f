// The update check: the version document from a local server, the stored copy,
// the update message, the news text behind the logo button and the failures.
#include "mainwindow/HDRMainWindow.h"

#include "app/FileDownloader.h"
#include "app/ProgramIdentity.h"
#include "toolkit/CProgramState.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/RecordingServer.h"
#include "tests/common/TempHome.h"
#include "tests/common/UrlRecorder.h"
#include "tests/common/UsageEventRecorder.h"

#include "engine/core/MP_State.h"
#include "platform/PlatformClock.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The translated program name and edition joined by a space, with every '#' removed; the version
// document's keys begin with it.
QString VersionKey()
{
    QString key = QCoreApplication::translate("Program", Program::NameNeutralKey) + " " +
                  QCoreApplication::translate("Program", Program::EditionKey);
    key.remove('#');
    return key;
}

// A version document as the server keeps it, written by the settings store
// so that the keys are escaped as the program reads them.
QByteArray VersionDocument(const QList<std::pair<QString, QVariant>>& values)
{
    // The settings object is scoped so its destructor writes the file before it is read back. A
    // file that cannot be opened gives an empty document.
    QTemporaryDir dir;
    {
        QSettings document(dir.path() + "/v.ini", QSettings::IniFormat);
        for (const auto& [key, value] : values)
            document.setValue(key, value);
    }
    QFile file(dir.path() + "/v.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a document with four keys, which the program reads as major, minor and build number and
// download address.
QByteArray Version(int major, int minor, int build, const QString& address = "https://example.invalid/get")
{
    const QString key = VersionKey();
    return VersionDocument(
        {{key + "_major", major}, {key + "_minor", minor}, {key + "_build", build}, {key + "_win_url", address}});
}

QByteArray ReadOrMissing(const QString& path)
{
    QFile file(path);
    // The "<missing>" marker tells an absent stored copy apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        // The locale is shared program state, so it is saved here and restored in TearDown for the
        // next test.
        m_savedLocale = CProgramState::Instance()->m_strLocale;
    }
    void TearDown() override { CProgramState::Instance()->m_strLocale = m_savedLocale; }

    // Builds the window against the server, waits for both requests and
    // answers them as the test says, within the 2000 ms of the start.
    std::unique_ptr<HDRMainWindow> StartAndAnswer(RecordingServer& server, const QByteArray& document,
                                                  RecordingServer::EAnswer answer = RecordingServer::EAnswer::Document)
    {
        // The setting sends the window's requests to the local server for as long as it lives,
        // which covers the construction that sends both requests.
        const ServerSetting setting(server.Address());
        auto window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        // The construction chooses the language; the test's locale comes after.
        if (!m_locale.isEmpty())
            CProgramState::Instance()->m_strLocale = m_locale;
        // Both requests, the version document and the statistics path, must arrive before any
        // answer is sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 2; }, 10000));
        // The start time is set just before answering, so the replies fall inside the 2000 ms
        // window. The late-reply test sets it 2.1 s earlier instead.
        window->m_fInitDoneTime = MP_GetTimeStamp();
        server.AnswerAll({{"versions", document}, {"64-Bit", "stat"}}, answer);
        // The "dwn: " line is logged once the version has been decided, from the reply, from the
        // stored copy or from neither.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_out.Text().find("dwn: ") != std::string::npos; }, 10000))
            << m_out.Text();
        return window;
    }
    // Where the last version document received is kept between runs.
    QString Stored() const { return m_home.UserFolder() + "versiondownload.ini"; }

    TempHome m_home;
    EngineScreen m_screen;
    CoutCapture m_out;
    QString m_savedLocale;
    QString m_locale;
};
} // namespace

TEST_F(UpdateCheck, TheVersionNumberDecidesWhetherTheMessageShows)
{
    struct SCase
    {
        int major, minor, build;
        bool newer;
        const char* number;
    };
    // The number is major x 100000000 + minor x 100000 + build. For example, 1, 16, 3608 gives
    // 100000000 + 1600000 + 3608 = 101603608, one above the running 101603607. Only a larger
    // number shows the message.
    const SCase cases[] = {{1, 16, 3608, true, "101603608"},  {1, 16, 3607, false, "101603607"},
                           {2, 0, 0, true, "200000000"},      {1, 15, 99999, false, "101599999"},
                           {25, 0, 0, true, "2500000000"}, {0, 0, 0, false, "0"}};
    for (const SCase& c : cases) {
        m_out.Clear();
        DialogRecorder dialogs;
        RecordingServer server;
        auto window = StartAndAnswer(server, Version(c.major, c.minor, c.build));
        const std::string line = "|" + VersionKey().toStdString() + "| act: 101603607 - dwn: " + c.number + "\n";
        EXPECT_NE(m_out.Text().find(line), std::string::npos) << m_out.Text();
        ASSERT_EQ(dialogs.requests.size(), c.newer ? 1U : 0U) << c.number;
        if (c.newer) {
            const QString text = dialogs.requests[0].text;
            EXPECT_EQ(dialogs.requests[0].title, "Update-Information");
            // The message shows the version as V, major, two-digit minor and five-digit build,
            // followed by the download link.
            EXPECT_TRUE(text.contains(VersionKey() + QString::asprintf(" V%d.%02d.%05d", c.major, c.minor, c.build)))
                << text.toStdString();
            EXPECT_TRUE(text.contains("<a href=\"https://example.invalid/get\">")) << text.toStdString();
        } else {
            // The menu entry then tells that this version is current.
            window->updateCheckAct->trigger();
            ASSERT_EQ(dialogs.requests.size(), 1U);
            EXPECT_TRUE(dialogs.requests[0].text.contains("Sie benutze die aktuelle Version"));
        }
        // The reply is stored as the version document followed by a newline.
        EXPECT_EQ(ReadOrMissing(Stored()), Version(c.major, c.minor, c.build) + "\n");
    }
}

TEST_F(UpdateCheck, ADocumentOfAnotherProgramGivesTheDefaults)
{
    DialogRecorder dialogs;
    RecordingServer server;
    // These keys do not begin with VersionKey, so the version falls back to 0 and neither an
    // update message nor news is set.
    const QByteArray other = VersionDocument({{"Other Program_major", 9}, {"Other Program_en_GB", "news"}});
    auto window = StartAndAnswer(server, other);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(window->m_strUpdateMessage.isEmpty());
    EXPECT_TRUE(window->m_strNewsText.isEmpty());
    EXPECT_NE(m_out.Text().find("- dwn: 0\n"), std::string::npos);
}

TEST_F(UpdateCheck, TheDownloadAddressIsEscapedAndALinkOnlyForWebAddresses)
{
    // The address is HTML-escaped into the text in each case. Of these three, only the http
    // address becomes a link, and the markup never appears unescaped.
    for (const auto& [address, link] : {std::pair{"javascript:alert(1)", false}, std::pair{"http://a.invalid/x", true},
                                        std::pair{"<b>x</b>", false}}) {
        m_out.Clear();
        DialogRecorder dialogs;
        RecordingServer server;
        auto window = StartAndAnswer(server, Version(2, 0, 0, address));
        ASSERT_EQ(dialogs.requests.size(), 1U);
        const QString text = dialogs.requests[0].text;
        EXPECT_EQ(text.contains("<a href="), link) << address;
        EXPECT_FALSE(text.contains("<b>x</b>")) << address;
        EXPECT_TRUE(text.contains(QString(address).toHtmlEscaped())) << address;
    }
}

TEST_F(UpdateCheck, TheNewsFollowTheLocaleAndTheLogoShowsThem)
{
    const QString key = VersionKey();
    const QByteArray document = VersionDocument(
        {{key + "_de_DE", "Neuigkeit"}, {key + "_fr_FR", "Nouvelle"}, {key + "_en_GB", "News"}});
    // The news key ends in the locale. A locale without its own entry, such as it_IT or en_US,
    // gets the en_GB text.
    for (const auto& [locale, news] : {std::pair{"it_IT", "News"}, std::pair{"de_DE", "Neuigkeit"},
                                       std::pair{"fr_FR", "Nouvelle"}, std::pair{"en_US", "News"}}) {
        m_out.Clear();
        m_locale = locale;
        RecordingServer server;
        DialogRecorder dialogs;
        UsageEventRecorder events;
        auto window = StartAndAnswer(server, document);
        EXPECT_EQ(window->m_strNewsText, news) << locale;
        // With news, the logo shows the news icon; a click opens the news dialog and records a
        // usage event.
        EXPECT_EQ(window->logoButton->icon().name(), "NeutralLogoNews");
        EXPECT_FALSE(window->logoButton->icon().isNull());
        window->show();
        QTest::mouseClick(window->logoButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.requests.size(), 1U) << locale;
        EXPECT_EQ(dialogs.requests[0].title, "Neuigkeiten");
        EXPECT_EQ(dialogs.requests[0].text, news);
        EXPECT_TRUE(events.events.contains("0509_NewsButton"));
    }
}

TEST_F(UpdateCheck, WithoutNewsTheLogoOpensTheHomePageWhenOneIsConfigured)
{
    for (const QByteArray& homepage : {QByteArray("https://example.invalid/start"), QByteArray()}) {
        m_out.Clear();
        // The variable sets the home page; it is set before construction and removed after the
        // click. An empty value leaves no home page, so the click opens no address.
        qputenv("ZR_TEST_HOMEPAGE_URL", homepage);
        RecordingServer server;
        UrlRecorder urls;
        UsageEventRecorder events;
        DialogRecorder dialogs;
        // 1.16.3607 equals the running version and the document carries no news, so the plain logo
        // shows.
        auto window = StartAndAnswer(server, Version(1, 16, 3607));
        EXPECT_EQ(window->logoButton->icon().name(), "NeutralLogo");
        window->show();
        QTest::mouseClick(window->logoButton, Qt::LeftButton);
        qunsetenv("ZR_TEST_HOMEPAGE_URL");
        EXPECT_TRUE(dialogs.requests.empty());
        EXPECT_TRUE(events.events.contains("0510_PardellLogoButton"));
        if (homepage.isEmpty()) {
            EXPECT_TRUE(urls.urls.empty());
        } else {
            ASSERT_EQ(urls.urls.size(), 1U);
            EXPECT_EQ(urls.urls[0], QUrl(homepage));
        }
    }
}

TEST_F(UpdateCheck, AFailedRequestKeepsTheStoredDocumentWhichDecides)
{
    enum class EFailure { NotFound, Closed, NoServer, NeverAnswers };
    for (const EFailure failure : {EFailure::NotFound, EFailure::Closed, EFailure::NoServer, EFailure::NeverAnswers}) {
        m_out.Clear();
        // The stored copy holds 1.16.3700, newer than the running version. Each failed request
        // must leave it in place and let it produce the update message.
        const QByteArray earlier = Version(1, 16, 3700) + "\n";
        {
            QFile file(Stored());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        DialogRecorder dialogs;
        RecordingServer server;
        // NoServer stops the server before the window sends, and NeverAnswers leaves both requests
        // open. The other two failures answer with an error status or a closed connection.
        if (failure == EFailure::NoServer)
            server.Stop();
        const ServerSetting setting(server.Address());
        auto window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        if (failure == EFailure::NotFound || failure == EFailure::Closed) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 2; }, 10000));
            window->m_fInitDoneTime = MP_GetTimeStamp();
            server.AnswerAll({}, failure == EFailure::NotFound ? RecordingServer::EAnswer::NotFound
                                                               : RecordingServer::EAnswer::Close);
        }
        // The transfer timeout ends a request that gets no answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_out.Text().find("dwn: ") != std::string::npos; }, 8000))
            << int(failure) << m_out.Text();
        EXPECT_EQ(ReadOrMissing(Stored()), earlier) << int(failure);
        EXPECT_NE(m_out.Text().find("dwn: 101603700"), std::string::npos);
        EXPECT_FALSE(window->m_strUpdateMessage.isEmpty());
    }
}

TEST_F(UpdateCheck, ALateReplyIsSkippedAndTheStoredDocumentDecides)
{
    RecordingServer server;
    const ServerSetting setting(server.Address());
    DialogRecorder dialogs;
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 2; }, 10000));
    // PerformanceFrequency is counter ticks per second, so the start lies 2.1 s in the past and
    // both replies arrive after the 2000 ms limit.
    window->m_fInitDoneTime = MP_GetTimeStamp() - 2.1 * double(Platform::PerformanceFrequency());
    server.AnswerAll({{"versions", Version(2, 0, 0)}, {"64-Bit", "stat"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_out.Text().find("StatText skipped (2000ms elapsed)\n") != std::string::npos; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_out.Text().find("dwn: ") != std::string::npos; }, 10000));
    EXPECT_NE(m_out.Text().find("VersionText skipped (2000ms elapsed)\n"), std::string::npos);
    // With both replies skipped and no stored copy, nothing is written, the version is 0 and no
    // dialog appears.
    EXPECT_FALSE(QFile::exists(Stored()));
    EXPECT_NE(m_out.Text().find("dwn: 0\n"), std::string::npos);
    EXPECT_TRUE(dialogs.requests.empty());
}
