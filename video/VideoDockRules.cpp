/*
 * Implements the dock's rules over three fixed tables that map combo indices to SDstDesc values in
 * the order the combos list them. The At functions read a table by index, the IndexOf functions
 * search it back, and the Choose functions write a chosen value into the output settings through
 * the setter passed in and clear the destination path. The position moves turn a button into a
 * relative position from the video length and frame rate, and PositionMoveEnabled mirrors their
 * clamps so the caller can disable a button that cannot move.
 */
#include "VideoDockRules.h"

#include "toolkit/Helper_Numbers.h"
#include "toolkit/Helper_Text.h"

#include <QCoreApplication>

#include <array>

namespace VideoDockRules {
namespace {
// Index i of each table is entry i of its combo, so reordering a table changes what every combo
// index means.
constexpr std::array<SDstDesc::ECodec, kCodecEntries> kDockCodecTable = {SDstDesc::eCODEC0, SDstDesc::eCODEC1};
constexpr std::array<SDstDesc::EQuality, kQualityEntries> kDockQualityTable = {
    SDstDesc::eBEST, SDstDesc::eBETTER, SDstDesc::eNORMAL, SDstDesc::eLOW, SDstDesc::eLOWEST};
constexpr std::array<SDstDesc::EArtefact, kArtefactEntries> kDockArtefactTable = {
    SDstDesc::eUNCHANGED, SDstDesc::eSLIGHT, SDstDesc::eSTRONG, SDstDesc::eINTENSIVE, SDstDesc::eMAXIMAL};

// Linear search where the first match wins; -1 comes back for a value the table does not hold,
// such as a quality the combo does not list.
template <typename T, size_t N>
int DockIndexIn(const std::array<T, N>& table, T value)
{
    for (size_t i = 0; i < N; ++i)
        if (table[i] == value)
            return int(i);
    return -1;
}

// Sets the entry's value and forgets the earlier result; an index outside
// the table changes nothing.
template <typename T, size_t N>
bool DockChoose(SDstDesc& desc, int index, const std::array<T, N>& table, void (SDstDesc::*set)(T))
{
    if (!Helper::IsValidIndex(index, int(N)))
        return false;
    (desc.*set)(table[size_t(index)]);
    // Clearing the path marks the previous output as no longer matching the settings.
    desc.m_strPath.clear();
    return true;
}
} // namespace

QString ResolutionText(const QSize& videoSize)
{
    if (videoSize.width() < 1 || videoSize.height() < 1)
        return QString();
    return QCoreApplication::translate("CVideoDockWidget", "Auflösung: %1 x %2 px")
        .arg(videoSize.width())
        .arg(videoSize.height());
}

int KeptFps(float parsedRate)
{
    const int rate = Helper::Round(parsedRate);
    // Only rates that round into 1..kMaxShownFps are kept; a rate that rounds to 0, a negative one
    // or one that rounds to 301 gives 0, and LengthText then leaves the rate out.
    return rate > 0 && rate <= kMaxShownFps ? rate : 0;
}

QString LengthText(int lengthMs, int fps)
{
    const QString timeCode = Helper::MillisecondsToTimeCode(lengthMs);
    if (fps > 0)
        return QCoreApplication::translate("CVideoDockWidget", "Länge: %1  (%2 fps)").arg(timeCode).arg(fps);
    return QCoreApplication::translate("CVideoDockWidget", "Länge: %1").arg(timeCode);
}

SDstDesc::ECodec CodecAt(int index)
{
    // std::array::at throws std::out_of_range for an index outside the table, so callers must pass
    // a valid combo index; the Choose functions check the index first instead.
    return kDockCodecTable.at(size_t(index));
}

SDstDesc::EQuality QualityAt(int index)
{
    return kDockQualityTable.at(size_t(index));
}

SDstDesc::EArtefact ArtefactAt(int index)
{
    return kDockArtefactTable.at(size_t(index));
}

int IndexOfCodec(SDstDesc::ECodec codec)
{
    return DockIndexIn(kDockCodecTable, codec);
}

int IndexOfQuality(SDstDesc::EQuality quality)
{
    return DockIndexIn(kDockQualityTable, quality);
}

int IndexOfArtefact(SDstDesc::EArtefact artefact)
{
    return DockIndexIn(kDockArtefactTable, artefact);
}

bool ChooseCodec(SDstDesc& desc, int index)
{
    return DockChoose(desc, index, kDockCodecTable, &SDstDesc::SetCodec);
}

bool ChooseQuality(SDstDesc& desc, int index)
{
    return DockChoose(desc, index, kDockQualityTable, &SDstDesc::SetQuality);
}

bool ChooseArtefact(SDstDesc& desc, int index)
{
    return DockChoose(desc, index, kDockArtefactTable, &SDstDesc::SetArtefact);
}

bool QualityEditable(const SDstDesc& desc)
{
    // The answer rests on CMovieHandling::HasQuality for a job built from these settings with an
    // empty path.
    return CMovieHandling::HasQuality(CMovieHandling::SJob(QString(), desc));
}

float MovedPosition(EPositionMove move, float posRel, int lengthMs, int fps)
{
    // Steps are relative to the whole length: with lengthMs 10000 and fps 25 a frame is 0.04 s,
    // which is 0.004 of the strip, and a second is 0.1; from 0.05 a left-second step gives -0.05,
    // which is clamped to 0.
    const float seconds = float(lengthMs) / 1000.0f;
    const float frame = 1.0f / (fps > 0 ? float(fps) : kFallbackFps);
    float moved = posRel;
    switch (move)
    {
    case EPositionMove::eSTART: moved = 0.0f; break;
    case EPositionMove::eCENTER: moved = 0.5f; break;
    case EPositionMove::eEND: moved = 1.0f; break;
    // A zero or negative length would divide by zero, so the relative moves keep the position
    // there, while start, centre and end still apply.
    case EPositionMove::eLEFT_SECOND: moved = seconds > 0.0f ? posRel - 1.0f / seconds : posRel; break;
    case EPositionMove::eLEFT_FRAME: moved = seconds > 0.0f ? posRel - frame / seconds : posRel; break;
    case EPositionMove::eRIGHT_FRAME: moved = seconds > 0.0f ? posRel + frame / seconds : posRel; break;
    case EPositionMove::eRIGHT_SECOND: moved = seconds > 0.0f ? posRel + 1.0f / seconds : posRel; break;
    }
    return Helper::Clamp(moved, 0.0f, 1.0f);
}

bool PositionMoveEnabled(EPositionMove move, float posRel)
{
    switch (move)
    {
    case EPositionMove::eSTART:
    case EPositionMove::eLEFT_SECOND:
    case EPositionMove::eLEFT_FRAME: return posRel > 0.0f;
    case EPositionMove::eCENTER: return posRel != 0.5f;
    case EPositionMove::eRIGHT_FRAME:
    case EPositionMove::eRIGHT_SECOND:
    case EPositionMove::eEND: return posRel < 1.0f;
    }
    // Reached only for a value outside the seven enumerators.
    return false;
}
} // namespace VideoDockRules
