#pragma once

// Classes the screen-effect suite builds its world from: the game mode with the game's classes, a
// player whose grain and blur data differ from the defaults, and a monitor actor that keeps the
// effect parameters it is given.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Interaction/Effects/PostProcessEffectInterface.h"
#include "Player/FPPCharacter.h"

#include "ScreenEffectsTestTypes.generated.h"

UCLASS()
class AScreenEffectsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AScreenEffectsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AScreenEffectsTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AScreenEffectsTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A monitor whose material parameters are a plain map.
UCLASS()
class AScreenEffectsTestMonitor : public AActor, public IPostProcessEffectInterface
{
	GENERATED_BODY()

public:
	float GetFloatParameterValue_Implementation(FName ParameterName) override;
	void SetFloatParameterValue_Implementation(FName ParameterName, float Value) override;

	TMap<FName, float> Parameters;
	int32 SetCount = 0;
	// Every monitor's sets, also once a monitor is gone.
	static inline int32 SetCountOfAll = 0;
};
