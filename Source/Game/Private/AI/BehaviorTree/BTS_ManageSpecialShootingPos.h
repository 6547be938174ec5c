#pragma once

// UBTS_ManageSpecialShootingPos: gives a held special shooting position back once it no longer
// serves: the target left its current cone, the AI cannot shoot from it after arriving, or the
// target came within the minimum distance of it. Leaving the branch gives it back as well.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_ManageSpecialShootingPos.generated.h"

class UManageSpecShootPosComponent;

struct FBTManageSpecialShootingPosMemory
{
	TWeakObjectPtr<UManageSpecShootPosComponent> Component;
};

UCLASS()
class UBTS_ManageSpecialShootingPos : public UBTService
{
	GENERATED_BODY()

public:
	static const FName CanShootResultKey;

	UBTS_ManageSpecialShootingPos(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTManageSpecialShootingPosMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
