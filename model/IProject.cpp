#include "IProject.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <typeinfo>

namespace {
std::vector<IProject*>& participantList()
{
    static auto* list = new std::vector<IProject*>;
    return *list;
}

// The list belongs to the GUI thread (without an application, to the only thread).
bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Sets a flag for one call and clears it on every way out.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

// The class of a participant, for the log of a failed save.
QString participantName(const IProject* participant)
{
    if (const auto* object = dynamic_cast<const QObject*>(participant))
        return QString::fromLatin1(object->metaObject()->className());
    return QString::fromLatin1(typeid(*participant).name());
}

// Calls each participant in list order; walks by index, so a participant
// that registers another during the call does not invalidate the walk.
template <typename Call>
void forEachParticipant(Call call)
{
    std::vector<IProject*>& list = participantList();
    for (size_t i = 0; i < list.size(); ++i)
        call(list[i]);
}
} // namespace

std::vector<IProject*>& IProject::s_vParticipants = participantList();
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

IProject::IProject()
{
    m_bParticipant = onGuiThread();
    if (!m_bParticipant)
        return;
    std::vector<IProject*>& list = participantList();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

IProject::~IProject()
{
    if (!m_bParticipant)
        return;
    std::vector<IProject*>& list = participantList();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end())
        list.erase(it);
}

bool IProject::saveAll(QSettings& settings, const QString& dataPath, QString* failed)
{
    FlagScope saving(s_bSaving);
    std::vector<IProject*>& list = participantList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]->SaveProject(settings, dataPath)) {
            if (failed)
                *failed = participantName(list[i]);
            return false;
        }
    }
    return true;
}

qint64 IProject::projectBytes()
{
    qint64 bytes = 0;
    forEachParticipant([&](IProject* p) { bytes += std::max<qint64>(0, p->ProjectBytes()); });
    return bytes;
}

void IProject::loadAll(QSettings& settings, const QString& dataPath)
{
    FlagScope loading(s_bLoading);
    forEachParticipant([&](IProject* p) { p->LoadProject(settings, dataPath); });
}
