#pragma once
// The video dock's rules as plain functions: the texts of its two labels, the
// frame rate it keeps, the index tables of its three combos and the moves of
// its position buttons. The dock applies them to its widgets.
#include "CMovieHandling.h"

#include <QSize>
#include <QString>

namespace VideoDockRules {
using SDstDesc = CMovieHandling::SDstDesc;

// The highest rounded frame rate the dock shows and steps by.
constexpr int kMaxShownFps = 300;
// The step of a frame when the rate is not known.
constexpr float kFallbackFps = 29.97f;

// "Auflösung: w x h px"; empty while a side is below 1 (not probed yet).
QString ResolutionText(const QSize& videoSize);
// The rounded rate the dock keeps: 0 when the rate cannot be read (negative
// or zero) or is above kMaxShownFps.
int KeptFps(float parsedRate);
// "Länge: <time code>  (<fps> fps)", without the rate when fps is not positive.
QString LengthText(int lengthMs, int fps);

// Index tables of the combos: entry index -> value; the quality list runs
// from best to lowest. The index of a value is the reverse lookup, -1 outside.
constexpr int kCodecEntries = 2;
constexpr int kQualityEntries = 5;
constexpr int kArtefactEntries = 5;
SDstDesc::ECodec CodecAt(int index);
SDstDesc::EQuality QualityAt(int index);
SDstDesc::EArtefact ArtefactAt(int index);
int IndexOfCodec(SDstDesc::ECodec codec);
int IndexOfQuality(SDstDesc::EQuality quality);
int IndexOfArtefact(SDstDesc::EArtefact artefact);

// A combo choice applied to the output settings: an index outside the list
// changes nothing and answers false; otherwise the value is set and the
// destination path cleared, so an earlier result counts as gone. A codec
// choice also resets the quality to eNORMAL.
bool ChooseCodec(SDstDesc& desc, int index);
bool ChooseQuality(SDstDesc& desc, int index);
bool ChooseArtefact(SDstDesc& desc, int index);
// The quality combo is usable only for a codec with a quality setting.
bool QualityEditable(const SDstDesc& desc);

// The seven position buttons, left to right.
enum class EPositionMove { eSTART, eLEFT_SECOND, eLEFT_FRAME, eCENTER, eRIGHT_FRAME, eRIGHT_SECOND, eEND };
// The position after a button, clamped to [0, 1]; the relative moves need a
// known length and keep the position otherwise. A frame is 1 / fps seconds,
// 1 / kFallbackFps when fps is not positive.
float MovedPosition(EPositionMove move, float posRel, int lengthMs, int fps);
// Which buttons can move: the three left ones above 0, the centre one away
// from 0.5, the three right ones below 1.
bool PositionMoveEnabled(EPositionMove move, float posRel);
} // namespace VideoDockRules
