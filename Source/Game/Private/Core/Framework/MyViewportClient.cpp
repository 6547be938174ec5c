/*
 * Turns input, device and sign-in events into broadcasts for the menus, and runs thumbnail
 * captures over several steps of the frame loop. Pad presses arrive through InputKey or through
 * Slate's unhandled key handler, and both stay silent while bDuringSwitchProfileProcess is set.
 * Lost pads and users set GamepadStatus, which returns to Connected through
 * TryToConfirmController. For a thumbnail, RequestThumbnail stores the request, Draw starts the
 * capture, OnViewportCaptured keeps the pixels and HandleScreenshotReady hands them to the scaling
 * task. The steps share ThumbnailRequest, CapturedPixels and bCaptureComplete, so their order
 * matters.
 */
#include "Core/Framework/MyViewportClient.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/ScreenshotRequest.h"
#include "Engine/World.h"
#include "InputKeyEventArgs.h"
#include "Misc/CommandLine.h"
#include "Misc/CoreDelegates.h"
#include "Misc/Parse.h"
#include "Misc/QueuedThreadPool.h"
#include "OnlineSubsystem/OnlineSubsystem.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveManagerComponent.h"
#include "Save/ThumbnailScaleTask.h"
#include "TimerManager.h"
#include "Widgets/SWidget.h"

namespace MyViewportClientPrivate
{
FString DescribeWidget(const TSharedPtr<SWidget>& Widget)
{
	return Widget.IsValid() ? Widget->ToString() : FString(TEXT("[nullptr]"));
}
}

UMyViewportClient::UMyViewportClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine also constructs a class default object, which is no real client and must not
	// register for keys or device events.
	if (HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		return;
	}
	// The newest client takes the unhandled keys; the engine keeps one handler.
	UnhandledKeyDownHandler = FOnKeyEvent::CreateUObject(this, &UMyViewportClient::HandleUnhandledKeyDown);
	FSlateApplication::Get().SetUnhandledKeyDownEventHandler(UnhandledKeyDownHandler);

	IPlatformInputDeviceMapper& DeviceMapper = IPlatformInputDeviceMapper::Get();
	// AddUObject holds this client weakly, so these bindings do not keep it alive, and they are
	// skipped once it is gone.
	DeviceMapper.GetOnInputDeviceConnectionChange().AddUObject(this, &UMyViewportClient::HandleInputDeviceConnectionChange);
	DeviceMapper.GetOnInputDevicePairingChange().AddUObject(this, &UMyViewportClient::HandleInputDevicePairingChange);
	FCoreDelegates::OnUserLoginChangedEvent.AddUObject(this, &UMyViewportClient::HandleUserLoginChanged);

	int32 GamepadDebugValue = 0;
	// Only the value 1 turns the readout on; a missing or different value leaves it off.
	bGamepadDebug = FParse::Value(FCommandLine::Get(), TEXT("GamepadDebug="), GamepadDebugValue) && GamepadDebugValue == 1;
}

// ---- Pad presses ----

bool UMyViewportClient::InputKey(const FInputKeyEventArgs& EventArgs)
{
	// IE_Pressed leaves out releases and repeats, so holding a button gives one broadcast. The key
	// goes on to the engine whether or not it was announced.
	if (EventArgs.Key.IsGamepadKey() && EventArgs.Event == IE_Pressed && !bDuringSwitchProfileProcess)
	{
		OnPadPressed.Broadcast(EventArgs.ControllerId, EventArgs.Key);
	}
	return Super::InputKey(EventArgs);
}

bool UMyViewportClient::HandleUnhandledKeyDown(const FKeyEvent& KeyEvent)
{
	// The repeat check matches the IE_Pressed test in InputKey. Here the Slate user index is
	// reported in place of the controller id.
	if (!KeyEvent.IsRepeat() && KeyEvent.GetKey().IsGamepadKey() && !bDuringSwitchProfileProcess)
	{
		OnPadPressed.Broadcast(int32(KeyEvent.GetUserIndex()), KeyEvent.GetKey());
	}
	return false;
}

