#pragma once

// UPlayerThermalVisionManager: the game state's list of everything that shows in the player's
// thermal vision; the objects enter and leave it themselves.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerThermalVisionManager.generated.h"

class UThermalVisionObjectComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerThermalVisionManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerThermalVisionManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Once per object; a second add keeps the single entry.
	void AddThermalVisionObject(UThermalVisionObjectComponent* Object);
	void RemoveThermalVisionObject(UThermalVisionObjectComponent* Object);

	const TArray<UThermalVisionObjectComponent*>& GetThermalVisionObjects() const { return ThermalVisionObjects; }

private:
	TArray<UThermalVisionObjectComponent*> ThermalVisionObjects;
};
