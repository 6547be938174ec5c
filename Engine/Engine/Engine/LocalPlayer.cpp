/*
 * Links a local player to its viewport client and player controller, and turns the controller's
 * camera into a scene view for the player's part of the viewport. CalcSceneView relies on
 * GetProjectionData for the rectangle and projection, and both read the camera through
 * GetViewPoint. Without a viewport client or a controller there is no view. World and game
 * instance are looked up through the viewport client first, then through the outer object.
 */
#include "Engine/LocalPlayer.h"

#include "Camera/CameraTypes.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"

ULocalPlayer::ULocalPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULocalPlayer::PlayerAdded(UGameViewportClient* InViewportClient, int32 InControllerId)
{
	ViewportClient = InViewportClient;
	SetControllerId(InControllerId);
}

void ULocalPlayer::PlayerRemoved()
{
	ViewportClient = nullptr;
}

bool ULocalPlayer::SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld)
{
	if (InWorld == nullptr)
	{
		OutError = TEXT("No world to spawn the player in");
		return false;
	}
	FURL PlayerURL(nullptr, *URL, TRAVEL_Absolute);
	// Read from the present controller's player state, so a player without a controller joins with
	// no Name option.
	const FString PlayerName = GetNickname();
	if (!PlayerName.IsEmpty())
	{
		PlayerURL.AddOption(*FString::Printf(TEXT("Name=%s"), *PlayerName));
	}
	// Replaces the stored controller even on failure, when it becomes null.
	PlayerController = InWorld->SpawnPlayActor(this, ROLE_SimulatedProxy, PlayerURL, OutError);
	return PlayerController != nullptr;
}

void ULocalPlayer::SetControllerId(int32 NewControllerId)
{
	ControllerId = NewControllerId;
}

FString ULocalPlayer::GetNickname() const
{
	if (PlayerController && IsValid(PlayerController) && PlayerController->PlayerState)
	{
		return PlayerController->PlayerState->GetPlayerName();
	}
	return FString();
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
	if (ViewportClient && ViewportClient->GetGameInstance())
	{
		return ViewportClient->GetGameInstance();
	}
	return GetTypedOuter<UGameInstance>();
}

UWorld* ULocalPlayer::GetWorld() const
{
	if (ViewportClient)
	{
		if (UWorld* World = ViewportClient->GetWorld())
		{
			return World;
		}
	}
	const UGameInstance* GameInstance = GetGameInstance();
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}

void ULocalPlayer::GetViewPoint(FMinimalViewInfo& OutViewInfo) const
{
	// OutViewInfo stays as the caller set it when there is no controller.
	if (PlayerController == nullptr)
	{
		return;
	}
	if (PlayerController->PlayerCameraManager != nullptr)
	{
		OutViewInfo = PlayerController->PlayerCameraManager->GetCameraCacheView();
		OutViewInfo.FOV = PlayerController->PlayerCameraManager->GetFOVAngle();
	}
	// Runs last, so the controller's own view point overrides the location and rotation copied
	// from the camera cache; the other camera values stay.
	PlayerController->GetPlayerViewPoint(OutViewInfo.Location, OutViewInfo.Rotation);
}

bool ULocalPlayer::GetProjectionData(FViewport* /*InViewport*/, FSceneViewProjectionData& ProjectionData, int32 /*StereoViewIndex*/) const
{
	if (ViewportClient == nullptr || PlayerController == nullptr)
	{
		return false;
	}
	FVector2D ViewportSize;
	ViewportClient->GetViewportSize(ViewportSize);

	// This player's share of the viewport.
	int32 X = int32(FMath::TruncToInt(Origin.X * ViewportSize.X));
	// Origin and Size are fractions of the viewport: on a height of 1080, Origin.Y 0.5 and Size.Y
	// 0.5 give Y = 540 and SizeY = 540.
	int32 Y = int32(FMath::TruncToInt(Origin.Y * ViewportSize.Y));
	int32 SizeX = int32(FMath::TruncToInt(Size.X * ViewportSize.X));
	int32 SizeY = int32(FMath::TruncToInt(Size.Y * ViewportSize.Y));
	// An empty rectangle has no view, and the ratio below needs a height above zero.
	if (SizeX <= 0 || SizeY <= 0)
	{
		return false;
	}

	FMinimalViewInfo ViewInfo;
	GetViewPoint(ViewInfo);

	// A camera that keeps its aspect ratio gets black bars on the sides or at top and bottom.
	if (ViewInfo.bConstrainAspectRatio && ViewInfo.AspectRatio > 0.f)
	{
		const float CurrentRatio = float(SizeX) / float(SizeY);
		if (CurrentRatio > ViewInfo.AspectRatio)
		{
			// Too wide, so the width shrinks: 1920 x 800 at an aspect ratio of 1.5 becomes 1200
			// wide.
			const int32 NewSizeX = int32(FMath::TruncToInt(SizeY * ViewInfo.AspectRatio));
			// Centres the picture, and so needs the old SizeX: (1920 - 1200) / 2 moves X by 360.
			X += (SizeX - NewSizeX) / 2;
			SizeX = NewSizeX;
		}
		else if (CurrentRatio < ViewInfo.AspectRatio)
		{
			// Too tall, so the height shrinks: 1200 x 1200 at 1.5 becomes 800 high, and Y moves
			// down by 200.
			const int32 NewSizeY = int32(FMath::TruncToInt(SizeX / ViewInfo.AspectRatio));
			Y += (SizeY - NewSizeY) / 2;
			SizeY = NewSizeY;
		}
	}

	ProjectionData.ViewRectMin = FIntPoint(X, Y);
	// The maximum is the minimum plus the size, so it lies one past the last pixel.
	ProjectionData.ViewRectMax = FIntPoint(X + SizeX, Y + SizeY);
	ProjectionData.SetPerspective(ViewInfo.Location, ViewInfo.Rotation, ViewInfo.FOV);
	return true;
}

FSceneView* ULocalPlayer::CalcSceneView(FSceneViewFamily* ViewFamily, FVector& OutViewLocation, FRotator& OutViewRotation, FViewport* InViewport, int32 StereoViewIndex)
{
	FSceneViewProjectionData ProjectionData;
	// On failure the view family and both output parameters are left untouched.
	if (ViewFamily == nullptr || !GetProjectionData(InViewport, ProjectionData, StereoViewIndex))
	{
		return nullptr;
	}
	FMinimalViewInfo ViewInfo;
	// Fetched again because the projection data does not hand back the rotation and field of view
	// that the scene view takes.
	GetViewPoint(ViewInfo);
	OutViewLocation = ProjectionData.ViewOrigin;
	OutViewRotation = ViewInfo.Rotation;
	FSceneView* View = new FSceneView(ViewFamily, ProjectionData, ViewInfo.Rotation, ViewInfo.FOV);
	// The family's list and the caller get the same pointer, so the view must not be deleted while
	// the family still uses it.
	ViewFamily->Views.Add(View);
	return View;
}
