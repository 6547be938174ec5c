// The player's weapon holder deciding whether to aim: who may aim at all, and when re-aiming
// hands the aiming blend its idle state back.

#include "AimingTestTypes.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

// Each test starts a world whose player pawn is an AFPPCharacter, writes flags straight into the
// objects the weapon holder consults, and checks the outcome row by row. The first reads the
// return value of CanStartAiming; the second calls ResumeAimingIfRequested and finds its effect in
// AimState on the separate aiming component. Rows share one world and one set of objects, so each
// row writes all its inputs before the call.
TEST(GamePlayerAiming, AimingNeedsACharacterAndAFreeWeapon)
{
	FTestWorldOptions Options;
	Options.GameModeClass = APlayerTestGameMode::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AFPPCharacter* Player = Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn());
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Player->PawnInteractionComponent, nullptr);
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	AAimNotedRifle* Rifle = World.Spawn<AAimNotedRifle>(AAimNotedRifle::StaticClass(), FTransform::Identity);
	ASSERT_NE(Rifle, nullptr);

	struct FCase
	{
		const TCHAR* Name;
		bool bWeapon;
		bool bReloading;
		bool bInteracting;
		bool bExpected;
	};
	const FCase Cases[] = {
		{TEXT("free rifle"), true, false, false, true},
		{TEXT("no weapon"), false, false, false, false},
		{TEXT("reloading"), true, true, false, false},
		{TEXT("interacting"), true, false, true, false},
	};
	for (const FCase& Case : Cases)
	{
		// All three inputs are written for each row, so the reloading flag of the third row can't
		// be what refuses the fourth.
		Weapons->CurrentWeapon = Case.bWeapon ? Rifle : nullptr;
		Rifle->bIsReloading = Case.bReloading;
		Player->PawnInteractionComponent->bIsInteracting = Case.bInteracting;
		EXPECT_EQ(Weapons->CanStartAiming(), Case.bExpected) << Case.Name;
	}
	// The last row leaves bIsInteracting true; the rifle is used again below and must be free.
	Player->PawnInteractionComponent->bIsInteracting = false;
	Rifle->bIsReloading = false;

	// Without a pawn interaction only being a character counts, weapon or not.
	APawn* NotACharacter = World.Spawn<APawn>(APawn::StaticClass(), FTransform(FVector(0.0, -500.0, 0.0)));
	UFPPWeaponComponent* Loose = NewObject<UFPPWeaponComponent>(NotACharacter);
	// With a free rifle in hand, a missing weapon can't be the reason for the refusal.
	Loose->CurrentWeapon = Rifle;
	EXPECT_FALSE(Loose->CanStartAiming());
	ACharacter* Bare = World.Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FVector(0.0, 500.0, 0.0)));
	UFPPWeaponComponent* BareWeapons = NewObject<UFPPWeaponComponent>(Bare);
	EXPECT_TRUE(BareWeapons->CanStartAiming());
}

TEST(GamePlayerAiming, ResumingWaitsForEquipAndMeleeAndResetsTheAimState)
{
	FTestWorldOptions Options;
	Options.GameModeClass = APlayerTestGameMode::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AFPPCharacter* Player = Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn());
	ASSERT_NE(Player, nullptr);
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	UAimingComponent* Aiming = Player->AimingComponent;

	struct FCase
	{
		const TCHAR* Name;
		bool bEquipAnimation;
		bool bMelee;
		uint8 ExpectedState;
	};
	const FCase Cases[] = {
		{TEXT("free"), false, false, 0},
		{TEXT("equip animation"), true, false, 4},
		{TEXT("melee pending"), false, true, 4},
	};
	for (const FCase& Case : Cases)
	{
		// The "free" row turns 4 into 0, so 4 is put back before each call. Reading 4 afterwards
		// then means the call left the state alone.
		Aiming->AimState = 4;
		Weapons->bEquipAnimationPlaying = Case.bEquipAnimation;
		Weapons->bMeleePending = Case.bMelee;
		Weapons->ResumeAimingIfRequested();
		EXPECT_EQ(Aiming->AimState, Case.ExpectedState) << Case.Name;
	}
	Weapons->bEquipAnimationPlaying = false;
	Weapons->bMeleePending = false;
}
