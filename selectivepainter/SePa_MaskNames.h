#pragma once
// The initial display names of every subtype slot, by type and slot position.
#include <QString>

#include <vector>

std::vector<QString> SePa_InitialMaskNames(int type);
