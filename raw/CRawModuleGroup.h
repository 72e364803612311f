#pragma once
// One of the eleven collapsible groups of the RAW controls panel; it knows the
// ids of the controls it holds, in order.
#include "toolkit/HDRCollapsible.h"

#include <QVarLengthArray>

class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent) : HDRCollapsible(parent) {}

    // The id joins the list, the widget the layout (hidden while collapsed).
    void AddControl(QWidget* control, int controlId);

    QVarLengthArray<int, 256> m_ControlIds;
};
