#pragma once
// The stencil painter window offscreen on a textured image made by the test,
// with the icon theme selected, run modally and driven by real mouse and key
// events.
#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/CStencilPainter.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/ModalRun.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_OpacityWidgets.h"
#include "toolkit/GUI_StyleTheme.h"
#include "tools/stencil/CStencilPainterRadarLabel.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class StencilPainterWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        // A gradient under fine noise: every patch differs from every other,
        // so a copied source always changes the picture.
        image.resize(size_t(kWidth) * kHeight * 3);
        uint32_t seed = 12345u;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    seed = seed * 1664525u + 1013904223u;
                    image[(size_t(y) * kWidth + x) * 3 + c] =
                        uint16_t(x * 110 + y * 90 + c * 4000 + int((seed >> 16) % 20000u));
                }
        painter = std::make_unique<CStencilPainter>(nullptr);
        // The program's style sheet gives the slider handles their size.
        painter->setStyleSheet(
            GUI::StyleTheme().applyStylePlaceholders(GUI::MainStyleSheetText(), GUI::eSTYLE_ALLGROUPS));
    }
    // Runs the painter on the image; `during` acts inside the run, which
    // rejects what is left open.
    bool Run(const std::function<void()>& during = {}, int width = kWidth, int height = kHeight,
             uint16_t* data = nullptr)
    {
        bool result = false;
        uint16_t* pixels = data ? data : image.data();
        RunWhileModal(painter.get(), [&] { result = painter->Show(pixels, width, height); }, during);
        return result;
    }

    CStencilLabel* View() const { return painter->View(); }
    CStencilList& Stencils() const { return painter->View()->Stencils(); }
    SStencil& Stencil(int slot) const { return *Stencils().Slot(slot); }
    const SStencilPainterControls& Controls() const { return painter->Controls(); }
    // An image-relative point in the view's pixels.
    QPoint At(double x, double y) const { return View()->ToWidget(QPointF(x, y)).toPoint(); }

    void Click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }
    // A key press as a user makes it, well apart from the last one (sliders
    // drop presses that come faster than a key repeat).
    void Key(QWidget* target, Qt::Key key)
    {
        clock.Advance(1000.0);
        QTest::keyClick(target, key);
    }
    // A click into the overview at an image-relative point centres the large
    // view there.
    void ShowInView(const SStencilPoint& point) const
    {
        CStencilPainterRadarLabel* overview = painter->Overview();
        QTest::mouseClick(overview, Qt::LeftButton, {},
                          overview->MapRect(QRectF(point.x, point.y, 0.0, 0.0)).topLeft().toPoint());
    }
    void ClickView(QPoint where) const
    {
        SendMouseMove(View(), where);
        QTest::mouseClick(View(), Qt::LeftButton, {}, where);
    }
    void DragView(QPoint from, QPoint to) const
    {
        SendMouseMove(View(), from);
        QTest::mousePress(View(), Qt::LeftButton, {}, from);
        SendMouseMove(View(), (from + to) / 2, Qt::LeftButton);
        SendMouseMove(View(), to, Qt::LeftButton);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
    }
    // As a user places a stencil: the new-stencil button, then a click on the image.
    void PlaceStencil(double x, double y) const
    {
        Click(Controls().newStencil);
        ClickView(At(x, y));
    }

    static constexpr int kWidth = 300, kHeight = 200;
    TempHome home;
    EngineScreen engine;
    FakeClock clock;
    std::vector<uint16_t> image;
    std::unique_ptr<CStencilPainter> painter;
};
