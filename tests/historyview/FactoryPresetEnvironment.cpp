// Every main window of this program finds a factory preset.
#include "tests/common/FactoryPresetFolder.h"

namespace {
::testing::Environment* const factoryPresets = ::testing::AddGlobalTestEnvironment(new FactoryPresetCurrentFolder);
}
