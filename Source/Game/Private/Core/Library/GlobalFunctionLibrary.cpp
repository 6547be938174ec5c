/*
 * Gives game code one static entry point to the framework objects, the managers and a few global
 * actions. A lookup typically starts at a world context object, goes through the engine's statics,
 * casts to the game's own class and reads a pointer from it; a broken link gives null or a fixed
 * default. The actions build on these lookups and do nothing when their target is missing. The
 * controller flag and its change delegate are shared by the whole process: SetUsingController
 * writes the flag, then RefreshUsingController updates the pad type and the menus and broadcasts.
 */
#include "Core/Library/GlobalFunctionLibrary.h"

#include "AbilitySystemGlobals.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Camera/PlayerCameraManager.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Settings/CustomGameSettings.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyActivityManager.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Framework/MyViewportClient.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Core/WorldValidFlag.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/ActorActivationsManager.h"
#include "LevelFlow/Cutscenes/BinkManagerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "LevelFlow/ObjectivesManager.h"
#include "LevelFlow/SpawningManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Online/GameAchievements.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "Save/SaveManagerComponent.h"
#include "Weapons/Inventory/Backpack.h"

namespace GlobalFunctionLibraryPrivate
{
// Hands out a reference to one static, so the setter and the readers work on the same value. It
// belongs to the process and not to a world: it starts false and survives level changes.
bool& UsingControllerFlag()
{
	static bool bUsingController = false;
	return bUsingController;
}

// Looks at player 0 only, and gives null while that player has no character or controls one of
// another class.
AFPPCharacter* PlayerCharacterOf(const UObject* WorldContextObject)
{
	return Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(WorldContextObject, 0));
}
} // namespace GlobalFunctionLibraryPrivate

UMyGameInstance* UGlobalFunctionLibrary::GetMyGameInstance(const UObject* WorldContextObject)
{
	return Cast<UMyGameInstance>(UGameplayStatics::GetGameInstance(WorldContextObject));
}

// The engine creates a game mode on the server alone, so a network client gets null here. State
// that clients need has to come from the game state.
AMyGameMode* UGlobalFunctionLibrary::GetMyGameMode(const UObject* WorldContextObject)
{
	return Cast<AMyGameMode>(UGameplayStatics::GetGameMode(WorldContextObject));
}

// The manager getters below go through this cast. In a world that runs another game state class
// they return null together, which is why their callers test the result.
AMyGameState* UGlobalFunctionLibrary::GetMyGameState(const UObject* WorldContextObject)
{
	return Cast<AMyGameState>(UGameplayStatics::GetGameState(WorldContextObject));
}

AMyPlayerController* UGlobalFunctionLibrary::GetMyPlayerController(const UObject* WorldContextObject, int32 Index)
{
	return Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(WorldContextObject, Index));
}

UMyViewportClient* UGlobalFunctionLibrary::GetMyViewportClient()
{
	// Takes no world context: the viewport comes from the engine object, which is itself null
	// before the engine is up.
	return GEngine ? Cast<UMyViewportClient>(GEngine->GameViewport) : nullptr;
}

AFPPCharacter* UGlobalFunctionLibrary::GetFPPCharacter(const UObject* WorldContextObject)
{
	return GlobalFunctionLibraryPrivate::PlayerCharacterOf(WorldContextObject);
}

UMyActivityManager* UGlobalFunctionLibrary::GetMyActivityManager(const UObject* WorldContextObject)
{
	const UMyGameInstance* GameInstance = GetMyGameInstance(WorldContextObject);
	return GameInstance ? GameInstance->MyActivityManager.Get() : nullptr;
}

EGamepadType UGlobalFunctionLibrary::GetCurrentGamepadType(const UObject* WorldContextObject)
{
	const UMyGameInstance* GameInstance = GetMyGameInstance(WorldContextObject);
	// XBox is also the answer when the game instance is missing, so it does not prove that such a
	// pad is connected.
	return GameInstance ? EGamepadType(GameInstance->GetCurrentGamepadType()) : EGamepadType::XBox;
}

UBackpack* UGlobalFunctionLibrary::GetBackpack(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->Backpack.Get() : nullptr;
}

UGameStatistics* UGlobalFunctionLibrary::GetGameStatistics(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->GameStatistics.Get() : nullptr;
}

UGameAchievements* UGlobalFunctionLibrary::GetGameAchievements(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->GameAchievements.Get() : nullptr;
}

UMusicManagerComponent* UGlobalFunctionLibrary::GetMusicManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->MusicManagerComponent.Get() : nullptr;
}

