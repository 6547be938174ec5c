/*
 * Looks up the possessed pawn's weapon, movement and cover components whenever the controller's
 * pawn changes, then asks on each tick whether a throw is allowed and performs it. The target and
 * dodge components come from the owner and are looked up once. A throw leaves a valid local timer
 * handle behind, and that validity is itself the cooldown flag the next decisions read. The ally
 * test comes last because asking it can queue an asynchronous overlap, so a throw may need passing
 * decisions on several ticks. The common-action methods let other behaviour cut a running throw
 * short.
 */
#include "AI/AIGrenadeThrowControlComponent.h"

#include "AI/AIGrenadesManager.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/Perception/AIThreatControlComponent.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Projectiles/Grenade.h"

namespace AIGrenadeThrowControlPrivate
{
// Falls back to the world origin for a null actor or one without a root, so callers need no null
// test before measuring.
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}
} // namespace AIGrenadeThrowControlPrivate

UAIGrenadeThrowControlComponent::UAIGrenadeThrowControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and neither the possession
	// event nor the cached components would be set up.
	bWantsInitializeComponent = true;
}

void UAIGrenadeThrowControlComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (AController* Controller = Cast<AController>(GetOwner()))
	{
		Controller->OnPossessedPawnChanged.AddUniqueDynamic(this, &UAIGrenadeThrowControlComponent::OnPossessed);
		// A pawn possessed before the binding above raised its event unheard, so the handler is
		// run by hand for it.
		if (APawn* Current = Controller->GetPawn())
		{
			OnPossessed(nullptr, Current);
		}
	}
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(GetOwner());
	DodgeComponent = GetComponentByNameOrClass<UDodgeComponent>(GetOwner());
	// The cosine is taken once so that the decision can compare it with a dot product: 15 degrees
	// gives about 0.966. A later change of the angle has no effect until the component is
	// initialized again.
	HalfAngleCos = FMath::Cos(MaxHalfAngleToTargetToProcessGrenadeThrow * UE_PI / 180.f);
}

void UAIGrenadeThrowControlComponent::BeginPlay()
{
	Super::BeginPlay();
	GrenadesManager = UPawnFunctionLibrary::GetAIGrenadesManager(this);
	// Switches automatic throws off in this instance's config when the weapon component known at
	// this point cannot throw; each later decision then ends at its first test. Nothing here
	// switches them on again.
	if (AIGrenadeThrowConfig.bShouldAutomaticallyThrowGrenades && WeaponComponent && (!WeaponComponent->GrenadeThrowAnim || !WeaponComponent->bCanThrowGrenades))
	{
		AIGrenadeThrowConfig.bShouldAutomaticallyThrowGrenades = false;
	}
}

void UAIGrenadeThrowControlComponent::UninitializeComponent()
{
	Super::UninitializeComponent();
	if (AController* Controller = Cast<AController>(GetOwner()))
	{
		Controller->OnPossessedPawnChanged.RemoveDynamic(this, &UAIGrenadeThrowControlComponent::OnPossessed);
	}
	if (UWorld* World = GetWorld())
	{
		// ClearTimer also invalidates the handle, so no cooldown appears active afterwards.
		World->GetTimerManager().ClearTimer(LocalCooldownTimer);
	}
}

void UAIGrenadeThrowControlComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (CanThrowGrenade())
	{
		ThrowGrenade();
	}
}

void UAIGrenadeThrowControlComponent::OnPossessed(APawn* /*OldPawn*/, APawn* NewPawn)
{
	// All four pawn-side pointers are replaced together, since the decision mixes them and must
	// not combine one pawn's weapon with another's movement or cover.
	Pawn = NewPawn;
	WeaponComponent = GetComponentByNameOrClass<UWeaponComponent>(NewPawn);
	MovementComponent = NewPawn ? NewPawn->GetMovementComponent() : nullptr;
	CoverComponent = GetComponentByNameOrClass<UCoverComponent>(NewPawn);
}

