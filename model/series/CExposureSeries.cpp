/*
 * Holds the exposures of one series and keeps their shared sizes, the master and the synthetic
 * exposures consistent. LoadImageFiles decodes the files through a CImageLoader and fits each
 * bitmap to the first one's size. It then hands each bitmap to AddExposure, which checks the sizes
 * and prepares the exposure. After that, the master is chosen by luminance, the list is sorted
 * darkest first and the HDR result is computed. The series owns each CExposure in m_vExposures; it
 * deletes one when it is removed with deleteIt, and deletes all of them when the series is
 * destroyed. A reference-counted memory block is held while files load and while a synthetic
 * exposure is built.
 */
#include "CExposureSeries.h"

#include "CExposureSeriesHost.h"
#include "CImageLoader.h"
#include "model/exposure/ImageFiles.h"
#include "model/exposure/ExposureSizes.h"
#include "engine/core/MP_State.h"
#include "model/ModelProgress.h"
#include "model/ModelState.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

// Set by a participating series' constructor and cleared by its destructor while it still points
// at that series.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {
constexpr size_t kLoadReserveBytes = 168000000;

QString memoryText()
{
    return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

// Bubble sort by average luminance, darkest first; equal values keep their order.
void sortByLuminance(std::vector<CExposure*>& v)
{
    const size_t n = v.size();
    if (n < 2)
        return;
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t j = 0; j + 1 < n; ++j)
            if (v[j]->m_fAvgLuminance > v[j + 1]->m_fAvgLuminance)
                std::swap(v[j], v[j + 1]);
}

QString imageAmountEvent(int n)
{
    // Up to ten images each get their own name: n = 3 gives "0173_ImageAmount003", and n = 0
    // counts as 1. Larger counts fall into a bucket, so n = 12 gives "0181_ImageAmount015".
    if (n <= 10)
        return QString::asprintf("%04d_ImageAmount%03d", 170 + std::max(1, n), std::max(1, n));
    static const int limits[] = {15, 20, 30, 50, 100, 200, 500};
    for (int i = 0; i < 7; ++i)
        if (n <= limits[i])
            return QString::asprintf("%04d_ImageAmount%03d", 181 + i, limits[i]);
    return QStringLiteral("0188_ImageAmountMore");
}

QString imageSizeEvent(double megapixels)
{
    // A 24-megapixel image falls into the 30 bucket at i = 5, giving "0156_ImageSizeTo030MP".
    static const int limits[] = {1, 5, 10, 15, 20, 30, 50, 100, 200, 500};
    for (int i = 0; i < 10; ++i)
        if (megapixels <= limits[i])
            return QString::asprintf("%04d_ImageSizeTo%03dMP", 151 + i, limits[i]);
    return QStringLiteral("0161_ImageSizeMoreMP");
}
} // namespace

void SHDRCalcState::clear()
{
    vExposures.clear();
    sKernel.clear();
    // All 11 x 256 parameter floats are zeroed as one contiguous block.
    std::fill(&fParams[0][0], &fParams[0][0] + 11 * 256, 0.0f);
}

