/*
 * Fills the "Aufnahmedaten" section with the master exposure's resolution and four exposure
 * values. The constructor builds the section through SetUpRawModuleAera, and CreateInfoFields adds
 * one centred resolution label above a row of four labels that show placeholder text until the
 * first update. UpdateInfoField reads the master of g_pExposureSeries and passes each value
 * through a static text helper. It writes a label only when its text differs. Without a series or
 * a master, all five labels show the missing marker.
 */
#include "CRawModuleInformationAera.h"

#include "CRawModule.h"
#include "CRawModuleAeraFrame.h"
#include "CRawModuleValueControls.h"

#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/Helper_Numbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace {
// Both the static helpers and UpdateInfoField return or show this marker, so a missing value looks
// the same everywhere.
const char* const kRawInfoMissing = "---";

// The float in its shortest decimal form ("2.5", not "2.5000000").
QString rawInfoShortestFloat(float value)
{
    char text[32];
    // With no format or precision given, to_chars writes the shortest text that reads back as the
    // same float. It writes no terminator, so result.ptr marks where the text ends.
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
    return QString::fromLatin1(text, int(result.ptr - text));
}

void setRawInfoText(QLabel* label, const QString& text)
{
    // Because the update runs on every pointer move, an unchanged text is never written back to
    // the label.
    if (label->text() != text)
        label->setText(text);
}
} // namespace

CRawModuleInformationAera::CRawModuleInformationAera(CRawModule* parent) : HDRCollapsible(parent)
{
    CreateInfoFields(SetUpRawModuleAera(this, tr("Aufnahmedaten")));
}

void CRawModuleInformationAera::CreateInfoFields(QVBoxLayout* layout)
{
    // The tooltips follow the label order aperture, exposure time, focal length, ISO, which is the
    // order UpdateInfoField uses to fill m_pExifLabels.
    const QString toolTips[4] = {tr("tooltip CRawModuleInformationAera Exif FNumber"),
                                 tr("tooltip CRawModuleInformationAera Exif ExposureTime"),
                                 tr("tooltip CRawModuleInformationAera Exif FocalLength"),
                                 tr("tooltip CRawModuleInformationAera Exif ISOSpeedRatings")};
    // The container has a fixed height but can grow in width, and the resolution row and the value
    // row are stacked inside it with no margins.
    auto* container = new QWidget(layout->parentWidget());
    container->setAttribute(Qt::WA_TranslucentBackground);
    container->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* fields = new QVBoxLayout(container);
    fields->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);

    fields->addSpacing(10);
    auto* resolutionRow = new QHBoxLayout;
    m_pResolutionLabel = new QLabel("___EMPTY___", container);
    m_pResolutionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pResolutionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resolutionRow->addWidget(m_pResolutionLabel, 0, Qt::AlignHCenter);
    fields->addLayout(resolutionRow);

    fields->addSpacing(10);
    auto* exifRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // The four labels are MinimumExpanding, so they share the row's width and each centres its
        // text.
        m_pExifLabels[i] = new QLabel("___EMPTY___", container);
        m_pExifLabels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_pExifLabels[i]->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        m_pExifLabels[i]->setToolTip(RawModuleToolTip(toolTips[i]));
        exifRow->addWidget(m_pExifLabels[i]);
    }
    fields->addLayout(exifRow);
}

QString CRawModuleInformationAera::ResolutionText(int iWidth, int iHeight)
{
    // The product is taken in double, so large sizes cannot overflow int: 6000x4000 gives 24.0 MP
    // and shows as "24".
    const float megapixels = float(double(iWidth) * double(iHeight) / 1000000.0);
    // A tiny image such as 100x40 gives 0.004 MP, which is 0 at two decimals. The loop then
    // retries with three decimals to get 0.004, and stops after four.
    float rounded = Helper::RoundToDecimals(megapixels, 2);
    // Small images keep a visible value.
    for (unsigned decimals = 3; rounded == 0.0f && decimals <= 4; ++decimals)
        rounded = Helper::RoundToDecimals(megapixels, decimals);
    return tr("Resolution: %1x%2 Pixel (%3 MP)").arg(iWidth).arg(iHeight).arg(rawInfoShortestFloat(rounded));
}

QString CRawModuleInformationAera::ExposureTimeText(float fSeconds)
{
    // Written as a negated comparison so that zero, negative values and NaN all give the marker.
    if (!(fSeconds > 0.0f))
        return kRawInfoMissing;
    // Times of one second or longer show as seconds, for example 2.5 gives "2.5 sec".
    if (fSeconds >= 1.0f)
        return QString("%1 sec").arg(rawInfoShortestFloat(fSeconds));
    // Shorter times show as a fraction of a second: 0.004 s rounds to 1/250. A reciprocal beyond
    // the int range gives the marker, so the cast that follows cannot overflow.
    const double inverse = std::round(1.0 / double(fSeconds));
    if (inverse > 2147483647.0)
        return kRawInfoMissing;
    int denominator = int(inverse);
    // Two significant digits from 100 on, as cameras name their speeds.
    int step = 1;
    // Digits below the first two are cut off. 250 keeps step 10 and stays 250, 3333 gets step 100
    // and becomes 3300, and 60 stays 60.
    while (denominator / step >= 100)
        step *= 10;
    denominator = denominator / step * step;
    return QString("1/%1 sec").arg(denominator);
}

QString CRawModuleInformationAera::ApertureText(const CExposure& exposure)
{
    // The stored f-number text is shown as it is.
    return exposure.m_sFNumber.isEmpty() ? QString(kRawInfoMissing) : exposure.m_sFNumber;
}

QString CRawModuleInformationAera::FocalLengthText(const CExposure& exposure)
{
    if (exposure.m_sFocalLength.isEmpty())
        return kRawInfoMissing;
    QString text = exposure.m_sFocalLength;
    // Only the first ".0" is removed, so "50.0 mm" becomes "50 mm".
    const qsizetype at = text.indexOf(".0");
    if (at >= 0)
        text.remove(at, 2);
    return text;
}

QString CRawModuleInformationAera::IsoText(const CExposure& exposure)
{
    // An ISO of zero or below counts as missing.
    return exposure.m_iIso > 0 ? QString("ISO %1").arg(exposure.m_iIso) : QString(kRawInfoMissing);
}

void CRawModuleInformationAera::UpdateInfoField()
{
    const CExposureSeries* series = g_pExposureSeries;
    // The global series may be null, and so may its master.
    const CExposure* master = series ? series->m_pMaster : nullptr;
    if (!master) {
        setRawInfoText(m_pResolutionLabel, kRawInfoMissing);
        for (QLabel* label : m_pExifLabels)
            setRawInfoText(label, kRawInfoMissing);
        return;
    }
    // Each label is filled from the master exposure alone, whatever exposure the views show.
    setRawInfoText(m_pResolutionLabel, ResolutionText(master->m_iWidth, master->m_iHeight));
    setRawInfoText(m_pExifLabels[0], ApertureText(*master));
    setRawInfoText(m_pExifLabels[1], ExposureTimeText(master->m_fExposureTime));
    setRawInfoText(m_pExifLabels[2], FocalLengthText(*master));
    setRawInfoText(m_pExifLabels[3], IsoText(*master));
}
