#pragma once
// A colour module dialog on a temporary home, without a main window, that
// records every update request of its layers and answers its questions.
#include "colormodule/CColorControls.h"
#include "colormodule/CColorLayer.h"
#include "colormodule/CColorModule.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ColorModuleFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_dialog = std::make_unique<CColorModule>(nullptr);
        m_dialog->resize(1200, 900);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    void TearDown() override { m_dialog.reset(); }

    ColorModule::CColorControls* List() const { return m_dialog->LayerList(); }
    ColorModule::CColorLayer* Layer(int i) const { return List()->Layers().at(i); }
    // Adds n layers (the last one ends up open) and refreshes the controls.
    void AddLayers(int n)
    {
        for (int i = 0; i < n; ++i)
            List()->OnAddLayer();
        m_dialog->OnUpdate(0);
    }
    // Every request a layer sends, in order, while the spy lives.
    std::vector<unsigned> Requests(QSignalSpy& spy) const
    {
        std::vector<unsigned> r;
        for (const QList<QVariant>& args : spy)
            r.push_back(args.at(0).toUInt());
        return r;
    }
    void Click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    TempHome m_home;
    EngineScreen m_screen;
    CoutCapture m_cout;
    DialogRecorder m_dialogs;
    std::unique_ptr<CColorModule> m_dialog;
};
