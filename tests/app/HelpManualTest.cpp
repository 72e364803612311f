// The manuals the help command opens: one PDF per shipped language in the
// application folder's help/, made by the build from our HTML pages.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include "tests/common/BuildPaths.h"

TEST(HelpManual, EveryShippedLanguageHasAManualOfSeveralPages)
{
    for (const char* locale : {"de_DE", "en_GB", "en_US"}) {
        QFile manual(QString(build_paths::appFolder) + "/help/zavaverudizhelp2_" + locale + ".pdf");
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << locale;
        const QByteArray bytes = manual.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-")) << locale;
        // Each page is one object of type Page (the page tree is "Pages").
        const auto pages = QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?![s\\w])"));
        EXPECT_GT(pages, 1) << locale;
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << locale;
    }
}
