/*
 * Receives engine-wide events and each frame's tick, and turns them into state and calls on the
 * objects it owns. A map load runs HandlePreLoadMap and then HandlePostLoadMapForReplay, which end
 * and begin the replay system's play, while HandleMoviePlaybackFinished closes the loading screen
 * that the first of them opened. Tick repeats the chunk scan until a chunk installer is there,
 * then polls the progress until it reaches 100. Focus records take three steps:
 * CacheCurrentlyFocusMode stores one, UpdateCachedFocusMode decides its mode, and
 * ReturnToPreviousFocusMode applies and removes it.
 */
#include "Core/Framework/MyGameInstance.h"

#include "CollisionQueryParams.h"
#include "Components/Widget.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyActivityManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Framework/MyViewportClient.h"
#include "Debug/GameReplaySystem.h"
#include "Engine/Canvas.h"
#include "Engine/World.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/IPlatformChunkInstall.h"
#include "GenericPlatform/InputDeviceScope.h"
#include "HAL/PlatformMisc.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"
#include "Misc/CoreDelegates.h"
#include "MoviePlayer/MoviePlayer.h"
#include "Online/ZelvanLogonManager.h"
#include "Online/ZelvanOSBlueprintLibrary.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveIndex.h"
#include "UObject/CoreUObjectDelegates.h"
#include "Widgets/SWidget.h"

namespace MyGameInstancePrivate
{
// Chunk ids the platform is asked about: 0 to 99.
constexpr int32 NumChunkIds = 100;
// The start map: loading it leaves the platform activities running.
const TCHAR* const StartingMapName = TEXT("/Game/Maps/MAP_StartingMap");

// The project's custom channels that are static world geometry (the first, eighth and eleventh
// custom channels), so that queries for all static objects find them.
void AddStaticObjectChannelsOnce()
{
	// Static, so the channels are registered once per process even when Init runs for several game
	// instances, as in repeated play sessions in the editor.
	static bool bAdded = false;
	if (bAdded)
	{
		return;
	}
	bAdded = true;
	FCollisionObjectQueryParams::AddStaticObjectChannel(ECC_GameTraceChannel1);
	FCollisionObjectQueryParams::AddStaticObjectChannel(ECC_GameTraceChannel8);
	FCollisionObjectQueryParams::AddStaticObjectChannel(ECC_GameTraceChannel11);
}
}

// The second timer manager is made here because GetSecondTimerManager dereferences it without a
// check; it exists from construction until FinishDestroy resets it.
UMyGameInstance::UMyGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, SecondTimerManager(MakeUnique<FTimerManager>())
	, DualSenseDeviceName(TEXT("DualSense"))
	, DualShock4DeviceName(TEXT("DualShock4"))
	, XInputDeviceName(TEXT("XInputController"))
{
	SkippingComponent = CreateDefaultSubobject<USkippingComponent>(TEXT("SkippingComponent"));
	ReplaySystem = CreateDefaultSubobject<UGameReplaySystem>(TEXT("ReplaySystem"));
	ZelvanLogonManager = CreateDefaultSubobject<UZelvanLogonManager>(TEXT("ZelvanLogonManager"));
}

UMyGameInstance::~UMyGameInstance() = default;

// Offers the command to the base class, the skipping component and then the replay system's
// objects. The first that accepts it ends the search, so an earlier handler hides a later command
// of the same name.
bool UMyGameInstance::CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec)
{
	if (Super::CallFunctionByNameWithArguments(Cmd, Ar, Executor, bForceCallWithNonExec))
	{
		return true;
	}
	if (SkippingComponent && SkippingComponent->CallFunctionByNameWithArguments(Cmd, Ar, Executor, bForceCallWithNonExec))
	{
		return true;
	}
	return ReplaySystem && ReplaySystem->ExecOwnedObjects(Cmd, Ar, Executor);
}

