// The rifles' configuration from the data-table store's tables, filled in code: the row of the
// class (a scripted class under its name without "_C"), the generic row with the subclass defaults,
// a parent's row, or none; then the common steps every rifle takes.

#include "Camera/CameraShakeBase.h"
#include "FirearmsTestFixture.h"
#include "Weapons/Firearms/AIRifleParameters.h"
#include "Weapons/Firearms/FPPRifleParameters.h"

namespace RifleConfigTestsPrivate
{
// Fills the AI, player and generic rifle tables in code, then spawns rifles and reads back the
// configuration they ended up with. Every row has its own HitDamage, so that one number tells
// which row was used. A rifle takes its configuration when it spawns, so rows have to be in place
// before that; a test that changes a spawned rifle's values has to call SetWeaponConfig itself.
class FRifleConfigTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// The tables below need what the base sets up, and its failed ASSERT would not stop this
		// function by itself.
		if (HasFatalFailure())
		{
			return;
		}
		// The member pointer says which of the store's tables the new one becomes.
		UDataTable* AITable = MakeTable<FAIRifleParameters>(&UDataTableStore::AIRifleSettings);
		UDataTable* PlayerTable = MakeTable<FFPPRifleParameters>(&UDataTableStore::FPPRifleSettings);
		UDataTable* Generic = MakeTable<FRifleParameters>(&UDataTableStore::WeaponSettings);

		FAIRifleParameters Own;
		Own.HitDamage = 11;
		Own.NoDamageShootingTime = 0.7f;
		AITable->AddRow(TEXT("BP_FirearmsOwnRowRifle"), Own);
		FAIRifleParameters Parent;
		Parent.HitDamage = 22;
		Parent.NoDamageShootingTime = 0.9f;
		AITable->AddRow(TEXT("FirearmsLookupRif"), Parent);

		FFPPRifleParameters OwnPlayer;
		OwnPlayer.HitDamage = 55;
		OwnPlayer.AimingSwayX = 7.f;
		PlayerTable->AddRow(TEXT("BP_FirearmsOwnRowPlayerRifle"), OwnPlayer);
		FFPPRifleParameters ParentPlayer;
		ParentPlayer.HitDamage = 66;
		ParentPlayer.AimingSwayX = 8.f;
		PlayerTable->AddRow(TEXT("FirearmsLookupPlayerRif"), ParentPlayer);

		FRifleParameters GenericRow;
		GenericRow.HitDamage = 33;
		Generic->AddRow(TEXT("BP_FirearmsGenericRifle"), GenericRow);
		// AddRow copies the struct, so changing it afterwards leaves the row already added at 33.
		GenericRow.HitDamage = 44;
		Generic->AddRow(TEXT("BP_FirearmsGenericPlayerRifle"), GenericRow);
		// The rifle's own table comes first.
		GenericRow.HitDamage = 99;
		// Should the generic table ever be asked first, the first lookup case would read 99
		// instead of 11.
		Generic->AddRow(TEXT("BP_FirearmsOwnRowRifle"), GenericRow);
	}

	UClass* LoadRifleClass(const TCHAR* Name) const
	{
		// A scripted class lives in a package of the same name and carries "_C", as in
		// /Test/Firearms/BP_FirearmsOwnRowRifle.BP_FirearmsOwnRowRifle_C.
		return LoadClass<ARifle>(nullptr, *FString::Printf(TEXT("/Test/Firearms/%s.%s_C"), Name, Name));
	}
};
} // namespace RifleConfigTestsPrivate

using namespace RifleConfigTestsPrivate;

