/*
 * Bundles animation asset references into one plain data struct that can be edited in the details
 * panel and read or written from Blueprint. It has no methods and checks nothing, so filling the
 * slots consistently is up to whoever edits it. An unassigned pointer slot stays null and the
 * variations array starts empty, so readers must cope with both.
 */
#pragma once

// FCharacterBaseAnimSet: the locomotion sequences and blend spaces a weapon gives the character
// that carries it. The animation graphs read it; the weapon code does not.

#include "CoreMinimal.h"

#include "CharacterBaseAnimSet.generated.h"

// Forward declarations are enough because the struct only holds pointers; code that dereferences a
// slot must include the matching engine header itself.
class UAnimSequence;
class UBlendSpace;
class UBlendSpace1D;

USTRUCT(BlueprintType)
struct FCharacterBaseAnimSet
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimIdle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimRun;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimRunWhileShooting;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimCrouchRun;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimSprint;

	// The jump is split over three independent slots, and nothing here requires that all three are
	// set together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimJumpStart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimJumpLoop;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimJumpEnd;

	// Also stands in for AnimWalkingAndAiming when that slot is empty, so replacing this sequence
	// can change both poses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimAiming;

	// Empty: the carrier uses AnimAiming.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimWalkingAndAiming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimObstacle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimUnequip;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimEquip;

	// The pool of idle animations.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TArray<TObjectPtr<UAnimSequence>> AnimIdleVariations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> CrouchBlendSpace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> WalkBlendSpace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> SprintBlendSpace;

	// Separate from SprintBlendSpace: setting one neither fills nor clears the other, and this
	// slot accepts only one-axis assets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace1D> SprintBlendSpace1D;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> StartCrouchBlendSpace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> StartWalkBlendSpace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> EndCrouchBlendSpace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> EndWalkBlendSpace;

	// Crouch and walk have both a start and an end blend space; sprint has only this end one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation|BlendSpace")
	TObjectPtr<UBlendSpace> EndSprintBlendSpace;
};
