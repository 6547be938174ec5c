#pragma once

// USlomoModeComponent: the player's slow-motion (bullet time) energy.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SlomoModeComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class USlomoModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USlomoModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Gives back SlomoPercentage percent of the energy, never above the full amount.
	UFUNCTION(BlueprintCallable, Category = "Slomo")
	void RegainSlomoPercentage(float SlomoPercentage);

	// Slow-motion energy in percent, 0 to 100.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Slomo")
	float SlomoPercentage = 100.f;
};
