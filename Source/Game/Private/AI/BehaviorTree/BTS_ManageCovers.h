#pragma once

// UBTS_ManageCovers: keeps an AI's hold on its cover honest. The cover is given up (as exposed)
// when a hostile comes within the claimant's minimum distance, when the pawn stands in a threat,
// when the player crowds the cover from outside it, or when someone else sits in the cover area;
// otherwise a target outside the current shoot cone is recorded as the reason fire is blocked.
// Leaving the branch gives the cover back.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_ManageCovers.generated.h"

class UAIThreatsManager;
class UCoverComponent;

struct FBTManageCoversMemory
{
	TWeakObjectPtr<UCoverComponent> CoverComponent;
	TWeakObjectPtr<UAIThreatsManager> ThreatsManager;
};

UCLASS()
class UBTS_ManageCovers : public UBTService
{
	GENERATED_BODY()

public:
	static const FName UsePseudoCoverOnlyKey;
	static const FName BlockedFireReasonKey;

	UBTS_ManageCovers(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTManageCoversMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	// True when the cover has to go this tick; otherwise notes a target outside the current cone.
	static bool ShouldRelease(UBehaviorTreeComponent& OwnerComp, const FBTManageCoversMemory& Memory, UCoverComponent& Cover);
};