UPlayerDetectiveModeManager* UGlobalFunctionLibrary::GetPlayerDetectiveModeManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->PlayerDetectiveModeManager.Get() : nullptr;
}

UObjectivesManager* UGlobalFunctionLibrary::GetObjectivesManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->ObjectivesManager.Get() : nullptr;
}

UPlayerProgressionManager* UGlobalFunctionLibrary::GetPlayerProgressionManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->PlayerProgressionManager.Get() : nullptr;
}

UActorActivationsManager* UGlobalFunctionLibrary::GetActorActivationsManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->ActorActivationsManager.Get() : nullptr;
}

USpawningManager* UGlobalFunctionLibrary::GetSpawningManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->SpawningManager.Get() : nullptr;
}

UBinkManagerComponent* UGlobalFunctionLibrary::GetBinkVideoManager(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->BinkManagerComponent.Get() : nullptr;
}

UOptimizationSettings* UGlobalFunctionLibrary::GetOptimizationSettings(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	return GameState ? GameState->OptimizationSettings.Get() : nullptr;
}

UHUDWidget* UGlobalFunctionLibrary::GetHUD(const UObject* WorldContextObject)
{
	return GetMyHUDObject(WorldContextObject);
}

// This widget belongs to the player controller, while GetHUDFPP reads another one from the
// character. Either can be there without the other, so code that switches both has to test each by
// itself.
UHUDWidget* UGlobalFunctionLibrary::GetMyHUDObject(const UObject* WorldContextObject)
{
	const AMyPlayerController* Controller = GetMyPlayerController(WorldContextObject, 0);
	return Controller ? Controller->HUDObject.Get() : nullptr;
}

UFPPHudWidget* UGlobalFunctionLibrary::GetHUDFPP(const UObject* WorldContextObject)
{
	const AFPPCharacter* Character = GlobalFunctionLibraryPrivate::PlayerCharacterOf(WorldContextObject);
	return Character ? Character->FPPHUDWidget.Get() : nullptr;
}

UFPPHudWidget* UGlobalFunctionLibrary::GetFPPHUDWidget(const UObject* WorldContextObject)
{
	return GetHUDFPP(WorldContextObject);
}

UDialoguePlayerComponent* UGlobalFunctionLibrary::GetDialoguePlayerComponent(const UObject* WorldContextObject)
{
	const AMyGameMode* GameMode = GetMyGameMode(WorldContextObject);
	// The component sits on the game mode, not on the game state like the managers above, so it is
	// missing wherever the game mode is.
	return GameMode ? GameMode->FindComponentByClass<UDialoguePlayerComponent>() : nullptr;
}

// Tries three sources in order: the game state's GetDialogue, a matching actor already in the
// world, and a fresh spawn. With the game's game state present its answer is final, even if null,
// and the later two are not tried.
AInteractiveDialogueData* UGlobalFunctionLibrary::GetDialogue(TSubclassOf<AInteractiveDialogueData> Dialogue, const UObject* WorldContextObject)
{
	UClass* DialogueClass = Dialogue.Get();
	if (!DialogueClass || !DialogueClass->IsChildOf(AInteractiveDialogueData::StaticClass()))
	{
		return nullptr;
	}
	UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	if (AMyGameState* GameState = Cast<AMyGameState>(World->GetGameState()))
	{
		return GameState->GetDialogue(Dialogue);
	}
	// Without the game's game state there is no cache: the level's own actor, else a new one.
	for (TActorIterator<AInteractiveDialogueData> It(World); It; ++It)
	{
		// The iterator visits dialogues of every class, so the requested one is filtered here. IsA
		// accepts subclasses too: asking for a base class returns the first actor met that derives
		// from it.
		if (It->IsA(DialogueClass))
		{
			return *It;
		}
	}
	// Null location and rotation mean the default placement; the casts spell out which SpawnActor
	// overload is meant. The new actor is not stored, but a later call finds it through the loop
	// above for as long as it lives.
	return Cast<AInteractiveDialogueData>(World->SpawnActor(DialogueClass, static_cast<const FVector*>(nullptr), static_cast<const FRotator*>(nullptr)));
}

EGameDifficultyLevel UGlobalFunctionLibrary::GetDifficultyLevel(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	// Medium stands in when there is no game state, so callers get a usable level without a test
	// of their own.
	return GameState ? GameState->GetDifficultyLevel() : EGameDifficultyLevel::VE_Medium;
}

const UAttributeSetBase* UGlobalFunctionLibrary::GetAttributeSetBase(AActor* Actor)
{
	// Accepts any actor, since the engine helper does the search. An actor whose ability system is
	// not a UMyAbilitySystemComponent gives null, just like one that has none.
	const UMyAbilitySystemComponent* AbilitySystem = Cast<UMyAbilitySystemComponent>(UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Actor));
	return AbilitySystem ? AbilitySystem->GetAttributeSetBase() : nullptr;
}

