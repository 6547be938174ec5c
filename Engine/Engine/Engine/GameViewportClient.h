#pragma once

// UGameViewportClient: the game's window onto the world. There is no window in a headless run:
// the client keeps a viewport size (1920 x 1080 unless set), takes key and axis events and hands
// them to the player controller of the local player they belong to, keeps the mouse and input
// settings the input modes put on it, and answers screenshot requests at the end of each frame.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "Engine/Viewport.h"
#include "Templates/UniquePtr.h"
#include "UObject/Object.h"

#include "GameViewportClient.generated.h"

class FCanvas;
class FOutputDevice;
class FViewport;
class UGameInstance;
class ULocalPlayer;
class UWorld;
struct FStatUnitData;
struct FInputKeyEventArgs;
struct FWorldContext;

DECLARE_LOG_CATEGORY_EXTERN(LogViewport, Log, All);

// A finished viewport capture: width, height and the pixels row by row from the top-left.
DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnScreenshotCaptured, int32 /*Width*/, int32 /*Height*/, const TArray<FColor>& /*Colors*/);

UCLASS(Transient, config = Engine)
class UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UGameViewportClient() override;

	// Ties the client to the world context it shows and the game instance it belongs to.
	virtual void Init(FWorldContext& WorldContext, UGameInstance* OwningGameInstance, bool bCreateNewAudioDevice = true);

	UWorld* GetWorld() const override;
	UGameInstance* GetGameInstance() const { return GameInstance; }

	// ---- Viewport ----

	void GetViewportSize(FVector2D& OutViewportSize) const;
	void SetViewportSize(const FVector2D& NewViewportSize);
	// The surface this client shows (made with the client; its pixels are the synthetic picture).
	FViewport* Viewport = nullptr;

	// ---- Input ----

	// A key event for the local player of EventArgs' controller id; false when nobody took it.
	virtual bool InputKey(const FInputKeyEventArgs& EventArgs);
	// An axis sample for the local player of InputDevice.
	virtual bool InputAxis(FViewport* InViewport, FInputDeviceId InputDevice, FKey Key, float Delta, float DeltaTime, int32 NumSamples = 1, bool bGamepad = false);
	// Both go to the widgets on the viewport first; what they leave reaches the game unless the
	// input mode ignores game input.

	// The game's part of a key or axis event: the local player's controller and its input stack.
	// False when game input is ignored or nobody took it.
	bool SendKeyToGame(const FInputKeyEventArgs& EventArgs);
	bool SendAxisToGame(const FInputKeyEventArgs& EventArgs, bool bGamepad);

	// The cursor, in viewport pixels (the centre until moved). Moving it tells the widgets.
	bool GetMousePosition(FVector2D& MousePosition) const;
	void SetMousePosition(const FVector2D& NewMousePosition);

	// While set, game input is dropped (UI-only input mode).
	virtual void SetIgnoreInput(bool Ignore) { bIgnoreInput = Ignore; }
	virtual bool IgnoreInput() { return bIgnoreInput; }

	virtual void SetMouseCaptureMode(EMouseCaptureMode Mode) { MouseCaptureMode = Mode; }
	EMouseCaptureMode GetMouseCaptureMode() const { return MouseCaptureMode; }
	virtual void SetMouseLockMode(EMouseLockMode InMouseLockMode) { MouseLockMode = InMouseLockMode; }
	EMouseLockMode GetMouseLockMode() const { return MouseLockMode; }
	virtual void SetHideCursorDuringCapture(bool InHideCursorDuringCapture) { bHideCursorDuringCapture = InHideCursorDuringCapture; }
	bool HideCursorDuringCapture() const { return bHideCursorDuringCapture; }
	// Whether the viewport captures the mouse now (any capture mode but none).
	virtual bool CaptureMouseOnClick() { return MouseCaptureMode != EMouseCaptureMode::NoCapture; }

	// ---- Messages and drawing ----

	// Hides the centred transition texts ("LOADING", "SAVING", "CONNECTING", "PRECACHING", "PAUSED").
	void SetSuppressTransitionMessage(bool bSuppress) { bSuppressTransitionMessage = bSuppress; }
	bool GetSuppressTransitionMessage() const { return bSuppressTransitionMessage; }

	// One frame of the client (the engine calls it after the worlds ticked): the widgets on the
	// viewport are laid out and ticked.
	virtual void Tick(float DeltaTime);
	// The per-frame draw: nothing reaches a screen headless, but every player's HUD gets its
	// PostRender, as after a rendered frame. Subclasses add their overlays.
	virtual void Draw(FViewport* InViewport, FCanvas* SceneCanvas);

	// ---- Screenshots ----

	// Told of every answered screenshot request (FScreenshotRequest), on the game thread.
	static FOnScreenshotCaptured& OnScreenshotCaptured();
	// The end of a frame: a pending screenshot request reads InViewport's pixels, reaches
	// OnScreenshotCaptured and is cleared. False when nothing was captured.
	virtual bool ProcessScreenShots(FViewport* InViewport);

	// ---- Statistics ----

	// A console line typed into the viewport's console: the engine's commands ("stat unit", ...).
	bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar);
	// Whether "stat <Name>" shows that group now.
	bool IsStatEnabled(const FString& Name) const;
	// The "stat unit" figures of the last frame.
	const FStatUnitData* GetStatUnitData() const;

	// ---- Players ----

	// The local players of the game instance.
	const TArray<ULocalPlayer*>& GetOuterLocalPlayers() const;
	ULocalPlayer* FindLocalPlayerForControllerId(int32 ControllerId) const;

protected:
	UPROPERTY(Transient)
	TObjectPtr<UGameInstance> GameInstance;

	FWorldContext* WorldContext = nullptr;

	UPROPERTY(Transient)
	FVector2D ViewportSize = FVector2D(1920.f, 1080.f);

	UPROPERTY(Transient)
	FVector2D MousePosition = FVector2D(960.f, 540.f);

	UPROPERTY(Transient)
	bool bSuppressTransitionMessage = false;

	UPROPERTY(Transient)
	bool bIgnoreInput = false;

	UPROPERTY(Transient)
	bool bHideCursorDuringCapture = false;

	TUniquePtr<FViewport> OwnedViewport;

	EMouseCaptureMode MouseCaptureMode = EMouseCaptureMode::CapturePermanently;
	EMouseLockMode MouseLockMode = EMouseLockMode::LockOnCapture;
};
