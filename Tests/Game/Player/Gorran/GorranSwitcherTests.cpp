// Switching between the player character and the heavy robot in a world of the game's mode: the
// robot spawned at the tagged place and possessed, the intranet cards swapped and given back,
// the robot kept or destroyed on the way back, its snapshot in a real save, and the restore after
// a load: the robot respawned where it stood with its health, and possessed again behind a black
// screen that fades in.

#include "GorranSwitcherTestTypes.h"

#include "Camera/PlayerCameraManager.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "EngineUtils.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Gorran/GorranAvatarSwitcherComponent.h"
#include "Save/SaveCreatorComponent.h"
#include "TestWorld.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

class FGorranSwitcherTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AGorranSwitcherTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AGorranSwitcherTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Switcher = Player->Switcher;
		Hud = AMyHUD::GetMyHud(Player);
		ASSERT_NE(Hud, nullptr);
		Hud->CardsInactivatedByDefault = {UGorranSwitcherTestMapCard::StaticClass()};
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		World->Step();
	}

	void TearDown() override
	{
		World.Reset();
	}

	int32 RobotsInWorld() const
	{
		int32 Count = 0;
		for (TActorIterator<AGorranCharacter> It(World->GetWorld()); It; ++It)
		{
			Count += IsValid(*It) && !It->IsActorBeingDestroyed() ? 1 : 0;
		}
		return Count;
	}

	TArray<UClass*> InactiveCards() const
	{
		TArray<UClass*> Cards;
		for (const TSubclassOf<UIntranetCardWidget>& Card : Hud->CardsInactivatedByDefault)
		{
			Cards.Add(Card.Get());
		}
		return Cards;
	}

	TArray<uint8> Save() const
	{
		State->SaveCreator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		State->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
		return Bytes;
	}

	// A second player character whose switcher starts from what a load restored into Saved's
	// fields, possessed by the controller as the game places the player after a load.
	AGorranSwitcherTestPlayer* LoadInto(const UGorranAvatarSwitcherComponent& Saved)
	{
		Controller->UnPossess();
		const FTransform Where(FVector(-600.0, 300.0, 150.0));
		AGorranSwitcherTestPlayer* Loaded = Cast<AGorranSwitcherTestPlayer>(
			UGameplayStatics::BeginDeferredActorSpawnFromClass(World->GetWorld(), AGorranSwitcherTestPlayer::StaticClass(), Where));
		if (!Loaded)
		{
			return nullptr;
		}
		UGorranAvatarSwitcherComponent* Into = Loaded->Switcher;
		Into->bIsGorranAvatarSpawned = Saved.bIsGorranAvatarSpawned;
		Into->CachedGorranAvatarTransform = Saved.CachedGorranAvatarTransform;
		Into->bIsPlayingAsGorranAvatar = Saved.bIsPlayingAsGorranAvatar;
		Into->CachedGorranHealth = Saved.CachedGorranHealth;
		Into->CachedGorranSelectedWeaponIndex = Saved.CachedGorranSelectedWeaponIndex;
		Into->CachedGorranSyncedWeapons = Saved.CachedGorranSyncedWeapons;
		UGameplayStatics::FinishSpawningActor(Loaded, Where);
		Controller->Possess(Loaded);
		return Loaded;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AGorranSwitcherTestPlayer* Player = nullptr;
	UGorranAvatarSwitcherComponent* Switcher = nullptr;
	AMyHUD* Hud = nullptr;
	AMyGameState* State = nullptr;
};

