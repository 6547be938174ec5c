/*
 * Stands in for the game window: it holds the viewport size, cursor position and input settings,
 * and passes input on to the players. Key and axis events go to the shared widget hooks when those
 * are installed, otherwise straight to the send methods, which look up the local player and call
 * its controller. Init supplies the world context and game instance that the world and player
 * lookups depend on; before it they yield null or an empty list. Screenshot requests and frame
 * statistics are program-wide state that this class only reads, answers or clears.
 */
#include "Engine/GameViewportClient.h"

#include "Engine/Engine.h"
#include "Engine/FrameStatistics.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportWidgetHooks.h"
#include "Engine/LocalPlayer.h"
#include "Engine/ScreenshotRequest.h"
#include "Engine/Viewport.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "InputKeyEventArgs.h"

DEFINE_LOG_CATEGORY(LogViewport);

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, OwnedViewport(MakeUnique<FViewport>(this))
{
	// Viewport only points at the surface; OwnedViewport owns it and frees it with the client, so
	// nobody may delete it through Viewport.
	Viewport = OwnedViewport.Get();
}

UGameViewportClient::~UGameViewportClient() = default;

void UGameViewportClient::Init(FWorldContext& InWorldContext, UGameInstance* OwningGameInstance, bool /*bCreateNewAudioDevice*/)
{
	WorldContext = &InWorldContext;
	GameInstance = OwningGameInstance;
}

UWorld* UGameViewportClient::GetWorld() const
{
	// The context comes first, so after a map change the world is whatever the context holds now;
	// the game instance is the fallback.
	if (WorldContext)
	{
		return WorldContext->World();
	}
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
	OutViewportSize = ViewportSize;
}

void UGameViewportClient::SetViewportSize(const FVector2D& NewViewportSize)
{
	// A viewport has at least one pixel each way.
	if (NewViewportSize.X < 1.0 || NewViewportSize.Y < 1.0)
	{
		// A refused size leaves the old one in place: 1920 x 0.5 changes nothing and broadcasts
		// nothing.
		UE_LOG(LogViewport, Warning, TEXT("Viewport size %s refused: both sides must be at least one pixel"), *NewViewportSize.ToString());
		return;
	}
	// Compared before the store, because afterwards the old size is gone. Setting 1920 x 1080 on a
	// new client is no change and stays silent.
	const bool bChanged = ViewportSize != NewViewportSize;
	ViewportSize = NewViewportSize;
	if (bChanged)
	{
		FViewport::ViewportResizedEvent.Broadcast(Viewport, 0);
	}
}

const TArray<ULocalPlayer*>& UGameViewportClient::GetOuterLocalPlayers() const
{
	// The method returns a reference, so the empty case needs an array that outlives the call.
	static const TArray<ULocalPlayer*> NoPlayers;
	return GameInstance ? GameInstance->GetLocalPlayers() : NoPlayers;
}

ULocalPlayer* UGameViewportClient::FindLocalPlayerForControllerId(int32 ControllerId) const
{
	return GameInstance ? GameInstance->FindLocalPlayerFromControllerId(ControllerId) : nullptr;
}

FGameViewportWidgetHooks& FGameViewportWidgetHooks::Get()
{
	// One set of hooks serves every viewport client, which is why each hook is handed the client
	// it is called for.
	static FGameViewportWidgetHooks Hooks;
	return Hooks;
}

bool UGameViewportClient::InputKey(const FInputKeyEventArgs& EventArgs)
{
	const FGameViewportWidgetHooks& Hooks = FGameViewportWidgetHooks::Get();
	// An installed hook takes over completely: a key reaches the game only if the hook itself
	// calls SendKeyToGame.
	return Hooks.RouteKey ? Hooks.RouteKey(*this, EventArgs) : SendKeyToGame(EventArgs);
}

bool UGameViewportClient::InputAxis(FViewport* /*InViewport*/, FInputDeviceId InputDevice, FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	const FInputKeyEventArgs EventArgs(InputDevice, Key, Delta, DeltaTime, NumSamples);
	const FGameViewportWidgetHooks& Hooks = FGameViewportWidgetHooks::Get();
	// The hook receives no bGamepad, so it has to choose that argument itself when it calls
	// SendAxisToGame.
	return Hooks.RouteAnalog ? Hooks.RouteAnalog(*this, EventArgs) : SendAxisToGame(EventArgs, bGamepad);
}

