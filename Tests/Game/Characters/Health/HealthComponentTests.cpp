// The health component on a real world: hits come through the engine's take-damage (point,
// plain and radial events) onto a five-bone AI body; the player's hits carry its attribute set.
// The point-damage road step by step, category multipliers, refusals, the immortality floor,
// death with the frozen body and its delayed optimisation, damage over time, healing, forced
// death and a body loaded as dead.

#include "HealthTestTypes.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Enemies/SuicideDrone.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/OnScreenMessages.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "ScopedMountPoint.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include <gtest/gtest.h>

namespace HealthComponentTestsPrivate
{
// Names the source of a hit in the case tables. InstigatorFor turns it into a controller, so the
// tables can be built before an AI shooter exists.
enum class EWho : uint8
{
	Player,
	AI,
	// Falls to the default branch of InstigatorFor and gives a null controller, as for damage that
	// nobody caused.
	Nobody,
};

// Each test gets its own fixture object and so its own world, player and listener. Bodies start at
// 1000 health, which is why the tests measure damage as 1000 minus the current health.
class HealthComponentTest : public ::testing::Test
{
public:
	void SetUp() override
	{
		// Comes before the world and the bodies, because SpawnBody and the montage test load their
		// assets from paths under /Test/.
		MountTestFixtureContent();
		FTestWorldOptions Options;
		Options.GameModeClass = AHealthTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal assertion here leaves SetUp early and skips the test body, but TearDown still
		// runs. Members set further down can then still be null.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AHealthTestPlayerPawn>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Replaces the HUD object with one of the counting class, so that critical hits can be
		// read back from HudCounts without a real widget on screen.
		Controller->HUDObject = NewObject<UHUDWidget>(Controller, HealthTest::CountingHudClass());
		// The counters live outside the fixture and would carry over from an earlier test, so they
		// are zeroed here.
		HealthTest::HudCounts() = {};
		Listener = NewObject<UHealthTestListener>(GetTransientPackage());
		// The listener is held by a plain pointer that the garbage collector cannot see. Rooting
		// it keeps it alive while the tests run frames; TearDown must undo this.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		// Null when SetUp stopped at one of its assertions before the listener was created.
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		// Destroys the world. Controller, Player and Shooter point into it and must not be used
		// after this line.
		World.Reset();
	}

	UWorld* GetWorld() const { return World->GetWorld(); }

	// Spawns a body of the given class and gives it the test skeleton. It can return null with
	// just a recorded failure, so callers assert on the result before using it.
	template<class T = AHealthTestCharacter>
	T* SpawnBody(const FVector& Location = FVector(500.f, 0.f, 100.f))
	{
		T* Body = World->Spawn<T>(T::StaticClass(), FTransform(Location));
		EXPECT_NE(Body, nullptr);
		// EXPECT_NE records a failure but does not stop, so the pointer still has to be checked
		// before it is used.
		if (Body)
		{
			// The bones come with this mesh. Without it the bone names used by the tests would
			// have no parents to walk and no locations to compare.
			Body->GetMesh()->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Health/SK_HealthBody")));
		}
		return Body;
	}

	// Gives the controller that is passed as instigator. The AI shooter is made on first use and
	// then shared by later calls, so a loop over cases spawns it once.
	AController* InstigatorFor(EWho Who)
	{
		switch (Who)
		{
		case EWho::Player:
			return Controller;
		case EWho::AI:
		{
			if (!Shooter)
			{
				// Stands at X -500, on the other side of the origin from the default body at X
				// 500, so the two do not overlap.
				Shooter = SpawnBody(FVector(-500.f, 0.f, 100.f));
			}
			return Shooter ? Shooter->GetController() : nullptr;
		}
		default:
			return nullptr;
		}
	}

	// A point hit through the engine: the point notification, then the any-damage one.
	void Hit(AActor* Victim, float Damage, FName Bone, AController* Instigator, AActor* Causer,
		TSubclassOf<UDamageType> DamageType = UMyDamageType::StaticClass(), UPrimitiveComponent* Component = nullptr)
	{
		// The engine passes this hit result on with the point-damage event. Component, bone and
		// impact point are filled in because the tests read them back or have the health component
		// decide by them.
		FHitResult HitInfo;
		ACharacter* Character = Cast<ACharacter>(Victim);
		// An explicit component wins, which is how a test hits the armour plate. Otherwise a
		// character is hit on its main mesh, and any other actor gets a null component.
		HitInfo.Component = Component ? Component : (Character ? Character->GetMesh() : nullptr);
		HitInfo.BoneName = Bone;
		HitInfo.ImpactPoint = Victim->GetActorLocation();
		// The shot direction is fixed at +X. The engine sends nothing for a base damage of 0, so a
		// test of zero damage has to start from a nonzero hit.
		UGameplayStatics::ApplyPointDamage(Victim, Damage, FVector(1.f, 0.f, 0.f), HitInfo, Instigator, Causer, DamageType);
	}

	// Owns every actor the tests spawn. The raw pointers below are plain references into it, apart
	// from the listener, which is rooted separately.
	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AHealthTestPlayerPawn* Player = nullptr;
	AHealthTestCharacter* Shooter = nullptr;
	UHealthTestListener* Listener = nullptr;
};

// Builds one damage-area entry. In the cases below, -1 hands the question on to the parent bone, 0
// leaves the damage unscaled, 0.5 acts as armour and 2 as a weak spot.
FDamageArea Area(const TCHAR* Bone, float Multiplier)
{
	FDamageArea Entry;
	Entry.BoneName = FName(Bone);
	Entry.DamageMultiplier = Multiplier;
	return Entry;
}
}
using namespace HealthComponentTestsPrivate;

TEST_F(HealthComponentTest, InitialisationStartsFullOnceAndKeepsALoadedValue)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	EXPECT_FLOAT_EQ(Health->Health, 1000.f) << "-1 starts at MaxHealth";
	EXPECT_TRUE(Health->IsAlive());
	EXPECT_FLOAT_EQ(Health->GetHealthPercentage(), 1.f);

	// A second initialisation (a loaded value of 250) keeps health and binds nothing twice.
	Health->Health = 250.f;
	// The component was already initialised when the body was spawned. A second run must not treat
	// 250 as unset and refill it to 1000, and must not bind the damage handlers again.
	Health->InitializeComponent();
	EXPECT_FLOAT_EQ(Health->Health, 250.f);
	Listener->Listen(Health);
	// The body has no damage areas, so the full 50 arrives: 250 - 50 = 200. A handler bound twice
	// would leave 150 and make two reports.
	Hit(Body, 50.f, TEXT("pelvis"), Controller, nullptr);
	EXPECT_FLOAT_EQ(Health->Health, 200.f) << "one hit, one handler";
	ASSERT_EQ(Listener->Damages.Num(), 1);
}

