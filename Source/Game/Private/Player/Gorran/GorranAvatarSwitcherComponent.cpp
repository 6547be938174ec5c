/*
 * Moves player 0 between the player character and a spawned robot, and rebuilds that state after a
 * load. BeginPlay finds the controller and runs OnPlayerPawnReady at once, or on the next pawn
 * change if there is no pawn yet; that handler records the pawn to return to and, going by the
 * saved flags, respawns the robot and starts the timer behind the black screen. EnableGorranAvatar
 * and the timer share two helpers, spawn first and possess second. OnBeforeSave fills the cached
 * values that RestoreSpawnedGorran reads back by set and holder index, so both must keep the same
 * layout.
 */
#include "Player/Gorran/GorranAvatarSwitcherComponent.h"

#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyHUD.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Gorran/GorranCharacter.h"
#include "Player/Context/PlayerContextTypes.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponsSyncComponent.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/WeaponContainer.h"

namespace GorranAvatarSwitcherPrivate
{
// Null for a missing holder, an empty holder and a weapon that is not a rifle, so callers need one
// check only.
ARifle* RifleOf(const UWeaponComponent* Holder)
{
	return Holder ? Cast<ARifle>(Holder->GetCurrentWeapon()) : nullptr;
}

// Hides or shows the HUD; every other element keeps what it has.
void SetHudEnabled(const UObject* WorldContext, bool bEnabled)
{
	constexpr ESwitchWithDefault Keep = ESwitchWithDefault::DEFAULT;
	// The switches are told apart by position alone: the fourth of the seven is the HUD's.
	UGameplayScriptingFunctionLibrary::ModifyPlayerUIContext(
		WorldContext, Keep, Keep, Keep, bEnabled ? ESwitchWithDefault::ENABLE : ESwitchWithDefault::DISABLE, Keep, Keep, Keep);
}
} // namespace GorranAvatarSwitcherPrivate

UGorranAvatarSwitcherComponent::UGorranAvatarSwitcherComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine never calls InitializeComponent, and the spawn place would stay
	// unset.
	bWantsInitializeComponent = true;
}

void UGorranAvatarSwitcherComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AActor* Owner = GetOwner();
	GorranSpawnPlace = Owner ? Owner->FindComponentByTag<USceneComponent>(SpawnPlaceComponentTag) : nullptr;
	if (GorranSpawnPlace && bIsGorranAvatarSpawned)
	{
		// The saved flag and transform must already be loaded here. With the place moved, a robot
		// spawned through SpawnAtSpawnPlaceIfNone also appears where the saved one stood.
		GorranSpawnPlace->SetWorldTransform(CachedGorranAvatarTransform);
	}
}

void UGorranAvatarSwitcherComponent::BeginPlay()
{
	Super::BeginPlay();
	PlayerCameraManager = UGameplayStatics::GetPlayerCameraManager(this, 0);
	PlayerController = UGameplayStatics::GetPlayerController(this, 0);
	if (!PlayerController)
	{
		return;
	}
	if (PlayerController->GetPawn())
	{
		// The pawn is already there, so no change event would come for it; the handler is run by
		// hand.
		OnPlayerPawnReady(nullptr, PlayerController->GetPawn());
	}
	else if (!bBoundToPawnChange)
	{
		PlayerController->OnPossessedPawnChanged.AddUniqueDynamic(this, &UGorranAvatarSwitcherComponent::OnPlayerPawnReady);
		bBoundToPawnChange = true;
	}
}

