/*
 * Builders for the widgets of the options pages, sized by screen width: a width of 3840 or more
 * counts as wide and gets taller controls, 20px group titles and extra spacing. MakePage creates a
 * page and hands back its layout through the pointer argument. AddGroup appends group boxes to
 * that layout, and the other builders parent their widgets to the page. UserDriveTotalGB reports
 * the size of the drive holding the user folder, which the page defaults use to size the undo
 * safety margin.
 */
#include "HDROptionsWidgets.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"
#include "toolkit/Helper_UserFolder.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace OptionsWidgets {
bool WideScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

int BySize(int normal, int wide)
{
    return WideScreen() ? wide : normal;
}

void SetTip(QWidget* widget, const QString& text)
{
    // Wraps the text in an HTML heading and paragraph, followed by an empty paragraph.
    widget->setToolTip("<H4><p>" + text + "</p></H4><p></p>");
}

QWidget* MakePage(const QString& objectName, QVBoxLayout** layout)
{
    auto* page = new QWidget();
    page->setObjectName(objectName);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(1, 1, 1, 1);
    // With a fixed size constraint, the page takes the size its layout asks for and cannot be
    // resized beyond it.
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    *layout = pageLayout;
    return page;
}

QGroupBox* AddGroup(QWidget* page, QVBoxLayout* pageLayout, const QString& title)
{
    auto* group = new QGroupBox(title, page);
    if (WideScreen())
        group->setStyleSheet("QGroupBox { font: 20px; }");
    pageLayout->addWidget(group);
    return group;
}

void BeginContent(QBoxLayout* content)
{
    content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (WideScreen())
        content->addSpacing(12);
}

GUI::CComboBox* MakeCombo(QWidget* page, int width)
{
    auto* combo = new GUI::CComboBox(page);
    combo->setFixedWidth(width);
    if (WideScreen())
        combo->setFixedHeight(32);
    return combo;
}

GUI::CLineEdit* MakeLineEdit(QWidget* page)
{
    auto* edit = new GUI::CLineEdit(1, QString(), page);
    edit->setText(QString());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

GUI::CDoubleSpinBox* MakeSpinBox(QWidget* page, int width, int decimals, double minimum, double maximum,
                                 double step, const QString& suffix)
{
    auto* spin = new GUI::CDoubleSpinBox(page);
    spin->setFixedHeight(BySize(24, 32));
    spin->setFixedWidth(width);
    spin->setAlignment(Qt::AlignCenter);
    spin->setAccelerated(true);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setSuffix(suffix);
    return spin;
}

HDRSlider* MakeSlider(QWidget* page, const QString& title, const QString& left, const QString& right,
                      const QString& unit, int minimum, int maximum, int step, const QString& gradient,
                      int resetValue)
{
    auto* slider = new HDRSlider(page, title, left, right, unit, minimum, maximum, step, 1, true, gradient, false, 1);
    slider->setDefaultValue(resetValue);
    const int screen = MP_UI_GetScreenWidth();
    // Widths step with the screen: 3840 gives 250 + 50 = 300, 2560 gives 250 + 33 = 283, and
    // anything smaller gives 250 + 16 = 266.
    const int s = screen >= 3840 ? 150 : (screen >= 2560 ? 100 : 50);
    slider->setFixedWidth(250 + s / 3);
    return slider;
}

QLabel* MakePreviewLabel(QWidget* page, int width, int height)
{
    auto* label = new QLabel(page);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    const QString style = QString("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                                  "background: rgb(%1,%1,%1);")
                              .arg(46, 0, 10, QLatin1Char(' '));
    label->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(style, GUI::eSTYLE_ALLGROUPS));
    return label;
}

double UserDriveTotalGB()
{
    // The folder is where the options are written anyway; a folder that does
    // not exist yet has no drive to ask about.
    Helper::MakeUserFolder();
    // Starts at -1, so if the call leaves it unset the result is negative, which setPageDefaults
    // treats as an unknown size.
    double total = -1.0;
    double available = -1.0;
    MP_UI_GetDiskSpace(Helper::UserFolder().toLocal8Bit().constData(), &total, &available);
    return total;
}

QLabel* MakeLabel(QWidget* page, const QString& text, int width)
{
    auto* label = new QLabel(text, page);
    label->setFixedWidth(width);
    return label;
}
} // namespace OptionsWidgets
