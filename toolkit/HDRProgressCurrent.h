#pragma once
// The progress service's slot for the current progress object, shared by the
// free functions and HDRProgressThread.
class HDRProgressThread;

// Makes p current; false while another object is current.
bool ProgressMakeCurrent(HDRProgressThread* p);
// Frees the slot when p holds it.
void ProgressReleaseCurrent(HDRProgressThread* p);
