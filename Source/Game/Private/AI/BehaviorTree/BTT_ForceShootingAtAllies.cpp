/*
 * Picks an ally from a blackboard key or from the pawn's group, stores it under the target key and
 * starts a set number of forced shots at it. The task succeeds once the shooting has been
 * requested and does not wait for the shots.
 */
#include "AI/BehaviorTree/BTT_ForceShootingAtAllies.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "GameFramework/Pawn.h"

UBTT_ForceShootingAtAllies::UBTT_ForceShootingAtAllies(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCreateNodeInstance = true;
	// Limits the key picker in the editor to object keys that hold actors.
	BBAllyToShoot.AddObjectFilter(this, TEXT("BBAllyToShoot"), AActor::StaticClass());
}

AActor* UBTT_ForceShootingAtAllies::FindNearestGroupMember(const AAIController& Controller)
{
	const UAIGroupComponent* Group = Controller.FindComponentByClass<UAIGroupComponent>();
	const AAIGroupLeader* Leader = Group ? Group->GetLeader() : nullptr;
	const APawn* Pawn = Controller.GetPawn();
	if (!Leader || !Pawn)
	{
		return nullptr;
	}
	APawn* Nearest = nullptr;
	double NearestDistSq = 0.0;
	for (const TWeakObjectPtr<APawn>& Entry : Leader->GetMembers())
	{
		APawn* Member = Entry.Get();
		// Entries are weak, so dead ones are skipped. The pawn itself must be skipped too, or its
		// distance of zero would always win.
		if (!Member || Member == Pawn)
		{
			continue;
		}
		// Squared distances order the same way without a root: 300 and 500 units compare as 90000
		// and 250000.
		const double DistSq = FVector::DistSquared(Member->GetActorLocation(), Pawn->GetActorLocation());
		// Strictly nearer only: on a tie the first in set order stays.
		if (!Nearest || DistSq < NearestDistSq)
		{
			Nearest = Member;
			NearestDistSq = DistSq;
		}
	}
	return Nearest;
}

EBTNodeResult::Type UBTT_ForceShootingAtAllies::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AActor* Ally = nullptr;
	switch (SelectAllyMethod)
	{
	case ESelectAllyMethod::PROVIDED_KEY:
		Ally = Blackboard ? Cast<AActor>(Blackboard->GetValueAsObject(BBAllyToShoot.SelectedKeyName)) : nullptr;
		break;
	case ESelectAllyMethod::GROUP_MEMBER:
		// Null when there is no group, leader or other living entry, and the task then fails
		// before the target key is touched.
		Ally = Controller ? FindNearestGroupMember(*Controller) : nullptr;
		break;
	default:
		return EBTNodeResult::Failed;
	}
	if (!Ally)
	{
		return EBTNodeResult::Failed;
	}
	if (Blackboard)
	{
		Blackboard->SetValueAsObject(BBTargetKey.SelectedKeyName, Ally);
	}
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UWeaponComponent* Weapon = Pawn ? Pawn->FindComponentByClass<UWeaponComponent>() : nullptr;
	UGameplayScriptingFunctionLibrary::SetForcedShootingAtTargetPrecisely(Pawn, Ally, false, ShotsToMake, DelayBetweenShots, Weapon);
	return EBTNodeResult::Succeeded;
}
