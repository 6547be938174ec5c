#pragma once

// UFlashlightComponent: the player's flashlight. The light itself is an actor of its own; the
// component remembers whether it is on.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "FlashlightComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFlashlightComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UFlashlightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Flashlight")
	bool IsFlashlightOn() const { return bFlashlightOn; }

	// Nothing without a flashlight actor or when the state is already the one asked for.
	UFUNCTION(BlueprintCallable, Category = "Flashlight")
	virtual void SetFlashlightState(bool bActive);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	TObjectPtr<AActor> FlashlightActor;

	UPROPERTY(BlueprintReadOnly, Category = "Flashlight")
	bool bFlashlightOn = false;
};
