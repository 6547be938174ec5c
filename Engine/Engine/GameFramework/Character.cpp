/*
 * Ties a capsule, a movement component and an optional skeletal mesh into one walking, jumping and
 * crouching character. Input methods mostly record intent in flags and counters, and the movement
 * component carries out the motion. A jump runs as a cycle: Jump() sets the press,
 * CheckJumpInput() turns it into a launch, and ClearJumpInput() ages the press and ends the jump.
 * Crouching follows the same pattern, with a request flag going out and OnStartCrouch() or
 * OnEndCrouch() adjusting eye height and mesh afterwards. Montage calls go through the mesh's anim
 * instance and do nothing without one.
 */
#include "GameFramework/Character.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/HitResult.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"

// Subobject names are the keys by which subclasses replace or skip these components through the
// object initializer, so renaming one breaks that link.
FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bPressedJump = false;
	bWasJumping = false;
	bIsCrouched = false;

	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
	CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
	// Nobody climbs onto a character's head.
	CapsuleComponent->CanCharacterStepUpOn = ECB_No;
	SetRootComponent(CapsuleComponent);

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	if (CharacterMovement)
	{
		// The movement component moves the capsule, which is also the root, so the attached mesh
		// follows.
		CharacterMovement->UpdatedComponent = CapsuleComponent;
	}

	// Optional, so a subclass can decline it; this is why later uses of Mesh test for null.
	Mesh = CreateOptionalDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	if (Mesh)
	{
		Mesh->SetupAttachment(CapsuleComponent);
		Mesh->SetCollisionProfileName(FName(TEXT("CharacterMesh")));
	}
}

void ACharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!IsValid(this))
	{
		return;
	}
	// With no controller, the starting movement mode is set here only if the component asks for
	// it. Restart() sets it otherwise.
	if (CharacterMovement && Controller == nullptr && CharacterMovement->bRunPhysicsWithNoController)
	{
		CharacterMovement->SetDefaultMovementMode();
	}
}

void ACharacter::Restart()
{
	Super::Restart();
	// Zeroed directly because ResetJumpState() keeps the count while the character is falling.
	JumpCurrentCount = 0;
	bPressedJump = false;
	ResetJumpState();
	UnCrouch(true);
	if (CharacterMovement)
	{
		CharacterMovement->SetDefaultMovementMode();
	}
}

