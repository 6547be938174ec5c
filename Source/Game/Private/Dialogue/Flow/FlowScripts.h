#pragma once

// The story runtime as the flow uses it: connection scripts run through the database's compiled
// scripts (by the key of their text), story objects looked up by technical name.

#include "CoreMinimal.h"

class UArticyObject;
class UObject;

namespace FlowScripts
{
// The connection's condition script against the context's database; false without one.
bool RunCondition(const FString& Script, const UObject* Context, UObject* MethodsProvider);
// Runs the instruction script; false when nothing ran.
bool RunInstruction(const FString& Script, const UObject* Context, UObject* MethodsProvider);
// The story object of that technical name in the context's database.
UArticyObject* FindStoryObject(const UObject* Context, FName TechnicalName);
// Evaluates a story condition object, respectively executes an instruction object, against the
// global variables of the context's database.
bool EvaluateStoryCondition(const UObject* StoryObject, const UObject* Context);
void ExecuteStoryInstruction(const UObject* StoryObject, const UObject* Context);
// Whether the player's abilities let unavailable options show greyed out.
bool CanShowUnavailableOptionsAsGrayedOut(const UObject* Context);
}