UActorComponent* UGlobalFunctionLibrary::GetComponentByClass(AActor* Target, TSubclassOf<UActorComponent> ComponentClass)
{
	return Target ? Target->FindComponentByClass(ComponentClass) : nullptr;
}

UObject* UGlobalFunctionLibrary::GetDefaultObject(TSubclassOf<UObject> Class)
{
	UClass* ObjectClass = Class.Get();
	// This is the class's shared default object, not a new instance. Treat it as read-only: a
	// change to it would show up in objects created from the class later.
	return ObjectClass ? ObjectClass->GetDefaultObject() : nullptr;
}

FName UGlobalFunctionLibrary::GetCurrentLevelName(const UObject* WorldContextObject)
{
	if (!WorldContextObject)
	{
		return NAME_None;
	}
	const UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject);
	// The world's short object name without its package path. IsCurrentLevelInterior uses it as
	// the row key, so rows in the levels table have to be named after the level; FName comparison
	// ignores case.
	return World ? FName(*World->GetName()) : NAME_None;
}

FString UGlobalFunctionLibrary::GetCurrentProjectVersion()
{
	FString Version;
	if (GConfig)
	{
		// If the key is absent, Version keeps its initial empty value, so an empty result means
		// that no version was configured.
		GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), Version, GGameIni);
	}
	return Version;
}

FString UGlobalFunctionLibrary::GetMenuProjectVersion()
{
	if (const UCustomGameSettings* Settings = GetDefault<UCustomGameSettings>())
	{
		// Returned as it stands, even when empty: the fallback below depends on the settings
		// object and not on its text.
		return Settings->MenuProjectVersion;
	}
	return GetCurrentProjectVersion();
}

EPlatformName UGlobalFunctionLibrary::GetPlatform()
{
	// The platform answers are constants and query nothing at run time. GetUsedPlatform says the
	// same through another enum, so the two have to be changed together.
	return EPlatformName::Windows;
}

EPlatformType UGlobalFunctionLibrary::GetUsedPlatform(const UObject* /*WorldContextObject*/)
{
	return EPlatformType::Windows;
}

FName UGlobalFunctionLibrary::GetVRDeviceName()
{
	return NAME_None;
}

bool UGlobalFunctionLibrary::GetVREnabled()
{
	return false;
}

bool UGlobalFunctionLibrary::GetVrFlag()
{
	return false;
}

bool UGlobalFunctionLibrary::IsCheatManagerEnabled()
{
	// Fixed at compile time, like the other constant answers around it: no config, command line or
	// build macro is consulted, and code behind a false one does not run.
	return false;
}

bool UGlobalFunctionLibrary::IsGameInEditor()
{
	return false;
}

bool UGlobalFunctionLibrary::IsZelvanWidgetEnabledInConfig()
{
	return false;
}

bool UGlobalFunctionLibrary::AreNewGamePlusFeaturesActive()
{
	return true;
}

bool UGlobalFunctionLibrary::IsBuild()
{
	// Stays true in every build configuration, as does IsShippingBuild, so neither can be used to
	// detect a development build.
	return true;
}

bool UGlobalFunctionLibrary::IsShippingBuild()
{
	return true;
}

bool UGlobalFunctionLibrary::IsUsingController(const UObject* /*WorldContextObject*/)
{
	// Reports the flag last stored by SetUsingController and does not poll the devices. Before the
	// first such call it is false.
	return GlobalFunctionLibraryPrivate::UsingControllerFlag();
}

bool UGlobalFunctionLibrary::IsFocusedByWidget()
{
	// FSlateApplication::Get() must not be called before Slate exists, as in a run without a user
	// interface; there the answer is simply false.
	if (!FSlateApplication::IsInitialized())
	{
		return false;
	}
	return FSlateApplication::Get().GetUserFocusedWidget(uint32(USaveManagerComponent::GetPlatformUserIndex())) != nullptr;
}

bool UGlobalFunctionLibrary::IsWorldTearingDown(const UObject* WorldContextObject)
{
	const UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject);
	// No world counts as tearing down, so callers that skip work on true also skip it when the
	// context has lost its world. That test comes first because the next one dereferences the
	// pointer.
	return !World || World->bIsTearingDown || !GameModule::IsWorldValid();
}