void ACharacter::PawnClientRestart()
{
	if (CharacterMovement)
	{
		CharacterMovement->StopMovementImmediately();
	}
	Super::PawnClientRestart();
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

// ---- Jump ----

void ACharacter::Jump()
{
	bPressedJump = true;
	JumpKeyHoldTime = 0.0f;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	ResetJumpState();
}

bool ACharacter::CanJump() const
{
	return CanJumpInternal();
}

// Decides between a new jump and the continuation of a held one. A new jump needs a free slot in
// JumpMaxCount. Walking off a ledge with a count of 0 uses one slot: a maximum of 1 gives 1 < 1
// and refuses, while a maximum of 2 gives 1 < 2 and allows an air jump.
bool ACharacter::CanJumpInternal() const
{
	if (bIsCrouched || CharacterMovement == nullptr || !CharacterMovement->CanAttemptJump())
	{
		return false;
	}
	if (!bWasJumping || JumpMaxHoldTime <= 0.0f)
	{
		// A fall counts as the first jump.
		if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
		{
			return JumpCurrentCount + 1 < JumpMaxCount;
		}
		return JumpCurrentCount < JumpMaxCount;
	}
	// A held jump goes on while the key is held within the hold time.
	const bool bJumpKeyHeld = bPressedJump && JumpKeyHoldTime < JumpMaxHoldTime;
	// The equality case lets the last jump continue, since its count was already raised at launch.
	// With a maximum of 1, the count is 1 during the hold, so the first test alone would cut it
	// short.
	return bJumpKeyHeld && (JumpCurrentCount < JumpMaxCount || (bWasJumping && JumpCurrentCount == JumpMaxCount));
}

void ACharacter::CheckJumpInput(float /*DeltaTime*/)
{
	if (CharacterMovement == nullptr || !bPressedJump)
	{
		return;
	}
	const bool bFirstJump = JumpCurrentCount == 0;
	if (bFirstJump && CharacterMovement->IsFalling())
	{
		// Charges the fall before CanJump() runs. With a maximum of 2, the count goes from 0 to 1
		// here and to 2 after the air jump.
		JumpCurrentCount++;
	}
	const bool bDidJump = CanJump() && CharacterMovement->DoJump(false);
	// DoJump() can succeed on successive checks during a hold, but the count, force time and event
	// belong to the first success only.
	if (bDidJump && !bWasJumping)
	{
		JumpCurrentCount++;
		JumpForceTimeRemaining = JumpMaxHoldTime;
		OnJumped();
	}
	bWasJumping = bDidJump;
}

// Meant to follow CheckJumpInput(), so a press gets its chance before it expires. With a hold time
// of 0, the first call already drops the press, and the next one clears bWasJumping.
void ACharacter::ClearJumpInput(float DeltaTime)
{
	if (bPressedJump)
	{
		JumpKeyHoldTime += DeltaTime;
		// The key stays pressed while it is held; past the hold time it counts as released.
		if (JumpKeyHoldTime >= JumpMaxHoldTime)
		{
			bPressedJump = false;
		}
	}
	else
	{
		JumpForceTimeRemaining = 0.0f;
		bWasJumping = false;
	}
}

void ACharacter::ResetJumpState()
{
	bPressedJump = false;
	bWasJumping = false;
	JumpKeyHoldTime = 0.0f;
	JumpForceTimeRemaining = 0.0f;
	// In the air the count is kept, so releasing and pressing the key again cannot win extra
	// jumps.
	if (CharacterMovement && !CharacterMovement->IsFalling())
	{
		JumpCurrentCount = 0;
	}
}

void ACharacter::OnJumped()
{
	ReceiveOnJumped();
}

void ACharacter::NotifyJumpApex()
{
	OnReachedJumpApex.Broadcast();
}

bool ACharacter::IsJumpProvidingForce() const
{
	return JumpForceTimeRemaining > 0.0f;
}

// ---- Crouch ----

void ACharacter::Crouch(bool /*bClientSimulation*/)
{
	// Only a request is stored; bIsCrouched is not changed here.
	if (CharacterMovement && CanCrouch())
	{
		CharacterMovement->bWantsToCrouch = true;
	}
}

void ACharacter::UnCrouch(bool /*bClientSimulation*/)
{
	if (CharacterMovement)
	{
		CharacterMovement->bWantsToCrouch = false;
	}
}

bool ACharacter::CanCrouch() const
{
	return !bIsCrouched && CharacterMovement && CharacterMovement->CanEverCrouch() && GetRootComponent() != nullptr && !CapsuleComponent->IsSimulatingPhysics();
}

void ACharacter::RecalculateBaseEyeHeight()
{
	const ACharacter* DefaultCharacter = GetDefault<ACharacter>(GetClass());
	// Standing height comes from the class defaults, because BaseEyeHeight on this instance may
	// still hold the crouched value.
	BaseEyeHeight = bIsCrouched ? CrouchedEyeHeight : (DefaultCharacter ? DefaultCharacter->BaseEyeHeight : BaseEyeHeight);
}

void ACharacter::OnStartCrouch(float HalfHeightAdjust, float /*ScaledHalfHeightAdjust*/)
{
	RecalculateBaseEyeHeight();
	// The mesh keeps its feet on the ground while the capsule shrinks.
	if (Mesh)
	{
		const ACharacter* DefaultCharacter = GetDefault<ACharacter>(GetClass());
		const USkeletalMeshComponent* DefaultMesh = DefaultCharacter ? DefaultCharacter->Mesh.Get() : nullptr;
		const FVector DefaultRelativeLocation = DefaultMesh ? DefaultMesh->GetRelativeLocation() : FVector::ZeroVector;
		// Offsets from the default location rather than the current one, so repeated calls don't
		// add up. A default Z of -88 with an adjustment of 48 gives -40.
		Mesh->SetRelativeLocation(DefaultRelativeLocation + FVector(0.0, 0.0, HalfHeightAdjust));
	}
}

void ACharacter::OnEndCrouch(float /*HalfHeightAdjust*/, float /*ScaledHalfHeightAdjust*/)
{
	RecalculateBaseEyeHeight();
	if (Mesh)
	{
		const ACharacter* DefaultCharacter = GetDefault<ACharacter>(GetClass());
		const USkeletalMeshComponent* DefaultMesh = DefaultCharacter ? DefaultCharacter->Mesh.Get() : nullptr;
		Mesh->SetRelativeLocation(DefaultMesh ? DefaultMesh->GetRelativeLocation() : FVector::ZeroVector);
	}
}

// ---- Movement ----

void ACharacter::LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
	if (CharacterMovement == nullptr)
	{
		return;
	}
	// Axes without an override add to the current velocity. Moving at (300, 0, -200), a launch of
	// (0, 0, 500) gives (300, 0, 300), or (300, 0, 500) with bZOverride.
	FVector FinalVel = LaunchVelocity;
	const FVector CurrentVelocity = GetVelocity();
	if (!bXYOverride)
	{
		FinalVel.X += CurrentVelocity.X;
		FinalVel.Y += CurrentVelocity.Y;
	}
	if (!bZOverride)
	{
		FinalVel.Z += CurrentVelocity.Z;
	}
	CharacterMovement->Launch(FinalVel);
	// Passes on the requested velocity and flags, not the combined result.
	OnLaunched(LaunchVelocity, bXYOverride, bZOverride);
}

