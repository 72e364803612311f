#pragma once
// What every control of the RAW adjust window carries besides its widget: a
// copy of its descriptor, its group, a running id unique over the process and
// whether it is active for the current image. An inactive control never shows,
// however often its group opens.
#include <QWidget>

#include <utility>

class CRawModuleControlBase
{
public:
    CRawModuleControlBase();
    virtual ~CRawModuleControlBase() = default;
    CRawModuleControlBase(const CRawModuleControlBase&) = delete;
    CRawModuleControlBase& operator=(const CRawModuleControlBase&) = delete;

    // True only for separators; nothing asks it.
    virtual bool IsSeperator() const { return false; }

    bool m_bActive = false;
    // Taken from the process-wide counter, which only grows.
    int m_iId = -1;
    int m_iGroup = -1;
};

// Writes the line an inactive control leaves when asked to show itself.
void RawModuleLogHiddenControl(int id);

template <typename Widget, typename Desc>
class CRawModuleControl : public Widget, public CRawModuleControlBase
{
public:
    // The remaining arguments construct the widget.
    template <typename... WidgetArgs>
    CRawModuleControl(int group, const Desc& desc, WidgetArgs&&... widgetArgs)
        : Widget(std::forward<WidgetArgs>(widgetArgs)...), m_Desc(desc)
    {
        m_iGroup = group;
    }

    void setVisible(bool visible) override
    {
        if (visible && !m_bActive) {
            RawModuleLogHiddenControl(m_iId);
            Widget::setVisible(false);
            return;
        }
        Widget::setVisible(visible);
    }

    // The descriptor as it was when the control was made.
    Desc m_Desc;
};
