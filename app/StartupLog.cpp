/*
 * Defines the single start-up log redirection that main opens and ends.
 */
#include "StartupLog.h"

Helper::CCoutRedirection g_startupLog;
