// The options dialog while a user edits it: pictures, names, editors,
// luminance weights, warnings, engine settings and the button row.
#include "OptionsDialogSupport.h"

#include "engine/core/MP_Maths.h"
#include "engine/pixels/MP_ColorFields.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/UsageEventRecorder.h"
#include "tests/common/WidgetInput.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <vector>

namespace {
// Converts the label's pixmap to ARGB32 so it compares pixel for pixel with images from
// OptionsDrawn.
QImage OptionsLabelImage(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Lets an engine drawing function fill a w by h buffer of 32-bit pixels and wraps it as an ARGB32
// image with 4*w bytes per row; copy() detaches the image from the vector, which is freed on
// return.
QImage OptionsDrawn(int w, int h, const std::function<void(uint32_t*)>& draw)
{
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    draw(pixels.data());
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), w, h, 4 * w, QImage::Format_ARGB32).copy();
}

// Keeps only message box texts, dropping file pickers and text inputs the recorder also saw.
QStringList OptionsMessages(const DialogRecorder& dialogs)
{
    QStringList texts;
    for (const GUI::SDialogRequest& request : dialogs.requests)
        if (request.kind == GUI::EDialogKind::MessageBox)
            texts << request.text;
    return texts;
}

// Types the text key by key, umlauts included.
void OptionsType(QWidget* widget, const QString& text)
{
    // Each character goes as a press and release with Qt::Key_unknown and the character as event
    // text, so the line edit filters exactly what it would get from a keyboard, umlauts included.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Clicks a check box on its indicator, as a user does.
void OptionsClickBox(QCheckBox* box)
{
    // x = 8 at half height lands on the indicator at the left edge rather than on the label text.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

// Fixture: m_home, Stored and WriteIni come from OptionsDialogTest; the recorders and the fake
// clock are members, so each test gets fresh ones.
class OptionsBehaviourTest : public OptionsDialogTest
{
protected:
    // Moves a slider as the keyboard does; the slider drops keys repeated
    // faster than a person types, so the clock moves on first.
    void OptionsKey(HDRSlider* slider, Qt::Key key)
    {
        // 1000.0 on the fake clock before every key keeps consecutive keys from being dropped as
        // too fast.
        m_clock.Advance(1000.0);
        QTest::keyClick(slider->innerSlider(), key);
    }

    // Records each dialog request and hands out the queued answers in order.
    DialogRecorder m_dialogs;
    UsageEventRecorder m_usage;
    FakeClock m_clock;
};
} // namespace

TEST_F(OptionsBehaviourTest, TheQualityPictureFollowsItsTwoSlidersOnly)
{
    HDROptionsWindow options(nullptr);
    const QImage shown = OptionsLabelImage(options.m_pQualityLabel);
    // The picture is 68 by 68 inside a label of 101 by 101.
    ASSERT_EQ(shown.size(), QSize(68, 68));
    EXPECT_EQ(options.m_pQualityLabel->size(), QSize(101, 101));
    // The pictogram exponent runs from 7 at fraction 0 to 0 at fraction 1.
    const float e = (1.0f - options.m_pSuperquadricSlider->valueFraction()) * 7.0f;
    EXPECT_EQ(shown, OptionsDrawn(68, 68, [&](uint32_t* p) { MP_DrawQualityPictogram(p, 68, 68, 68, e); }));

    // Engine values are read first: moving the picture's sliders must leave compression and the
    // TM3d value untouched.
    const int compression = MP_UI_GetCompressionLevel();
    const int iterations = MP_UI_GetTM3dValue();
    // End on the quality slider grows the picture from 68 to 95 pixels a side.
    OptionsKey(options.m_pQualitySlider, Qt::Key_End);
    EXPECT_EQ(OptionsLabelImage(options.m_pQualityLabel).size(), QSize(95, 95));
    // Home drives the superquadric fraction to 0, so the exponent becomes exactly 7.
    OptionsKey(options.m_pSuperquadricSlider, Qt::Key_Home);
    const float e0 = (1.0f - options.m_pSuperquadricSlider->valueFraction()) * 7.0f;
    EXPECT_FLOAT_EQ(e0, 7.0f);
    EXPECT_EQ(OptionsLabelImage(options.m_pQualityLabel),
              OptionsDrawn(95, 95, [&](uint32_t* p) { MP_DrawQualityPictogram(p, 95, 95, 95, e0); }));
    // Neither slider move reached the engine's compression or TM3d value.
    EXPECT_EQ(MP_UI_GetCompressionLevel(), compression);
    EXPECT_EQ(MP_UI_GetTM3dValue(), iterations);
}

TEST_F(OptionsBehaviourTest, TheExposureCurvePictureFollowsTheOptimiseSlider)
{
    HDROptionsWindow options(nullptr);
    const struct
    {
        Qt::Key key;
        float exponent;
    } cases[] = {{Qt::Key_End, 0.25f}, {Qt::Key_Home, 4.0f}};
    for (const auto& c : cases) {
        OptionsKey(options.m_pOptimizeSlider, c.key);
        EXPECT_EQ(OptionsLabelImage(options.m_pOptimizeLabel),
                  OptionsDrawn(101, 51, [&](uint32_t* p) { MP_DrawOptimizePictogram(p, 101, 51, 101, c.exponent); }))
            << c.exponent;
    }
}

TEST_F(OptionsBehaviourTest, ExportNamesHoldOnlyAllowedCharacters)
{
    HDROptionsWindow options(nullptr);
    options.m_pExportPrefixLineEdit->clear();
    OptionsType(options.m_pExportPrefixLineEdit, QString::fromUtf8("a/b:c*ä d(1)+#"));
    // Slash, colon, star and ä each became an underscore, while space, parentheses, plus and hash
    // stayed.
    EXPECT_EQ(options.m_pExportPrefixLineEdit->text(), "a_b_c__ d(1)+#");
    // The suffix field filters the same way.
    OptionsType(options.m_pExportSuffixLineEdit, ":");
    EXPECT_TRUE(options.m_pExportSuffixLineEdit->text().endsWith("_"));

    // Format index 0 gives .tif, 1 gives .jpg, 2 gives .tiff; an empty prefix or suffix drops its
    // underscore too.
    const struct
    {
        QString prefix, suffix;
        int format;
        QString label;
    } cases[] = {
        {"Export", "", 2, "-> <b>Export_Dateiname.tiff</b>"},
        {"", "", 2, "-> <b>Dateiname.tiff</b>"},
        {"", "End", 0, "-> <b>Dateiname_End.tif</b>"},
        {"A", "B", 1, "-> <b>A_Dateiname_B.jpg</b>"},
    };
    for (const auto& c : cases) {
        options.m_pExportPrefixLineEdit->setText(c.prefix);
        options.m_pExportSuffixLineEdit->setText(c.suffix);
        options.m_pExportFormatComboBox->setCurrentIndex(c.format);
        EXPECT_EQ(options.m_pExportSuffixInfoLabel->text(), c.label);
    }
    // The name rows show while results are saved beside their source.
    options.m_pUseOriginalPathCheckBox->click();
    // The first click hides the prefix row; the second brings it back.
    EXPECT_TRUE(options.m_pExportPrefixLineEdit->isHidden());
    options.m_pUseOriginalPathCheckBox->click();
    EXPECT_FALSE(options.m_pExportPrefixLineEdit->isHidden());
}

TEST_F(OptionsBehaviourTest, ClickingTheSelectedEditorFallsBackToTheFirst)
{
    HDROptionsWindow options(nullptr);
    // Rows 5 and 11 are tried; clicking a row selects it alone among the kExternalCount boxes.
    for (int k : {5, 11}) {
        options.m_pExternalCheckBox[k]->click();
        EXPECT_EQ(options.m_iExternalIndex, k);
        for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i)
            EXPECT_EQ(options.m_pExternalCheckBox[i]->isChecked(), i == k) << i;
        // A second click on the selected row moves the selection to row 0.
        options.m_pExternalCheckBox[k]->click();
        EXPECT_EQ(options.m_iExternalIndex, 0);
        for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i)
            EXPECT_EQ(options.m_pExternalCheckBox[i]->isChecked(), i == 0) << i;
    }
    // Row 0 is selected at this point; clicking it keeps it checked, as there is no other row to
    // fall back to.
    options.m_pExternalCheckBox[0]->click();
    EXPECT_TRUE(options.m_pExternalCheckBox[0]->isChecked());
    EXPECT_EQ(options.m_iExternalIndex, 0);
}

