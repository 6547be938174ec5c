/*
 * Carries out console commands by finding the game object that owns a feature and changing it
 * directly. Most commands start from the game state, the game mode or a global lookup and quietly
 * do nothing when it is null. Item and spawn commands turn a typed alias into an actor through the
 * game state, and some use that actor only for its class. LoadFile feeds a text file back into the
 * console, so a script can run the other commands and even further scripts. Two function-level
 * statics, the base walking speeds and the list of running scripts, outlive any single cheat
 * manager.
 */
#include "Debug/MyCheatManager.h"

#include "AbilitySystemComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "CollisionQueryParams.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Debug/FreeCameraController.h"
#include "Debug/MessageHandlingInterface.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Enemies/AICrowdAgent.h"
#include "Enemies/AICrowdGroup.h"
#include "Enemies/AICrowdManager.h"
#include "Engine/HitResult.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "HAL/FileManager.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "LevelFlow/GameplayComponent.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Weapon.h"

DEFINE_LOG_CATEGORY_STATIC(LogMyCheatManager, Log, All);

namespace MyCheatManagerPrivate
{
// The walking speeds seen at the first WalkSpeed of the process; later calls scale from them.
struct FBaseWalkSpeeds
{
	// Tells a captured base from the zeros below, which would otherwise scale every speed to 0.
	bool bSet = false;
	float Sprinting = 0.0f;
	float Walking = 0.0f;
	float Crouched = 0.0f;
};

FBaseWalkSpeeds& BaseWalkSpeeds()
{
	// A function static, so a cheat manager created later, for instance after a level change,
	// still scales from the same base and not from speeds that were already multiplied.
	static FBaseWalkSpeeds Speeds;
	return Speeds;
}

// The scripts LoadFile is running, outermost first.
TArray<FString>& RunningScripts()
{
	// Shared by nested LoadFile calls, which is how an inner call sees the scripts started by the
	// outer ones.
	static TArray<FString> Scripts;
	return Scripts;
}

// A bare name of a file directly in the saved-data folder: nothing that could reach elsewhere.
bool IsBareFileName(const FString& FileName)
{
	// "cheats.txt" passes; "logs/cheats.txt", "..", "C:cheats.txt" and a name with a space at
	// either end do not. The test for two dots looks at the whole name, so "a..b" is refused as
	// well.
	return !FileName.IsEmpty() && !FileName.Contains(TEXT("/")) && !FileName.Contains(TEXT("\\"))
		&& !FileName.Contains(TEXT("..")) && !FileName.Contains(TEXT(":")) && FileName.TrimStartAndEnd() == FileName;
}
}

UMyCheatManager::UMyCheatManager()
{
	// The engine's EnableDebugCamera spawns this class, so it has to be set before the debug
	// camera is first switched on.
	DebugCameraControllerClass = AFreeCameraController::StaticClass();
}

// ---- Helpers ----

AMyGameState* UMyCheatManager::GetGameStateForCheats() const
{
	// The class default object belongs to no running game. Returning null here lets commands cover
	// that case, a missing world and a different game state class with one check.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const UWorld* World = GetWorld();
	return World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
}

AMyGameMode* UMyCheatManager::GetGameModeForCheats() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const UWorld* World = GetWorld();
	// The game mode exists only on the server, so on a network client this is null and the
	// commands that rely on it, Edit and ScreenshotMode, do nothing.
	return World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
}

void UMyCheatManager::ClientMessage(const FString& Text) const
{
	// Without a player controller as outer there is nobody to tell, and the text is dropped.
	if (APlayerController* PC = GetOuterAPlayerController())
	{
		PC->ClientMessage(Text);
	}
}

void UMyCheatManager::ReportUnknownAlias(const FString& Alias) const
{
	ClientMessage(TEXT("There's no defined alias: ") + Alias);
}