// The first switch spawns the robot at the spawn place and possesses it; a second switch changes
// nothing, so the HUD's own cards come back on the way back. Back in the body the robot stays,
// visible and solid, and the next switch takes the same robot; destroying it on the way back
// removes it and forgets it was spawned.
TEST_F(FGorranSwitcherTest, SwitchingSpawnsOncePossessesAndSwapsTheIntranetCards)
{
	EXPECT_EQ(Switcher->GetPlayerCharacterPawn(), Player) << "begin play found the controller's pawn";
	ASSERT_NE(Switcher->GetGorranSpawnPlace(), nullptr);
	const FVector SpawnAt = Switcher->GetGorranSpawnPlace()->GetComponentLocation();
	EXPECT_EQ(RobotsInWorld(), 0);
	const AWeapon* HeldBefore = Player->WeaponComponent->GetCurrentWeapon(true);

	Switcher->EnableGorranAvatar();
	AGorranCharacter* Robot = Switcher->GetSpawnedGorranCharacter();
	ASSERT_NE(Robot, nullptr);
	EXPECT_NEAR(FVector::Dist2D(Robot->GetActorLocation(), SpawnAt), 0.0, 1.0);
	EXPECT_EQ(Controller->GetPawn(), Robot);
	EXPECT_TRUE(Switcher->bIsPlayingAsGorranAvatar);
	EXPECT_FALSE(Switcher->bIsGorranAvatarSpawned) << "written by the save only";
	EXPECT_EQ(InactiveCards(), (TArray<UClass*>{UGorranSwitcherTestSkillsCard::StaticClass()}));
	EXPECT_TRUE(Player->IsHidden()) << "the body is put away as any unpossessed player";

	Switcher->EnableGorranAvatar();
	World->Step();
	EXPECT_EQ(RobotsInWorld(), 1);
	EXPECT_EQ(Controller->GetPawn(), Robot);

	Switcher->DisableGorranAvatar(false);
	World->Step();
	EXPECT_EQ(Controller->GetPawn(), Player);
	EXPECT_FALSE(Switcher->bIsPlayingAsGorranAvatar);
	EXPECT_EQ(InactiveCards(), (TArray<UClass*>{UGorranSwitcherTestMapCard::StaticClass()})) << "the first switch's list comes back";
	EXPECT_EQ(Switcher->GetSpawnedGorranCharacter(), Robot);
	EXPECT_FALSE(Robot->IsHidden());
	EXPECT_TRUE(Robot->GetActorEnableCollision());
	EXPECT_FALSE(Player->IsHidden());
	// The robot's guns stayed out of the backpack, so the hands hold what they held.
	EXPECT_EQ(Player->WeaponComponent->GetCurrentWeapon(true), HeldBefore);
	const UBackpack* Backpack = State->Backpack;
	ASSERT_NE(Backpack, nullptr);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(AGorranSwitcherTestGun::StaticClass()), 0);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(AGorranSwitcherTestRockets::StaticClass()), 0);

	// Not in the robot: going back does nothing.
	Switcher->DisableGorranAvatar(true);
	EXPECT_EQ(Switcher->GetSpawnedGorranCharacter(), Robot);

	Switcher->EnableGorranAvatar();
	EXPECT_EQ(Controller->GetPawn(), Robot);
	EXPECT_EQ(RobotsInWorld(), 1) << "the same robot, no new one";

	Switcher->bIsGorranAvatarSpawned = true;
	Switcher->DisableGorranAvatar(true);
	World->Step();
	EXPECT_EQ(Controller->GetPawn(), Player);
	EXPECT_EQ(Switcher->GetSpawnedGorranCharacter(), nullptr);
	EXPECT_FALSE(Switcher->bIsGorranAvatarSpawned);
	EXPECT_EQ(RobotsInWorld(), 0);
	EXPECT_EQ(InactiveCards(), (TArray<UClass*>{UGorranSwitcherTestMapCard::StaticClass()}));
}

// A save writes the robot's place, health and weapon sets; the values come back from the bytes.
TEST_F(FGorranSwitcherTest, ASaveKeepsTheRobotsPlaceHealthAndWeaponSets)
{
	// Without a robot the save leaves the switcher as it is.
	Save();
	EXPECT_FALSE(Switcher->bIsGorranAvatarSpawned);

	Switcher->EnableGorranAvatar();
	AGorranCharacter* Robot = Switcher->GetSpawnedGorranCharacter();
	ASSERT_NE(Robot, nullptr);
	World->Step(5);
	const FTransform Stood(FRotator(0.0, 35.0, 0.0), FVector(900.0, -250.0, 140.0));
	Robot->SetActorTransform(Stood);
	Robot->HealthComponent->Health = 321.f;
	const TArray<uint8> Bytes = Save();
	ASSERT_FALSE(Bytes.IsEmpty());

	EXPECT_TRUE(Switcher->bIsGorranAvatarSpawned);
	EXPECT_TRUE(Switcher->bIsPlayingAsGorranAvatar);
	EXPECT_TRUE(Switcher->CachedGorranAvatarTransform.Equals(Robot->GetRootComponent()->GetComponentTransform(), 0.01));
	EXPECT_FLOAT_EQ(Switcher->CachedGorranHealth, 321.f);
	const UFPPWeaponsSyncComponent* Sync = Robot->WeaponSyncComponent;
	EXPECT_EQ(Switcher->CachedGorranSelectedWeaponIndex, Sync->GetCurrentWeaponSetIndex());
	ASSERT_EQ(Switcher->CachedGorranSyncedWeapons.Num(), Sync->GetWeaponSets().Num());
	for (int32 Set = 0; Set < Sync->GetWeaponSets().Num(); ++Set)
	{
		const FWeaponContainer& Container = Sync->GetWeaponSets()[Set];
		EXPECT_EQ(Switcher->CachedGorranSyncedWeapons[Set].WeaponClass, Container.WeaponClass);
		EXPECT_EQ(Switcher->CachedGorranSyncedWeapons[Set].WeaponsAmmo.Num(), Container.WeaponComponents.Num());
	}

	// The fields are the save's: changed afterwards, a load gives them back.
	const FTransform Cached = Switcher->CachedGorranAvatarTransform;
	Switcher->bIsGorranAvatarSpawned = false;
	Switcher->bIsPlayingAsGorranAvatar = false;
	Switcher->CachedGorranHealth = 0.f;
	Switcher->CachedGorranAvatarTransform = FTransform::Identity;
	Switcher->CachedGorranSelectedWeaponIndex = 9;
	State->SaveCreator->RegisterAllSaveableObjects();
	State->bLoadSavedGame = true;
	ASSERT_TRUE(State->SaveCreator->LoadSaveData(Bytes));
	EXPECT_TRUE(Switcher->bIsGorranAvatarSpawned);
	EXPECT_TRUE(Switcher->bIsPlayingAsGorranAvatar);
	EXPECT_FLOAT_EQ(Switcher->CachedGorranHealth, 321.f);
	EXPECT_TRUE(Switcher->CachedGorranAvatarTransform.Equals(Cached, 0.01));
	EXPECT_EQ(Switcher->CachedGorranSelectedWeaponIndex, Sync->GetCurrentWeaponSetIndex());
}

