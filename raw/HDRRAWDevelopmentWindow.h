#pragma once
// The RAW development window: the settings a RAW series is developed with. It
// stays hidden until the main window asks for them. Until its pages arrive it
// carries what the main window reads: the seven checkable preparation groups
// (with the alignment group's three corrections), the image-type buttons, the
// de-ghost strength, and the "always show" box with the confirmed flag.
#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class HDRSlider;

class HDRRAWDevelopmentWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);

    // The seven groups, in this order.
    enum EGroup { eCOLORSPACE, eWHITEBALANCE, eRAWOPTIONS, eDENOISE, eEXPOSUREOPTIMIZATION, eALIGNMENT, eDEGHOST,
                  eGROUPCOUNT };
    QGroupBox* group(EGroup which) const { return m_aGroups[size_t(which)]; }

    // Remember, set back, or uncheck the checked states of the seven groups.
    void storeGroupStates();
    void restoreGroupStates();
    void clearGroupStates();
    // 1..9 for the checked image-type button, 0 when none is checked.
    int imageType() const;
    // The load's progress steps: 3, one more for an alignment with a
    // correction checked, one for the exposure optimisation, one for de-ghosting.
    int loadStepCount() const;

    QCheckBox* m_pShiftCheckBox = nullptr;
    QCheckBox* m_pRotateCheckBox = nullptr;
    QCheckBox* m_pMicroDetailCheckBox = nullptr;
    QCheckBox* m_pAlwaysShowCheckBox = nullptr;
    QButtonGroup* m_pImageTypeButtons = nullptr;
    HDRSlider* m_pDeGhostSharpnessSlider = nullptr;
    bool m_bConfirmed = false;

public slots:
    void confirmClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QGroupBox*, eGROUPCOUNT> m_aGroups{};
    std::array<bool, eGROUPCOUNT> m_aStoredStates{};
};
