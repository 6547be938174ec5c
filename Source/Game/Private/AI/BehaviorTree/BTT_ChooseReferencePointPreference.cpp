/*
 * Picks the preference through a chain of early returns in ChoosePreference, with a random roll as
 * the last step, and ExecuteTask stores the result as an enum byte on the blackboard.
 */
#include "AI/BehaviorTree/BTT_ChooseReferencePointPreference.h"

#include "AI/Covers/AICoverControlComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Controller.h"


const FName UBTT_ChooseReferencePointPreference::PreferenceKey(TEXT("ReferencePointPreference"));

EReferencePointPreference UBTT_ChooseReferencePointPreference::ChoosePreference(const AController* Controller)
{
	const UAICoverControlComponent* CoverControl = GetComponentByNameOrClass<UAICoverControlComponent>(Controller);
	if (!CoverControl)
	{
		return EReferencePointPreference::SpecialShootingPosition;
	}
	// Tested before bShouldUseCover, so an AI already in a reference point prefers cover even with
	// cover use turned off.
	if (CoverControl->IsInReferencePoint())
	{
		return EReferencePointPreference::Cover;
	}
	if (!CoverControl->CoverControlConfig.bShouldUseCover)
	{
		return EReferencePointPreference::SpecialShootingPosition;
	}
	const int32 Chance = CoverControl->CoverControlConfig.ChancesToUseCoverInPreferentialMode;
	// 100 needs its own case because the roll below can itself be 100, and 100 < 100 would fail.
	if (Chance == 100)
	{
		return EReferencePointPreference::Cover;
	}
	if (Chance < 1 || Chance > 99)
	{
		return EReferencePointPreference::SpecialShootingPosition;
	}
	// 0..100 from fifteen random bits.
	const float Fraction = FMath::FRand();
	// The Min matters if FRand returns exactly 1, which would give 101. With a Chance of 30, a
	// fraction of 0.25 rolls 25 and picks cover, while 0.5 rolls 50 and does not.
	const int32 Roll = FMath::Min(100, static_cast<int32>(Fraction * 101.f));
	return Roll < Chance ? EReferencePointPreference::Cover : EReferencePointPreference::SpecialShootingPosition;
}

EBTNodeResult::Type UBTT_ChooseReferencePointPreference::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const EReferencePointPreference Preference = ChoosePreference(Cast<AController>(OwnerComp.GetOwner()));
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsEnum(PreferenceKey, static_cast<uint8>(Preference));
	}
	return EBTNodeResult::Succeeded;
}
