/*
 * Points a controller's look-at at one actor and lets it go again depending on how the pawn moves
 * against that actor's facing. The start of the branch reads the actor from the blackboard once
 * and keeps it in node memory with the controller and the pawn. The tick and the end of the branch
 * work from these copies, so a key changed while the branch runs has no effect until the branch
 * starts again.
 */
#include "AI/BehaviorTree/BTS_LookAtFollowingObject.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

UBTS_LookAtFollowingObject::UBTS_LookAtFollowingObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Look At Following Object");
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
	FollowingObject.AddObjectFilter(this, TEXT("Following Object"), AActor::StaticClass());
}

void UBTS_LookAtFollowingObject::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (const UBlackboardData* Board = Asset.BlackboardAsset)
	{
		// OnBecomeRelevant compares SelectedKeyType, which resolving fills in from the blackboard
		// asset.
		FollowingObject.ResolveSelectedKey(*Board);
	}
}

FString UBTS_LookAtFollowingObject::GetStaticDescription() const
{
	return TEXT("Look At Folloring Object");
}

void UBTS_LookAtFollowingObject::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTLookAtFollowingObjectMemory* Memory = reinterpret_cast<FBTLookAtFollowingObjectMemory*>(NodeMemory);
	*Memory = FBTLookAtFollowingObjectMemory();
	const UBlackboardComponent* Board = OwnerComp.GetBlackboardComponent();
	if (Board && FollowingObject.SelectedKeyType == UBlackboardKeyType_Object::StaticClass())
	{
		if (AActor* Followed = Cast<AActor>(Board->GetValueAsObject(FollowingObject.SelectedKeyName)))
		{
			Memory->FollowedActor = Followed;
			// Stored only when there is an actor to follow, so with an empty key neither the tick
			// nor OnCeaseRelevant touches the look-at.
			Memory->Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
		}
	}
	if (const AController* Owner = Cast<AController>(OwnerComp.GetOwner()))
	{
		Memory->Pawn = Owner->GetPawn();
	}
}

void UBTS_LookAtFollowingObject::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTLookAtFollowingObjectMemory* Memory = reinterpret_cast<FBTLookAtFollowingObjectMemory*>(NodeMemory);
	if (IsValid(Memory->FollowedActor) && IsValid(Memory->Controller))
	{
		// Looks first and lets go afterwards, so the reset below has the last word in a tick where
		// the angle is too small.
		Memory->Controller->LookAtTarget(Memory->FollowedActor, EGameplaySystemControlScheme::NotDefined);
		// A missing pawn counts as standing still, which keeps the look-at.
		const FVector Velocity = IsValid(Memory->Pawn) ? Memory->Pawn->GetVelocity() : FVector::ZeroVector;
		// No movement counts as heading straight against the actor's facing.
		float Degrees = 180.f;
		if (!Velocity.IsNearlyZero())
		{
			// With the actor facing (1, 0, 0), a velocity of (0, 300, 0) gives cosine 0 and 90
			// degrees, so the look-at lets go; (-300, 0, 0) gives -1 and 180 degrees, so it stays.
			// The clamp keeps rounding from pushing the cosine outside acos's domain.
			const double Cos = FVector::DotProduct(Memory->FollowedActor->GetActorForwardVector().GetSafeNormal(), Velocity.GetSafeNormal());
			Degrees = float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(Cos, -1.0, 1.0))));
		}
		if (Degrees <= KeepLookingAboveDegrees)
		{
			Memory->Controller->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}

void UBTS_LookAtFollowingObject::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const FBTLookAtFollowingObjectMemory* Memory = reinterpret_cast<FBTLookAtFollowingObjectMemory*>(NodeMemory);
	if (IsValid(Memory->Controller))
	{
		Memory->Controller->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
