#pragma once

// UBTT_SelectDeathStrategy: asks the death strategies of the pawn's AI health, one per tick, in
// order, whether they accept the last hit, and kills the pawn with the first that does (or with
// none once the list is exhausted).

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_SelectDeathStrategy.generated.h"

class APawn;
class UAIDeathStrategy;
class UAiHealthComponent;

struct FBTSelectDeathStrategyMemory
{
	TWeakObjectPtr<APawn> Pawn;
	TWeakObjectPtr<UAiHealthComponent> AiHealth;
	// The health component's own list, read only while AiHealth lives.
	const TArray<TSubclassOf<UAIDeathStrategy>>* Candidates = nullptr;
	FDamageInfo LastHit;
	UClass* ChosenStrategy = nullptr;
	uint16 NextCandidate = 0;
	uint16 CandidateCount = 0;
};

UCLASS()
class UBTT_SelectDeathStrategy : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_SelectDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTSelectDeathStrategyMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const override;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	// The chosen strategy (or none) becomes the forced one and the pawn dies of its full health.
	void FinishDeath(FBTSelectDeathStrategyMemory& Memory) const;
};
