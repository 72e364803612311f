// Qt's own dialogs speak the chosen language: the file dialogs, standard
// buttons and overwrite questions that Qt draws are translated by Qt's base
// translation, which start-up loads beside the program's own.
#include "toolkit/CProgramState.h"
#include "toolkit/ProgramTranslators.h"
#include "toolkit/GUI_DialogSeam.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>


namespace {
// The texts of the buttons of the file dialog the program opens, read while
// it runs; the dialog is then cancelled.
QStringList FileDialogButtons()
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* button : box->buttons())
                texts << button->text().remove('&');
        dialog->reject();
    });
    poll.start();
    (void)GUI::ExecOpenFileDialog(nullptr, "Bild laden", QDir::homePath(), "Bilder (*.png *.jpg)", nullptr, {});
    return texts;
}
} // namespace

TEST(QtBaseTranslation, TheFileDialogSpeaksTheChosenLanguage)
{
    EnsureQtApp();
    const QString savedCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
    const struct
    {
        const char* locale;
        const char* open;
        const char* cancel;
    } cases[] = {{"de_DE", "Öffnen", "Abbrechen"}, {"en_GB", "Open", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        TempHome home;
        ASSERT_TRUE(home.MakeUserFolder());
        QSettings(home.UserFolder() + "language.ini", QSettings::IniFormat).setValue("locale", c.locale);
        {
            CoutCapture quiet;
            CProgramState::Instance()->selectLanguage();
        }
        InstallProgramTranslators();
        const QStringList buttons = FileDialogButtons();
        RemoveProgramTranslators();
        CProgramState::Release();
        EXPECT_TRUE(buttons.contains(c.open)) << buttons.join(", ").toStdString();
        EXPECT_TRUE(buttons.contains(c.cancel)) << buttons.join(", ").toStdString();
    }
    QDir::setCurrent(savedCwd);
}
