#pragma once
// While Qt destroys a window's children they still emit signals: a dock that
// hides reports its visibility, an edit that loses the focus ends its editing,
// every child reports that it is destroyed. A window whose destructor has
// begun must not receive them, or its slots run on a half-destroyed object.
// Windows cut these connections first thing in their destructor.
class QObject;

namespace GUI {
// Disconnects every signal of the receiver's children, at any depth, from the
// receiver (its slots and the functors it is the context of).
void DisconnectChildSignals(QObject* receiver);
} // namespace GUI