void UGorranAvatarSwitcherComponent::OnPlayerPawnReady(APawn* /*OldPawn*/, APawn* /*NewPawn*/)
{
	PlayerCharacterPawn = PlayerController ? PlayerController->GetPawn() : nullptr;
	if (PlayerController)
	{
		// Must be unbound before the robot is possessed: that is a pawn change too, and the
		// handler would then record the robot as the pawn to return to.
		PlayerController->OnPossessedPawnChanged.RemoveDynamic(this, &UGorranAvatarSwitcherComponent::OnPlayerPawnReady);
	}
	bBoundToPawnChange = false;
	if (!bIsGorranAvatarSpawned)
	{
		return;
	}
	UWorld* World = GetWorld();
	UClass* RobotClass = GorranAvatarClass.LoadSynchronous();
	// Replaces whatever the loaded property held with the newly spawned robot, or with null when
	// the class or the spawn fails.
	SpawnedGorranCharacter = World && RobotClass ? Cast<AGorranCharacter>(World->SpawnActor(RobotClass, &CachedGorranAvatarTransform)) : nullptr;
	if (SpawnedGorranCharacter)
	{
		RestoreSpawnedGorran();
	}
	if (!bIsPlayingAsGorranAvatar)
	{
		return;
	}
	if (PlayerCameraManager)
	{
		// Holds full black until PossessAvatarAfterLoad starts its fade.
		PlayerCameraManager->SetManualCameraFade(1.0f, FLinearColor::Black, true);
	}
	GorranAvatarSwitcherPrivate::SetHudEnabled(this, false);
	if (World)
	{
		// The delay must be above zero: the timer manager sets no timer for a rate of zero or
		// less, and the black screen would then not be lifted.
		World->GetTimerManager().SetTimer(PossessAfterLoadTimer, this, &UGorranAvatarSwitcherComponent::PossessAvatarAfterLoad, PossessGorranOnStartDelay, false);
	}
}

// Call only with a spawned robot; the pointer is not checked here.
void UGorranAvatarSwitcherComponent::RestoreSpawnedGorran()
{
	using namespace GorranAvatarSwitcherPrivate;
	if (SpawnedGorranCharacter->HealthComponent)
	{
		SpawnedGorranCharacter->HealthComponent->Health = CachedGorranHealth;
	}
	if (UFPPWeaponsSyncComponent* Sync = SpawnedGorranCharacter->WeaponSyncComponent)
	{
		Sync->SelectWeaponSet(CachedGorranSelectedWeaponIndex);
		const TArray<FWeaponContainer>& Sets = Sync->GetWeaponSets();
		for (int32 SetIndex = 0; SetIndex < Sets.Num() && SetIndex < CachedGorranSyncedWeapons.Num(); ++SetIndex)
		{
			const FSyncedWeaponAmmo& Cached = CachedGorranSyncedWeapons[SetIndex];
			// Sets are matched by index and then by class, so a set whose weapon differs from the
			// saved one keeps its own magazines.
			if (Cached.WeaponClass != Sets[SetIndex].WeaponClass)
			{
				continue;
			}
			const TArray<TObjectPtr<UWeaponComponent>>& Holders = Sets[SetIndex].WeaponComponents;
			// A save may hold fewer values than the set has holders: the rest keep their magazines.
			for (int32 Holder = 0; Holder < Holders.Num() && Holder < Cached.WeaponsAmmo.Num(); ++Holder)
			{
				ARifle* Rifle = RifleOf(Holders[Holder]);
				// Minus one marks a holder that had no rifle at the save; zero is a real, empty
				// magazine and is restored.
				if (Rifle && Cached.WeaponsAmmo[Holder] >= 0)
				{
					Rifle->CurrentAmmoInClip = Cached.WeaponsAmmo[Holder];
				}
			}
		}
	}
	if (UFPPHudWidget* Hud = UGlobalFunctionLibrary::GetFPPHUDWidget(this))
	{
		// The magazines were written straight into the rifles, so the HUD is told here.
		Hud->OnAmmoAmountChanged();
	}
}

void UGorranAvatarSwitcherComponent::SpawnAtSpawnPlaceIfNone()
{
	if (SpawnedGorranCharacter || !GorranSpawnPlace)
	{
		return;
	}
	UWorld* World = GetWorld();
	UClass* RobotClass = GorranAvatarClass.LoadSynchronous();
	if (World && RobotClass)
	{
		const FTransform Place = GorranSpawnPlace->GetComponentTransform();
		SpawnedGorranCharacter = Cast<AGorranCharacter>(World->SpawnActor(RobotClass, &Place));
	}
}

