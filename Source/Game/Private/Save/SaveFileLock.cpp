/*
 * Defines the one lock that all users of SaveFileLock share.
 */
#include "Save/SaveFileLock.h"

FCriticalSection SaveFileLock(4000);
