#pragma once

// UBTS_LookAtWithLights: the heavy machines' searchlights: sent to where the target was last seen
// while it draws enough visual attention, otherwise sweeping; back to rest when the branch ends.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_LookAtWithLights.generated.h"

class ABaseAIController;
class IScanningInterface;
class UBlackboardComponent;

struct FBTLookAtWithLightsMemory
{
	UBlackboardComponent* Blackboard = nullptr;
	ABaseAIController* Controller = nullptr;
	IScanningInterface* Scanning = nullptr;
};

UCLASS()
class UBTS_LookAtWithLights : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LookAtWithLights(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLookAtWithLightsMemory); }

	static constexpr const TCHAR* AlertVisualLocationKey = TEXT("AlertVisualLocation");

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