TEST_F(OptionsBehaviourTest, RenamingAnEditorTakesAnyTextAndCancelKeepsTheName)
{
    HDROptionsWindow options(nullptr);
    // A false answer stands for Cancel, so row 4 keeps "---", the name it had.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(false));
    options.m_pExternalRenameButton[4]->click();
    EXPECT_EQ(options.m_pExternalCheckBox[4]->text(), "---");
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::TextInput);
    EXPECT_EQ(m_dialogs.requests[0].title, "Exportfeld umbenennen");
    EXPECT_EQ(m_dialogs.requests[0].label, "Vergeben Sie einen Namen:");
    // The input dialog proposes the row's current name.
    EXPECT_EQ(m_dialogs.requests[0].proposedText, "---");

    // The fourth field of the answer is the typed text.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Viewer"));
    options.m_pExternalRenameButton[4]->click();
    EXPECT_EQ(options.m_pExternalCheckBox[4]->text(), "Viewer");
    // An empty name is taken as well, here for row 0.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, ""));
    options.m_pExternalRenameButton[0]->click();
    EXPECT_EQ(options.m_pExternalCheckBox[0]->text(), "");
    // Apply stores row 4 under editorname5 and row 0 under editorname with no number.
    options.applyClicked();
    EXPECT_EQ(Stored("external/editorname5").toString(), "Viewer");
    EXPECT_EQ(Stored("external/editorname").toString(), "");
    // Rows 1 to 3 keep their names.
    EXPECT_FALSE(options.m_pExternalRenameButton[2]->isEnabled());
}

