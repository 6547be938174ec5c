#pragma once

// AReferencePointOnMap: a placed point that one AI pawn at a time holds as the place to stand
// and fight from; covers and special shooting positions derive from it. Its shoot cones, kept by
// the subclass, say which targets can be fought from it; its tick takes the occupant in once it
// has walked close enough.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Core/CommonDirection.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ReferencePointOnMap.generated.h"

class ABaseAIController;
class APawn;
class AReferencePointOnMap;
class UBoxComponent;
struct FShootStyleData;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnReferencePointActivationChanged, AReferencePointOnMap* /*Point*/);

UCLASS(Abstract, Blueprintable)
class AReferencePointOnMap : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AReferencePointOnMap(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	// Takes the occupant in once it stands within the arrival distance.
	void Tick(float DeltaSeconds) override;

	// Records whether the occupant stands inside the point; subclasses tell its claimant.
	virtual void SetInPointState(APawn* Pawn, bool bInPoint);
	// Occupies the point for Pawn through its registry (nothing in the base).
	virtual void ClaimForPawn(APawn* Pawn);
	// The registry hands the point to a pawn (which gets a current cone), and takes it back.
	virtual void OnOccupied(APawn* Pawn);
	virtual void OnReleased();
	// False while the occupant's patrol still walks it through the point.
	virtual bool CanBeReleasedByWaypointSystem() const;
	// Switches the point on or off and tells its listeners.
	virtual void SetActive(bool bActive);
	// Places every shoot cone in the world from the point's location and rotation.
	virtual void UpdateShootCones();

	// Makes current the first cone holding Target and returns its side; keeps the current cone
	// (NONE) when no cone holds it, and picks one at random when there is no current cone.
	ECommonDirection SelectShootConeForTarget(AActor* Target);
	// Target lies in one of the cones (and, with bRequireLineOfSight, is visible from that cone's
	// apex); a point without cones takes every target.
	bool IsTargetInShootCone(const AActor* Target, bool bRequireLineOfSight) const;
	// The same test on the current cone only (false without one).
	bool IsTargetInAnyCone(const AActor* Target, bool bRequireLineOfSight) const;
	// Nothing static stands between Start and where the occupant would aim at Target.
	bool HasLineOfSightToTarget(const AActor* Target, const FVector& Start) const;

	APawn* GetOccupant() const { return Occupant.Get(); }
	bool IsOccupiedByPawn() const { return bOccupied; }
	// The patrol takes a point it just left out of its next choice by flagging it for a moment.
	void SetOccupiedFlag(bool bInOccupied) { bOccupied = bInOccupied; }
	bool IsOccupantInPoint() const { return bOccupantInPoint; }
	const TArray<FShootStyleData*>& GetShootCones() const { return ShootCones; }
	FShootStyleData* GetCurrentShootCone() const { return CurrentShootCone; }
	float GetOccupantDistanceSquared2D() const { return OccupantDistanceSquared2D; }
	float GetAcceptDistanceSquared() const { return AcceptDistanceSquared; }
	float GetRadiusSquared() const { return RadiusSquared; }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "ReferencePoint")
	TObjectPtr<UBoxComponent> BoxComponent;

	// Used squared, against horizontal distances.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float Radius = 50.0f;

	// Added to the occupant's capsule radius to form the arrival distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float DistanceToAcceptPawnInPoint = 20.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bIsActive = true;

	FOnReferencePointActivationChanged OnActivated;
	FOnReferencePointActivationChanged OnDeactivated;

protected:
	// Marks Cone as the only current one.
	void MakeConeCurrent(FShootStyleData* Cone);
	// The occupant's controller when the occupant still has it.
	ABaseAIController* GetOccupantController() const;

	bool bOccupied = false;
	TWeakObjectPtr<APawn> Occupant;
	float RadiusSquared = 2500.0f;
	TWeakObjectPtr<ABaseAIController> OccupantController;
	// The subclass's cone records; it fills the list on the first UpdateShootCones.
	TArray<FShootStyleData*> ShootCones;
	FShootStyleData* CurrentShootCone = nullptr;
	// Points do not move: their place is taken once.
	double CachedLocationX = 0.0;
	double CachedLocationY = 0.0;
	float AcceptDistanceSquared = 400.0f;
	float OccupantDistanceSquared2D = -1.0f;
	bool bOccupantInPoint = false;
};
