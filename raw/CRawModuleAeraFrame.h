#pragma once
// The frame the three information sections of the RAW adjust window share: a
// collapsible section of the controls column's width whose inner widget folds
// away with it.
#include <QString>

class HDRCollapsible;
class QVBoxLayout;

// Titles the section, fixes its width and returns the layout of its inner widget.
QVBoxLayout* SetUpRawModuleAera(HDRCollapsible* aera, const QString& title);
// The extra width of the window's side columns: 50, 100 or 150 by screen class.
int RawModuleExtraWidth();
