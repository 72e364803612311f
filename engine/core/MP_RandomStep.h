#pragma once
// One step of the engine's global random generator (MP_Random) whose output
// becomes the new seed: seed = ((seed * 214013 + 2531011) >> 16) & 0x7fff.
// A batch run takes one step per image, so each image draws other numbers.
void MP_AdvanceRandom();
