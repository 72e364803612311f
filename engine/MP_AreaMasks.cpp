#include "MP_AreaMasks.h"

void MP_freeGeometryTables()
{
    // No tables are held yet.
}