// The first failing test decides the reason, so the order matters when several apply: a reloading
// pawn under the global cooldown reports DuringReload. Components that were not found skip their
// own tests, except that a missing target record refuses the throw.
bool UAIGrenadeThrowControlComponent::CanThrowGrenade()
{
	auto Fail = [this](EAIGrenadeThrowFailReason Reason) {
		LastThrowFailReason = Reason;
		return false;
	};
	if (!AIGrenadeThrowConfig.bShouldAutomaticallyThrowGrenades)
	{
		return Fail(EAIGrenadeThrowFailReason::GrenadeThrowingDisabled);
	}
	if (LocalCooldownTimer.IsValid())
	{
		return Fail(EAIGrenadeThrowFailReason::LocalCooldown);
	}
	if (!GrenadesManager)
	{
		// A controller made before the AI manager finds it on its first decision instead; without
		// it the safety test and the global cooldown would be skipped.
		GrenadesManager = UPawnFunctionLibrary::GetAIGrenadesManager(this);
	}
	if (WeaponComponent && WeaponComponent->IsReloading())
	{
		return Fail(EAIGrenadeThrowFailReason::DuringReload);
	}
	if (GrenadesManager && !GrenadesManager->IsGrenadeThrowAvailable())
	{
		return Fail(EAIGrenadeThrowFailReason::GlobalCooldown);
	}
	if (MovementComponent)
	{
		const FVector Velocity = MovementComponent->Velocity;
		// Tests each axis on its own, so vertical movement such as falling refuses a throw just as
		// walking does.
		if (FMath::Abs(Velocity.X) > 1e-4 || FMath::Abs(Velocity.Y) > 1e-4 || FMath::Abs(Velocity.Z) > 1e-4)
		{
			return Fail(EAIGrenadeThrowFailReason::DuringMovement);
		}
	}
	if (CoverComponent)
	{
		const ECoverActionState State = CoverComponent->GetCoverState();
		if (CoverComponent->bHideInCover || State == ECoverActionState::ENTER_COVER || State == ECoverActionState::BLEND_IDLE_TO_SHOOT || State == ECoverActionState::LEAVE_COVER)
		{
			return Fail(EAIGrenadeThrowFailReason::HiddenInCover);
		}
	}
	if (DodgeComponent && DodgeComponent->GetState() == EDodgeState::PerformingDodge)
	{
		return Fail(EAIGrenadeThrowFailReason::DuringDodge);
	}
	const FTargetInfo* Record = TargetsComponent ? TargetsComponent->GetTargetInfo() : nullptr;
	if (!Record)
	{
		return Fail(EAIGrenadeThrowFailReason::TargetNotDefined);
	}
	APawn* Target = Record->Target.Get();
	// Tested before visibility, so an unseen target that no player controls is reported as
	// invulnerable. A target that no longer exists passes this line and is refused below as not
	// visible.
	if (Target && !Target->IsPlayerControlled())
	{
		return Fail(EAIGrenadeThrowFailReason::TargetInvulnerableToGrenadeThrow);
	}
	if (!Target || Record->bAwaitingRemoval || Record->bLostEyeContactWithEnemy || !Record->bWasSeenAtLeastOnce || !Record->bIsSeen)
	{
		return Fail(EAIGrenadeThrowFailReason::TargetNotVisible);
	}
	const FVector PawnLocation = AIGrenadeThrowControlPrivate::RootLocation(Pawn);
	const FVector TargetLocation = AIGrenadeThrowControlPrivate::RootLocation(Target);
	// Squared distances avoid a square root and both bounds are inclusive: with 500 and 1000, a
	// target at 750 gives 562500, which lies between 250000 and 1000000.
	const double DistanceSquared = FVector::DistSquared(PawnLocation, TargetLocation);
	if (DistanceSquared < FMath::Square(double(AIGrenadeThrowConfig.MinDistanceToTargetToConsiderThrowingGrenade)))
	{
		return Fail(EAIGrenadeThrowFailReason::TargetTooClose);
	}
	if (DistanceSquared > FMath::Square(double(AIGrenadeThrowConfig.MaxDistanceToTargetToConsiderThrowingGrenade)))
	{
		return Fail(EAIGrenadeThrowFailReason::TargetTooFar);
	}
	FVector Direction = TargetLocation - PawnLocation;
	// A direction of almost zero length stays unnormalized; its dot product is then near 0, which
	// fails the angle test for the default 15 degrees.
	if (Direction.SizeSquared() >= 1e-8)
	{
		Direction.Normalize();
	}
	const FVector Looking = UPawnFunctionLibrary::GetLookingRotation(Pawn).Vector();
	if (FVector::DotProduct(Looking, Direction) < HalfAngleCos)
	{
		return Fail(EAIGrenadeThrowFailReason::TargetNotInFront);
	}
	if (bCheckIfGrenadeCanHurtAllies && GrenadesManager)
	{
		AGrenade* Grenade = WeaponComponent ? WeaponComponent->GrenadeToSpawn.Get() : nullptr;
		// Anything but TestSafe refuses, including TestPending, so CanHurtOtherAlliesByAccident
		// may also mean that the overlap has not completed yet.
		if (GrenadesManager->GetGrenadeThrowTestResult(Target, Grenade, Pawn, PredictionGrenadeRangeMultiplier) != UAIGrenadesManager::TestSafe)
		{
			return Fail(EAIGrenadeThrowFailReason::CanHurtOtherAlliesByAccident);
		}
	}
	LastThrowFailReason = EAIGrenadeThrowFailReason::NotDefined;
	return true;
}

