// The engine's verbose flag decides which lines its start writes to the log.
// Tests that quieten the engine leave it switched off; each test here starts
// from the value the test before it started from (a fresh process's value
// for the first), so the program run as one process behaves as under ctest.
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

namespace {
class EngineFlagsGuard : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { m_verbose = MP_UI_GetVerbose(); }
    void OnTestEnd(const ::testing::TestInfo&) override { MP_UI_SetVerbose(m_verbose); }

    int m_verbose = 1;
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EngineFlagsGuard);
    return true;
}();
} // namespace