// Each case: the body's damage areas, the bone hit, who shot, the player's critical boost, the
// causer rifle's perks and armour piercing, the progression's ceiling, and what the hit did.
TEST_F(HealthComponentTest, PointDamageRoadStepByStep)
{
	// One row of the table. Every hit has a base of 100, so the expected damage also reads as a
	// percentage.
	struct FCase
	{
		const char* Name;
		TArray<FDamageArea> Areas;
		const TCHAR* Bone;
		EWho Who;
		float Boost;
		TArray<EWeaponUpgrade> Perks;
		float ArmorPiercing;
		// 0 means that no entry is put on the progression's board at all, not that an entry of 0
		// is added.
		float BoardCeiling;
		float ExpectedDamage;
		// Critical hits counted through the HUD. The table expects one just where the player hits
		// a weak spot; an AI or a missing instigator gives 0.
		int32 ExpectedCriticalEvents;
		// The bone whose entry supplied the multiplier, which may be a parent of the bone hit.
		// Null means that no weak-spot report is expected.
		const TCHAR* ExpectedWeakBone;
	};
	// Worked rows: a weak spot of 2 with a boost of 0.5 gives 100 * 2 * 1.5 = 300. Armour of 0.5
	// gives 50, which piercing of 0.2 raises to 60. With Piercer the rifle's own 0.2 is replaced
	// by the board's 0.5, giving 75, or by nothing when the board is empty, giving 50. Massive
	// damage doubles the base to 200 and applies neither the 0.5 area nor the 1.5 from the boost;
	// on the head it does not act, so the area's 0.5 counts again.
	const TArray<FCase> Cases = {
		{"no areas: the base", {}, TEXT("spine_01"), EWho::Player, 0.f, {}, 0.f, 0.f, 100.f, 0, nullptr},
		{"the walk passes an inheriting entry to a weak spot", {Area(TEXT("spine_01"), -1.f), Area(TEXT("spine"), 2.f)}, TEXT("spine_01"), EWho::Player, 0.f, {}, 0.f, 0.f, 200.f, 1, TEXT("spine")},
		{"the boost multiplies a critical hit", {Area(TEXT("spine_01"), -1.f), Area(TEXT("spine"), 2.f)}, TEXT("spine_01"), EWho::Player, 0.5f, {}, 0.f, 0.f, 300.f, 1, TEXT("spine")},
		{"the boost multiplies any point hit", {}, TEXT("head"), EWho::Player, 0.5f, {}, 0.f, 0.f, 150.f, 0, nullptr},
		{"an AI's hit on a weak spot: reported, not scaled", {Area(TEXT("spine_01"), -1.f), Area(TEXT("spine"), 2.f)}, TEXT("spine_01"), EWho::AI, 0.f, {}, 0.f, 0.f, 100.f, 0, TEXT("spine")},
		{"no instigator: reported, not scaled", {Area(TEXT("spine"), 2.f)}, TEXT("spine"), EWho::Nobody, 0.f, {}, 0.f, 0.f, 100.f, 0, TEXT("spine")},
		{"a bone without an entry asks its parents", {Area(TEXT("spine"), 0.5f)}, TEXT("head"), EWho::Player, 0.f, {}, 0.f, 0.f, 50.f, 0, nullptr},
		{"armour piercing on armour", {Area(TEXT("spine"), 0.5f)}, TEXT("head"), EWho::Player, 0.f, {}, 0.2f, 0.f, 60.f, 0, nullptr},
		{"armour piercing is ignored on a weak spot", {Area(TEXT("spine"), 2.f)}, TEXT("head"), EWho::Player, 0.f, {}, 0.2f, 0.f, 200.f, 1, TEXT("spine")},
		{"Piercer takes the board's ceiling", {Area(TEXT("spine"), 0.5f)}, TEXT("spine"), EWho::Player, 0.f, {EWeaponUpgrade::Piercer}, 0.2f, 0.5f, 75.f, 0, nullptr},
		{"Piercer without a ceiling pierces nothing", {Area(TEXT("spine"), 0.5f)}, TEXT("spine"), EWho::Player, 0.f, {EWeaponUpgrade::Piercer}, 0.2f, 0.f, 50.f, 0, nullptr},
		{"a multiplier of 0 does not scale", {Area(TEXT("spine"), 0.f)}, TEXT("spine"), EWho::Player, 0.f, {}, 0.f, 0.f, 100.f, 0, nullptr},
		{"the first entry of a bone counts", {Area(TEXT("spine"), 0.5f), Area(TEXT("spine"), 3.f)}, TEXT("spine"), EWho::Player, 0.f, {}, 0.f, 0.f, 50.f, 0, nullptr},
		{"the root reached without an entry", {Area(TEXT("head"), 2.f)}, TEXT("pelvis"), EWho::Player, 0.f, {}, 0.f, 0.f, 100.f, 0, nullptr},
		{"massive damage replaces bone and boost", {Area(TEXT("spine"), 0.5f)}, TEXT("spine"), EWho::Player, 0.5f, {EWeaponUpgrade::MassiveDamage}, 0.f, 0.f, 200.f, 0, nullptr},
		{"massive damage spares its whitelist", {Area(TEXT("head"), 0.5f)}, TEXT("head"), EWho::Player, 0.f, {EWeaponUpgrade::MassiveDamage}, 0.f, 0.f, 50.f, 0, nullptr},
	};
	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(GetWorld());
	ASSERT_NE(Progression, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new body for each case starts at 1000 health with no areas, so no case sees the damage
		// of the one before.
		AHealthTestCharacter* Body = SpawnBody();
		ASSERT_NE(Body, nullptr);
		UHealthComponent* Health = Body->HealthComponent;
		Health->DamageAreas = Case.Areas;
		// The boost and the board below belong to the player and the progression, which outlive a
		// case. Both are therefore set or cleared on every pass.
		Player->Attributes->InitCriticalDamageBoost(Case.Boost);
		Progression->MaxBonusWeaponUpgradeBoard.Reset();
		// Adding the entry just for a nonzero value makes the Piercer case without a ceiling test
		// a missing entry rather than a stored 0.
		if (Case.BoardCeiling != 0.f)
		{
			Progression->MaxBonusWeaponUpgradeBoard.Add(EWeaponUpgradeChipStatType::ArmorPiercing, Case.BoardCeiling);
		}
		// The rifle is passed as damage causer; its upgrades are where the hit's perks and armour
		// piercing come from.
		AHealthTestRifle* Rifle = World->Spawn<AHealthTestRifle>();
		ASSERT_NE(Rifle, nullptr);
		FWeaponUpgradeData Upgrades;
		Upgrades.ActivePerks = Case.Perks;
		if (Case.ArmorPiercing != 0.f)
		{
			Upgrades.StatsData.Add(EWeaponUpgradeChipStatType::ArmorPiercing, Case.ArmorPiercing);
		}
		// The stats must be in place before the hit, and the record is set before the perks are
		// switched on below.
		Rifle->Upgrades->SetUpgradeData(Upgrades);
		// The record carries no live perks: they are switched on one by one.
		for (const EWeaponUpgrade Perk : Case.Perks)
		{
			Rifle->Upgrades->WeaponUpgrade(Perk, true);
		}
		HealthTest::HudCounts() = {};
		// A listener of its own for each case, so its lists start empty and a count of 1 means one
		// report from this hit.
		UHealthTestListener* Seen = NewObject<UHealthTestListener>(Body);
		Seen->Listen(Health);

		AController* Instigator = InstigatorFor(Case.Who);
		Hit(Body, 100.f, FName(Case.Bone), Instigator, Rifle);

		// The health lost and the reported damage are checked separately, since one could be right
		// while the other still carried the unscaled value.
		EXPECT_NEAR(1000.f - Health->Health, Case.ExpectedDamage, 1e-3f);
		// Stops the test when nothing was reported, because the next line reads element 0.
		ASSERT_EQ(Seen->Damages.Num(), 1) << "one report: the any-damage notification after the point one is skipped";
		const FDamageInfo& Info = Seen->Damages[0];
		EXPECT_NEAR(Info.Damage, Case.ExpectedDamage, 1e-3f);
		EXPECT_TRUE(Info.bPointDamage);
		// The report keeps the bone that was hit, even when the multiplier came from a parent
		// bone.
		EXPECT_EQ(Info.BoneName, FName(Case.Bone));
		EXPECT_EQ(Info.InstigatedBy.Get(), Instigator);
		EXPECT_EQ(Info.DamageCauser.Get(), Rifle);
		EXPECT_EQ(Info.DamagedActor.Get(), Body);
		EXPECT_EQ(Info.HitComponent.Get(), Body->GetMesh());
		// The report holds the class default object of the damage type, not a new instance, so
		// comparing pointers is enough.
		EXPECT_EQ(Info.DamageType.Get(), GetDefault<UMyDamageType>());
		EXPECT_EQ(HealthTest::HudCounts().CriticalHits, Case.ExpectedCriticalEvents);
		if (Case.ExpectedWeakBone)
		{
			ASSERT_EQ(Seen->WeakHits.Num(), 1);
			EXPECT_EQ(Seen->WeakHits[0].Bone, FName(Case.ExpectedWeakBone));
			// The location is that of the weak bone itself. The impact point sent by Hit is the
			// actor's location, so a report that merely passed it on would differ.
			EXPECT_TRUE(Seen->WeakHits[0].Location.Equals(Body->GetMesh()->GetBoneLocation(FName(Case.ExpectedWeakBone)), 1e-3f));
			// The weak-spot report names the pawn, while the damage report above names the
			// controller. Without an instigator it is null.
			EXPECT_EQ(Seen->WeakHits[0].Instigator, Instigator ? Instigator->GetPawn() : nullptr);
		}
		else
		{
			EXPECT_EQ(Seen->WeakHits.Num(), 0);
		}
		// Removes both actors, because the next case spawns its body at the same place.
		Body->Destroy();
		Rifle->Destroy();
	}
}