// ---- Pad state ----

void UMyViewportClient::SetGamepadStatus(EGamepadStatus NewStatus)
{
	// The status is stored before the broadcast, so a listener that reads GamepadStatus sees the
	// new one. The broadcast goes out even when the status did not change.
	GamepadStatus = NewStatus;
	OnPadStateChanged.Broadcast(NewStatus);
}

void UMyViewportClient::HandleInputDeviceConnectionChange(EInputDeviceConnectionState NewConnectionState, FPlatformUserId PlatformUserId, FInputDeviceId /*InputDeviceId*/)
{
	// A pad that connects does not restore the status by itself; it has to be confirmed through
	// TryToConfirmController.
	if (NewConnectionState == EInputDeviceConnectionState::Connected)
	{
		return;
	}
	const UGameInstance* OwningGameInstance = GetGameInstance();
	// Only a device whose platform user is a local player of this game instance counts as the
	// game's pad.
	if (OwningGameInstance && OwningGameInstance->FindLocalPlayerFromPlatformUserId(PlatformUserId))
	{
		SetGamepadStatus(EGamepadStatus::Disconnected);
	}
}

void UMyViewportClient::HandleInputDevicePairingChange(FInputDeviceId /*InputDeviceId*/, FPlatformUserId NewUserPlatformId, FPlatformUserId OldUserPlatformId)
{
	// A pad left without any valid user counts whoever held it before, while a pad passed on to
	// another user counts only if it belonged to the current one.
	const bool bLostItsUser = !NewUserPlatformId.IsValid();
	const bool bLeftCurrentUser = OldUserPlatformId.IsValid() && OldUserPlatformId == CurrentPlatformUserId;
	if ((bLostItsUser || bLeftCurrentUser) && !bDuringSwitchProfileProcess)
	{
		SetGamepadStatus(EGamepadStatus::IncorrectUser);
	}
}

void UMyViewportClient::HandleUserLoginChanged(bool bLoggingIn, FPlatformUserId UserId, int32 /*UserIndex*/)
{
	if (bLoggingIn || UserId != CurrentPlatformUserId)
	{
		return;
	}
	// The user id is cleared after the broadcast, so listeners can still ask which user signed
	// out.
	SetGamepadStatus(EGamepadStatus::IncorrectUser);
	CurrentPlatformUserId = PLATFORMUSERID_NONE;
}

bool UMyViewportClient::TryToConfirmController(int32 /*ControllerId*/, bool /*bRecurrentRequest*/)
{
	if (GamepadStatus != EGamepadStatus::Connected)
	{
		// Written directly, without SetGamepadStatus: confirming a pad fires
		// OnUserLoginStateChanged but not OnPadStateChanged.
		GamepadStatus = EGamepadStatus::Connected;
		OnUserLoginStateChanged.Broadcast(true);
	}
	return true;
}

// ---- Profile switch ----

void UMyViewportClient::SwitchProfile(int32 ControllerId)
{
	IOnlineSubsystem* Online = IOnlineSubsystem::Get();
	const IOnlineIdentityPtr Identity = Online ? Online->GetIdentityInterface() : nullptr;
	const IOnlineExternalUIPtr ExternalUI = Online ? Online->GetExternalUIInterface() : nullptr;
	// Both interfaces are needed before anything changes; without them the call ends with the
	// switch flag still off.
	if (!Identity.IsValid() || !ExternalUI.IsValid())
	{
		return;
	}
	if (ControllerId < 0)
	{
		const UGameInstance* OwningGameInstance = GetGameInstance();
		const ULocalPlayer* FirstPlayer = OwningGameInstance ? OwningGameInstance->GetLocalPlayerByIndex(0) : nullptr;
		if (!FirstPlayer)
		{
			return;
		}
		ControllerId = FirstPlayer->GetControllerId();
	}
	// A second request while the picker is open is dropped, because the flag cannot count two
	// pickers.
	if (bDuringSwitchProfileProcess)
	{
		return;
	}
	// Set before the picker is asked to open: if the closing callback came during that call,
	// setting the flag afterwards would leave it on and keep pad presses silent.
	bDuringSwitchProfileProcess = true;
	// A picker that cannot open never closes: the switch is over at once then.
	if (!ExternalUI->ShowLoginUI(ControllerId, false, true, FOnLoginUIClosedDelegate::CreateUObject(this, &UMyViewportClient::HandleLoginUIClosed)))
	{
		bDuringSwitchProfileProcess = false;
	}
}

