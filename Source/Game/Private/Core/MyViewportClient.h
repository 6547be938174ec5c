#pragma once

// UMyViewportClient: the game's viewport client (configuration section "Engine"). It carries the
// save system's thumbnail captures through: a request made at the frame's draw, the whole
// viewport captured at the end of that frame, then the scaling task, whose result reaches
// OnThumbnailReady on the game thread.

#include "CoreMinimal.h"
#include "Core/GamepadStatus.h"
#include "Engine/GameViewportClient.h"

#include "MyViewportClient.generated.h"

class FQueuedThreadPool;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPadStateChanged, EGamepadStatus, GamepadStatus);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnViewportThumbnailReady, const TArray<FColor>&, Color);

UCLASS(Config = Engine)
class UMyViewportClient : public UGameViewportClient
{
	GENERATED_BODY()

public:
	UMyViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Draw(FViewport* InViewport, FCanvas* SceneCanvas) override;

	// The state of the game's pad changed.
	UPROPERTY(BlueprintAssignable, Category = "Gamepad")
	FOnPadStateChanged OnPadStateChanged;

	// ---- Thumbnails ----

	// Receives each finished thumbnail; the save manager makes itself the only listener before
	// each request.
	UPROPERTY(BlueprintAssignable, Category = "Thumbnail")
	FOnViewportThumbnailReady OnThumbnailReady;

	// Asks for a thumbnail of Width x Height pixels, scaled on Pool (on the game thread without
	// one). The capture starts at the next draw.
	void RequestThumbnail(FQueuedThreadPool* Pool, double Width, double Height);
	bool IsThumbnailRequestPending() const { return ThumbnailRequest.bPending; }

private:
	// Next tick after a capture: queues the scaling once the whole viewport has arrived, else
	// looks again a tick later.
	UFUNCTION()
	void HandleScreenshotReady();
	void OnViewportCaptured(int32 Width, int32 Height, const TArray<FColor>& Colors);

	struct FThumbnailRequest
	{
		bool bPending = false;
		FQueuedThreadPool* Pool = nullptr;
		double Width = 0.0;
		double Height = 0.0;
	};
	FThumbnailRequest ThumbnailRequest;

	// The whole viewport, row by row, once captured.
	TArray<FColor> CapturedPixels;
	bool bCaptureComplete = false;
	FDelegateHandle CaptureHandle;
};
