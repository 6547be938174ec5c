#pragma once

// UAICircleSectorComponent: a group member's sector of the ring round its target (on its
// controller). It tells whether the pawn stands inside it, places a sector on the pawn's own
// bearing, and takes the slots it covers at the group leader's circle manager. While led, only
// the leader or the AI itself sets the sector; (0, 360) means the AI has none.

#include "CoreMinimal.h"
#include "AI/CirclePriority.h"
#include "AI/CircleSector.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AICircleSectorComponent.generated.h"

class AAIController;
class APawn;
class UAIComponent;
class UAIGroupComponent;
class UAITargetsComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAICircleSectorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICircleSectorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;

	// The controller took Pawn: the components the sector works with are found and target changes
	// followed.
	void Initialize(APawn* Pawn);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Circle")
	FCircleSector GetCircleSector() const { return CircleSector; }

	// Stores the sector and locks its slots, unless a led AI is given one by someone else, it is
	// the current one, there is no target, or the leader does not share the ring.
	UFUNCTION(BlueprintCallable, Category = "AI|Circle")
	void SetCircleSector(FCircleSector InCircleSector, bool bFromLeaderOrSelf);

	// The pawn's bearing from its target lies in the sector (bounds included, also across 0).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Circle")
	bool IsInCorrectCircleSector() const;

	// A sector of the AI's wanted span centred on its bearing from the target, locked firmly.
	UFUNCTION(BlueprintCallable, Category = "AI|Circle")
	void ForceSectorOnCurrentPosition();

	UFUNCTION()
	void TargetChanged(APawn* PreviousTarget, APawn* CurrentTarget, APawn* ControlledPawn);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	ECirclePriority CirclePriority = ECirclePriority::Normal;

	// Bearing of Point seen from Origin in the horizontal plane, in [0, 360).
	static float BearingOf(const FVector& Origin, const FVector& Point);
	static bool IsBearingInSector(const FCircleSector& Sector, float Bearing);

private:
	AActor* GetCurrentTarget() const;

	AAIController* OwnerController = nullptr;
	TWeakObjectPtr<UAIGroupComponent> GroupComponent;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
	TWeakObjectPtr<UAIComponent> AIComponent;
	FCircleSector CircleSector;
};
