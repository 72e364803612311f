#include "video/CVideoDockWidget.h"

#include "tests/common/QtTestApp.h"
#include "tests/common/BuildPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(VideoNameLists, BuiltBeforeMainWithSourceTexts)
{
    EXPECT_EQ(CVideoDockWidget::s_slCodecNames, QStringList({"Video Codec 0", "Video Codec 1"}));
    EXPECT_EQ(CVideoDockWidget::s_slQualityNames,
              QStringList({"Video Quality Best", "Video Quality Better", "Video Quality Normal", "Video Quality Low",
                           "Video Quality Lowest"}));
    EXPECT_EQ(CVideoDockWidget::s_slArtefactNames,
              QStringList({"Video Artefact Unchanged", "Video Artefact Slight", "Video Artefact Strong",
                           "Video Artefact Intensive", "Video Artefact Maximal"}));
}

TEST(VideoNameLists, KeepSourceTextsWhateverLanguageIsChosenLater)
{
    // The program's one application object, shared with the other video tests.
    EnsureQtApp();
    QTranslator german;
    ASSERT_TRUE(german.load("translation_de_DE", build_paths::testTranslations));
    QCoreApplication::installTranslator(&german);
    // The translation exists in the dock's context...
    EXPECT_EQ(CVideoDockWidget::tr("Video Quality Best"), QString::fromUtf8("Beste Qualität"));
    // ...but the list was built before any translator was installed.
    EXPECT_EQ(CVideoDockWidget::s_slQualityNames.first(), "Video Quality Best");
    QCoreApplication::removeTranslator(&german);
}
