#pragma once
// The text of the add-on information box: the packages the start accepted
// or rejected, then the imports and removals of this run that wait for a
// restart. Rich text; names from packages are escaped.
#include "AddonPackages.h"

#include <QString>
#include <QStringList>

// A slot is shown when the start accepted it or gave it a status.
bool AddonIsShown(const SAddonInfo& info);
int AddonShownCount(const AddonTable& table);

QString AddonInformationText(const AddonTable& table, const QStringList& activations,
                             const QStringList& deactivations);
