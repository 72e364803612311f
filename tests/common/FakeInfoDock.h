#pragma once
// Stands in for the main window's info dock: keeps the current and the saved
// text and shows the current one in a text browser; registered while it lives.
#include "toolkit/GUI_AppLinks.h"

#include <QTextBrowser>

class FakeInfoDock : public GUI::IInfoDock
{
public:
    FakeInfoDock() { GUI::SetInfoDock(this); }
    ~FakeInfoDock() override { GUI::ClearInfoDock(this); }
    FakeInfoDock(const FakeInfoDock&) = delete;
    FakeInfoDock& operator=(const FakeInfoDock&) = delete;

    void setInfoText(const QString& text) override
    {
        current = text;
        browser.setHtml(text);
    }
    QString infoHtml() const override { return browser.toHtml(); }
    QWidget* infoDockWidget() override { return &browser; }
    void saveCurrentText() override { saved = current; }
    QString savedText() const override { return saved; }

    QString current = "unset";
    QString saved;
    QTextBrowser browser;
};
