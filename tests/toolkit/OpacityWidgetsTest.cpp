/*
 * Checks that the opacity label, group box and push button paint nothing at opacity 0 while
 * keeping their place, visibility and clicks. It does this by grabbing a panel and comparing it
 * with an empty panel of the same size. Panel::Put reparents a widget into its window at a fixed
 * rectangle, so grabs from different panels line up pixel for pixel.
 */
#include "toolkit/GUI_OpacityWidgets.h"

#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using GUI::COpacityGroupBox;
using GUI::COpacityLabel;
using GUI::COpacityPushButton;

namespace {
class OpacityWidgets : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
};

// What the user sees of a panel holding one child at a fixed place.
QImage Look(QWidget& panel)
{
    return panel.grab().toImage();
}

struct Panel
{
    QWidget window;
    QWidget* child = nullptr;
    template <typename T>
    T* Put(T* widget)
    {
        child = widget;
        widget->setParent(&window);
        widget->setGeometry(10, 10, 120, 40);
        // The window gets the same size as the empty panels, so their grabs can be compared
        // directly.
        window.resize(140, 60);
        return widget;
    }
};
} // namespace

TEST_F(OpacityWidgets, OpacityZeroLooksLikeNothingOpacityOneDoesNot)
{
    // Each maker puts one widget into the panel and hands back its opacity.
    const std::function<float*(Panel&)> makers[] = {
        [](Panel& p) { return &p.Put(new COpacityLabel("Helligkeit", nullptr))->m_fOpacity; },
        [](Panel& p) {
            auto* box = p.Put(new COpacityGroupBox(nullptr));
            box->setTitle("Gruppe");
            return &box->m_fOpacity;
        },
        [](Panel& p) {
            auto* button = p.Put(new COpacityPushButton(nullptr));
            button->setText("OK");
            return &button->m_fOpacity;
        },
    };
    for (const auto& make : makers)
    {
        Panel empty;
        empty.window.resize(140, 60);
        empty.window.show();
        const QImage nothing = Look(empty.window);

        Panel panel;
        // Each maker returns the address of its widget's m_fOpacity, which the test then writes
        // directly.
        float* opacity = make(panel);
        QWidget* widget = panel.child;
        panel.window.show();
        // At the default opacity the widget shows up in the grab.
        EXPECT_NE(Look(panel.window), nothing) << widget->metaObject()->className();

        *opacity = 0.0f;
        widget->repaint();
        EXPECT_EQ(Look(panel.window), nothing) << widget->metaObject()->className();
        // Opacity 0 only hides the painting: the widget stays visible and keeps its geometry.
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->geometry(), QRect(10, 10, 120, 40));
    }
}

TEST_F(OpacityWidgets, InvisibleButtonStillTakesClicks)
{
    Panel panel;
    auto* button = panel.Put(new COpacityPushButton(nullptr));
    button->setText("OK");
    button->m_fOpacity = 0.0f;
    ShowAndActivate(&panel.window);
    QSignalSpy clicked(button, &QPushButton::clicked);
    // An invisible button still receives the mouse click and emits clicked.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(OpacityWidgets, LabelPaintsItsTextOnlyNeverAPixmap)
{
    Panel empty;
    empty.window.resize(140, 60);
    const QImage nothing = Look(empty.window);

    Panel panel;
    auto* label = panel.Put(new COpacityLabel(QString(), nullptr));
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    // A pixmap set on the label is not painted, and an empty text draws nothing either.
    label->setPixmap(picture);
    EXPECT_EQ(Look(panel.window), nothing);
    label->setText(QString());
    EXPECT_EQ(Look(panel.window), nothing);
}

TEST_F(OpacityWidgets, LabelTakesItsStyleWhenShown)
{
    COpacityLabel label("Titel", nullptr);
    label.m_StyleSheet = "font: 14px;";
    // m_StyleSheet is not applied until the label is shown.
    EXPECT_TRUE(label.styleSheet().isEmpty());
    label.show();
    EXPECT_EQ(label.styleSheet(), "font: 14px;");
}
