/*
 * Drives an AI pawn's dodge as a small state machine: inactive, checking, performing, cooldown and
 * back. Aggressor events set the shared threat and the aiming flag and arm the machine; the tick
 * runs the checks and starts a montage, and the montage's end starts a timer that decides whether
 * to check again. OnPossessed has to run before a dodge can pass, since it supplies the pawn, the
 * sweep size and the cosines the checks compare. Both timer handles double as flags: a handle is
 * invalidated once its timer is done, and the aiming handle helps choose the state after a
 * cooldown.
 */
#include "Characters/Components/AI/DodgeComponent.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Kismet/KismetSystemLibrary.h"
#include "TimerManager.h"
#include "Weapons/Firearms/AIRifle.h"

namespace DodgeComponentPrivate
{
// A missing actor or root yields the world origin, so the result means something only after the
// caller has confirmed the actor, as the condition checks do for pawn and threat.
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// Vectors shorter than 0.0001 units become zero instead of being divided by almost nothing. A dot
// product with that zero is 0, which fails a cone narrower than 90 degrees.
FVector SafeUnit(const FVector& Vector)
{
	const double LengthSquared = Vector.SizeSquared();
	return LengthSquared < 1e-8 ? FVector::ZeroVector : Vector / FMath::Sqrt(LengthSquared);
}
} // namespace DodgeComponentPrivate

UDodgeComponent::UDodgeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// The engine calls InitializeComponent only with this flag set; without it the possession and
	// aggressor events would not be bound and the state would stay Inactive.
	bWantsInitializeComponent = true;
}

// Each binding is made on its own: an owner that is no controller, or has no targets component,
// just skips that one. AddUniqueDynamic keeps a repeated initialization from doubling the
// handlers.
void UDodgeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (AController* Controller = Cast<AController>(GetOwner()))
	{
		Controller->OnPossessedPawnChanged.AddUniqueDynamic(this, &UDodgeComponent::OnPossessed);
	}
	if (UAITargetsComponent* Targets = GetComponentByNameOrClass<UAITargetsComponent>(GetOwner()))
	{
		Targets->OnAggressorAdded.AddUniqueDynamic(this, &UDodgeComponent::OnAggressorAdded);
		Targets->OnAggressorRemoved.AddUniqueDynamic(this, &UDodgeComponent::OnAggressorRemoved);
	}
}

void UDodgeComponent::BeginPlay()
{
	Super::BeginPlay();
	AggressiveActivityManager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(this);
}

void UDodgeComponent::UninitializeComponent()
{
	if (UAITargetsComponent* Targets = GetComponentByNameOrClass<UAITargetsComponent>(GetOwner()))
	{
		Targets->OnAggressorAdded.RemoveDynamic(this, &UDodgeComponent::OnAggressorAdded);
		Targets->OnAggressorRemoved.RemoveDynamic(this, &UDodgeComponent::OnAggressorRemoved);
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(AimingTimer);
		World->GetTimerManager().ClearTimer(DodgeCooldownTimer);
	}
	Super::UninitializeComponent();
}

// The pawn is forgotten first and stored again last, so after an unpossess (null NewPawn)
// CheckDodgeConditions refuses at once.
void UDodgeComponent::OnPossessed(APawn* /*OldPawn*/, APawn* NewPawn)
{
	ControlledPawn = nullptr;
	if (!NewPawn)
	{
		return;
	}
	if (const UCapsuleComponent* Capsule = NewPawn->FindComponentByClass<UCapsuleComponent>())
	{
		// The unscaled sizes are scaled by hand, the radius by the smaller of the X and Y scales.
		// A capsule of 40 by 90 scaled (1.5, 1.2, 2) gives 48 and 180. Without a capsule the
		// earlier values stay, at first 25 and 80.
		const FVector Scale = Capsule->GetComponentScale();
		SweepRadius = Capsule->GetUnscaledCapsuleRadius() * float(FMath::Min(Scale.X, Scale.Y));
		SweepHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight() * float(Scale.Z);
	}
	if (const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(NewPawn))
	{
		if (AI->AIParams.bOverrideBasicDodgeConfig)
		{
			BasicDodgeConfig = AI->AIParams.BasicDodgeConfig;
		}
		CosMaxHalfAngleToThreat = FMath::Cos(FMath::DegreesToRadians(MaxHalfAngleToThreatToProcessDodge));
	}
	// The full-body cone always follows the config in force, overridden or the component's own.
	CosHalfAngleToEnableFullBodyDodge = FMath::Cos(FMath::DegreesToRadians(BasicDodgeConfig.HalfAngleToEnableFullBodyDodge));
	if (const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(NewPawn))
	{
		// The mesh's turn inside the pawn is kept because root motion is expressed in mesh space;
		// HasSpaceForMontage adds it to get the dodge's world direction.
		MeshRotationOffset = Mesh->GetRelativeRotation();
	}
	CharacterMovement = NewPawn->FindComponentByClass<UCharacterMovementComponent>();
	ControlledPawn = NewPawn;
}

