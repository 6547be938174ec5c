/*
 * Gives the locomotion code a shared vocabulary of byte-sized choices. The enums are exposed to
 * Blueprint, so graphs and C++ can switch on the same names, and their values are numbered by
 * hand. No logic lives here, and the numbering of one enum says nothing about another, even where
 * entry names repeat.
 */
#pragma once

// The locomotion states the anim graph of the humanoid AI reads: movement state and action, gait,
// stance, rotation mode, overlays, stairs steps, body parts and layers, and the curve ids.

#include "CoreMinimal.h"

#include "ALSEnums.generated.h"

UENUM(BlueprintType)
enum class EALS_MovementState : uint8
{
	None = 0,
	Grounded = 1,
	InAir = 2,
	Mantling = 3,
	Ragdoll = 4,
	OnStairs = 5,
	Cover = 6,
	SpecialShootingPosition = 7,
	Bicycle = 8,
	Grabbed = 9,
	Turret = 10,
};

UENUM(BlueprintType)
enum class EALS_MovementAction : uint8
{
	None = 0,
	LowMantle = 1,
	HighMantle = 2,
	Rolling = 3,
	GettingUp = 4,
	UsingCover = 5,
};

UENUM(BlueprintType)
enum class EALS_Gait : uint8
{
	Walk = 0,
	Run = 1,
	Sprint = 2,
};

UENUM(BlueprintType)
enum class EALS_Stance : uint8
{
	Standing = 0,
	Crouching = 1,
};

UENUM(BlueprintType)
enum class EALS_RotationMode : uint8
{
	VelocityDirection = 0,
	LookingDirection = 1,
	Aiming = 2,
};

// Cover is 10 here but 6 in EALS_MovementState, so a cast between the two enums picks an unrelated
// entry; map them by name.
UENUM(BlueprintType)
enum class EALS_OverlayState : uint8
{
	Default = 0,
	Masculine = 1,
	Feminine = 2,
	Injured = 3,
	HandsTied = 4,
	Bow = 5,
	Torch = 6,
	Binoculars = 7,
	Box = 8,
	Barrel = 9,
	Cover = 10,
	Weapon = 11,
};

// There is no None entry: a zeroed value means Rifle.
UENUM(BlueprintType)
enum class EALS_WeaponOverlayType : uint8
{
	Rifle = 0,
	Pistol1H = 1,
	Pistol2H = 2,
	Shotgun = 3,
	WeaponType01 = 4,
	WeaponType02 = 5,
	WeaponType03 = 6,
	WeaponType04 = 7,
	WeaponType05 = 8,
	WeaponType06 = 9,
	WeaponType07 = 10,
	WeaponType08 = 11,
	WeaponType09 = 12,
	WeaponType10 = 13,
};

UENUM(BlueprintType)
enum class EStairsMovementAnimationType : uint8
{
	None = 0,
	MoveUpLeftForward = 1,
	MoveUpRightForward = 2,
	MoveDownLeftForward = 3,
	MoveDownRightForward = 4,
};

UENUM(BlueprintType)
enum class EPlacedLegSide : uint8
{
	Left = 0,
	Right = 1,
};

// Left comes before right for the arms (5, 6) but after it for the hands (8, 7), so a side cannot
// be computed from the number.
UENUM(BlueprintType)
enum class EAnimationBodyPart : uint8
{
	None = 0,
	Legs = 1,
	Pelvis = 2,
	Spine = 3,
	Head = 4,
	ArmL = 5,
	ArmR = 6,
	HandR = 7,
	HandL = 8,
};

UENUM(BlueprintType)
enum class EAnimationLayerType : uint8
{
	Base = 0,
	Overlay = 1,
	PostOverlay = 2,
};

// From legs to head the additive id is the plain id plus 6, for example LayeringSpineCurve 6 and
// LayeringSpineAdditiveCurve 12. The arms break that pattern: LayeringArmRightCurve is 8, and 8 +
// 6 gives 14, the additive curve of the left arm.
UENUM(BlueprintType)
enum class EALSCurveNameID : uint8
{
	BasePoseNCurve = 0,
	BasePoseCLFCurve = 1,
	LayeringHandRightCurve = 2,
	LayeringHandLeftCurve = 3,
	LayeringLegsCurve = 4,
	LayeringPelvisCurve = 5,
	LayeringSpineCurve = 6,
	LayeringHeadCurve = 7,
	LayeringArmRightCurve = 8,
	LayeringArmLeftCurve = 9,
	LayeringLegsAdditiveCurve = 10,
	LayeringPelvisAdditiveCurve = 11,
	LayeringSpineAdditiveCurve = 12,
	LayeringHeadAdditiveCurve = 13,
	LayeringArmLeftAdditiveCurve = 14,
	LayeringArmRightAdditiveCurve = 15,
	HandIKLeftCurve = 16,
	HandIKRightCurve = 17,
	LegIKLeftCurve = 18,
	LegIKRightCurve = 19,
	FootLockLeftCurve = 20,
	FootLockRightCurve = 21,
	MaskAimOffsetCurve = 22,
	EnableSpineRotationCurve = 23,
	LayeringArmLeftLocalSpaceCurve = 24,
	LayeringArmRightLocalSpaceCurve = 25,
	EnableAimCurve = 26,
};