TEST_F(OptionsBehaviourTest, TheProgramItselfIsRefusedAsEditor)
{
    HDROptionsWindow options(nullptr);
    const QString self = QCoreApplication::applicationFilePath();
    // The picker answers with the test program's own path.
    m_dialogs.QueuePath(self);
    options.m_pExternalSelectButton[0]->click();
    EXPECT_EQ(options.m_pExternalPathLineEdit[0]->text(), "");
    // Two requests at least: the file picker, then the message box refusing the path.
    ASSERT_GE(m_dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(m_dialogs.requests[0].title, "Programm auswählen");
    EXPECT_EQ(m_dialogs.requests[0].filter, "");
    EXPECT_EQ(OptionsMessages(m_dialogs), QStringList({"Unzulässiger Export exe Pfad gefunden"}));
    // The refusal box has an empty title.
    EXPECT_EQ(m_dialogs.requests[1].title, "");

    // A path that merely contains the program's path counts too.
    options.m_pExternalPathLineEdit[7]->setText(self.toUpper() + " --flag");
    // Upper case and a trailing argument still match, so the path is cleared right away.
    EXPECT_EQ(options.m_pExternalPathLineEdit[7]->text(), "");

    // Another program is taken; a cancelled picker changes nothing.
    const QString other = m_home.Path() + "/viewer";
    m_dialogs.QueuePath(other);
    options.m_pExternalSelectButton[0]->click();
    EXPECT_EQ(options.m_pExternalPathLineEdit[0]->text(), other);
    // An empty path stands for a cancelled picker.
    m_dialogs.QueuePath(QString());
    options.m_pExternalSelectButton[0]->click();
    EXPECT_EQ(options.m_pExternalPathLineEdit[0]->text(), other);
}

TEST_F(OptionsBehaviourTest, APickedFolderBecomesTheRowsPath)
{
    HDROptionsWindow options(nullptr);
    options.show();
    // The directory picker answers with the home folder.
    m_dialogs.QueuePath(m_home.Path());
    QTest::mouseClick(options.m_pPathButton[3], Qt::LeftButton);
    EXPECT_EQ(options.m_pPathLineEdit[3]->text(), m_home.Path());
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::Directory);
    EXPECT_EQ(m_dialogs.requests[0].title, "Pfad auswählen");
    m_dialogs.QueuePath(QString());
    QTest::mouseClick(options.m_pPathButton[3], Qt::LeftButton);
    EXPECT_EQ(options.m_pPathLineEdit[3]->text(), m_home.Path());
    // The second picker starts from the path the row already holds.
    EXPECT_EQ(m_dialogs.requests[1].startPath, m_home.Path());
    options.close();
}

