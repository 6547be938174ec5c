#pragma once

// AReferencePointOnMap: a placed point that one AI pawn at a time holds as the place to stand
// and fight from; covers and special shooting positions derive from it. Its shoot cones, kept by
// the subclass, say which targets can be fought from it.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ReferencePointOnMap.generated.h"

class APawn;
struct FShootStyleData;

UCLASS(Abstract, Blueprintable)
class AReferencePointOnMap : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AReferencePointOnMap(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	// The registry hands the point to a pawn, and takes it back.
	virtual void OnOccupied(APawn* Pawn);
	virtual void OnReleased();
	APawn* GetOccupant() const { return Occupant.Get(); }
	// Takes the point for Pawn; the base does nothing, the kinds of point occupy themselves.
	virtual void ClaimForPawn(APawn* /*Pawn*/) {}
	// Pawn is inside the point (bInPoint) or not.
	virtual void SetInPointState(APawn* Pawn, bool bInPoint);
	bool IsOccupantInPoint() const { return bOccupantInPoint; }

	// Places every shoot cone in the world from the point's location and rotation.
	virtual void UpdateShootCones();

	// Target lies in one of the cones (and, with bRequireLineOfSight, is visible from that cone's
	// apex); a point without cones takes every target.
	bool IsTargetInShootCone(const AActor* Target, bool bRequireLineOfSight) const;

	// Nothing static stands between Start and where the occupant would aim at Target.
	bool HasLineOfSightToTarget(const AActor* Target, const FVector& Start) const;

	// Used squared, against horizontal distances.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float Radius = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float DistanceToAcceptPawnInPoint = 20.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bIsActive = true;

	// From OnOccupied until OnReleased.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bOccupied = false;

protected:
	// The subclass's cone records; it fills the list before the first UpdateShootCones.
	TArray<FShootStyleData*> ShootCones;

private:
	TWeakObjectPtr<APawn> Occupant;
	bool bOccupantInPoint = false;
};
