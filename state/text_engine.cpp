/*
 * Defines the single engine object that the including files share.
 */
#include "state/text_engine.h"

WinDrawText r;
