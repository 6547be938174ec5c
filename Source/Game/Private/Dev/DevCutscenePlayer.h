#pragma once

// UDevCutscenePlayer: the cutscene-player widget the headless game shows. Content cannot carry the
// widget blueprint's graph, so this class does what that graph does when a cutscene starts: it
// keeps the sequence player it is given and plays it.

#include "CoreMinimal.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"

#include "DevCutscenePlayer.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevCutscenePlayer, Log, All);

UCLASS(Blueprintable)
class UDevCutscenePlayer : public UCutscenePlayer
{
	GENERATED_BODY()

public:
	// The cutscene event reaches the blueprint's handler here.
	void ProcessEvent(UFunction* Function, void* Parms) override;
};