TEST_F(OptionsBehaviourTest, LuminanceSlidersKeepTheirSumAtOne)
{
    HDROptionsWindow options(nullptr);
    HDRSlider* red = options.m_pLuminanceRSlider;
    HDRSlider* green = options.m_pLuminanceGSlider;
    HDRSlider* blue = options.m_pLuminanceBSlider;
    // End on red sets red to 1 and both others to 0, and the preset box switches to "Benutzer".
    OptionsKey(red, Qt::Key_End);
    EXPECT_FLOAT_EQ(red->valueFraction(), 1.0f);
    EXPECT_FLOAT_EQ(green->valueFraction(), 0.0f);
    EXPECT_FLOAT_EQ(blue->valueFraction(), 0.0f);
    EXPECT_EQ(options.m_pLuminancePresetsComboBox->currentText(), "Benutzer");

    // Red at 50 leaves 0.5, which green and blue, both at 0, share equally.
    red->spinBox()->setValue(50);
    EXPECT_FLOAT_EQ(red->valueFraction(), 0.5f);
    EXPECT_FLOAT_EQ(green->valueFraction(), 0.25f);
    EXPECT_FLOAT_EQ(blue->valueFraction(), 0.25f);

    // Green takes its share from red and blue in proportion.
    // (0.5 and 0.25 share the rest 2 : 1, snapped down to 0.16 and 0.08;
    // green takes what they leave.)
    green->spinBox()->setValue(75);
    EXPECT_FLOAT_EQ(red->valueFraction(), 0.16f);
    EXPECT_FLOAT_EQ(blue->valueFraction(), 0.08f);
    EXPECT_FLOAT_EQ(green->valueFraction(), 0.76f);
}

TEST_F(OptionsBehaviourTest, PresetsSetTheSlidersAndStaySelected)
{
    HDROptionsWindow options(nullptr);
    GUI::CComboBox* presets = options.m_pLuminancePresetsComboBox;
    const QStringList names = {"Benutzer", "Linear", "SDTV", "HDTV"};
    // Item data is -1, 1, 3, 2, not in list order.
    const QList<int> data = {-1, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(presets->itemText(i), names[i]);
        EXPECT_EQ(presets->itemData(i).toInt(), data[i]);
    }
    // Index 2, SDTV, sets the weights 0.30, 0.59 and 0.11.
    presets->setCurrentIndex(2);
    EXPECT_EQ(presets->currentText(), "SDTV");
    EXPECT_FLOAT_EQ(options.m_pLuminanceRSlider->valueFraction(), 0.30f);
    EXPECT_FLOAT_EQ(options.m_pLuminanceGSlider->valueFraction(), 0.59f);
    EXPECT_FLOAT_EQ(options.m_pLuminanceBSlider->valueFraction(), 0.11f);
    // The engine takes the sliders' weights when a calculation asks for them.
    options.applyLuminanceWeights();
    ExpectOptionsEngineWeights(0.30f, 0.59f, 0.11f);

    // Any slider move by hand switches the preset to "Benutzer".
    OptionsKey(options.m_pLuminanceBSlider, Qt::Key_End);
    EXPECT_EQ(presets->currentText(), "Benutzer");
    // A move back to a value the preset had set is still a move.
    presets->setCurrentIndex(1);
    // Red is set to 100 under Linear first.
    options.m_pLuminanceRSlider->spinBox()->setValue(100);
    presets->setCurrentIndex(2);
    // After SDTV changes red, setting red to 100 again counts as a move, and red at full leaves
    // green at 0.
    options.m_pLuminanceRSlider->spinBox()->setValue(100);
    EXPECT_EQ(presets->currentText(), "Benutzer");
    EXPECT_FLOAT_EQ(options.m_pLuminanceGSlider->valueFraction(), 0.0f);
}

