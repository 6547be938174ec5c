/*
 * Runs a small cooldown machine that decides when a rocket salvo is allowed. Activation loads the
 * cooldown and the squared trigger range and finds the pawn's rocket component. While cooldown
 * remains, the tick only counts down; at zero it judges target, range and salvo state, writes the
 * flag and, if it raised it, loads the cooldown again. Leaving the branch lowers the flag and
 * stops a running salvo. The flag is shared state: lowering it from elsewhere is what lets the
 * next countdown run.
 */
#include "AI/BehaviorTree/BTS_ConditionalRocketShoot.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "GameFramework/Pawn.h"

namespace BTSConditionalRocketShootPrivate
{
// An unset key or absent blackboard reads as 0, so a missing cooldown key means no waiting and a
// missing range key means a range of 0.
float ReadFloat(const UBlackboardComponent* Blackboard, const FBlackboardKeySelector& Key)
{
	return Blackboard && Key.IsSet() ? Blackboard->GetValueAsFloat(Key.GetSelectedKeyID()) : 0.f;
}

bool ReadBool(const UBlackboardComponent* Blackboard, const FBlackboardKeySelector& Key)
{
	return Blackboard && Key.IsSet() && Blackboard->GetValueAsBool(Key.GetSelectedKeyID());
}

void WriteBool(UBlackboardComponent* Blackboard, const FBlackboardKeySelector& Key, bool bValue)
{
	if (Blackboard && Key.IsSet())
	{
		Blackboard->SetValueAsBool(Key.GetSelectedKeyID(), bValue);
	}
}
} // namespace BTSConditionalRocketShootPrivate

using namespace BTSConditionalRocketShootPrivate;

UBTS_ConditionalRocketShoot::UBTS_ConditionalRocketShoot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
	BBCanShootRockets.AddBoolFilter(this, TEXT("BBCanShootRockets"));
	BBRocketsTriggerRange.AddFloatFilter(this, TEXT("BBRocketsTriggerRange"));
	BBRocketsCooldownDuration.AddFloatFilter(this, TEXT("BBRocketsCooldownDuration"));
	BBTargetCharacter.AddObjectFilter(this, TEXT("BBTargetCharacter"), UObject::StaticClass());
}

void UBTS_ConditionalRocketShoot::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// The helpers and the tick address keys by ID and skip those that are not set. IDs come
		// from resolving the names against this tree's blackboard, so a key left out of this list
		// would be treated as unset.
		for (FBlackboardKeySelector* Key : {&BBCanShootRockets, &BBRocketsTriggerRange, &BBRocketsCooldownDuration, &BBTargetCharacter})
		{
			Key->ResolveSelectedKey(*Asset.BlackboardAsset);
		}
	}
}

void UBTS_ConditionalRocketShoot::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTConditionalRocketShootMemory* Memory = new (NodeMemory) FBTConditionalRocketShootMemory();
	Memory->Controller = OwnerComp.GetAIOwner();
	if (!Memory->Controller)
	{
		// The memory keeps its defaults here. The tick then finds no pawn and goes on writing
		// false.
		return;
	}
	if (const APawn* Pawn = Memory->Controller->GetPawn())
	{
		const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
		Memory->Rockets = Pawn->FindComponentByClass<URocketsShootingComponent>();
		// The first salvo waits one full cooldown.
		Memory->RemainingCooldown = ReadFloat(Blackboard, BBRocketsCooldownDuration);
		// The range is read once per activation and squared to match the tick's comparison: 1000
		// becomes 1000000, so a target 1200 away (1440000) qualifies and one 900 away (810000)
		// does not.
		Memory->SquaredTriggerRange = FMath::Square(ReadFloat(Blackboard, BBRocketsTriggerRange));
	}
}

void UBTS_ConditionalRocketShoot::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	FBTConditionalRocketShootMemory* Memory = reinterpret_cast<FBTConditionalRocketShootMemory*>(NodeMemory);
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Memory->RemainingCooldown > 0.f)
	{
		// A raised flag freezes the countdown. With a cooldown of 5 the remainder stays at 5 until
		// the flag is cleared, and only then starts to fall.
		if (!ReadBool(Blackboard, BBCanShootRockets))
		{
			// Clamped at 0, so a step of 0.5 from 0.3 ends at 0. The firing test still waits for
			// the next tick because of the return below.
			Memory->RemainingCooldown = FMath::Max(0.f, Memory->RemainingCooldown - DeltaSeconds);
		}
		return;
	}
	const APawn* Pawn = Memory->Controller ? Memory->Controller->GetPawn() : nullptr;
	const APawn* Target = Blackboard && BBTargetCharacter.IsSet() ? Cast<APawn>(Blackboard->GetValueAsObject(BBTargetCharacter.GetSelectedKeyID())) : nullptr;
	// Strictly beyond the range: a target exactly at it does not count.
	const bool bMayFire = Pawn && Target && FVector::DistSquared(Pawn->GetActorLocation(), Target->GetActorLocation()) > Memory->SquaredTriggerRange
		&& !(Memory->Rockets.IsValid() && Memory->Rockets->IsShootingRockets());
	// A failed test is written too, so with no cooldown left the flag drops as soon as a condition
	// stops holding.
	WriteBool(Blackboard, BBCanShootRockets, bMayFire);
	if (bMayFire)
	{
		// Read afresh for each salvo, so a changed cooldown value applies from the next one,
		// unlike the range.
		Memory->RemainingCooldown = ReadFloat(Blackboard, BBRocketsCooldownDuration);
	}
}

void UBTS_ConditionalRocketShoot::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
	const FBTConditionalRocketShootMemory* Memory = reinterpret_cast<FBTConditionalRocketShootMemory*>(NodeMemory);
	// Nothing ticks after this, so a flag left up would stay up with no service behind it.
	WriteBool(OwnerComp.GetBlackboardComponent(), BBCanShootRockets, false);
	if (Memory->Rockets.IsValid() && Memory->Rockets->IsShootingRockets())
	{
		Memory->Rockets->StopRockets(true);
	}
}