// Only players arm the dodge. A new player becomes the threat and, with a positive
// MinimumAimingTime, starts the wait over, as SetTimer on the same handle replaces the running
// timer. A dodge or cooldown in progress keeps its state; OnDodgeCooldownFinished picks the aiming
// up later.
void UDodgeComponent::OnAggressorAdded(APawn* Aggressor)
{
	if (!Aggressor || !Aggressor->IsPlayerControlled())
	{
		return;
	}
	Threat = Aggressor;
	if (MinimumAimingTime <= 0.f)
	{
		bAimingPrerequisiteMet = true;
	}
	else
	{
		bAimingPrerequisiteMet = false;
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().SetTimer(AimingTimer, FTimerDelegate::CreateWeakLambda(this, [this]() { OnAimingTimeElapsed(); }), MinimumAimingTime, false);
		}
	}
	if (DodgeState == EDodgeState::Inactive)
	{
		DodgeState = EDodgeState::CheckingDodgeConditions;
	}
}

void UDodgeComponent::OnAggressorRemoved(APawn* Aggressor)
{
	if (!Aggressor || !Aggressor->IsPlayerControlled())
	{
		return;
	}
	Threat = nullptr;
	bAimingPrerequisiteMet = false;
	// Only the checking state falls back to Inactive here. A running dodge plays out and its
	// cooldown follows; the cleared flag and handle then lead OnDodgeCooldownFinished to Inactive.
	if (DodgeState == EDodgeState::CheckingDodgeConditions)
	{
		DodgeState = EDodgeState::Inactive;
	}
	if (AimingTimer.IsValid())
	{
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(AimingTimer);
		}
		AimingTimer.Invalidate();
	}
}

void UDodgeComponent::OnAimingTimeElapsed()
{
	bAimingPrerequisiteMet = true;
	// A handle stays valid after its one-shot timer has fired, but this component reads IsValid as
	// "the aiming wait is running", so it is reset by hand.
	AimingTimer.Invalidate();
}

void UDodgeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!BasicDodgeConfig.bEnableDodge)
	{
		return;
	}
	if (bPreferMontageInTheLastMovementDirection && CharacterMovement)
	{
		// The last direction is kept while the pawn stands still, so a dodge from a standstill can
		// follow the way it moved before.
		const FVector Velocity = CharacterMovement->GetLastUpdateVelocity();
		if (!Velocity.IsNearlyZero(0.0001))
		{
			LastMovementDirection = Velocity;
			if (LastMovementDirection.SizeSquared() > 1e-8)
			{
				LastMovementDirection.Normalize();
			}
		}
	}
	if (DodgeState == EDodgeState::CheckingDodgeConditions)
	{
		TryPerformDodge();
	}
}

// Until a montage is chosen and played the state stays at checking, so a refusal or a blocked path
// is simply tried again next tick, with a newly drawn montage.
void UDodgeComponent::TryPerformDodge()
{
	if (!CheckDodgeConditions())
	{
		return;
	}
	UAnimMontage* Montage = ChooseDodgeMontage();
	if (!Montage)
	{
		LastFailReason = EDodgeFailReason::NotEnoughSpaceForMontage;
		return;
	}
	APawn* Pawn = ControlledPawn.Get();
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Pawn);
	if (!Mesh)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = Mesh->GetAnimInstance())
	{
		// The anim instance reports the end of each montage it plays. The binding lasts for one
		// dodge: OnDodgeMontageEnded removes it again.
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UDodgeComponent::OnDodgeMontageEnded);
	}
	const float Length = UPawnFunctionLibrary::PlayAnimMontageOnSkeletalMesh(Mesh, Montage, 1.f);
	if (bOrientRotationToTargetWhilePerformingDodge && Threat.IsValid())
	{
		const FVector ToThreat = Threat->GetActorLocation() - Pawn->GetActorLocation();
		Pawn->SetActorRotation(ToThreat.Rotation());
	}
	CurrentDodgeMontage = Montage;
	DodgeState = EDodgeState::PerformingDodge;
	// Montage and state are stored before the broadcast, so listeners find a running dodge and may
	// interrupt it. If that already ended it, the comparison below sees another
	// CurrentDodgeMontage and does not end it twice.
	OnDodgeActivated.Broadcast(this);
	// A montage that does not play never sends its end: the dodge ends here, or the AI would stay
	// dodging (and neither shoot nor throw) for good.
	if (Length <= 0.f && CurrentDodgeMontage == Montage)
	{
		OnDodgeMontageEnded(Montage, true);
	}
}

