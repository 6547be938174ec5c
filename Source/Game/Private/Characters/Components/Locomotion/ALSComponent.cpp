/*
 * Turns an AI character's velocity, attitude, weapon, cover and health events into the locomotion
 * state that its animation works with. BeginPlay caches the sibling components and subscribes to
 * their events; the handlers change stance, gait, action and movement state, and the tick derives
 * the rest from velocity. The tick order matters: rotation mode comes first, since weapon pose,
 * movement settings and actor rotation read it. Turns in place run as dynamic montages whose
 * rotation curve turns the actor until the requested angle is used up. Stairs are detected by a
 * chain of asynchronous traces that starts when a foot is placed.
 */
#include "Characters/Components/Locomotion/ALSComponent.h"

#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/HandIKAttachComponent.h"
#include "Characters/Components/Locomotion/LocomotionNames.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Curves/CurveVector.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Weapons/Weapon.h"

namespace ALSComponentPrivate
{
// Above this speed a character counts as moving even without acceleration.
constexpr float MovingSpeedThreshold = 150.f;
// The turn-in-place curve is authored per frame of a 30 Hz animation.
constexpr float ReferenceFrameTime = 1.f / 30.f;
constexpr float TurnBlendIn = 0.2f;
constexpr float TurnBlendOut = 0.2f;
// Used when UpdateRotation reaches the requested angle before the turn animation has run out, so
// the rest of it fades instead of playing on.
constexpr float TurnStopBlendOut = 0.4f;
// From this yaw on a turn takes the 180-degree animation.
constexpr float HalfTurnThreshold = 130.f;

// Moves a share of the remaining distance, so the approach slows near the target. From 0 to 10
// with 0.1 s and speed 5 the share is 0.5 and the result 5. The clamp keeps a long frame from
// overshooting, and a speed of zero or less means no smoothing at all.
float InterpStep(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	const float Distance = Target - Current;
	// The distance is squared, so the value snaps to the target once it is within 0.01 of it.
	// Without this the steps would shrink without quite arriving.
	if (InterpSpeed <= 0.f || FMath::Square(Distance) < 1.e-4f)
	{
		return Target;
	}
	return Current + Distance * FMath::Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
}

FVector InterpStep(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Distance = Target - Current;
	if (InterpSpeed <= 0.f || Distance.SizeSquared() < 1.e-4)
	{
		return Target;
	}
	return Current + Distance * FMath::Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
}

FRotator InterpStep(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	// Normalizing picks the short way round: from yaw 170 to -170 the raw difference is -340, the
	// normalized one 20.
	const FRotator Distance = (Target - Current).GetNormalized();
	if (Distance.IsNearlyZero(1.e-2))
	{
		return Target;
	}
	return Current + Distance * FMath::Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
}

// The side takes the lowest bit and so must be 0 or 1. Kind 2 with side 1 packs to 5, and
// OnStairsTraceDone gets them back as 5 >> 1 = 2 and 5 & 1 = 1. Both places have to change
// together.
uint32 PackTraceData(uint8 Kind, EPlacedLegSide Side)
{
	return (uint32(Kind) << 1) | uint32(Side);
}

// A missing anim instance reads as 0, which the foot IK code takes as switched off.
float GetCurveValue(const UAnimInstance* AnimInstance, FName CurveName)
{
	return AnimInstance ? AnimInstance->GetCurveValue(CurveName) : 0.f;
}
}

// The names set here are defaults for curves, bones and the stairs tag. The mesh and the level
// have to use the same names, or the lookups that depend on them find nothing.
UALSComponent::UALSComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	FootIKLeftCurveName = LocomotionNames::Enable_FootIK_L();
	FootIKRightCurveName = LocomotionNames::Enable_FootIK_R();
	FootIKLeftBoneName = FName(TEXT("ik_foot_l"));
	FootIKRightBoneName = FName(TEXT("ik_foot_r"));
	IKRootBoneName = FName(TEXT("root"));
	StairsTagName = FName(TEXT("stairs"));
}

// ---- IAICommonActionInterface ----

// Locomotion is never an action that holds off the AI's reactions: it lets every reaction
// through, and a reaction that interrupts stops the scripted animation.
bool UALSComponent::IsCommonActionActive() const
{
	return false;
}

bool UALSComponent::CanReactDuringCommonAction(uint8 /*ReactionKind*/) const
{
	return true;
}

// Does nothing unless the mesh runs a UFriendlyAiAnimInstance, since the cast also covers a
// missing mesh or anim instance.
void UALSComponent::OnCommonActionReaction(uint8 /*ReactionKind*/)
{
	if (UFriendlyAiAnimInstance* AnimInstance = Cast<UFriendlyAiAnimInstance>(OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr))
	{
		AnimInstance->InterruptScriptedAnimation();
	}
}

// ---- Begin and end ----

void UALSComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}

	// Has to come before UpdateRotationMode below, which selects aiming only when it finds an
	// equipped weapon.
	SetWeaponComponent(Owner);

	OwnerAIComponent = Owner->FindComponentByClass<UAIComponent>();
	if (OwnerAIComponent)
	{
		OwnerAIComponent->OnAttitudeChanged.AddUniqueDynamic(this, &UALSComponent::OnAttitudeChanged);
		Attitude = OwnerAIComponent->GetAttitude();
		// The look-at list is still empty here, so this first result rests on attitude and weapon
		// alone. It is needed this early because SelectMovementModel picks its settings by
		// rotation mode.
		UpdateRotationMode();
	}

	if (UBaseMovementComponent* Movement = Owner->FindComponentByClass<UBaseMovementComponent>())
	{
		OwnerMovementComponent = Movement;
		Movement->OnMovementStyleChanged.AddUniqueDynamic(this, &UALSComponent::OnMovementStyleChanged);
		// The event reports changes only, so the current style is applied by hand once to start
		// with the right stance and gait.
		OnMovementStyleChanged(Movement->GetMovementStyle());
		SelectMovementModel();
		// Copies the speeds of the chosen row into the movement component once. GetMappedSpeed
		// later reads them back from there, so the row's speeds also set the scale on which its
		// curves are sampled.
		if (bOverrideMovementSpeedValues && CurrentMovementModel)
		{
			const FALSMovementSettings* Standing = GetStandingSettings();
			const FALSMovementSettings* Crouching = GetCrouchingSettings();
			if (Standing)
			{
				Movement->MaxWalkSpeed = Standing->WalkSpeed;
				Movement->MaxSpeedRunning = Standing->RunSpeed;
				Movement->MaxSpeedSprinting = Standing->SprintSpeed;
			}
			if (Crouching)
			{
				Movement->MaxWalkSpeedCrouched = Crouching->WalkSpeed;
			}
		}
	}

	OwnerMesh = UPawnFunctionLibrary::GetMainMesh(Owner);
	if (OwnerMesh)
	{
		// Together with the prerequisite on the look-at components below, this fixes the order
		// within a frame: look-at first, then this component, then the mesh. The pose is thus
		// built from this frame's state and not the last one's.
		OwnerMesh->AddTickPrerequisiteComponent(this);
		BindMontageEnded();
		if (UFriendlyAiAnimInstance* AnimInstance = Cast<UFriendlyAiAnimInstance>(OwnerMesh->GetAnimInstance()))
		{
			AnimInstance->bUseComplexAnimCalculations = bUseComplexAnimCalculations;
		}
	}

	MainLookAtComponent = UPawnFunctionLibrary::GetMainLookAtComponent(Owner);
	TArray<ULookAtComponent*> LookAts;
	Owner->GetComponents<ULookAtComponent>(LookAts);
	LookAtComponents.Reset();
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAtComponents.Add(LookAt);
		AddTickPrerequisiteComponent(LookAt);
		LookAt->OnExternalRotationHandle.AddUObject(this, &UALSComponent::OnExternalRotationHandleStart);
	}

	TArray<UManageAIRefPointComponent*> RefPointComponents;
	Owner->GetComponents<UManageAIRefPointComponent>(RefPointComponents);
	for (UManageAIRefPointComponent* RefPoint : RefPointComponents)
	{
		RefPoint->OnReferencePointEntered.AddUObject(this, &UALSComponent::OnReferencePointTaken);
		RefPoint->OnReferencePointLeft.AddUObject(this, &UALSComponent::OnReferencePointReleased);
		if (UCoverComponent* Cover = Cast<UCoverComponent>(RefPoint))
		{
			OwnerCoverComponent = Cover;
			// A cover component uses one of two event paths. The legacy one gets its cover state
			// from taking and leaving the point, the other from the action states in
			// OnCoverStateChanged.
			if (Cover->bUseLegacyCoverAnimationSystem)
			{
				Cover->OnLegacyCoverChanged.AddUObject(this, &UALSComponent::OnLegacyCoverChanged);
			}
			else
			{
				Cover->OnActionStateChanged.AddUniqueDynamic(this, &UALSComponent::OnCoverStateChanged);
			}
		}
		else if (UManageSpecShootPosComponent* SpecShootPos = Cast<UManageSpecShootPosComponent>(RefPoint))
		{
			OwnerSpecShootPosComponent = SpecShootPos;
		}
	}

	OwnerAIHealthComponent = Owner->FindComponentByClass<UAiHealthComponent>();
	if (OwnerAIHealthComponent)
	{
		OwnerAIHealthComponent->OnFaintStart.AddUniqueDynamic(this, &UALSComponent::RagdollStart);
		OwnerAIHealthComponent->OnStartRagdoll.AddUniqueDynamic(this, &UALSComponent::RagdollStart);
		OwnerAIHealthComponent->OnFaintEnd.AddUniqueDynamic(this, &UALSComponent::RagdollEnd);
		OwnerAIHealthComponent->OnGetUpAnimationFinished.AddUniqueDynamic(this, &UALSComponent::OnRagdollGetUpAnimationFinished);
		OwnerAIHealthComponent->OnMakeHimDead.AddUniqueDynamic(this, &UALSComponent::OnDeath);
	}

	if (const APawn* Pawn = Cast<APawn>(Owner))
	{
		if (AController* Controller = Pawn->GetController())
		{
			if (UAIStatesComponent* States = Controller->FindComponentByClass<UAIStatesComponent>())
			{
				// Read once before subscribing, because a state set before BeginPlay sends no
				// further event. A pawn without a controller at this moment gets no subscription.
				AIState = States->AIState;
				States->OnAIStateChanged.AddUObject(this, &UALSComponent::OnAIStateChanged);
			}
		}
	}

	if (ACharacter* Character = Cast<ACharacter>(Owner))
	{
		Character->MovementModeChangedDelegate.AddUniqueDynamic(this, &UALSComponent::OnMovementModeChanged);
	}

	if (UGameplayActivationComponent* Activation = Owner->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UALSComponent::OnActivatedOwner);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UALSComponent::OnDeactivatedOwner);
	}
}

void UALSComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(StairsBlendOutTimer);
	}
	Super::EndPlay(EndPlayReason);
}

// Leaves the previous weapon component in place when the actor has none. The unique bindings make
// a second call with the same component harmless.
void UALSComponent::SetWeaponComponent(AActor* Actor)
{
	UWeaponComponent* Weapons = Actor ? Actor->FindComponentByClass<UWeaponComponent>() : nullptr;
	if (!Weapons)
	{
		return;
	}
	OwnerWeaponComponent = Weapons;
	Weapons->OnWeaponEquipped.AddUniqueDynamic(this, &UALSComponent::OnWeaponEquipped);
	Weapons->OnWeaponUnequipped.AddUniqueDynamic(this, &UALSComponent::OnWeaponUnequipped);
}

// ---- Movement model ----

void UALSComponent::SelectMovementModel()
{
	CurrentMovementModel = nullptr;
	if (!MovementDataTable || SelectedMovementModel.RowName.IsNone())
	{
		return;
	}
	// A row handle does not enforce the row type, so the struct is compared before a row is read
	// as FALSMovementModel.
	if (MovementDataTable->GetRowStruct() != FALSMovementModel::StaticStruct())
	{
		return;
	}
	CurrentMovementModel = MovementDataTable->FindRow<FALSMovementModel>(SelectedMovementModel.RowName, TEXT("ALSComponent"));
	if (CurrentMovementModel)
	{
		CurrentMovementSettings = GetTargetSettings();
	}
}

// May return null even with a row selected, because not every rotation mode has an entry. Callers
// have to check, and then leave the movement values as they are.
const FALSMovementSettings* UALSComponent::GetStandingSettings() const
{
	if (!CurrentMovementModel)
	{
		return nullptr;
	}
	switch (ERotationMode)
	{
	case EALS_RotationMode::VelocityDirection:
		return &CurrentMovementModel->VelocityDirMovement.Standing;
	case EALS_RotationMode::LookingDirection:
		return &CurrentMovementModel->AimDirMovement.Standing;
	default:
		return nullptr;
	}
}

const FALSMovementSettings* UALSComponent::GetCrouchingSettings() const
{
	if (!CurrentMovementModel)
	{
		return nullptr;
	}
	switch (ERotationMode)
	{
	case EALS_RotationMode::VelocityDirection:
		return &CurrentMovementModel->VelocityDirMovement.Crouching;
	case EALS_RotationMode::LookingDirection:
		return &CurrentMovementModel->AimDirMovement.Crouching;
	default:
		return nullptr;
	}
}

// Follows the wish to crouch on the movement component rather than EStance, so the settings switch
// as soon as crouching is requested.
const FALSMovementSettings* UALSComponent::GetTargetSettings() const
{
	const UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	return Movement && Movement->bWantsToCrouch ? GetCrouchingSettings() : GetStandingSettings();
}

// Maps speed to a gait scale on which 1 is full walk, 2 full run and 3 full sprint; the settings
// curves are sampled on it. With limits of 200, 400 and 600, a speed of 300 gives 1.5, 500 gives
// 2.5, and anything above 600 stays at 3. The pieces meet at their limits, so the curves see no
// jump between gaits. Crouching uses the same limits.
float UALSComponent::GetMappedSpeed() const
{
	const UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	if (!Movement)
	{
		return 0.f;
	}
	const float Walk = Movement->MaxWalkSpeed;
	const float Run = Movement->MaxSpeedRunning;
	const float Sprint = Movement->MaxSpeedSprinting;
	if (Speed > Run)
	{
		return FMath::GetMappedRangeValueClamped(FVector2f(Run, Sprint), FVector2f(2.f, 3.f), Speed);
	}
	if (Speed > Walk)
	{
		return FMath::GetMappedRangeValueClamped(FVector2f(Walk, Run), FVector2f(1.f, 2.f), Speed);
	}
	return FMath::GetMappedRangeValueClamped(FVector2f(0.f, Walk), FVector2f(0.f, 1.f), Speed);
}

