#pragma once
// The state of one selective-painter mask beside its values.
class CSePa_MaskState
{
public:
    virtual ~CSePa_MaskState() = default;
    virtual void Reset()
    {
        m_bOwnsSettings = false;
        m_bHasContent = false;
        m_bActive = false;
        m_fIntensity = 1.0f;
    }

    // The mask carries the settings of its type; without it the mask is a
    // subordinate mask that uses the settings of another of its type.
    bool m_bOwnsSettings = false;
    // Painted, loaded, pasted, inverted or restored since it was last cleared.
    bool m_bHasContent = false;
    bool m_bActive = false;
    // Relative 0..1, edited by the mask controls.
    float m_fIntensity = 1.0f;
};
