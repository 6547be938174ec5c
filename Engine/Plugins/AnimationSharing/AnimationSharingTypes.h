#pragma once

// The parts of an animation-sharing setup: per skeleton, the states its actors can be in, and per
// state the sequences whose poses the actors share.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"

#include "AnimationSharingTypes.generated.h"

class UAnimSequence;
class UAnimationSharingStateProcessor;
class USkeletalMesh;
class USkeleton;

// One sequence of a state and how many shared copies of it play, spread over its length so a
// crowd does not step in lockstep.
USTRUCT(BlueprintType)
struct FAnimationSetup
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Animation")
	UAnimSequence* AnimSequence = nullptr;

	UPROPERTY(EditAnywhere, Category = "Animation")
	int32 NumRandomizedInstances = 1;

	UPROPERTY(EditAnywhere, Category = "Animation")
	bool Enabled = true;
};

USTRUCT(BlueprintType)
struct FAnimationStateEntry
{
	GENERATED_BODY()

	// The value of the state in the processor's state enumeration.
	UPROPERTY(EditAnywhere, Category = "Animation")
	uint8 State = 0;

	UPROPERTY(EditAnywhere, Category = "Animation")
	TArray<FAnimationSetup> AnimationSetups;

	// A one-shot state: the actor plays its sequence once from the start, then moves on (to
	// NextState with bSetNextState, else back to the state it came from).
	UPROPERTY(EditAnywhere, Category = "Animation")
	bool bOnDemand = false;

	UPROPERTY(EditAnywhere, Category = "Animation")
	bool bReturnToPreviousState = true;

	UPROPERTY(EditAnywhere, Category = "Animation")
	bool bSetNextState = false;

	UPROPERTY(EditAnywhere, Category = "Animation")
	uint8 NextState = 0;

	// Seconds the pose takes to blend into this state.
	UPROPERTY(EditAnywhere, Category = "Animation")
	float BlendTime = 0.f;

	// Gameplay code reads the float curves of this state's sequence.
	UPROPERTY(EditAnywhere, Category = "Animation")
	bool bRequiresCurves = false;
};

USTRUCT(BlueprintType)
struct FPerSkeletonAnimationSharingSetup
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Animation")
	USkeleton* Skeleton = nullptr;

	// The mesh the shared poses are played on.
	UPROPERTY(EditAnywhere, Category = "Animation")
	USkeletalMesh* SkeletalMesh = nullptr;

	// Decides each frame which state each actor is in; the base class when unset.
	UPROPERTY(EditAnywhere, Category = "Animation")
	TSubclassOf<UAnimationSharingStateProcessor> StateProcessorClass;

	UPROPERTY(EditAnywhere, Category = "Animation")
	TArray<FAnimationStateEntry> AnimationStates;
};
