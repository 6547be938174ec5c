#pragma once

// UMyViewportClient: the game's viewport client (configuration section "Engine"). It watches the
// pad that drives the game (presses for the menus, connection, pairing and sign-in of its user),
// opens the platform's account picker for a profile switch, and carries the save system's
// thumbnail captures through: a request made at the frame's draw, the whole viewport captured at
// the end of that frame, then the scaling task, whose result reaches OnThumbnailReady on the game
// thread. Started with "GamepadDebug=1" it posts a readout of the pad and focus state every draw.

#include "CoreMinimal.h"
#include "Core/Input/GamepadStatus.h"
#include "Engine/GameViewportClient.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/IPlatformInputDeviceMapper.h"

#include "MyViewportClient.generated.h"

class FQueuedThreadPool;
class FUniqueNetId;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPadPressed, int32, ControllerId, FKey, Key);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnProfileSuccessfullySwitched);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnProfileSwitchReturnedSignature, bool, ProfileWasSwitched);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPadStateChanged, EGamepadStatus, GamepadStatus);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnViewportThumbnailReady, const TArray<FColor>&, Color);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserLoginStateChanged, bool, bLoggedIn);

UCLASS(Config = Engine)
class UMyViewportClient : public UGameViewportClient
{
	GENERATED_BODY()

public:
	UMyViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Gamepad presses go to the menus first, then the engine handles the key as usual.
	bool InputKey(const FInputKeyEventArgs& EventArgs) override;
	// After the engine's drawing: the pad readout, and the start of a pending thumbnail capture.
	void Draw(FViewport* InViewport, FCanvas* SceneCanvas) override;

	// ---- Gamepad ----

	// A gamepad button was pressed (not while the account picker is open).
	UPROPERTY(BlueprintAssignable, Category = "Gamepad")
	FOnPadPressed OnPadPressed;

	// Declared for the profile switch; this class fires neither.
	UPROPERTY(BlueprintAssignable, Category = "Gamepad")
	FOnProfileSuccessfullySwitched OnProfileSuccessfullySwitched;
	UPROPERTY(BlueprintAssignable, Category = "Gamepad")
	FOnProfileSwitchReturnedSignature FOnProfileSwitchReturned;

	// The state of the game's pad changed.
	UPROPERTY(BlueprintAssignable, Category = "Gamepad")
	FOnPadStateChanged OnPadStateChanged;

	// ---- Thumbnails ----

	// Receives each finished thumbnail; the save manager makes itself the only listener before
	// each request.
	UPROPERTY(BlueprintAssignable, Category = "Thumbnail")
	FOnViewportThumbnailReady OnThumbnailReady;

	// ---- Gamepad state ----

	// Fired true when a pad is confirmed.
	UPROPERTY(BlueprintAssignable, Category = "Gamepad")
	FOnUserLoginStateChanged OnUserLoginStateChanged;

	// Login name of the platform user, for the readout; set from outside.
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	FString CurrentUserLogin;

	UPROPERTY(BlueprintReadOnly, Category = "Gamepad")
	EGamepadStatus GamepadStatus = EGamepadStatus::Disconnected;

	// Which pad screens the menus show; kept here for them.
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	bool bInitialScreenOn = true;
	UPROPERTY(BlueprintReadWrite, Category = "Gamepad")
	bool bPadDisconnectedScreenOn = false;

	// The platform account picker is open.
	UPROPERTY(BlueprintReadOnly, Category = "Gamepad")
	bool bDuringSwitchProfileProcess = false;

	// A pad is taken as the game's: the state becomes Connected (telling OnUserLoginStateChanged)
	// when it was not. Always true.
	UFUNCTION(BlueprintCallable, Category = "Gamepad")
	bool TryToConfirmController(int32 ControllerId, bool bRecurrentRequest);

	// Opens the platform account picker for ControllerId (player 0's controller when negative).
	UFUNCTION(BlueprintCallable, Category = "Gamepad")
	void SwitchProfile(int32 ControllerId);

	// The player character lets go of the inputs held when the pad went away.
	UFUNCTION(BlueprintCallable, Category = "Gamepad")
	void ApplyDisconnectPendingActions();

	// The readout follows the command line only; the command is kept for muscle memory.
	UFUNCTION(Exec)
	void ToggleGamePadDebug();

	// The platform user the game plays as; set from outside, cleared when that user signs out.
	FPlatformUserId GetCurrentPlatformUserId() const { return CurrentPlatformUserId; }
	void SetCurrentPlatformUserId(FPlatformUserId UserId) { CurrentPlatformUserId = UserId; }
	bool IsGamepadDebugOn() const { return bGamepadDebug; }

	// Asks for a thumbnail of Width x Height pixels, scaled on Pool (on the game thread without
	// one). The capture starts at the next draw.
	void RequestThumbnail(FQueuedThreadPool* Pool, double Width, double Height);
	bool IsThumbnailRequestPending() const { return ThumbnailRequest.bPending; }

private:
	// ---- Pad events ----

	void HandleInputDeviceConnectionChange(EInputDeviceConnectionState NewConnectionState, FPlatformUserId PlatformUserId, FInputDeviceId InputDeviceId);
	void HandleInputDevicePairingChange(FInputDeviceId InputDeviceId, FPlatformUserId NewUserPlatformId, FPlatformUserId OldUserPlatformId);
	void HandleUserLoginChanged(bool bLoggingIn, FPlatformUserId UserId, int32 UserIndex);
	// Keys no widget, the game nor navigation took; never takes them itself.
	bool HandleUnhandledKeyDown(const FKeyEvent& KeyEvent);
	void HandleLoginUIClosed(TSharedPtr<const FUniqueNetId> UniqueId, int32 ControllerIndex, bool bWasSuccessful);
	void SetGamepadStatus(EGamepadStatus NewStatus);
	void PostGamepadDebugReadout();

	FPlatformUserId CurrentPlatformUserId;
	bool bGamepadDebug = false;
	FOnKeyEvent UnhandledKeyDownHandler;

	// ---- Thumbnails ----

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