// ---- Queries ----

bool UALSComponent::ShouldMove() const
{
	const UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	return Movement && ((bIsMoving && !Movement->HasNoAcceleration()) || Speed > ALSComponentPrivate::MovingSpeedThreshold);
}

// Needs WeaponPoseState 0, while CanRotateInPlace needs another value, so the two cannot be true
// at the same time.
bool UALSComponent::CanTurnInPlace() const
{
	return bAllowActorRotation && bTurnInPlaceActive && Speed <= 0.1f && EMovementAction == EALS_MovementAction::None && TurnRemainingAngle > 0.f &&
		WeaponPoseState == 0;
}

bool UALSComponent::CanRotateInPlace() const
{
	return ERotationMode == EALS_RotationMode::Aiming && EMovementAction == EALS_MovementAction::None && bAllowActorRotation && WeaponPoseState != 0;
}

// ---- Tick ----

void UALSComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	AActor* Owner = GetOwner();
	// Acceleration is divided by DeltaTime below, so a zero step has to leave here.
	if (!Owner || DeltaTime <= 0.f)
	{
		return;
	}

	Velocity = Owner->GetVelocity();
	Acceleration = (Velocity - PreviousVelocity) / DeltaTime;
	// Horizontal speed only: falling straight down does not count as moving.
	Speed = float(FVector(Velocity.X, Velocity.Y, 0.0).Size());
	bIsMoving = Speed > 1.f;
	// Not updated at rest, so the last direction of travel stays available after the character
	// stops.
	if (bIsMoving)
	{
		LastVelocityRotation = Velocity.Rotation();
	}

	UpdateRotationMode();
	UpdateWeaponPose();
	UpdateFootIK(DeltaTime);

	if (EMovementState == EALS_MovementState::Grounded)
	{
		UpdateMovementSettings();
		UpdateRotation(DeltaTime);
	}

	if (const ULookAtComponent* MainLookAt = MainLookAtComponent.Get())
	{
		// Copied after UpdateRotation, so a change of the look-at's flag reaches CanTurnInPlace
		// and CanRotateInPlace once this tick has passed this point.
		bAllowActorRotation = MainLookAt->bAllowActorRotation;
	}
	PreviousVelocity = Owner->GetVelocity();

	if (bShouldUseStairsMovement)
	{
		if (bDrawDebugStairsTraces && GEngine)
		{
			GEngine->AddOnScreenDebugMessage(INDEX_NONE, 0.f, FColor::White,
				TEXT("Trace colors: \n Green - Stairs hover trace \n Purple - Stairs height trace \n Orange - Next foot place prediction \n Red - Trace with 0 results"));
		}
		// A prediction that disagreed with the current state asks for proof. The front of the foot
		// opposite to the last placed one is traced on each tick until OnStairsTraceDone confirms
		// the change and clears the request.
		if (bStairsCheckRequested && !bStairsBlendingOut)
		{
			StartFrontFootTrace(LastPlacedLeg == EPlacedLegSide::Left ? EPlacedLegSide::Right : EPlacedLegSide::Left);
		}
	}
}

// Aiming needs an equipped weapon plus a reason, which is either an active look-at or an
// aggressive attitude. Without a weapon the character faces its velocity, whatever its attitude.
void UALSComponent::UpdateRotationMode()
{
	bLookAtActive = false;
	for (const ULookAtComponent* LookAt : LookAtComponents)
	{
		if (LookAt && LookAt->IsLookingAtSomething())
		{
			bLookAtActive = true;
			break;
		}
	}
	const bool bWantsToAim = bLookAtActive || Attitude == EAIAttitude::AGGRESSIVE;
	ERotationMode = bWantsToAim && OwnerWeaponComponent && OwnerWeaponComponent->HasWeaponEquipped() ? EALS_RotationMode::Aiming
																									  : EALS_RotationMode::VelocityDirection;
}

// Works as a small state machine: 2 is entered at once for any of the reasons below, leaving it
// goes through 1, and 0 is reached from 1 only. The step in between keeps the weapon from dropping
// the moment a reason ends.
void UALSComponent::UpdateWeaponPose()
{
	const bool bWeaponBusy = OwnerWeaponComponent && (OwnerWeaponComponent->IsThrowingGrenade() || OwnerWeaponComponent->IsSwitchingWeapon());
	const bool bHeavyHit = OwnerAIHealthComponent && OwnerAIHealthComponent->IsPlayingHeavyHitAnimation();
	// Gait blocks aiming only while the character really moves, as EGait keeps its last value when
	// it stands still.
	const bool bAimBlockedByGait =
		bIsMoving && ((EGait == EALS_Gait::Sprint && !bShouldAimWhileSprinting) || (EGait == EALS_Gait::Run && !bShouldAimWhileRunning));
	const bool bAims = ERotationMode == EALS_RotationMode::Aiming && Attitude == EAIAttitude::AGGRESSIVE &&
		(!bAimBlockedByGait || EMovementState == EALS_MovementState::InAir);
	if (bWeaponBusy || bHeavyHit || bCoverPointTaken || bAims)
	{
		WeaponPoseState = 2;
		return;
	}
	const double Now = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0;
	if (AIState == EAIState::AGGRESIVE || Attitude == EAIAttitude::READY || WeaponPoseState == 2)
	{
		WeaponPoseState = 1;
		// Restarted on each tick in which one of these conditions holds, so the delay counts from
		// the last such tick. With a delay of 2 s and the last restart at 10 s, the delay can end
		// the pose only after 12 s.
		WeaponPoseReadySince = Now;
		return;
	}
	if (WeaponPoseState != 1)
	{
		return;
	}
	const UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr;
	const bool bTransitionDone = FMath::IsNearlyEqual(ALSComponentPrivate::GetCurveValue(AnimInstance, LocomotionNames::Enable_Transition()), 1.f, 1.e-8f);
	// A standing character also waits for the transition curve to reach 1, while a moving one need
	// not. Without an anim instance the curve reads 0, so only movement or the other conditions
	// can end the pose.
	const bool bDelayPassed = Now - WeaponPoseReadySince > TimeToDelayRelaxAimStateChange && (bTransitionDone || bIsMoving);
	if (Attitude == EAIAttitude::RELAX || EGait == EALS_Gait::Sprint || EMovementState == EALS_MovementState::InAir || bDelayPassed)
	{
		WeaponPoseState = 0;
	}
}

// ---- Foot and pelvis IK ----

