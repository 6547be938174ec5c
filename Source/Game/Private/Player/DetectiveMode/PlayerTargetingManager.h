#pragma once

// UPlayerTargetingManager: the map's registry of targeting-mode targets; one per map, on the game
// state. Aim components add themselves when they initialise and leave when they uninitialise.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerTargetingManager.generated.h"

class UTargetingAimComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerTargetingManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerTargetingManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Once per component; it takes the manager's only-outline-after-targeted flag.
	void AddTargetingAimComponent(UTargetingAimComponent* AimComponent);
	void RemoveTargetingAimComponent(UTargetingAimComponent* AimComponent);

	// Stores the flag and hands it to every registered component.
	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void SetOnlyOutlineAfterTargeted(bool bOnlyAfterTargeted);

	UFUNCTION(BlueprintPure, Category = "Targeting")
	bool GetOnlyOutlineAfterTargeted() const { return bOnlyOutlineAfterTargeted; }

	const TArray<UTargetingAimComponent*>& GetAimComponents() const { return AimComponents; }

private:
	TArray<UTargetingAimComponent*> AimComponents;
	bool bOnlyOutlineAfterTargeted = false;
};
