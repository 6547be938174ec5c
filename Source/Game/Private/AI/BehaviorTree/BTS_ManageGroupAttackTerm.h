#pragma once

// UBTS_ManageGroupAttackTerm: lets the robots running one tree agree on which of them may grab
// and throw the player. Every robot whose branch is relevant registers on the node (shared by
// all of them); a robot that wants to throw gets the permission unless another registered
// robot that wants to throw is strictly nearer to its own target.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "Containers/List.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_ManageGroupAttackTerm.generated.h"

class AOblivaxAIController;

struct FBTManageGroupAttackTermMemory
{
	uint16 Value = 0;
};

// One robot running the service: its controller and its node memory.
struct FBTGroupAttackTermRegistration
{
	TWeakObjectPtr<AOblivaxAIController> Controller;
	uint8* NodeMemory = nullptr;
};

UCLASS()
class UBTS_ManageGroupAttackTerm : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ManageGroupAttackTerm(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTManageGroupAttackTermMemory); }

	const TDoubleLinkedList<FBTGroupAttackTermRegistration>& GetRegistrations() const { return Registrations; }
	AOblivaxAIController* GetPermissionHolder() const { return PermissionHolder.Get(); }

	static const FName MoveToShootingPositionAndWaitKey;
	static const FName IsThrowFailedAndWaitKey;
	static const FName IsThrowInProgressKey;

	// This robot wants to throw its target.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBCanThrowTarget;

	// Receives whether this robot may throw.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBManageOblivaxCanThrow;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	TDoubleLinkedList<FBTGroupAttackTermRegistration> Registrations;
	TWeakObjectPtr<AOblivaxAIController> PermissionHolder;
};
