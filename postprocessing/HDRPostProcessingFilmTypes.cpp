// The film-type panel of the post-processing dock: the film-type catalogue
// beside the program, the table of film types it fills and the panel's slots.
#include "HDRPostProcessingDockWidget.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <iostream>

using SFilmType = HDRPostProcessingDockWidget::SFilmType;

// Maps each catalogue attribute name to the SFilmType float field it fills, so
// readFilmTypeCatalogue can fill a record in one loop instead of naming every field. The table is
// a function-local static, built once on the first call and then shared by every caller.
const std::array<std::pair<const char*, float SFilmType::*>, IPPPanelValues::FILM_RECORD_SIZE>&
HDRPostProcessingDockWidget::filmTypeAttributes()
{
    static const std::array<std::pair<const char*, float SFilmType::*>, FILM_RECORD_SIZE> attributes{{
        {"gradation", &SFilmType::gradation},   {"brightness", &SFilmType::brightness},
        {"contrast", &SFilmType::contrast},     {"denoisesharp", &SFilmType::denoisesharp},
        {"saturation", &SFilmType::saturation}, {"temperature", &SFilmType::temperature},
        {"grainstrength", &SFilmType::grainstrength}, {"grainsize", &SFilmType::grainsize},
        {"pal_red", &SFilmType::pal_red},       {"pal_ora", &SFilmType::pal_ora},
        {"pal_yel", &SFilmType::pal_yel},       {"pal_grn", &SFilmType::pal_grn},
        {"pal_cya", &SFilmType::pal_cya},       {"pal_blu", &SFilmType::pal_blu},
        {"pal_pur", &SFilmType::pal_pur},       {"pal_mag", &SFilmType::pal_mag},
        {"infrared", &SFilmType::infrared},     {"colorize_i", &SFilmType::colorize_i},
        {"colorize_r", &SFilmType::colorize_r}, {"colorize_g", &SFilmType::colorize_g},
        {"colorize_b", &SFilmType::colorize_b}, {"aura", &SFilmType::aura},
        {"vignette", &SFilmType::vignette},     {"blackpoint", &SFilmType::blackpoint},
        {"whitepoint", &SFilmType::whitepoint},
    }};
    return attributes;
}

const SFilmType& HDRPostProcessingDockWidget::filmTypeAt(int index) const
{
    // An index from a project or preset made with another catalogue may lie
    // outside the table; it falls back to the first entry, never past it.
    if (index < 0 || index >= FILM_TYPE_COUNT)
        index = 0;
    return m_sFilmTypes[size_t(index)];
}

namespace {
// A catalogue value; anything that is not a finite decimal number reads as 0.
float FilmTypeCatalogueValue(const QDomElement& element, const char* attribute)
{
    bool ok = false;
    const float value = element.attribute(QString::fromLatin1(attribute)).toFloat(&ok);
    // The isfinite test also turns a parse that yields infinity or NaN into 0, so no film-type
    // field ever holds a non-finite value taken from the catalogue.
    return ok && std::isfinite(value) ? value : 0.0f;
}
} // namespace

// Fills the combo box and m_sFilmTypes from the XML catalogue at path. Each kept entry gets the
// next id, starting at 0; that id is both the combo item's data and the entry's slot in
// m_sFilmTypes. Neither the combo nor the table is cleared first, so a second call appends more
// combo items.
void HDRPostProcessingDockWidget::readFilmTypeCatalogue(const QString& path)
{
    QDomDocument document;
    QFile file(path);
    // If the file cannot be opened, or its content fails to parse, the document stays empty. Its
    // null root then yields an empty entry list, so nothing is added. An error is printed only on
    // a parse failure.
    if (file.open(QIODevice::ReadOnly))
    {
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(&file, &message, &line, &column))
            std::cout << "ERROR in filmtypes.xml: " << message.toStdString() << " at line " << line << " column "
                      << column << std::endl;
        file.close();
    }
    const QDomNodeList entries = document.documentElement().elementsByTagName("operator");
    std::cout << "filmtypes: ";
    int count = 0;
    // Filling stops once FILM_TYPE_COUNT film types are stored. Separators use no slot, so the
    // catalogue may hold more operators than that.
    for (int e = 0; e < entries.count() && count < FILM_TYPE_COUNT; ++e)
    {
        const QDomElement entry = entries.at(e).toElement();
        bool versionOk = false;
        int version = entry.attribute("version").toInt(&versionOk);
        if (!versionOk)
            version = 0;
        // For example, visible="1" with version="150" is kept and version="250" is skipped. A
        // missing or non-numeric version counts as 0 and is kept.
        if (entry.attribute("visible") != "1" || version > 200)
            continue;
        const QString name = entry.attribute("name");
        // Any name containing "Separator" becomes a combo separator with no table slot, so combo
        // rows and ids drift apart. After one separator, for instance, the third row carries id 1.
        if (name.contains("Separator"))
        {
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        }
        else
        {
            m_pFilmTypComboBox->addItem(QIcon(), name, count);
            SFilmType& type = m_sFilmTypes[size_t(count)];
            for (const auto& [attribute, field] : filmTypeAttributes())
                type.*field = FilmTypeCatalogueValue(entry, attribute);
            type.strName = name;
            type.iId = count;
            ++count;
        }
        // Separator names are printed too, so the log lists every visible entry with an accepted
        // version.
        std::cout << name.toLatin1().constData() << ", ";
    }
    std::cout << std::endl;
}

// ---- the panel's slots ----------------------------------------------------------

void HDRPostProcessingDockWidget::filmTypResetButtonClicked()
{
    m_pFilmTypComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    trackUsage("0411_FotofilmChanged");
    // The film type is applied to the post-processing first, so the recompute that follows already
    // sees the new index.
    handleFilmTypIndexChanged();
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int index = filmTypeIndex();
    // The reset button is enabled only when something other than film type 0 is chosen.
    m_pFilmTypResetButton->setEnabled(index != 0);
    {
        // The blockers keep the two slider updates from firing their changed slots, each of which
        // would start a recompute of its own. The single recompute comes afterwards from
        // filmTypIndexChanged. Signals come back when the blockers leave this scope.
        const QSignalBlocker blockIntensity(m_pFilmTypIntensitySlider);
        m_pFilmTypIntensitySlider->setValueFraction(1.0f);
        const QSignalBlocker blockGraining(m_pFilmTypGrainingSlider);
        // The graining default follows the chosen film type. For example, a grainstrength of 0.3
        // makes 0.3 both the default and, after resetToDefault, the current value.
        m_pFilmTypGrainingSlider->setDefaultFraction(filmTypeAt(index).grainstrength);
        m_pFilmTypGrainingSlider->resetToDefault();
    }
    // Either object may be absent; each one is updated only when present.
    if (g_pMainWindow && g_pMainWindow->m_pPresetsDockWidget)
        g_pMainWindow->m_pPresetsDockWidget->setFilmTypeForAll(index);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->setFilmType(index);
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged()
{
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged()
{
    // Graining goes through the same recompute path as intensity.
    filmTypIntensitySliderChanged();
}

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    // Pre and post behave as an exclusive pair: clicking one sets the other to the opposite state.
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    // 0 selects pre and 1 selects post.
    MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // A recompute is started only when a film type other than index 0 is chosen.
    if (filmTypeIndex() > 0)
        recomputeAfterPanelChange();
}
