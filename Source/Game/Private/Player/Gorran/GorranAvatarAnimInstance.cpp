/*
 * Turns the owning character's movement, aiming, weapon and view state into the values an
 * animation graph blends from. Begin play caches the character and its components, and
 * initialisation waits for a controller if the pawn has none yet. Each update then measures speed,
 * copies state flags, takes the animations of the current weapon set, and derives the leg swing
 * and body tilt. The order matters: the swing uses the fresh speed and in-air flag, and the tilt
 * uses the fresh aiming flag.
 */
#include "Player/Gorran/GorranAvatarAnimInstance.h"

#include "AbilitySystemComponent.h"
#include "Animation/AnimSequence.h"
#include "Animation/BlendSpace.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "Player/GameNativeTags.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

namespace GorranAvatarAnimInstancePrivate
{
// Below this speed, or in the air, the leg value decays instead of swinging.
constexpr float LegSwingMinSpeed = 75.f;
// Swing gained per second is speed times speed factor times this: 400 at full factor gives 5 per
// second, so 0 to 1 takes 0.2 seconds.
constexpr float LegSwingRate = 0.0125f;
constexpr float LegDecayRate = 10.f;
// Looking up past this pitch tilts the body, fully at 90 degrees.
constexpr double TiltStartPitch = 45.0;
}

UGorranAvatarAnimInstance::UGorranAvatarAnimInstance() = default;

void UGorranAvatarAnimInstance::NativeBeginPlay()
{
	Super::NativeBeginPlay();
	const UWorld* World = GetWorld();
	// Outside a game world, such as an editor preview, the character stays unset and every update
	// stops at its validity check.
	if (!World || !World->IsGameWorld())
	{
		return;
	}
	APawn* Pawn = TryGetPawnOwner();
	Fpp = Cast<AFPPCharacter>(Pawn);
	if (Fpp)
	{
		MovementComponent = Fpp->GetFPPMovementComponent();
		WeaponsSyncComponent = Fpp->FindComponentByClass<UFPPWeaponsSyncComponent>();
		// Seeds the speed measurement, so the first update does not count the distance from the
		// world origin as movement.
		LastOwnerLocation = Fpp->GetActorLocation();
		if (UAbilitySystemComponent* Abilities = Fpp->GetAbilitySystemComponent())
		{
			Abilities->RegisterGameplayTagEvent(TAG_Ability_Stomp_Ability).AddUObject(this, &UGorranAvatarAnimInstance::OnStompTagChanged);
		}
	}
	if (!Pawn)
	{
		return;
	}
	if (Pawn->GetController())
	{
		InitAnimInstance();
	}
	else
	{
		Pawn->ReceiveControllerChangedDelegate.AddUniqueDynamic(this, &UGorranAvatarAnimInstance::OnControllerAssigned);
	}
}

// Stays bound through a change to no controller and unbinds at the first real one, so
// initialisation runs once from here.
void UGorranAvatarAnimInstance::OnControllerAssigned(APawn* Pawn, AController* /*OldController*/, AController* NewController)
{
	if (!Pawn || !NewController)
	{
		return;
	}
	InitAnimInstance();
	Pawn->ReceiveControllerChangedDelegate.RemoveDynamic(this, &UGorranAvatarAnimInstance::OnControllerAssigned);
	if (AMyPlayerController* Player = Cast<AMyPlayerController>(NewController))
	{
		PlayerController = Player;
	}
}

void UGorranAvatarAnimInstance::OnStompTagChanged(const FGameplayTag /*Tag*/, int32 NewCount)
{
	bIsStompInProgress = NewCount > 0;
}

void UGorranAvatarAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	// The player body's frame reads the player's own weapon holder and components the robot does
	// not have: only the engine's step runs before the robot's own.
	UAnimInstance::NativeUpdateAnimation(DeltaSeconds);
	if (!IsValid(Fpp) || !WeaponsSyncComponent.IsValid())
	{
		return;
	}
	UpdateSpeed(DeltaSeconds);
	UpdateStateFlags();
	UpdateAnimationSet();
	UpdateLeanAmount(DeltaSeconds);
	SetTiltAlpha();
}

void UGorranAvatarAnimInstance::UpdateSpeed(float DeltaSeconds)
{
	// A zero-length frame keeps the previous speed and location, which avoids dividing by zero and
	// leaves the movement to be counted next frame.
	if (DeltaSeconds == 0.f)
	{
		return;
	}
	const FVector Location = Fpp->GetActorLocation();
	// Measured from actual displacement, vertical included: 10 units in 0.02 seconds is 500. A
	// teleport therefore shows as a one-frame spike.
	Speed = float((Location - LastOwnerLocation).Size() / DeltaSeconds);
	LastOwnerLocation = Location;
	const UFPPMovementComponent* Movement = MovementComponent.Get();
	const float MaxSpeed = Movement ? Movement->GetMaxSpeed() : 0.f;
	// A stopped movement has no maximum: no share of it either.
	SpeedFactor = MaxSpeed != 0.f ? Speed / MaxSpeed : 0.f;
}

