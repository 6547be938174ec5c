// The body side of UAiHealthComponent: ragdoll, getting up and hit reactions.
//
// These are first bodies that keep the component's bookkeeping (the ragdoll flag and its event,
// the after-dead actions a ragdoll runs, the faint sum drain) so the damage and death side works;
// the physics, animation and pose work is filled in here.

#include "Characters/Components/AiHealthComponent.h"

#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "TimerManager.h"

void UAiHealthComponent::BuildHitAnimationsByBone()
{
	HitAnimationsByBone.Reset();
}

void UAiHealthComponent::TakeRadialDamage(const FRadialDamageEvent& RadialDamageEvent)
{
	RadialOrigin = RadialDamageEvent.Origin;
	// Takes the larger of the two radii and never less than 0, so an inner radius of 300 with an
	// outer one of 200 gives 300.
	RadialRadius = FMath::Max3(RadialDamageEvent.Params.OuterRadius, RadialDamageEvent.Params.InnerRadius, 0.f);
}

bool UAiHealthComponent::CanActivateRagdoll() const
{
	return bReactionsAllowed;
}

void UAiHealthComponent::PlayHitAnimation(const FDamageInfo& /*DamageInfo*/)
{
}

void UAiHealthComponent::SmoothRagdollBlendOut(float /*DeltaTime*/)
{
}

// Accumulated damage drains only while the character is alive and not fainted; a faint freezes the
// sum at its current value.
void UAiHealthComponent::TryToGetUp(float DeltaTime)
{
	if (!IsAlive())
	{
		return;
	}
	if (!bIsFainted)
	{
		DrainAccumulatedDamage(DeltaTime);
	}
}

void UAiHealthComponent::ApplyRagdollToMeshes(FVector /*Impulse*/, FName /*Bone*/)
{
}

void UAiHealthComponent::ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse)
{
	// The ragdoll starts before the base class handles the death, so listeners of OnStartRagdoll
	// hear of it first.
	if (bActivateRagdollOnForceDeath)
	{
		ActivateRagdoll(ForceDeathImpulse, BoneToApplyImpulse);
	}
	Super::ForceDeath(ForceDeathImpulse, BoneToApplyImpulse);
}

void UAiHealthComponent::ActivateRagdoll(FVector /*Impulse*/, FName /*Bone*/)
{
	// The after-dead actions run here only when no death strategy is set. Clearing the flag
	// afterwards keeps a second activation from running them again.
	if (bRunAfterDeadActions && CurrentDeathStrategy == nullptr)
	{
		AfterDeadActions();
		bRunAfterDeadActions = false;
	}
	bRagdollActive = true;
	OnStartRagdoll.Broadcast();
}

void UAiHealthComponent::ActivateRagdollLastDamage()
{
	// GetSafeNormal gives a zero vector for a hit without direction, and the impulse is then zero
	// too.
	const FVector Direction = LastHitDamage.ShotFromDirection.GetSafeNormal();
	const FName Bone = !LastHitDamage.BoneName.IsNone() ? LastHitDamage.BoneName : GetRagdollBone();
	// RagdollImpulse is the lower limit: with a damage impulse of 300 and a RagdollImpulse of 500
	// the result is 500, and with 800 it is 800. A hit without a damage type counts as 0.
	const float Magnitude = FMath::Max(LastHitDamage.DamageType != nullptr ? LastHitDamage.DamageType->DamageImpulse : 0.f, RagdollImpulse);
	ActivateRagdoll(Direction * Magnitude, Bone);
}

void UAiHealthComponent::DeactivateRagdoll()
{
}

void UAiHealthComponent::FinishRagdollDeactivation()
{
}

void UAiHealthComponent::GetUpAnimationFinished(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
}

void UAiHealthComponent::OnHeavyHitAnimationEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
}

void UAiHealthComponent::UnlockForcedHeavyHitAnimation(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
}

void UAiHealthComponent::ClearDamageReactChain()
{
	DamageReactChainDamage = 0.f;
}

void UAiHealthComponent::SetConcatenateHitAnimations(bool bConcatenate)
{
	bConcatenateHitAnimations = bConcatenate;
}

bool UAiHealthComponent::IsRecoveryTimerActive() const
{
	const UWorld* World = GetWorld();
	// Without a world there is no timer manager to ask, so the answer is false.
	return World != nullptr && World->GetTimerManager().IsTimerActive(GetUpTimer);
}

UAnimMontage* UAiHealthComponent::FindClosestPoseMontage(const TArray<UAnimMontage*>& Montages) const
{
	return Montages.Num() > 0 ? Montages[0] : nullptr;
}

void UAiHealthComponent::PlayGetUpMontage()
{
}

FName UAiHealthComponent::GetRagdollBone() const
{
	if (!SimulateFromBone.IsNone())
	{
		return SimulateFromBone;
	}
	const USkeletalMeshComponent* Mesh = MainMesh.Get();
	// Bone 0 is the root, so the fallback is the bone after it. A mesh with a single bone, or no
	// mesh, gives NAME_None.
	return Mesh != nullptr && Mesh->GetNumBones() > 1 ? Mesh->GetBoneName(1) : NAME_None;
}

void UAiHealthComponent::CacheRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff)
{
	// These are the same origin and radius fields that TakeRadialDamage writes, so the later call
	// of the two wins.
	RadialOrigin = Origin;
	RadialRadius = Radius;
	RadialStrength = Strength;
	RadialFalloff = Falloff;
}