// The development breakdown of a point hit: one green line per component for five seconds,
// replaced by the component's next hit.
TEST_F(HealthComponentTest, PointDamageDetailsOnScreen)
{
	FOnScreenDebugMessages& Messages = FOnScreenDebugMessages::Get();
	// The message list is a singleton shared by the whole process, so lines left by other code
	// would spoil the count of one below.
	Messages.ClearOnScreenDebugMessages();
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Health->bShowPointDamageDetails = true;
	Health->DamageAreas = {Area(TEXT("spine"), 0.5f)};
	Player->Attributes->InitCriticalDamageBoost(0.5f);
	AHealthTestRifle* Rifle = World->Spawn<AHealthTestRifle>();
	FWeaponUpgradeData Upgrades;
	Upgrades.StatsData.Add(EWeaponUpgradeChipStatType::ArmorPiercing, 0.5f);
	Rifle->Upgrades->SetUpgradeData(Upgrades);

	// The head has no entry and takes 0.5 from the spine. Piercing of 0.5 raises the 50 to 75, and
	// the boost of 0.5 gives 75 * 1.5 = 112.5.
	Hit(Body, 100.f, TEXT("head"), Controller, Rifle);
	EXPECT_NEAR(1000.f - Health->Health, 112.5f, 1e-3f);
	TArray<FOnScreenDebugMessage> Lines = Messages.GetMessages();
	ASSERT_EQ(Lines.Num(), 1);
	// The third value is the damage after armour and piercing but before the boost, so the text
	// shows each stage of the calculation. The spaces around the line breaks are part of the
	// expected text.
	EXPECT_EQ(Lines[0].Text, FString(TEXT("Damage Base: 100.000000 \n Damage Multiplier: 0.500000 \n Damage with DamageMultiplier and ArmorPiercing: 75.000000 \n Critical Damage Bonus: 0.500000 \n Total Damage: 112.500000")));
	EXPECT_EQ(Lines[0].DisplayColor, FColor::Green);
	EXPECT_FLOAT_EQ(Lines[0].TimeToDisplay, 5.f);
	// The key is what lets a later message take the place of this one instead of adding a line.
	EXPECT_TRUE(Lines[0].HasKey());

	// The walk goes towards the root and the pelvis lies above the spine, so the spine's entry is
	// not found. The breakdown then shows a multiplier of 0, which leaves the damage unscaled.
	Hit(Body, 10.f, TEXT("pelvis"), Controller, Rifle);
	Lines = Messages.GetMessages();
	ASSERT_EQ(Lines.Num(), 1) << "the component's line is replaced";
	EXPECT_TRUE(Lines[0].Text.StartsWith(TEXT("Damage Base: 10.000000 \n Damage Multiplier: 0.000000 ")));
	Player->Attributes->InitCriticalDamageBoost(0.f);
	Messages.ClearOnScreenDebugMessages();
}

