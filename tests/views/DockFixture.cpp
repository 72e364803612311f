// The recorder's meta-object comes from the header's companion.
#include "DockFixture.h"
