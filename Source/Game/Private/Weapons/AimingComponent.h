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

	// Weight of the aiming screen effect: the player character keeps it at 100 while aiming.
	UPROPERTY(BlueprintReadWrite, Category = "Aiming")
	float PostProcessWeight = 0.0f;
};
