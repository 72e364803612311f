#pragma once
// The start-up log: while it is open, std::cout writes into startup.log in the
// per-user folder. Built before main, closed until start-up opens it.
#include "toolkit/Helper_CoutRedirection.h"

extern Helper::CCoutRedirection g_startupLog;
