#pragma once

// One typed console line, run the way the game's console runs it.

#include "CoreMinimal.h"

class UObject;
class UWorld;
class FOutputDevice;

/**
 * Offers Cmd to the Exec functions of ExecObjects in order (the player's exec chain), then to the
 * console variables and commands, then to the self-registering exec handlers. When nothing takes it,
 * reports "Command not recognized: <text>" to Ar and returns false.
 */
COREUOBJECT_API bool ExecuteConsoleCommand(const TCHAR* Cmd, FOutputDevice& Ar, UWorld* World, const TArray<UObject*>& ExecObjects);
