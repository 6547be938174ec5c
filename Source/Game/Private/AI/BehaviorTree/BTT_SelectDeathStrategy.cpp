/*
 * Looks for a way to die over several ticks. ExecuteTask records the health component, its
 * strategy list and the last hit in node memory, and TickTask then tests one candidate per tick.
 * Both ends of the search, a match or an exhausted list, pass through FinishDeath before the task
 * succeeds. The node keeps no state of one AI in itself.
 */
#include "AI/BehaviorTree/BTT_SelectDeathStrategy.h"

#include "AI/AIDeathStrategy.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "GameFramework/Pawn.h"

UBTT_SelectDeathStrategy::UBTT_SelectDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTT_SelectDeathStrategy::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	// Node memory is raw bytes, so the weak pointers and the damage info must be constructed
	// before ExecuteTask assigns to them.
	new (NodeMemory) FBTSelectDeathStrategyMemory();
}

void UBTT_SelectDeathStrategy::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryClear /*CleanupType*/) const
{
	reinterpret_cast<FBTSelectDeathStrategyMemory*>(NodeMemory)->~FBTSelectDeathStrategyMemory();
}

EBTNodeResult::Type UBTT_SelectDeathStrategy::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTSelectDeathStrategyMemory& Memory = *reinterpret_cast<FBTSelectDeathStrategyMemory*>(NodeMemory);
	// A repeated run starts again at candidate 0 with nothing chosen.
	Memory = FBTSelectDeathStrategyMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UAiHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UAiHealthComponent>() : nullptr;
	Memory.Pawn = Pawn;
	Memory.AiHealth = Health;
	if (Health)
	{
		Memory.Candidates = &Health->DeathStrategies;
		// Clamped to fit uint16: 3 entries give 3, 70000 would give 65535. The index stops at this
		// count, so it can't wrap.
		Memory.CandidateCount = static_cast<uint16>(FMath::Min(Health->DeathStrategies.Num(), 0xFFFF));
		Memory.LastHit = Health->LastHitDamage;
	}
	// Also returned without a health component: the count is then 0, and the first tick succeeds
	// without killing.
	return EBTNodeResult::InProgress;
}

void UBTT_SelectDeathStrategy::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	FBTSelectDeathStrategyMemory& Memory = *reinterpret_cast<FBTSelectDeathStrategyMemory*>(NodeMemory);
	UClass* Candidate = nullptr;
	// Entries removed since the start read as the end of the list.
	if (Memory.NextCandidate < Memory.CandidateCount && Memory.AiHealth.IsValid() && Memory.Candidates->IsValidIndex(Memory.NextCandidate))
	{
		Candidate = (*Memory.Candidates)[Memory.NextCandidate].Get();
	}
	// A null entry ends the search instead of being skipped: in A, null, B with A refusing, B is
	// never asked. With three valid candidates all refusing, the fourth tick gets here.
	if (!Candidate || !Candidate->IsChildOf(UAIDeathStrategy::StaticClass()))
	{
		FinishDeath(Memory);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
		return;
	}
	// The question goes to the class default object, so no strategy instance is created for it.
	UAIDeathStrategy* Defaults = Cast<UAIDeathStrategy>(Candidate->GetDefaultObject());
	if (Defaults && Defaults->CheckIfCanExecuteDeathStrategy(Memory.Pawn.Get(), Memory.LastHit))
	{
		Memory.ChosenStrategy = Candidate;
	}
	++Memory.NextCandidate;
	if (Memory.ChosenStrategy)
	{
		FinishDeath(Memory);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

void UBTT_SelectDeathStrategy::FinishDeath(FBTSelectDeathStrategyMemory& Memory) const
{
	UAiHealthComponent* Health = Memory.AiHealth.Get();
	if (!Health)
	{
		return;
	}
	// Set before MakeHimDead, so that the choice is in place when the death is handled. Null means
	// that no strategy accepted.
	Health->ForcedDeathStrategy = Memory.ChosenStrategy;
	FDamageInfo Killing = Memory.LastHit;
	Killing.Damage = Health->MaxHealth;
	Health->Health = 0.f;
	Health->MakeHimDead(Killing);
}
