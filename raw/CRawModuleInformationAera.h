#pragma once
// The "Aufnahmedaten" section of the RAW adjust window: the master exposure's
// resolution and its aperture, exposure time, focal length and ISO, "---"
// where a value is missing.
#include "toolkit/HDRCollapsible.h"

class CExposure;
class CRawModule;
class QLabel;
class QVBoxLayout;

class CRawModuleInformationAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(CRawModule* parent);

    void CreateInfoFields(QVBoxLayout* layout);
    // The fields from the master exposure of the current series; each label
    // is written only when its text changes, since this runs on every pointer move.
    void UpdateInfoField();

    // The texts the fields show for an exposure; "---" for a missing value.
    static QString ResolutionText(int iWidth, int iHeight);
    static QString ExposureTimeText(float fSeconds);
    static QString ApertureText(const CExposure& exposure);
    static QString FocalLengthText(const CExposure& exposure);
    static QString IsoText(const CExposure& exposure);

    QLabel* m_pResolutionLabel = nullptr;
    // Aperture, exposure time, focal length and ISO.
    QLabel* m_pExifLabels[4] = {};
};
