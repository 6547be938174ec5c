#pragma once

// AReferencePointOnMap: a placed point that one AI pawn at a time holds as the place to stand
// and fight from; covers and special shooting positions derive from it.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ReferencePointOnMap.generated.h"

class APawn;

UCLASS(Abstract, Blueprintable)
class AReferencePointOnMap : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AReferencePointOnMap(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The registry hands the point to a pawn, and takes it back.
	virtual void OnOccupied(APawn* Pawn);
	virtual void OnReleased();
	APawn* GetOccupant() const { return Occupant.Get(); }

	// Used squared, against horizontal distances.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float Radius = 50.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float DistanceToAcceptPawnInPoint = 20.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bIsActive = true;

private:
	TWeakObjectPtr<APawn> Occupant;
};
