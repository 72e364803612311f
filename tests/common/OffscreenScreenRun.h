#pragma once
// Runs the current test on an offscreen primary screen of a given size. The
// screen of the offscreen platform is fixed when the application starts, so
// the test starts its own program again for just this test, with the platform
// told the size through a screen configuration file, and checks that run.
//
//   if (!OnOffscreenScreen(1920, 1080))
//       return; // this process checked the child, which ran the body
#include "tests/common/SelfRunEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// True where the body should run: in the child on the requested screen.
// False in the parent after it ran the child and reported its outcome.
inline bool OnOffscreenScreen(int width, int height)
{
    const QString wanted = QString("%1x%2").arg(width).arg(height);
    if (qEnvironmentVariable("ZR_TEST_OFFSCREEN_SIZE") == wanted) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize();
        EXPECT_EQ(size, QSize(width, height)) << "the platform did not take the screen configuration";
        return size == QSize(width, height);
    }

    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("%1.%2").arg(info->test_suite_name(), info->name());
    QTemporaryDir folder;
    const QString config = folder.path() + "/screen.json";
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << config.toStdString();
        return false;
    }
    file.write(QString("{\"screens\": [{\"name\": \"Test\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                       "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();

    QProcessEnvironment environment = SelfRunEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    environment.insert("ZR_TEST_OFFSCREEN_SIZE", wanted);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    const bool finished = child.waitForFinished(120000);
    if (!finished)
        child.kill();
    const QByteArray output = child.readAll();
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return false;
}