// The first refusal wins, so the order decides which reason is reported when several apply.
// Without a pawn LastFailReason is left untouched. The component lookups on the pawn come after
// the distance test, so a threat out of range ends the check before them.
bool UDodgeComponent::CheckDodgeConditions()
{
	const APawn* Pawn = ControlledPawn.Get();
	if (!Pawn)
	{
		return false;
	}
	auto Fail = [this](EDodgeFailReason Reason) {
		LastFailReason = Reason;
		return false;
	};
	if (!bAimingPrerequisiteMet)
	{
		return Fail(EDodgeFailReason::WaitingForAimingPrerequisite);
	}
	if (AggressiveActivityManager && !AggressiveActivityManager->IsGlobalDodgeAvailable())
	{
		return Fail(EDodgeFailReason::GlobalCooldown);
	}
	if (!Threat.IsValid())
	{
		return Fail(EDodgeFailReason::ThreatNotDefined);
	}
	if (!CheckThreatDistanceAndAngle())
	{
		return false;
	}
	if (const UALSComponent* ALS = GetComponentByNameOrClass<UALSComponent>(Pawn); ALS && ALS->EMovementState == EALS_MovementState::Turret)
	{
		return Fail(EDodgeFailReason::ImmobileMovemntState);
	}
	if (const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner()); Controller && Controller->HasRequestedWaypoint())
	{
		return Fail(EDodgeFailReason::ActiveWaypointSystem);
	}
	if (const UManageAIRefPointComponent* Claimant = GetComponentByNameOrClass<UManageAIRefPointComponent>(Pawn); Claimant && Claimant->GetReferencePoint())
	{
		return Fail(EDodgeFailReason::InReferencePoint);
	}
	if (CharacterMovement && CharacterMovement->bWantsToCrouch)
	{
		return Fail(EDodgeFailReason::Crouching);
	}
	// There is no tolerance: the slightest speed counts as movement.
	if (CharacterMovement && !bAllowToDodgeWhileMoving && CharacterMovement->Velocity.SizeSquared() > 0.0)
	{
		return Fail(EDodgeFailReason::DuringMovement);
	}
	const UAIWeaponComponent* Weapons = GetComponentByNameOrClass<UAIWeaponComponent>(Pawn);
	if (Weapons && Weapons->IsReloading())
	{
		return Fail(EDodgeFailReason::DuringReload);
	}
	const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(Pawn);
	if (AI && AI->AIParams.bAttackOnlyIfStationary && Weapons)
	{
		const AAIRifle* Rifle = Weapons->GetCurrentAIRifle();
		if (Rifle && Rifle->ShootingState == ERifleShootingState::WarmingUp)
		{
			return Fail(EDodgeFailReason::DuringStationaryAttack);
		}
	}
	// A passed check clears the reason of an earlier refusal; TryPerformDodge may still set
	// NotEnoughSpaceForMontage afterwards.
	LastFailReason = EDodgeFailReason::NotDefined;
	return true;
}

