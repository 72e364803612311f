/*
 * Implements the out-of-line members of the post-processing stack: the shown name, the structure
 * settings, a layer's effect code, and whether an entry's kernel would change the picture.
 */
#include "CPostProcessing.h"

#include "engine/catalogue/MP_KernelCatalog.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::displayName() const
{
    // User presets show their own name. Other presets are translated under the "PPPreset" context.
    if (Category == QLatin1String("user"))
        return DisplayName;
    return QCoreApplication::translate("PPPreset", DisplayName.toUtf8().constData());
}

void CPostProcessing::setStructureSettings(int type, float smoothing, float w0, float w1, float w2, float w3,
                                           bool show, int c0, int c1, int c2, int c3)
{
    m_iStructureType = type;
    m_fStructureSmoothing = smoothing;
    m_fStructureWeights[0] = w0;
    m_fStructureWeights[1] = w1;
    m_fStructureWeights[2] = w2;
    m_fStructureWeights[3] = w3;
    m_bShowStructure = show;
    m_uiStructureColors[0] = uint32_t(c0);
    m_uiStructureColors[1] = uint32_t(c1);
    m_uiStructureColors[2] = uint32_t(c2);
    m_uiStructureColors[3] = uint32_t(c3);
}

QString CPostProcessing::parameterGroupName(int slot)
{
    // The slot is written in hex: slot 10 gives "Parameter_a".
    return QStringLiteral("Parameter_%1").arg(slot, 0, 16);
}

int CPostProcessing::layerEffectCode(int index) const
{
    // 0xFFFF means an index out of range or an entry with no parameters.
    if (index < 0 || index >= m_Operators.size() || m_Operators[index].Params.isEmpty())
        return 0xFFFF;
    int code = 0xFFFF;
    for (const SPPParameter& slot : m_Operators[index].Params)
    {
        if (slot.eType == eCOMBO)
        {
            const int mode = int(slot.pfValues[0]);
            // Each combo slot sets the code afresh: mode 39 gives 4, 38 gives 3, 37 gives 2, any
            // other nonzero mode gives 1, and 0 gives 0. A geo slot adds 0x80 when the first value
            // of any group of 8 is nonzero.
            code = mode == 39 ? 4 : mode == 38 ? 3 : mode == 37 ? 2 : mode != 0 ? 1 : 0;
        }
        else if (slot.eType == eGEO)
        {
            for (int set = 0; set < PP_SLOT_VALUES; set += 8)
                if (slot.pfValues[set] != 0.0f)
                {
                    code |= 0x80;
                    break;
                }
        }
    }
    return code;
}

bool CPostProcessing::isOperatorEffective(const SPPOperator& entry) const
{
    MP_Params record;
    std::memset(&record, 0, sizeof record);
    // Rows past MP_MAX_PARAMETER are left out. The memset leaves any missing rows at zero.
    const int rows = std::min<int>(int(entry.Params.size()), MP_MAX_PARAMETER);
    for (int i = 0; i < rows; ++i)
        std::memcpy(record.p[i], entry.Params[i].pfValues, sizeof record.p[i]);
    return MP_isKernelEffective(entry.Kernel.toLatin1().constData(), &record) != 0;
}
