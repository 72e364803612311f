#pragma once
// The kernel speed table: one force-CPU flag per measured kernel, kept in
// "kernel.ini" in the per-user folder and measured again every twentieth start.
// The flags themselves live in the kernel catalogue (MP_SetKernelForceCPU);
// this file owns the load counter and the file.

#include <QString>

// Starts since the last measurement, as read (and advanced) by loadKernelIni.
extern int MP_KernelSpeedLoadCounter;

// <home>/ZavaveRudiz 1/kernel.ini
QString MP_KernelIniPath();
// The 15 keys of kernel.ini in the order saveKernelIni writes them.
constexpr int MP_KERNEL_INI_KEYS = 15;
const char* MP_KernelIniKey(int i);

// True when the stored flags were taken over; false when the table must be
// measured (no file, or the counter reached 20, which resets it to 0).
bool loadKernelIni();
// Writes the counter and the 14 flags; false when the file could not be written.
bool saveKernelIni();

// 1 (run on the CPU) when (tCPU + copyTime) / tGPU < 0.98, else 0; a device
// time of 0 or less, or a ratio that is not a number, gives 0.
int MP_kernelSpeedFlag(double tCPU, double copyTime, double tGPU);
