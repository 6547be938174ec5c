#pragma once

// UBTS_CheckDistance: tells on every tree update whether a target (an actor's aim point, or a
// location) lies within a distance of the pawn's eyes, optionally less both capsule radii and
// optionally on the horizontal plane only. The distance is read once per activation.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_CheckDistance.generated.h"

class AActor;

struct FBTCheckDistanceMemory
{
	float TargetCapsuleRadiusSq = 0.f;
	float OwnCapsuleRadiusSq = 0.f;
	float DistanceSq = 0.f;
	FVector LastTargetLocation = FVector::ZeroVector;
};

UCLASS()
class UBTS_CheckDistance : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_CheckDistance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTCheckDistanceMemory); }

	// The smallest squared scaled radius among Actor's capsules; 0 for none (or no actor).
	static float GetSmallestCapsuleRadiusSq(const AActor* Actor);

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector CloseEnough;

	// An actor (its aim point counts) or a location.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector TargetCharacter;

	// Read when Distance is 0 or less.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Distance")
	float Distance = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Distance")
	bool bCheckWithCapsules = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Distance")
	bool b2DCheck = false;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
