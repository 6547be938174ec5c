#pragma once

// UBTS_ManageGroups: tells a group leader's tree, on every update, whether the leader knows any
// target ("TargetsAvaliable").

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_ManageGroups.generated.h"

UCLASS()
class UBTS_ManageGroups : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ManageGroups(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName TargetsAvaliableKey;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
