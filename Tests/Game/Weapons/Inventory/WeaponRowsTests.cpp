// The three firearm rows as a fresh row has them: every field in declaration order with its
// initial value, read back through reflection as the data tables read them.

#include "TestWorld.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Firearms/AIRifleParameters.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/FPPRifleParameters.h"
#include "Weapons/Firearms/RifleParameters.h"

#include <gtest/gtest.h>

namespace WeaponRowsTestsPrivate
{
// Compares reflected row structs with hand-written tables, so a changed default or a moved field
// shows up as a test failure. A table of FField entries goes to ExpectRow, which checks the field
// names first and then imports each listed value into a copy of a fresh row. The enemy and player
// rows are checked in two parts: ExpectRow covers the fields they add, and a loop over the parent
// struct's properties compares the inherited part with a fresh shared row. The last test leaves
// values aside and checks by address which row object a rifle hands out.
struct FField
{
	const TCHAR* Name;
	// The value in the engine's text form; null for the fields the data tables always set.
	const TCHAR* Initial;
};

// Fields named by Struct itself (not by its parent), in declaration order, match Expected; each
// given initial value, imported into a copy of the fresh row, leaves it identical.
template<typename RowType>
void ExpectRow(const TArray<FField>& Expected)
{
	UScriptStruct* Struct = RowType::StaticStruct();
	TArray<FString> Names;
	// ExcludeSuper keeps inherited fields out of the list, so a derived row's table names only
	// what that row adds. Without it the tables of the enemy and player rows would have to repeat
	// every shared field.
	for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
	}
	TArray<FString> ExpectedNames;
	for (const FField& Field : Expected)
	{
		ExpectedNames.Add(Field.Name);
	}
	// The arrays are compared element by element, so an added, removed, renamed or moved property
	// fails here. The check does not stop the function, and the values below are still compared
	// after a mismatch.
	EXPECT_EQ(Names, ExpectedNames) << *Struct->GetName() << ": fields and their order";

	const RowType Fresh;
	for (const FField& Field : Expected)
	{
		const FProperty* Property = Struct->FindPropertyByName(Field.Name);
		// A name the struct lacks has already failed the comparison above, so it is skipped here
		// instead of being dereferenced. A null Initial means that only the field's name and
		// position are checked.
		if (!Property || !Field.Initial)
		{
			continue;
		}
		// Each field starts from a new copy of Fresh, so the imported value is the only possible
		// difference. Members left out of a struct's text keep the value from Fresh and compare
		// equal, so a struct entry has to name each member it is meant to check.
		RowType Written = Fresh;
		const TCHAR* End = Property->ImportText_InContainer(Field.Initial, &Written, nullptr, 0);
		// Import returns null when the text does not parse for the property's type. The assertion
		// leaves only this ExpectRow call; the test that called it goes on with its next
		// statement.
		ASSERT_NE(End, nullptr) << *Struct->GetName() << "." << Field.Name << ": " << Field.Initial;
		FString Actual;
		// The exported text serves the failure message alone; the comparison below does not use
		// it.
		Property->ExportText_InContainer(0, Actual, &Fresh, nullptr, nullptr, 0);
		// Comparing through the property and not as text means that the spelling of a number does
		// not matter: "5" for a float field matches a fresh 5.0, although the export would print
		// it with decimals.
		EXPECT_TRUE(Property->Identical_InContainer(&Written, &Fresh)) << *Struct->GetName() << "." << Field.Name << " is " << *Actual << ", not " << Field.Initial;
	}
}
} // namespace WeaponRowsTestsPrivate

