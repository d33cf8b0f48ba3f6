// The log of the lower libraries (foundation, debug library, raster engine,
// image decoders). They sit below the framework and cannot call its log, so
// they hand each line to a sink: the framework installs one that writes the
// line through its own log; until a sink is installed the lines are dropped.
#ifndef VOK_LOG_H
#define VOK_LOG_H

#include "Vok_Types.h"

// One line: the level ("DEBUG: ", "INFO: ", "WARNING: " or "ERROR: "), the
// source file and line (a null or empty file means no position), and the
// message as the log writes it (with its own line break, if any).
typedef void (*Vok_LogSink_t)(const char* acLevel, const char* acFile, Vok_UInt uiLine, const char* acMessage);

// Installs the sink every later line goes to; null drops the lines again. The
// sink may be called from any task and must not log through Vok_Log itself.
void Vok_SetLogSink(Vok_LogSink_t pSink);
// The sink installed, or null.
Vok_LogSink_t Vok_GetLogSink();

// Hands the line to the installed sink, or drops it.
void Vok_Log(const char* acLevel, const char* acFile, Vok_UInt uiLine, const char* acMessage);

#endif