void UGorranAvatarAnimInstance::UpdateStateFlags()
{
	if (const UFPPMovementComponent* Movement = MovementComponent.Get())
	{
		bIsInAir = Movement->IsFalling();
		bIsFallingFromHeight = Movement->IsFalling() && !Movement->IsJumping();
		BlendSpaceMoveVec = Movement->GetBlendSpaceMoveVec();
		bHasMovementInput = Movement->GetLastInputVector().Size2D() > 0.0;
		// Holds the last direction that had input, so it is still available once input stops.
		if (bHasMovementInput)
		{
			LastInputBlendSpaceMoveVec = BlendSpaceMoveVec;
		}
	}
	if (const UAimingComponent* Aiming = Fpp->AimingComponent)
	{
		bIsAiming = Aiming->bAimActive;
	}
	if (const UFPPWeaponsSyncComponent* Sync = WeaponsSyncComponent.Get())
	{
		bIsShooting = Sync->IsShooting();
	}
	if (const AMyPlayerController* Player = PlayerController.Get())
	{
		LookAtDistance = Player->GetLookDistance();
	}
}

void UGorranAvatarAnimInstance::UpdateAnimationSet()
{
	const UFPPWeaponsSyncComponent* Sync = WeaponsSyncComponent.Get();
	const FCharacterBaseAnimSet* Set = Sync ? Sync->GetWeaponAnimSet() : nullptr;
	// With no set, the previous animations stay in place rather than being cleared.
	if (!Set)
	{
		return;
	}
	AnimIdle = Set->AnimIdle;
	AnimEquip = Set->AnimEquip;
	AnimUnequip = Set->AnimUnequip;
	AnimJumpStart = Set->AnimJumpStart;
	AnimJumpLoop = Set->AnimJumpLoop;
	AnimJumpEnd = Set->AnimJumpEnd;
	AnimAiming = Set->AnimAiming;
	AnimWalkingAndAiming = Set->AnimWalkingAndAiming ? Set->AnimWalkingAndAiming : Set->AnimAiming;
	AnimIdleVariations = Set->AnimIdleVariations;
	WalkBlendSpace = Set->WalkBlendSpace;
	StartWalkBlendSpace = Set->StartWalkBlendSpace;
	EndWalkBlendSpace = Set->EndWalkBlendSpace;
	bUseLocomotionBlendSpace = Set->WalkBlendSpace != nullptr;
}

void UGorranAvatarAnimInstance::UpdateLeanAmount(float DeltaSeconds)
{
	using namespace GorranAvatarAnimInstancePrivate;
	if (Speed >= LegSwingMinSpeed && !bIsInAir)
	{
		const float Step = bToLeft ? -DeltaSeconds : DeltaSeconds;
		// The speed factor already contains speed, so the swing grows with its square: half of a
		// 400 maximum gives 1.25 per second, not 2.5. The clamp holds the value at either end
		// until the direction flips.
		LegTarget = FMath::Clamp(LegTarget + Speed * SpeedFactor * LegSwingRate * Step, -1.f, 1.f);
	}
	else if (LegTarget * LegTarget >= 1e-8f)
	{
		// Removes a share of what is left, 20 percent in a 0.02 second frame. The cap of 1 stops
		// frames longer than 0.1 seconds from overshooting past zero; below 0.0001 the value snaps
		// to 0.
		LegTarget -= FMath::Min(LegDecayRate * DeltaSeconds, 1.f) * LegTarget;
	}
	else
	{
		LegTarget = 0.f;
	}
}

void UGorranAvatarAnimInstance::SetTiltAlpha()
{
	using namespace GorranAvatarAnimInstancePrivate;
	const AController* Controller = Fpp->GetController();
	if (!Controller)
	{
		return;
	}
	// 0 to 360 degrees: looking up is 0 to 90, looking down 270 to 360.
	const double Pitch = FRotator::ClampAxis(Controller->GetControlRotation().Pitch);
	// A pitch of 60 gives (60 - 45) / 45, about 0.33. Looking down by 30 arrives as 330 and fails
	// the upper bound, so it never tilts the body.
	if (Pitch > TiltStartPitch && Pitch < 90.0 && !bIsAiming)
	{
		LookUpOffset = float(FMath::Clamp((Pitch - TiltStartPitch) / TiltStartPitch, 0.0, 1.0));
	}
	else
	{
		LookUpOffset = 0.f;
	}
}
