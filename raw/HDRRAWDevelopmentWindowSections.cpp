// The sections of the RAW development window, built in the order image type,
// scaling, colour space, white balance, RAW options, denoise, optimisation,
// alignment, de-ghosting, bottom row. Hidden sections are built, filled and
// connected like the shown ones: their widgets hold options all the same.
#include "HDRRAWDevelopmentWindow.h"

#include "HDRWhiteBalanceLabel.h"
#include "HDRWhiteBalanceSpinBox.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Every group box made by section() gets this fixed width. The white balance colour bar uses 450 -
// 40 = 410 so that it fits inside its box.
constexpr int kSectionWidth = 450;

// A screen at least 3840 pixels wide selects the taller controls used below: 32 instead of 22 or
// 24, and 42 instead of 34.
bool is4K()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

// Because the result starts with markup, Qt shows the tooltip as rich text. The trailing empty
// paragraph adds a blank line under the text.
QString wrapped(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// Checkable boxes start unchecked, so a section stays off until loadSettings or the user turns it
// on. No layout is set here. The caller must install one before checkBox() or slider() reach it
// through box->layout().
QGroupBox* section(QWidget* parent, QVBoxLayout* column, const QString& title, const QString& tip, bool checkable)
{
    auto* box = new QGroupBox(title, parent);
    box->setFixedWidth(kSectionWidth);
    box->setToolTip(wrapped(tip));
    box->setCheckable(checkable);
    if (checkable)
        box->setChecked(false);
    column->addWidget(box);
    return box;
}

// The box must already have a layout, because the check box is appended through box->layout(). Its
// position is therefore the order of the calls.
QCheckBox* checkBox(QGroupBox* box, const QString& text, const QString& tip)
{
    auto* check = new QCheckBox(text, box);
    check->setToolTip(wrapped(tip));
    box->layout()->addWidget(check);
    return check;
}

// The button is made checkable so that it keeps its checked state. That state is the value saved
// under its key in rawdev.ini.
QPushButton* qualityButton(QWidget* parent, QLayout* row, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFixedHeight(is4K() ? 32 : 22);
    button->setToolTip(wrapped(tip));
    row->addWidget(button);
    return button;
}

// The sliders of the window: automatic step, snap 1, whole numbers, scale 1.
HDRSlider* slider(QGroupBox* box, const QString& title, const QString& left, const QString& right,
                  const QString& unit, int minimum, int maximum, const QString& tip)
{
    auto* s = new HDRSlider(box, title, left, right, unit, minimum, maximum, 5, 1, false, QString(), false, 1);
    s->setToolTip(wrapped(tip));
    box->layout()->addWidget(s);
    return s;
}

// The combo box is not added to any layout; the caller places it. Its height is fixed only on 4K
// screens, so callers that need a fixed size on smaller screens set it themselves.
GUI::CComboBox* comboBox(QWidget* parent, const QStringList& items, const QString& tip)
{
    auto* combo = new GUI::CComboBox(parent, false);
    combo->addItems(items);
    combo->setToolTip(wrapped(tip));
    if (is4K())
        combo->setFixedHeight(32);
    return combo;
}

// A 5 by 5 transparent widget is used as a vertical gap in the alignment column. It is returned so
// that the caller can hide it together with the section.
QWidget* spacer(QWidget* parent)
{
    auto* gap = new QWidget(parent);
    gap->setFixedSize(5, 5);
    gap->setStyleSheet("background-color: transparent;");
    return gap;
}

// The widgets are only hidden. They stay parented to the window and keep their values, which
// currentOptions and the settings code still read.
void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->setVisible(false);
}
} // namespace

