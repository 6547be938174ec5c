#pragma once

// UInteractionDetectionComponent: finds the actors around its owner that may hold interactive
// objects. Twice a second it asks the physics scene, asynchronously, for what overlaps a sphere
// around the owner and reports each actor entering or leaving the set found.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "WorldCollision.h"

#include "InteractionDetectionComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInteractionActorDetected, AActor*, Actor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInteractionActorLost, AActor*, Actor);

UCLASS(ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UInteractionDetectionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractionDetectionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractionActorDetected OnActorDetected;

	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractionActorLost OnActorLost;

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Asks for the overlaps around the owner unless the last request is still on its way.
	void StartDetection();

	void OnOverlapCompleted(const FTraceHandle& Handle, FOverlapDatum& Data);

	const TArray<TWeakObjectPtr<AActor>>& GetDetectedActors() const { return DetectedActors; }
	const FTraceHandle& GetPendingOverlapHandle() const { return PendingOverlapHandle; }

	FOverlapDelegate OverlapCompletedDelegate;
	FTraceHandle PendingOverlapHandle;
	TArray<TWeakObjectPtr<AActor>> DetectedActors;
	// Overwritten by the player's interaction component at its initialisation.
	float DetectionRadius = 500.f;
};
