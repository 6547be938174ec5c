#pragma once

// What the aiming tests put in the world beside the player test game mode's player: a player
// rifle that notes what the aiming blend tells it, a listener for the aim-state event and a target
// carrying a cursor snap sphere and health.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "PlayerTestGameMode.h"
#include "Weapons/Firearms/FPPRifle.h"

#include "AimingTestTypes.generated.h"

class UCursorSnapSphereComponent;
class UHealthComponent;

UCLASS()
class AAimNotedRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	AAimNotedRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnAimingStarted(UAimingComponent* AimingComponent) override;
	void OnAimingStopped(UAimingComponent* AimingComponent) override;
	void OnAimInHalf(UAimingComponent* AimingComponent) override;

	TArray<FString> Log;
	// The blend's progress when the half-way notification came.
	float ProgressAtHalf = -1.0f;
};

UCLASS()
class UAimStateListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnAimStateChanged(bool bAiming) { States.Add(bAiming); }

	TArray<bool> States;
};

UCLASS()
class ASnapTarget : public ACharacter
{
	GENERATED_BODY()

public:
	ASnapTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCursorSnapSphereComponent> SnapSphere;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};