AActor* UMyCheatManager::ResolveAlias(const FString& Alias, bool bReport) const
{
	AMyGameState* State = GetGameStateForCheats();
	if (!State)
	{
		// No message is sent here even with bReport, since without a game state the alias was
		// never looked up.
		return nullptr;
	}
	AActor* Actor = State->GetActorFormAlias(Alias);
	if (!Actor && bReport)
	{
		ReportUnknownAlias(Alias);
	}
	return Actor;
}

// ---- Debug camera ----

void UMyCheatManager::EnableDebugCamera()
{
	// The HUD hides first, so the free camera's first frame is clean.
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ShowHUD(false, false, false);
	}
	Super::EnableDebugCamera();
}

void UMyCheatManager::DisableDebugCamera()
{
	// Back to the player's controller first: the HUD belongs to it.
	Super::DisableDebugCamera();
	// Looked up again instead of being kept from EnableDebugCamera, so a HUD replaced in the
	// meantime is still the one shown.
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ShowHUD(true, true, true);
	}
}

// ---- Items, money, experience ----

void UMyCheatManager::Add(int32 Amount, const FString& Item)
{
	AMyGameState* State = GetGameStateForCheats();
	if (!State)
	{
		return;
	}
	// An alias that names an actor of another kind fails the cast and is reported as unknown too.
	// The resolved actor itself goes to the backpack, whereas AddWeapon and Chip spawn a new one
	// from its class.
	ABackpackItem* Resolved = Cast<ABackpackItem>(State->GetActorFormAlias(Item));
	if (!Resolved)
	{
		ReportUnknownAlias(Item);
		return;
	}
	if (State->Backpack)
	{
		State->Backpack->AddItemsToBackpack(Resolved, Amount, true);
	}
}

void UMyCheatManager::AddApprovalRatingPoints(const FString& NPC, int32 Points)
{
	const AMyGameState* State = GetGameStateForCheats();
	if (State && State->PlayerProgressionManager)
	{
		State->PlayerProgressionManager->AddApprovalRatingPoints(NPC, Points);
	}
}

void UMyCheatManager::AddSkillPoints(int32 Points)
{
	const AMyGameState* State = GetGameStateForCheats();
	if (State && State->PlayerProgressionManager)
	{
		// Adds to the current total with no lower limit here, so a negative number takes points
		// away.
		State->PlayerProgressionManager->FreeSkillPoints += Points;
	}
}

void UMyCheatManager::AddWeapon(const FString& Item)
{
	AMyGameState* State = GetGameStateForCheats();
	UWorld* World = GetWorld();
	// The alias only supplies the class to spawn. With bReport false, a wrong name ends the
	// command without a message.
	const AWeapon* Resolved = Cast<AWeapon>(ResolveAlias(Item, false));
	if (!State || !World || !Resolved)
	{
		return;
	}
	// With null for location and rotation, the weapon appears at the world origin until the
	// backpack takes it.
	AWeapon* Weapon = Cast<AWeapon>(World->SpawnActor(Resolved->GetClass(), nullptr, nullptr, FActorSpawnParameters()));
	if (!Weapon)
	{
		return;
	}
	// A result of 0 is read as nothing taken. The weapon is then destroyed, as it would otherwise
	// stay behind in the level.
	if (!State->Backpack || State->Backpack->AddItemsToBackpack(Weapon, 1, true) == 0)
	{
		Weapon->Destroy();
	}
}

void UMyCheatManager::Ammo()
{
	// Tested at run time, so the command still exists in a distribution build but gives nothing.
	if (UKismetSystemLibrary::IsPackagedForDistribution())
	{
		return;
	}
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	if (!Backpack || HasAnyFlags(RF_ClassDefaultObject))
	{
		return;
	}
	for (const FBackpackItemTypeAndAmount& Entry : AmmoItemList)
	{
		Backpack->AddItemsOfClassToBackpack(Entry.ItemType, Entry.Amount, true);
	}
}