TEST(WeaponRows, TheSharedRifleRowStartsFromTheDesignValues)
{
	using namespace WeaponRowsTestsPrivate;
	// The order of the entries is part of the check, so a field added to FRifleParameters needs an
	// entry at the same position here. The five entries after bCanOverheat carry null and are
	// checked by name and place only.
	ExpectRow<FRifleParameters>({
		{TEXT("DisplayName"), TEXT("\"\"")},
		{TEXT("ShootingTypeEnum"), TEXT("VE_Automatic")},
		{TEXT("ShootingMethodEnum"), TEXT("VE_Ray")},
		{TEXT("RateOfFire"), TEXT("500")},
		{TEXT("WarmUpTime"), TEXT("0")},
		{TEXT("WeaponRange"), TEXT("1000")},
		{TEXT("HitDamage"), TEXT("10")},
		{TEXT("DamageImpulse"), TEXT("800")},
		{TEXT("DestructibleDamageImpulse"), TEXT("800")},
		{TEXT("NoiseLevel"), TEXT("1")},
		{TEXT("BulletHitNoiseLevel"), TEXT("1")},
		{TEXT("DamageType"), TEXT("None")},
		{TEXT("ProjectileActorClass"), TEXT("None")},
		{TEXT("FakeProjectileClass"), TEXT("None")},
		{TEXT("bUseRadialDamage"), TEXT("False")},
		{TEXT("RadialDamageParams"), TEXT("(BaseDamage=800,MinimumDamage=0,InnerRadius=0,OuterRadius=500,DamageFalloff=1)")},
		{TEXT("FakeRateOfFire"), TEXT("500")},
		{TEXT("FakeSpread"), TEXT("5")},
		{TEXT("AmmoPerClip"), TEXT("20")},
		{TEXT("bHasInfiniteAmmo"), TEXT("False")},
		{TEXT("bAutomaticReload"), TEXT("True")},
		{TEXT("bUseSpread"), TEXT("True")},
		{TEXT("MaxMissedShotsInARow"), TEXT("0")},
		{TEXT("SpreadMinBase"), TEXT("5")},
		{TEXT("SpreadMaxBase"), TEXT("10")},
		{TEXT("SpreadClamp"), TEXT("20")},
		{TEXT("SpreadCrouchingMultiplier"), TEXT("0.5")},
		{TEXT("SpreadAimingMultiplier"), TEXT("0.1")},
		{TEXT("SpreadWalkMaxIncrease"), TEXT("5")},
		{TEXT("SpreadRotateMaxIncrease"), TEXT("5")},
		{TEXT("FirstShotSpreadIncrease"), TEXT("3")},
		{TEXT("SpreadPerShotIncrease"), TEXT("1")},
		{TEXT("SpreadRecoverSpeed"), TEXT("10")},
		{TEXT("bUseRecoil"), TEXT("True")},
		{TEXT("RecoilYawMin"), TEXT("0")},
		{TEXT("RecoilYawMax"), TEXT("0.1")},
		{TEXT("RecoilPitchMin"), TEXT("-0.05")},
		{TEXT("RecoilPitchMax"), TEXT("0.05")},
		{TEXT("FirstShotRecoilMultiplier"), TEXT("1")},
		{TEXT("RecoilTime"), TEXT("0.05")},
		{TEXT("RecoilCentreSpeed"), TEXT("50")},
		{TEXT("RotateSpeedMulWhileAiming"), TEXT("1")},
		{TEXT("WalkSpeedMulWhileAiming"), TEXT("1")},
		{TEXT("ShootingMovementSpeedModifier"), TEXT("1")},
		{TEXT("ReticleWidget"), TEXT("None")},
		{TEXT("bCanOverheat"), TEXT("False")},
		{TEXT("bInstantlyOverheat"), nullptr},
		{TEXT("ShotsToOverheat"), nullptr},
		{TEXT("TimeToBeginCooldown"), nullptr},
		{TEXT("TimeOfCooldown"), nullptr},
		{TEXT("TimeOfCooldownOverheated"), nullptr},
		{TEXT("AmmoPerShot"), TEXT("1")},
		{TEXT("TriggerPullWeight"), TEXT("2")},
		{TEXT("bCanActivateBurstMode"), TEXT("False")},
		{TEXT("BulletsInBurst"), TEXT("5")},
		{TEXT("bAutomaticBursts"), TEXT("True")},
		{TEXT("bDelayBetweenBursts"), TEXT("False")},
		{TEXT("DelayBetweenBursts"), TEXT("1")},
	});
}

