#pragma once
// Position pickers shown on the offscreen platform at a chosen screen width,
// with HOME in a temporary folder, and the mouse and keyboard input the
// picker tests send to them.
#include "postprocessing/HDRPositionPicker.h"
#include "toolkit/GUI_ComboBox.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>

class PPPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    void TearDown() override { m_boxes.clear(); }

    // A picker in a shown group box, as a parameter page holds it.
    HDRPositionPicker* MakePicker(int type, int presetKind = 0)
    {
        auto box = std::make_unique<QGroupBox>();
        auto* layout = new QVBoxLayout(box.get());
        auto* picker = new HDRPositionPicker(type, "Titel", box.get(), presetKind);
        layout->addWidget(picker);
        // Apart from other windows a test shows, so the pointer finds it.
        box->move(420, 0);
        box->show();
        m_boxes.push_back(std::move(box));
        return picker;
    }

    static std::array<float, 256> Values(const HDRPositionPicker* picker)
    {
        std::array<float, 256> values{};
        picker->getValues(values.data());
        return values;
    }
    static std::array<float, 256> Defaults(const HDRPositionPicker* picker)
    {
        std::array<float, 256> values{};
        picker->getDefaultValues(values.data());
        return values;
    }

    // The picture pixel of the fractions (fx, fy).
    static QPoint At(const HDRPositionPicker* picker, float fx, float fy)
    {
        return QPoint(int(fx * float(picker->picture()->width())), int(fy * float(picker->picture()->height())));
    }
    // A move without a button, as the window system delivers it.
    static void Hover(QWidget* widget, QPoint pos)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&move);
        qApp->notify(widget, &move);
    }
    // Hover over from, press, move to every point of path, release at its end.
    static void Drag(QWidget* widget, QPoint from, std::initializer_list<QPoint> path)
    {
        Hover(widget, from);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QPoint last = from;
        for (QPoint p : path) {
            QTest::mouseMove(widget, p);
            last = p;
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, last);
    }
    // The fraction a picture pixel stands for.
    static float FractionX(const HDRPositionPicker* picker, QPoint p)
    {
        return float(p.x()) / float(picker->picture()->width());
    }
    static float FractionY(const HDRPositionPicker* picker, QPoint p)
    {
        return float(p.y()) / float(picker->picture()->height());
    }

    TempHome m_home;
    EngineScreen m_screen;
    std::vector<std::unique_ptr<QGroupBox>> m_boxes;
};