bool UGameViewportClient::SendKeyToGame(const FInputKeyEventArgs& EventArgs)
{
	// Tested here and not in InputKey, so widgets still get their keys while game input is
	// ignored.
	if (IgnoreInput())
	{
		return false;
	}
	ULocalPlayer* TargetPlayer = FindLocalPlayerForControllerId(EventArgs.ControllerId);
	APlayerController* PC = TargetPlayer ? TargetPlayer->PlayerController.Get() : nullptr;
	if (PC == nullptr || !IsValid(PC))
	{
		return false;
	}
	// The constructor takes no sample count or frame time, so both are filled in below before the
	// controller sees the event.
	FInputKeyParams Params(EventArgs.Key, EventArgs.Event, double(EventArgs.AmountDepressed), EventArgs.IsGamepad(), EventArgs.InputDevice);
	Params.NumSamples = EventArgs.NumSamples;
	Params.DeltaTime = EventArgs.DeltaTime;
	return PC->InputKey(Params);
}

bool UGameViewportClient::SendAxisToGame(const FInputKeyEventArgs& EventArgs, bool bGamepad)
{
	if (IgnoreInput())
	{
		return false;
	}
	// Axis samples are matched by device id, keys by ControllerId: a sample from device 1 goes to
	// the local player with controller id 1.
	ULocalPlayer* TargetPlayer = FindLocalPlayerForControllerId(EventArgs.InputDevice.GetId());
	APlayerController* PC = TargetPlayer ? TargetPlayer->PlayerController.Get() : nullptr;
	if (PC == nullptr || !IsValid(PC))
	{
		return false;
	}
	const FInputKeyParams Params(EventArgs.Key, double(EventArgs.AmountDepressed), EventArgs.DeltaTime, EventArgs.NumSamples, bGamepad, EventArgs.InputDevice);
	return PC->InputKey(Params);
}

bool UGameViewportClient::GetMousePosition(FVector2D& OutMousePosition) const
{
	OutMousePosition = MousePosition;
	return true;
}

void UGameViewportClient::SetMousePosition(const FVector2D& NewMousePosition)
{
	const FVector2D OldPosition = MousePosition;
	// Stored before the hook runs, so a widget that asks for the mouse position during the move
	// already gets the new one.
	MousePosition = NewMousePosition;
	const FGameViewportWidgetHooks& Hooks = FGameViewportWidgetHooks::Get();
	if (Hooks.RouteMouseMove && OldPosition != NewMousePosition)
	{
		Hooks.RouteMouseMove(*this, OldPosition, NewMousePosition);
	}
}

void UGameViewportClient::Tick(float DeltaTime)
{
	const FGameViewportWidgetHooks& Hooks = FGameViewportWidgetHooks::Get();
	if (Hooks.Tick)
	{
		Hooks.Tick(*this, DeltaTime);
	}
}

void UGameViewportClient::Draw(FViewport* /*InViewport*/, FCanvas* /*SceneCanvas*/)
{
	for (ULocalPlayer* Player : GetOuterLocalPlayers())
	{
		APlayerController* Controller = Player ? Player->PlayerController.Get() : nullptr;
		// A player lacking a controller, HUD or world is skipped without stopping the others.
		if (IsValid(Controller) && IsValid(Controller->MyHUD) && Controller->GetWorld())
		{
			Controller->MyHUD->PostRender(Controller->GetWorld()->GetDeltaSeconds());
		}
	}
}

FOnScreenshotCaptured& UGameViewportClient::OnScreenshotCaptured()
{
	// Shared by all clients, so listeners learn the size and pixels but not which client captured
	// them.
	static FOnScreenshotCaptured Captured;
	return Captured;
}

bool UGameViewportClient::ProcessScreenShots(FViewport* InViewport)
{
	if (!FScreenshotRequest::IsScreenshotRequested())
	{
		return false;
	}
	// The request is answered once, captured or not, so a bad viewport cannot make it repeat.
	FScreenshotRequest::Reset();
	TArray<FColor> Pixels;
	if (InViewport == nullptr || !InViewport->ReadPixels(Pixels))
	{
		UE_LOG(LogViewport, Warning, TEXT("A screenshot was requested, but the viewport gave no pixels"));
		return false;
	}
	const FIntPoint Size = InViewport->GetSizeXY();
	// Pixels is a local array passed by reference; a listener that needs it after the broadcast
	// must take a copy.
	OnScreenshotCaptured().Broadcast(Size.X, Size.Y, Pixels);
	return true;
}

// ---- Statistics ----

bool UGameViewportClient::Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	// A null InWorld falls back to the client's own world; without an engine the command counts as
	// not handled.
	return GEngine && GEngine->Exec(InWorld ? InWorld : GetWorld(), Cmd, Ar);
}

bool UGameViewportClient::IsStatEnabled(const FString& Name) const
{
	return FFrameStatistics::Get().IsStatShown(Name);
}

const FStatUnitData* UGameViewportClient::GetStatUnitData() const
{
	// Points into the shared statistics object, so callers must not free it.
	return &FFrameStatistics::Get().GetStatUnitData();
}