TEST_F(HealthComponentTest, CategoryMultipliersFollowTheCauser)
{
	// The causer is made by a function, since it needs the running world and each case should
	// spawn its own.
	struct FCase
	{
		const char* Name;
		TFunction<AActor*(FTestWorld&)> MakeCauser;
		float ExpectedDamage;
		EWeaponDamageCategory ExpectedCategory;
	};
	// The base is 100, so a rifle gives 100 * 0.5 = 50. Shotgun shells switch the factor to 0.25
	// but leave the category at Projectile. The bullet is a plain actor and gets its category from
	// the rifle that owns it. The last case matches no category and keeps the full 100.
	const TArray<FCase> Cases = {
		{"a projectile rifle", [](FTestWorld& W) -> AActor*
			{
				ARifle* Rifle = W.Spawn<ARifle>();
				Rifle->WeaponDamageCategory = EWeaponDamageCategory::Projectile;
				return Rifle;
			}, 50.f, EWeaponDamageCategory::Projectile},
		{"a projectile rifle with shotgun shells", [](FTestWorld& W) -> AActor*
			{
				ARifle* Rifle = W.Spawn<ARifle>();
				Rifle->WeaponDamageCategory = EWeaponDamageCategory::Projectile;
				Rifle->AmmoItem = AHealthTestShotgunAmmo::StaticClass();
				return Rifle;
			}, 25.f, EWeaponDamageCategory::Projectile},
		{"a bullet owned by a rifle", [](FTestWorld& W) -> AActor*
			{
				ARifle* Rifle = W.Spawn<ARifle>();
				Rifle->WeaponDamageCategory = EWeaponDamageCategory::Projectile;
				FActorSpawnParameters Params;
				Params.Owner = Rifle;
				return W.Spawn<AActor>(AActor::StaticClass(), FTransform::Identity, Params);
			}, 50.f, EWeaponDamageCategory::Projectile},
		{"a melee weapon", [](FTestWorld& W) -> AActor* { return W.Spawn<AMeleeWeapon>(); }, 200.f, EWeaponDamageCategory::Melee},
		{"an exploding item", [](FTestWorld& W) -> AActor* { return W.Spawn<AExplodingItem>(); }, 300.f, EWeaponDamageCategory::Explosive},
		{"a suicide drone", [](FTestWorld& W) -> AActor* { return W.Spawn<ASuicideDrone>(); }, 300.f, EWeaponDamageCategory::Explosive},
		{"anything else", [](FTestWorld& W) -> AActor* { return W.Spawn<AActor>(); }, 100.f, EWeaponDamageCategory::Undefined},
	};
	// A hit without a causer is legal, so the static lookup must accept null and answer Undefined.
	EXPECT_EQ(UHealthComponent::GetDamageCategory(nullptr), EWeaponDamageCategory::Undefined);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHealthTestCharacter* Body = SpawnBody();
		ASSERT_NE(Body, nullptr);
		UHealthComponent* Health = Body->HealthComponent;
		// The four factors all differ, and none is 1, so the damage alone shows which of them was
		// applied.
		Health->DamageMultipliers.MeleeMultiplier = 2.f;
		Health->DamageMultipliers.ProjectileAmmoMultiplier = 0.5f;
		Health->DamageMultipliers.ShotgunAmmoMultiplier = 0.25f;
		Health->DamageMultipliers.ExplosionMultiplier = 3.f;
		UHealthTestListener* Seen = NewObject<UHealthTestListener>(Body);
		Seen->Listen(Health);
		AActor* Causer = Case.MakeCauser(*World);
		ASSERT_NE(Causer, nullptr);
		// The body has no damage areas, so the spine adds no factor of its own and the category
		// multiplier stands alone.
		Hit(Body, 100.f, TEXT("spine"), Controller, Causer);
		EXPECT_NEAR(1000.f - Health->Health, Case.ExpectedDamage, 1e-3f);
		ASSERT_EQ(Seen->Damages.Num(), 1);
		EXPECT_EQ(Seen->Damages[0].DamageCategory, Case.ExpectedCategory);
		Body->Destroy();
	}
}

// The skip flag: a point hit swallows the any-damage notification the engine fires after it,
// except for explosions, which are taken on both roads; a refused point hit also consumes it.
TEST_F(HealthComponentTest, AnyDamageAfterAPointHitIsSkippedExceptForExplosions)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Listener->Listen(Health);
	// A plain actor has no weapon category. Whatever category is reported below can therefore come
	// from the damage type alone.
	AActor* Causer = World->Spawn<AActor>();

	// The one hit counts on both roads: 1000 - 100 - 100 = 800.
	Hit(Body, 100.f, TEXT("spine"), Controller, Causer, UExplosiveDamageType::StaticClass());
	ASSERT_EQ(Listener->Damages.Num(), 2) << "the point road and the any-damage road";
	EXPECT_TRUE(Listener->Damages[0].bPointDamage);
	EXPECT_EQ(Listener->Damages[0].DamageCategory, EWeaponDamageCategory::Undefined);
	EXPECT_FALSE(Listener->Damages[1].bPointDamage);
	EXPECT_EQ(Listener->Damages[1].DamageCategory, EWeaponDamageCategory::Explosive) << "the damage type makes it explosive";
	// The any-damage notification carries no hit result, so component and bone stay empty on this
	// road.
	EXPECT_EQ(Listener->Damages[1].HitComponent.Get(), nullptr);
	EXPECT_EQ(Listener->Damages[1].BoneName, NAME_None);
	EXPECT_FLOAT_EQ(Health->Health, 800.f);

	Listener->Damages.Reset();
	Health->DamageTypeImmunity.Add(UHealthTestPoisonDamageType::StaticClass());
	// The refused point hit is followed by its own any-damage notification, which must use up the
	// skip flag.
	Hit(Body, 100.f, TEXT("spine"), Controller, Causer, UHealthTestPoisonDamageType::StaticClass());
	EXPECT_EQ(Listener->Damages.Num(), 0);
	// Plain damage comes without a point hit before it. If the flag were still set, this hit would
	// be swallowed and health would stay at 800 instead of falling to 770.
	UGameplayStatics::ApplyDamage(Body, 30.f, Controller, Causer, UMyDamageType::StaticClass());
	ASSERT_EQ(Listener->Damages.Num(), 1) << "plain damage after the refused point hit is taken";
	EXPECT_FALSE(Listener->Damages[0].bPointDamage);
	EXPECT_FLOAT_EQ(Health->Health, 770.f);
}