// Distances are compared squared and both limits themselves pass: with 600 and 2000, a threat at
// 1000 gives 1,000,000, between 360,000 and 4,000,000. The base direction is level while the
// direction to the threat keeps its height, so a threat straight ahead but 45 degrees up scores
// 0.707 and fails a 15 degree cone (0.966).
bool UDodgeComponent::CheckThreatDistanceAndAngle()
{
	const FVector ThreatLocation = DodgeComponentPrivate::RootLocation(Threat.Get());
	const FVector PawnLocation = DodgeComponentPrivate::RootLocation(ControlledPawn.Get());
	const float DistanceSquared = float(FVector::DistSquared(ThreatLocation, PawnLocation));
	if (DistanceSquared > FMath::Square(BasicDodgeConfig.MaxRequiredDistanceForDodge))
	{
		LastFailReason = EDodgeFailReason::TooFarFromThreat;
		return false;
	}
	if (DistanceSquared < FMath::Square(BasicDodgeConfig.MinRequiredDistanceForDodge))
	{
		LastFailReason = EDodgeFailReason::TooCloseToThreat;
		return false;
	}
	const FVector Direction = DodgeComponentPrivate::SafeUnit(ThreatLocation - PawnLocation);
	if (float(FVector::DotProduct(GetDodgeBaseRotation().Vector(), Direction)) < CosMaxHalfAngleToThreat)
	{
		LastFailReason = EDodgeFailReason::ThreatNotInFront;
		return false;
	}
	return true;
}

// Only the yaw is used, so the base stays level. The angle test and the montage sweep share it,
// which keeps the swept direction in line with the facing that was checked.
FRotator UDodgeComponent::GetDodgeBaseRotation() const
{
	const APawn* Pawn = ControlledPawn.Get();
	double Yaw = 0.0;
	if (Pawn && bOrientRotationToTargetWhilePerformingDodge)
	{
		Yaw = UPawnFunctionLibrary::GetLookingRotation(Pawn).Yaw;
	}
	else if (const USceneComponent* Root = Pawn ? Pawn->GetRootComponent() : nullptr)
	{
		Yaw = Root->GetComponentRotation().Yaw;
	}
	return FRotator(0.0, Yaw, 0.0);
}

// Draws one montage from the preferred side and, if that has no room, one more from the second
// list. With right preferred and one side empty, both draws come from the side that has montages.
// Null means that no draw fitted.
UAnimMontage* UDodgeComponent::ChooseDodgeMontage() const
{
	const APawn* Pawn = ControlledPawn.Get();
	const USceneComponent* Root = Pawn ? Pawn->GetRootComponent() : nullptr;
	bool bPreferRight = false;
	if (bPreferMontageInTheLastMovementDirection && Pawn)
	{
		const FVector Right = Root ? Root->GetRightVector() : FVector::RightVector;
		// A positive product means the last move went to the pawn's right; a pawn that has not
		// moved yet gives 0 and so prefers left.
		bPreferRight = float(FVector::DotProduct(Right, LastMovementDirection)) > 0.f;
	}
	else
	{
		bPreferRight = FMath::RandHelper(2) == 1;
	}

	bool bFullBody = false;
	if (Pawn && Threat.IsValid())
	{
		const FVector Forward = Root ? Root->GetForwardVector() : FVector::ForwardVector;
		const FVector Direction = DodgeComponentPrivate::SafeUnit(DodgeComponentPrivate::RootLocation(Threat.Get()) - DodgeComponentPrivate::RootLocation(Pawn));
		// Inside the cone the full-body montages join the in-place ones instead of replacing them,
		// so an in-place dodge can still be drawn.
		bFullBody = float(FVector::DotProduct(Forward, Direction)) >= CosHalfAngleToEnableFullBodyDodge;
	}
	auto Candidates = [this, bFullBody](bool bRight) {
		TArray<UAnimMontage*> List;
		for (UAnimMontage* Montage : bRight ? BasicDodgeConfig.RightDirectionInPlaceDodgeMontages : BasicDodgeConfig.LeftDirectionInPlaceDodgeMontages)
		{
			List.Add(Montage);
		}
		if (bFullBody)
		{
			for (UAnimMontage* Montage : bRight ? BasicDodgeConfig.RightDirectionFullBodyDodgeMontages : BasicDodgeConfig.LeftDirectionFullBodyDodgeMontages)
			{
				List.Add(Montage);
			}
		}
		return List;
	};
	const TArray<UAnimMontage*> RightList = Candidates(true);
	const TArray<UAnimMontage*> LeftList = Candidates(false);
	// The list must not be empty, or the index would be -1; both uses below pick only from lists
	// tested for that.
	auto PickFrom = [](const TArray<UAnimMontage*>& List) { return List[FMath::Min(FMath::RandHelper(List.Num()), List.Num() - 1)]; };

	const TArray<UAnimMontage*>* First = nullptr;
	if (bPreferRight && !RightList.IsEmpty())
	{
		First = &RightList;
	}
	else if (!LeftList.IsEmpty())
	{
		First = &LeftList;
	}
	if (First)
	{
		if (UAnimMontage* Found = HasSpaceForMontage(PickFrom(*First)))
		{
			return Found;
		}
	}
	const TArray<UAnimMontage*>* Second = nullptr;
	if (bPreferRight && !LeftList.IsEmpty())
	{
		Second = &LeftList;
	}
	else if (!RightList.IsEmpty())
	{
		Second = &RightList;
	}
	return Second ? HasSpaceForMontage(PickFrom(*Second)) : nullptr;
}

