#pragma once

// The story's checked-in manifests as the tests read them: the variable sets with their
// variables, and the compiled scripts with their keys, texts and effects. The game's classes are
// held to these lists; a line the reader does not understand fails the reading, with its number.

#include "CoreMinimal.h"

struct FStoryVariableEntry
{
	// "flag", "number" or "text".
	FString Kind;
	FString Name;
	bool bStartsTrue = false;
};

struct FStorySetEntry
{
	FString Namespace;
	TArray<FStoryVariableEntry> Variables;

	int32 Count(const TCHAR* Kind) const;
};

struct FStoryScriptEntry
{
	bool bCondition = false;
	uint32 Key = 0;
	// The key as the story export gives it (else the hash of Text, which only this tree knows).
	bool bExportKey = false;
	bool bHasText = false;
	FString Text;
	// What the script does, in the manifest's words ("number Skill.Armor >= 4").
	FString Effect;
	int32 Line = 0;
};

bool ReadStoryVariableManifest(TArray<FStorySetEntry>& OutSets, FString& OutError);
bool ReadStoryScriptManifest(TArray<FStoryScriptEntry>& OutScripts, FString& OutError);