// What is refused changes nothing and reports nothing; an immortal body (with hit effects) and a
// body that can be hurt after death report without losing health.
TEST_F(HealthComponentTest, RefusalsAndReportsWithoutHealthLoss)
{
	// Prepare changes the body before the listener is attached, and Strike delivers the damage. An
	// expected count of 0 means that the hit is refused.
	struct FCase
	{
		const char* Name;
		TFunction<void(AHealthTestCharacter&)> Prepare;
		TFunction<void(HealthComponentTest&, AHealthTestCharacter&)> Strike;
		int32 ExpectedReports;
	};
	auto PointHit = [](HealthComponentTest& Test, AHealthTestCharacter& Body) { Test.Hit(&Body, 100.f, TEXT("spine"), Test.Controller, nullptr); };
	// The explosive case expects 2 reports, since explosions count on both roads. The case without
	// a damage type calls the component directly, because the engine's apply functions put in the
	// base damage type when given none.
	const TArray<FCase> Cases = {
		{"an immune damage type", [](AHealthTestCharacter& Body) { Body.HealthComponent->DamageTypeImmunity.Add(UHealthTestPoisonDamageType::StaticClass()); },
			[](HealthComponentTest& Test, AHealthTestCharacter& Body) { Test.Hit(&Body, 100.f, TEXT("spine"), Test.Controller, nullptr, UHealthTestPoisonDamageType::StaticClass()); }, 0},
		{"immunity is for the exact class", [](AHealthTestCharacter& Body) { Body.HealthComponent->DamageTypeImmunity.Add(UMyDamageType::StaticClass()); },
			[](HealthComponentTest& Test, AHealthTestCharacter& Body) { Test.Hit(&Body, 100.f, TEXT("spine"), Test.Controller, nullptr, UExplosiveDamageType::StaticClass()); }, 2},
		{"no damage type", [](AHealthTestCharacter&) {},
			[](HealthComponentTest& Test, AHealthTestCharacter& Body) { Body.HealthComponent->TakeAnyDamage(&Body, 100.f, nullptr, Test.Controller, nullptr); }, 0},
		{"only the player may hurt it", [](AHealthTestCharacter& Body) { Body.HealthComponent->bCanOnlyBeDamagedByPlayer = true; },
			[](HealthComponentTest& Test, AHealthTestCharacter& Body) { Test.Hit(&Body, 100.f, TEXT("spine"), Test.InstigatorFor(EWho::AI), nullptr); }, 0},
		{"only the player may hurt it: the player", [](AHealthTestCharacter& Body) { Body.HealthComponent->bCanOnlyBeDamagedByPlayer = true; }, PointHit, 1},
		{"immortal without hit effects", [](AHealthTestCharacter& Body)
			{
				// Health is locked, and with the next flag off as well the hit is refused
				// outright. The following case leaves that flag at its default and expects a
				// report.
				Body.HealthComponent->bCanHealthBeDecreased = false;
				Body.HealthComponent->bCanProcessHitEffectsWhileImmortal = false;
			}, PointHit, 0},
		{"immortal with hit effects reports", [](AHealthTestCharacter& Body) { Body.HealthComponent->bCanHealthBeDecreased = false; }, PointHit, 1},
		{"an excluded mesh", [](AHealthTestCharacter& Body) { Body.HealthComponent->MeshesExcludedFromDamage.Add(Body.ArmourPlate); },
			[](HealthComponentTest& Test, AHealthTestCharacter& Body) { Test.Hit(&Body, 100.f, NAME_None, Test.Controller, nullptr, UMyDamageType::StaticClass(), Body.ArmourPlate); }, 0},
		{"nothing left after scaling", [](AHealthTestCharacter&) {},
			[](HealthComponentTest& Test, AHealthTestCharacter& Body)
			{
				// A boost of -1 makes the factor 1 - 1 = 0, so 100 shrinks to 0 after the first
				// checks have passed. A hit with no damage left must not be reported.
				Test.Player->Attributes->InitCriticalDamageBoost(-1.f);
				Test.Hit(&Body, 100.f, TEXT("spine"), Test.Controller, nullptr);
				// The attributes belong to the shared player, so the boost goes back to 0 for
				// whatever runs after this case.
				Test.Player->Attributes->InitCriticalDamageBoost(0.f);
			}, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHealthTestCharacter* Body = SpawnBody();
		ASSERT_NE(Body, nullptr);
		Case.Prepare(*Body);
		UHealthTestListener* Seen = NewObject<UHealthTestListener>(Body);
		Seen->Listen(Body->HealthComponent);
		const float Before = Body->HealthComponent->Health;
		Case.Strike(*this, *Body);
		EXPECT_EQ(Seen->Damages.Num(), Case.ExpectedReports);
		const bool bImmortal = !Body->HealthComponent->bCanHealthBeDecreased;
		// Health stays exactly the same when the hit was refused, and also when an immortal body
		// reported it.
		if (Case.ExpectedReports == 0 || bImmortal)
		{
			EXPECT_FLOAT_EQ(Body->HealthComponent->Health, Before);
		}
		else
		{
			// Checks just the direction, because the losses differ: the explosive hit takes 100
			// twice, the player's hit takes it once.
			EXPECT_LT(Body->HealthComponent->Health, Before);
		}
		Body->Destroy();
	}
}

TEST_F(HealthComponentTest, DeadBodiesRefuseHitsUnlessTheyMayBeHurtAfterDeath)
{
	// Both passes kill the body the same way; the flag should change nothing but whether a later
	// hit is reported.
	for (bool bAfterDeath : {false, true})
	{
		SCOPED_TRACE(bAfterDeath ? "may be hurt after death" : "plain");
		AHealthTestCharacter* Body = SpawnBody();
		ASSERT_NE(Body, nullptr);
		UHealthComponent* Health = Body->HealthComponent;
		Health->bCanBeDamagedAfterDeath = bAfterDeath;
		UHealthTestListener* Seen = NewObject<UHealthTestListener>(Body);
		Seen->Listen(Health);
		Hit(Body, 5000.f, TEXT("spine"), Controller, nullptr);
		ASSERT_FALSE(Health->IsAlive());
		ASSERT_EQ(Seen->Deaths.Num(), 1);
		// The test does not fix the value left by the lethal hit, only that it is not above 0. It
		// is kept so that the next hit can be shown to leave it alone.
		const float DeadHealth = Health->Health;
		EXPECT_LE(DeadHealth, 0.f);
		// Drops the report of the lethal hit, so the count below covers the second hit alone.
		Seen->Damages.Reset();
		Hit(Body, 100.f, TEXT("spine"), Controller, nullptr);
		EXPECT_EQ(Seen->Damages.Num(), bAfterDeath ? 1 : 0);
		EXPECT_FLOAT_EQ(Health->Health, DeadHealth);
		EXPECT_EQ(Seen->Deaths.Num(), 1) << "no second death";
		Body->Destroy();
	}
}

TEST_F(HealthComponentTest, ImmortalityFloorHoldsAndTellsOnce)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Listener->Listen(Health);
	Health->ImmortalityThreshold = 100.f;
	// 150 - 80 would be 70, below the threshold of 100, so health stops at 100 and the listener is
	// told that the floor was reached.
	Health->Health = 150.f;
	Hit(Body, 80.f, TEXT("spine"), Controller, nullptr);
	EXPECT_FLOAT_EQ(Health->Health, 100.f);
	EXPECT_EQ(Listener->ThresholdReached, 1);
	// 100 - 80 would be 20 and is raised to 100 again. Health does not move this time, so the
	// floor is not announced twice.
	Hit(Body, 80.f, TEXT("spine"), Controller, nullptr);
	EXPECT_FLOAT_EQ(Health->Health, 100.f);
	EXPECT_EQ(Listener->ThresholdReached, 1) << "already at the floor";
	EXPECT_EQ(Listener->Damages.Num(), 2) << "both hits are reported";
	EXPECT_TRUE(Health->IsAlive());
	EXPECT_TRUE(Listener->Deaths.IsEmpty());

	// Negative damage heals through the same clamp, never above MaxHealth.
	UGameplayStatics::ApplyDamage(Body, -5000.f, Controller, nullptr, UMyDamageType::StaticClass());
	// 100 + 5000 would be 5100 and is cut to the maximum.
	EXPECT_FLOAT_EQ(Health->Health, Health->MaxHealth);
}