// Callers check PlayerController first; it is used here without a test.
void UGorranAvatarSwitcherComponent::PossessSpawnedGorran()
{
	// A second call while the robot is played must stop here, or the robot's own card list would
	// be stored as the one to give back.
	if (!SpawnedGorranCharacter || PlayerController->GetPawn() == SpawnedGorranCharacter)
	{
		return;
	}
	PlayerController->Possess(SpawnedGorranCharacter);
	bIsPlayingAsGorranAvatar = true;
	if (AMyHUD* Hud = AMyHUD::GetMyHud(this))
	{
		SavedInactiveCards = Hud->CardsInactivatedByDefault;
		Hud->CardsInactivatedByDefault = InactivatedIntranetCards;
	}
}

void UGorranAvatarSwitcherComponent::PossessAvatarAfterLoad()
{
	if (PlayerController)
	{
		SpawnAtSpawnPlaceIfNone();
		PossessSpawnedGorran();
	}
	// The fade and the HUD come back even when no robot could be possessed, so the player is not
	// left in the dark.
	if (PlayerCameraManager)
	{
		PlayerCameraManager->StartCameraFade(1.0f, 0.0f, PossessGorranOnStartFadeDuration, FLinearColor::Black, true, true);
	}
	GorranAvatarSwitcherPrivate::SetHudEnabled(this, true);
}

bool UGorranAvatarSwitcherComponent::IsPossessAfterLoadPending() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(PossessAfterLoadTimer);
}

void UGorranAvatarSwitcherComponent::EnableGorranAvatar()
{
	if (!PlayerController)
	{
		return;
	}
	SpawnAtSpawnPlaceIfNone();
	PossessSpawnedGorran();
}

void UGorranAvatarSwitcherComponent::DisableGorranAvatar(bool bDestroyGorranAvatar)
{
	// Works only while the robot is the controlled pawn and there is a body to return to; a robot
	// left standing is not removed by a later call.
	if (!PlayerController || !SpawnedGorranCharacter || PlayerController->GetPawn() != SpawnedGorranCharacter || !PlayerCharacterPawn)
	{
		return;
	}
	// The controller leaves the robot before the robot may be destroyed.
	PlayerController->Possess(PlayerCharacterPawn);
	bIsPlayingAsGorranAvatar = false;
	if (bDestroyGorranAvatar)
	{
		// OnBeforeSave returns early without a robot and leaves this flag alone, so a value from
		// an earlier save has to be cleared here.
		bIsGorranAvatarSpawned = false;
		SpawnedGorranCharacter->Destroy();
		SpawnedGorranCharacter = nullptr;
	}
	if (AMyHUD* Hud = AMyHUD::GetMyHud(this))
	{
		Hud->CardsInactivatedByDefault = SavedInactiveCards;
	}
}

void UGorranAvatarSwitcherComponent::OnBeforeSave()
{
	using namespace GorranAvatarSwitcherPrivate;
	if (!SpawnedGorranCharacter)
	{
		return;
	}
	bIsGorranAvatarSpawned = true;
	const USceneComponent* Root = SpawnedGorranCharacter->GetRootComponent();
	CachedGorranAvatarTransform = Root ? Root->GetComponentTransform() : SpawnedGorranCharacter->GetActorTransform();
	CachedGorranHealth = SpawnedGorranCharacter->HealthComponent ? SpawnedGorranCharacter->HealthComponent->Health : 0.0f;
	CachedGorranSyncedWeapons.Reset();
	const UFPPWeaponsSyncComponent* Sync = SpawnedGorranCharacter->WeaponSyncComponent;
	if (!Sync)
	{
		return;
	}
	CachedGorranSelectedWeaponIndex = Sync->GetCurrentWeaponSetIndex();
	for (const FWeaponContainer& Set : Sync->GetWeaponSets())
	{
		FSyncedWeaponAmmo& Entry = CachedGorranSyncedWeapons.AddDefaulted_GetRef();
		Entry.WeaponClass = Set.WeaponClass;
		for (const UWeaponComponent* Holder : Set.WeaponComponents)
		{
			const ARifle* Rifle = RifleOf(Holder);
			// One value per holder, rifle or not, keeps the indexes in step: a rifle with 40
			// rounds beside an empty holder gives 40, -1.
			Entry.WeaponsAmmo.Add(Rifle ? Rifle->GetCurrentAmmoInClip() : -1);
		}
	}
}
