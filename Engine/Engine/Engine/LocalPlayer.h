#pragma once

// ULocalPlayer: a player at this machine, with its controller id and its share of the viewport.
// It spawns its player controller into each world it plays in and gives the view the screen
// projection uses.

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "GenericPlatform/PlatformUserId.h"
#include "SceneView.h"

#include "LocalPlayer.generated.h"

class FViewport;
class UGameInstance;
class UGameViewportClient;
struct FMinimalViewInfo;

UCLASS(Transient, config = Engine)
class ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	ULocalPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets up the player in the viewport client it plays through.
	virtual void PlayerAdded(UGameViewportClient* InViewportClient, int32 InControllerId);
	virtual void PlayerRemoved();

	// Logs this player into InWorld (the world's login of a local player); false and OutError
	// when the game mode refuses.
	virtual bool SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld);

	// ---- Identity ----

	int32 GetControllerId() const { return ControllerId; }
	virtual void SetControllerId(int32 NewControllerId);
	// The platform user playing through this controller slot: on this platform user N signs in
	// on controller N, as the input-device mapper's primary user 0 plays on controller 0.
	FPlatformUserId GetPlatformUserId() const { return FPlatformUserId::CreateFromInternalId(ControllerId); }
	// The player's nickname (the player state's name once there is one).
	virtual FString GetNickname() const;
	UGameInstance* GetGameInstance() const;
	UWorld* GetWorld() const override;

	// ---- View ----

	UPROPERTY(Transient)
	TObjectPtr<UGameViewportClient> ViewportClient;

	// Share of the viewport (0..1 of its size) and where it starts.
	UPROPERTY(Transient)
	FVector2D Origin = FVector2D(0.f, 0.f);

	UPROPERTY(Transient)
	FVector2D Size = FVector2D(1.f, 1.f);

	// The player's view this frame (from the player controller and its camera manager).
	virtual void GetViewPoint(FMinimalViewInfo& OutViewInfo) const;
	// The view's matrices and pixel rectangle; false without a controller or a viewport size.
	virtual bool GetProjectionData(FViewport* Viewport, FSceneViewProjectionData& ProjectionData, int32 StereoViewIndex = INDEX_NONE) const;
	// This frame's view of the player (the camera manager's view over the player's share of the
	// viewport), added to ViewFamily, which owns it; null without a family or projection data.
	virtual FSceneView* CalcSceneView(FSceneViewFamily* ViewFamily, FVector& OutViewLocation, FRotator& OutViewRotation, FViewport* Viewport, int32 StereoViewIndex = INDEX_NONE);

private:
	UPROPERTY()
	int32 ControllerId = 0;
};
