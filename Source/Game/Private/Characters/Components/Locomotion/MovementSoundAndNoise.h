#pragma once

// FMovementSoundAndNoise: the sounds and AI noise loudnesses of the moments of movement, for one
// physical surface (or the defaults). The loudness fields keep their historical spelling, which
// content and saved blueprints use.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "MovementSoundAndNoise.generated.h"

class USoundBase;

USTRUCT(BlueprintType)
struct FMovementSoundAndNoise
{
	GENERATED_BODY()

	// The engine's physical surface type this entry is for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	uint8 SurfaceType = 0;

	// The sounds below replace the defaults on this surface.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	bool bOverrideSound = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> CrouchSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> UnCrouchSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> CrouchWalkSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> WalkSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> SprintSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> JumpStartSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Sound")
	TObjectPtr<USoundBase> JumpEndSound;

	// The loudnesses below replace the defaults on this surface.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	bool bOverrideNoise = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float CrouchNosie = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float UnCrouchNosie = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float CrouchWalkNosie = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float WalkNosie = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float SprintNosie = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float JumpStartNosie = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement Noise")
	float JumpEndNosie = 0.f;
};