TEST(WeaponRows, TheEnemyRowAddsItsOwnFieldsAfterTheSharedOnes)
{
	using namespace WeaponRowsTestsPrivate;
	// The table below holds only the row's own fields, so this line is what ties the enemy row to
	// the shared one.
	EXPECT_EQ(FAIRifleParameters::StaticStruct()->GetSuperStruct(), FRifleParameters::StaticStruct());
	ExpectRow<FAIRifleParameters>({
		{TEXT("AIDifficultySettings"), TEXT("()")},
		{TEXT("MinBurstTimeAI"), TEXT("1")},
		{TEXT("MaxBurstTimeAI"), TEXT("2")},
		{TEXT("MinIdleTimeAI"), TEXT("0.5")},
		{TEXT("MaxIdleTimeAI"), TEXT("1.5")},
		{TEXT("NoDamageShootingTime"), TEXT("0.2")},
		{TEXT("ShootingActionsRequiredForReloadingRange"), TEXT("(X=3,Y=5)")},
		{TEXT("bCanShootOverObstacles"), TEXT("False")},
		{TEXT("FindingArcTimeOut"), TEXT("10")},
		{TEXT("FindingArcInterval"), TEXT("1")},
		{TEXT("ArcAngleIncrement"), TEXT("5")},
		{TEXT("MaxArcAngle"), TEXT("30")},
		{TEXT("ArcSimulationFrequency"), TEXT("10")},
		{TEXT("bArcDrawDebug"), TEXT("False")},
		{TEXT("ArcDebugTime"), TEXT("2")},
	});
	// With null for all the values, this call checks just the names and their order.
	ExpectRow<FAIDifficultyParameters>({
		{TEXT("AIHitDamage"), nullptr},
		{TEXT("AIMinBurstTime"), nullptr},
		{TEXT("AIMaxBurstTime"), nullptr},
		{TEXT("AIMinIdleTime"), nullptr},
		{TEXT("AIMaxIdleTime"), nullptr},
	});
	// The shared part starts as the shared row does.
	const FAIRifleParameters Enemy;
	const FRifleParameters Shared;
	// This iterator runs without ExcludeSuper and takes in all the properties of the shared
	// struct, including those whose table entry above is null.
	for (TFieldIterator<FProperty> It(FRifleParameters::StaticStruct()); It; ++It)
	{
		// The cast matters because the property offsets belong to FRifleParameters, so the
		// container pointer has to point at that base part of the enemy row.
		EXPECT_TRUE(It->Identical_InContainer(static_cast<const FRifleParameters*>(&Enemy), &Shared)) << *It->GetName();
	}
}