void UMyGameInstance::Init()
{
	Super::Init();

	MyGameInstancePrivate::AddStaticObjectChannelsOnce();

	// An earlier binding of this object is dropped first, so a repeated Init cannot make one map
	// load call the handler twice.
	FCoreUObjectDelegates::PreLoadMap.RemoveAll(this);
	FCoreUObjectDelegates::PreLoadMap.AddUObject(this, &UMyGameInstance::HandlePreLoadMap);
	// The replay system is no actor's component: it plays while a map is loaded.
	FCoreUObjectDelegates::PostLoadMapWithWorld.RemoveAll(this);
	FCoreUObjectDelegates::PostLoadMapWithWorld.AddUObject(this, &UMyGameInstance::HandlePostLoadMapForReplay);

	FCoreDelegates::OnSafeFrameChangedEvent.AddUObject(this, &UMyGameInstance::HandleSafeFrameChanged);

	FCoreDelegates::ApplicationWillDeactivateDelegate.AddUObject(this, &UMyGameInstance::HandleApplicationWillDeactivate);
	FCoreDelegates::ApplicationHasReactivatedDelegate.AddUObject(this, &UMyGameInstance::HandleApplicationHasReactivated);

	ScanContentChunks();

	GetSaveIndex()->Load();

	UClass* ManagerClass = PlatformMyActivityManagerClass.Get();
	// An unset or unrelated class falls back to the base manager, whose hooks do nothing.
	if (!ManagerClass || !ManagerClass->IsChildOf(UMyActivityManager::StaticClass()))
	{
		ManagerClass = UMyActivityManager::StaticClass();
	}
	MyActivityManager = NewObject<UMyActivityManager>(this, ManagerClass);

	if (IGameMoviePlayer* MoviePlayer = GetMoviePlayer())
	{
		MoviePlayer->OnMoviePlaybackFinished().AddUObject(this, &UMyGameInstance::HandleMoviePlaybackFinished);
	}

	// Has to follow NewObject above, because the binding is made to that very manager object.
	OnLoadingScreenClosed.AddDynamic(MyActivityManager.Get(), &UMyActivityManager::OnGameLoaded);

	if (UMyViewportClient* ViewportClient = UGlobalFunctionLibrary::GetMyViewportClient())
	{
		ViewportClient->OnPadStateChanged.AddUniqueDynamic(this, &UMyGameInstance::OnPadStateChanged);
	}
}

void UMyGameInstance::FinishDestroy()
{
	FCoreUObjectDelegates::PostLoadMapWithWorld.RemoveAll(this);
	SecondTimerManager.Reset();
	Super::FinishDestroy();
	UZelvanOSBlueprintLibrary::ShutdownZelvanOS();
}

void UMyGameInstance::HandlePreLoadMap(const FString& MapName)
{
	LastLoadedMap = MapName;
	bIsInLoadingScreen = true;
	// EndPlay needs a matching BeginPlay, so a load that comes before any BeginPlay skips it.
	if (ReplaySystem && ReplaySystem->HasBegunPlay())
	{
		ReplaySystem->EndPlay(EEndPlayReason::LevelTransition);
	}
	if (MyActivityManager && !MapName.Equals(MyGameInstancePrivate::StartingMapName, ESearchCase::CaseSensitive))
	{
		MyActivityManager->TerminateActivities();
	}
}

void UMyGameInstance::HandleMoviePlaybackFinished()
{
	// A movie can also end when no map load is under way; that must not announce a closed loading
	// screen.
	if (!bIsInLoadingScreen)
	{
		return;
	}
	// Cleared before the broadcast, so listeners that read the flag already see the load as
	// finished.
	bIsInLoadingScreen = false;
	OnLoadingScreenClosed.Broadcast();
}

void UMyGameInstance::HandleApplicationWillDeactivate()
{
	bIsGameConstrained = true;
	if (!GetWorld())
	{
		return;
	}
	// Read before the next line pauses the game; afterwards the answer would be true in either
	// case and a running game would not resume on return.
	bWasGamePausedBeforeConstrain = UGameplayStatics::IsGamePaused(this);
	UGameplayStatics::SetGamePaused(this, true);
}

void UMyGameInstance::HandleApplicationHasReactivated()
{
	bIsGameConstrained = false;
	if (!GetWorld())
	{
		return;
	}
	// A game the player had paused stays paused; one that was running resumes.
	if (UGameplayStatics::IsGamePaused(this))
	{
		UGameplayStatics::SetGamePaused(this, bWasGamePausedBeforeConstrain);
	}
	if (AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this))
	{
		Character->ReleasePendingInputs();
	}
}

void UMyGameInstance::HandleSafeFrameChanged()
{
	UCanvas::UpdateAllCanvasSafeZoneData();
}

void UMyGameInstance::OnPadStateChanged(EGamepadStatus /*GamepadStatus*/)
{
}

