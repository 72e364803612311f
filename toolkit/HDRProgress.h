#pragma once
// The progress service of long operations. An operation constructs an
// HDRProgressThread on its stack (the current progress object while it lives),
// registers its step ids, reports fractions and messages through the free
// functions below (and the engine's ProgressUpdate/ProgressStepFraction), and
// lets the object end. The overall fraction weights each registered step.
// Reports that are not for the current object's steps are dropped; with the
// progress display switched off in the options everything here is a no-op.
//
// Test seam: ProgressSetMessageSink receives every message exactly as it goes
// to the progress window, with the overall fraction, ProgressSetTitleSink
// every title; they change nothing else.
#include "engine/core/MP_Progress.h"

#include <QMetaType>
#include <QString>

#include <functional>

typedef float f32;

// One message for the progress window. A fraction of -1 means none.
struct SMessage
{
    int iStepId = 0;
    QString strText;
    int iType = 0; // 0 information, 1 warning, 2 error
    float fProgress = -1.0f;
    // A warning the user has to read (see ProgressWarningToBeRead).
    bool bToBeRead = false;
};
Q_DECLARE_METATYPE(SMessage)

struct SProgressStep
{
    int iStepId = 0;
    float fProgress = 0.0f;
};

class HDRProgressThread;

// Registers a step of the current object; a lock with a non-zero low byte
// closes the list after this id.
void ProgressRegisterStep(int stepId, int lock);
void ProgressMessage(int stepId, const QString& text, int type);
void ProgressSendMessage(int stepId, const QString& text, int type, float fraction);
// A warning (type 1) the user has to read: a progress object that holds for
// such warnings waits for the continue button at its end, as after an error.
void ProgressWarningToBeRead(int stepId, const QString& text);
void ProgressSetTitle(const QString& title);
void ProgressFinish(HDRProgressThread* progress);
void ProgressFinishCurrent();
float ProgressStepWeight(int stepId);

// The call passes when the display is on, a current object exists and the
// engine's video filter lets the step through.
bool ProgressPassesStepFilter(int stepId);

// True while a progress object is current (whatever the display setting).
bool ProgressObjectExists();
// Ends the error wait of the current object as its continue button would:
// a program that is being closed never waits for a click.
void ProgressEndErrorWait();

// Display setting: 0 off, 1 after 500 ms, 2 after 1000 ms, 3 the caller's delay.
bool ProgressDisplayOff();
// The window delay the display setting makes of the caller's delay.
int ProgressDisplayDelay(int callerDelay);

using ProgressMessageSink = std::function<void(const SMessage& message, float overall)>;
// An empty sink switches recording off.
void ProgressSetMessageSink(ProgressMessageSink sink);
using ProgressTitleSink = std::function<void(const QString& title)>;
void ProgressSetTitleSink(ProgressTitleSink sink);
