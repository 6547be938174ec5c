#pragma once

// UAICircleSectorComponent: a group member's sector of the ring round its target (on its
// controller), and its circle priority. A forced sector stays until another forced one comes.

#include "CoreMinimal.h"
#include "AI/CirclePriority.h"
#include "AI/CircleSector.h"
#include "Components/ActorComponent.h"

#include "AICircleSectorComponent.generated.h"

class APawn;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAICircleSectorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICircleSectorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The full circle (0, 360) while the member has none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Circle")
	FCircleSector GetCircleSector() const { return CircleSector; }

	// Stores Sector unless it is the current one, or a forced sector is held and bForce is not set.
	UFUNCTION(BlueprintCallable, Category = "AI|Circle")
	void SetCircleSector(const FCircleSector& Sector, bool bForce);

	// A point Distance from ReferenceA inside the member's sector (towards ReferenceB without one).
	UFUNCTION(BlueprintCallable, Category = "AI|Circle")
	FVector GetLocationInCircleSector(float Distance, const FVector& ReferenceA, const FVector& ReferenceB) const;

	bool IsForcedSectorActive() const { return bForcedSectorActive; }

	// The controller took Pawn: the member starts without a sector of its own.
	void Initialize(APawn* Pawn);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	ECirclePriority CirclePriority = ECirclePriority::Normal;

private:
	FCircleSector CircleSector;
	bool bForcedSectorActive = false;
};