void UMyCheatManager::BoostDamageForCurrentWeapon(float Multiplier)
{
	// The game state is used only as a gate here: outside a world that has one, the backpack is
	// not looked up at all.
	const UBackpack* Backpack = GetGameStateForCheats() ? UGlobalFunctionLibrary::GetBackpack(this) : nullptr;
	if (AFPPRifle* Rifle = Backpack ? Cast<AFPPRifle>(Backpack->CurrentWeapon) : nullptr)
	{
		// Multiplies the present value, so repeated calls build up, and the cast drops the
		// fraction: 25 with 1.5 becomes 37, then 55. Calling with the inverse may therefore not
		// bring the old damage back.
		Rifle->FPPWeaponConfig.HitDamage = int32(float(Rifle->FPPWeaponConfig.HitDamage) * Multiplier);
	}
}

void UMyCheatManager::Chip(const FString& Config)
{
	AMyGameState* State = GetGameStateForCheats();
	UWorld* World = GetWorld();
	const ABackpackItem* Resolved = Cast<ABackpackItem>(ResolveAlias(TEXT("B_BXQ_Chip"), false));
	if (!State || !World || !Resolved)
	{
		return;
	}
	ABackpackItem* Item = Cast<ABackpackItem>(World->SpawnActor(Resolved->GetClass(), nullptr, nullptr, FActorSpawnParameters()));
	if (AChipItem* NewChip = Cast<AChipItem>(Item))
	{
		// Randomising comes first, so the typed configuration has the last word on whatever both
		// calls set.
		NewChip->RandomizeChip(3, 0);
		NewChip->SetConfiguration(Config);
	}
	// Tests the base item and not the chip, so a spawned item that is no AChipItem is still added,
	// just without a configuration.
	if (Item && State->Backpack)
	{
		State->Backpack->AddItemsToBackpack(Item, 1, true);
	}
}

void UMyCheatManager::Exp(int32 Amount)
{
	UGlobalFunctionLibrary::AddExpPoints(this, Amount, EExpType::Default, false);
}

void UMyCheatManager::Money(int32 Amount)
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		State->AddMoney(Amount);
	}
}

void UMyCheatManager::UnlockAll()
{
	AMyGameState::UnlockEverything(this);
}

void UMyCheatManager::UnlockAllSkills()
{
	if (UKismetSystemLibrary::IsPackagedForDistribution())
	{
		return;
	}
	const AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this);
	UAbilitySystemComponent* Abilities = Character ? Character->AbilitySystemComponent.Get() : nullptr;
	// The effect class is filled in as a property; while it is unset the command does nothing.
	if (!Abilities || !UnlockAllSkillsEffectClass)
	{
		return;
	}
	const FGameplayEffectSpecHandle Spec = Abilities->MakeOutgoingSpec(UnlockAllSkillsEffectClass, 1.0f, Abilities->MakeEffectContext());
	// Spec.Data is dereferenced below, so a spec that could not be made must stop here.
	if (Spec.IsValid())
	{
		Abilities->ApplyGameplayEffectSpecToSelf(*Spec.Data);
	}
}

void UMyCheatManager::ResetSkills()
{
	const AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (UMyAbilitySystemComponent* Abilities = Character ? Character->AbilitySystemComponent.Get() : nullptr)
	{
		Abilities->ApplyDefaultAttributes();
	}
}

// ---- Map locations ----

void UMyCheatManager::AddLocation(const FString& Location)
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		State->AddAvailableLocation(FName(*Location), true);
	}
}

void UMyCheatManager::LockLocation(const FString& Location)
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		// Locking and unlocking are the same call with opposite flags. Names become FName, which
		// ignores case when compared, so "Harbour" and "harbour" are one location.
		State->EnableLocation(FName(*Location), false);
	}
}

void UMyCheatManager::UnlockLocation(const FString& Location)
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		State->EnableLocation(FName(*Location), true);
	}
}

void UMyCheatManager::RemoveLocation(const FString& Location)
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		State->RemoveAvailableLocation(FName(*Location));
	}
}

