#pragma once

// UCameraModifier_CameraShake: the modifier that plays camera shakes. The camera manager keeps
// one for StartCameraShake; game modifiers may derive from it to play shakes of their own.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"
#include "Camera/CameraShakeBase.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

#include "CameraModifier_CameraShake.generated.h"

// How to start a shake.
struct FAddCameraShakeParams
{
	float Scale = 1.0f;
	ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal;
	FRotator UserPlaySpaceRot = FRotator::ZeroRotator;
	// Length instead of the class's own; 0 or less keeps the class's.
	float DurationOverride = 0.0f;

	FAddCameraShakeParams() = default;
	FAddCameraShakeParams(float InScale, ECameraShakePlaySpace InPlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator InUserPlaySpaceRot = FRotator::ZeroRotator)
		: Scale(InScale)
		, PlaySpace(InPlaySpace)
		, UserPlaySpaceRot(InUserPlaySpaceRot)
	{
	}
};

// One playing shake.
USTRUCT(BlueprintType)
struct FActiveCameraShakeInfo
{
	GENERATED_BODY()

	UPROPERTY(Transient, BlueprintReadOnly, Category = "CameraShake")
	TObjectPtr<UCameraShakeBase> ShakeInstance;

	// Set when the shake was set up by the caller rather than from the class defaults.
	UPROPERTY(Transient)
	bool bIsCustomInitialized = false;
};

UCLASS()
class UCameraModifier_CameraShake : public UCameraModifier
{
	GENERATED_BODY()

public:
	UCameraModifier_CameraShake();

	// Starts a shake of ShakeClass (a single-instance class restarts its running instance);
	// null for a null class. A scale of 0 plays a shake with no effect.
	virtual UCameraShakeBase* AddCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, const FAddCameraShakeParams& Params);

	// Copies the playing shakes, oldest first.
	virtual void GetActiveCameraShakes(TArray<FActiveCameraShakeInfo>& ActiveCameraShakes) const;

	// Immediately: gone now. Otherwise it blends out and leaves when finished.
	virtual void RemoveCameraShake(UCameraShakeBase* ShakeInst, bool bImmediately = true);
	// Every shake of ShakeClass or a subclass, newest first.
	virtual void RemoveAllCameraShakesOfClass(TSubclassOf<UCameraShakeBase> ShakeClass, bool bImmediately = true);
	virtual void RemoveAllCameraShakes(bool bImmediately = true);

	// Advances every shake and adds its offsets (scaled by this modifier's alpha); finished shakes
	// leave the list.
	bool ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV) override;

	// Extra scale applied to every new shake (the engine lowers it for split screen).
	UPROPERTY(EditAnywhere, Category = "CameraShake")
	float SplitScreenShakeScale = 0.5f;

protected:
	UPROPERTY(Transient)
	TArray<FActiveCameraShakeInfo> ActiveShakes;
};
