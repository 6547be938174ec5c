/*
 * Plays drone montages through the owner's anim instance and lets the end of playback, not the
 * call itself, finish the death sequence.
 */
#include "Enemies/Drones/DroneHealthComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Engine/World.h"

void UDroneHealthComponent::PlayMontage(UAnimMontage* Montage)
{
	UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner());
	if (AnimInstance)
	{
		AnimInstance->StopAllMontages(0.f);
	}
	UPawnFunctionLibrary::PlayAnimMontage(GetOwner(), Montage, 1.f);
	bRunAfterDeadActions = false;
	if (AnimInstance)
	{
		// The unique binding keeps repeated calls from running the handler several times for one
		// ended montage.
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UDroneHealthComponent::OnDroneMontageEnded);
	}
}

void UDroneHealthComponent::OnDroneMontageEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	// A world being torn down can also end montages, and neither ragdoll nor after-death work may
	// start then.
	const UWorld* World = GetWorld();
	if (!World || World->bIsTearingDown)
	{
		return;
	}
	if (bActivateRagdoll)
	{
		ActivateRagdollLastDamage();
	}
	else
	{
		AfterDeadActions();
	}
}