// Does not consult CanThrowGrenade: a direct call ignores cooldowns, distance and ally safety, and
// needs only a weapon component able to throw.
void UAIGrenadeThrowControlComponent::ThrowGrenade()
{
	if (!WeaponComponent)
	{
		// Possessed before this component knew: look the pawn up now.
		const AController* Controller = Cast<AController>(GetOwner());
		OnPossessed(nullptr, Controller ? Controller->GetPawn() : nullptr);
	}
	UWeaponComponent* Weapons = WeaponComponent;
	if (!Weapons || !Weapons->GrenadeThrowAnim || !Weapons->bCanThrowGrenades)
	{
		return;
	}
	Weapons->ThrowAGrenade();
	// Listeners run inside this call, so a bound grenades manager has closed its global gate
	// before the local cooldown is set.
	OnAIGrenadeThrown.Broadcast(this);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const float Min = AIGrenadeThrowConfig.MinTimeToConsiderThrowingGrenade;
	const float Max = AIGrenadeThrowConfig.MaxTimeToConsiderThrowingGrenade;
	// Picks evenly between the bounds: 7 and 14 with a random value of 0.5 give 10.5 seconds.
	const float Delay = Min + (Max - Min) * FMath::FRand();
	// A delay of zero or less starts no cooldown, leaving the next decision to the other tests.
	if (Delay > 0.f)
	{
		World->GetTimerManager().SetTimer(LocalCooldownTimer, this, &UAIGrenadeThrowControlComponent::GrenadeCooldownFinished, Delay, false);
	}
}

bool UAIGrenadeThrowControlComponent::IsLocalCooldownActive() const
{
	return LocalCooldownTimer.IsValid();
}

void UAIGrenadeThrowControlComponent::GrenadeCooldownFinished()
{
	// The timer manager does not reset this handle when the timer fires. Left valid, it would read
	// as a cooldown that never ends.
	LocalCooldownTimer.Invalidate();
}

bool UAIGrenadeThrowControlComponent::IsCommonActionActive() const
{
	return WeaponComponent && WeaponComponent->IsThrowingGrenade();
}

bool UAIGrenadeThrowControlComponent::CanReactDuringCommonAction(uint8 ReactionKind) const
{
	if (ReactionKind != EAICommonActionReaction::Threat)
	{
		return true;
	}
	const UAIThreatControlComponent* Threats = GetComponentByNameOrClass<UAIThreatControlComponent>(GetOwner());
	const UAIThreatComponent* Threat = Threats ? Threats->GetCurrentThreat() : nullptr;
	const AGrenade* Grenade = Threat ? Cast<AGrenade>(Threat->GetOwner()) : nullptr;
	// The chain goes from the current threat to the grenade that owns it and then to that
	// grenade's owner. If any link is missing, the reaction is allowed.
	return !(Grenade && Pawn && Grenade->GetOwner() == Pawn);
}

void UAIGrenadeThrowControlComponent::OnCommonActionReaction(uint8 ReactionKind)
{
	if (CanReactDuringCommonAction(ReactionKind) && WeaponComponent)
	{
		WeaponComponent->StopThrowMontage();
	}
}

void UAIGrenadeThrowControlComponent::InterruptAction(bool /*bImmediately*/)
{
	// Goes through the threat rule, so an interruption is also refused while the pawn's own
	// grenade is the current threat.
	OnCommonActionReaction(EAICommonActionReaction::Threat);
}
