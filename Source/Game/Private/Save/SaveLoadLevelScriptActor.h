#pragma once

// ASaveLoadLevelScriptActor: the level script base of maps whose level script keeps saved state.
// It adds nothing natively; its id drops the instance number like every level script actor's.

#include "CoreMinimal.h"
#include "Engine/LevelScriptActor.h"

#include "SaveLoadLevelScriptActor.generated.h"

UCLASS()
class ASaveLoadLevelScriptActor : public ALevelScriptActor
{
	GENERATED_BODY()

public:
	ASaveLoadLevelScriptActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
