/*
 * Activation finds the weapon component and reads the required squared distance; each tick then
 * compares the blackboard's squared distance with it and switches the weapon on or off. The
 * previous target is kept from tick to tick to notice a change. Leaving the branch stops a weapon
 * that is still shooting.
 */
#include "AI/BehaviorTree/BTS_ManuallyShootFromWeaponComp.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"
#include "Player/FPPCharacter.h"

UBTS_ManuallyShootFromWeaponComp::UBTS_ManuallyShootFromWeaponComp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without an instance per tree, the weapon, distance and previous target fields would be
	// shared by all AIs running the asset.
	bCreateNodeInstance = true;
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
	BBTargetCharacter.AddObjectFilter(this, TEXT("BBTargetCharacter"), AActor::StaticClass());
	BBSquaredDistanceToTarget.AddFloatFilter(this, TEXT("BBSquaredDistanceToTarget"));
	// The filter's name differs from its property's; kept as content knows it.
	BBSquaredDistanceRequiredToStartShooting.AddFloatFilter(this, TEXT("BBDSquaredDistanceRequiredToStartShooting"));
}

void UBTS_ManuallyShootFromWeaponComp::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// Resolving against the blackboard asset fills in the key IDs that IsSet and
		// GetSelectedKeyID work from later.
		for (FBlackboardKeySelector* Key : {&BBTargetCharacter, &BBSquaredDistanceToTarget, &BBSquaredDistanceRequiredToStartShooting})
		{
			Key->ResolveSelectedKey(*Asset.BlackboardAsset);
		}
	}
}

void UBTS_ManuallyShootFromWeaponComp::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return;
	}
	WeaponComponent = WeaponComponentName.IsNone() ? Pawn->FindComponentByClass<UAIWeaponComponent>()
												   : GetComponentByNameOrClass<UAIWeaponComponent>(Pawn, WeaponComponentName);
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	// Read only here, so a change to the key takes effect at the next activation. An unset
	// selector gives 0, and as no squared distance is below 0 the weapon is then never started.
	RequiredSquaredDistance = Blackboard && BBSquaredDistanceRequiredToStartShooting.IsSet()
		? Blackboard->GetValueAsFloat(BBSquaredDistanceRequiredToStartShooting.GetSelectedKeyID())
		: 0.f;
}

void UBTS_ManuallyShootFromWeaponComp::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const float SquaredDistance = Blackboard && BBSquaredDistanceToTarget.IsSet() ? Blackboard->GetValueAsFloat(BBSquaredDistanceToTarget.GetSelectedKeyID()) : 0.f;
	AActor* Target = Blackboard && BBTargetCharacter.IsSet() ? Cast<AActor>(Blackboard->GetValueAsObject(BBTargetCharacter.GetSelectedKeyID())) : nullptr;
	UAIWeaponComponent* Weapon = WeaponComponent.Get();
	// A new target waits a tick before anything starts or stops.
	if (Weapon && Target && Target == PreviousTarget.Get() && (!bShootOnlyIfPlayer || Target->IsA<AFPPCharacter>()))
	{
		// Both sides are squared: with 250000 required (500 units), 240000 starts the weapon and
		// exactly 250000 stops it. Testing IsShooting limits the calls to changes of state.
		if (SquaredDistance >= RequiredSquaredDistance && Weapon->IsShooting())
		{
			Weapon->StopShooting(false);
		}
		else if (SquaredDistance < RequiredSquaredDistance && !Weapon->IsShooting())
		{
			Weapon->StartShooting();
		}
	}
	// Recorded even when nothing was switched, null included, so a target that is lost and found
	// again waits a tick once more.
	PreviousTarget = Target;
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}

void UBTS_ManuallyShootFromWeaponComp::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
	if (UAIWeaponComponent* Weapon = WeaponComponent.Get(); Weapon && Weapon->IsShooting())
	{
		Weapon->StopShooting(false);
	}
}
