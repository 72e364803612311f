#pragma once
// Records every page and file the program asks the system to open while the
// object lives; nothing is started. It can also play a system that has no
// program for what it is asked to open.
#include "toolkit/GUI_DialogSeam.h"

#include <QUrl>

#include <vector>

class UrlRecorder
{
public:
    UrlRecorder()
    {
        GUI::SetUrlOpener([this](const QUrl& url) {
            urls.push_back(url);
            return opens;
        });
    }
    ~UrlRecorder() { GUI::SetUrlOpener({}); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    std::vector<QUrl> urls;
    // False: the system has no program for what is opened (no browser, no viewer).
    bool opens = true;
};
