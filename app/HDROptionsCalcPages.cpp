// The calculation and file-format pages, which belong to no tab, and the
// automatics page of the "Automatiken" tab.
#include "HDROptionsWindow.h"

#include "HDROptionsWidgets.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

using OptionsWidgets::AddGroup;
using OptionsWidgets::BeginContent;
using OptionsWidgets::BySize;
using OptionsWidgets::MakeCombo;
using OptionsWidgets::MakeLabel;
using OptionsWidgets::MakePage;
using OptionsWidgets::MakePreviewLabel;
using OptionsWidgets::MakeSlider;
using OptionsWidgets::SetTip;

namespace {
// The file-format and automatics groups share one fixed width.
QGroupBox* AddFixedWidthOptionsGroup(QWidget* page, QVBoxLayout* pageLayout, const QString& title)
{
    // AddGroup places the group in the page layout. Pinning the width afterwards gives every
    // file-format and automatics group the same width whatever its content.
    QGroupBox* group = AddGroup(page, pageLayout, title);
    group->setFixedWidth(BySize(689, 877));
    return group;
}

// Each call returns a new item, because a layout takes ownership of an item added to it and one
// item cannot sit in two places. The Jpeg and Png rows add several of them.
QSpacerItem* OptionsRowSpacer()
{
    // MinimumExpanding in width, with a 10-pixel minimum, lets the spacers take up free width. The
    // fixed 1-pixel height keeps them from adding to the row's height.
    return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// An unchecked box on the page, connected to anythingChanged.
QCheckBox* OptionsCheckBox(HDROptionsWindow* window, QWidget* page, const QString& text, const QString& tip)
{
    auto* box = new QCheckBox(text, page);
    SetTip(box, tip);
    // toggled is emitted for setChecked as well as for clicks, so loading a stored value that
    // changes the box's state also emits anythingChanged. The program page connects some boxes to
    // clicked instead, which only user clicks emit.
    QObject::connect(box, &QCheckBox::toggled, window, &HDROptionsWindow::anythingChanged);
    return box;
}
} // namespace

// The groups stack in the order they are added: quality, HDR, tone mapping, luminance. The
// quality, HDR and tone-mapping groups are created hidden, so of these four only the luminance
// group shows from this code.
void HDROptionsWindow::buildCalcPage()
{
    // MakePage fills this layout pointer, and every group builder below adds into it, so MakePage
    // has to run before any of them.
    QVBoxLayout* page = nullptr;
    m_pCalcPage = MakePage("properties_calc", &page);
    buildCalcQualityGroup(page);
    buildCalcHdrGroup(page);

    QGroupBox* toneMapping = AddGroup(m_pCalcPage, page, tr("Tonemapping Optionen"));
    auto* toneContent = new QVBoxLayout(toneMapping);
    BeginContent(toneContent);
    m_pTM3dRSlider = MakeSlider(m_pCalcPage, tr("Iterationen"), tr("keine"), tr("maximal"), " ", 0, 20, 1,
                                "stop:0 #1f1f1f, stop:1 #dfdfdf", 0);
    SetTip(m_pTM3dRSlider, tr("Tooltip Options m_pTM3dRSlider"));
    toneContent->addWidget(m_pTM3dRSlider);
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
    // Hiding the group keeps its slider alive and connected, so code that reads or sets
    // m_pTM3dRSlider still works while the user cannot see it.
    toneMapping->setVisible(false);

    buildCalcLuminanceGroup(page);
}

// Builds a warning label above a single row: two sliders, a preview label and a column of six
// sample-rate buttons, with 56 pixels of space to the right of the column.
void HDROptionsWindow::buildCalcQualityGroup(QVBoxLayout* page)
{
    m_pQualityGroup = AddGroup(m_pCalcPage, page, tr("Qualität"));
    auto* content = new QHBoxLayout(m_pQualityGroup);
    BeginContent(content);
    auto* column = new QVBoxLayout();
    content->addLayout(column);
    content->addSpacing(56);
    column->addWidget(new QLabel(tr("Warnung CalcOptions"), m_pCalcPage), 0, Qt::AlignLeft);
    // A blank label pinned to 10 by 6 pixels gives a fixed vertical gap under the warning text.
    auto* gap = new QLabel(" ", m_pCalcPage);
    gap->setFixedSize(10, 6);
    column->addWidget(gap);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    auto* sliders = new QVBoxLayout();
    row->addLayout(sliders);
    const QString grey = "stop:0 #3f3f3f, stop:1 #bfbfbf";
    m_pQualitySlider = MakeSlider(m_pCalcPage, tr("Berechnungsqualität"), tr("-"), tr("+"), "%", 1, 200, 5, grey, 100);
    SetTip(m_pQualitySlider, tr("m_pQualitySlider"));
    m_pSuperquadricSlider = MakeSlider(m_pCalcPage, tr("Superquadrik"), tr("-"), tr("+"), "%", 1, 100, 5, grey, 50);
    SetTip(m_pSuperquadricSlider, tr("m_pSuperquadricSlider"));
    // Both sliders report to the same qualityChanged slot, and the connection passes no hint of
    // which one moved.
    for (HDRSlider* slider : {m_pQualitySlider, m_pSuperquadricSlider}) {
        sliders->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    }
    row->addSpacing(10);
    // MakePreviewLabel takes width, then height, as the gray preview below shows by passing
    // width() and height(). This preview is square.
    m_pQualityLabel = MakePreviewLabel(m_pCalcPage, 101, 101);
    SetTip(m_pQualityLabel, tr("m_pQualityLabel"));
    row->addWidget(m_pQualityLabel);
    row->addSpacing(10);

    auto* rates = new QVBoxLayout();
    rates->setSpacing(1);
    row->addLayout(rates);
    auto* rateTitle = new QLabel(tr("Abtastrate"), m_pCalcPage);
    rateTitle->setFixedSize(160, 18);
    rates->addWidget(rateTitle, 0, Qt::AlignTop);
    // Pointers to the member pointers let one loop create each button and store it in its member.
    // Entry i here pairs with texts[i], so both arrays must keep the same order and length.
    QPushButton** buttons[] = {&m_pSampleRateLowButton,  &m_pSampleRateNormalButton,  &m_pSampleRateHighButton,
                               &m_pSampleRateUltraButton, &m_pSampleRateExtremeButton, &m_pSampleRateUltimateButton};
    const QString texts[] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra"), tr("extrem"), tr("ultimativ")};
    // The bound 6 is the length of both arrays. Adding a rate means growing both arrays and this
    // bound together.
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(texts[i], m_pCalcPage);
        *buttons[i] = button;
        // All six are checkable and share sampleRateClicked. No exclusive button group is made
        // here, so checking one button does not by itself uncheck the others.
        button->setCheckable(true);
        button->setFixedSize(160, 18);
        // Every rate button gets the same tip text.
        SetTip(button, tr("Tooltip Abtastrate low"));
        rates->addWidget(button, 0, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
    }
    // The two top rates are created and connected like the others, only made flat and hidden. Code
    // that checks or reads them keeps working.
    for (QPushButton* hidden : {m_pSampleRateExtremeButton, m_pSampleRateUltimateButton}) {
        hidden->setFlat(true);
        hidden->setVisible(false);
    }
    // The whole quality group is hidden too, with all its widgets still built and connected.
    m_pQualityGroup->setVisible(false);
}

// Builds a row with the blur-mode combo, then a one-pixel divider line, then a row with the
// exposure-curve slider beside its preview label.
void HDROptionsWindow::buildCalcHdrGroup(QVBoxLayout* page)
{
    m_pHdrGroup = AddGroup(m_pCalcPage, page, tr("HDR Optionen"));
    auto* content = new QVBoxLayout(m_pHdrGroup);
    BeginContent(content);
    auto* blurRow = new QHBoxLayout();
    blurRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    content->addLayout(blurRow);
    m_pBlurModeLabel = MakeLabel(m_pCalcPage, tr("Glättungsmodus"), 160);
    blurRow->addWidget(m_pBlurModeLabel);
    m_pBlurModeComboBox = MakeCombo(m_pCalcPage, 150);
    // Each item's data equals its index, 0 to 3.
    m_pBlurModeComboBox->addItem(tr("Linear"), 0);
    m_pBlurModeComboBox->addItem(tr("Bilinear"), 1);
    m_pBlurModeComboBox->addItem(tr("Trilinear"), 2);
    m_pBlurModeComboBox->addItem(tr("Quadlinear"), 3);
    SetTip(m_pBlurModeComboBox, tr("m_pBlurModeComboBox"));
    blurRow->addWidget(m_pBlurModeComboBox);
    // currentIndexChanged also fires when the index is changed in code, so restoring a saved mode
    // emits anythingChanged as well.
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    content->addSpacing(5);
    // The divider is a bare widget, one pixel high, drawn only by its style-sheet border.
    auto* line = new QWidget(m_pCalcPage);
    line->setFixedHeight(1);
    line->setStyleSheet(
        GUI::StyleTheme().applyStylePlaceholders("border: 1px solid #STYLE_BORDERCOLOR+3;", GUI::eSTYLE_ALLGROUPS));
    content->addWidget(line);
    content->addSpacing(5);

    auto* optimizeRow = new QHBoxLayout();
    content->addLayout(optimizeRow);
    m_pOptimizeSlider = MakeSlider(m_pCalcPage, tr("Belichtungskurve"), "-", "+", "%", -100, 100, 5,
                                   "stop:0 #0f0f0f, stop:1 #efefef", 0);
    SetTip(m_pOptimizeSlider, tr("m_pOptimizeSlider"));
    optimizeRow->addWidget(m_pOptimizeSlider);
    connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
    optimizeRow->addSpacing(10);
    // This preview is 101 by 51 pixels, half the height of the square previews on this page.
    m_pOptimizeLabel = MakePreviewLabel(m_pCalcPage, 101, 51);
    SetTip(m_pOptimizeLabel, tr("m_pOptimizeLabel"));
    optimizeRow->addWidget(m_pOptimizeLabel);
    m_pHdrGroup->setVisible(false);
}

// Unlike the quality, HDR and tone-mapping groups, this group is not hidden here. It holds a
// preset combo, three channel sliders, and two previews with an arrow between them.
void HDROptionsWindow::buildCalcLuminanceGroup(QVBoxLayout* page)
{
    m_pLuminanceGroup = AddGroup(m_pCalcPage, page, tr("Luminanzkonvertierung"));
    auto* content = new QVBoxLayout(m_pLuminanceGroup);
    BeginContent(content);

    auto* presetRow = new QHBoxLayout();
    presetRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    content->addLayout(presetRow);
    m_pLuminancePresetsLabel = MakeLabel(m_pCalcPage, tr("Voreinstellungen"), 160);
    presetRow->addWidget(m_pLuminancePresetsLabel);
    m_pLuminancePresetsComboBox = MakeCombo(m_pCalcPage, 150);
    // Item data is not the index. "Benutzer" carries -1, and SDTV at index 2 carries 3 while HDTV
    // at index 3 carries 2. Preset code must therefore read itemData, not currentIndex.
    m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
    m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
    m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
    m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
    SetTip(m_pLuminancePresetsComboBox, tr("m_pLuminancePresetsComboBox"));
    presetRow->addWidget(m_pLuminancePresetsComboBox);
    // A preset pick reports to luminancePresetSelected rather than to anythingChanged.
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);

    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    content->addLayout(row);
    auto* sliders = new QVBoxLayout();
    row->addLayout(sliders);
    m_pLuminanceRSlider =
        MakeSlider(m_pCalcPage, tr("Rot"), QString(), QString(), "%", 0, 100, 5, "stop:0 #080000, stop:1 #f80000", 50);
    SetTip(m_pLuminanceRSlider, tr("m_pLuminanceRSlider"));
    m_pLuminanceGSlider =
        MakeSlider(m_pCalcPage, tr("Grün"), QString(), QString(), "%", 0, 100, 5, "stop:0 #000800, stop:1 #00f800", 50);
    SetTip(m_pLuminanceGSlider, tr("m_pLuminanceGSlider"));
    m_pLuminanceBSlider =
        MakeSlider(m_pCalcPage, tr("Blau"), QString(), QString(), "%", 0, 100, 5, "stop:0 #000008, stop:1 #0000f8", 50);
    SetTip(m_pLuminanceBSlider, tr("m_pLuminanceBSlider"));
    // All three channel sliders share luminanceSliderUpdated, so that slot receives no channel
    // from the connection.
    for (HDRSlider* slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) {
        sliders->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
    }
    row->addSpacing(10);
    m_pLuminanceColorLabel = MakePreviewLabel(m_pCalcPage, 101, 101);
    SetTip(m_pLuminanceColorLabel, tr("m_pLuminanceColorLabel"));
    row->addWidget(m_pLuminanceColorLabel);
    row->addSpacing(10);
    m_pLuminanceArrowLabel = new QLabel(m_pCalcPage);
    // QIcon::fromTheme returns a null icon when the theme lacks the name, and the label then shows
    // no arrow.
    m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme("PfeilRechts").pixmap(32, 16));
    // The 32 by 16 pixmap sits centred and unscaled in a 34 by 101 label. It keeps its own size
    // and lines up with the middle of the 101-pixel-high previews.
    m_pLuminanceArrowLabel->setFixedSize(34, 101);
    m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
    m_pLuminanceArrowLabel->setScaledContents(false);
    row->addWidget(m_pLuminanceArrowLabel);
    row->addSpacing(10);
    // width() and height() are read before any layout pass has run. They therefore return the size
    // MakePreviewLabel left on the colour label, so both previews match.
    m_pLuminanceGrayLabel =
        MakePreviewLabel(m_pCalcPage, m_pLuminanceColorLabel->width(), m_pLuminanceColorLabel->height());
    SetTip(m_pLuminanceGrayLabel, tr("m_pLuminanceGrayLabel"));
    row->addWidget(m_pLuminanceGrayLabel);
}