void UALSComponent::UpdateFootIK(float DeltaTime)
{
	using namespace ALSComponentPrivate;
	if (bIgnoreFootIK)
	{
		return;
	}
	switch (EMovementState)
	{
	case EALS_MovementState::None:
	case EALS_MovementState::Grounded:
	case EALS_MovementState::Mantling:
	case EALS_MovementState::OnStairs:
	case EALS_MovementState::Cover:
		TraceFoot(DeltaTime, FootIKLeftCurveName, FootIKLeftBoneName, FootIKL, FootIKRotationL);
		TraceFoot(DeltaTime, FootIKRightCurveName, FootIKRightBoneName, FootIKR, FootIKRotationR);
		UpdatePelvisIK(DeltaTime);
		break;
	case EALS_MovementState::InAir:
		PelvisIK = FVector::ZeroVector;
		FootIKL = InterpStep(FootIKL, FVector::ZeroVector, DeltaTime, FootLocationInterpSpeed);
		FootIKR = InterpStep(FootIKR, FVector::ZeroVector, DeltaTime, FootLocationInterpSpeed);
		FootIKRotationL = InterpStep(FootIKRotationL, FRotator::ZeroRotator, DeltaTime, FootRotationInterpSpeed);
		FootIKRotationR = InterpStep(FootIKRotationR, FRotator::ZeroRotator, DeltaTime, FootRotationInterpSpeed);
		break;
	default:
		break;
	}
}

// Computes how far one foot has to move and tilt to rest on the floor below it. Where the curve is
// off, or the trace finds no walkable floor, the offsets snap to zero without smoothing. The
// in-out values carry the smoothed result from frame to frame, so each foot needs its own pair.
void UALSComponent::TraceFoot(float DeltaTime, FName CurveName, FName FootBone, FVector& InOutOffset, FRotator& InOutRotation)
{
	using namespace ALSComponentPrivate;
	const UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr;
	if (!AnimInstance || GetCurveValue(AnimInstance, CurveName) <= 0.f)
	{
		InOutOffset = FVector::ZeroVector;
		InOutRotation = FRotator::ZeroRotator;
		return;
	}
	const FVector Foot = OwnerMesh->GetSocketLocation(FootBone);
	const FVector Root = OwnerMesh->GetSocketLocation(IKRootBoneName);
	// The foot's place is combined with the root's height, so the lift of the foot in the
	// animation does not enter the offset.
	FVector FloorPoint(Foot.X, Foot.Y, Root.Z);
	if (bUseOneFramePrediction)
	{
		FloorPoint -= Velocity * DeltaTime;
	}
	FCollisionQueryParams Params(FName(TEXT("ALSFootIK")), false, GetOwner());
	FHitResult Hit;
	const bool bHit = GetWorld()->LineTraceSingleByChannel(Hit, FloorPoint + FVector(0.0, 0.0, IKTraceStartZOffset),
		FloorPoint - FVector(0.0, 0.0, IKTraceEndZOffset), ECC_Visibility, Params);
	const UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	if (!bHit || !Movement || !Movement->IsWalkable(Hit))
	{
		InOutOffset = FVector::ZeroVector;
		InOutRotation = FRotator::ZeroRotator;
		return;
	}
	const FVector Normal = Hit.ImpactNormal;
	// Level floor at root height gives zero, and floor 10 higher gives 10 upwards. On a slope the
	// ankle is kept FootHeight away along the normal: with a normal of (0.6, 0, 0.8) and a height
	// of 13, floor at root height gives (7.8, 0, -2.6).
	const FVector TargetOffset = (Hit.ImpactPoint + Normal * FootHeight) - (FloorPoint + FVector(0.0, 0.0, 1.0) * FootHeight);
	InOutOffset = InterpStep(InOutOffset, TargetOffset, DeltaTime, FootLocationInterpSpeed);
	// Each axis is tilted by its own part of the normal, without yaw, so the foot keeps its
	// heading. The normal (0.6, 0, 0.8) gives a pitch of about -36.9 and no roll.
	const FRotator TargetRotation(-FMath::RadiansToDegrees(FMath::Atan2(Normal.X, Normal.Z)), 0.0, FMath::RadiansToDegrees(FMath::Atan2(Normal.Y, Normal.Z)));
	InOutRotation = InterpStep(InOutRotation, TargetRotation, DeltaTime, FootRotationInterpSpeed);
}

// The weight is the mean of both foot curves, so one planted foot gives 0.5. Must run after both
// TraceFoot calls of the frame.
void UALSComponent::UpdatePelvisIK(float DeltaTime)
{
	using namespace ALSComponentPrivate;
	const UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr;
	PelvisIKAlpha = AnimInstance ? (GetCurveValue(AnimInstance, FootIKLeftCurveName) + GetCurveValue(AnimInstance, FootIKRightCurveName)) / 2.f : 0.f;
	if (PelvisIKAlpha > 0.f)
	{
		// The lower foot decides: with offsets of -12 and 5 the pelvis sinks by 12, so that the
		// lower leg can reach its floor.
		const FVector Target(0.0, 0.0, FMath::Min(FootIKL.Z, FootIKR.Z));
		PelvisIK = InterpStep(PelvisIK, Target, DeltaTime, PelvisLocationInterpSpeed);
	}
	else
	{
		PelvisIK = FVector::ZeroVector;
		PelvisIKAlpha = 0.f;
	}
}

// ---- Movement settings and rotation ----

void UALSComponent::UpdateMovementSettings()
{
	UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	if (!Movement)
	{
		return;
	}
	CurrentMovementSettings = GetTargetSettings();
	if (CurrentMovementSettings && CurrentMovementSettings->MovementCurve)
	{
		// The curve's channels carry acceleration, braking and friction in this order. Values set
		// elsewhere on the movement component last only until the next grounded tick with such a
		// curve.
		const FVector Values = CurrentMovementSettings->MovementCurve->GetVectorValue(GetMappedSpeed());
		Movement->MaxAcceleration = float(Values.X);
		Movement->BrakingDecelerationWalking = float(Values.Y);
		Movement->GroundFriction = float(Values.Z);
	}
}

// While moving, only the yaw rate is set here and the movement component does the turning. At rest
// the actor is turned directly by the RotationAmount curve, counted against the angle still to go.
// Any movement action, such as cover or getting up, suspends both.
void UALSComponent::UpdateRotation(float DeltaTime)
{
	using namespace ALSComponentPrivate;
	if (EMovementAction != EALS_MovementAction::None)
	{
		return;
	}
	UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	if (ShouldMove())
	{
		const ULookAtComponent* MainLookAt = MainLookAtComponent.Get();
		// While aiming at something, the rate is left alone; without a target, aiming takes the
		// curve's rate like velocity direction does.
		const bool bSetRate = ERotationMode == EALS_RotationMode::VelocityDirection ||
			(ERotationMode == EALS_RotationMode::Aiming && (!MainLookAt || !MainLookAt->IsLookingAtSomething()));
		if (bSetRate && CurrentMovementSettings && CurrentMovementSettings->RotationRateCurve)
		{
			Movement->RotationRate.Yaw = CurrentMovementSettings->RotationRateCurve->GetFloatValue(GetMappedSpeed());
		}
		return;
	}

	UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		return;
	}
	// Scales a per-frame curve value to the real frame. At 60 Hz the factor is 0.5, so a curve
	// value of 3 degrees turns the actor by 1.5 in this tick.
	const float FrameScale = DeltaTime / ReferenceFrameTime;
	const bool bRendered = OwnerMesh->WasRecentlyRendered();
	float Step = 0.f;
	if (!TurnMontage || bRendered)
	{
		Step = AnimInstance->GetCurveValue(LocomotionNames::RotationAmount()) * FrameScale;
	}
	if (TurnMontage)
	{
		TurnElapsed += DeltaTime;
		if (!bRendered)
		{
			// Off screen the animation is not evaluated: read the curve from the animation itself.
			const FFloatCurve* Curve = TurnSequence ? TurnSequence->RawCurveData.FindCurve(LocomotionNames::RotationAmount()) : nullptr;
			Step = (Curve ? Curve->Evaluate(TurnElapsed * TurnPlayRate) : 0.f) * FrameScale;
		}
		// A turn montage that plays on after its turn was ended turns the actor no further.
		Step = bTurnInPlaceActive ? Step * TurnInPlaceRotationScale : 0.f;
	}
	if (FMath::Abs(Step) <= 0.001f)
	{
		return;
	}
	if (bTurnInPlaceActive)
	{
		if (TurnRemainingAngle - FMath::Abs(Step) > 0.f)
		{
			TurnRemainingAngle -= FMath::Abs(Step);
		}
		else
		{
			// Cuts the last step to what is left, keeping its direction: with 2 degrees to go, a
			// step of -3 becomes -2. This has to happen before StopTurnInPlace, which sets the
			// remaining angle to zero.
			Step = FMath::Sign(Step) * TurnRemainingAngle;
			// Zeroing the angle before the montage ends lets OnMontageEnded see a finished turn;
			// with an angle left it would start another animation.
			StopTurnInPlace();
			if (TurnMontage)
			{
				AnimInstance->Montage_Stop(TurnStopBlendOut, TurnMontage);
			}
		}
	}
	GetOwner()->AddActorWorldRotation(FRotator(0.0, Step, 0.0));
	// The new rotation shows in this frame's pose.
	OwnerMesh->TickAnimation(0.f);
	OwnerMesh->RefreshBoneTransforms();
}