TEST(WeaponRows, ThePlayerRowAddsItsOwnFieldsAfterTheSharedOnes)
{
	using namespace WeaponRowsTestsPrivate;
	EXPECT_EQ(FFPPRifleParameters::StaticStruct()->GetSuperStruct(), FRifleParameters::StaticStruct());
	// Both aiming animations, standing and walking, are expected to start from the same seven
	// members, so one text serves both entries.
	const TCHAR* const CameraAnim = TEXT("(Rate=0.1,Scale=1.5,BlendInTime=0.2,BlendOutTime=0.2,bLoop=True,bRandomStartTime=False,Duration=0)");
	ExpectRow<FFPPRifleParameters>({
		{TEXT("AimingCameraAnimParams"), CameraAnim},
		{TEXT("AimingCameraAnimWalkingParams"), CameraAnim},
		{TEXT("bUseAimingOffset"), TEXT("False")},
		{TEXT("AimingOffset"), TEXT("(X=0,Y=0,Z=0)")},
		{TEXT("FireCameraShake"), TEXT("None")},
		{TEXT("AimingFireCameraShake"), TEXT("None")},
		{TEXT("ShootingCameraShakeScaleMultiplier"), TEXT("1")},
		{TEXT("AimingCameraShakeScaleMultiplier"), TEXT("1")},
		{TEXT("HUDShakeCurve"), nullptr},
		{TEXT("PixelSpreadPerDegree"), TEXT("15")},
		{TEXT("MinPixelSpread"), TEXT("11")},
		{TEXT("bReticleDissappearWhenAiming"), TEXT("False")},
		{TEXT("JumpingSpreadCurve"), TEXT("None")},
		{TEXT("FallingSpreadCurve"), TEXT("None")},
		{TEXT("CrouchingSpreadCurve"), TEXT("None")},
		{TEXT("UnCrouchingSpreadCurve"), TEXT("None")},
		{TEXT("bMoreGoreOnHit"), nullptr},
		{TEXT("bSwayWeapon"), TEXT("True")},
		{TEXT("AimingSwayX"), TEXT("60")},
		{TEXT("AimingSwayY"), TEXT("30")},
		{TEXT("HipsSwayX"), TEXT("40")},
		{TEXT("HipsSwayY"), TEXT("20")},
		{TEXT("SwaySpeed"), TEXT("20")},
		{TEXT("SwayBackSpeed"), TEXT("15")},
		{TEXT("MaxSwayDeviation"), TEXT("10")},
		{TEXT("PelletProjectileClass"), TEXT("None")},
		{TEXT("NumberOfPelletsToSpawn"), TEXT("6")},
		{TEXT("ChanceOfSpawningPelletRound"), TEXT("0.15")},
		{TEXT("PelletSpread"), TEXT("5")},
		{TEXT("ChanceOfSpawningExplosiveRound"), TEXT("0.15")},
		{TEXT("PierceDistance"), nullptr},
		{TEXT("WeaponSkinType"), nullptr},
		{TEXT("WeaponSkins"), nullptr},
	});
	const FFPPRifleParameters Player;
	const FRifleParameters Shared;
	// ExpectRow leaves inherited fields out, so a player row that changed a shared default in its
	// constructor would be noticed only here.
	for (TFieldIterator<FProperty> It(FRifleParameters::StaticStruct()); It; ++It)
	{
		EXPECT_TRUE(It->Identical_InContainer(static_cast<const FRifleParameters*>(&Player), &Shared)) << *It->GetName();
	}
}

TEST(WeaponRows, EachRifleAnswersWithItsOwnRow)
{
	// A tuned player rifle and enemy rifle read back their own rows, not the defaults.
	AFPPRifle* PlayerRifle = GetMutableDefault<AFPPRifle>();
	// Class default objects are enough for this test: no world is needed and nothing is spawned.
	// They are shared by the whole process, so a test that wrote to them would affect later ones.
	AAIRifle* EnemyRifle = GetMutableDefault<AAIRifle>();
	// Addresses are compared, not contents. GetWeaponConfig has to return a reference to the
	// rifle's own member; a copy with equal values would fail.
	EXPECT_EQ(&PlayerRifle->GetWeaponConfig(), static_cast<const FRifleParameters*>(&PlayerRifle->FPPWeaponConfig));
	EXPECT_EQ(&EnemyRifle->GetWeaponConfig(), static_cast<const FRifleParameters*>(&EnemyRifle->AIWeaponConfig));
	// The two sides call GetDefaultParameters separately, so it has to return the same lasting
	// object each time for the addresses to match.
	EXPECT_EQ(&GetDefault<ARifle>()->GetWeaponConfig(), &FRifleParameters::GetDefaultParameters()) << "a plain rifle answers the shared defaults";
}
