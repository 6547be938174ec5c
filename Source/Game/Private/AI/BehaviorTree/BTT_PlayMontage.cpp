/*
 * Plays a montage and succeeds in the same call, while the animation is still running. A tree that
 * must wait for its end can do so with the length left in the blackboard.
 */
#include "AI/BehaviorTree/BTT_PlayMontage.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimMontage.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UBTT_PlayMontage::UBTT_PlayMontage(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Limits the key choice to float keys, which SetValueAsFloat in ExecuteTask needs.
	BBMontageDuration.AddFloatFilter(this, TEXT("BBMontageDuration"));
}

EBTNodeResult::Type UBTT_PlayMontage::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AController* Controller = Cast<AController>(OwnerComp.GetOwner());
	if (!MontageToPlay || !Controller)
	{
		return EBTNodeResult::Failed;
	}
	APawn* Pawn = Controller->GetPawn();
	if (bDisableHitAnimations && Pawn)
	{
		if (UAiHealthComponent* Health = Pawn->FindComponentByClass<UAiHealthComponent>())
		{
			// This task doesn't switch the reactions on again, so they stay off after it has
			// returned.
			Health->SetReactionsAllowed(false);
		}
	}
	UPawnFunctionLibrary::PlayAnimMontage(Pawn, MontageToPlay, 1.f, NAME_None, SectionName);
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsFloat(BBMontageDuration.SelectedKeyName, MontageToPlay->GetPlayLength());
	}
	return EBTNodeResult::Succeeded;
}