void UMyViewportClient::HandleLoginUIClosed(TSharedPtr<const FUniqueNetId> /*UniqueId*/, int32 /*ControllerIndex*/, bool /*bWasSuccessful*/)
{
	// The flag falls whatever the outcome; the chosen account and the success value are not read
	// here.
	bDuringSwitchProfileProcess = false;
}

void UMyViewportClient::ApplyDisconnectPendingActions()
{
	if (AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this))
	{
		Character->ReleasePendingInputs();
	}
}

void UMyViewportClient::ToggleGamePadDebug()
{
}

// ---- Drawing ----

void UMyViewportClient::Draw(FViewport* InViewport, FCanvas* SceneCanvas)
{
	Super::Draw(InViewport, SceneCanvas);
	if (GEngine && bGamepadDebug)
	{
		PostGamepadDebugReadout();
	}
	if (!ThumbnailRequest.bPending)
	{
		return;
	}
	// The old pixels and the completion flag go first, so HandleScreenshotReady cannot take an
	// earlier capture for this one. Clearing bPending keeps the next draw from starting again,
	// while pool and size stay stored for the scaling step.
	CapturedPixels.Empty();
	bCaptureComplete = false;
	ThumbnailRequest.bPending = false;
	// The engine reads the viewport right after this draw.
	if (!CaptureHandle.IsValid())
	{
		// A valid handle means an earlier request is still listening, and a second binding would
		// deliver the same capture twice.
		CaptureHandle = UGameViewportClient::OnScreenshotCaptured().AddUObject(this, &UMyViewportClient::OnViewportCaptured);
	}
	// The false leaves the user interface out of the picture.
	FScreenshotRequest::RequestScreenshot(false);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &UMyViewportClient::HandleScreenshotReady);
	}
}

