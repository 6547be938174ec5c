/*
 * Runs an attack as a chain of swings driven by two timers. StartShooting records the wish in
 * bWantsToAttack and begins a swing, whose animation length arms SwingEndTimer. When that fires,
 * CheckShooting ends the attack or begins the next swing, directly or through NextSwingTimer when
 * there is an interval. Stopping, detaching and the holder's stop-using event cancel these timers
 * before the attack is ended. MeleeHitTrace stands apart from the chain and resolves a hit when it
 * is called.
 */
#include "Weapons/Melee/MeleeWeapon.h"

#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/WeaponComponent.h"
#include "CollisionQueryParams.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Damage/MeleeDamageType.h"

namespace MeleeWeaponPrivate
{
const FName WeaponTraceTag(TEXT("WeaponTrace"));
// A weapon with perfect aim reaches whatever it aims at.
constexpr float PerfectAimRange = 50000.f;
// A swing without an animation still ends, on the next frame.
constexpr float SwingWithoutAnimation = 0.0001f;

// A random index below Count: the integer part of r × Count, r = rand() / 32767.
int32 RandomIndex(int32 Count)
{
	// R can reach exactly 1, which would give Count itself, hence the clamp: for Count 3, a draw
	// of 32767 gives 3 and becomes 2. Count must be at least 1, since 0 would return -1.
	const float R = float(FMath::Rand()) / 32767.f;
	return FMath::Min(int32(R * float(Count)), Count - 1);
}
}

AMeleeWeapon::AMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

const FWeaponAnim* AMeleeWeapon::GetLastAttackAnim() const
{
	// Null before the first swing, and also when the list has since become too short for the
	// stored index.
	return AttackAnims.IsValidIndex(LastAttackAnimIndex) ? &AttackAnims[LastAttackAnimIndex] : nullptr;
}

const FWeaponAnim* AMeleeWeapon::PickAttackAnim()
{
	const int32 Count = AttackAnims.Num();
	if (Count == 0)
	{
		return nullptr;
	}
	int32 Index = 0;
	if (Count >= 2 && AttackAnims.IsValidIndex(LastAttackAnimIndex))
	{
		// Drawn among the others, so the same swing never plays twice in a row.
		Index = MeleeWeaponPrivate::RandomIndex(Count - 1);
		// Closes the gap left by the previous index. With four animations and 1 played last, the
		// draw is 0 to 2: 0 stays 0, 1 becomes 2 and 2 becomes 3.
		if (Index >= LastAttackAnimIndex)
		{
			++Index;
		}
	}
	else
	{
		Index = MeleeWeaponPrivate::RandomIndex(Count);
	}
	LastAttackAnimIndex = Index;
	// Points into AttackAnims, so it holds only until the array is changed.
	return &AttackAnims[Index];
}

void AMeleeWeapon::ActualStartAttack_Implementation()
{
	MeleeAttackStartedDelegate.Broadcast();
	const FWeaponAnim* Picked = AttackAnims.IsEmpty() ? nullptr : PickAttackAnim();
	const FWeaponAnim& Anim = Picked ? *Picked : GetShootAnim();
	const float Length = PlayWeaponAnimation(Anim, 1.f, false);
	if (APawn* Holder = GetOwnerCharacter())
	{
		UPawnFunctionLibrary::MakeNoise(Holder, NoiseLevel, Holder, Holder->GetActorLocation(), 0.f, NAME_None, false);
	}
	float SwingTime = MeleeWeaponPrivate::SwingWithoutAnimation;
	bSwingWithoutAnimation = true;
	if (const UAnimMontage* Montage = GetCarrierMontage(Anim); Montage && Length > 0.f)
	{
		bSwingWithoutAnimation = false;
		const float RateScale = Montage->RateScale;
		// A montage of 1.2 s at rate scale 2 gives a swing of 0.6 s. A zero or negative rate scale
		// is left out of the division and the plain length is used.
		SwingTime = RateScale > 0.f ? Montage->GetPlayLength() / RateScale : Montage->GetPlayLength();
		// SetTimer clears the timer instead of arming it when the time is zero, so a montage of no
		// length would never reach CheckShooting.
		SwingTime = FMath::Max(SwingTime, MeleeWeaponPrivate::SwingWithoutAnimation);
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(SwingEndTimer, this, &AMeleeWeapon::CheckShooting, SwingTime, false);
	}
	if (bSingleShotMode)
	{
		// Dropping the wish now makes CheckShooting end the attack after this swing, unless a new
		// press sets it again meanwhile.
		bWantsToAttack = false;
	}
}

void AMeleeWeapon::BeginSwing()
{
	ActualStartAttack();
	Super::StartShooting_Implementation();
	// A swing without an animation that is not to be repeated is over at once.
	if (bSwingWithoutAnimation && !bWantsToAttack)
	{
		if (UWorld* World = GetWorld())
		{
			// Cleared first, so the timer cannot run CheckShooting a second time for the same
			// swing.
			World->GetTimerManager().ClearTimer(SwingEndTimer);
		}
		CheckShooting();
	}
}