// A death without a montage: the body is frozen and switched off at once, its skinned meshes
// go to the cheap mode after the delay, and it leaves AI perception.
TEST_F(HealthComponentTest, DeathFreezesTheBodyAndOptimisesItsMeshLater)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Listener->Listen(Health);
	USkeletalMeshComponent* Mesh = Body->GetMesh();
	UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(Body);
	ASSERT_NE(Perception, nullptr);
	const FAISenseID Sight = Perception->RegisterSenseClass(UAISense_Sight::StaticClass());
	// The body is registered as a source for sight, so that its removal at death can be observed.
	// The sense itself has to be registered first.
	ASSERT_TRUE(UAIPerceptionSystem::RegisterPerceptionStimuliSource(Body, UAISense_Sight::StaticClass(), Body));

	AMeleeWeapon* Knife = World->Spawn<AMeleeWeapon>();
	// The knife becomes the body's current weapon, which is how the death reaches it and its
	// timers.
	Body->WeaponComponent->CurrentWeapon = Knife;
	int32 Swings = 0;
	FTimerHandle SwingTimer;
	// The weak lambda ties the timer to the knife as its object, so clearing the knife's timers
	// finds it. It repeats every half second and would still be active if the death left it alone.
	GetWorld()->GetTimerManager().SetTimer(SwingTimer, FTimerDelegate::CreateWeakLambda(Knife, [&Swings] { ++Swings; }), 0.5f, true);
	// Starts a weak damage over time, 1 each quarter second, that has no stop time and must be
	// ended by the death itself.
	Health->DealDamageOvertime(-1.f, 0.25f, 1.f, nullptr, nullptr, UMyDamageType::StaticClass());
	World->Step();
	// These assertions fix the state before the death. Without them, the later checks that things
	// are off could pass on a body where they had never been on.
	ASSERT_TRUE(Perception->IsSourceRegistered(*Body, Sight));
	ASSERT_TRUE(Body->PlainTicking->IsComponentTickEnabled());
	ASSERT_TRUE(Body->ArmourPlate->IsCollisionEnabled());
	ASSERT_TRUE(Body->LootOverlap->IsCollisionEnabled());

	World->AdvanceSeconds(0.5);
	// Read just before the hit, with no frame in between, so the recorded death time must match it
	// exactly once converted to float.
	const double DeathAt = GetWorld()->GetTimeSeconds();
	Hit(Body, 5000.f, TEXT("head"), Controller, nullptr);
	ASSERT_EQ(Listener->Deaths.Num(), 1);
	EXPECT_EQ(Listener->Deaths[0], Body);
	EXPECT_TRUE(Health->IsDead());
	EXPECT_FLOAT_EQ(Health->DeathTime, float(DeathAt));
	EXPECT_FALSE(Body->GetCapsuleComponent()->IsCollisionEnabled());
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
	EXPECT_TRUE(Mesh->bPauseAnims) << "no montage: the pose stops at once";
	EXPECT_FALSE(Body->ArmourPlate->IsCollisionEnabled());
	EXPECT_TRUE(Body->LootOverlap->IsCollisionEnabled()) << "loot overlaps stay";
	EXPECT_FALSE(Body->PlainTicking->IsComponentTickEnabled());
	EXPECT_TRUE(Body->KeepTicking->IsComponentTickEnabled()) << "it asked to keep ticking";
	EXPECT_FALSE(Perception->IsSourceRegistered(*Body, Sight));
	EXPECT_FALSE(GetWorld()->GetTimerManager().IsTimerActive(SwingTimer)) << "the melee weapon's timers are cleared";
	// Checked in the same frame as the death: the mesh still ticks fully, although the pose is
	// already paused.
	EXPECT_EQ(Mesh->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones) << "the mesh waits for the delay";

	const float HealthAtDeath = Health->Health;
	// Longer than the delay, so the mesh must have changed mode by now.
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Mesh->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered);
	// Half a second leaves room for two more ticks at 0.25 s; any of them getting through would
	// lower the health.
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(Health->Health, HealthAtDeath) << "damage over time ended with the death";
	EXPECT_EQ(Listener->Deaths.Num(), 1);
}

TEST_F(HealthComponentTest, WithoutTheDelayTheMeshIsOptimisedAtDeath)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	Body->HealthComponent->bDelayOnDeathMeshOptimization = false;
	// No frame runs between this hit and the checks, so the cheap mode has to be set during the
	// death itself.
	Hit(Body, 5000.f, TEXT("head"), Controller, nullptr);
	EXPECT_EQ(Body->GetMesh()->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered);
	EXPECT_FALSE(Body->ArmourPlate->IsCollisionEnabled());
}