TEST_F(FRifleConfigTest, TheRowIsFoundUpTheClassChainInTheRiflesOwnTableThenTheGenericOne)
{
	struct FCase
	{
		const TCHAR* Name;
		// A fixture blueprint, or null for the native class below.
		const TCHAR* Blueprint;
		UClass* Native;
		int32 HitDamage;
		// The AI part's opening without damage, or the player part's sway (-1: not asked).
		float NoDamageTime;
		float AimingSwayX;
	};
	// A generic row holds only the part common to all rifles. So BP_FirearmsGenericRifle gets 33
	// from its row but the default 0.2 s without damage, and the generic player rifle gets 44 with
	// the default sway of 60. The last case matches no row and keeps the 10 it was constructed
	// with.
	const FCase Cases[] = {
		{TEXT("own row of a scripted AI rifle"), TEXT("BP_FirearmsOwnRowRifle"), nullptr, 11, 0.7f, -1.f},
		{TEXT("generic row: the AI part at its defaults"), TEXT("BP_FirearmsGenericRifle"), nullptr, 33, 0.2f, -1.f},
		{TEXT("no row: the native parent's"), TEXT("BP_FirearmsParentRowRifle"), nullptr, 22, 0.9f, -1.f},
		{TEXT("own row of a scripted player rifle"), TEXT("BP_FirearmsOwnRowPlayerRifle"), nullptr, 55, -1.f, 7.f},
		{TEXT("generic row: the player part at its defaults"), TEXT("BP_FirearmsGenericPlayerRifle"), nullptr, 44, -1.f, 60.f},
		{TEXT("no row: the native player parent's"), TEXT("BP_FirearmsParentRowPlayerRifle"), nullptr, 66, -1.f, 8.f},
		{TEXT("no row anywhere: as constructed"), nullptr, AFirearmsTestRifle::StaticClass(), 10, 0.2f, -1.f},
	};
	for (const FCase& Case : Cases)
	{
		UClass* Class = Case.Blueprint ? LoadRifleClass(Case.Blueprint) : Case.Native;
		ASSERT_NE(Class, nullptr) << Case.Name;
		ARifle* Rifle = World->Spawn<ARifle>(Class);
		ASSERT_NE(Rifle, nullptr) << Case.Name;
		EXPECT_EQ(Rifle->GetWeaponConfig().HitDamage, Case.HitDamage) << Case.Name;
		// The cast is null for a player rifle, and -1 marks a value the case does not ask for, so
		// each rifle is checked only on its own part.
		if (const AAIRifle* AI = Cast<AAIRifle>(Rifle); AI && Case.NoDamageTime >= 0.f)
		{
			EXPECT_FLOAT_EQ(AI->AIWeaponConfig.NoDamageShootingTime, Case.NoDamageTime) << Case.Name;
			EXPECT_TRUE(AI->AIWeaponConfig.AIDifficultySettings.IsEmpty()) << Case.Name;
		}
		if (const AFPPRifle* Mine = Cast<AFPPRifle>(Rifle); Mine && Case.AimingSwayX >= 0.f)
		{
			EXPECT_FLOAT_EQ(Mine->FPPWeaponConfig.AimingSwayX, Case.AimingSwayX) << Case.Name;
		}
		Rifle->Destroy();
	}
}

TEST_F(FRifleConfigTest, APlayerRifleFromTheGenericTableTakesTheShakesItStillCarries)
{
	UClass* Class = LoadRifleClass(TEXT("BP_FirearmsGenericPlayerRifle"));
	ASSERT_NE(Class, nullptr);
	const AFPPRifle* Rifle = World->Spawn<AFPPRifle>(Class);
	ASSERT_NE(Rifle, nullptr);
	// The generic row sets nothing but HitDamage, so this shake can only come from the rifle
	// itself.
	EXPECT_EQ(Rifle->FPPWeaponConfig.FireCameraShake.Get(), UCameraShakeBase::StaticClass());
	EXPECT_EQ(Rifle->FPPWeaponConfig.AimingFireCameraShake.Get(), nullptr);
	EXPECT_FALSE(Rifle->FPPWeaponConfig.bMoreGoreOnHit);
	EXPECT_EQ(Rifle->FPPWeaponConfig.WeaponSkinType, EWeaponSkinType::Pistol);
	// A row of the player's table keeps its own shakes.
	const AFPPRifle* Own = World->Spawn<AFPPRifle>(LoadRifleClass(TEXT("BP_FirearmsOwnRowPlayerRifle")));
	ASSERT_NE(Own, nullptr);
	// The row leaves the shake unset, and that null stands instead of being filled in from the
	// rifle.
	EXPECT_EQ(Own->FPPWeaponConfig.FireCameraShake.Get(), nullptr);
}