TEST_F(OptionsBehaviourTest, TheColourPictureIsDrawnOnceTheGreyOneAtEveryChange)
{
    HDROptionsWindow options(nullptr);
    // The cache key identifies the drawn pixmap: an unchanged key means the colour picture was not
    // redrawn, a new one that the grey one was.
    const qint64 colour = options.m_pLuminanceColorLabel->pixmap().cacheKey();
    const qint64 grey = options.m_pLuminanceGrayLabel->pixmap().cacheKey();
    const QImage colourImage = OptionsLabelImage(options.m_pLuminanceColorLabel);
    // The colour picture is the engine's 101 by 101 colour wheel.
    EXPECT_EQ(colourImage, OptionsDrawn(101, 101, [](uint32_t* p) { MP_DrawColorWheel(p, 101, 101, 101); }));
    OptionsKey(options.m_pLuminanceRSlider, Qt::Key_End);
    EXPECT_EQ(options.m_pLuminanceColorLabel->pixmap().cacheKey(), colour);
    EXPECT_NE(options.m_pLuminanceGrayLabel->pixmap().cacheKey(), grey);

    const QImage greyImage = OptionsLabelImage(options.m_pLuminanceGrayLabel);
    ASSERT_EQ(greyImage.size(), colourImage.size());
    // With red weighted 1, each grey pixel must equal the wheel's red channel in all three
    // channels; differing counts the pixels that don't.
    int differing = 0;
    for (int y = 0; y < greyImage.height(); ++y)
        for (int x = 0; x < greyImage.width(); ++x) {
            const QRgb g = greyImage.pixel(x, y);
            const int red = qRed(colourImage.pixel(x, y));
            if (qRed(g) != red || qGreen(g) != red || qBlue(g) != red)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(OptionsBehaviourTest, SamplingRatesWarnAtEveryClickOnTheTopTwo)
{
    HDROptionsWindow options(nullptr);
    // What the warning shows, read while it is open.
    QStringList shown;
    // The responder runs while the box is open, so it reads its buttons, icon and style sheet;
    // each entry joins text, title, button texts, a warning-icon flag and the style sheet.
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        const auto* box = qobject_cast<QMessageBox*>(request.widget);
        QStringList buttons;
        for (const QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>())
            buttons << button->text();
        shown << QString("%1|%2|%3|%4|%5")
                     .arg(request.text, request.title, buttons.join(","))
                     .arg(box && box->icon() == QMessageBox::Warning)
                     .arg(box ? box->styleSheet() : QString());
        // False closes each warning without a choice.
        return GUI::SDialogAnswer(false);
    });
    EXPECT_TRUE(options.m_pSampleRateNormalButton->isChecked());
    // Both clicks on the already checked Extreme button warn, giving two level 5 entries.
    options.m_pSampleRateExtremeButton->click();
    options.m_pSampleRateExtremeButton->click();
    EXPECT_TRUE(options.m_pSampleRateExtremeButton->isChecked());
    // Ultimate warns with level 6; the High clicks after it add no entry.
    options.m_pSampleRateUltimateButton->click();
    options.m_pSampleRateHighButton->click();
    options.m_pSampleRateHighButton->click();
    EXPECT_TRUE(options.m_pSampleRateHighButton->isChecked());
    // The rate buttons exclude each other.
    EXPECT_FALSE(options.m_pSampleRateUltimateButton->isChecked());
    const QString style = "QPushButton{min-width:50px; min-height: 20px}";
    EXPECT_EQ(shown, QStringList({"Achtung: Abtastdichte Stufe 5||Ok|1|" + style,
                                  "Achtung: Abtastdichte Stufe 5||Ok|1|" + style,
                                  "Achtung: Abtastdichte Stufe 6||Ok|1|" + style}));
}

