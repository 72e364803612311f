// The job description: source, destination and their stored form.
#include "CMovieHandling.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/Helper_Files.h"

#include <QSettings>

#include <array>
#include <iostream>

namespace {
// Each table's order must match its enum, because the enum value is used as the index. Save writes
// these names and Load reads them back, so renaming an entry would make older stored settings fall
// back to the default.
const std::array<const char*, 2> kCodecTexts = {"eCODEC0", "eCODEC1"};
const std::array<const char*, 5> kQualityTexts = {"eLOWEST", "eLOW", "eNORMAL", "eBETTER", "eBEST"};
const std::array<const char*, 5> kArtefactTexts = {"eUNCHANGED", "eSLIGHT", "eSTRONG", "eINTENSIVE", "eMAXIMAL"};

// Rows: codecs; columns: qualities from eLOWEST to eBEST.
const int kQualityParams[2][5] = {{37, 31, 23, 13, 1}, {-2, -2, -2, -2, -2}};

// Returns the name at the enum's index. A value outside the table uses the fallback's name
// instead, so for example an EQuality of 7 is saved as "eNORMAL".
template <size_t N>
QString enumText(const std::array<const char*, N>& texts, int value, int fallback)
{
    const int index = value >= 0 && value < static_cast<int>(N) ? value : fallback;
    return QString::fromLatin1(texts[static_cast<size_t>(index)]);
}

// Does a linear, case-sensitive search for an exact match. Any other text, such as "eBest" or an
// empty string, returns the fallback.
template <size_t N>
int textEnum(const std::array<const char*, N>& texts, const QString& text, int fallback)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(texts[i]))
            return static_cast<int>(i);
    }
    return fallback;
}

void logInvalidDestination()
{
    std::cout << "CMovieHandling::SDstDesc::IsValid() -> Failed." << std::endl;
}
} // namespace

void CMovieHandling::SSrcDesc::Reset()
{
    m_strPath.clear();
}

bool CMovieHandling::SSrcDesc::IsValid() const
{
    if (Helper::FileExists(m_strPath))
        return true;
    std::cout << "CMovieHandling::SSrcDesc::IsValid() -> Failed." << std::endl;
    return false;
}

// Because it calls IsValid, a missing source also logs a failure. The extension test ignores case,
// so ".WMV" also needs conversion.
bool CMovieHandling::SSrcDesc::NeedsConversion() const
{
    return IsValid()
        && (m_strPath.endsWith(".wmv", Qt::CaseInsensitive) || m_strPath.endsWith(".asf", Qt::CaseInsensitive));
}

void CMovieHandling::SSrcDesc::Save(QSettings* settings) const
{
    settings->beginGroup("SrcDesc");
    settings->setValue("m_strPath", m_strPath);
    settings->endGroup();
}

void CMovieHandling::SSrcDesc::Load(QSettings* settings)
{
    // Resetting first makes the cleared path the default when the key is missing.
    Reset();
    settings->beginGroup("SrcDesc");
    m_strPath = settings->value("m_strPath", m_strPath).toString();
    settings->endGroup();
}

// Assigns a freshly constructed value, so every field returns to its in-class default: codec
// eCODEC0, quality eNORMAL, resolution (-2, -2) and an empty path.
void CMovieHandling::SDstDesc::Reset()
{
    *this = SDstDesc();
}

void CMovieHandling::SDstDesc::SetCodec(ECodec codec)
{
    m_eCodec = codec;
    // The quality table has one row per codec, so a quality chosen for the old codec is not kept.
    m_eQuality = eNORMAL;
}

void CMovieHandling::SDstDesc::SetPath(const QString& path)
{
    // Only the file name's extension goes: a dot in a folder's name or at the
    // start of a hidden file's name stays.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Only '/' counts as a folder separator. For example, "/a.b/movie.mp4" has its dot at 10 and
    // its slash at 4, so it becomes "/a.b/movie". For "/dir/.hidden", the dot at 5 is not greater
    // than 5, so the path stays unchanged.
    m_strPath = dot > slash + 1 ? path.left(dot) : path;
}

QString CMovieHandling::SDstDesc::GetDir() const
{
    const qsizetype slash = m_strPath.lastIndexOf(QLatin1Char('/'));
    // A path with no slash, or one whose only slash is the first character (such as "/movie"),
    // yields an empty folder.
    return slash > 0 ? m_strPath.left(slash) : QString();
}

void CMovieHandling::SDstDesc::SetResolution(const QSize& size)
{
    m_iResolution = HDRMainWindow::NormaliseVideoResolution(size);
    if (m_iResolution != size)
        std::cout << "CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised (" << size.width()
                  << "/" << size.height() << " -> " << m_iResolution.width() << "/" << m_iResolution.height() << ")."
                  << std::endl;
}