bool UGlobalFunctionLibrary::IsCutscenePlaying(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	const UCutsceneManager* CutsceneManager = GameState ? GameState->CutsceneManager.Get() : nullptr;
	return CutsceneManager && CutsceneManager->IsCutscenePlaying();
}

bool UGlobalFunctionLibrary::IsCurrentLevelInterior(const UObject* WorldContextObject)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	const UDataTableStore* Store = GameState ? GameState->DataTableStore.Get() : nullptr;
	const UDataTable* LevelsTable = Store ? Store->LevelsDataTable.Get() : nullptr;
	// FindRow is given FLevelData as the row type, so the table must really hold that struct or
	// one derived from it. Checking beforehand turns a missing or mismatched table into a quiet
	// false.
	if (!LevelsTable || !LevelsTable->GetRowStruct() || !LevelsTable->GetRowStruct()->IsChildOf(FLevelData::StaticStruct()))
	{
		return false;
	}
	// A level without a row is simply not an interior one; a getter has nothing to warn about.
	const FLevelData* Row = LevelsTable->FindRow<FLevelData>(GetCurrentLevelName(WorldContextObject), TEXT("UGlobalFunctionLibrary::IsCurrentLevelInterior"), false);
	return Row && Row->bInteriorLevel;
}

FString UGlobalFunctionLibrary::GetSourceStringOfText(const FText& Text)
{
	// The source string is the text as written before translation, so it stays the same when the
	// player changes language. That makes it fit for comparisons and not for display.
	return FTextInspector::GetSourceString(Text);
}

void UGlobalFunctionLibrary::AddTimeDilation(const UObject* WorldContextObject, ETimeDilationActions TimeDilationAction, float NewTimeDilation, bool bClearTimeDilationAfterDuration, float Duration)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	if (UTimeDilationManager* Manager = GameState ? GameState->TimeDilationManager.Get() : nullptr)
	{
		Manager->AddTimeDilation(TimeDilationAction, NewTimeDilation, bClearTimeDilationAfterDuration, Duration);
	}
}

void UGlobalFunctionLibrary::ResetTimeDilation(const UObject* WorldContextObject, ETimeDilationActions TimeDilationAction)
{
	const AMyGameState* GameState = GetMyGameState(WorldContextObject);
	if (UTimeDilationManager* Manager = GameState ? GameState->TimeDilationManager.Get() : nullptr)
	{
		// The action is all that identifies what to reset, so pass the same one that was given to
		// AddTimeDilation.
		Manager->ResetTimeDilation(TimeDilationAction);
	}
}

void UGlobalFunctionLibrary::RegainSlomoPercentage(const UObject* WorldContextObject, float SlomoPercentage)
{
	const AFPPCharacter* Character = GlobalFunctionLibraryPrivate::PlayerCharacterOf(WorldContextObject);
	if (USlomoModeComponent* Slomo = Character ? Character->SlomoModeComponent.Get() : nullptr)
	{
		Slomo->RegainSlomoPercentage(SlomoPercentage);
	}
}

void UGlobalFunctionLibrary::AddExpPoints(const UObject* WorldContextObject, int32 exp, EExpType ExpType, bool bIsForced)
{
	if (UPlayerProgressionManager* Progression = GetPlayerProgressionManager(WorldContextObject))
	{
		Progression->AddExpPoints(exp, ExpType, bIsForced);
	}
}

void UGlobalFunctionLibrary::CleanAllBodies()
{
	// The bodies manager is a singleton, so no world context is needed and the call is not limited
	// to one world.
	FCleanBodiesManager::Get().CleanAllBodies();
}

void UGlobalFunctionLibrary::SetMusicVolumeMultiplier(const UObject* WorldContextObject, const float Volume, const float FadeInTime)
{
	if (UMusicManagerComponent* Music = GetMusicManager(WorldContextObject))
	{
		Music->SetMusicVolumeMultiplier(Volume, FadeInTime);
	}
}

void UGlobalFunctionLibrary::ResetMusicVolumeMultiplier(const UObject* WorldContextObject, const float FadeOutTime)
{
	if (UMusicManagerComponent* Music = GetMusicManager(WorldContextObject))
	{
		// The manager serves here only as the source of the sound mix and class; the reset itself
		// goes straight to the engine. The override is cleared over FadeOutTime, and the mix it
		// was set in is popped afterwards.
		UGameplayStatics::ClearSoundMixClassOverride(WorldContextObject, Music->MusicSoundMix, Music->MusicSoundClass, FadeOutTime);
		UGameplayStatics::PopSoundMixModifier(WorldContextObject, Music->MusicSoundMix);
	}
}