// ---- Turn in place ----

void UALSComponent::StopTurnInPlace()
{
	bTurnInPlaceActive = false;
	TurnRemainingAngle = 0.f;
	DesiredRotationChange = 0.f;
	if (ULookAtComponent* LookAt = TurnLookAtComponent.Get())
	{
		// Cleared before the call, so that a turn begun from inside EnableLookAt would keep the
		// component it stores.
		TurnLookAtComponent.Reset();
		LookAt->EnableLookAt();
	}
}

// The yaw is used as the angle to turn by, not as a world heading. For -120 the signed value is
// kept as the direction and 120 as the angle to go. A look-at that forbids actor rotation ends the
// current turn instead.
void UALSComponent::OnExternalRotationHandleStart(ULookAtComponent* InLookAtComponent, FRotator NewActorRotation)
{
	if (InLookAtComponent && InLookAtComponent->bAllowActorRotation)
	{
		bTurnInPlaceActive = true;
		DesiredRotationChange = float(NewActorRotation.Yaw);
		TurnLookAtComponent = InLookAtComponent;
		TurnRemainingAngle = FMath::Abs(float(NewActorRotation.Yaw));
	}
	else
	{
		StopTurnInPlace();
	}
}

// Picks by stance, size and sign. A yaw of 129 takes the 90-degree animation, 130 the 180-degree
// one, and 0 counts as right. The result refers to the component's own config, so it can be an
// entry without an animation.
const FTurnInPlaceAsset& UALSComponent::SelectTurnAsset(float Yaw) const
{
	using namespace ALSComponentPrivate;
	const FTurnInPlaceAnimationConfig& Config = TurnInPlaceAnimationConfig;
	const bool bHalfTurn = FMath::Abs(Yaw) >= HalfTurnThreshold;
	const bool bRight = Yaw >= 0.f;
	if (EStance == EALS_Stance::Crouching)
	{
		return bHalfTurn ? (bRight ? Config.CLFTurnRightNHundredEightyDegrees : Config.CLFTurnLeftNHundredEightyDegrees)
						 : (bRight ? Config.CLFTurnRightNinetyDegrees : Config.CLFTurnLeftNinetyDegrees);
	}
	return bHalfTurn ? (bRight ? Config.NTurnRightNHundredEightyDegrees : Config.NTurnLeftNHundredEightyDegrees)
					 : (bRight ? Config.NTurnRightNinetyDegrees : Config.NTurnLeftNinetyDegrees);
}

// Plays the animation in its slot and stores what UpdateRotation needs to turn the actor along
// with it. The turn fields change only after the montage has started, so a failed start leaves a
// running turn as it was.
bool UALSComponent::PlayTurnAsset(const FTurnInPlaceAsset& Asset, float Yaw, float PlayRateScale, float StartTime)
{
	using namespace ALSComponentPrivate;
	UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr;
	if (!AnimInstance || !Asset.Animation)
	{
		return false;
	}
	const float PlayRate = PlayRateScale * Asset.PlayRate;
	UAnimMontage* Montage =
		AnimInstance->PlaySlotAnimationAsDynamicMontage(Asset.Animation, Asset.SlotName, TurnBlendIn, TurnBlendOut, PlayRate, 1, -1.f, StartTime);
	if (!Montage)
	{
		return false;
	}
	TurnMontage = Montage;
	TurnSequence = Asset.Animation;
	// Yaws between the animated angle and the half-turn limit are stretched so that one animation
	// covers them: 120 with an animation of 90 at rate 1 gives a scale of about 1.33. Smaller yaws
	// stay unscaled unless the asset asks for it, as UpdateRotation stops the turn at the angle.
	const bool bScale = Asset.bScaleTurnAngle || (FMath::Abs(Yaw) > FMath::Abs(Asset.AnimatedAngle) && FMath::Abs(Yaw) < HalfTurnThreshold);
	// The play rate is part of the scale because a faster animation passes in fewer frames, each
	// of which has to turn further. An animated angle of zero skips the division.
	TurnInPlaceRotationScale = bScale && Asset.AnimatedAngle != 0.f ? Yaw / Asset.AnimatedAngle * PlayRate : PlayRate;
	TurnPlayRate = PlayRate;
	TurnElapsed = 0.f;
	return true;
}

// Registers the turn with the main look-at if none is active, then starts the fitting animation. A
// turn animation already playing is kept unless OverrideCurrent is set.
void UALSComponent::TurnInPlace(FRotator TargetRotation, float PlayRateScale, float StartTime, bool OverrideCurrent)
{
	if (!bTurnInPlaceActive)
	{
		OnExternalRotationHandleStart(MainLookAtComponent.Get(), TargetRotation);
	}
	const float Yaw = float(TargetRotation.Yaw);
	const FTurnInPlaceAsset& Asset = SelectTurnAsset(Yaw);
	const UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr;
	const bool bTurnPlaying = TurnMontage && AnimInstance && AnimInstance->Montage_IsPlaying(TurnMontage);
	if ((bTurnPlaying && !OverrideCurrent) || !Asset.Animation)
	{
		return;
	}
	PlayTurnAsset(Asset, Yaw, PlayRateScale, StartTime);
}

void UALSComponent::OnMontageEnded(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	// Other montages also report here, as does a turn montage that has since been replaced, so
	// only the current one counts.
	if (!Montage || Montage != TurnMontage)
	{
		return;
	}
	TurnMontage = nullptr;
	if (TurnRemainingAngle <= 0.f)
	{
		OnTurnInPlaceFinished.Broadcast();
		StopTurnInPlace();
		return;
	}
	// The animation ended before the angle was covered, so another one is chosen for what is left.
	// After 90 of 170 degrees, 80 remain, and the 90-degree animation follows the 180-degree one.
	float Remaining = FMath::Abs(TurnRemainingAngle);
	if (!bTurnInPlaceActive)
	{
		ULookAtComponent* MainLookAt = MainLookAtComponent.Get();
		if (MainLookAt && MainLookAt->bAllowActorRotation)
		{
			bTurnInPlaceActive = true;
			DesiredRotationChange = Remaining;
			TurnRemainingAngle = Remaining;
			TurnLookAtComponent = MainLookAt;
		}
		else
		{
			StopTurnInPlace();
		}
	}
	if (!TurnMontage)
	{
		// The rest of the turn keeps the direction it was asked for.
		const float Yaw = DesiredRotationChange < 0.f ? -Remaining : Remaining;
		PlayTurnAsset(SelectTurnAsset(Yaw), Yaw, 1.f, 0.f);
	}
}

