// The presets dock's HTML gallery: the current image rendered with every
// visible preset, one JPEG each beside the untouched image, and a page that
// shows them, opened in the browser. Escape asks whether to stop.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetDialogFolder.h"
#include "PresetGalleryPage.h"
#include "PresetUsage.h"

#include "app/HDRLastSettings.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/exposure/CExposure.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "views/HDRImagePreview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace {
// The style for the yes/no questions of the gallery, with a smaller and a larger button variant.
QString GalleryQuestionStyle()
{
    return PresetBoxButtonStyle("QPushButton{min-width:80px; min-height: 20px}",
                                "QPushButton{min-width:110px; min-height: 30px}");
}

bool GalleryPreviewMode()
{
    return CProgramState::Instance()->m_bPreviewMode;
}

// The page written whole or not at all.
bool WriteGalleryPage(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write returns false and leaves no partial page.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

// Renders every visible preset onto the current image, writes the untouched image and each result
// into a new time-stamped folder, writes the page, restores the selection and preview mode,
// reports failed files and opens the page.
void HDRPresetsDockWidget::galleryButtonClicked()
{
    HDRMainWindow* window = g_pMainWindow;
    int width = 0;
    int height = 0;
    // Without an image there is nothing to show.
    if (!window || !window->getMasterImage(width, height))
        return;
    PresetUsage::Count("m_iPresetGalleryCreated");
    PresetUsage::Track("0406_PresetHtmlGallery");

    const bool wasPreview = GalleryPreviewMode();
    HDRImagePreview* preview = window->m_pImagePreview;
    if (preview)
        preview->saveViewState();
    auto togglePreviewMode = [preview] {
        if (preview)
            preview->previewModeButton()->toggle();
    };
    // The size question comes only when confirmations are on and preview mode is off; a yes
    // switches to preview mode.
    if (PresetUsage::ConfirmationsOn() && !GalleryPreviewMode()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Vorschaumodus?"),
                          tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(GalleryQuestionStyle());
        GUI::ExecMessageBox(box);
        if (box.acceptClicked() && !GalleryPreviewMode())
            togglePreviewMode();
    }

    const QString folder = GUI::ExecDirectoryDialog(this, tr("Speicherpfad auswählen"),
                                                    HDRLastSettings::getLastSetting("lastDialogPath"),
                                                    QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog restores the preview mode of the start and returns before any file
    // is written.
    if (folder.isEmpty()) {
        if (GalleryPreviewMode() != wasPreview)
            togglePreviewMode();
        return;
    }

    const QDateTime now = QDateTime::currentDateTime();
    // The date as YYYYMMDD and the time with its colons removed, e.g. 14:05:09 becomes 140509,
    // make the folder name unique per second.
    const QString date = QString::asprintf("%04d%02d%02d", now.date().year(), now.date().month(), now.date().day());
    const QString time = now.time().toString(Qt::TextDate).remove(':');
    SPresetGalleryPage page;
    page.programName = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL ZAVAVERUDIZ");
    const QString gallery = folder + "/" + page.programName + " Gallery " + date + "_" + time;

    stopPreviewCalculation();
    // Browser mode 2 marks the gallery run; the escape flag is reset so an earlier press cannot
    // stop it.
    MP_UI_SetBrowserMode(2);
    MP_UI_SetEscapePressed(0);

    // The selection is taken before the loop, which selects each rendered box in turn, so it can
    // be reapplied afterwards.
    HDRPresetGroupBox* selected = lastSelectedPresetGroupBox();
    const int visibleCount = int(std::count_if(m_PresetGroupBoxes.begin(), m_PresetGroupBoxes.end(),
                                               [](const HDRPresetGroupBox* box) { return box->m_bVisible; }));
    page.pageName = checkedFilterLabel();
    // The page is named after the checked category; a label shorter than two characters, such as
    // an empty one, gives "gallery".
    if (page.pageName.size() < 2)
        page.pageName = "gallery";
    const QString imageFolder = gallery + "/images/" + page.pageName + "/";
    QDir().mkpath(imageFolder);

    QStringList failed;
    // Every name is listed on the page even when its image fails; failed names are collected
    // HTML-escaped for the warning.
    auto writeImage = [&](const QString& name, const uint16_t* pixels, int w, int h) {
        page.files << name;
        if (!pixels || !window->writeImageFile(imageFolder + name, pixels, 100, false, nullptr, w, h, nullptr))
            failed << name.toHtmlEscaped();
    };
    const uint16_t* master = window->getMasterImage(width, height);
    // The untouched image is number 0; the presets follow from 1 in their dock order.
    writeImage(PresetGalleryImageName(0, tr("Originalbild")), master, width, height);

    MP_UI_SetBrowserTime(0);
    const double stamp = MP_GetTimeStamp();
    double paused = 0.0;
    int k = 0;
    // A copy: rendering a preset must not change the list it walks.
    const std::vector<HDRPresetGroupBox*> boxes = m_PresetGroupBoxes;
    for (HDRPresetGroupBox* box : boxes) {
        if (!box->m_bVisible)
            continue;
        // Progress is set before counting the preset, e.g. the first of four shows 0 / 4 = 0.
        MP_UI_SetBrowserProgress(float(k) / float(visibleCount));
        ++k;
        for (HDRPresetGroupBox* other : m_PresetGroupBoxes)
            other->setSelected(false);
        emit updatePostProcessing(box->m_pPostProcessing, box);
        box->setSelected(true);
        ensureSelectedPresetVisible();
        const uint16_t* result = window->getDisplayedSourceImage(width, height);
        writeImage(PresetGalleryImageName(k, box->m_pPostProcessing->listName()), result, width, height);
        QCoreApplication::processEvents();
        // The elapsed time shown leaves out the time spent in the stop question.
        MP_UI_SetBrowserTime(float(MP_GetElapsedMs(stamp) - paused));
        // On Escape the browser mode is left for the question; a yes stops the loop and keeps the
        // images written so far, a no resets the flag, resumes mode 2 and adds the question's
        // duration to paused.
        if (MP_UI_GetEscapePressed()) {
            const double asked = MP_GetTimeStamp();
            MP_UI_SetBrowserMode(0);
            HDRMessageBox question(this, QMessageBox::Question, tr("Berechnung abbrechen?"),
                                   tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?"), tr("Ja"),
                                   tr("Nein"));
            question.setStyleSheet(GalleryQuestionStyle());
            GUI::ExecMessageBox(question);
            if (question.acceptClicked())
                break;
            MP_UI_SetEscapePressed(0);
            MP_UI_SetBrowserMode(2);
            paused += MP_GetElapsedMs(asked);
        }
    }
    MP_UI_SetBrowserMode(0);

    // Without a selection before the run, the last rendered preset stays selected.
    if (selected) {
        for (HDRPresetGroupBox* other : m_PresetGroupBoxes)
            other->setSelected(false);
        emit updatePostProcessing(selected->m_pPostProcessing, selected);
        selected->setSelected(true);
        ensureSelectedPresetVisible();
    }
    if (GalleryPreviewMode() != wasPreview)
        togglePreviewMode();
    if (preview)
        preview->restoreViewState();
    recalculatePreviews(true);

    // Camera model and ISO reach the page only when a series with a master exposure exists.
    if (g_pExposureSeries && g_pExposureSeries->m_pMaster) {
        CExposure* exposure = g_pExposureSeries->m_pMaster;
        exposure->GetExifTables(); // the values are picked when the tables are read
        page.cameraModel = exposure->GetModel();
        page.iso = exposure->m_iIso;
    }
    page.date = now.date().toString(Qt::TextDate);
    const QString pagePath = gallery + "/" + page.pageName + ".html";
    if (!WriteGalleryPage(pagePath, PresetGalleryHtml(page)))
        failed << QFileInfo(pagePath).fileName().toHtmlEscaped();
    if (!failed.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Galerie"),
                          tr("Diese Dateien der Galerie konnten nicht geschrieben werden:") + "<br/>"
                              + failed.join("<br/>"),
                          QString(), tr("Ok"));
        box.setStyleSheet(PresetBoxButtonStyle("QPushButton{min-width:50px; min-height: 20px}",
                                               "QPushButton{min-width:80px; min-height: 30px}"));
        GUI::ExecMessageBox(box);
    }
    // The page is opened whenever it was written, even if some images failed.
    if (QFileInfo::exists(pagePath))
        GUI::OpenUrl(QUrl::fromLocalFile(pagePath));
}