// A death during a montage waits for its end: then the mesh drops its anim instance (keeping the
// last pose) and the body is switched off.
TEST_F(HealthComponentTest, DeathDuringAMontageWaitsForItsEnd)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	USkeletalMeshComponent* Mesh = Body->GetMesh();
	// A montage plays through an anim instance, so the mesh needs one before the montage starts.
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	ASSERT_NE(Mesh->GetAnimInstance(), nullptr);
	UAnimMontage* Collapse = LoadObject<UAnimMontage>(nullptr, TEXT("/Test/Health/AM_Collapse"));
	ASSERT_NE(Collapse, nullptr);
	// The return value is the montage length, 0.5 s, which the wait further down depends on.
	EXPECT_FLOAT_EQ(UPawnFunctionLibrary::PlayAnimMontage(Body, Collapse, 1.f, NAME_None), 0.5f);
	// Runs one frame, so the hit lands while the montage is under way.
	World->Step();

	Hit(Body, 5000.f, TEXT("head"), Controller, nullptr);
	ASSERT_TRUE(Body->HealthComponent->IsDead());
	EXPECT_FALSE(Body->GetCapsuleComponent()->IsCollisionEnabled()) << "the capsule goes at once";
	EXPECT_TRUE(Body->ArmourPlate->IsCollisionEnabled()) << "the rest waits for the montage";
	EXPECT_NE(Mesh->GetAnimInstance(), nullptr);
	EXPECT_FALSE(Mesh->bPauseAnims);

	// 0.8 s outlasts the montage of 0.5 s and leaves time for the delayed mesh step after it.
	World->AdvanceSeconds(0.8);
	EXPECT_EQ(Mesh->GetAnimInstance(), nullptr) << "the animation class is cleared at the montage's end";
	EXPECT_FALSE(Body->ArmourPlate->IsCollisionEnabled());
	EXPECT_EQ(Mesh->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered);
}

TEST_F(HealthComponentTest, DamageOverTime)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Listener->Listen(Health);

	// Stop time -1, every half second, 10 a tick; a second call while it runs changes nothing.
	Health->DealDamageOvertime(-1.f, 0.5f, 10.f, Controller, nullptr, UMyDamageType::StaticClass());
	// If this call replaced the first, 200 every 0.1 s would use up the 1000 health in half a
	// second.
	Health->DealDamageOvertime(-1.f, 0.1f, 200.f, Controller, nullptr, UMyDamageType::StaticClass());
	// Ticks fall at 0.5, 1.0, 1.5 and 2.0 s, so 4 * 10 = 40 is lost. The extra 0.05 s keeps the
	// fourth tick clear of the edge.
	World->AdvanceSeconds(2.05);
	EXPECT_FLOAT_EQ(Health->Health, 960.f);
	ASSERT_EQ(Listener->Damages.Num(), 4);
	EXPECT_FALSE(Listener->Damages[0].bPointDamage) << "each tick arrives as plain damage";
	EXPECT_EQ(Listener->Damages[0].InstigatedBy.Get(), Controller);
	// Ends the running damage. It also makes room for the next call, which would otherwise be
	// ignored like the second one above.
	Health->ClearDamageOvertime();
	World->AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Health->Health, 960.f);

	// With a stop time: ticks at 0.25, 0.5, 0.75 and 1.0, stopped at 1.1.
	Health->DealDamageOvertime(1.1f, 0.25f, 5.f, Controller, nullptr, UMyDamageType::StaticClass());
	World->AdvanceSeconds(2.0);
	// Four ticks of 5 take 20 from 960. A fifth tick would fall at 1.25 s, after the stop time.
	EXPECT_FLOAT_EQ(Health->Health, 940.f);

	// No damage per tick: nothing starts.
	Health->DealDamageOvertime(-1.f, 0.25f, 0.f, Controller, nullptr, UMyDamageType::StaticClass());
	World->AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Health->Health, 940.f);
}

// An interval of 0 takes the last frame time; before the world's first frame that is 0, and the
// damage still runs, one tick per 60 Hz frame.
TEST_F(HealthComponentTest, DamageOverTimeWithoutAFrameTimeStillRuns)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	// Guards the premise: if a frame had already run, the interval would take a real frame time
	// and the test would miss its case.
	ASSERT_FLOAT_EQ(GetWorld()->GetDeltaSeconds(), 0.f) << "no frame has run yet";
	Health->DealDamageOvertime(-1.f, 0.f, 1.f, Controller, nullptr, UMyDamageType::StaticClass());
	World->Step(31);
	// 31 frames give about 30 ticks of 1 damage. The tolerance allows one tick more or less,
	// depending on the frame in which the timer first fires.
	EXPECT_NEAR(1000.f - Health->Health, 30.f, 1.01f);
}

TEST_F(HealthComponentTest, HealingFillsUpToTheMaximum)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Health->Health = 400.f;
	// -1 is a special value that means a full heal; it does not take 1 away.
	Health->HealActor(-1.f);
	EXPECT_FLOAT_EQ(Health->Health, 1000.f);
	Health->Health = 900.f;
	Health->HealActor(300.f);
	// 900 + 300 would be 1200 and is cut to 1000.
	EXPECT_FLOAT_EQ(Health->Health, 1000.f);
	Health->Health = 500.f;
	// Any other negative amount is simply added: 500 - 20 = 480.
	Health->HealActor(-20.f);
	EXPECT_FLOAT_EQ(Health->Health, 480.f) << "no lower clamp";

	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_TRUE(Health->IsDead());
	Health->HealActor(100.f);
	// The death left health at 0, so healing by 100 gives exactly 100. IsAlive follows the health
	// value and turns true again.
	EXPECT_FLOAT_EQ(Health->Health, 100.f);
	EXPECT_TRUE(Health->IsAlive()) << "healing raises a dead body's health again";
}

TEST_F(HealthComponentTest, ForcedDeathIsTheOwnerHurtingItselfAtItsFirstBone)
{
	AHealthTestRecordingCharacter* Body = SpawnBody<AHealthTestRecordingCharacter>();
	ASSERT_NE(Body, nullptr);
	// The recording body carries a recording health component, which keeps the full damage info of
	// each death; the listener is told just the actor.
	UHealthTestRecordingHealth* Health = Cast<UHealthTestRecordingHealth>(Body->HealthComponent);
	ASSERT_NE(Health, nullptr);
	Listener->Listen(Health);
	// Turns the body so that its forward vector is no longer +X. The direction check below can
	// then tell the owner's facing from a fixed axis.
	Body->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// An uneven value shows that the forced damage equals the health that is left, not the
	// maximum.
	Health->Health = 321.f;
	// The bone passed is the head, yet the record below expects the root, the skeleton's first
	// bone.
	Health->ForceDeath(FVector(0.f, 0.f, 500.f), TEXT("head"));
	EXPECT_FLOAT_EQ(Health->Health, 0.f);
	EXPECT_TRUE(Health->IsDead());
	ASSERT_EQ(Health->DeathRecords.Num(), 1);
	const FDamageInfo& Info = Health->DeathRecords[0];
	EXPECT_FLOAT_EQ(Info.Damage, 321.f);
	EXPECT_EQ(Info.InstigatedBy.Get(), Body->GetController());
	EXPECT_EQ(Info.BoneName, FName(TEXT("root")));
	EXPECT_TRUE(Info.HitLocation.Equals(Body->GetMesh()->GetBoneLocation(TEXT("root")), 1e-3f));
	EXPECT_TRUE(Info.ShotFromDirection.Equals(-Body->GetRootComponent()->GetForwardVector(), 1e-4f));
	// The component in the record is the first primitive one found on the actor, not necessarily
	// the mesh.
	EXPECT_EQ(Info.HitComponent.Get(), Body->FindComponentByClass<UPrimitiveComponent>());
	EXPECT_EQ(Info.DamageType.Get(), GetDefault<UDamageType>());
	EXPECT_EQ(Info.DamageCauser.Get(), Body);
	EXPECT_EQ(Info.DamagedActor.Get(), Body);
	EXPECT_TRUE(Info.bPointDamage);
	EXPECT_EQ(Info.DamageCategory, EWeaponDamageCategory::Undefined);
	EXPECT_TRUE(Listener->Damages.IsEmpty()) << "a forced death is not a reported hit";
	ASSERT_EQ(Listener->Deaths.Num(), 1);

	// Health is already 0, so the call returns without a second record or a second death event.
	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Health->DeathRecords.Num(), 1) << "nothing when already without health";
	EXPECT_EQ(Listener->Deaths.Num(), 1);
}

