#pragma once
// Builds post-processing docks from small catalogues the test writes: each
// catalogue is a file in a temporary folder that the dock reads in place of
// the built-in one.
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// One operator element; extra holds further attributes and body its children.
inline QString PPOperatorXml(const QString& name, const QString& kernel, const QString& type,
                             const QString& extra = QString(), const QString& body = QString())
{
    return QString("<operator visible=\"1\" version=\"0\" name=\"%1\" kernel=\"%2\" type=\"%3\" %4>%5</operator>")
        .arg(name, kernel, type, extra, body);
}

inline QString PPCatalogueXml(const QStringList& operators)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + operators.join("\n") + "\n</operators>\n";
}

class PPDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_savedPath = HDRPostProcessingDockWidget::builtInCataloguePath();
    }
    void TearDown() override { HDRPostProcessingDockWidget::builtInCataloguePath() = m_savedPath; }

    // Writes text as a file of the temporary folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& text)
    {
        const QString path = m_files.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // A dock whose built-in catalogue is the given text.
    std::unique_ptr<HDRPostProcessingDockWidget> DockWith(const QByteArray& catalogue, QWidget* parent = nullptr)
    {
        HDRPostProcessingDockWidget::builtInCataloguePath() = WriteFile("catalogue.xml", catalogue);
        return std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", parent);
    }
    std::unique_ptr<HDRPostProcessingDockWidget> DockWith(const QStringList& operators, QWidget* parent = nullptr)
    {
        return DockWith(PPCatalogueXml(operators).toUtf8(), parent);
    }
    static QStringList Names(const QListWidget* list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    TempHome m_home;
    EngineScreen m_screen;
    QTemporaryDir m_files;
    QString m_savedPath;
};