// Called from BeginPlay and again on activation; the unique binding keeps the handler from running
// twice per event.
void UALSComponent::BindMontageEnded()
{
	if (UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr)
	{
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UALSComponent::OnMontageEnded);
	}
}

void UALSComponent::UnbindMontageEnded()
{
	if (UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr)
	{
		AnimInstance->OnMontageEnded.RemoveDynamic(this, &UALSComponent::OnMontageEnded);
	}
}

void UALSComponent::OnActivatedOwner(AActor* /*Actor*/)
{
	BindMontageEnded();
}

void UALSComponent::OnDeactivatedOwner(AActor* /*Actor*/)
{
	UnbindMontageEnded();
}

// ---- Movement state ----

void UALSComponent::SetMovementState(EALS_MovementState NewState)
{
	if (NewState == EMovementState)
	{
		return;
	}
	if (UBaseMovementComponent* Movement = OwnerMovementComponent.Get())
	{
		if (NewState == EALS_MovementState::OnStairs)
		{
			// The speed is saved on entry and put back on exit, so a change made to MaxWalkSpeed
			// in between is lost. bStairsUp has to be set before the call, since it chooses the
			// speed.
			SavedMaxWalkSpeed = Movement->MaxWalkSpeed;
			Movement->MaxWalkSpeed = bStairsUp ? StairsAnimationConfig.UpMovementSpeedDuringPlayingAnimation
											   : StairsAnimationConfig.DownMovementSpeedDuringPlayingAnimation;
		}
		else if (EMovementState == EALS_MovementState::OnStairs)
		{
			Movement->MaxWalkSpeed = SavedMaxWalkSpeed;
		}
	}
	if (EMovementState == EALS_MovementState::SpecialShootingPosition)
	{
		for (const TPair<TWeakObjectPtr<ULookAtComponent>, bool>& Saved : SavedLookAtRotation)
		{
			if (ULookAtComponent* LookAt = Saved.Key.Get())
			{
				LookAt->bAllowActorRotation = Saved.Value;
			}
		}
		SavedLookAtRotation.Reset();
	}
	EMovementState = NewState;
	OnALSMovementActionChanged.Broadcast(NewState);
}

// Stance falls back to standing for every style but crouch. Crouching leaves the gait untouched,
// so the last one stays in force.
void UALSComponent::OnMovementStyleChanged(EMovementStyle NewMoveStyle)
{
	EStance = EALS_Stance::Standing;
	switch (NewMoveStyle)
	{
	case EMovementStyle::CROUCH:
		EStance = EALS_Stance::Crouching;
		break;
	case EMovementStyle::WALK:
		EGait = EALS_Gait::Walk;
		break;
	case EMovementStyle::RUN:
		EGait = EALS_Gait::Run;
		break;
	case EMovementStyle::SPRINT:
	case EMovementStyle::EXTREME_FAST:
		EGait = EALS_Gait::Sprint;
		break;
	default:
		break;
	}
}

void UALSComponent::OnMovementModeChanged(ACharacter* InCharacter, EMovementMode /*PrevMovementMode*/, uint8 /*PreviousCustomMode*/)
{
	const UCharacterMovementComponent* Movement = InCharacter ? InCharacter->GetCharacterMovement() : nullptr;
	if (Movement && Movement->IsFalling())
	{
		SetMovementState(EALS_MovementState::InAir);
	}
	else if (EMovementState == EALS_MovementState::InAir)
	{
		SetMovementState(EALS_MovementState::Grounded);
	}
}

// ---- Weapon ----

void UALSComponent::OnWeaponEquipped(UWeaponComponent* WeaponComp, AWeapon* Weapon)
{
	if ((WeaponComp && Weapon == WeaponComp->WeaponNoWeapon) || EOverlayState == EALS_OverlayState::Weapon || EMovementState == EALS_MovementState::Turret)
	{
		return;
	}
	ReleaseHandIKReference();
	EOverlayState = EALS_OverlayState::Weapon;
	SetHandIKReference(Weapon);
	if (!SelectedWeaponAnimationsRow.IsNull())
	{
		const FALSWeaponAnimations* Row = SelectedWeaponAnimationsRow.GetRow<FALSWeaponAnimations>(TEXT("UALSComponent::OnWeaponEquipped"));
		// A row without a walk-down animation counts as having no stairs set, and the present one
		// stays.
		if (Row && Row->StairsMovementConfig.WalkDownAnimation)
		{
			StairsAnimationConfig = Row->StairsMovementConfig;
		}
	}
}

void UALSComponent::OnWeaponUnequipped(UWeaponComponent* WeaponComp, AWeapon* Weapon)
{
	// During a switch the overlay stays on the weapon, so the pose does not fall back to the
	// default between two weapons.
	if (WeaponComp && !WeaponComp->IsSwitchingWeapon() && Weapon != WeaponComp->WeaponNoWeapon)
	{
		EOverlayState = EALS_OverlayState::Default;
	}
}

// Before BeginPlay only the row is stored; OnWeaponEquipped reads it later. After that, a running
// anim instance is told to refresh at once.
void UALSComponent::ModifyWeaponAnimations(FDataTableRowHandle WeaponAnimationsRowHandle)
{
	SelectedWeaponAnimationsRow = WeaponAnimationsRowHandle;
	if (!HasBegunPlay())
	{
		return;
	}
	if (UFriendlyAiAnimInstance* AnimInstance = Cast<UFriendlyAiAnimInstance>(OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr))
	{
		AnimInstance->RefreshWeaponAnimations();
	}
}

// ---- Hand IK ----

void UALSComponent::SetHandIKReference(AActor* ActorWithIKReference)
{
	if (!ActorWithIKReference)
	{
		return;
	}
	TArray<UHandIKAttachComponent*> References;
	ActorWithIKReference->GetComponents<UHandIKAttachComponent>(References);
	// A hand other than left counts as right. If an actor has several references for the same
	// hand, the last one found wins.
	for (UHandIKAttachComponent* Reference : References)
	{
		(Reference->Hand == EHandIKAttach_Hand::Left ? LeftHandIKReference : RightHandIKReference) = Reference;
	}
}

void UALSComponent::ReleaseHandIKReference()
{
	LeftHandIKReference.Reset();
	RightHandIKReference.Reset();
}

