/*
 * Chooses a cover state, fixed or deduced from the current one, and sets it on the owner's cover
 * component. No world check is made, so an editor preview with such a component changes state too.
 */
#include "Characters/AnimNotifies/CoverUpdateStateAnimNotify.h"

#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Actor.h"

namespace CoverUpdateStatePrivate
{
// The state a finished transition leads to; false where the current state is no transition.
bool FollowingState(ECoverActionState Current, ECoverActionState& OutNext)
{
	switch (Current)
	{
	case ECoverActionState::ENTER_COVER:
		OutNext = ECoverActionState::IDLE;
		return true;
	case ECoverActionState::BLEND_IDLE_TO_SHOOT:
		OutNext = ECoverActionState::SHOOT_FROM_COVER;
		return true;
	case ECoverActionState::LEAVE_COVER:
		OutNext = ECoverActionState::NONE;
		return true;
	default:
		return false;
	}
}
}

void UCoverUpdateStateAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	UCoverComponent* Cover = MeshComp ? GetComponentByNameOrClass<UCoverComponent>(MeshComp->GetOwner()) : nullptr;
	if (!Cover)
	{
		return;
	}
	ECoverActionState Next = NewCoverState;
	// Deducing overwrites the fixed state: BLEND_IDLE_TO_SHOOT gives SHOOT_FROM_COVER. From IDLE
	// nothing follows, so the notify returns without falling back to NewCoverState.
	if (bShouldDeduceNewState && !CoverUpdateStatePrivate::FollowingState(Cover->GetCoverState(), Next))
	{
		return;
	}
	Cover->SetCoverState(Next);
}