void UMyCheatManager::RemoveAllLocations()
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		// The same call as UnlockAllLocations with the flag reversed, so a change to that method
		// of the game state affects both commands.
		State->UnlockAllLocationsCHEAT(false);
	}
}

void UMyCheatManager::UnlockAllLocations()
{
	if (AMyGameState* State = GetGameStateForCheats())
	{
		State->UnlockAllLocationsCHEAT(true);
	}
}

// ---- Debug switches ----

void UMyCheatManager::DebugAimAssist()
{
	if (AMyPlayerController* PC = Cast<AMyPlayerController>(GetOuter()))
	{
		// Only ever switched on: calling the command again does not turn the drawing off. It acts
		// on the controller that owns this manager, while the two commands below take player 0.
		PC->bDrawAimAssistDebug = true;
	}
}

void UMyCheatManager::TurnOffAimAssist()
{
	if (AMyPlayerController* PC = UGlobalFunctionLibrary::GetMyPlayerController(this, 0))
	{
		PC->bAimAssistEnabled = false;
	}
}

void UMyCheatManager::TurnOnAimAssist()
{
	if (AMyPlayerController* PC = UGlobalFunctionLibrary::GetMyPlayerController(this, 0))
	{
		PC->bAimAssistEnabled = true;
	}
}

void UMyCheatManager::DebugSaveGameAssets()
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Holds only sublevels that are loaded now. The persistent level is not among the streaming
	// levels, so its actors are not reported.
	TArray<const ULevel*> StreamedLevels;
	for (const ULevelStreaming* Streaming : World->GetStreamingLevels())
	{
		if (Streaming && Streaming->GetLoadedLevel())
		{
			StreamedLevels.Add(Streaming->GetLoadedLevel());
		}
	}
	// Walks every loaded object of the process, not just this world's, which makes it slow; the
	// level test further down narrows the result to this world's sublevels.
	for (TObjectIterator<UObject> It; It; ++It)
	{
		const UObject* Object = *It;
		if (!Object || Object->HasAnyFlags(RF_ClassDefaultObject) || Object->IsGarbage()
			|| !Object->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass()))
		{
			continue;
		}
		const AActor* Actor = Cast<AActor>(Object);
		// Saveable objects that are not actors, such as components, give a null cast and are
		// passed over without a log line.
		if (Actor && StreamedLevels.Contains(Actor->GetLevel()))
		{
			UE_LOG(LogMyCheatManager, Display, TEXT("%s will not save due to being on a wrong sublevel"), *Actor->GetPathName());
		}
	}
}

void UMyCheatManager::DebugWindow(bool /*bEnabled*/)
{
}

void UMyCheatManager::Dialogue()
{
}

void UMyCheatManager::ShowObjectiveTargetDebug(bool /*bEnable*/)
{
}

void UMyCheatManager::ToggleDialogueDebugFlag(bool bDistances) const
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	bool bFound = false;
	bool bNewValue = false;
	// The iterator takes a non-const world, hence the cast; only flags on components are changed.
	for (TActorIterator<AActor> It(const_cast<UWorld*>(World)); It; ++It)
	{
		TArray<UDialogueInteractiveComponent*> Components;
		It->GetComponents(Components);
		for (UDialogueInteractiveComponent* Component : Components)
		{
			// A reference, so the code below reads and writes whichever of the two flags was
			// chosen.
			bool& Flag = bDistances ? Component->bDebugDistances : Component->bDebugDialogueState;
			// The first component found decides for all, which brings mixed flags into line: true,
			// false, false becomes false throughout, and the next call makes them all true.
			if (!bFound)
			{
				bFound = true;
				bNewValue = !Flag;
			}
			Flag = bNewValue;
		}
	}
}

void UMyCheatManager::DialogueDistancesDebug()
{
	ToggleDialogueDebugFlag(true);
}

