#pragma once

// UAIThreatComponent: makes its owner a place AIs keep out of (a burning area, an object about to
// explode): a sphere of ThreatRadius around the owner, registered with the map's threats manager
// from BeginPlay until it is removed. It can turn one of the owner's shapes into a navigation
// obstacle meanwhile, and remove itself (or destroy its owner) after a delay.

#include "CoreMinimal.h"
#include "AI/Perception/AIThreatType.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIThreatComponent.generated.h"

class UAIThreatsManager;
class UShapeComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIThreatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIThreatComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// Strictly inside the threat sphere.
	virtual bool IsLocationInThreat(const FVector& Location) const;
	virtual bool IsDynamicThreat() const { return ThreatType == EAIThreatType::DYNAMIC; }
	virtual FVector GetThreatLocation() const;

	// Unregisters the threat and gives the shape its navigation back.
	UFUNCTION(BlueprintCallable, Category = "AI|Threat")
	void OnThreatRemoval();

	bool IsRegistered() const { return bRegistered; }
	const FTimerHandle& GetRemovalTimer() const { return RemoveThreatTimer; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	float ThreatRadius = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	EAIThreatType ThreatType = EAIThreatType::STATIC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	bool bAutomaticallyRemoveThreatAfterTime = false;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	float RemoveThreatTimeDelay = 30.f;

	// The timed removal destroys the owner.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	bool bDestroyThreatOwner = true;

	// The named shape becomes a navigation obstacle while the threat is registered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	bool bModifyNavmeshCost = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	FName ShapeColliderName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Threat")
	TObjectPtr<UClass> NavmeshModificationClass;

private:
	void OnRemoveThreatTimer();
	void RefreshShapeNavigation(UShapeComponent& Shape) const;

	TWeakObjectPtr<UAIThreatsManager> ThreatsManager;
	TWeakObjectPtr<UShapeComponent> Shape;
	bool bShapeWasDynamicObstacle = false;
	FTimerHandle RemoveThreatTimer;
	bool bRegistered = false;
};
