/*
 * Fills a texture target on each tick or on demand, with CaptureScene as the common path that
 * checks, paints and counts. The show flag settings are only stored and looked up here; painting
 * does not read them.
 */
#include "Components/SceneCaptureComponent2D.h"

#include "Engine/SyntheticPicture.h"
#include "Engine/TextureRenderTarget2D.h"

DEFINE_LOG_CATEGORY_STATIC(LogSceneCapture, Log, All);

USceneCaptureComponent2D::USceneCaptureComponent2D(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without ticking, bCaptureEveryFrame would have no effect.
	PrimaryComponentTick.bCanEverTick = true;
}

void USceneCaptureComponent2D::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A capture without a target yet is waiting for its owner to give it one; only an explicit
	// CaptureScene complains about that.
	if (bCaptureEveryFrame && TextureTarget)
	{
		CaptureScene();
	}
}

bool USceneCaptureComponent2D::CaptureScene()
{
	if (!TextureTarget || TextureTarget->SizeX < 1 || TextureTarget->SizeY < 1)
	{
		UE_LOG(LogSceneCapture, Warning, TEXT("%s: nothing captured, %s"), *GetName(),
			TextureTarget ? TEXT("the texture target has no pixels") : TEXT("there is no texture target"));
		return false;
	}
	FSyntheticPicture::Paint(*TextureTarget);
	++CaptureCount;
	return true;
}

bool USceneCaptureComponent2D::GetShowFlagSetting(const FString& ShowFlagName, bool& bOutEnabled) const
{
	// Searched from the end so the latest duplicate wins: Fog on followed by Fog off reads as off.
	for (int32 Index = ShowFlagSettings.Num() - 1; Index >= 0; --Index)
	{
		if (ShowFlagSettings[Index].ShowFlagName == ShowFlagName)
		{
			bOutEnabled = ShowFlagSettings[Index].Enabled;
			return true;
		}
	}
	// bOutEnabled is left untouched here, so the caller's own default survives.
	return false;
}