// Builds a row of nine checkable buttons, all routed to imageTypeClicked, and stores them in
// m_pTyp1Button to m_pTyp9Button.
void HDRRAWDevelopmentWindow::createImageTypeSection(QVBoxLayout* layout)
{
    struct SType
    {
        const char* icon;
        const char* tip;
    };
    // QT_TR_NOOP only marks these strings for translation; tr() translates them when each tooltip
    // is set in the loop.
    static const SType types[9] = {
        {"ImageType_01_Landschaft", QT_TR_NOOP("Tooltip ImageType Landschaft")},
        {"ImageType_02_Architektur", QT_TR_NOOP("Tooltip ImageType Architektur")},
        {"ImageType_03_Nachtaufnahme", QT_TR_NOOP("Tooltip ImageType Nachtaufnahme")},
        {"ImageType_04_Portrait", QT_TR_NOOP("Tooltip ImageType Portrait")},
        {"ImageType_05_Gewoelbe", QT_TR_NOOP("Tooltip ImageType alteGewölbe")},
        {"ImageType_06_Innenraum", QT_TR_NOOP("Tooltip ImageType Innenaufnahmen")},
        {"ImageType_07_Botanik", QT_TR_NOOP("Tooltip ImageType Botanik")},
        {"ImageType_08_Gewaesser", QT_TR_NOOP("Tooltip ImageType Gewaesser")},
        {"ImageType_09_Makroaufnahme", QT_TR_NOOP("Tooltip ImageType Makroaufnahme")},
    };
    m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
    m_pImageTypeGroupBox->setToolTip(wrapped(tr("Tooltip Groupbox ImageType")));
    auto* row = new QHBoxLayout(m_pImageTypeGroupBox);
    row->setSpacing(3);
    // These are pointers to the member pointers, so the loop can store the button made at index i
    // into m_pTyp(i+1)Button. For example, i = 0 fills m_pTyp1Button.
    QPushButton** members[9] = {&m_pTyp1Button, &m_pTyp2Button, &m_pTyp3Button, &m_pTyp4Button, &m_pTyp5Button,
                                &m_pTyp6Button, &m_pTyp7Button, &m_pTyp8Button, &m_pTyp9Button};
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(m_pImageTypeGroupBox);
        button->setCheckable(true);
        button->setIcon(QIcon::fromTheme(types[i].icon));
        // Each button is 44 wide and 34 tall, or 42 tall on 4K screens.
        button->setFixedSize(44, is4K() ? 42 : 34);
        button->setToolTip(wrapped(tr(types[i].tip)));
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        row->addWidget(button);
        *members[i] = button;
    }
    layout->addWidget(m_pImageTypeGroupBox);
    // Buttons 3, 7 and 8 are hidden, and so is the whole group box. All nine buttons still have
    // keys in rawdev.ini.
    hideAll({m_pTyp3Button, m_pTyp7Button, m_pTyp8Button, m_pImageTypeGroupBox});
}

