// The panorama viewer's mouse invert settings in "panorama.ini" of the
// per-user folder: two flags without a group, written atomically, read so
// that a damaged value counts as off.
#include "HDRPanoramaView.h"

#include "postprocessing/AtomicIniFile.h"
#include "toolkit/Helper_UserFolder.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

namespace {
const char* const kPanoramaVertikalKey = "mousevertikalinvert";
const char* const kPanoramaHorizontalKey = "mousehorizontalinvert";

QString PanoramaSettingsPath()
{
    return Helper::UserFolder() + "panorama.ini";
}

// Only a value QSettings writes for true (or 1) is on; anything else is off.
bool ReadPanoramaFlag(const QSettings& settings, const char* key)
{
    const QString text = settings.value(key).toString().trimmed().toLower();
    return text == "true" || text == "1";
}
} // namespace

void HDRPanoramaView::loadMouseSettings()
{
    const QString path = PanoramaSettingsPath();
    if (!QFileInfo::exists(path))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    m_bMouseVertikalInvert = ReadPanoramaFlag(settings, kPanoramaVertikalKey);
    m_bMouseHorizontalInvert = ReadPanoramaFlag(settings, kPanoramaHorizontalKey);
    m_pVertikalInvertButton->setChecked(m_bMouseVertikalInvert);
    m_pHorizontalInvertButton->setChecked(m_bMouseHorizontalInvert);
}

bool HDRPanoramaView::saveMouseSettings()
{
    if (!Helper::MakeUserFolder())
        return false;
    return WriteIniFileAtomically(PanoramaSettingsPath(), [this](QSettings& settings) {
        settings.setValue(kPanoramaVertikalKey, m_bMouseVertikalInvert);
        settings.setValue(kPanoramaHorizontalKey, m_bMouseHorizontalInvert);
    });
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bMouseVertikalInvert = m_pVertikalInvertButton->isChecked();
    saveMouseSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    saveMouseSettings();
}
