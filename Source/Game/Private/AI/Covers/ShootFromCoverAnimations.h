/*
 * Holds animation references only, nested by value: the full set contains quadruples, and each
 * quadruple contains packs of sequences. Nothing here picks or plays an animation, so code reading
 * a slot has to choose the quadruple, then the pack, then the sequence. Slots start out null and
 * stay so until an asset is assigned, so a reader must be ready for an empty one.
 */
#pragma once

// The legacy cover animation set: one quadruple of packs per cover height and side. A cover
// component picks one quadruple as its current set and its animation getters read from it.

#include "CoreMinimal.h"

#include "ShootFromCoverAnimations.generated.h"

class UAnimSequence;

// One pair shape serves four packs of a quadruple, so the same Side or Front choice can be carried
// from starting to shoot through to ending it.
USTRUCT(BlueprintType)
struct FCoverShootAnimations
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> Side = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> Front = nullptr;
};

// The stop has a separate sequence for each foot, so whoever ends DuringMove has to know which
// foot to stop on.
USTRUCT(BlueprintType)
struct FCoverMoveAnimations
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> StartMove = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> DuringMove = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> RightFootStop = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> LeftFootStop = nullptr;
};

USTRUCT(BlueprintType)
struct FCoverLeaveAnimations
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> Side = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> Back = nullptr;
};

// A quadruple has 17 sequence slots: 8 in the four shoot packs, 3 single ones, 4 in MovePack and 2
// in LeavePack.
USTRUCT(BlueprintType)
struct FShootFromCoverQuadruple
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootAnimations StartShootPack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootAnimations EndShootPack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootAnimations StartIdlePack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootAnimations ShootAnimPack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> CoverIdle = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> ChangeSide = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> ApproachAnim = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverMoveAnimations MovePack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverLeaveAnimations LeavePack;
};

// Four quadruples of 17 slots make 68 in all. There is no quadruple for a front side: Front is a
// slot inside the shoot packs, as in LeftCrouch.ShootAnimPack.Front.
USTRUCT(BlueprintType)
struct FShootFromCoverAnimations
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FShootFromCoverQuadruple LeftStand;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FShootFromCoverQuadruple RightStand;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FShootFromCoverQuadruple LeftCrouch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FShootFromCoverQuadruple RightCrouch;
};
