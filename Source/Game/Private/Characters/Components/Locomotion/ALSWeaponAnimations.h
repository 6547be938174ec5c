/*
 * Describes, as a data-table row, what is needed to pose a character with a weapon.
 * FALSWeaponAnimations is the row, and the smaller structs are embedded in it by value, so they
 * are loaded and edited together with it. Pose times are plain floats that start at 0, while clips
 * are UAnimSequence references that start null. Only data is held: code reading a row has to pick
 * the field for the current gait and stance itself and cope with clips left unset.
 */
#pragma once

// FALSWeaponAnimations: a data-table row of how a character holds one weapon: its poses and
// secondary motion, the frames of the relaxed, ready and aiming poses, the reload layers, its
// cover animations and its stairs walking.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/ALSEnums.h"
#include "Characters/Components/Locomotion/StairsAnimationConfig.h"
#include "Engine/DataTable.h"
#include "Templates/SubclassOf.h"

#include "ALSWeaponAnimations.generated.h"

// Forward declarations are enough because the structs only store pointers and class references to
// these types; code that uses their members has to include the headers.
class UALSAnimationPreset;
class UAnimSequence;

USTRUCT(BlueprintType)
struct FALSWeaponRelaxed
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bUseDedicatedArmsRunAnimation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> ArmsRunningForward = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> ArmsSprintForward = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> ArmsSprintImpulse = nullptr;

	// Each gait and stance has its own time, and an unfilled one stays 0, which cannot be told
	// apart from a deliberate time of 0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float SprintFrameTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float RunFrameTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float WalkFrameTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float IdleFrameTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float CrouchedFrameTime = 0.f;
};

USTRUCT(BlueprintType)
struct FALSWeaponReady
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float IdleFrameTime = 0.f;

	// One time serves both walking and running here, whereas FALSWeaponRelaxed keeps them apart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float WalkRunFrameTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float CrouchingFrameTime = 0.f;
};

USTRUCT(BlueprintType)
struct FALSWeaponAiming
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float IdlePose = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float WalkRunPose = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float CrouchingPose = 0.f;

	// The sweeps are whole sequences, one per stance, while the poses above are plain numbers.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> AimSweepStanding = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> AimSweepCrouching = nullptr;
};

USTRUCT(BlueprintType)
struct FALSWeaponOtherPoses
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float GetUpTimeFrame = 0.f;
};

USTRUCT(BlueprintType)
struct FALSWeaponReloading
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> AnimReload = nullptr;

	// Standing and moving reloads each carry their own layer and preset, so one AnimReload can be
	// set up differently for the two cases. A layer left unset is Base.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	EAnimationLayerType StandingAnimationLayer = EAnimationLayerType::Base;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<UALSAnimationPreset> StandingAnimationPreset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	EAnimationLayerType MovingAnimationLayer = EAnimationLayerType::Base;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<UALSAnimationPreset> MovingAnimationPreset;
};

USTRUCT(BlueprintType)
struct FALSWeaponAnimations : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> AnimPoses = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimSequence> SecondaryMotion = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FALSWeaponRelaxed WeaponRelaxed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FALSWeaponReady WeaponReady;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FALSWeaponAiming WeaponAiming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FALSWeaponOtherPoses WeaponOtherPoses;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FALSWeaponReloading WeaponReloading;

	// The handle names a table and a row instead of holding the data, so the row is looked up at
	// use, and that lookup finds nothing when either is unset.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FDataTableRowHandle CoverAnimsDataRow;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FStairsAnimationConfig StairsMovementConfig;
};
