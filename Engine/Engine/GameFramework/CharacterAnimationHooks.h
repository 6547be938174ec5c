#pragma once

// The montage calls of ACharacter arrive here: the animation module installs them when it starts
// (the skeletal mesh and its anim instance live there); unset, nothing plays.

#include "CoreMinimal.h"
#include "Templates/Function.h"

class ACharacter;
class UAnimMontage;

struct FCharacterAnimationHooks
{
	// Plays the montage on the character's mesh; its length, or 0 when it did not play.
	TFunction<float(ACharacter& Character, UAnimMontage* Montage, float PlayRate, FName StartSectionName)> PlayAnimMontage;
	// Stops the montage (null: the one playing) with its own blend-out time.
	TFunction<void(ACharacter& Character, UAnimMontage* Montage)> StopAnimMontage;
	TFunction<UAnimMontage*(const ACharacter& Character)> GetCurrentMontage;

	static FCharacterAnimationHooks& Get();
};