// Stacks three fixed-width groups: Jpeg with a quality slider and two checkboxes, then Tiff and
// Png, each with a compression combo, and Png also with an interlace checkbox.
void HDROptionsWindow::buildFileFormatPage()
{
    QVBoxLayout* page = nullptr;
    m_pFileFormatPage = MakePage("properties_fileformat", &page);

    QGroupBox* jpeg = AddFixedWidthOptionsGroup(m_pFileFormatPage, page, tr("Jpeg"));
    auto* jpegContent = new QVBoxLayout(jpeg);
    BeginContent(jpegContent);
    auto* jpegRow = new QHBoxLayout();
    jpegContent->addLayout(jpegRow);
    m_pJpegQualitySlider = MakeSlider(m_pFileFormatPage, tr("Qualität"), tr("kleine Datei"), tr("hoch"), "%", 10,
                                      100, 1, "stop:0 #bf3f3f, stop:1 #3fbf3f", 95);
    SetTip(m_pJpegQualitySlider, tr("Tooltip jpg qualität"));
    jpegRow->addWidget(m_pJpegQualitySlider);
    connect(m_pJpegQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    // The spacers before, between and after the checkboxes share the row's free width, which keeps
    // the checkboxes spread across the fixed group width.
    jpegRow->addItem(OptionsRowSpacer());
    // Both Jpeg checkboxes come from OptionsCheckBox, so they start unchecked and report through
    // toggled.
    m_pJpegOptimizeCheckBox =
        OptionsCheckBox(this, m_pFileFormatPage, tr("Optimiertes Jpeg"), tr("Tooltip Jpeg optimize"));
    jpegRow->addWidget(m_pJpegOptimizeCheckBox);
    jpegRow->addItem(OptionsRowSpacer());
    m_pJpegProgressiveCheckBox =
        OptionsCheckBox(this, m_pFileFormatPage, tr("Progressive Jpeg speichern"), tr("Tooltip Jpeg progressive"));
    jpegRow->addWidget(m_pJpegProgressiveCheckBox);
    jpegRow->addItem(OptionsRowSpacer());

    QGroupBox* tiff = AddFixedWidthOptionsGroup(m_pFileFormatPage, page, tr("Tiff"));
    auto* tiffContent = new QHBoxLayout(tiff);
    BeginContent(tiffContent);
    m_pTiffCompressionLabel = MakeLabel(m_pFileFormatPage, tr("Kompression"), 120);
    tiffContent->addWidget(m_pTiffCompressionLabel);
    m_pTiffCompressionComboBox = MakeCombo(m_pFileFormatPage, 200);
    // addItems stores no item data, so the chosen compression is only the index, from 0 for
    // uncompressed to 3 for LZW. Reordering these strings changes what a stored index means.
    m_pTiffCompressionComboBox->addItems({tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")});
    SetTip(m_pTiffCompressionComboBox, tr("Tooltip Fileformat Tif Compression Type"));
    tiffContent->addWidget(m_pTiffCompressionComboBox);
    connect(m_pTiffCompressionComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    QGroupBox* png = AddFixedWidthOptionsGroup(m_pFileFormatPage, page, tr("Png"));
    auto* pngContent = new QHBoxLayout(png);
    BeginContent(pngContent);
    m_pPngCompressionLabel = MakeLabel(m_pFileFormatPage, tr("Kompression"), 120);
    pngContent->addWidget(m_pPngCompressionLabel);
    m_pPngCompressionComboBox = MakeCombo(m_pFileFormatPage, 200);
    // Same scheme as Tiff: the index is the value, and 0 means uncompressed.
    m_pPngCompressionComboBox->addItems({tr("nicht komprimiert"), tr("png compress schnell"),
                                         tr("png compress normal"), tr("png compress maximal")});
    SetTip(m_pPngCompressionComboBox, tr("Tooltip Fileformat Png Compression Type"));
    pngContent->addWidget(m_pPngCompressionComboBox);
    connect(m_pPngCompressionComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // Each spacer is a new item, since the layout takes ownership of what it is given.
    pngContent->addItem(OptionsRowSpacer());
    m_pPngInterlacedCheckBox =
        OptionsCheckBox(this, m_pFileFormatPage, tr("Interlaced"), tr("Tooltip png interlace"));
    pngContent->addWidget(m_pPngInterlacedCheckBox);
    pngContent->addItem(OptionsRowSpacer());
}

// Of the five groups added, only the safety-prompt group is left visible. The others are built,
// filled where they have widgets, and hidden, so their widgets still exist for code that reads
// them.
void HDROptionsWindow::buildAutomaticsPage()
{
    QVBoxLayout* page = nullptr;
    m_pAutomaticsPage = MakePage("properties_automatics", &page);

    QGroupBox* first = AddFixedWidthOptionsGroup(m_pAutomaticsPage, page, tr("Primäre Anzeige"));
    auto* firstContent = new QHBoxLayout(first);
    BeginContent(firstContent);
    m_pAutoFirstImageLabel = MakeLabel(m_pAutomaticsPage, tr("Erste Bildanzeige:"), 150);
    firstContent->addWidget(m_pAutoFirstImageLabel);
    m_pAutoFirstImageComboBox = MakeCombo(m_pAutomaticsPage, BySize(200, 280));
    m_pAutoFirstImageComboBox->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
    SetTip(m_pAutoFirstImageComboBox, tr("Tooltip AutoFirstImage ComboBox"));
    firstContent->addWidget(m_pAutoFirstImageComboBox);
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    first->setVisible(false);

    QGroupBox* safety = AddFixedWidthOptionsGroup(m_pAutomaticsPage, page, tr("Sicherheitsabfragen"));
    auto* safetyContent = new QVBoxLayout(safety);
    BeginContent(safetyContent);
    // A spacing of 12 separates the stacked checkboxes. The undo and saving groups use the same
    // value.
    safetyContent->setSpacing(12);
    m_pAutoSafeBoxCheckBox = OptionsCheckBox(this, m_pAutomaticsPage, tr("Sicherheitsabfragen immer anzeigen"),
                                             tr("Tooltip Sicherheitsabfragen CheckBox"));
    safetyContent->addWidget(m_pAutoSafeBoxCheckBox);
    m_pAutoInfoBoxCheckBox = OptionsCheckBox(this, m_pAutomaticsPage, tr("Informationsdialoge immer anzeigen"),
                                             tr("Tooltip Informationsdialoge CheckBox"));
    safetyContent->addWidget(m_pAutoInfoBoxCheckBox);

    QGroupBox* undo = AddFixedWidthOptionsGroup(m_pAutomaticsPage, page, tr("automatische Undo-Punkte"));
    auto* undoContent = new QVBoxLayout(undo);
    BeginContent(undoContent);
    undoContent->setSpacing(12);
    m_pAutoUndoRAWCheckBox =
        OptionsCheckBox(this, m_pAutomaticsPage, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"),
                        tr("Tooltip AutoUndoRAW CheckBox"));
    m_pAutoUndoHDRpaintCheckBox =
        OptionsCheckBox(this, m_pAutomaticsPage, tr("automatischen Undo-Punkt vor dem HDR-Painter"),
                        tr("Tooltip AutoUndoHDRpaint CheckBox"));
    m_pAutoUndoStencilCheckBox =
        OptionsCheckBox(this, m_pAutomaticsPage, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                        tr("Tooltip AutoUndoStencil CheckBox"));
    m_pAutoUndoSelectivePaintCheckBox =
        OptionsCheckBox(this, m_pAutomaticsPage, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                        tr("Tooltip AutoUndoSelectivePaint CheckBox"));
    m_pAutoUndoColorModuleCheckBox =
        OptionsCheckBox(this, m_pAutomaticsPage, tr("automatischen Undo-Punkt vor dem Farbmodul"),
                        tr("Tooltip AutoUndoColorModule CheckBox"));
    // Each undo checkbox is hidden on its own as well as through its hidden group. Showing the
    // group alone would therefore not reveal them; each box needs its own setVisible(true).
    for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                           m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox}) {
        undoContent->addWidget(box);
        box->setVisible(false);
    }
    undo->setVisible(false);

    QGroupBox* preparation = AddFixedWidthOptionsGroup(m_pAutomaticsPage, page, tr("Bildvorbereitung"));
    auto* preparationContent = new QHBoxLayout(preparation);
    BeginContent(preparationContent);
    m_pAutoRawDevOnImportCheckBox =
        OptionsCheckBox(this, m_pAutomaticsPage, tr("Bildvorbereitung bei Import anzeigen"),
                        tr("Tooltip BildvorbereitungImport CheckBox"));
    preparationContent->addWidget(m_pAutoRawDevOnImportCheckBox);
    preparation->setVisible(false);

    QGroupBox* saving = AddFixedWidthOptionsGroup(m_pAutomaticsPage, page, tr("Bildspeicherung"));
    auto* savingContent = new QVBoxLayout(saving);
    BeginContent(savingContent);
    savingContent->setSpacing(12);
    saving->setVisible(false);
}
