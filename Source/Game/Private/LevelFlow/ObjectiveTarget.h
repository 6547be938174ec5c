#pragma once

// AObjectiveTarget: a placed target of an objective: a point, an area or a trigger volume whose
// overlap events are on only while its objective is tracked.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ObjectiveTarget.generated.h"

class UBoxComponent;
class USphereComponent;

UENUM(BlueprintType)
enum class EObjectiveTargetType : uint8
{
	Point = 0,
	Area = 1,
	SphereCollision = 2,
	BoxCollision = 3,
};

UCLASS(Blueprintable)
class AObjectiveTarget : public AActor
{
	GENERATED_BODY()

public:
	AObjectiveTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	// Switches the target's collision overlaps with its objective's tracking.
	UFUNCTION(BlueprintCallable, Category = "Objective")
	void SetObjectiveTargetActive(bool bEnabled);

	// The box's horizontal half size in the world; zero without a box.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	FVector2D GetAreaBoxExtent() const;

	// The radius of the area the HUD draws (the blueprint's).
	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	float GetAreaRadius();

	// The marker of a tracked objective's target (the blueprint keeps it).
	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	void SetMarkerReference(AActor* Marker);

	// Counts a request for the compass's area-of-investigation indicator on the player's HUD.
	UFUNCTION(BlueprintCallable, Category = "Objective")
	void SetAreaOfInvestigationUI(bool bEnable);

	// Whether this is an area for the HUD: an area or a collision volume.
	bool IsArea() const { return ObjectiveTargetType != EObjectiveTargetType::Point; }
	bool IsTargetActive() const { return bActive; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Objective")
	EObjectiveTargetType ObjectiveTargetType = EObjectiveTargetType::Point;

	UPROPERTY(EditInstanceOnly, Category = "Objective")
	bool bActive = false;

private:
	void ApplyActive();

	TWeakObjectPtr<UBoxComponent> BoxComponent;
	TWeakObjectPtr<USphereComponent> SphereComponent;
};
