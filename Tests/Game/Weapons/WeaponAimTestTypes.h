#pragma once

// What the weapon aim tests put in the world: a player controller that keeps every gamepad trigger
// setting it is given (the game's own controller gives them no effect), its game mode, and walls
// that stop sight and, for some, the look-at trace as well.

#include "CoreMinimal.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"

#include "WeaponAimTestTypes.generated.h"

class UBoxComponent;

struct FTriggerSetting
{
	bool bEnable = false;
	bool bCustomValues = false;
	float ThresholdStart = 0.f;
	float ThresholdEnd = 0.f;
	int32 Strength = 0;
	// When it came, in world seconds.
	double Time = 0.0;
};

UCLASS()
class ATriggerKeepingController : public AMyPlayerController
{
	GENERATED_BODY()

public:
	ATriggerKeepingController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGamepadTriggerThreshold(bool bEnable, bool bCustomValues, float TriggerThresholdStart, float TriggerThresholdEnd, int32 Strength) override;

	TArray<FTriggerSetting> TriggerSettings;
};

// The engine's game mode with the trigger-keeping controller and the player character.
UCLASS()
class AWeaponAimTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AWeaponAimTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A wall 40 units thick (along X) that blocks sight and the look-at trace.
UCLASS()
class AAimWall : public AActor
{
	GENERATED_BODY()

public:
	AAimWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// The same wall, but the look-at trace passes through it.
UCLASS()
class AAimSightWall : public AAimWall
{
	GENERATED_BODY()

public:
	AAimSightWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