void UMyGameInstance::ScanContentChunks()
{
	IPlatformChunkInstall* ChunkInstall = FPlatformMisc::GetPlatformChunkInstall();
	if (!ChunkInstall)
	{
		return;
	}
	// Set only when an installer exists. Without one the function has returned above and Tick
	// calls it again; with one Tick does not repeat the scan, which would add every id to
	// KnownChunks a second time.
	bChunkScanDone = true;
	for (int32 ChunkId = 0; ChunkId < MyGameInstancePrivate::NumChunkIds; ++ChunkId)
	{
		const EChunkLocation::Type Location = ChunkInstall->GetPakchunkLocation(ChunkId);
		if (Location != EChunkLocation::DoesNotExist)
		{
			KnownChunks.Add(ChunkId);
		}
		// Ids that do not exist count as pending too, until UpdateInstallationProgress drops them.
		// With chunks 0 and 1 at LocalFast, 2 still installing and 3 to 99 absent, KnownChunks
		// holds 0, 1 and 2, and PendingChunks starts as 2 to 99.
		if (Location != EChunkLocation::LocalFast)
		{
			PendingChunks.Add(ChunkId);
		}
	}
	if (PendingChunks.Num() == 0)
	{
		// Reached only when all 100 ids are LocalFast; OnInstallationFinished is not fired on this
		// path.
		InstallationProgress = 100;
	}
	else
	{
		UpdateInstallationProgress();
	}
}

void UMyGameInstance::UpdateInstallationProgress()
{
	IPlatformChunkInstall* ChunkInstall = FPlatformMisc::GetPlatformChunkInstall();
	// Without a known chunk the average below would divide by zero.
	if (KnownChunks.Num() == 0 || !ChunkInstall)
	{
		return;
	}
	// Finished ids are collected first, because the set must not lose elements while a loop
	// iterates over it.
	TArray<int32> Finished;
	for (const int32 ChunkId : PendingChunks)
	{
		const EChunkLocation::Type Location = ChunkInstall->GetPakchunkLocation(ChunkId);
		if (Location == EChunkLocation::LocalFast || Location == EChunkLocation::DoesNotExist)
		{
			Finished.Add(ChunkId);
		}
	}
	for (const int32 ChunkId : Finished)
	{
		PendingChunks.Remove(ChunkId);
	}
	if (PendingChunks.Num() == 0)
	{
		// Set before the broadcast, so listeners find IsGameInstalled true. Tick stops polling at
		// 100.
		InstallationProgress = 100;
		OnInstallationFinished.Broadcast();
		return;
	}
	float Sum = 0.0f;
	for (const int32 ChunkId : KnownChunks)
	{
		Sum += PendingChunks.Contains(ChunkId)
			? ChunkInstall->GetChunkProgress(ChunkId, EChunkProgressReportingType::PercentageComplete)
			: 100.0f;
	}
	// Average over the known chunks, cut to a whole number: two installed chunks and one at 50
	// percent give 250 / 3 = 83.3, stored as 83.
	InstallationProgress = int32(Sum / float(KnownChunks.Num()));
}

void UMyGameInstance::Tick(float DeltaSeconds)
{
	if (!bChunkScanDone)
	{
		ScanContentChunks();
	}
	else if (InstallationProgress != 100)
	{
		UpdateInstallationProgress();
	}
	if (SecondTimerManager)
	{
		SecondTimerManager->Tick(DeltaSeconds);
	}
	if (ReplaySystem)
	{
		ReplaySystem->TickReplay(DeltaSeconds);
	}
}

void UMyGameInstance::HandlePostLoadMapForReplay(UWorld* World)
{
	// The delegate is engine-wide and can report the world of another game instance, as in an
	// editor session with several. HasBegunPlay prevents a second BeginPlay without an EndPlay
	// between.
	if (World && World->GetGameInstance() == this && ReplaySystem && !ReplaySystem->HasBegunPlay())
	{
		ReplaySystem->BeginPlay();
	}
}

bool UMyGameInstance::UpdateCurrentGamepadType()
{
	// Which pad family the player holds is only known from the device producing the input now.
	const FInputDeviceScope* Scope = FInputDeviceScope::GetCurrent();
	// There is no scope outside the processing of device input; the last known type then stays.
	if (!Scope)
	{
		return false;
	}
	const FString& Identifier = Scope->HardwareDeviceIdentifier;
	// With type 0, the first DualShock 4 input sets 1 and returns true, and the next returns
	// false. A device with none of the three names leaves the type alone.
	if (Identifier.Equals(DualSenseDeviceName, ESearchCase::IgnoreCase)
		|| Identifier.Equals(DualShock4DeviceName, ESearchCase::IgnoreCase))
	{
		if (CurrentGamepadType != 1)
		{
			CurrentGamepadType = 1;
			return true;
		}
	}
	if (Identifier.Equals(XInputDeviceName, ESearchCase::IgnoreCase) && CurrentGamepadType != 0)
	{
		CurrentGamepadType = 0;
		return true;
	}
	return false;
}