namespace ALSComponentPrivate
{
// Gives the reference's own transform, or that of a socket on its owner's skeletal mesh. With no
// mesh name the first skeletal mesh found is used; otherwise the component has to match the name
// exactly.
FTransform GetReferenceWorldTransform(const UHandIKAttachComponent& Reference)
{
	if (!Reference.bShouldAttachToSocket)
	{
		return Reference.GetComponentTransform();
	}
	const AActor* Weapon = Reference.GetOwner();
	if (!Weapon)
	{
		return FTransform::Identity;
	}
	const USkeletalMeshComponent* WeaponMesh = nullptr;
	if (Reference.SkeletalMeshComponentName.IsNone())
	{
		WeaponMesh = Weapon->FindComponentByClass<USkeletalMeshComponent>();
	}
	else
	{
		for (UActorComponent* Component : Weapon->GetComponents())
		{
			if (Component && Component->GetFName() == Reference.SkeletalMeshComponentName)
			{
				WeaponMesh = Cast<USkeletalMeshComponent>(Component);
				break;
			}
		}
	}
	return WeaponMesh ? WeaponMesh->GetSocketTransform(Reference.IKAttachSocketName) : FTransform::Identity;
}
}

FTransform UALSComponent::GetLeftHandOffsetIKTransform() const
{
	return GetHandIKTransform(LeftHandIKReference.Get(), LocomotionNames::VB_RHS_IkHandL());
}

// The right hand is corrected only while aiming, whereas the left one follows its reference in any
// rotation mode.
FTransform UALSComponent::GetRightHandOffsetIKTransform() const
{
	if (ERotationMode != EALS_RotationMode::Aiming)
	{
		return FTransform::Identity;
	}
	return GetHandIKTransform(RightHandIKReference.Get(), LocomotionNames::VB_RHS_IkHandGun());
}

// Returns the target relative to HandBone, not in world space, so the result is only meaningful
// when applied to that bone. Identity means no correction when there is no reference or mesh.
FTransform UALSComponent::GetHandIKTransform(const UHandIKAttachComponent* Reference, FName HandBone) const
{
	if (!Reference || !OwnerMesh)
	{
		return FTransform::Identity;
	}
	const FTransform World = ALSComponentPrivate::GetReferenceWorldTransform(*Reference);
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	OwnerMesh->TransformToBoneSpace(HandBone, World.GetLocation(), World.Rotator(), Location, Rotation);
	return FTransform(Rotation, Location);
}

// ---- Cover and reference points ----

void UALSComponent::OnCoverStateChanged(ECoverActionState NewState)
{
	switch (NewState)
	{
	case ECoverActionState::NONE:
	case ECoverActionState::SHOOT_FROM_COVER:
		bIsInCover = false;
		EMovementAction = EALS_MovementAction::None;
		SetMovementState(EALS_MovementState::Grounded);
		break;
	case ECoverActionState::ENTER_COVER:
		bIsInCover = true;
		SetMovementState(EALS_MovementState::Cover);
		EMovementAction = EALS_MovementAction::UsingCover;
		break;
	default:
		break;
	}
}

void UALSComponent::OnLegacyCoverChanged()
{
	if (OwnerCoverComponent && OwnerCoverComponent->bUseLegacyCoverAnimationSystem)
	{
		bIsInCover = true;
	}
}

void UALSComponent::OnReferencePointTaken(UManageAIRefPointComponent* ManageAIRefPointComponent)
{
	// The null test matters: without it a null argument would match an owner component that was
	// not found.
	if (ManageAIRefPointComponent && ManageAIRefPointComponent == OwnerCoverComponent)
	{
		bCoverPointTaken = true;
		if (OwnerCoverComponent->bUseLegacyCoverAnimationSystem)
		{
			SetMovementState(EALS_MovementState::Cover);
			EMovementAction = EALS_MovementAction::UsingCover;
		}
	}
	else if (ManageAIRefPointComponent && ManageAIRefPointComponent == OwnerSpecShootPosComponent && OwnerSpecShootPosComponent->HoldsSpecialShootingPosition())
	{
		for (ULookAtComponent* LookAt : LookAtComponents)
		{
			if (LookAt)
			{
				// The flag is saved before it is cleared, and SetMovementState restores it when
				// this state is left. While the main look-at forbids rotation, turning in place is
				// off as well.
				SavedLookAtRotation.Emplace(LookAt, LookAt->bAllowActorRotation);
				LookAt->bAllowActorRotation = false;
			}
		}
		SetMovementState(EALS_MovementState::SpecialShootingPosition);
	}
}

void UALSComponent::OnReferencePointReleased(UManageAIRefPointComponent* ManageAIRefPointComponent)
{
	// Death and ragdoll outrank the release of a point; going on would put a ragdoll back to
	// grounded.
	if ((OwnerAIHealthComponent && OwnerAIHealthComponent->IsDead()) || EMovementState == EALS_MovementState::Ragdoll)
	{
		return;
	}
	if (ManageAIRefPointComponent && ManageAIRefPointComponent == OwnerCoverComponent)
	{
		bCoverPointTaken = false;
		if (OwnerCoverComponent->bUseLegacyCoverAnimationSystem)
		{
			bIsInCover = false;
			EMovementAction = EALS_MovementAction::None;
			SetMovementState(EALS_MovementState::Grounded);
		}
	}
	else if (ManageAIRefPointComponent && ManageAIRefPointComponent == OwnerSpecShootPosComponent &&
		EMovementState == EALS_MovementState::SpecialShootingPosition)
	{
		SetMovementState(EALS_MovementState::Grounded);
	}
}

// ---- Ragdoll and death ----

void UALSComponent::RagdollStart()
{
	if (EMovementState == EALS_MovementState::Ragdoll)
	{
		return;
	}
	SetMovementState(EALS_MovementState::Ragdoll);
	if (UBaseMovementComponent* Movement = OwnerMovementComponent.Get())
	{
		Movement->SetMovementMode(MOVE_None);
	}
}

void UALSComponent::RagdollEnd()
{
	// The get-up blends from the pose the ragdoll ends in.
	if (UAnimInstance* AnimInstance = OwnerMesh ? OwnerMesh->GetAnimInstance() : nullptr)
	{
		AnimInstance->SavePoseSnapshot(LocomotionNames::RagdollPose());
	}
	SetMovementState(EALS_MovementState::Grounded);
	// Holds off actor rotation and turns in place until OnRagdollGetUpAnimationFinished clears the
	// action.
	EMovementAction = EALS_MovementAction::GettingUp;
	if (UBaseMovementComponent* Movement = OwnerMovementComponent.Get())
	{
		Movement->SetMovementMode(MOVE_Walking);
	}
}

void UALSComponent::OnRagdollGetUpAnimationFinished()
{
	EMovementAction = EALS_MovementAction::None;
	UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	if (Movement && GetOwner())
	{
		// Makes the movement component move the actor's root again once the get-up is over.
		Movement->SetUpdatedComponent(GetOwner()->GetRootComponent());
	}
}

// Stops the per-tick updates, which freezes the last pose values. The event bindings remain, so
// handlers can still run after death.
void UALSComponent::OnDeath()
{
	SetComponentTickEnabled(false);
}

// ---- Stairs ----

FVector UALSComponent::GetBoneLocation(FName BoneName) const
{
	return OwnerMesh ? OwnerMesh->GetSocketLocation(BoneName) : FVector::ZeroVector;
}