TEST_F(OptionsBehaviourTest, SwitchingOffTheConfirmationsWarnsOnlyInTheOpenDialog)
{
    // The stored value is off, and loading it into the dialog raises no warning.
    WriteIni({{"automatics/m_pAutoSafeBoxCheckBox", false}});
    HDROptionsWindow options(nullptr);
    EXPECT_FALSE(options.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_TRUE(OptionsMessages(m_dialogs).isEmpty());

    options.show();
    // The dialog is shown on tab 1 so the box can be clicked where it lies.
    options.m_pTabWidget->setCurrentIndex(1);
    // Switching the confirmations on gives no warning; switching them off warns.
    OptionsClickBox(options.m_pAutoSafeBoxCheckBox);
    EXPECT_TRUE(options.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_TRUE(OptionsMessages(m_dialogs).isEmpty());
    OptionsClickBox(options.m_pAutoSafeBoxCheckBox);
    EXPECT_EQ(OptionsMessages(m_dialogs), QStringList({"Das Abschalten der Sicherheitsabfragen ist gefährlich."}));

    // Cancel reloads the stored "off" over a checked box.
    OptionsClickBox(options.m_pAutoSafeBoxCheckBox);
    // The check below expects two messages in all after Cancel, one more than after the second
    // click.
    QTest::mouseClick(options.m_pCancelButton, Qt::LeftButton);
    EXPECT_FALSE(options.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_EQ(OptionsMessages(m_dialogs).size(), 2);
    EXPECT_TRUE(options.isHidden());
}

TEST_F(OptionsBehaviourTest, ChangingTheLanguageWarnsThatARestartIsNeeded)
{
    UseAppFolder();
    // de_DE is the locale in force; building the dialog warns nothing.
    CProgramState::Instance()->m_strLocale = "de_DE";
    HDROptionsWindow options(nullptr);
    EXPECT_TRUE(OptionsMessages(m_dialogs).isEmpty());
    options.show();
    options.m_pLanguageComboBox->setFocus();
    // Down moves to the next entry, en_GB, which warns once and enables Apply.
    QTest::keyClick(options.m_pLanguageComboBox, Qt::Key_Down);
    EXPECT_EQ(options.m_pLanguageComboBox->currentData().toString(), "en_GB");
    EXPECT_EQ(OptionsMessages(m_dialogs), QStringList({"Messagebox Erfordert einen Neustart des Programms."}));
    EXPECT_TRUE(options.m_pApplyButton->isEnabled());
    // Cancel returns to the language in force without a second warning.
    QTest::mouseClick(options.m_pCancelButton, Qt::LeftButton);
    EXPECT_EQ(options.m_pLanguageComboBox->currentData().toString(), "de_DE");
    // Still the single warning from the change.
    EXPECT_EQ(OptionsMessages(m_dialogs).size(), 1);
}

TEST_F(OptionsBehaviourTest, EngineSettingsTakeEffectAtOnceAndSurviveCancel)
{
    HDROptionsWindow options(nullptr);
    options.show();
    // Each compression level from 0 to 5 reaches the engine while the dialog is open.
    for (int level = 0; level <= 5; ++level) {
        options.m_pCompressionSlider->spinBox()->setValue(level);
        EXPECT_EQ(MP_UI_GetCompressionLevel(), level);
    }
    options.m_pCompressionSlider->spinBox()->setValue(2);
    // End on the TM3d slider puts 20 into the engine.
    OptionsKey(options.m_pTM3dRSlider, Qt::Key_End);
    EXPECT_EQ(MP_UI_GetTM3dValue(), 20);
    ASSERT_TRUE(options.m_pUndoSaveCheckBox->isChecked());
    // Unchecking undo-save sets the engine value to 0 at once.
    OptionsClickBox(options.m_pUndoSaveCheckBox);
    EXPECT_EQ(MP_UI_GetUndoSave(), 0);

    // Cancel reloads the undo box and the engine's undo value returns to 1, while compression 2
    // and TM3d 20 stay.
    QTest::mouseClick(options.m_pCancelButton, Qt::LeftButton);
    EXPECT_TRUE(options.m_pUndoSaveCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetUndoSave(), 1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 2);
    EXPECT_EQ(MP_UI_GetTM3dValue(), 20);
}

TEST_F(OptionsBehaviourTest, PreviewSizeButtonsExcludeEachOther)
{
    HDROptionsWindow options(nullptr);
    // Full disables the size spin box.
    options.m_pPreviewFullButton->click();
    EXPECT_TRUE(options.m_pPreviewFullButton->isChecked());
    EXPECT_FALSE(options.m_pPreviewSizeSpinBox->isEnabled());
    // Fast unchecks Full.
    options.m_pPreviewFastButton->click();
    EXPECT_FALSE(options.m_pPreviewFullButton->isChecked());
    EXPECT_TRUE(options.m_pPreviewFastButton->isChecked());
    // A second click on Fast enables the size spin box again.
    options.m_pPreviewFastButton->click();
    EXPECT_TRUE(options.m_pPreviewSizeSpinBox->isEnabled());
}

TEST_F(OptionsBehaviourTest, StandardResetsOnlyThePageOfTheCurrentTab)
{
    // The dock's info text must be the same after the dialog closes.
    FakeInfoDock dock;
    dock.setInfoText("before");
    HDROptionsWindow options(nullptr);
    options.show();
    options.m_pPathLineEdit[0]->setText(m_home.Path());
    options.m_pToolTipsCheckBox->setChecked(false);
    options.m_pTabWidget->setCurrentIndex(1);
    options.m_pAutoInfoBoxCheckBox->setChecked(false);
    options.m_pAutoUndoRAWCheckBox->setChecked(true);
    // Standard on tab 1 resets that page's boxes but leaves the tab 0 path and tooltip box alone.
    QTest::mouseClick(options.m_pDefaultButton, Qt::LeftButton);
    EXPECT_TRUE(options.m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(options.m_pAutoUndoRAWCheckBox->isChecked());
    EXPECT_EQ(options.m_pPathLineEdit[0]->text(), m_home.Path());
    EXPECT_FALSE(options.m_pToolTipsCheckBox->isChecked());

    options.m_pTabWidget->setCurrentIndex(0);
    // On tab 0 Standard clears the path and checks the tooltip box again.
    QTest::mouseClick(options.m_pDefaultButton, Qt::LeftButton);
    EXPECT_EQ(options.m_pPathLineEdit[0]->text(), "");
    EXPECT_TRUE(options.m_pToolTipsCheckBox->isChecked());
    options.close();
    EXPECT_EQ(dock.current, "before");
}

TEST_F(OptionsBehaviourTest, OkAppliesAndCancelReloadsThenBothClose)
{
    FakeInfoDock dock;
    dock.setInfoText("before");
    HDROptionsWindow options(nullptr);
    options.show();
    options.m_pPathLineEdit[3]->setText(m_home.Path());
    // OK hides the dialog, sets m_bApplied and stores row 3's path under paths/results.
    QTest::mouseClick(options.m_pConfirmButton, Qt::LeftButton);
    EXPECT_TRUE(options.isHidden());
    EXPECT_TRUE(options.m_bApplied);
    EXPECT_EQ(Stored("paths/results").toString(), m_home.Path());
    EXPECT_EQ(dock.current, "before");

    dock.setInfoText("later");
    // Showing the dialog again clears m_bApplied.
    options.show();
    EXPECT_FALSE(options.m_bApplied);
    options.m_pPathLineEdit[3]->setText(QString());
    options.m_pExternalPathLineEdit[2]->setText("/opt/editor");
    // Cancel reloads both rows from the stored values and hides the dialog without storing; the
    // dock keeps "later".
    QTest::mouseClick(options.m_pCancelButton, Qt::LeftButton);
    EXPECT_TRUE(options.isHidden());
    EXPECT_FALSE(options.m_bApplied);
    EXPECT_EQ(options.m_pPathLineEdit[3]->text(), m_home.Path());
    EXPECT_EQ(Stored("paths/results").toString(), m_home.Path());
    EXPECT_EQ(options.m_pExternalPathLineEdit[2]->text(), "");
    EXPECT_EQ(dock.current, "later");
}

TEST_F(OptionsBehaviourTest, CancelReturnsTheOpenCLBoxToTheStoredChoice)
{
    // OpenCL is stored off; checking the box and cancelling must bring it back unchecked.
    WriteIni({{"OpenCL/activated", 0}});
    HDROptionsWindow options(nullptr);
    options.show();
    options.m_pOpenCLCheckBox->setChecked(true);
    QTest::mouseClick(options.m_pCancelButton, Qt::LeftButton);
    EXPECT_FALSE(options.m_pOpenCLCheckBox->isChecked());
}
