#pragma once
// What the series asks of the windows above it (the model sits below the
// widgets). The main window installs its host; without one the defaults
// below answer: no usage events, no docks, real-time mode on, no import
// application, and an unrecoverable allocation failure ends the program.

#include <QString>

class ISeriesHost
{
public:
    virtual ~ISeriesHost() = default;
    // The usage-event hook.
    virtual void trackEvent(const QString& eventId) { (void)eventId; }
    // The usage statistics' largest image loaded (width x height).
    virtual void largestImageLoaded(qint64 pixels) { (void)pixels; }
    // A result calculation starts (outside video processing): the window
    // enables saving the project, counts, clears the timeline selection and
    // refreshes its title.
    virtual void calculationStarting() {}
    virtual void applyPendingFitToScreen() {}
    virtual void refreshCompareDock() {}
    // The exposure dock's weight preset index; -1 without the dock.
    virtual int exposureWeightPreset() const { return -1; }
    virtual bool realTimeMode() const { return true; }
    // The application that handed the images to the program ("" when none).
    virtual QString importApplication() const { return QString(); }
    // The result buffers cannot be had: the window shows "Kritischer Fehler"
    // and ends the program with exit code -1. The default does the same
    // without a window.
    virtual void criticalOutOfMemory();
};

// The installed host (never null: the defaults when none is installed).
ISeriesHost* SeriesHost();
void SetSeriesHost(ISeriesHost* host);
