#pragma once
// The record beside one operator's parameter page: the page's widgets by
// kind, each kind in catalogue order. The stack editor finds the widget that
// sent a signal here and derives the operator's parameter slot from its kind
// and index. The record owns only its arrays; the widgets belong to the page.
#include <QVarLengthArray>

class HDRPositionPicker;
class HDRSlider;
class QPushButton;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
} // namespace GUI

// Room for this many widgets of a kind inside the record: more than any page
// of the catalogue has of one kind, so building a page allocates nothing for
// its record, and small enough that the records of all pages stay small (a
// page with more widgets of a kind keeps them on the heap).
constexpr int PP_PAGE_INLINE_WIDGETS = 12;

template <typename T>
using PageWidgets = QVarLengthArray<T*, PP_PAGE_INLINE_WIDGETS>;

struct SParameterPage
{
    PageWidgets<GUI::CComboBox> vpComboBoxes;
    PageWidgets<GUI::CDoubleSpinBox> vpOpacitySpinBoxes; // same index as its combo box
    PageWidgets<HDRSlider> vpSliders;
    PageWidgets<QPushButton> vpTextureButtons; // texture sliders only: not a slider index
    PageWidgets<HDRSlider> vpTextureSliders;   // the slider of each texture button, same index
    PageWidgets<HDRPositionPicker> vpPositionPickers;
    PageWidgets<HDRPositionPicker> vpLinePickers;
    PageWidgets<HDRPositionPicker> vpColorPickers;
    PageWidgets<HDRPositionPicker> vpSplinePickers;
    PageWidgets<HDRPositionPicker> vpGeometryPickers;
    // Same indices as vpGeometryPickers; null where the element is not shown.
    PageWidgets<QPushButton> vpGeometryEditButtons;
    PageWidgets<QPushButton> vpGeometryCopyButtons;
    PageWidgets<QPushButton> vpGeometryPasteButtons;
    PageWidgets<QPushButton> vpGeometryClearButtons;
};