void UMyCheatManager::DialogueStateDebug()
{
	ToggleDialogueDebugFlag(false);
}

void UMyCheatManager::ForceGarbageCollection()
{
	// Passing true asks for a full purge, so unreachable objects are destroyed within this call
	// and not spread over later frames. Expect a hitch.
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS, true);
}

void UMyCheatManager::Invisibility()
{
	const APawn* Pawn = UGameplayStatics::GetPlayerPawn(this, 0);
	if (UGameplayComponent* Gameplay = Pawn ? Pawn->FindComponentByClass<UGameplayComponent>() : nullptr)
	{
		// A toggle kept on the pawn's component, so it goes with that pawn and a new pawn starts
		// with its own value.
		Gameplay->bVisibleForAI = !Gameplay->bVisibleForAI;
	}
}

void UMyCheatManager::ToggleMovementTickOptimization()
{
	for (TObjectIterator<UAIMovementComponent> It; It; ++It)
	{
		UAIMovementComponent* Movement = *It;
		if (Movement->HasAnyFlags(RF_ClassDefaultObject) || Movement->IsGarbage())
		{
			continue;
		}
		// Each component flips its own flag, so a mixed set stays mixed, unlike in
		// ToggleDialogueDebugFlag. One message is sent for each component, which can mean many
		// lines.
		Movement->bUseTickOptimization = !Movement->bUseTickOptimization;
		ClientMessage(FString(TEXT("Optimization set to ")) + (Movement->bUseTickOptimization ? TEXT("true") : TEXT("false")));
	}
}

void UMyCheatManager::WalkSpeed(float Speed)
{
	const ACharacter* Character = UGameplayStatics::GetPlayerCharacter(this, 0);
	UFPPMovementComponent* Movement = Character ? Cast<UFPPMovementComponent>(Character->GetCharacterMovement()) : nullptr;
	if (!Movement)
	{
		return;
	}
	MyCheatManagerPrivate::FBaseWalkSpeeds& Base = MyCheatManagerPrivate::BaseWalkSpeeds();
	// Captured once, before the first change. The speeds must not be altered elsewhere before
	// that, or the altered values become the base.
	if (!Base.bSet)
	{
		Base.bSet = true;
		Base.Sprinting = Movement->MaxSpeedSprinting;
		Base.Walking = Movement->MaxWalkSpeed;
		Base.Crouched = Movement->MaxWalkSpeedCrouched;
	}
	// Scaling from the base keeps calls from building up: with a base of 400, a speed of 2 gives
	// 800 and a following 3 gives 1200, not 2400. A speed of 1 restores the base and 0 stops the
	// player.
	Movement->MaxSpeedSprinting = Base.Sprinting * Speed;
	Movement->MaxWalkSpeed = Base.Walking * Speed;
	Movement->MaxWalkSpeedCrouched = Base.Crouched * Speed;
}

// ---- Crowd ----

void UMyCheatManager::ShowCrowdAgentDebug(const FString& AgentName, bool bEnable)
{
	const AMyGameState* State = GetGameStateForCheats();
	if (!State || !State->AICrowdManager)
	{
		return;
	}
	for (UAICrowdAgent* Agent : State->AICrowdManager->Agents)
	{
		// The loop does not stop at a match, so agents that share a name are all switched.
		if (Agent && Agent->AgentName.Equals(AgentName, ESearchCase::IgnoreCase))
		{
			Agent->bDrawDebug = bEnable;
		}
	}
}

void UMyCheatManager::ShowCrowdAllDebug(bool bEnable)
{
	const AMyGameState* State = GetGameStateForCheats();
	if (!State || !State->AICrowdManager)
	{
		return;
	}
	for (UAICrowdGroup* Group : State->AICrowdManager->Groups)
	{
		if (Group)
		{
			Group->bDrawDebug = bEnable;
		}
	}
	// Agents are switched from the manager's own list and not through the groups, so one that
	// belongs to no group is included.
	for (UAICrowdAgent* Agent : State->AICrowdManager->Agents)
	{
		if (Agent)
		{
			Agent->bDrawDebug = bEnable;
		}
	}
}

