/*
 * Extends the dock fixture with a loaded series and reproduces the main window's reaction to
 * previews. SetUp selects CPU calculation with no kernel runner. A test then calls LoadSeries to
 * write and load the generated photograph, and calls Record on its dock so that every
 * updatePostProcessing emission lands in emits and each preview emission renders its box. Fresh
 * and Picture read the results back. TearDown frees the series and the post-processing result
 * buffers before the base fixture restores the folder.
 */
#pragma once
// The previews' test ground: a 400 x 300 photograph-like image loaded as the
// current series, and a recorder on the dock's two updatePostProcessing
// signals that renders a box's preview as the main window does.
#include "PresetsDockFixture.h"

#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"

#include <QImage>

#include <cmath>
#include <vector>

// A sky gradient over a textured ground with a bright sun.
inline QImage PresetsPhotoImage(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // t swings between 0 and 1 in a sine-cosine pattern, which gives the ground its
            // texture.
            const double t = 0.5 + 0.5 * std::sin(x * 0.21) * std::cos(y * 0.17);
            const int sky = 255 * y / height;
            // Rows above 11/20 of the height are sky; at 300 rows that means rows 0 to 164, and
            // the top row is qRgb(80, 110, 200).
            QRgb c = y < height * 11 / 20 ? qRgb(80 + sky / 3, 110 + sky / 4, 200 - sky / 5)
                                          : qRgb(int(25 + 80 * t), int(45 + 70 * t), int(20 + 20 * t));
            const int dx = x - width * 2 / 3, dy = y - height / 5;
            // The sun is a disc centred at two thirds of the width and a fifth of the height, with
            // radius height/12; for 400 x 300 that gives centre (266, 60) and radius 25.
            if (dx * dx + dy * dy < (height / 12) * (height / 12))
                c = qRgb(255, 250, 235);
            picture.setPixel(x, y, c);
        }
    }
    return picture;
}

struct SPresetsEmit
{
    HDRPresetGroupBox* box;
    bool preview; // the three-argument form with true
};

class PresetsPreviewTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        // Both settings are made in every test before LoadSeries can run.
        SetExposureKernelRunner(nullptr);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }
    void TearDown() override
    {
        delete m_pSeries;
        m_pSeries = nullptr;
        // The series is deleted before the shared result buffers are freed, and both happen before
        // the base restores the current folder.
        CPostProcessing::freeResultBuffers();
        PresetsDockTest::TearDown();
    }
    void LoadSeries(int width = 400, int height = 300)
    {
        const QString file = m_program.path() + "/photo.png";
        // The picture is written into the program folder, which the base fixture removes along
        // with its temporary directory.
        ASSERT_TRUE(PresetsPhotoImage(width, height).save(file));
        m_pSeries = new CExposureSeries;
        VecSExp files{SExp{file, nullptr, -1.0f}};
        m_pSeries->LoadImageFiles(files);
        // A failed ASSERT here returns only from LoadSeries, so the calling test goes on unless it
        // checks for a fatal failure.
        ASSERT_NE(m_pSeries->m_pPreviewImage, nullptr);
        // Loading also makes this series the global current one.
        ASSERT_EQ(g_pExposureSeries, m_pSeries);
    }
    // The main window's part: the preview form renders the box's picture.
    void Record(HDRPresetsDockWidget& dock)
    {
        // qOverload picks the three-argument signal, and only emissions with preview set to true
        // render the box's picture.
        QObject::connect(&dock,
                         qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* box, bool preview) {
                             emits.push_back({box, preview});
                             if (preview)
                                 box->calculatePreview();
                         });
        QObject::connect(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* box) { emits.push_back({box, false}); });
    }
    static std::vector<int> Fresh(const HDRPresetsDockWidget& dock)
    {
        std::vector<int> fresh;
        for (size_t i = 0; i < dock.m_PresetGroupBoxes.size(); ++i) {
            // Collects the indices, in dock order, of boxes whose preview has been calculated.
            if (dock.m_PresetGroupBoxes[i]->m_bPreviewCalculated)
                fresh.push_back(int(i));
        }
        return fresh;
    }
    static QImage Picture(const HDRPresetGroupBox* box) { return box->m_pImageLabel->pixmap().toImage(); }

    CExposureSeries* m_pSeries = nullptr;
    std::vector<SPresetsEmit> emits;
};
