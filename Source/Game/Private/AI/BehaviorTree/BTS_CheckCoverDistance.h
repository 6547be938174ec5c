#pragma once

// UBTS_CheckCoverDistance: raises a flag once the pawn comes near the occupied cover it heads
// for: the one by the alert location (remembered), else one near the pawn. A random slack of up
// to MaxRandDistance lets AIs of a squad arrive at their flag a little apart.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_CheckCoverDistance.generated.h"

struct FBTCheckCoverDistanceMemory
{
	// Zero until found.
	FVector CoverLocation = FVector::ZeroVector;
};

UCLASS()
class UBTS_CheckCoverDistance : public UBTService
{
	GENERATED_BODY()

public:
	static const FName AlertLocationKey;

	UBTS_CheckCoverDistance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Cover")
	float DistanceToCover = 200.0f;

	UPROPERTY(EditAnywhere, Category = "Cover")
	float MaxRandDistance = 200.0f;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBIsNearToCover;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTCheckCoverDistanceMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	// DistanceToCover squared, taken again each time the service becomes relevant.
	float DistanceToCoverSquared = 40000.0f;
};
