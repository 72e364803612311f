/*
 * Gives how many values a parameter slot of each kind carries.
 */
#include "SPPOperator.h"

int ParamTypeValueCount(int kind)
{
    static const int counts[] = {1, 2, 12, 5, 4, 2, PP_SLOT_VALUES};
    return kind >= eSLIDER && kind <= eGEO ? counts[kind] : 0;
}