void AMeleeWeapon::StartShooting_Implementation()
{
	bWantsToAttack = true;
	// A press during a running attack leaves only the wish behind, and CheckShooting acts on it
	// when the swing ends.
	if (IsShooting())
	{
		return;
	}
	BeginSwing();
}

void AMeleeWeapon::CheckShooting()
{
	if (!bWantsToAttack)
	{
		if (!IsShooting())
		{
			return;
		}
		EndAttack();
		// A listener of the end may have asked for the attack again.
		if (!bWantsToAttack)
		{
			return;
		}
	}
	if (AttackInterval <= 0.f)
	{
		BeginSwing();
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(NextSwingTimer, this, &AMeleeWeapon::BeginSwing, AttackInterval, false);
	}
}

void AMeleeWeapon::StopShooting_Implementation(bool bImmediately)
{
	bWantsToAttack = false;
	const UWorld* World = GetWorld();
	// The pause between two swings does not count as swinging, so a release during AttackInterval
	// stops the attack at once.
	const bool bSwinging = World && World->GetTimerManager().IsTimerActive(SwingEndTimer);
	// Released during a swing: the swing finishes and its end stops the attack.
	if (bSwinging && !bImmediately)
	{
		return;
	}
	StopAttackNow();
}

void AMeleeWeapon::StopAttackNow()
{
	// The timers go before EndAttack, because a listener of the finished event may start a new
	// attack, whose timer would otherwise be cancelled here.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SwingEndTimer);
		World->GetTimerManager().ClearTimer(NextSwingTimer);
	}
	EndAttack();
}

void AMeleeWeapon::EndAttack()
{
	// The base stop runs before the broadcast, so listeners find the weapon already stopped.
	Super::StopShooting_Implementation(false);
	MeleeAttackFinishedDelegate.Broadcast();
}

void AMeleeWeapon::OnMeleeStopUsing()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// Without a pending swing or pause there is nothing to end, and the finished event is not
	// sent.
	if (Timers.IsTimerActive(SwingEndTimer) || Timers.IsTimerActive(NextSwingTimer))
	{
		Timers.ClearTimer(SwingEndTimer);
		Timers.ClearTimer(NextSwingTimer);
		EndAttack();
	}
}

void AMeleeWeapon::DetachFromOwner(const FDetachmentTransformRules& DetachmentRules)
{
	// OnMeleeStopUsing leaves the wish as it is, so it is dropped here first.
	bWantsToAttack = false;
	OnMeleeStopUsing();
	Super::DetachFromOwner(DetachmentRules);
}

void AMeleeWeapon::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	// The old holder is released before the new one is taken; otherwise its notification would
	// still end this weapon's swings. A null component therefore just unbinds.
	UnbindStopUsing();
	Super::AssignWeaponComponent(WeaponComponent);
	if (WeaponComponent)
	{
		StopUsingHandle = WeaponComponent->OnWeaponStopUsing.AddUObject(this, &AMeleeWeapon::OnMeleeStopUsing);
		StopUsingSource = WeaponComponent;
	}
}

void AMeleeWeapon::UnbindStopUsing()
{
	// The source is held weakly, so a holder destroyed earlier is simply skipped.
	if (UWeaponComponent* Source = StopUsingSource.Get())
	{
		Source->OnWeaponStopUsing.Remove(StopUsingHandle);
	}
	StopUsingSource = nullptr;
	StopUsingHandle.Reset();
}

void AMeleeWeapon::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	UnbindStopUsing();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

void AMeleeWeapon::MeleeHitTrace()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const float Range = bHasPerfectAim ? FMath::Max(WeaponRange, MeleeWeaponPrivate::PerfectAimRange) : WeaponRange;
	const FVector Start = GetAimOrigin();
	const FVector Direction = GetAimDirection();
	const FVector End = Start + Direction * double(Range);
	FCollisionQueryParams Params(MeleeWeaponPrivate::WeaponTraceTag, true, this);
	// Without this the hit would carry no physical material.
	Params.bReturnPhysicalMaterial = true;
	if (APawn* Holder = GetOwnerCharacter())
	{
		Params.AddIgnoredActor(Holder);
	}
	FHitResult Hit;
	if (!World->LineTraceSingleByChannel(Hit, Start, End, ECC_GameTraceChannel3, Params))
	{
		return;
	}
	if (AActor* HitActor = Hit.GetActor())
	{
		const APawn* Holder = GetOwnerCharacter();
		// With no holding pawn, the damage is credited to the weapon's own instigator.
		AController* Instigator = Holder ? Holder->GetController() : GetInstigatorController();
		const FPointDamageEvent DamageEvent(HitDamage, Hit, Direction, UMeleeDamageType::StaticClass());
		HitActor->TakeDamage(HitDamage, DamageEvent, Instigator, this);
		OnDamageDealed();
	}
	// Depends only on the trace having hit, not on an actor having been damaged.
	if (ImpactTemplate && ImpactTemplate->IsChildOf(AHitEffect::StaticClass()))
	{
		FEffectsPool::SpawnHitEffect(ImpactTemplate.Get(), Hit.ImpactPoint, Hit.ImpactNormal.Rotation(), Hit, FActorSpawnParameters(), World);
	}
}