// After a load the robot is back where it stood, with its health. Taken in the robot, the screen
// is black at once and the HUD hidden; a second later the robot is possessed, the HUD back and
// the screen fades in over a second. Taken in the body, or with the robot destroyed, nothing more.
TEST_F(FGorranSwitcherTest, ALoadRespawnsTheRobotAndPossessesItAgainBehindAFade)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bBackInBody;
		bool bDestroyed;
	};
	const FCase Cases[] = {
		{TEXT("saved in the robot"), false, false},
		{TEXT("saved in the body"), true, false},
		{TEXT("saved with the robot destroyed"), true, true},
	};
	for (const FCase& Case : Cases)
	{
		if (&Case != Cases)
		{
			// Each case in a world of its own.
			TearDown();
			SetUp();
			ASSERT_NE(Switcher, nullptr);
		}
		Switcher->EnableGorranAvatar();
		AGorranCharacter* Robot = Switcher->GetSpawnedGorranCharacter();
		ASSERT_NE(Robot, nullptr) << Case.Name;
		const FTransform Stood(FRotator(0.0, 80.0, 0.0), FVector(1200.0, 400.0, 160.0));
		Robot->SetActorTransform(Stood);
		Robot->HealthComponent->Health = 222.f;
		if (Case.bBackInBody)
		{
			Switcher->DisableGorranAvatar(Case.bDestroyed);
		}
		Save();
		const FTransform SavedPlace = Switcher->CachedGorranAvatarTransform;
		if (Switcher->GetSpawnedGorranCharacter())
		{
			Switcher->GetSpawnedGorranCharacter()->Destroy();
		}
		World->Step();

		AGorranSwitcherTestPlayer* Loaded = LoadInto(*Switcher);
		ASSERT_NE(Loaded, nullptr) << Case.Name;
		UGorranAvatarSwitcherComponent* Restored = Loaded->Switcher;
		APlayerCameraManager* Camera = Controller->PlayerCameraManager;
		ASSERT_NE(Camera, nullptr);
		EXPECT_EQ(Restored->GetPlayerCharacterPawn(), Loaded) << Case.Name;
		if (Case.bDestroyed)
		{
			EXPECT_EQ(Restored->GetSpawnedGorranCharacter(), nullptr) << Case.Name;
			EXPECT_EQ(RobotsInWorld(), 0) << Case.Name;
			EXPECT_FALSE(Restored->IsPossessAfterLoadPending()) << Case.Name;
			continue;
		}
		EXPECT_TRUE(Restored->GetGorranSpawnPlace()->GetComponentTransform().Equals(SavedPlace, 0.01)) << "the spawn place is where the robot stood";
		AGorranCharacter* Respawned = Restored->GetSpawnedGorranCharacter();
		ASSERT_NE(Respawned, nullptr) << Case.Name;
		EXPECT_TRUE(Respawned->GetActorLocation().Equals(SavedPlace.GetLocation(), 1.0)) << Case.Name;
		EXPECT_FLOAT_EQ(Respawned->HealthComponent->Health, 222.f) << Case.Name;
		if (Case.bBackInBody)
		{
			EXPECT_FALSE(Restored->IsPossessAfterLoadPending()) << Case.Name;
			EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.f) << Case.Name;
			World->AdvanceSeconds(1.5);
			EXPECT_EQ(Controller->GetPawn(), Loaded) << Case.Name;
			continue;
		}

		// Black at once, the HUD hidden, the robot not yet possessed.
		EXPECT_TRUE(Restored->IsPossessAfterLoadPending());
		EXPECT_FLOAT_EQ(Camera->FadeAmount, 1.f);
		EXPECT_EQ(Camera->FadeColor, FLinearColor::Black);
		ASSERT_NE(Controller->HUDObject, nullptr);
		EXPECT_FALSE(Controller->HUDObject->IsShowingHud());
		World->AdvanceSeconds(0.9);
		EXPECT_EQ(Controller->GetPawn(), Loaded);
		EXPECT_FLOAT_EQ(Camera->FadeAmount, 1.f);

		// After a second: possessed, the HUD back, the fade under way.
		World->AdvanceSeconds(0.2);
		EXPECT_EQ(Controller->GetPawn(), Respawned);
		EXPECT_TRUE(Restored->bIsPlayingAsGorranAvatar);
		EXPECT_TRUE(Controller->HUDObject->IsShowingHud());
		EXPECT_EQ(InactiveCards(), (TArray<UClass*>{UGorranSwitcherTestSkillsCard::StaticClass()}));
		EXPECT_NEAR(Camera->FadeAmount, 0.9f, 0.06f);
		World->AdvanceSeconds(0.4);
		EXPECT_NEAR(Camera->FadeAmount, 0.5f, 0.06f);
		World->AdvanceSeconds(0.7);
		EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.f) << "clear after the fade's second";
		EXPECT_EQ(RobotsInWorld(), 1);
	}
}

