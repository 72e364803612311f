#include "model/IProject.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <new>
#include <string>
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
    Participant(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void SaveProject(QSettings& settings, const QString& dataPath) override
    {
        settings.setValue(QString::fromStdString(m_name), dataPath);
        m_log.calls.push_back("save " + m_name + flags());
    }
    void LoadProject(QSettings&, const QString&) override { m_log.calls.push_back("load " + m_name + flags()); }

private:
    static std::string flags()
    {
        return std::string(IProject::s_bSaving ? " S" : " -") + (IProject::s_bLoading ? "L" : "-");
    }
    Log& m_log;
    std::string m_name;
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
    IProject::saveAll(settings, dir.filePath("p.data"));
    IProject::loadAll(settings, dir.filePath("p.data"));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"save a S-", "save b S-", "save c S-", "load a -L", "load b -L",
                                                   "load c -L"}));
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(IProject::s_bLoading);
    EXPECT_EQ(settings.value("b").toString(), dir.filePath("p.data"));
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