void UMyCheatManager::ShowCrowdGroupDebug(const FString& GroupName, bool bEnable)
{
	const AMyGameState* State = GetGameStateForCheats();
	if (!State || !State->AICrowdManager)
	{
		return;
	}
	for (UAICrowdGroup* Group : State->AICrowdManager->Groups)
	{
		if (!Group || !Group->GroupName.Equals(GroupName, ESearchCase::IgnoreCase))
		{
			continue;
		}
		Group->bDrawDebug = bEnable;
		// The members follow their group, so a flag set earlier by ShowCrowdAgentDebug is
		// overwritten here.
		for (UAICrowdAgent* Member : Group->Members)
		{
			if (Member)
			{
				Member->bDrawDebug = bEnable;
			}
		}
	}
}

// ---- Game mode, HUD and settings ----

void UMyCheatManager::Edit()
{
	if (AMyGameMode* Mode = GetGameModeForCheats())
	{
		Mode->OpenQuestEditor();
	}
}

void UMyCheatManager::ScreenshotMode()
{
	if (AMyGameMode* Mode = GetGameModeForCheats())
	{
		// Flipped before the call, so ScreenshotMode receives the new state.
		Mode->bIsInScreenshotMode = !Mode->bIsInScreenshotMode;
		Mode->ScreenshotMode(Mode->bIsInScreenshotMode);
	}
}

void UMyCheatManager::HideHud()
{
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->SetVisibility(ESlateVisibility::Hidden);
		HUD->bHiddenByCheat = !HUD->bHiddenByCheat;
	}
	if (UFPPHudWidget* PlayerHUD = UGlobalFunctionLibrary::GetFPPHUDWidget(this))
	{
		PlayerHUD->SetVisibility(ESlateVisibility::Hidden);
		PlayerHUD->bHiddenByCheat = !PlayerHUD->bHiddenByCheat;
	}
	if (UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(this))
	{
		GameInstance->MuteUISounds();
	}
}

void UMyCheatManager::ShowAllEnemies()
{
	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		// Flips a user setting, so a second call undoes the first. The apply below leaves
		// resolution and window mode alone.
		Settings->SetEnemyIconAlwaysVisible(!Settings->GetEnemyIconAlwaysVisible());
		Settings->ApplyNonResolutionSettings();
	}
}

void UMyCheatManager::ShowApprovalRatings()
{
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ShowApprovalRatings();
	}
}

// ---- The world in front of the player ----

void UMyCheatManager::Message(const FString& Message)
{
	APlayerController* PC = GetOuterAPlayerController();
	UWorld* World = GetWorld();
	if (!PC || !World)
	{
		return;
	}
	FVector ViewLocation;
	FRotator ViewRotation;
	PC->GetPlayerViewPoint(ViewLocation, ViewRotation);
	FHitResult Hit;
	// Follows the centre of the view for 100,000 units, 1 km at the engine's default scale. Only
	// the first blocking hit counts, so an actor behind a wall gets no message.
	World->LineTraceSingleByChannel(Hit, ViewLocation, ViewLocation + ViewRotation.Vector() * 100000.0, ECC_Visibility);
	AActor* Target = Hit.GetActor();
	// Execute_HandleMessage asserts that its target implements the interface, so this test must
	// come first. It asks the class because a blueprint implementation cannot be found with a C++
	// cast.
	if (Target && Target->GetClass()->ImplementsInterface(UMessageHandlingInterface::StaticClass()))
	{
		IMessageHandlingInterface::Execute_HandleMessage(Target, Message);
	}
}

