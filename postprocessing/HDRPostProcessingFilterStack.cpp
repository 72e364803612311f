// The chosen-filter area of the post-processing dock: the stack list with its
// commands, and the stack of parameter pages below it.
#include "HDRPostProcessingDockWidget.h"

#include "_QListWidget.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget*)
{
    m_pChoosenFilterBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pContentLayout->addWidget(m_pChoosenFilterBox);
    auto* boxLayout = new QVBoxLayout(m_pChoosenFilterBox);
    m_pStackList = new _QListWidget(this);
    boxLayout->addWidget(m_pStackList);

    m_pParameterStack = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pParameterStack);
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked() {}