// The scale is given in percent from 10 to 900, in steps of 10, starting at 100.
void HDRRAWDevelopmentWindow::createScaleSection(QVBoxLayout* layout)
{
    m_pScaleGroupBox = section(this, layout, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false);
    auto* row = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
    // Decimals are set before the range and the value, because QDoubleSpinBox rounds both to the
    // current number of decimals.
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setSuffix(" %");
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setRange(10, 900);
    m_pScaleSpinBox->setSingleStep(10);
    m_pScaleSpinBox->setValue(100);
    // The width is at least 80 or the size hint, whichever is larger. The height is 24, or 32 on
    // 4K screens.
    m_pScaleSpinBox->setFixedSize(std::max(80, m_pScaleSpinBox->sizeHint().width()), is4K() ? 32 : 24);
    m_pScaleSpinBox->setToolTip(wrapped(tr("RAW Skalierung Spinbox")));
    row->addWidget(m_pScaleSpinBox);
    // The item order is the filter code. currentOptions stores currentIndex as iScaleFilter and
    // rawdev.ini saves that index, so reordering these items changes what both mean.
    m_pScaleComboBox = comboBox(m_pScaleGroupBox,
                                {tr("1st order BSpline"), tr("bilinear"), tr("cubic bspline"), tr("cubic"),
                                 tr("O-Spline"), tr("sinc filter")},
                                tr("RAW Skalierung Methode"));
    m_pScaleComboBox->setFixedSize(325, is4K() ? 32 : 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    row->addWidget(m_pScaleComboBox);
    hideAll({m_pScaleSpinBox, m_pScaleComboBox, m_pScaleGroupBox});
}

void HDRRAWDevelopmentWindow::createColorspaceSection(QVBoxLayout* layout)
{
    // Index 0 is sRGB, 1 is Adobe RGB and 2 is ProPhoto RGB. The index goes to iColorspace and
    // into rawdev.ini.
    m_pColorspaceGroupBox = section(this, layout, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true);
    auto* column = new QVBoxLayout(m_pColorspaceGroupBox);
    m_pColorspaceComboBox = comboBox(
        m_pColorspaceGroupBox,
        {tr("Colorspace sRGB"), tr("Colorspace Adobe RGB"), tr("Colorspace ProPhoto RGB")}, tr("RAW Farbraum"));
    // The width of 430 fits inside the 450-wide box.
    m_pColorspaceComboBox->setFixedWidth(430);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    column->addWidget(m_pColorspaceComboBox);
}

void HDRRAWDevelopmentWindow::createWhiteBalanceSection(QVBoxLayout* layout)
{
    m_pWhiteBalanceGroupBox = section(this, layout, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true);
    auto* column = new QVBoxLayout(m_pWhiteBalanceGroupBox);

    // Each item carries its temperature in kelvin as Qt::UserRole data, which the tint loop below
    // reads back with toInt().
    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(160);
    m_pWhiteBalanceListWidget->setToolTip(wrapped(tr("RAW WhiteBalance Listbox")));
    // The automatic entry is row 0 and holds -1, which is not a temperature. That is why the tint
    // loop starts at row 1.
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("automatisch"), -1));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("Kerzenschein"), 1500));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("Glühbirne 100 Watt"), 2800));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("Halogenlampe"), 3200));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("Morgen-/Abendsonne"), 5000));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("Mittagssonne"), 5700));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("bedeckter Himmel"), 7000));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(tr("Blauer Himmel (Schatten)"), 9000));
    m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem("###invisible###", 0));
    // This hides the last item, so the invisible entry must stay the last one added.
    m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
    // Tints each row with the colour of its own temperature. For example, row 2 passes 2800 to
    // MP_calcColorTemperatureRGB, and the r, g, b it returns are scaled by 255. Alpha 64 of 255
    // keeps the text readable over the tint.
    for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
        QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_calcColorTemperatureRGB(float(item->data(Qt::UserRole).toInt()), &r, &g, &b);
        item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    }
    column->addWidget(m_pWhiteBalanceListWidget);

    auto* picker = new QWidget(m_pWhiteBalanceGroupBox);
    picker->setStyleSheet("background-color: transparent;");
    picker->setFixedHeight(75);
    // In the grid, row 0 holds the minimum label, the title, the spin box and the maximum label.
    // Row 1 holds the colour bar spanning all four columns.
    auto* grid = new QGridLayout(picker);
    // The placeholder is filled at each use, so kelvin.arg(1000) gives "1000K".
    const QString kelvin = "%1K";
    m_pWhiteBalanceMinLabel = new QLabel(kelvin.arg(1000), picker);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), picker);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1, Qt::AlignRight);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(picker);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The range 1000 to 16500 matches the two kelvin labels on either side.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(wrapped(tr("RAW WhiteBalance Temperatur Slider")));
    // Five digits must fit whatever the font: the field grows past its width when needed.
    const int width = MP_UI_GetScreenWidth() >= 3840 ? 60 : 40;
    m_pWhiteBalanceSpinBox->setFixedWidth(std::max(width, m_pWhiteBalanceSpinBox->sizeHint().width()));
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
    m_pWhiteBalanceMaxLabel = new QLabel(kelvin.arg(16500), picker);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(picker);
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(kSectionWidth - 40, 30);
    m_pWhiteBalanceLabel->setStyleSheet("QLabel { border-style: solid; border-width: 2px; border-color: black; }");
    // The bar is 410 by 30 and sits in grid row 1 across columns 0 to 3, centred horizontally.
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignTop | Qt::AlignHCenter);
    column->addWidget(picker);
}

