#pragma once
// Records every message box, question and file dialog while the object lives
// and answers them: queued answers first, then the default answer. No dialog
// is shown.
#include "toolkit/GUI_DialogSeam.h"

#include <deque>
#include <functional>
#include <vector>

class DialogRecorder
{
public:
    DialogRecorder()
    {
        GUI::SetDialogResponder([this](const GUI::SDialogRequest& request) {
            requests.push_back(request);
            if (inspect)
                inspect(request);
            if (answers.empty())
                return defaultAnswer;
            GUI::SDialogAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~DialogRecorder() { GUI::SetDialogResponder({}); }
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    void QueueAccept(bool accept) { answers.push_back(GUI::SDialogAnswer{accept, {}, {}}); }
    void QueuePath(const QString& path) { answers.push_back(GUI::SDialogAnswer{true, path, {}}); }
    void QueuePaths(const QStringList& paths)
    {
        GUI::SDialogAnswer answer(true);
        answer.paths = paths;
        answers.push_back(answer);
    }

    // Sees each request while its dialog still exists (request.widget).
    std::function<void(const GUI::SDialogRequest&)> inspect;
    std::vector<GUI::SDialogRequest> requests;
    std::deque<GUI::SDialogAnswer> answers;
    GUI::SDialogAnswer defaultAnswer;
};