void UMyCheatManager::Spawn(const FString& Alias)
{
	// Only the class of this actor is used below; the actor itself is neither moved nor copied.
	const AActor* Resolved = ResolveAlias(Alias, true);
	APlayerController* PC = GetOuterAPlayerController();
	UWorld* World = GetWorld();
	if (!Resolved || !PC || !World)
	{
		return;
	}
	FVector ViewLocation;
	FRotator ViewRotation;
	PC->GetPlayerViewPoint(ViewLocation, ViewRotation);
	// The player's pawn is ignored, or a trace starting at the eyes could stop at the player's own
	// body.
	const FCollisionQueryParams Params(FName(TEXT("TeleportTrace")), true, PC->GetPawn());
	FHitResult Hit;
	// Also the place used when the trace hits nothing within its 1,000,000 units: the actor then
	// appears at the world origin.
	FVector Location = FVector::ZeroVector;
	if (World->LineTraceSingleByChannel(Hit, ViewLocation, ViewLocation + ViewRotation.Vector() * 1000000.0, ECC_Pawn, Params))
	{
		// A little off the surface, so the new actor does not start inside it.
		Location = Hit.Location + Hit.Normal * 4.0;
	}
	// Turns the new actor to face the viewer and keeps it upright: a view yaw of 30 gives 210,
	// while pitch and roll stay 0 however far up or down the player looks.
	const FRotator Rotation(0.0, ViewRotation.Yaw + 180.0, 0.0);
	World->SpawnActor(Resolved->GetClass(), &Location, &Rotation, FActorSpawnParameters());
}

// ---- Scripts ----

void UMyCheatManager::LoadFile(const FString& FileName)
{
	APlayerController* PC = GetOuterAPlayerController();
	if (!PC)
	{
		return;
	}
	// Only a file of the saved-data folder itself, and a small one: these are typed-in scripts.
	const FString Path = FPaths::Combine(FPaths::ProjectSavedDir(), FileName);
	FString Text;
	bool bReadable = false;
	// The name is tested before the disk is touched. A refused name gets the same message as a
	// missing file.
	if (MyCheatManagerPrivate::IsBareFileName(FileName))
	{
		const int64 Size = IFileManager::Get().FileSize(*Path);
		// FileSize gives -1 for a missing file. The limit is inclusive, so 65,536 bytes still load
		// and one more is refused before anything is read into memory.
		bReadable = Size >= 0 && Size <= MaxLoadFileBytes && FFileHelper::LoadFileToString(Text, *Path);
	}
	if (!bReadable)
	{
		ClientMessage(TEXT("There's no file in directory Saved/: ") + FileName);
		return;
	}
	// A script that loads itself, directly or through another, would never end.
	TArray<FString>& Running = MyCheatManagerPrivate::RunningScripts();
	// If a.txt loads b.txt and that loads a.txt, the list holds both names and the third call ends
	// here. FString comparison ignores case, so "A.TXT" is caught as well.
	if (Running.Contains(FileName))
	{
		UE_LOG(LogMyCheatManager, Warning, TEXT("LoadFile %s: already running, not loaded again"), *FileName);
		return;
	}
	Running.Add(FileName);
	TArray<FString> Lines;
	Text.ParseIntoArray(Lines, TEXT("\n"), true);
	// Taken by value, since the line is trimmed in place.
	for (FString Line : Lines)
	{
		// Splitting at the line feed leaves a carriage return on lines of Windows files; trimming
		// removes it, and a line of only spaces becomes empty and is skipped.
		Line.TrimEndInline();
		if (Line.IsEmpty())
		{
			continue;
		}
		// Logged before it runs, so the command's own output follows it in the log.
		UE_LOG(LogMyCheatManager, Display, TEXT("LoadFile %s: %s"), *FileName, *Line);
		// A LoadFile line calls back into this method before the loop goes on, which is why the
		// name must be on the list by now.
		PC->ConsoleCommand(Line, true);
	}
	// Every way out after the name was added has to pass here, or the script would count as
	// running until the process ends. Once removed, it can be loaded again.
	Running.RemoveSingle(FileName);
}
