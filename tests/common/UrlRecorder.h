#pragma once
// Records every page and file the program asks the system to open while the
// object lives; nothing is started.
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
            return true;
        });
    }
    ~UrlRecorder() { GUI::SetUrlOpener({}); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    std::vector<QUrl> urls;
};
