/*
 * Answers no, whatever the pawn, stimulus or target record, when asked whether damage should raise
 * a position alert.
 */
#include "AI/SkarnAerialAlertComponent.h"

USkarnAerialAlertComponent::USkarnAerialAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool USkarnAerialAlertComponent::ShouldAlertWithPositionOnDamage(const APawn* /*Pawn*/, const FAIStimulus& /*Stimulus*/, const FTargetInfo* /*Record*/) const
{
	return false;
}