TEST_F(FRifleConfigTest, EveryConfigurationEndsWithTheCommonSteps)
{
	struct FCase
	{
		const TCHAR* Name;
		EShootingMethod Method;
		bool bProjectileClass;
		float FakeRateOfFire;
		bool bFakeProjectiles;
	};
	const FCase Cases[] = {
		{TEXT("a ray rifle with a projectile class draws fake projectiles of it"), EShootingMethod::VE_Ray, true, 500.f, true},
		{TEXT("not at a fake rate of 0"), EShootingMethod::VE_Ray, true, 0.f, false},
		{TEXT("a projectile rifle fires the projectiles themselves"), EShootingMethod::VE_Projectile, true, 500.f, false},
		{TEXT("a ray rifle without one"), EShootingMethod::VE_Ray, false, 500.f, false},
	};
	for (const FCase& Case : Cases)
	{
		AFirearmsTestRifle* Rifle = World->Spawn<AFirearmsTestRifle>();
		// No table has a row for this class, so the values written here are still there when
		// SetWeaponConfig runs its common steps.
		FAIRifleParameters& Config = Rifle->AIWeaponConfig;
		Config.ShootingMethodEnum = Case.Method;
		Config.ProjectileActorClass = Case.bProjectileClass ? AFirearmsTestProjectile::StaticClass() : nullptr;
		Config.FakeRateOfFire = Case.FakeRateOfFire;
		// Cleared so that a match further down can only come from SetWeaponConfig.
		Config.FakeProjectileClass = nullptr;
		Config.ShootingMovementSpeedModifier = 0.6f;
		int32 Changes = 0;
		// Bound after the spawn, so the configuration done while spawning is not counted and
		// exactly one change is left to see.
		Rifle->OnWeaponConfigChanged.AddLambda([&Changes] { ++Changes; });
		Rifle->SetWeaponConfig();
		EXPECT_EQ(Config.FakeProjectileClass.Get() == AFirearmsTestProjectile::StaticClass(), Case.bFakeProjectiles) << Case.Name;
		// This answers for fake projectiles only: the rifle of the third case launches real ones
		// and still expects false.
		EXPECT_EQ(Rifle->IsUsingProjectiles(), Case.bFakeProjectiles) << Case.Name;
		EXPECT_FLOAT_EQ(Rifle->WeaponMovementSpeedModifier, 0.6f) << Case.Name;
		EXPECT_EQ(Changes, 1) << Case.Name;
		Rifle->Destroy();
	}
}

TEST_F(FRifleConfigTest, AnAIBurstRifleDrawsItsPauseForTheDifficulty)
{
	UDataTable* AITable = GameState->DataTableStore->AIRifleSettings;
	FAIRifleParameters Burst;
	Burst.ShootingTypeEnum = EShootingType::VE_BurstTime;
	// The row name is the class name without its last two characters. That takes "_C" off a
	// scripted class, and for the native AFirearmsTestRifle it leaves FirearmsTestRif.
	AITable->AddRow(TEXT("FirearmsTestRif"), Burst);
	const AFirearmsTestRifle* Plain = World->Spawn<AFirearmsTestRifle>();
	EXPECT_FLOAT_EQ(Plain->GetIdleTime(), 2.f) << "no entry for the difficulty: two seconds";

	FAIDifficultyParameters Entry;
	Entry.AIMinIdleTime = 0.4f;
	Entry.AIMaxIdleTime = 0.6f;
	// Filed under the difficulty in force now, the one the rifle looks up when it draws its pause.
	Burst.AIDifficultySettings.Add(AMyGameState::GetDifficultyLevel(), Entry);
	// Adding under the same name replaces the earlier row. The pause is drawn at spawn, so a
	// second rifle is needed to see the change.
	AITable->AddRow(TEXT("FirearmsTestRif"), Burst);
	const AFirearmsTestRifle* Tuned = World->Spawn<AFirearmsTestRifle>();
	// The pause is drawn at random between the two limits, so only the range can be checked; the
	// fallback of 2 s lies outside it.
	EXPECT_GE(Tuned->GetIdleTime(), 0.4f);
	EXPECT_LE(Tuned->GetIdleTime(), 0.6f);
}
