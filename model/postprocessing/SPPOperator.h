#pragma once
// One entry of a post-processing stack: the kernel it runs, its switches and
// its parameter slots. Slot i becomes parameter row i of the kernel's record.

#include <QList>
#include <QString>

#include <cstdint>

// The kind of one parameter slot, shared with the operator catalogue.
enum EParamType : int32_t {
    eSLIDER = 0, // a slider position 0..1
    ePOS = 1,    // x, y as fractions of the image
    eSPLINE = 2, // six spline points x0, y0 .. x5, y5
    eCOLOR = 3,  // values 2, 3, 4 are red, green, blue
    eLINE = 4,   // x1, y1, x2, y2
    eCOMBO = 5,  // blend mode id, opacity in percent
    eGEO = 6,    // up to 32 area-mask sets of 8 values
};

// The most values a slot of the kind carries (1, 2, 12, 5, 4, 2, 256);
// 0 for a value that is no kind.
int ParamTypeValueCount(int kind);

constexpr int PP_SLOT_VALUES = 256;

struct SPPParameter
{
    int32_t eType = eSLIDER;
    float pfValues[PP_SLOT_VALUES] = {};
};
static_assert(sizeof(SPPParameter) == 1028, "a slot is copied byte for byte");

struct SPPOperator
{
    QString Kernel;
    uint32_t KernelId = 0; // stable hash of Kernel
    QString Name;          // shown name; not stored in preset files
    int32_t eType = 0;     // catalogue category 0..7
    bool bActive = true;
    int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPanorama = false; // not stored in preset files
    QList<SPPParameter> Params;
};
