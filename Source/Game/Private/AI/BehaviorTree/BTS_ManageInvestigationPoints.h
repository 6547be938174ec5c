#pragma once

// UBTS_ManageInvestigationPoints: picks the investigation point a searching AI walks to: the
// free point nearest to the alert (or the target's last position) and to the AI itself, within
// a score limit.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_ManageInvestigationPoints.generated.h"

class AInvestigationPoint;
class APawn;
class UInvestigationPointManager;

struct FBTManageInvestigationPointsMemory
{
	TWeakObjectPtr<UInvestigationPointManager> Manager;
	TWeakObjectPtr<APawn> Pawn;
	TArray<TWeakObjectPtr<AInvestigationPoint>> Points;
};

UCLASS()
class UBTS_ManageInvestigationPoints : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ManageInvestigationPoints(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTManageInvestigationPointsMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const override;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector PointLocation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector CustomAnim;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector RotateDirectionInPoint;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector AlertLocation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector LastTargetPos;

	// Kept for old trees: not read.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	float DistanceToRoomPoint = 0.f;

	// Only points scoring strictly below this are chosen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	float DistanceToSimplePoint = 2500.f;

	// Kept for old trees: not read.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	bool bDebug = false;

	// How much the distance to the AI itself weighs in a point's score.
	float PawnDistanceWeight = 2.f;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	void ChoosePoint(UBehaviorTreeComponent& OwnerComp, FBTManageInvestigationPointsMemory& Memory) const;
};
