/*
 * Builds SMessageBoxFacts from each request the dialog seam hands over and appends them to boxes
 * in the order the boxes come; the constructor installs the responder and the destructor replaces
 * it with an empty one.
 */
#pragma once
// Answers every message box while the object lives and keeps what the user
// would have seen of each box, taken while the box still exists.
#include "toolkit/GUI_DialogSeam.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <vector>

struct SMessageBoxFacts
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString styleSheet;
    bool staysOnTop = false;
};

class MessageBoxFactsRecorder
{
public:
    explicit MessageBoxFactsRecorder(bool accept = false)
    {
        GUI::SetDialogResponder([this, accept](const GUI::SDialogRequest& request) {
            SMessageBoxFacts facts;
            facts.title = request.title;
            facts.text = request.text;
            // A request whose widget is not a QMessageBox keeps only its title and text; icon,
            // buttons and the other fields stay at their defaults.
            if (auto* box = qobject_cast<QMessageBox*>(request.widget)) {
                facts.icon = box->icon();
                for (QAbstractButton* button : box->buttons())
                    facts.buttons << button->text();
                // Empty when the box has no default button.
                facts.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                facts.styleSheet = box->styleSheet();
                facts.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            }
            boxes.push_back(facts);
            // Every box gets the one answer chosen at construction, false unless asked otherwise.
            return GUI::SDialogAnswer(accept);
        });
    }
    ~MessageBoxFactsRecorder() { GUI::SetDialogResponder({}); }
    MessageBoxFactsRecorder(const MessageBoxFactsRecorder&) = delete;
    MessageBoxFactsRecorder& operator=(const MessageBoxFactsRecorder&) = delete;

    std::vector<SMessageBoxFacts> boxes;
};
