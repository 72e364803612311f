#pragma once
// One-shot input capture: while a pick (pipette, position) is armed, every
// click, key and drop for any widget of the application is first offered to
// the picking tool.
#include <QObject>

class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;
    // The capture has started.
    virtual void EnterGlobalState() = 0;
    // The capture has ended.
    virtual void LeaveGlobalState() = 0;
    // False: the event is consumed and the capture goes on. True: the pick is
    // finished and this event is delivered normally.
    virtual bool GlobalEventFilter(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT

public:
    // Deletes any current capture (without leaving its receiver), then
    // captures for this receiver and enters it.
    static void Install(IGlobalStateReceiver* receiver);
    // Deletes the current capture, if any; the receiver is not called.
    static void Remove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}

    IGlobalStateReceiver* m_pReceiver; // not owned
};

// The kind of pick in progress while a picking tool holds the capture: 4 the
// pipette, 0 a position; -1 when nothing is picked. Set by the picking tools,
// read by the preview label for its magnifier.
extern int g_iPickingMode;
