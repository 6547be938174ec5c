#pragma once

// UAvatarAnimInstance: the anim instance of the player's first-person body. Each frame it gathers
// what the animation graph reads: speed and speed factor, state flags, the blend-space move
// vector, the held weapon's animation set, a sideways leg value and a look-up offset. It does
// nothing for a pawn that is not the player character.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "AvatarAnimInstance.generated.h"

class AFPPCharacter;
class AWeapon;
class UAnimSequence;
class UBlendSpace;
class UBlendSpace1D;
class UFPPMovementComponent;

UCLASS(Blueprintable)
class UAvatarAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	UAvatarAnimInstance();

	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	// ---- Values of the frame ----

	// Sideways leg value in [-1, 1].
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	float LegTarget = 0.f;

	// Units per second.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	float Speed = 0.f;

	// Speed over the movement's current maximum speed; 0 while that maximum is 0.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	float SpeedFactor = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsInAir = false;

	// Current jump height over the maximum jump height; 0 while that maximum is 0.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	float JumpFraction = 0.f;

	// The player's throw-receiver is in a state before its cooldown.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bDuringThrow = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsCrouching = false;

	// True from the start of aiming, also during the aim blend.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsAiming = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsSprinting = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsShooting = false;

	// The movement style is RUN.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsRunning = false;

	// Which way the leg value moves; written only by the graph or scripts.
	UPROPERTY(BlueprintReadWrite, Category = "Avatar")
	bool bToLeft = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsAnimRunWhileShootingValid = false;

	// Look-up blend in [0, 1].
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	float LookUpOffset = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsSliding = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsFallingFromHeight = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsBehindObstacle = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bStaringAtFriendly = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bHasMovementInput = false;

	// The weapon supplies the crouch, walk and sprint blend spaces.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bUseLocomotionBlendSpace = false;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	FVector BlendSpaceMoveVec = FVector::ZeroVector;

	// BlendSpaceMoveVec of the last frame with movement input.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	FVector LastInputBlendSpaceMoveVec = FVector::ZeroVector;

	// The owning player character, or none.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	TObjectPtr<AFPPCharacter> Fpp;

	// ---- Copied from the held weapon's animation set ----

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimIdle;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimRun;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimCrouchRun;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimSprint;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimJumpStart;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimJumpLoop;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimJumpEnd;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimAiming;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimRunWhileShooting;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimObstacle;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimEquip;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimUnequip;

	// The set's own, else its AnimAiming.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TObjectPtr<UAnimSequence> AnimWalkingAndAiming;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|Animations")
	TArray<TObjectPtr<UAnimSequence>> AnimIdleVariations;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> CrouchBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> WalkBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> SprintBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> StartCrouchBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> StartWalkBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> EndCrouchBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> EndWalkBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace> EndSprintBlendSpace;

	UPROPERTY(BlueprintReadOnly, Category = "Avatar|BlendSpaces")
	TObjectPtr<UBlendSpace1D> SprintBlendSpace1D;

protected:
	// The frame's steps, run in the order speed, state flags, animation set; a derived body may
	// replace any of them.
	virtual void UpdateSpeed(float DeltaSeconds);
	virtual void UpdateAnimationSet();
	virtual void UpdateStateFlags();

	// The player's movement, taken at initialisation.
	TWeakObjectPtr<UFPPMovementComponent> FppMovementComponent;
	// The weapon component's current weapon (the no-weapon placeholder included), refreshed each frame.
	TWeakObjectPtr<AWeapon> CurrentWeapon;
	// The owner's root location at the previous speed update.
	FVector PreviousLocation = FVector::ZeroVector;

private:
	void UpdateLegTarget(float DeltaSeconds);
	void UpdateLookUpOffset();
};