void UGlobalFunctionLibrary::FadeCamera(APlayerController* PlayerController, bool bEnableFading, FColor FadeColor, FVector2D FadeAlpha, float FadeTime, bool bFadeAudio)
{
	if (PlayerController)
	{
		// FadeAlpha holds the start in X and the end in Y: (0, 1) with a FadeTime of 2 goes from a
		// clear picture to the full colour in two seconds. The last argument is false, so the end
		// state is not held once the time is up.
		PlayerController->ClientSetCameraFade(bEnableFading, FadeColor, FadeAlpha, FadeTime, bFadeAudio, false);
	}
}

// The target volume comes before the starting one. Both are floats, so swapped arguments would
// compile and fade the wrong way.
void UGlobalFunctionLibrary::FadeOutAudio(const UObject* WorldContextObject, const float ToVolume, const float FromVolume, const float Duration)
{
	if (AMyPlayerCameraManager* CameraManager = Cast<AMyPlayerCameraManager>(UGameplayStatics::GetPlayerCameraManager(WorldContextObject, 0)))
	{
		CameraManager->FadeOutAudio(ToVolume, FromVolume, Duration);
	}
}

void UGlobalFunctionLibrary::StopFadingOutAudio(const UObject* WorldContextObject)
{
	if (AMyPlayerCameraManager* CameraManager = Cast<AMyPlayerCameraManager>(UGameplayStatics::GetPlayerCameraManager(WorldContextObject, 0)))
	{
		CameraManager->StopFadingOutAudio();
	}
}

void UGlobalFunctionLibrary::DebugFunction(UObject* /*Object*/, bool /*bBreak*/)
{
	if (GEngine)
	{
		// The key -1 adds a new line for each call instead of replacing the last one, and each
		// stays for ten seconds. The function's own parameters are ignored.
		GEngine->AddOnScreenDebugMessage(-1, 10.f, FColor::Cyan, TEXT("Debug function called."), true);
	}
}

void UGlobalFunctionLibrary::UpdateThumbnailOnAsset(const UPrimaryDataAsset* /*Asset*/, const float /*ThumbnailFOV*/)
{
	// Thumbnails are an editor feature; the game has nothing to update.
}

// Refreshes only when something changed. With the flag at false, a call with true skips the pad
// query and goes on to refresh; a call with false asks the game instance first and returns unless
// the pad type changed. Without a game instance, an equal value counts as no change.
void UGlobalFunctionLibrary::SetUsingController(const UObject* WorldContextObject, bool bUsingController)
{
	bool& bFlag = GlobalFunctionLibraryPrivate::UsingControllerFlag();
	UMyGameInstance* GameInstance = GetMyGameInstance(WorldContextObject);
	// Same device kind, but maybe another pad family: its icons still have to change.
	if (bUsingController == bFlag && (!GameInstance || !GameInstance->UpdateCurrentGamepadType()))
	{
		return;
	}
	// Written before the refresh, because the broadcast there sends the stored flag, and menus
	// that ask IsUsingController meanwhile must see the new value.
	bFlag = bUsingController;
	RefreshUsingController(WorldContextObject);
}

// Can also be called by itself to announce the current state again: it compares nothing, so menus
// and listeners are notified even if the device is the same.
void UGlobalFunctionLibrary::RefreshUsingController(const UObject* WorldContextObject)
{
	if (UMyGameInstance* GameInstance = GetMyGameInstance(WorldContextObject))
	{
		// The pad type is brought up to date before the menus are told, so icons chosen in their
		// handlers match the current pad. The result is ignored, as the notification goes out
		// either way.
		GameInstance->UpdateCurrentGamepadType();
	}

	TArray<UUserWidget*> MenuWidgets;
	// The final false includes menus nested in other widgets and not just those at the top level.
	// The const_cast is there because the engine call takes a non-const context.
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(const_cast<UObject*>(WorldContextObject), MenuWidgets, UMenuUserWidget::StaticClass(), false);
	for (UUserWidget* Widget : MenuWidgets)
	{
		if (UMenuUserWidget* Menu = Cast<UMenuUserWidget>(Widget))
		{
			Menu->HandleUsingController();
		}
	}

	// Listeners are told after the menus have been handled, and they receive the stored flag.
	GetOnUsingControllerChange().Broadcast(GlobalFunctionLibraryPrivate::UsingControllerFlag());
}

FOnUsingControllerChangeDelegate& UGlobalFunctionLibrary::GetOnUsingControllerChange()
{
	// Created on first use and kept until the process ends. Bindings therefore outlast a level
	// change, and a listener with a shorter life has to remove its own.
	static FOnUsingControllerChangeDelegate OnUsingControllerChange;
	return OnUsingControllerChange;
}
