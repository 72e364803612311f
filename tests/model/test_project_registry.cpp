#include "ModelFixture.h"

#include "model/IProject.h"
#include "model/series/CExposureSeries.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {
// Records each call with the flags it saw.
struct Log
{
    std::vector<std::string> calls;
};

class Participant : public IProject
{
public:
    Participant(Log& log, std::string name, bool saves = true, qint64 bytes = 0)
        : m_log(log), m_name(std::move(name)), m_bSaves(saves), m_iBytes(bytes)
    {
    }
    bool SaveProject(QSettings& settings, const QString& dataPath) override
    {
        settings.setValue(QString::fromStdString(m_name), dataPath);
        m_log.calls.push_back("save " + m_name + flags());
        return m_bSaves;
    }
    void LoadProject(QSettings&, const QString&) override { m_log.calls.push_back("load " + m_name + flags()); }
    qint64 ProjectBytes() const override { return m_iBytes; }

private:
    static std::string flags()
    {
        return std::string(IProject::s_bSaving ? " S" : " -") + (IProject::s_bLoading ? "L" : "-");
    }
    Log& m_log;
    std::string m_name;
    bool m_bSaves;
    qint64 m_iBytes;
};

// The registered participants from the given start on.
std::vector<IProject*> registeredFrom(size_t start)
{
    const auto& list = IProject::s_vParticipants;
    return std::vector<IProject*>(list.begin() + std::ptrdiff_t(start), list.end());
}
} // namespace

TEST(ProjectRegistry, ParticipantsAreCalledInRegistrationOrderWithTheirFlag)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.lvp"), QSettings::IniFormat);
    Log log;
    Participant a(log, "a"), b(log, "b"), c(log, "c");
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(IProject::s_bLoading);
    EXPECT_TRUE(IProject::saveAll(settings, dir.filePath("p.data")));
    IProject::loadAll(settings, dir.filePath("p.data"));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"save a S-", "save b S-", "save c S-", "load a -L", "load b -L",
                                                   "load c -L"}));
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(IProject::s_bLoading);
    EXPECT_EQ(settings.value("b").toString(), dir.filePath("p.data"));
}

TEST(ProjectRegistry, TheFirstParticipantThatFailsEndsTheSaveAndIsNamed)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.lvp"), QSettings::IniFormat);
    Log log;
    Participant a(log, "a"), b(log, "b", false), c(log, "c", false);
    QString failed;
    EXPECT_FALSE(IProject::saveAll(settings, dir.filePath("p.data"), &failed));
    EXPECT_TRUE(failed.contains("Participant")) << failed.toStdString();
    // The walk stopped at b: c never wrote anything.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"save a S-", "save b S-"}));
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(settings.contains("c"));
}

TEST(ProjectRegistry, TheProjectsBytesAreTheParticipantsSum)
{
    Log log;
    const qint64 before = IProject::projectBytes();
    Participant a(log, "a", true, 1000), b(log, "b", true, 0), c(log, "c", true, qint64(5) << 32);
    // A participant that claims less than nothing adds nothing.
    Participant d(log, "d", true, -7);
    EXPECT_EQ(IProject::projectBytes() - before, 1000 + (qint64(5) << 32));
}

TEST(ProjectRegistry, RegisteringAPointerTwiceChangesNothing)
{
    Log log;
    const size_t before = IProject::s_vParticipants.size();
    Participant first(log, "first");
    alignas(Participant) unsigned char storage[sizeof(Participant)];
    auto* p = new (storage) Participant(log, "p");
    // A second construction at the same address registers the same pointer.
    p = new (storage) Participant(log, "p again");
    Participant last(log, "last");
    EXPECT_EQ(registeredFrom(before), (std::vector<IProject*>{&first, p, &last}));
    p->~Participant();
    EXPECT_EQ(registeredFrom(before), (std::vector<IProject*>{&first, &last}));
}

TEST(ProjectRegistry, DestroyingOneKeepsTheOthersInOrder)
{
    Log log;
    const size_t before = IProject::s_vParticipants.size();
    auto* a = new Participant(log, "a");
    auto* b = new Participant(log, "b");
    auto* c = new Participant(log, "c");
    auto* d = new Participant(log, "d");
    delete b;
    EXPECT_EQ(registeredFrom(before), (std::vector<IProject*>{a, c, d}));
    delete a;
    delete d;
    EXPECT_EQ(registeredFrom(before), (std::vector<IProject*>{c}));
    delete c;
    EXPECT_EQ(IProject::s_vParticipants.size(), before);
}

// A participant that lives until the program ends: its destructor runs during
// exit, after every other static object, and must still find the list.
namespace {
Log lateLog;
struct Late
{
    Participant* p = new Participant(lateLog, "late");
    ~Late() { delete p; }
} late;
} // namespace

TEST(ProjectRegistry, AParticipantMadeBeforeTheTestsIsRegistered)
{
    const auto& list = IProject::s_vParticipants;
    EXPECT_NE(std::find(list.begin(), list.end(), late.p), list.end());
}

// Saves and loads run on the GUI thread: a series a worker makes for itself
// (as a batch run does) takes no part in them and never becomes the series the
// windows show, neither while it lives nor when it goes.
class WorkerSeries : public ModelTest
{
};

TEST_F(WorkerSeries, IsNoParticipantAndLeavesTheShownSeriesCurrent)
{
    CExposureSeries shown;
    ASSERT_EQ(g_pExposureSeries, &shown);
    const auto& list = IProject::s_vParticipants;
    ASSERT_NE(std::find(list.begin(), list.end(), &shown), list.end());
    const size_t before = list.size();
    bool listed = true;
    CExposureSeries* currentMeanwhile = nullptr;
    std::thread worker([&] {
        CExposureSeries own;
        listed = std::find(list.begin(), list.end(), &own) != list.end();
        currentMeanwhile = g_pExposureSeries;
    });
    worker.join();
    EXPECT_FALSE(listed);
    EXPECT_EQ(currentMeanwhile, &shown);
    EXPECT_EQ(g_pExposureSeries, &shown);
    EXPECT_EQ(list.size(), before);
}
