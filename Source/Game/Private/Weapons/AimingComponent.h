#pragma once

// UAimingComponent: the aim-down-the-sights field-of-view blend of the player. It narrows the view
// from its base field of view to the weapon's aim field of view and back.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "AimingComponent.generated.h"

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UAimingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAimingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Aiming is requested (from the start of aiming, also during the blend).
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	bool bAimActive = false;

	// The field of view without aiming: the blend starts from it and returns to it. The player
	// character gives it the user's field of view.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	float OldFovValue = 90.0f;

	// The last blend (in or out) has finished.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	bool bAimBlendFinished = true;

	// ---- Queries and interruption used by movement ----

	// Aimed and blended in.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Aiming")
	bool IsAiming() const { return bAimActive && bAimBlendFinished; }

	// Aiming requested or a blend still running.
	bool IsInAnyAimingState() const { return bAimActive || !bAimBlendFinished; }

	// Ends aiming at once; nothing when not aiming unless forced while a blend runs.
	void InterruptAiming(bool bForce);

	// ---- What the player's look and move input read ----

	// How far the aim-in blend has come: 0 unaimed, 1 fully aimed.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	float AimProgress = 0.0f;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Aiming")
	float GetAimProgress() const { return AimProgress; }

	// Weight of the aiming screen effect: the player character keeps it at 100 while aiming.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	float PostProcessWeight = 0.0f;
};
