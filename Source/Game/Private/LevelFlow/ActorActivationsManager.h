#pragma once

// UActorActivationsManager: the map's manager of level-actor activation, one per map on the game
// state. It drains the queued activations and deactivations of the activation components at a
// bounded rate, and round-robin switches them off and on by the camera's horizontal distance and
// view, with thresholds per level from a data table.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ConvexVolume.h"
#include "Engine/DataTable.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ActorActivationsManager.generated.h"

class APlayerController;

// One level's activation distances: a row of the activation table, named after the level.
USTRUCT(BlueprintType)
struct FLevelActivationOptimizationParams : public FTableRowBase
{
	GENERATED_BODY()

	// Actors with distance culling are switched off beyond this horizontal distance (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	float DistanceCullingToPlayer = 5000.f;

	// View culling applies only beyond this horizontal distance (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	float MinViewportCullingDistance = 2000.f;
};

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UActorActivationsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UActorActivationsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void OnActivatedActor(AActor* Actor);
	UFUNCTION()
	void OnDeactivatedActor(AActor* Actor);

	// ---- What the activation components call ----

	void RegisterComponent(UGameplayActivationComponent* Component);
	void UnregisterComponent(UGameplayActivationComponent* Component);
	void RequestActivation(UGameplayActivationComponent* Component, EActivationReason Reason);
	void RequestDeactivation(UGameplayActivationComponent* Component, EActivationReason Reason);
	void CancelPendingActivation(UGameplayActivationComponent* Component);
	void CancelPendingDeactivation(UGameplayActivationComponent* Component);

	// How many of Num entries one frame of DeltaSeconds works through: the list about once per
	// Interval, at least one, at most Max.
	static int32 ComputeCountForFrame(int32 Num, float Interval, int32 Max, float DeltaSeconds);

	FLevelActivationOptimizationParams GetCurrentLevelParams();
	void ProcessAutomaticChecks(float DeltaSeconds);

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	float ActivationsInterval = 0.1f;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	int32 MaxActivationsPerformedInOneFrame = 10;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	float DeactivationsInterval = 0.1f;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	int32 MaxDeactivationsPerformedInOneFrame = 10;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	float AutomaticActivationChecksInterval = 0.5f;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	int32 MaxAutomaticActivationChecksPerformedInOneFrame = 25;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	bool bPerformInstantActivationsForAutomaticOptimizations = false;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	TObjectPtr<UDataTable> ActivationOptimizationValuesDataTable;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	FLevelActivationOptimizationParams DefaultActivationOptimizationParams;

	struct FRequest
	{
		TWeakObjectPtr<UGameplayActivationComponent> Component;
		int32 Reason = 0;
	};

	const TArray<TWeakObjectPtr<UGameplayActivationComponent>>& GetRegisteredComponents() const { return RegisteredComponents; }
	const TArray<FRequest>& GetPendingActivations() const { return PendingActivations; }
	const TArray<FRequest>& GetPendingDeactivations() const { return PendingDeactivations; }

private:
	// Works n entries of Queue from the cursor on; each is taken out before it is performed.
	void DrainQueue(TArray<FRequest>& Queue, int32& Cursor, float Interval, int32 Max, float DeltaSeconds, bool bActivation);
	// One registered entry; true drops it (its component is gone).
	bool CheckAutomaticActivation(const TWeakObjectPtr<UGameplayActivationComponent>& Entry);
	// The player camera's view frustum, built once per pass on first need; null without a view.
	const FConvexVolume* GetViewFrustum();

	TWeakObjectPtr<APlayerController> PlayerController;
	TArray<TWeakObjectPtr<UGameplayActivationComponent>> RegisteredComponents;
	int32 AutomaticCheckCursor = 0;
	TArray<FRequest> PendingActivations;
	TArray<FRequest> PendingDeactivations;
	int32 ActivationCursor = 0;
	int32 DeactivationCursor = 0;
	FString CachedLevelName;
	FLevelActivationOptimizationParams CachedLevelParams;

	// Per pass: the squared thresholds and the lazily built frustum.
	float PassDistanceSquared = 0.f;
	float PassViewportDistanceSquared = 0.f;
	bool bPassFrustumBuilt = false;
	bool bPassHasFrustum = false;
	FConvexVolume PassFrustum;
};