bool CMovieHandling::SDstDesc::IsValid() const
{
    // A non-empty path is enough; unlike the source, the destination file does not have to exist.
    if (!m_strPath.isEmpty())
        return true;
    logInvalidDestination();
    return false;
}

int CMovieHandling::SDstDesc::GetQualityParam() const
{
    const int codec = m_eCodec;
    const int quality = m_eQuality;
    // The enum values are cast to int and range-checked so that values read from outside the list
    // cannot index past the table. For example, eCODEC0 with eBETTER gives 13, any eCODEC1 entry
    // gives -2, and a codec value of 5 gives -1.
    if (codec < 0 || codec > 1 || quality < 0 || quality > 4)
        return -1;
    return kQualityParams[codec][quality];
}

QString CMovieHandling::SDstDesc::CodecToText(ECodec codec)
{
    return enumText(kCodecTexts, codec, eCODEC0);
}

QString CMovieHandling::SDstDesc::QualityToText(EQuality quality)
{
    return enumText(kQualityTexts, quality, eNORMAL);
}

QString CMovieHandling::SDstDesc::ArtefactToText(EArtefact artefact)
{
    return enumText(kArtefactTexts, artefact, eUNCHANGED);
}

CMovieHandling::SDstDesc::ECodec CMovieHandling::SDstDesc::TextToCodec(const QString& text)
{
    return static_cast<ECodec>(textEnum(kCodecTexts, text, eCODEC0));
}

CMovieHandling::SDstDesc::EQuality CMovieHandling::SDstDesc::TextToQuality(const QString& text)
{
    return static_cast<EQuality>(textEnum(kQualityTexts, text, eNORMAL));
}

CMovieHandling::SDstDesc::EArtefact CMovieHandling::SDstDesc::TextToArtefact(const QString& text)
{
    return static_cast<EArtefact>(textEnum(kArtefactTexts, text, eUNCHANGED));
}

void CMovieHandling::SDstDesc::Save(QSettings* settings) const
{
    settings->beginGroup("DstDesc");
    // The enums are stored as names rather than numbers, so a stored value survives a change to
    // the enum numbering as long as the names stay the same.
    settings->setValue("m_eCodec", CodecToText(m_eCodec));
    settings->setValue("m_eQuality", QualityToText(m_eQuality));
    settings->setValue("m_eArtefact", ArtefactToText(m_eArtefact));
    settings->setValue("m_bCopyMetadata", m_bCopyMetadata);
    settings->setValue("m_bCopyAudio", m_bCopyAudio);
    settings->setValue("m_bFlipX", m_bFlipX);
    settings->setValue("m_bFlipY", m_bFlipY);
    settings->setValue("m_strPath", m_strPath);
    settings->setValue("m_iResolution", m_iResolution);
    settings->endGroup();
}

void CMovieHandling::SDstDesc::Load(QSettings* settings)
{
    Reset();
    settings->beginGroup("DstDesc");
    // The default passed to value() is the reset field's own name, so a missing key keeps the
    // reset default. A stored but unknown name also falls back through textEnum.
    m_eCodec = TextToCodec(settings->value("m_eCodec", CodecToText(m_eCodec)).toString());
    m_eQuality = TextToQuality(settings->value("m_eQuality", QualityToText(m_eQuality)).toString());
    m_eArtefact = TextToArtefact(settings->value("m_eArtefact", ArtefactToText(m_eArtefact)).toString());
    m_bCopyMetadata = settings->value("m_bCopyMetadata", m_bCopyMetadata).toBool();
    m_bCopyAudio = settings->value("m_bCopyAudio", m_bCopyAudio).toBool();
    m_bFlipX = settings->value("m_bFlipX", m_bFlipX).toBool();
    m_bFlipY = settings->value("m_bFlipY", m_bFlipY).toBool();
    m_strPath = settings->value("m_strPath", m_strPath).toString();
    const QVariant size = settings->value("m_iResolution", m_iResolution);
    // A stored value that cannot convert to QSize leaves the (-2, -2) default in place.
    m_iResolution = size.canConvert<QSize>() ? size.toSize() : QSize(-2, -2);
    settings->endGroup();
}

// Copies the destination as given; the source path is neither checked nor normalised here.
CMovieHandling::SJob::SJob(const QString& srcPath, const SDstDesc& dstDesc) : m_DstDesc(dstDesc)
{
    m_SrcDesc.m_strPath = srcPath;
}

bool CMovieHandling::SJob::IsValid(bool checkSrc, bool checkDst) const
{
    // The flags let callers skip a side. Each check that fails logs its own failure line.
    if (checkSrc && !m_SrcDesc.IsValid())
        return false;
    if (checkDst && !m_DstDesc.IsValid())
        return false;
    return true;
}
