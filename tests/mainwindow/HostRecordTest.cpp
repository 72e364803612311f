// The main window's record of the host application that started the
// program: handed on to the HDR method dock and the post-processing dock,
// whose export area follows it; the export buttons hand the result back and
// the cancel button ends the program without the save question.
#include "MainRoadFixture.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "views/HDROperatorDockWidget.h"
#include "engine/core/MP_State.h"

#include <QPushButton>
#include <QTest>

namespace {
class HostRecord : public MainRoadFixture
{
protected:
    QPushButton* Button(const char* member) const
    {
        auto* button = m_window->m_pPostProcessingDockWidget->findChild<QPushButton*>(member);
        EXPECT_NE(button, nullptr) << member;
        return button;
    }
    // The export buttons of the post-processing dock that are not hidden.
    QStringList ShownButtons() const
    {
        QStringList shown;
        for (const char* member :
             {"m_pExportLRButton", "m_pExportPSButton", "m_pExportPSEButton", "m_pExportCancelButton"})
            if (!Button(member)->isHidden())
                shown << member;
        return shown;
    }
};
} // namespace

TEST_F(HostRecord, TheHostDecidesWhichExportButtonsShow)
{
    const struct
    {
        const char* name;
        const char* type;
        QStringList shown;
    } cases[] = {
        {"Lightroom", "", {"m_pExportLRButton"}},
        {"Photoshop", "FILTER", {"m_pExportPSButton", "m_pExportCancelButton"}},
        {"Photoshop Elements", "", {"m_pExportPSEButton"}},
        {"photoshop", "", {}},
        {"none", "", {}},
        {"Lightroom", "filter", {"m_pExportLRButton"}},
    };
    for (const auto& c : cases)
    {
        CoutCapture out;
        m_window->setImportApplication(c.name, c.type);
        EXPECT_EQ(ShownButtons(), c.shown) << c.name << "/" << c.type;
        EXPECT_EQ(m_window->importApplication(), c.name);
        EXPECT_EQ(m_window->m_pHDROperatorDock->importApplication(), c.name);
        EXPECT_EQ(m_window->m_pHDROperatorDock->importPluginType(), c.type);
        EXPECT_NE(out.Text().find(std::string("Set ImportApplication: ") + c.name + "\n"), std::string::npos)
            << out.Text();
    }
}

TEST_F(HostRecord, TheNameIsPrintedAsLatin1)
{
    CoutCapture out;
    m_window->setImportApplication(QString::fromUtf8("Bildbearbeitung für Fotos"), QString());
    EXPECT_NE(out.Text().find("Set ImportApplication: Bildbearbeitung f\xfcr Fotos\n"), std::string::npos);
}

TEST_F(HostRecord, AProjectResetHidesEveryExportButton)
{
    // A reset has work to do only with an opened image.
    Open({Photo("reef.jpg")});
    {
        CoutCapture quiet;
        m_window->setImportApplication("Photoshop", "FILTER");
    }
    ASSERT_EQ(ShownButtons().size(), 2);
    {
        CoutCapture quiet;
        m_window->resetProject();
    }
    EXPECT_TRUE(ShownButtons().isEmpty());
}

TEST_F(HostRecord, EachExportButtonHandsTheResultBackOnce)
{
    const struct
    {
        const char* host;
        const char* member;
    } cases[] = {{"Lightroom", "m_pExportLRButton"},
                 {"Photoshop", "m_pExportPSButton"},
                 {"Photoshop Elements", "m_pExportPSEButton"}};
    m_window->m_pPostProcessingDockWidget->show();
    // No editor is set: the hand-back asks for one, and the cancel ends it.
    DialogRecorder dialogs;
    int calls = m_window->hostExportCalls();
    for (const auto& c : cases)
    {
        {
            CoutCapture quiet;
            m_window->setImportApplication(c.host, "");
        }
        QPushButton* button = Button(c.member);
        ASSERT_TRUE(button->isVisible()) << c.member;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(m_window->hostExportCalls(), ++calls) << c.member;
    }
}

TEST_F(HostRecord, TheCancelButtonClosesWithoutTheSaveQuestion)
{
    m_window->m_pPostProcessingDockWidget->show();
    {
        CoutCapture quiet;
        m_window->setImportApplication("Photoshop", "FILTER");
    }
    MP_UI_SetAskSaveProject(1);
    DialogRecorder dialogs;
    ASSERT_TRUE(m_window->isVisible());
    CoutCapture out;
    QTest::mouseClick(Button("m_pExportCancelButton"), Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(MP_UI_GetAskSaveProject(), 0);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_NE(out.Text().find("HDRMainWindow::exit()\n"), std::string::npos);
}
