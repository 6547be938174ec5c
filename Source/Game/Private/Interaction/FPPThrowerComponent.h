#pragma once

// UFPPThrowerComponent: the player's thrower, added by the player blueprint. With enhanced
// grabbing the held object can be let go of instead of thrown.

#include "CoreMinimal.h"
#include "Interaction/ThrowerComponent.h"

#include "FPPThrowerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFPPThrowerComponent : public UThrowerComponent
{
	GENERATED_BODY()

public:
	UFPPThrowerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Only while holding, with enhanced grabbing and releasing allowed: the throw turns into letting go.
	UFUNCTION(BlueprintCallable, Category = "Throwing")
	void ReleaseHeldObject(uint8 ReleaseReason);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	bool bUseEnhancedGrabbing = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	bool bAllowObjectReleasing = false;

	// The reason of the last release asked for, kept for the throw steps that follow.
	uint8 LastReleaseReason = 0;
};