// The loaded robot gets its weapon set and each holder's magazine back; an entry with fewer
// values than its set has holders leaves the other magazines as they are. Needs the weapon sets.
TEST_F(FGorranSwitcherTest, ALoadGivesBackTheWeaponSetAndMagazinesWithinTheSavedValues)
{
	Switcher->EnableGorranAvatar();
	AGorranCharacter* Robot = Switcher->GetSpawnedGorranCharacter();
	ASSERT_NE(Robot, nullptr);
	World->AdvanceSeconds(1.0);
	Robot->WeaponSyncComponent->SelectWeaponSet(1);
	World->AdvanceSeconds(2.0);
	auto RifleIn = [](const UWeaponComponent* Holder) { return Holder ? Cast<ARifle>(Holder->GetCurrentWeapon()) : nullptr; };
	RifleIn(Robot->WeaponComponent)->CurrentAmmoInClip = 11;
	RifleIn(Robot->LeftMachineGunComponent)->CurrentAmmoInClip = 12;
	RifleIn(Robot->LeftRocketLauncherComponent)->CurrentAmmoInClip = 3;
	RifleIn(Robot->RightRocketLauncherComponent)->CurrentAmmoInClip = 4;
	Save();
	ASSERT_EQ(Switcher->CachedGorranSelectedWeaponIndex, 1);
	ASSERT_EQ(Switcher->CachedGorranSyncedWeapons.Num(), 2);
	EXPECT_EQ(Switcher->CachedGorranSyncedWeapons[0].WeaponsAmmo, (TArray<int32>{11, 12}));
	EXPECT_EQ(Switcher->CachedGorranSyncedWeapons[1].WeaponsAmmo, (TArray<int32>{3, 4}));

	struct FCase
	{
		const TCHAR* Name;
		TArray<int32> GunValues;
		TArray<int32> ExpectedGuns;
	};
	const FCase Cases[] = {
		{TEXT("every value"), {11, 12}, {11, 12}},
		{TEXT("a value short: the second magazine stays full"), {11}, {11, 30}},
		{TEXT("no value at all"), {}, {30, 30}},
		{TEXT("-1 keeps the magazine"), {-1, 5}, {30, 5}},
	};
	Robot->Destroy();
	for (const FCase& Case : Cases)
	{
		Switcher->CachedGorranSyncedWeapons[0].WeaponsAmmo = Case.GunValues;
		AGorranSwitcherTestPlayer* Loaded = LoadInto(*Switcher);
		ASSERT_NE(Loaded, nullptr);
		AGorranCharacter* Respawned = Loaded->Switcher->GetSpawnedGorranCharacter();
		ASSERT_NE(Respawned, nullptr) << Case.Name;
		World->AdvanceSeconds(2.5);
		EXPECT_EQ(Respawned->WeaponSyncComponent->GetCurrentWeaponSetIndex(), 1) << Case.Name;
		EXPECT_EQ(RifleIn(Respawned->WeaponComponent)->CurrentAmmoInClip, Case.ExpectedGuns[0]) << Case.Name;
		EXPECT_EQ(RifleIn(Respawned->LeftMachineGunComponent)->CurrentAmmoInClip, Case.ExpectedGuns[1]) << Case.Name;
		EXPECT_EQ(RifleIn(Respawned->LeftRocketLauncherComponent)->CurrentAmmoInClip, 3) << Case.Name;
		EXPECT_EQ(RifleIn(Respawned->RightRocketLauncherComponent)->CurrentAmmoInClip, 4) << Case.Name;
		Respawned->Destroy();
		Controller->UnPossess();
		Loaded->Destroy();
		World->Step();
	}
}