TEST_F(HealthComponentTest, LethalDamageAsksTheMultiplierAndTheRefusals)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Health->Health = 100.f;
	Health->DamageMultipliers.MeleeMultiplier = 0.5f;
	// Damage equal to the remaining health counts as lethal: 100 against 100.
	EXPECT_TRUE(Health->IsDamageLethal(100.f, EWeaponDamageCategory::Undefined, Controller, nullptr));
	EXPECT_FALSE(Health->IsDamageLethal(100.f, EWeaponDamageCategory::Melee, Controller, nullptr));
	EXPECT_TRUE(Health->IsDamageLethal(200.f, EWeaponDamageCategory::Melee, Controller, nullptr));
	Health->bCanOnlyBeDamagedByPlayer = true;
	// The refusals are asked too. Without the player as instigator even 1000 damage is not lethal,
	// because it would not be taken.
	EXPECT_FALSE(Health->IsDamageLethal(1000.f, EWeaponDamageCategory::Undefined, nullptr, nullptr));
}

// After a load: no health destroys the body and what hangs on it, or (when the body stays)
// tells its listeners.
TEST_F(HealthComponentTest, LoadedAsDead)
{
	for (bool bDestroy : {true, false})
	{
		SCOPED_TRACE(bDestroy ? "destroyed" : "kept");
		AHealthTestCharacter* Body = SpawnBody();
		ASSERT_NE(Body, nullptr);
		AActor* Helmet = World->Spawn<AActor>();
		// A plain actor has no root component, and without one it could not be attached to the
		// body.
		USceneComponent* HelmetRoot = NewObject<USceneComponent>(Helmet, TEXT("Root"));
		Helmet->SetRootComponent(HelmetRoot);
		HelmetRoot->RegisterComponent();
		Helmet->AttachToActor(Body, FAttachmentTransformRules::KeepWorldTransform);
		UHealthComponent* Health = Body->HealthComponent;
		Health->bDestroyAfterLoadWhenDead = bDestroy;
		// Kept outside the body and rooted, because in the first pass the body is destroyed before
		// the listener is read.
		UHealthTestListener* Seen = NewObject<UHealthTestListener>(GetTransientPackage());
		Seen->AddToRoot();
		Seen->Listen(Health);

		Health->Health = 50.f;
		// With 50 health the load step must leave the body alone, whatever the destroy flag says.
		Health->OnAfterLoad();
		EXPECT_FALSE(Body->IsActorBeingDestroyed()) << "alive in the save";
		Health->Health = 0.f;
		Health->OnAfterLoad();
		EXPECT_EQ(Body->IsActorBeingDestroyed(), bDestroy);
		EXPECT_EQ(Helmet->IsActorBeingDestroyed(), bDestroy);
		// The two outcomes exclude each other: a destroyed body sends no loaded-as-dead event, a
		// kept one sends exactly one.
		EXPECT_EQ(Seen->LoadedAsDead, bDestroy ? 0 : 1);
		Seen->RemoveFromRoot();
		World->Step();
	}
}

// The game's radial damage enters through the component: refused hits stop there, accepted ones
// go through the owner's engine take-damage (the character tells of the radial event) and back
// through the any-damage road.
TEST_F(HealthComponentTest, RadialEntryGoesThroughTheOwner)
{
	AHealthTestCharacter* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UHealthComponent* Health = Body->HealthComponent;
	Listener->Listen(Health);
	AExplodingItem* Grenade = World->Spawn<AExplodingItem>(AExplodingItem::StaticClass(), FTransform(Body->GetActorLocation()));
	FRadialDamageEvent Event;
	Event.DamageTypeClass = UExplosiveDamageType::StaticClass();
	Event.Origin = Body->GetActorLocation();
	// Base damage 100 with an outer radius of 500. Origin and impact point are the same place, so
	// the distance is 0 and the falloff takes nothing away.
	Event.Params = FRadialDamageParams(100.f, 500.f);
	FHitResult CapsuleHit;
	CapsuleHit.Component = Body->GetCapsuleComponent();
	CapsuleHit.ImpactPoint = Body->GetActorLocation();
	// The engine scales radial damage by the closest component hit. With an empty list the
	// distance would count as huge and the damage would fall to nothing.
	Event.ComponentHits.Add(CapsuleHit);

	// Enters at the component, not at the actor. The single report below shows that the trip
	// through the owner and back does not count the damage twice.
	Health->TakeDamage(100.f, Event, Controller, Grenade);
	EXPECT_FLOAT_EQ(Health->Health, 900.f);
	ASSERT_EQ(Listener->Damages.Num(), 1);
	EXPECT_EQ(Listener->Damages[0].DamageCategory, EWeaponDamageCategory::Explosive);
	EXPECT_FALSE(Listener->Damages[0].bPointDamage);
	EXPECT_EQ(Listener->RadialAmounts, TArray<float>{100.f});
	EXPECT_EQ(Listener->CharacterRadialEvents, 1);

	// The same event is now refused at the entry, before it reaches the owner, so neither the
	// radial event nor the character's own event fires again.
	Health->DamageTypeImmunity.Add(UExplosiveDamageType::StaticClass());
	Health->TakeDamage(100.f, Event, Controller, Grenade);
	EXPECT_FLOAT_EQ(Health->Health, 900.f);
	EXPECT_EQ(Listener->RadialAmounts.Num(), 1) << "a refused hit tells nobody";
	EXPECT_EQ(Listener->CharacterRadialEvents, 1);
}
