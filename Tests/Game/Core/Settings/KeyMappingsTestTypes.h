#pragma once

// The game's game mode with the player character as its pawn, and a listener of the module-wide
// using-controller event, for the key-mapping tests.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "UObject/Object.h"

#include "KeyMappingsTestTypes.generated.h"

UCLASS()
class AKeyMappingsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AKeyMappingsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UKeyMappingsControllerListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnUsingControllerChange(bool bController) { Heard.Add(bController); }

	TArray<bool> Heard;
};
