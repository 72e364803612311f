#pragma once
// The widget conventions every page of the options dialog follows: tool-tip
// form, screen classes, groups, combo boxes, line edits, spin boxes, sliders
// and preview labels.
#include <QString>

class HDRSlider;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

namespace OptionsWidgets {
// A screen at least 3840 pixels wide.
bool WideScreen();
int BySize(int normal, int wide);
// Sets "<H4><p>" + text + "</p></H4><p></p>"; the caller translates the key.
void SetTip(QWidget* widget, const QString& text);
// A page without parent: vertical layout, margins 1, fixed size.
QWidget* MakePage(const QString& objectName, QVBoxLayout** layout);
// A group with a translated title added to the page; wide screens get the
// 20 px font.
QGroupBox* AddGroup(QWidget* page, QVBoxLayout* pageLayout, const QString& title);
// Aligns the group's content layout left and vertically centred and, on a
// wide screen, begins it with 12 px of spacing.
void BeginContent(QBoxLayout* content);
GUI::CComboBox* MakeCombo(QWidget* page, int width);
GUI::CLineEdit* MakeLineEdit(QWidget* page);
GUI::CDoubleSpinBox* MakeSpinBox(QWidget* page, int width, int decimals, double minimum, double maximum,
                                 double step, const QString& suffix);
HDRSlider* MakeSlider(QWidget* page, const QString& title, const QString& left, const QString& right,
                      const QString& unit, int minimum, int maximum, int step, const QString& gradient,
                      int resetValue);
// A label of fixed size with the inset frame on the dark preview background.
QLabel* MakePreviewLabel(QWidget* page, int width, int height);
// Total size in GB of the drive that holds the per-user folder; -1 when unknown.
double UserDriveTotalGB();
// A label of fixed width.
QLabel* MakeLabel(QWidget* page, const QString& text, int width);
} // namespace OptionsWidgets
