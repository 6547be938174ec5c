// The scripting library's HUD and player calls (player 0's character, its HUD widgets, its
// post-processes, its weapons and the backpack) and the teleports.

#include "Core/Library/GameplayScriptingFunctionLibrary.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/PostProcessComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace GameplayScriptingPlayerPrivate
{
// Where a teleport lands: the target's root (the origin and no turn without one).
void RootPlaceOf(const AActor& Target, FVector& OutLocation, FRotator& OutRotation)
{
	// Location and rotation are world values, and the target's scale is not taken over. A root at
	// (100, 0, 50) with a yaw of 90 gives just those numbers, whereas a target without a root
	// sends the traveller to (0, 0, 0).
	const USceneComponent* Root = Target.GetRootComponent();
	OutLocation = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	OutRotation = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
}

// What the console would cut a command at: the argument split and the command separator.
bool IsConsoleSafeName(const FString& Name)
{
	// Needs its own test, as the loop below would run zero times for an empty name and the
	// function would answer true. AddItemWithConsole counts on this when it turns a None name into
	// an empty string.
	if (Name.IsEmpty())
	{
		return false;
	}
	for (const TCHAR Character : Name)
	{
		// One such character refuses the whole name; nothing is trimmed or escaped. "Medkit"
		// passes, while "Medkit 5" and "Medkit|Ammo" do not.
		if (FChar::IsWhitespace(Character) || Character == TEXT('|'))
		{
			return false;
		}
	}
	return true;
}
} // namespace GameplayScriptingPlayerPrivate

void UGameplayScriptingFunctionLibrary::ClearHUD(const UObject* WorldContextObject)
{
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(WorldContextObject);
	if (UFPPHudWidget* HUD = Player ? Player->FPPHUDWidget.Get() : nullptr)
	{
		// The weapon circle is the one thing switched here; the other HUD elements are not touched
		// by this call.
		HUD->ShowWeaponCircle(false, false);
	}
}

void UGameplayScriptingFunctionLibrary::EnableLowHealthReminder(const UObject* WorldContextObject, bool bEnabled)
{
	if (UFPPHudWidget* HUD = UGlobalFunctionLibrary::GetFPPHUDWidget(WorldContextObject))
	{
		HUD->SetHealingReminderEnabled(bEnabled);
	}
}

void UGameplayScriptingFunctionLibrary::MinigameMode(const UObject* WorldContextObject, const bool bActivate)
{
	if (const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(WorldContextObject))
	{
		if (UDetectiveModeComponent* DetectiveMode = Player->DetectiveModeComponent)
		{
			// Runs for both values of bActivate, so detective mode is switched off on entering a
			// minigame and again on leaving it. It is not turned back on here.
			DetectiveMode->DeactivateMode(true, true);
		}
		if (UFPPHudWidget* HUD = Player->FPPHUDWidget)
		{
			HUD->SetDetectionVisibility(!bActivate);
		}
	}
	// The main HUD hangs on the player controller and not on the character, so it is handled
	// outside the block above and still switches when player 0 has no AFPPCharacter.
	if (UHUDWidget* MainHUD = UGlobalFunctionLibrary::GetMyHUDObject(WorldContextObject))
	{
		MainHUD->ShowHUD(!bActivate, !bActivate, !bActivate);
	}
	EnablePlayerPostProcessess(WorldContextObject, !bActivate);
}

// Keeps the weights in a map on the character, keyed by component, so that switching on can undo
// switching off. A weight of 0.8 is stored and set to 0 by the first call with false, and the next
// call with true writes 0.8 back.
void UGameplayScriptingFunctionLibrary::EnablePlayerPostProcessess(const UObject* WorldContextObject, bool bEnable)
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(WorldContextObject);
	if (!Player)
	{
		return;
	}
	TArray<UPostProcessComponent*> PostProcesses;
	Player->GetComponents<UPostProcessComponent>(PostProcesses);
	for (UPostProcessComponent* PostProcess : PostProcesses)
	{
		if (!bEnable)
		{
			// A second switch-off stores the zero the first one left.
			Player->PostProcessBlendWeights.Add(PostProcess, PostProcess->BlendWeight);
			// Must follow the store above; zeroing first would put 0 in the map and lose the
			// weight.
			PostProcess->BlendWeight = 0.f;
		}
		else if (const float* Stored = Player->PostProcessBlendWeights.Find(PostProcess))
		{
			// A component without a stored weight, such as one added after the switch-off, keeps
			// the weight it has.
			PostProcess->BlendWeight = *Stored;
		}
	}
}

void UGameplayScriptingFunctionLibrary::EnablePlayerHealing(const UObject* WorldContextObject, bool bEnabled)
{
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(WorldContextObject);
	if (UFPPHealthComponent* Health = Player ? Player->HealthComponent.Get() : nullptr)
	{
		Health->EnableHealing(bEnabled);
	}
}

