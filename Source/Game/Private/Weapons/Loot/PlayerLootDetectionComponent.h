#pragma once

// UPlayerLootDetectionComponent: keeps the minimap markers of the loot around the player. An
// asynchronous overlap finds loot markers within a radius; markers out of range leave the minimap.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "WorldCollision.h"

#include "PlayerLootDetectionComponent.generated.h"

class UObjectOnMapComponent;

UCLASS(Blueprintable, ClassGroup = "Loot", meta = (BlueprintSpawnableComponent))
class UPlayerLootDetectionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerLootDetectionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float DetectionSphereRadius = 2000.f;

	// Starts the next overlap query unless one is still pending.
	void StartLootOverlap();

	void OnLootOverlapDone(const FTraceHandle& Handle, FOverlapDatum& Data);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	const TArray<TWeakObjectPtr<UObjectOnMapComponent>>& GetDetectedLootMarkers() const { return DetectedLootMarkers; }
	bool IsOverlapPending() const { return OverlapHandle.IsValid(); }

protected:
	// Takes a marker off the minimap unless the player marked it, and forgets it.
	void ForgetMarker(UObjectOnMapComponent* Marker);

	TArray<TWeakObjectPtr<UObjectOnMapComponent>> DetectedLootMarkers;
	FOverlapDelegate OverlapDoneDelegate;
	FTraceHandle OverlapHandle;
};
