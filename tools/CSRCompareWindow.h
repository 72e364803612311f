#pragma once
// The super-resolution compare window; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

#include <QString>

#include <cstdint>

class ShortcutRegistry;

// What the comparison window shows: a title (zero-terminated), two images of
// three 16-bit channels with their sizes, and the view centre as fractions.
struct SSRCompareData
{
    const wchar_t* title = nullptr;
    const uint16_t* image1 = nullptr;
    int width1 = 0;
    int height1 = 0;
    const uint16_t* image2 = nullptr;
    int width2 = 0;
    int height2 = 0;
    float centreX = 0.0f;
    float centreY = 0.0f;
};

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);

    // Creates the window's shortcuts from the registry's group "SRCompareWindow".
    void CreateShortCuts(ShortcutRegistry* registry);

    // Takes what to compare; the window's own views come with its work, so
    // this keeps the record (title copied) and reports a closed window.
    int Show(const SSRCompareData& data);
    const SSRCompareData& shownData() const { return m_Shown; }
    const QString& shownTitle() const { return m_strShownTitle; }
    int shownCount() const { return m_iShownCount; }

private:
    SSRCompareData m_Shown;
    QString m_strShownTitle;
    int m_iShownCount = 0;
};