UTexture2D* UMyGameInstance::GetGamepadIcon(const FKey& InKey) const
{
	const FGamepadImagePair* Pair = GamepadIconsMapping.Find(InKey);
	if (!Pair)
	{
		return nullptr;
	}
	return CurrentGamepadType == 1 ? Pair->PSIcon.Get() : Pair->XBoxIcon.Get();
}

void UMyGameInstance::CacheCurrentlyFocusMode(const FString& CacheName)
{
	const AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0));
	if (!Controller)
	{
		return;
	}
	const ULocalPlayer* LocalPlayer = Controller->GetLocalPlayer();
	FFocusModeCache Record;
	Record.Key = CacheName;
	if (LocalPlayer)
	{
		// Held as a weak pointer, so a record does not keep a closed menu's widget alive.
		Record.FocusedWidget = FSlateApplication::Get().GetUserFocusedWidget(uint32(LocalPlayer->GetControllerId()));
	}
	UGameViewportClient* ViewportClient = GetGameViewportClient();
	// A UI-only input mode makes the viewport ignore input; this tells it apart from game-and-UI
	// later.
	Record.bUIOnlyAtCache = ViewportClient && ViewportClient->IgnoreInput();
	Record.ModeToRestore = 0;
	// UpdateCachedFocusMode works on the record named here, the newest one; older records keep the
	// mode they have.
	CurrentFocusKey = CacheName;
	FocusModeCaches.Add(CacheName, Record);
}

void UMyGameInstance::UpdateCachedFocusMode()
{
	FFocusModeCache* Record = FocusModeCaches.Find(CurrentFocusKey);
	if (!Record)
	{
		return;
	}
	// Null when the widget has been destroyed since, or when nothing had the focus.
	const TSharedPtr<SWidget> Widget = Record->FocusedWidget.Pin();
	if (!Widget)
	{
		Record->ModeToRestore = 0;
		return;
	}
	if (Widget != FSlateApplication::Get().GetGameViewportWidget())
	{
		// The focus was on the UI: give it back in the mode it was in.
		Record->ModeToRestore = Record->bUIOnlyAtCache ? 2 : 1;
	}
	else
	{
		Record->ModeToRestore = 0;
	}
}

void UMyGameInstance::ReturnToPreviousFocusMode(const FString& CacheName)
{
	if (const FFocusModeCache* Record = FocusModeCaches.Find(CacheName))
	{
		if (AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0)))
		{
			const TSharedPtr<SWidget> Widget = Record->FocusedWidget.Pin();
			// A widget that is gone leaves no focus target, but the remembered input mode is still
			// applied.
			UObject* WidgetToFocus = Widget ? Widget->GetOwnerWidget() : nullptr;
			switch (Record->ModeToRestore)
			{
			case 1:
			{
				FInputModeGameAndUI Mode;
				Mode.SetWidgetToFocus(WidgetToFocus);
				Mode.SetLockMouseToViewportBehavior(EMouseLockMode::DoNotLock);
				Mode.SetHideCursorDuringCapture(true);
				Controller->SetInputMode(Mode);
				break;
			}
			case 2:
			{
				FInputModeUIOnly Mode;
				Mode.SetWidgetToFocus(WidgetToFocus);
				Mode.SetLockMouseToViewportBehavior(EMouseLockMode::LockInFullscreen);
				Controller->SetInputMode(Mode);
				break;
			}
			default:
			{
				FInputModeGameOnly Mode;
				Mode.SetConsumeCaptureMouseDown(true);
				Controller->SetInputMode(Mode);
				break;
			}
			}
		}
	}
	// Cleared whichever name was passed. Record points into the map, so the removal waits until
	// after its last use; it also happens when there was no controller to apply the mode to.
	CurrentFocusKey.Empty();
	FocusModeCaches.Remove(CacheName);
}

TSharedPtr<TArray<uint8>> UMyGameInstance::GetSaveBytesCache()
{
	if (!SaveBytesCache)
	{
		SaveBytesCache = MakeShared<TArray<uint8>>();
	}
	// Callers share one array: what one writes the next one reads.
	return SaveBytesCache;
}
