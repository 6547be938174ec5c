#pragma once

// What a script of the manifest should do, worked out from its effect words against a story
// state, so a test can hold each compiled fragment to its manifest line: the answer of a
// condition, the variables a condition reads with values worth trying, and the change and the
// user-method call of an instruction.

#include "CoreMinimal.h"
#include "StoryManifests.h"

class UArticyGlobalVariables;

namespace StoryScriptEffects
{
// One value to give one variable before a condition runs.
struct FAssignment
{
	FString FullName;
	bool bFlag = false;
	int32 Value = 0;
};

// The condition's answer for the variables as Globals holds them now.
bool ExpectedCondition(const FString& Effect, const UArticyGlobalVariables* Globals);

// Every combination of interesting values of the variables the condition reads (around each
// constant it compares with, negative values, both flag values).
TArray<TArray<FAssignment>> ConditionScenarios(const FString& Effect);

void Apply(UArticyGlobalVariables* Globals, const TArray<FAssignment>& Scenario);

struct FInstructionOutcome
{
	FString FullName;
	// The value afterwards, as StoryTestScene::Snapshot writes it.
	FString Value;
	// "Approval <Name> <Points>", "Prompt <FullName>" or empty.
	FString UserMethodCall;
};

// What the instruction leaves behind, from the variables as Globals holds them before it runs;
// Multiplier is the player's approval multiplier.
FInstructionOutcome ExpectedInstruction(const FString& Effect, const UArticyGlobalVariables* Globals, float Multiplier);

// A starting value for the instruction's variable that its change is seen against.
FAssignment InstructionStart(const FString& Effect);
}