// Hands the montage back when its path is free, so callers can return the result directly; a
// blocked path or an empty array entry gives null. The whole root-motion displacement is swept as
// one straight line.
UAnimMontage* UDodgeComponent::HasSpaceForMontage(UAnimMontage* Montage) const
{
	if (!Montage)
	{
		return nullptr;
	}
	APawn* Pawn = ControlledPawn.Get();
	const FVector P = DodgeComponentPrivate::RootLocation(Pawn);
	// The sphere starts at the bottom of the capsule: with the pawn at Z 100, half-height 80 and
	// radius 25, its centre is at 45 and its lowest point at 20, level with the capsule's.
	const FVector Start(P.X, P.Y, P.Z - SweepHalfHeight + SweepRadius);
	const FTransform RootMotion = Montage->ExtractRootMotionFromTrackRange(0.f, Montage->GetPlayLength());
	const FRotator Base = GetDodgeBaseRotation();
	const FRotator Turn(Base.Pitch + MeshRotationOffset.Pitch, Base.Yaw + MeshRotationOffset.Yaw, Base.Roll + MeshRotationOffset.Roll);
	const FVector End = Start + Turn.RotateVector(RootMotion.GetTranslation());
	TArray<AActor*> Ignore;
	if (Pawn)
	{
		Ignore.Add(Pawn);
	}
	FHitResult Hit;
	const ETraceTypeQuery Channel = UCollisionProfile::Get()->ConvertToTraceType(ECC_Visibility);
	const bool bHit = UKismetSystemLibrary::SphereTraceSingle(this, Start, End, SweepRadius, Channel, false, Ignore,
		bDebugDraw ? EDrawDebugTrace::ForDuration : EDrawDebugTrace::None, Hit, true, FLinearColor::Red, FLinearColor::Green, 5.f);
	return bHit && Hit.bBlockingHit ? nullptr : Montage;
}

void UDodgeComponent::OnDodgeMontageEnded(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	// The end of some other montage on the same anim instance must not finish the dodge.
	if (Montage != CurrentDodgeMontage)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(ControlledPawn.Get()))
	{
		AnimInstance->OnMontageEnded.RemoveDynamic(this, &UDodgeComponent::OnDodgeMontageEnded);
	}
	CurrentDodgeMontage = nullptr;
	DodgeState = EDodgeState::Cooldown;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(DodgeCooldownTimer, FTimerDelegate::CreateWeakLambda(this, [this]() { OnDodgeCooldownFinished(); }),
			BasicDodgeConfig.DodgeCooldown, false);
	}
}

void UDodgeComponent::OnDodgeCooldownFinished()
{
	// A player still counts as aiming when the wait is over or still running; then the checks
	// resume without a new aggressor event. Otherwise the component rests until OnAggressorAdded.
	DodgeState = bAimingPrerequisiteMet || AimingTimer.IsValid() ? EDodgeState::CheckingDodgeConditions : EDodgeState::Inactive;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(DodgeCooldownTimer);
	}
	DodgeCooldownTimer.Invalidate();
}

void UDodgeComponent::OnCommonActionReaction(uint8 ReactionKind)
{
	if (CanReactDuringCommonAction(ReactionKind))
	{
		UPawnFunctionLibrary::StopAnimMontageOnSkeletalMesh(UPawnFunctionLibrary::GetMainMesh(ControlledPawn.Get()), CurrentDodgeMontage);
	}
}

// Handled as a Threat reaction whatever the argument says. CanReactDuringCommonAction accepts
// every kind here, so the request is not refused.
void UDodgeComponent::InterruptAction(bool /*bImmediately*/)
{
	OnCommonActionReaction(EAICommonActionReaction::Threat);
}