void ACharacter::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	// A pressed jump that has just entered falling keeps its state, or the hold would end at
	// takeoff. Other changes reset it, and the count returns to 0 once the character is not
	// falling.
	if (!bPressedJump || (CharacterMovement && !CharacterMovement->IsFalling()))
	{
		ResetJumpState();
	}
	MovementModeChangedDelegate.Broadcast(this, PrevMovementMode, PreviousCustomMode);
}

void ACharacter::Landed(const FHitResult& Hit)
{
	OnLanded(Hit);
	LandedDelegate.Broadcast(Hit);
}

// ---- Animation ----

float ACharacter::PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate, FName StartSectionName)
{
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (AnimInstance == nullptr || AnimMontage == nullptr)
	{
		return 0.f;
	}
	const float Duration = AnimInstance->Montage_Play(AnimMontage, InPlayRate);
	// The section jump needs a montage that has started, so a failed play skips it and returns its
	// duration unchanged.
	if (Duration > 0.f && StartSectionName != NAME_None)
	{
		AnimInstance->Montage_JumpToSection(StartSectionName, AnimMontage);
	}
	return Duration;
}

void ACharacter::StopAnimMontage(UAnimMontage* AnimMontage)
{
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	// A null argument means whichever montage is currently active.
	UAnimMontage* MontageToStop = AnimMontage ? AnimMontage : (AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr);
	if (AnimInstance && MontageToStop && AnimInstance->Montage_IsPlaying(MontageToStop))
	{
		AnimInstance->Montage_Stop(MontageToStop->GetDefaultBlendOutTime(), MontageToStop);
	}
}

UAnimMontage* ACharacter::GetCurrentMontage() const
{
	const UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	return AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr;
}

bool ACharacter::IsPlayingRootMotion() const
{
	return Mesh && Mesh->IsPlayingRootMotion();
}