CExposureSeries::CExposureSeries()
{
    m_vExposures.reserve(1);
    // Only a series of the GUI thread becomes the current one: a batch run's
    // series belongs to its worker, and the windows never see it.
    if (isParticipant())
        g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    for (CExposure* e : m_vExposures)
        delete e;
    m_vExposures.clear();
    std::free(m_pDepthMap);
    std::free(m_pLoadReserve);
    // The global is cleared only while it still points here, so a series that has since taken it
    // over keeps it.
    if (isParticipant() && g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

bool CExposureSeries::takeLoadReserve()
{
    if (!m_pLoadReserve)
        m_pLoadReserve = static_cast<uint8_t*>(std::malloc(kLoadReserveBytes));
    // The user count rises even when malloc fails, so the release below balances it and frees
    // nothing. A caller that gets false therefore holds nothing to release.
    ++m_iLoadReserveUsers;
    if (!m_pLoadReserve) {
        ModelProgress::Message(2, memoryText(), 2);
        releaseLoadReserve();
        return false;
    }
    return true;
}

void CExposureSeries::releaseLoadReserve()
{
    // Extra releases are ignored. LoadImageFiles relies on this: when exposures were added, it
    // releases before PrepareExposures and again at its end.
    if (m_iLoadReserveUsers <= 0)
        return;
    if (--m_iLoadReserveUsers == 0) {
        std::free(m_pLoadReserve);
        m_pLoadReserve = nullptr;
    }
}

void CExposureSeries::LoadImageFiles(VecSExp& files)
{
    ModelProgress::RegisterStep(1, 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!takeLoadReserve())
        return;

    // Only non-empty paths go to the loader, in order. The loader's result vectors follow that
    // order, which is why the loop below counts used separately from k.
    CImageLoader loader(m_Options.exposure);
    loader.m_bTiffPixelsLater = true;
    int offered = 0;
    for (const SExp& entry : files)
        if (!entry.sPath.isEmpty()) {
            loader.add(entry.sPath, true);
            ++offered;
        }
    loader.run();
    const size_t countBefore = m_vExposures.size();
    const int n = int(files.size());
    if (!MP_UI_GetBatchMode())
        SeriesHost()->trackEvent(imageAmountEvent(n));

    ModelProgress::RegisterStep(2, 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    // fixedW and fixedH stay -1 until the first non-empty entry, then hold that image's size after
    // rescaling. A first entry without a bitmap leaves both at 0, and no later image is fitted.
    int fixedW = -1, fixedH = -1;
    int used = 0; // loader results taken so far
    bool full = false;
    for (int k = 1; k <= n && !full; ++k) {
        SExp& entry = files[k - 1];
        if (entry.sPath.isEmpty())
            continue;
        ModelProgress::MessageAt(2, FileNameOfPath(entry.sPath) + QStringLiteral(": ") + tr("Bild wird vorbereitet"), 0,
                                 float(k) / float(n));
        FIBITMAP* bitmap = used < loader.m_vBitmaps.size() ? loader.m_vBitmaps[used] : nullptr;
        if (bitmap && used < loader.m_vFindings.size() && loader.m_vFindings[used].dataDamaged)
            m_vDamagedFiles << entry.sPath;
        const float rawLuminance = used < loader.m_vRAWPrvLum.size() ? loader.m_vRAWPrvLum[used] : -1.0f;
        // The bitmap is taken out of the loader so that the cleanup after the loop frees only
        // bitmaps that were never handed on.
        if (used < loader.m_vBitmaps.size())
            loader.m_vBitmaps[used] = nullptr;
        ++used;
        const double w = bitmap ? double(FreeImage_GetWidth(bitmap)) : 0.0;
        const double h = bitmap ? double(FreeImage_GetHeight(bitmap)) : 0.0;
        double q = 1.0, a = 1.0, b = 1.0;
        if (fixedW > 0 || fixedH > 0) {
            q = w * h > 0.0 ? double(fixedW) * double(fixedH) / (w * h) : 0.0;
            a = double(fixedW) / double(std::max(1, fixedH));
            b = w / std::max(1.0, h);
        }
        if (MP_UI_GetVerbose()) {
            std::cout << "Size Fixed: " << fixedW << "," << fixedH << " - Actual: " << w << "," << h << std::endl;
            std::cout << "  Quotient: " << q << " -> Scale: " << -1 << " -> Aspect fixed: " << a
                      << " - Actual: " << b << std::endl;
        }
        // An image is fitted to the fixed size when their pixel counts differ by at most a factor
        // of 2 and their aspect ratios by less than 0.25. With a fixed size of 4000 x 3000, a 3000
        // x 2250 image gives q ≈ 1.78 and equal aspect ratios of 1.33, so it is scaled to 4000 x
        // 3000. A 3000 x 4000 image has an aspect ratio of 0.75, off by 0.58, so it is only
        // rescaled on its own and must still match the series' size in AddExposure.
        if (fixedW > 0 && fixedH > 0 && q >= 0.5 && q <= 2.0 && std::fabs(a - b) < 0.25)
            bitmap = RescaleImage(bitmap, fixedW, fixedH);
        else
            bitmap = RescaleImage(bitmap);
        entry.pBitmap = bitmap;
        if (fixedW < 0 && fixedH < 0) {
            fixedW = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
            fixedH = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        }
        entry.fRawPreviewLuminance = rawLuminance;
        // entry.pBitmap is null again after AddExposure on every path, and a full series ends the
        // loop.
        full = AddExposure(entry);
        // With one image offered the series being full tells the user nothing.
        if (full && offered > 1)
            ModelProgress::Message(2, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
    }

    int discarded = 0;
    // Bitmaps still in the loader were never handed to an exposure. They are freed and reported as
    // images that could not be loaded.
    for (int i = 0; i < loader.m_vBitmaps.size(); ++i)
        if (loader.m_vBitmaps[i]) {
            FreeImage_Unload(loader.m_vBitmaps[i]);
            loader.m_vBitmaps[i] = nullptr;
            ++discarded;
        }
    if (discarded > 0 || loader.hasUnstartedThreads())
        ModelProgress::Message(2, tr("Es konnten nicht alle Bilder geladen werden."), 2);

    // The master is chosen even when nothing new was added. Sorting, preparation and the HDR pass
    // run only when the series grew.
    UpdateMaster();
    if (m_vExposures.size() > countBefore) {
        SortExposures();
        releaseLoadReserve();
        PrepareExposures(nullptr, true);
        SeriesHost()->largestImageLoaded(qint64(m_iWidth) * qint64(m_iHeight));
        if (!MP_UI_GetBatchMode())
            SeriesHost()->trackEvent(imageSizeEvent(double(m_iWidth) * double(m_iHeight) / 1000000.0));
        CalcHDR(false, true);
    }
    releaseLoadReserve();
}

// Returns whether the series is full afterwards, on rejection as well as on success.
bool CExposureSeries::AddExposure(SExp& entry)
{
    const auto dropBitmap = [&entry] {
        if (entry.pBitmap)
            FreeImage_Unload(entry.pBitmap);
        entry.pBitmap = nullptr;
    };
    // The series counts as full once it holds one exposure.
    const auto isFull = [this] { return m_vExposures.size() == 1; };
    if (isFull()) {
        ModelProgress::Message(0, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        dropBitmap();
        return true;
    }
    auto* e = new CExposure(m_Options.exposure);
    if (!e->LoadFile(entry.sPath, entry.pBitmap)) {
        if (entry.pBitmap)
            ModelProgress::Message(2, memoryText(), 2);
        delete e;
        dropBitmap();
        return isFull();
    }
    // The first exposure fixes the series' full and preview sizes and needs both sides to be at
    // least 120 pixels. Each later exposure must match those full sizes exactly.
    if (m_vExposures.empty()) {
        if (e->m_iWidth < 120 || e->m_iHeight < 120) {
            ModelProgress::Message(1,
                                   e->m_sFileName + QStringLiteral(": ") +
                                       tr("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                                   2);
            delete e;
            dropBitmap();
            return isFull();
        }
        m_iWidth = e->m_iWidth;
        m_iHeight = e->m_iHeight;
        m_iPreviewWidth = e->m_iPreviewWidth;
        m_iPreviewHeight = e->m_iPreviewHeight;
    } else {
        if (MP_UI_GetVerbose())
            std::cout << "  Size Match (Series - New Image): " << m_iWidth << "," << m_iHeight << " - "
                      << e->m_iWidth << "," << e->m_iHeight << std::endl;
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight) {
            ModelProgress::Message(1,
                                   e->m_sFileName + QStringLiteral(": ") +
                                       tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                                   2);
            delete e;
            dropBitmap();
            return isFull();
        }
    }
    FIBITMAP* bitmap = entry.pBitmap;
    entry.pBitmap = nullptr; // Prepare consumes it
    // A header's pixels are read by Prepare, which tells itself why they failed.
    const bool pixelsFromFile = PixelsReadLater(bitmap);
    // PixelsReadLater is asked before Prepare, which consumes the bitmap. Only a failure on a
    // bitmap whose pixels were already in memory is reported here as lack of memory.
    if (!e->Prepare(bitmap, entry.fRawPreviewLuminance)) {
        if (bitmap && !pixelsFromFile)
            ModelProgress::Message(2, memoryText(), 2);
        delete e;
        return isFull();
    }
    m_vExposures.push_back(e);
    return isFull();
}

void CExposureSeries::AppendExposure(CExposure* exposure)
{
    if (!exposure)
        return;
    // Only an empty series takes the appended exposure's sizes; later exposures are not compared
    // against them.
    if (m_vExposures.empty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    // Once three exposures are held, the exposure is not added.
    if (m_vExposures.size() > 2)
        return;
    m_vExposures.push_back(exposure);
    SortExposures();
}

void CExposureSeries::SortExposures() { sortByLuminance(m_vExposures); }

void CExposureSeries::SwapExposures(int i, int j)
{
    const int n = int(m_vExposures.size());
    // Indices outside the list leave it unchanged.
    if (i >= 0 && j >= 0 && i < n && j < n)
        std::swap(m_vExposures[size_t(i)], m_vExposures[size_t(j)]);
}

void CExposureSeries::UpdateMaster()
{
    // Only real exposures can become master, and each of them loses its flag before the choice.
    std::vector<CExposure*> candidates;
    for (CExposure* e : m_vExposures)
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            candidates.push_back(e);
        }
    if (candidates.empty())
        return;
    sortByLuminance(candidates);
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose)
        std::cout << "UpdateMaster()" << std::endl;
    float minLum = 1.0f, maxLum = 0.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const float l = candidates[i]->m_fAvgLuminance;
        const bool inRange = l >= 0.07f && l <= 0.9f;
        if (inRange) {
            minLum = std::min(minLum, l);
            maxLum = std::max(maxLum, l);
        }
        if (verbose)
            std::cout << (inRange ? "->Exposure: " : "  Exposure: ") << i << " - Lum: " << l << std::endl;
    }
    // The target lies 30% of the way from the darkest to the brightest luminance within 0.07 to
    // 0.9. For luminances 0.05, 0.2, 0.5 and 0.95, the in-range values 0.2 and 0.5 give 0.29. When
    // no value is in range, maxLum stays below minLum and the target is 0.25.
    const float baseLum = maxLum >= minLum ? 0.7f * minLum + 0.3f * maxLum : 0.25f;
    if (verbose)
        std::cout << "MinLum: " << minLum << " - MaxLum: " << maxLum << " -> BaseLum: " << baseLum << std::endl;
    // Starting from the middle candidate with a distance of 1.0, the nearest luminance wins, and a
    // tie keeps the darker candidate. In the example, 0.2 (distance 0.09) beats 0.5 (distance
    // 0.21).
    size_t index = candidates.size() / 2;
    float best = 1.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const float d = std::fabs(candidates[i]->m_fAvgLuminance - baseLum);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    if (verbose)
        std::cout << "Masterindex: " << index << " - Lum: " << candidates[index]->m_fAvgLuminance << std::endl;
    CExposure* old = m_pMaster;
    // The old master may have been removed already: look it up before use.
    if (old && std::find(m_vExposures.begin(), m_vExposures.end(), old) != m_vExposures.end())
        old->m_bMaster = false;
    m_pMaster = candidates[index];
    m_pMaster->m_bMaster = true;
    // Synthetic exposures are derived again only when the master changed.
    if (m_pMaster != old) {
        UpdateSyntheticExposures();
        // The camera caption reads the master's metadata.
        if (!m_pMaster->m_bExifLoaded)
            m_pMaster->LoadExif();
    }
}

bool CExposureSeries::takeOut(CExposure* exposure, bool deleteIt)
{
    // When the master is taken out, m_pMaster is cleared without a new one being chosen; the
    // caller decides whether UpdateMaster runs.
    auto it = std::find(m_vExposures.begin(), m_vExposures.end(), exposure);
    if (it == m_vExposures.end())
        return false;
    m_vExposures.erase(it);
    if (exposure == m_pMaster)
        m_pMaster = nullptr;
    if (deleteIt)
        delete exposure;
    return true;
}

void CExposureSeries::RemoveExposure(CExposure* exposure, bool deleteIt, bool force)
{
    // Without force the master is never removed. Any removal that leaves exposures behind
    // re-chooses the master and recomputes the HDR result.
    if (!force && exposure && exposure == m_pMaster)
        return;
    if (takeOut(exposure, deleteIt) && !m_vExposures.empty()) {
        UpdateMaster();
        CalcHDR(false, true);
    }
}

void CExposureSeries::DiscardExposure(CExposure* exposure, bool deleteIt, bool force)
{
    // Nothing is recomputed here, and the master is re-chosen only with force. Discarding the
    // master without force leaves m_pMaster null.
    if (takeOut(exposure, deleteIt) && !m_vExposures.empty() && force)
        UpdateMaster();
}

void CExposureSeries::UpdateSyntheticExposures()
{
    // Each synthetic exposure other than the master is re-exposed from the master at its own
    // exposure value. Without a master nothing changes.
    for (CExposure* e : m_vExposures)
        if (e->m_bSynthetic && m_pMaster && e != m_pMaster)
            e->ReExposeFrom(m_pMaster, e->m_fExposureValue);
}

bool CExposureSeries::ToggleSyntheticExposure(CExposure* exposure, float exposureValue, bool append,
                                              bool recalculate)
{
    const auto isFull = [this] { return m_vExposures.size() == 1; };
    if (exposure) {
        // The master and exposures outside the series are ignored. A synthetic exposure is
        // re-exposed with a null source, after which the master is re-chosen and the list
        // re-sorted. A real exposure is re-exposed from the master at 0.5. A failed toggle removes
        // and deletes the exposure.
        if (exposure == m_pMaster ||
            std::find(m_vExposures.begin(), m_vExposures.end(), exposure) == m_vExposures.end())
            return isFull();
        bool ok = false;
        if (exposure->m_bSynthetic) {
            ok = exposure->ReExposeFrom(nullptr, 0.5f);
            if (ok) {
                UpdateMaster();
                SortExposures();
            }
        } else {
            ok = exposure->ReExposeFrom(m_pMaster, 0.5f);
        }
        if (!ok) {
            RemoveExposure(exposure, true, false);
            return isFull();
        }
    } else {
        // With no exposure given, a new one is built from the master while the load reserve is
        // held. It goes at the front, or at the end with append. A full series or a missing
        // reserve ends the call early.
        if (isFull())
            return true;
        if (!takeLoadReserve())
            return false;
        auto* e = new CExposure(m_Options.exposure);
        const bool ok = m_pMaster && e->ReExposeFrom(m_pMaster, exposureValue);
        releaseLoadReserve();
        if (!ok) {
            delete e;
            return isFull();
        }
        if (append)
            m_vExposures.push_back(e);
        else
            m_vExposures.insert(m_vExposures.begin(), e);
    }
    // The HDR pass runs only when the host is in real-time mode and recalculate is set.
    if (SeriesHost()->realTimeMode() && recalculate)
        CalcHDR(false, true);
    return isFull();
}

CExposure* CExposureSeries::exposureAt(int index) const
{
    if (m_vExposures.empty())
        return nullptr;
    // The index is clamped into the list: -5 gives the first exposure, and 99 gives the last in a
    // list of three.
    return m_vExposures[size_t(std::clamp(index, 0, int(m_vExposures.size()) - 1))];
}

uint16_t* CExposureSeries::GetExposureImage(int index) const
{
    const CExposure* e = exposureAt(index);
    // Each accessor chooses the preview or the full-size buffer according to the current preview
    // mode.
    return e ? (ModelState::PreviewMode() ? e->m_pPreviewImage : e->m_pImage) : nullptr;
}

uint16_t* CExposureSeries::GetExposureWeightMap(int index) const
{
    const CExposure* e = exposureAt(index);
    return e ? (ModelState::PreviewMode() ? e->m_pWeightMapPreview : e->m_pWeightMap) : nullptr;
}

int16_t* CExposureSeries::GetExposureGhostMap(int index) const
{
    const CExposure* e = exposureAt(index);
    return e ? (ModelState::PreviewMode() ? e->m_pGhostWeightMapPreview : e->m_pGhostWeightMap) : nullptr;
}

QString CExposureSeries::GetExposureFileName(int index) const
{
    const CExposure* e = exposureAt(index);
    return e ? e->m_sFileName : QString();
}

int CExposureSeries::CountActiveExposures() const
{
    return int(std::count_if(m_vExposures.begin(), m_vExposures.end(), [](const CExposure* e) { return e->m_bActive; }));
}
