/*
 * Keeps a list of playing shakes, starts and stops them on request, and applies them to the view
 * each frame. Requests change the list directly, while a shake that blends out stays listed until
 * ModifyCamera finds it finished. Every path that drops a shake from the list also tears it down,
 * which makes the instance inactive.
 */
#include "Camera/CameraModifier_CameraShake.h"

#include "Camera/PlayerCameraManager.h"

UCameraModifier_CameraShake::UCameraModifier_CameraShake()
{
}

UCameraShakeBase* UCameraModifier_CameraShake::AddCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, const FAddCameraShakeParams& Params)
{
	if (!ShakeClass)
	{
		return nullptr;
	}

	// Single-instance classes restart the shake that is still playing.
	const UCameraShakeBase* ShakeDefaults = GetDefault<UCameraShakeBase>(ShakeClass);
	if (ShakeDefaults && ShakeDefaults->bSingleInstance)
	{
		// Only an exact class match is restarted, not a subclass. A shake that is blending out is
		// not finished yet, so it is picked up again here too.
		for (const FActiveCameraShakeInfo& ShakeInfo : ActiveShakes)
		{
			UCameraShakeBase* ShakeInstance = ShakeInfo.ShakeInstance;
			if (ShakeInstance && ShakeInstance->GetClass() == ShakeClass.Get() && !ShakeInstance->IsFinished())
			{
				ShakeInstance->StartShake(CameraOwner, Params.Scale, Params.PlaySpace, Params.UserPlaySpaceRot);
				return ShakeInstance;
			}
		}
	}

	UCameraShakeBase* NewShake = NewObject<UCameraShakeBase>(this, ShakeClass);
	if (!NewShake)
	{
		return nullptr;
	}
	// Changes this instance only, not the class defaults, and comes before StartShake so the shake
	// starts with its final length.
	if (Params.DurationOverride > 0.0f)
	{
		NewShake->OscillationDuration = Params.DurationOverride;
	}
	NewShake->StartShake(CameraOwner, Params.Scale, Params.PlaySpace, Params.UserPlaySpaceRot);

	// The entry is added after StartShake and filled at once, because the reference would dangle
	// if the array grew in between.
	FActiveCameraShakeInfo& NewInfo = ActiveShakes.AddDefaulted_GetRef();
	NewInfo.ShakeInstance = NewShake;
	return NewShake;
}

void UCameraModifier_CameraShake::GetActiveCameraShakes(TArray<FActiveCameraShakeInfo>& ActiveCameraShakes) const
{
	ActiveCameraShakes.Reset();
	for (const FActiveCameraShakeInfo& ShakeInfo : ActiveShakes)
	{
		if (ShakeInfo.ShakeInstance)
		{
			ActiveCameraShakes.Add(ShakeInfo);
		}
	}
}

void UCameraModifier_CameraShake::RemoveCameraShake(UCameraShakeBase* ShakeInst, bool bImmediately)
{
	for (int32 Index = 0; Index < ActiveShakes.Num(); ++Index)
	{
		if (ActiveShakes[Index].ShakeInstance == ShakeInst)
		{
			// Without bImmediately the entry stays, so ModifyCamera can play the blend out and
			// remove it afterwards.
			ShakeInst->StopShake(bImmediately);
			if (bImmediately)
			{
				ShakeInst->TeardownShake();
				ActiveShakes.RemoveAt(Index);
			}
			return;
		}
	}
}

void UCameraModifier_CameraShake::RemoveAllCameraShakesOfClass(TSubclassOf<UCameraShakeBase> ShakeClass, bool bImmediately)
{
	// Walks backwards because RemoveAt shifts the later entries down, and those have already been
	// visited.
	for (int32 Index = ActiveShakes.Num() - 1; Index >= 0; --Index)
	{
		UCameraShakeBase* ShakeInstance = ActiveShakes[Index].ShakeInstance;
		if (ShakeInstance && ShakeClass && ShakeInstance->GetClass()->IsChildOf(ShakeClass.Get()))
		{
			ShakeInstance->StopShake(bImmediately);
			if (bImmediately)
			{
				ShakeInstance->TeardownShake();
				ActiveShakes.RemoveAt(Index);
			}
		}
	}
}

void UCameraModifier_CameraShake::RemoveAllCameraShakes(bool bImmediately)
{
	for (int32 Index = ActiveShakes.Num() - 1; Index >= 0; --Index)
	{
		if (UCameraShakeBase* ShakeInstance = ActiveShakes[Index].ShakeInstance)
		{
			ShakeInstance->StopShake(bImmediately);
			if (bImmediately)
			{
				ShakeInstance->TeardownShake();
			}
		}
	}
	if (bImmediately)
	{
		ActiveShakes.Empty();
	}
}

bool UCameraModifier_CameraShake::ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV)
{
	// The base call updates Alpha, so it has to precede the test below. At zero weight the shakes
	// are neither advanced nor removed, and their elapsed time stands still.
	Super::ModifyCamera(DeltaTime, InOutPOV);

	if (Alpha <= 0.0f)
	{
		return false;
	}

	// Iterate over a copy: a shake's update may start or stop other shakes.
	const TArray<FActiveCameraShakeInfo> ShakesThisFrame = ActiveShakes;
	// A shake torn down earlier in this loop is still in the copy, but its update returns at once
	// because it is inactive. One started during the loop gets its first update next frame.
	for (const FActiveCameraShakeInfo& ShakeInfo : ShakesThisFrame)
	{
		if (ShakeInfo.ShakeInstance)
		{
			ShakeInfo.ShakeInstance->UpdateAndApplyCameraShake(DeltaTime, Alpha, InOutPOV);
		}
	}

	for (int32 Index = ActiveShakes.Num() - 1; Index >= 0; --Index)
	{
		UCameraShakeBase* ShakeInstance = ActiveShakes[Index].ShakeInstance;
		if (!ShakeInstance || ShakeInstance->IsFinished())
		{
			// The instance pointer was copied out above, since the entry no longer exists when
			// TeardownShake is called.
			ActiveShakes.RemoveAt(Index);
			if (ShakeInstance)
			{
				ShakeInstance->TeardownShake();
			}
		}
	}
	return false;
}
