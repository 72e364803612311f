#pragma once
// The history view opened over entries the test wrote into the temporary
// HOME, on the offscreen screen, its timer stopped so only the test renders
// frames; with helpers for real mouse input and for what a frame showed.
#include "historyview/HDRHistoryView.h"
#include "historyview/historyviewWidgets.h"

#include "HistoryFixture.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/SteppingClock.h"
#include "tests/common/TempHome.h"
#include "toolkit/GUI_Appearance.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class HistoryViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_folder = HistoryFolderOf(m_home.UserFolder());
    }
    void TearDown() override { m_view.reset(); }

    // Opens the view over the entries written so far, with frames of the
    // given size, and stops its timer.
    void Open(QSize frame = QSize(1400, 788), QWidget* parent = nullptr)
    {
        m_view = std::make_unique<HDRHistoryView>(parent);
        m_view->m_pView->setFixedSize(frame);
        m_view->show();
        QApplication::processEvents();
        ASSERT_NE(m_view->m_pTimer, nullptr);
        m_view->m_pTimer->stop();
        ASSERT_EQ(m_view->m_iRenderWidth, frame.width());
        ASSERT_EQ(m_view->m_iRenderHeight, frame.height());
    }

    QWidget* Frame() const { return m_view->m_pFrameLabel; }
    int W() const { return m_view->m_iRenderWidth; }
    int H() const { return m_view->m_iRenderHeight; }

    // Renders one frame and returns what the frame label shows.
    QImage Render()
    {
        m_view->calcView();
        return m_view->m_pFrameLabel->pixmap().toImage();
    }

    // Puts the current list at rest on the entry.
    void RestAt(float index)
    {
        HDRHistoryView::SListPosition& position =
            m_view->m_pImageButton->isChecked() ? m_view->m_ImagePosition : m_view->m_ProjectPosition;
        position.displayed = index;
        position.target = index;
    }

    // A point inside the thumbnail of the entry the list rests on (a 4:3
    // thumbnail stands on the line at 0.65 of the height, at least 40 high
    // in the frames of these tests).
    QPoint CentreThumbnailPoint() const { return QPoint(W() / 2, int(float(H()) * 0.65f) - 12); }

    // The text of the frame's band whose top lies at the fraction of the
    // height; empty when the frame drew none there.
    QString TextAt(float fraction) const
    {
        for (const HDRHistoryView::SFrameText& text : m_view->m_vFrameTexts)
            if (text.band.top() == int(fraction * float(H())))
                return text.text;
        return QString();
    }

    // A move to the point itself alone would be dropped when the previous
    // test left the pointer there.
    void HoverAt(QPoint point)
    {
        QTest::mouseMove(Frame(), point + QPoint(1, 1));
        QTest::mouseMove(Frame(), point);
    }

    TempHome m_home;
    EngineScreen m_screen;
    QString m_folder;
    std::unique_ptr<HDRHistoryView> m_view;
};