void UGameplayScriptingFunctionLibrary::EnableDisarmPlayerMode(const UObject* WorldContextObject, bool bEnableDisarmMode)
{
	const ACharacter* Player = UGameplayStatics::GetPlayerCharacter(WorldContextObject, 0);
	// May run before the null test below because the lookup returns null for a null actor. No name
	// is given, so a character with several such components yields the first of the class.
	UFPPWeaponComponent* Weapons = GetComponentByNameOrClass<UFPPWeaponComponent>(Player);
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(WorldContextObject);
	if (!Player || !Weapons || !Backpack)
	{
		return;
	}
	AWeapon* Kept = Backpack->GetWeaponInAliasSlot(0);
	// Slot 1 is read only when disarming. With weapons A in slot 0 and B in slot 1, disarming
	// marks A as disarmed and makes B current; rearming clears the mark on A and makes it current
	// again, with no alternative passed.
	AWeapon* Alternative = bEnableDisarmMode ? Backpack->GetWeaponInAliasSlot(1) : nullptr;
	if (Kept)
	{
		Kept->bIsDisarmed = bEnableDisarmMode;
	}
	Weapons->DisarmPlayer(bEnableDisarmMode, Kept, Alternative);
	// Either slot may be empty, in which case the current weapon becomes null.
	Backpack->CurrentWeapon = bEnableDisarmMode ? Alternative : Kept;
}

void UGameplayScriptingFunctionLibrary::InvertPlayerMovement(const UObject* WorldContextObject, bool bShouldInvertForward, bool bShouldInvertRight)
{
	if (AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(WorldContextObject))
	{
		Player->bShouldInvertForwardMovement = bShouldInvertForward;
		Player->bShouldInvertRightMovement = bShouldInvertRight;
	}
}

void UGameplayScriptingFunctionLibrary::TeleportPlayer(const UObject* WorldContextObject, AActor* TeleportTarget)
{
	ACharacter* Player = UGameplayStatics::GetPlayerCharacter(WorldContextObject, 0);
	if (!TeleportTarget || !Player)
	{
		return;
	}
	FVector Location;
	FRotator Rotation;
	GameplayScriptingPlayerPrivate::RootPlaceOf(*TeleportTarget, Location, Rotation);
	// The move does not sweep, so walls on the way don't stop it and the player may land
	// overlapping something.
	Player->SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);
	if (AController* Controller = Player->GetController())
	{
		// The view follows the controller's rotation, so turning the character alone would leave
		// the player looking the old way.
		Controller->SetControlRotation(Rotation);
	}
}

void UGameplayScriptingFunctionLibrary::TeleportNPC(APawn* NPC, AActor* TeleportTarget, bool bCancelWaypoint)
{
	if (!NPC || !TeleportTarget)
	{
		return;
	}
	FVector Location;
	FRotator Rotation;
	GameplayScriptingPlayerPrivate::RootPlaceOf(*TeleportTarget, Location, Rotation);
	NPC->SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);
	ABaseAIController* Controller = Cast<ABaseAIController>(NPC->GetController());
	// Waypoints can be stopped only on an ABaseAIController. Another controller, or none, still
	// lets the pawn be moved, just without this step.
	if (bCancelWaypoint && Controller)
	{
		Controller->StopForegroundWaypoint();
		Controller->StopBackgroundWaypoint();
	}
}

ABackpackItem* UGameplayScriptingFunctionLibrary::SpawnWeaponAndAddToBackpack(const UObject* WorldContextObject, TSubclassOf<ABackpackItem> WeaponClass,
	bool bAddDefaultAmmo)
{
	UClass* ItemClass = WeaponClass.Get();
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!ItemClass || !ItemClass->IsChildOf(ABackpackItem::StaticClass()) || !World)
	{
		return nullptr;
	}
	FActorSpawnParameters Params;
	// The item appears at the world origin, where something may already stand; the override keeps
	// an overlap there from refusing the spawn.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	const FTransform Origin = FTransform::Identity;
	ABackpackItem* Item = Cast<ABackpackItem>(World->SpawnActor(ItemClass, &Origin, Params));
	if (UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(WorldContextObject); Item && Backpack)
	{
		Backpack->AddWeaponToBackpack(Item, bAddDefaultAmmo, 0);
	}
	// The item is returned even when there was no backpack to put it in, so a non-null result
	// proves the spawn and not the adding.
	return Item;
}

void UGameplayScriptingFunctionLibrary::AddItemWithConsole(const UObject* WorldContextObject, const int32 ItemAmount, const FName ItemObject,
	const bool bItemWeapon)
{
	APlayerController* Controller = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	// ToString would turn an unset name into the text "None", which would pass as an item name;
	// the empty string makes the check below refuse it.
	const FString ItemName = ItemObject.IsNone() ? FString() : ItemObject.ToString();
	if (!Controller || !GameplayScriptingPlayerPrivate::IsConsoleSafeName(ItemName))
	{
		return;
	}
	// An amount of 3 with Medkit gives "Add 3 Medkit". The weapon form has no amount, so
	// ItemAmount is ignored there.
	const FString Command = bItemWeapon ? TEXT("AddWeapon ") + ItemName : FString::Printf(TEXT("Add %d %s"), ItemAmount, *ItemName);
	Controller->ConsoleCommand(Command, true);
}

bool UGameplayScriptingFunctionLibrary::IsPerkActiveOnEquippedWeapon(const AActor* WeaponOwner, EWeaponUpgrade Perk,
	const UWeaponComponent* SpecificWeaponComponent)
{
	if (!WeaponOwner)
	{
		return false;
	}
	// An explicit component takes precedence over the owner's first one, but the owner must be
	// non-null even then.
	const UWeaponComponent* Weapons = SpecificWeaponComponent ? SpecificWeaponComponent : WeaponOwner->FindComponentByClass<UWeaponComponent>();
	const AWeapon* Weapon = Weapons ? Weapons->GetCurrentWeapon(false) : nullptr;
	const UWeaponUpgradeComponent* Upgrades = Weapon ? Weapon->FindComponentByClass<UWeaponUpgradeComponent>() : nullptr;
	return Upgrades && Upgrades->IsUpgradeActive(Perk);
}