// This section is not checkable and is hidden entirely. Even so, currentOptions reads the
// jpgprvlum and orientation check boxes.
void HDRRAWDevelopmentWindow::createRAWOptionsSection(QVBoxLayout* layout)
{
    m_pRAWOptionsGroupBox = section(this, layout, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), false);
    // The layout installs itself on the group box. No pointer is kept, because checkBox() reaches
    // it through box->layout().
    new QVBoxLayout(m_pRAWOptionsGroupBox);
    m_pRAWNormalizeCheckBox = checkBox(m_pRAWOptionsGroupBox, tr("automatische Farb-Normalisierung"),
                                       tr("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox =
        checkBox(m_pRAWOptionsGroupBox, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox =
        checkBox(m_pRAWOptionsGroupBox, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox = checkBox(m_pRAWOptionsGroupBox, tr("automatische Drehung"),
                                      tr("RAW Exif Orientation Automatic Rotate"));
    hideAll({m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox, m_pOrientationCheckBox,
             m_pRAWOptionsGroupBox});
}

// The three quality buttons share one handler, followed by the sharpness slider and two check
// boxes, all hidden.
void HDRRAWDevelopmentWindow::createDenoiseSection(QVBoxLayout* layout)
{
    m_pDenoiseGroupBox = section(this, layout, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true);
    auto* column = new QVBoxLayout(m_pDenoiseGroupBox);
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pDenoiseQualityButton1 =
        qualityButton(m_pDenoiseGroupBox, row, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 =
        qualityButton(m_pDenoiseGroupBox, row, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 =
        qualityButton(m_pDenoiseGroupBox, row, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"));
    // All three buttons send clicked to denoiseQualityClicked, which handles every level.
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    // The range is 1 to 100 percent with a default of 25. The labels run from scharf on the left
    // to weich on the right.
    m_pDenoiseSlider = slider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), tr("%"), 1, 100,
                              tr("RAW DeNoise Slider Schärfe"));
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox =
        checkBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox =
        checkBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    hideAll({m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3, m_pDenoiseSlider,
             m_pDenoiseDarkCheckBox, m_pDenoiseHotPixelCheckBox, m_pDenoiseGroupBox});
}

// This checkable section holds four check boxes. All of them are stored in rawdev.ini, and the
// section is hidden.
void HDRRAWDevelopmentWindow::createOptimizeSection(QVBoxLayout* layout)
{
    m_pOptimizeGroupBox =
        section(this, layout, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true);
    new QVBoxLayout(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox =
        checkBox(m_pOptimizeGroupBox, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        checkBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        checkBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox = checkBox(m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"),
                                                tr("RAW Optimize SensorData"));
    hideAll({m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
             m_pOptimizeUseSensorDataCheckBox, m_pOptimizeGroupBox});
}

// Builds the alignment quality buttons, the MTB and interpolation combos, the algorithm check
// boxes, two sliders and the genetic option. Two spacers separate these groups.
void HDRRAWDevelopmentWindow::createAlignmentSection(QVBoxLayout* layout)
{
    m_pAlignmentGroupBox = section(this, layout, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true);
    auto* column = new QVBoxLayout(m_pAlignmentGroupBox);
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pAlignmentQualityButton1 =
        qualityButton(m_pAlignmentGroupBox, row, tr("Qualität schnell"), tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 =
        qualityButton(m_pAlignmentGroupBox, row, tr("Qualität normal"), tr("Tooltip Align Quality normal"));
    m_pAlignmentQualityButton3 =
        qualityButton(m_pAlignmentGroupBox, row, tr("Qualität hoch"), tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 =
        qualityButton(m_pAlignmentGroupBox, row, tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButton5 = qualityButton(m_pAlignmentGroupBox, row, tr("Qualität ultra PLUS"),
                                               tr("Tooltip Align Quality Ultra plus"));
    // The five quality buttons are fetched by level 0 to 4 through alignmentQualityButton and
    // connected to one handler.
    for (int level = 0; level <= 4; ++level)
        connect(alignmentQualityButton(level), &QPushButton::clicked, this,
                &HDRRAWDevelopmentWindow::alignQualityClicked);

    // The index of this combo reaches the engine through handMTBSizeToEngine: 0 becomes 2, 1
    // becomes 4 and 2 becomes 6.
    m_pAlignmentMTBsizeComboBox =
        comboBox(m_pAlignmentGroupBox, {tr("MTB Size 2"), tr("MTB Size 4"), tr("MTB Size 6")},
                 tr("RAW tooltip Ausrichtung MTBsize"));
    column->addWidget(m_pAlignmentMTBsizeComboBox);
    m_pAlignmentAutoCropCheckBox = checkBox(m_pAlignmentGroupBox, tr("automatischer Beschnitt ausgerichteter Bilder"),
                                            tr("RAW automatischer Beschnitt"));
    // The index of these seven items becomes iAlignInterpolation, so their order is a code just
    // like the scale filter list.
    m_pAlignmentReduceArtifactsComboBox = comboBox(
        m_pAlignmentGroupBox,
        {tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
         tr("Interpolation kubisch"), tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
         tr("Interpolation S-Kurve kubisch")},
        tr("RAW tooltip Ausrichtungsartefakte reduzieren"));
    column->addWidget(m_pAlignmentReduceArtifactsComboBox);
    QWidget* firstGap = spacer(m_pAlignmentGroupBox);
    column->addWidget(firstGap);
    m_pAlignmentDisplacementCheckBox =
        checkBox(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox =
        checkBox(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = checkBox(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox = checkBox(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                          tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        checkBox(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    // Connected with toggled rather than clicked, so a setChecked from loadSettings also runs
    // alignmentAlgorithmSelected.
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    m_pAlignmentAccuracySlider = slider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"), tr("%"),
                                        1, 100, tr("RAW Align Genauigkeit Slider"));
    // The search radius runs from 0 to 100 px and the accuracy from 1 to 100 percent. Both start
    // at half their range.
    m_pAlignmentSearchRadiusSlider = slider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"),
                                            tr("px"), 0, 100, tr("RAW Align Suchradius Slider"));
    for (HDRSlider* s : {m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider})
        s->setDefaultFraction(0.5f);
    QWidget* secondGap = spacer(m_pAlignmentGroupBox);
    column->addWidget(secondGap);
    m_pAlignmentAlignGeneticCheckBox =
        checkBox(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
    // Called once here, after every alignment widget exists, because no toggled signal has fired
    // yet for the starting states.
    alignmentAlgorithmSelected();
    hideAll({m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
             m_pAlignmentQualityButton4, m_pAlignmentQualityButton5, m_pAlignmentMTBsizeComboBox,
             m_pAlignmentAutoCropCheckBox, m_pAlignmentReduceArtifactsComboBox, firstGap,
             m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
             m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox, m_pAlignmentAccuracySlider,
             m_pAlignmentSearchRadiusSlider, secondGap, m_pAlignmentAlignGeneticCheckBox, m_pAlignmentGroupBox});
}

void HDRRAWDevelopmentWindow::createDeGhostSection(QVBoxLayout* layout)
{
    m_pDeGhostGroupBox = section(this, layout, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true);
    // Clicking the section's checkbox runs the same handler as the local check box. The clicked
    // signal comes only from user action, not from setChecked.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    auto* column = new QVBoxLayout(m_pDeGhostGroupBox);
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(wrapped(tr("tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    row->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = comboBox(m_pDeGhostGroupBox,
                                       {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"),
                                        tr("Sportwagen/Feuer")},
                                       tr("LocalMTB Method"));
    // The width is at least 180 or the size hint. The height is 24, or 32 on 4K screens.
    m_pDeGhostLocalComboBox->setFixedSize(std::max(180, m_pDeGhostLocalComboBox->sizeHint().width()),
                                          is4K() ? 32 : 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    row->addWidget(m_pDeGhostLocalComboBox);
    // The intensity runs from 0 to 200 percent and the sharpness from 1 to 100 percent. Both start
    // at fraction 0.5.
    m_pDeGhostBlendSlider = slider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), tr("%"), 0,
                                   200, tr("RAW DeGhost Slider Intensität"));
    m_pDeGhostSlider = slider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), tr("%"), 1, 100,
                              tr("RAW DeGhost Slider Schärfe"));
    for (HDRSlider* s : {m_pDeGhostBlendSlider, m_pDeGhostSlider})
        s->setDefaultFraction(0.5f);
    m_pDeGhostPanoramaCheckBox =
        checkBox(m_pDeGhostGroupBox, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    hideAll({m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
             m_pDeGhostPanoramaCheckBox, m_pDeGhostGroupBox});
}

// The default button sits on the left and the confirm button on the right, both square at 34 or
// 42. Between them, the show-again check box takes the stretch of 1 and is centred.
void HDRRAWDevelopmentWindow::createBottomRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    const int side = is4K() ? 42 : 34;
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setFixedSize(side, side);
    m_pDefaultButton->setToolTip(wrapped(tr("RAW auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setToolTip(wrapped(tr("Tooltip Fenster immer anzeigen")));
    row->addWidget(m_pShowAgainCheckBox, 1, Qt::AlignHCenter);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(QIcon::fromTheme("Continue"));
    m_pConfirmButton->setFixedSize(side, side);
    m_pConfirmButton->setToolTip(wrapped(tr("RAW Bestätigen")));
    // The green style is applied only when the main window exists.
    if (g_pMainWindow)
        g_pMainWindow->setGreenButtonStyle(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight);
}