// The result arrives later through OnStairsTraceDone, by which time the state may have changed;
// that handler therefore tests the state again. Kind and side travel in the trace's user data.
void UALSComponent::StartStairsTrace(EStairsTrace Kind, EPlacedLegSide Side, const FVector& Start, const FVector& End)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (!StairsTraceDelegate.IsBound())
	{
		StairsTraceDelegate.BindUObject(this, &UALSComponent::OnStairsTraceDone);
	}
	FCollisionQueryParams Params(FName(TEXT("ALSStairs")), false, GetOwner());
	World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, Params, FCollisionResponseParams::DefaultResponseParam,
		&StairsTraceDelegate, ALSComponentPrivate::PackTraceData(uint8(Kind), Side));
}

// Starting point of the stairs detection for each step. It guesses where the other foot will land,
// traces there and at the placed foot's front, and carries out a requested exit. The exit waits
// for a placed foot so that it does not cut a step in half.
void UALSComponent::SetPlacedLeg(EPlacedLegSide Side)
{
	if (!bShouldUseStairsMovement || bStairsBlendingOut || !OwnerMesh)
	{
		return;
	}
	LastPlacedLeg = Side;
	const FVector Left = GetBoneLocation(FootLeftBoneName);
	const FVector Right = GetBoneLocation(FootRightBoneName);
	StepLength = float(FVector::Dist(Left, Right));
	const FTransform Root = OwnerMesh->GetSocketTransform(IKRootBoneName);
	const FVector Placed = Side == EPlacedLegSide::Right ? Right : Left;
	const float Sideways = Side == EPlacedLegSide::Right ? -FootRightOffset : FootRightOffset;
	// Steps over to the other foot's side and one step length ahead along the root's axes. With
	// aligned axes, a right foot at (0, 10), an offset of 20 and a step of 60, the guess is (60,
	// -10).
	FVector Predicted = Placed + Root.GetUnitAxis(EAxis::Y) * Sideways + Root.GetUnitAxis(EAxis::X) * StepLength;
	Predicted.Z = Root.GetLocation().Z;
	StartStairsTrace(EStairsTrace::Prediction, Side, Predicted + FVector(0.0, 0.0, IKTraceStartZOffset), Predicted - FVector(0.0, 0.0, IKTraceEndZOffset));

	StartFrontFootTrace(Side);
	if (bStairsExitRequested)
	{
		SetMovementState(EALS_MovementState::Grounded);
		if (UWorld* World = GetWorld())
		{
			// The delay has to be above zero: SetTimer starts nothing for zero or less, and only
			// its callback clears bStairsBlendingOut.
			World->GetTimerManager().SetTimer(StairsBlendOutTimer, this, &UALSComponent::OnStairsBlendOutEnd, StairsAnimationConfig.StairsToGroundBlendOutTime, false);
		}
		// Until the timer fires, placed feet, trace results and checks from the tick are ignored.
		// This includes the traces started just above, so the exit cannot be followed at once by a
		// new entry.
		bStairsBlendingOut = true;
		bStairsExitRequested = false;
	}
}

void UALSComponent::StartFrontFootTrace(EPlacedLegSide Side)
{
	const FVector Front = GetBoneLocation(Side == EPlacedLegSide::Right ? FootRightFrontBoneName : FootLeftFrontBoneName);
	StartStairsTrace(EStairsTrace::FrontFoot, Side, Front + FVector(0.0, 0.0, IKTraceStartZOffset), Front - FVector(0.0, 0.0, IKTraceEndZOffset));
}

// Looks down from a point ahead of the root to learn whether the stairs rise or fall. Only started
// once the front of a foot has been found on stairs.
void UALSComponent::StartHeightTrace(EPlacedLegSide Side)
{
	const USceneComponent* Root = GetOwner() ? GetOwner()->GetRootComponent() : nullptr;
	if (!Root)
	{
		return;
	}
	const FVector Start = Root->GetComponentLocation() + Root->GetForwardVector() * ForwardOffsetForStairsHeightTrace;
	StartStairsTrace(EStairsTrace::Height, Side, Start, Start - FVector(0.0, 0.0, DownOffsetForStairsHeightTrace));
}

// Stairs need a blocking, walkable hit and the tag on either the actor or the hit component, so a
// single tagged component can mark part of a larger actor.
bool UALSComponent::IsStairsHit(const FHitResult& Hit) const
{
	const UBaseMovementComponent* Movement = OwnerMovementComponent.Get();
	if (!Hit.bBlockingHit || !Movement || !Movement->IsWalkable(Hit))
	{
		return false;
	}
	const AActor* HitActor = Hit.GetActor();
	const UPrimitiveComponent* HitComponent = Hit.GetComponent();
	return (HitActor && HitActor->ActorHasTag(StairsTagName)) || (HitComponent && HitComponent->ComponentHasTag(StairsTagName));
}

// Entry takes three answers in turn: the prediction raises a request, the front foot confirms it,
// and the height trace sets the direction and the state. Exit takes two and then waits for
// SetPlacedLeg.
void UALSComponent::OnStairsTraceDone(const FTraceHandle& /*Handle*/, FTraceDatum& Datum)
{
	if (bStairsBlendingOut)
	{
		return;
	}
	const EStairsTrace Kind = EStairsTrace(Datum.UserData >> 1);
	const EPlacedLegSide Side = EPlacedLegSide(Datum.UserData & 1);
	const FHitResult* Hit = Datum.OutHits.Num() > 0 ? &Datum.OutHits[0] : nullptr;
	const bool bOnStairs = EMovementState == EALS_MovementState::OnStairs;
	switch (Kind)
	{
	case EStairsTrace::Prediction:
	{
		const bool bStairs = Hit && IsStairsHit(*Hit);
		// Asks for a check only when the guess differs from the current state; agreement does not
		// withdraw an earlier request.
		if (bStairs != bOnStairs)
		{
			bStairsCheckRequested = true;
		}
		break;
	}
	case EStairsTrace::FrontFoot:
	{
		const bool bStairs = Hit && IsStairsHit(*Hit);
		if (bStairs && !bOnStairs)
		{
			StartHeightTrace(Side);
			bStairsCheckRequested = false;
		}
		else if (!bStairs && bOnStairs)
		{
			bStairsExitRequested = true;
			bStairsCheckRequested = false;
		}
		break;
	}
	case EStairsTrace::Height:
	{
		if (!Hit || !Hit->bBlockingHit)
		{
			break;
		}
		// Stairs go up when the step ahead lies above the root. With the root at 100 and the hit
		// at 118 this is true. It comes before SetMovementState, which picks the stairs speed by
		// it.
		bStairsUp = GetBoneLocation(IKRootBoneName).Z < Hit->ImpactPoint.Z;
		// Chosen once per flight: the type stays until the blend-out ends, so a later height trace
		// does not switch animations midway.
		if (StairsAnimationType == EStairsMovementAnimationType::None)
		{
			const bool bLeft = Side == EPlacedLegSide::Left;
			StairsAnimationType = bStairsUp ? (bLeft ? EStairsMovementAnimationType::MoveUpLeftForward : EStairsMovementAnimationType::MoveUpRightForward)
											: (bLeft ? EStairsMovementAnimationType::MoveDownLeftForward : EStairsMovementAnimationType::MoveDownRightForward);
		}
		SetMovementState(EALS_MovementState::OnStairs);
		break;
	}
	}
}

// The animation type is kept up to this point so that the blend-out still has its animation.
// Clearing both values allows the next entry to choose a new one.
void UALSComponent::OnStairsBlendOutEnd()
{
	StairsAnimationType = EStairsMovementAnimationType::None;
	bStairsBlendingOut = false;
}
