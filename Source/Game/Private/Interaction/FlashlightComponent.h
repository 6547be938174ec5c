#pragma once

// UFlashlightComponent: the player's flashlight. The light itself is an actor of its own, spawned
// at begin play and hung from the component; a switch clicks at once and reaches the light a
// moment later, so switching twice within the delay applies only the last state.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"

#include "FlashlightComponent.generated.h"

class USoundBase;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFlashlightComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UFlashlightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The light actor spawned at begin play; only a class with the flashlight actor interface is.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	TSubclassOf<AActor> FlashlightActorClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	TObjectPtr<USoundBase> FlashlightTurnOnSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	TObjectPtr<USoundBase> FlashlightTurnOffSound;

	// Seconds from the click to the light.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	float DelayAfterToggleFlashlight = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	float FlashlightSoundVolume = 0.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Flashlight")
	bool bFlashlightOn = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flashlight")
	TObjectPtr<AActor> FlashlightActor;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Flashlight")
	bool IsFlashlightOn() const { return bFlashlightOn; }

	// Tells the light actor the current state.
	virtual void ApplyFlashlightStateToActor();

	// Nothing without a flashlight actor or when the state is already the one asked for.
	UFUNCTION(BlueprintCallable, Category = "Flashlight")
	virtual void SetFlashlightState(bool bActive);

	void BeginPlay() override;

private:
	FTimerHandle ToggleTimerHandle;
};