void UMyViewportClient::PostGamepadDebugReadout()
{
	using namespace MyViewportClientPrivate;
	// The index comes from the class default object, so no live save manager is needed. A negative
	// index means no user and skips the focus lookup below.
	const int32 SaveUserIndex = GetDefault<USaveManagerComponent>()->GetUserIndex();
	const UGameInstance* OwningGameInstance = GetGameInstance();
	const ULocalPlayer* FirstPlayer = OwningGameInstance ? OwningGameInstance->GetLocalPlayerByIndex(0) : nullptr;
	FSlateApplication& Slate = FSlateApplication::Get();
	const TSharedPtr<SWidget> UserFocused = SaveUserIndex >= 0 ? Slate.GetUserFocusedWidget(uint32(SaveUserIndex)) : TSharedPtr<SWidget>();
	const UWorld* World = GetWorld();

	// The mode is inferred from the ignore flag and the mouse capture mode. Any pair other than
	// the two tested below reads as GameOnly.
	const TCHAR* InputMode = TEXT("EInputMode::GameOnly");
	if (IgnoreInput() && GetMouseCaptureMode() == EMouseCaptureMode::NoCapture)
	{
		InputMode = TEXT("EInputMode::UIOnly");
	}
	else if (!IgnoreInput() && GetMouseCaptureMode() == EMouseCaptureMode::CaptureDuringMouseDown)
	{
		InputMode = TEXT("EInputMode::GameAndUI");
	}

	const FString Lines[] = {
		FString::Printf(TEXT("USaveManagerComponent::UserIndex = %d"), SaveUserIndex),
		FString::Printf(TEXT("UMyViewportClient::CurrentPlatformUserId = %d"), CurrentPlatformUserId.GetInternalId()),
		TEXT("UMyViewportClient::CurrentUserLogin = ") + CurrentUserLogin,
		FString::Printf(TEXT("ULocalPlayer::ControllerId = %d"), FirstPlayer ? FirstPlayer->GetControllerId() : INDEX_NONE),
		FString::Printf(TEXT("UMyViewportClient::GamepadStatus = %d (0 = Connected, 1 = Disconnected, 2 = IncorrectUserUnhandled, 3 = IncorrectUser)"), int32(GamepadStatus)),
		TEXT("User Focused Widget for USaveManagerComponent::UserIndex = ") + DescribeWidget(UserFocused),
		TEXT("Keyboard Focused Widget = ") + DescribeWidget(Slate.GetKeyboardFocusedWidget()),
		FString::Printf(TEXT("Game Paused = %d"), (World && World->IsPaused()) ? 1 : 0),
		FString(TEXT("Input Mode = ")) + InputMode,
	};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Lines)); ++Index)
	{
		// Each line keeps its own fixed key, so the next draw replaces the text instead of
		// stacking new lines.
		GEngine->AddOnScreenDebugMessage(Index + 1, -1.f, FColor::Red, Lines[Index], true, FVector2D::UnitVector);
	}
}

// ---- Thumbnails ----

void UMyViewportClient::RequestThumbnail(FQueuedThreadPool* Pool, double Width, double Height)
{
	// There is one slot, so a request made before the previous one has been scaled replaces its
	// pool and size.
	ThumbnailRequest.bPending = true;
	ThumbnailRequest.Pool = Pool;
	ThumbnailRequest.Width = Width;
	ThumbnailRequest.Height = Height;
}

void UMyViewportClient::OnViewportCaptured(int32 Width, int32 Height, const TArray<FColor>& Colors)
{
	// The event is static and fires for any screenshot, so the client listens for one capture only
	// and lets go at once.
	UGameViewportClient::OnScreenshotCaptured().Remove(CaptureHandle);
	CaptureHandle.Reset();
	// The product is computed in 64 bits so that it cannot overflow. A 1920 x 1080 capture must
	// bring 2,073,600 pixels; any other count is dropped.
	if (int64(Width) * Height == Colors.Num())
	{
		CapturedPixels = Colors;
		bCaptureComplete = true;
	}
}

void UMyViewportClient::HandleScreenshotReady()
{
	FVector2D Size;
	GetViewportSize(Size);
	const FIntPoint ViewportSize(int32(Size.X), int32(Size.Y));
	// The count is checked again against the current size, because the viewport may have been
	// resized since the capture and the pixels are scaled with ViewportSize as their dimensions.
	if (bCaptureComplete && CapturedPixels.Num() == int64(ViewportSize.X) * ViewportSize.Y)
	{
		bCaptureComplete = false;
		// The task owns its pixels and a copy of the listeners: it never reaches back into this client.
		FThumbnailScaleTask* Task = new FThumbnailScaleTask(MoveTemp(CapturedPixels), ViewportSize, ThumbnailRequest.Width, ThumbnailRequest.Height, OnThumbnailReady);
		CapturedPixels.Empty();
		if (ThumbnailRequest.Pool)
		{
			ThumbnailRequest.Pool->AddQueuedWork(Task);
		}
		else
		{
			// Without a pool the scaling runs right here and holds up the game thread until it is
			// done.
			Task->DoThreadedWork();
		}
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &UMyViewportClient::HandleScreenshotReady);
	}
}
