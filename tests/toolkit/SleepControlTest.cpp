/*
 * Checks Helper::DiableOSSleep and Helper::RestoreOSSleepState through hooks set by
 * SetSleepControlForTest. A fake hands out cookies and records releases. Repeated disables inhibit
 * only once, a restore releases the one saved cookie, and a refused inhibit leaves nothing to
 * restore. The captured console text shows which calls report. TearDown restores and then removes
 * the hooks, so no saved state carries into the next test.
 */
#include "toolkit/Helper_SleepControl.h"

#include "tests/common/CoutCapture.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A fake session service: hands out cookies and records releases.
struct FakeInhibitor
{
    // Whether the inhibit hook succeeds and writes a cookie.
    bool grant = true;
    // The first cookie handed out is 41, the value the release check expects.
    uint32_t nextCookie = 41;
    // Counts every inhibit attempt, refused ones included.
    int inhibits = 0;
    std::vector<uint32_t> released;

    // The lambdas capture this, so the fake must outlive the installed hooks; TearDown removes
    // them before the fixture is destroyed.
    void Install()
    {
        Helper::SetSleepControlForTest(
            [this](uint32_t* cookie) {
                ++inhibits;
                if (!grant)
                    return false;
                *cookie = nextCookie++;
                return true;
            },
            [this](uint32_t cookie) { released.push_back(cookie); });
    }
};

class SleepControl : public ::testing::Test
{
protected:
    void SetUp() override { fake.Install(); }
    void TearDown() override
    {
        // Restoring before clearing the hooks sends any pending release to the fake instead of the
        // real service.
        Helper::RestoreOSSleepState();
        Helper::SetSleepControlForTest({}, {});
    }
    FakeInhibitor fake;
};
} // namespace

TEST_F(SleepControl, RestoreWithoutDisableDoesNothing)
{
    CoutCapture out;
    Helper::RestoreOSSleepState();
    EXPECT_EQ(out.Text(), "");
    EXPECT_TRUE(fake.released.empty());
}

TEST_F(SleepControl, SecondDisableKeepsTheSavedStateSoRestoreRestores)
{
    CoutCapture out;
    Helper::DiableOSSleep();
    Helper::DiableOSSleep();
    // The second disable still prints its message but does not ask for a new inhibit, so the first
    // cookie stays the one to release.
    EXPECT_EQ(fake.inhibits, 1);
    Helper::RestoreOSSleepState();
    ASSERT_EQ(fake.released.size(), 1u);
    EXPECT_EQ(fake.released[0], 41u);
    Helper::RestoreOSSleepState(); // nothing left to restore
    EXPECT_EQ(fake.released.size(), 1u);
    EXPECT_EQ(out.Text(), "Helper::DiableOSSleep() -> Sleep disabled.\n"
                          "Helper::DiableOSSleep() -> Sleep disabled.\n"
                          "Helper::RestoreOSSleepState() -> Sleep state restored.\n");
}

TEST_F(SleepControl, RefusedInhibitionLeavesNothingToRestore)
{
    fake.grant = false;
    CoutCapture out;
    Helper::DiableOSSleep();
    Helper::RestoreOSSleepState();
    EXPECT_TRUE(fake.released.empty());
    // A refused inhibit still logs "Sleep disabled", but the restore finds nothing saved and
    // prints nothing.
    EXPECT_EQ(out.Text(), "Helper::DiableOSSleep() -> Sleep disabled.\n");
}

// No fake is installed here, and the session bus address points at a socket that does not exist,
// so the real inhibit cannot succeed; the old address is put back at the end.
TEST(SleepControlPlatform, WithoutSessionBusNothingIsRestored)
{
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zr-test-bus");
    CoutCapture out;
    Helper::DiableOSSleep();
    Helper::RestoreOSSleepState();
    EXPECT_EQ(out.Text(), "Helper::DiableOSSleep() -> Sleep disabled.\n");
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}
