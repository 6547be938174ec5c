// The AI weapon holder on an AI pawn with a test rifle in hand: fire only while aggressive, no
// automatic reload while crouching, rifle-class overrides, the drop as a pickup (ammunition by the
// difficulty's loot multiplier, after death or on losing the weapon's bone while alive), and two
// synchronised burst rifles going through the cycle of states together.

#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "FirearmsTestFixture.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Loot/LootItemActor.h"

namespace AIWeaponComponentTestsPrivate
{
class FAIWeaponComponentTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// A fatal assertion in the base SetUp only returns from that function, so without this
		// check the spawn below would go on with a fixture that is not ready.
		if (HasFatalFailure())
		{
			return;
		}
		// Read before a test can change the difficulty. If the base setup fails, this line is
		// never reached and TearDown works with the member's initial VE_Easy.
		SavedDifficulty = AMyGameState::GetDifficultyLevel();
		Holder = World->Spawn<AFirearmsTestAIHolder>(AFirearmsTestAIHolder::StaticClass(), FTransform(FVector(0.0, 2000.0, 100.0)));
		ASSERT_NE(Holder, nullptr);
		Rifle = GiveRifle<AFirearmsTestAIRifle>(Holder->Weapons);
		ASSERT_NE(Rifle, nullptr);
	}

	void TearDown() override
	{
		// TearDown also runs after a failed SetUp, when GameState may still be null. The
		// difficulty is put back before the base teardown, while the game state is still there to
		// take it.
		if (GameState)
		{
			GameState->SetDifficultyLevel(SavedDifficulty);
		}
		FFirearmsTest::TearDown();
	}

	// Dereferences Holder, so it can be used only once SetUp has passed its assertions.
	UAIWeaponComponent* Weapons() const { return Holder->Weapons; }

	EGameDifficultyLevel SavedDifficulty = EGameDifficultyLevel::VE_Easy;
	AFirearmsTestAIHolder* Holder = nullptr;
	AFirearmsTestAIRifle* Rifle = nullptr;
};
} // namespace AIWeaponComponentTestsPrivate

using namespace AIWeaponComponentTestsPrivate;

TEST_F(FAIWeaponComponentTest, OnlyAnAggressiveAIFiresAndLeavingAggressionStopsAtOnce)
{
	EXPECT_EQ(GetDefault<UAIWeaponComponent>()->WeaponControlScheme, EGameplaySystemControlScheme::AI);
	EXPECT_TRUE(Weapons()->IsAggressive());

	// The attitude is broadcast straight from the AI component's delegate, so no controller or
	// perception has to bring the pawn into this state.
	Holder->AI->OnAttitudeChanged.Broadcast(EAIAttitude::READY);
	Weapons()->StartShooting();
	World->Step(2);
	EXPECT_FALSE(Rifle->IsShooting()) << "not aggressive";

	Holder->AI->OnAttitudeChanged.Broadcast(EAIAttitude::AGGRESSIVE);
	Weapons()->StartShooting();
	World->Step(2);
	EXPECT_TRUE(Rifle->IsShooting());
	Holder->AI->OnAttitudeChanged.Broadcast(EAIAttitude::READY);
	// There is no World->Step between the broadcast and this check, so the stop has to happen
	// inside the delegate handler and not on a later tick.
	EXPECT_FALSE(Rifle->IsShooting()) << "stopped at once";
}

TEST_F(FAIWeaponComponentTest, ACrouchingAIStartsNoAutomaticReload)
{
	// Both flags are on and the clip is empty, so a reload is due. The assertion below confirms
	// it, which leaves the crouch as the only reason for the later refusal.
	Rifle->bCanAutoReload = true;
	Rifle->AIWeaponConfig.bAutomaticReload = true;
	Rifle->CurrentAmmoInClip = 0;
	ASSERT_TRUE(Weapons()->ShouldReload());
	EXPECT_TRUE(Weapons()->CanStartAutomaticReload()) << "no action in progress";
	Weapons()->OnMovementStyleChanged(EMovementStyle::CROUCH);
	EXPECT_FALSE(Weapons()->ShouldReload());
	// Standing up again without touching the rifle shows that the crouch suspends the reload and
	// does not cancel it for good.
	Weapons()->OnMovementStyleChanged(EMovementStyle::WALK);
	EXPECT_TRUE(Weapons()->ShouldReload());
}

TEST_F(FAIWeaponComponentTest, OverridesApplyToTheirRifleClassOnly)
{
	FAIRifleInstanceParams Override;
	Override.ShootingTypeEnum = EShootingType::VE_BurstTime;
	Override.bAutomaticReload = false;
	Override.MinBurstTimeAI = 3.f;
	Override.MaxBurstTimeAI = 4.f;
	Override.MinIdleTimeAI = 5.f;
	Override.MaxIdleTimeAI = 6.f;
	// Add returns a reference to the new map entry, so the damage is written in place and the
	// entry's other fields keep their defaults.
	Override.AIDifficultySettings.Add(EGameDifficultyLevel::VE_Hard).AIHitDamage = 9;
	Weapons()->RifleOverrideParams.Add(AFirearmsLookupRifle::StaticClass(), Override);

	// Called again by hand because the rifle was already in hand when the override was added; the
	// initialisation also has to find that held rifle again.
	Weapons()->InitializeComponent();
	EXPECT_EQ(Weapons()->GetCurrentAIRifle(), Rifle);
	EXPECT_NE(Rifle->AIWeaponConfig.ShootingTypeEnum, EShootingType::VE_BurstTime) << "another class";

	// The entry for the other class stays in the map, so the values below must come from the
	// lookup by the held rifle's own class.
	Weapons()->RifleOverrideParams.Add(AFirearmsTestAIRifle::StaticClass(), Override);
	Weapons()->InitializeComponent();
	const FAIRifleParameters& Config = Rifle->AIWeaponConfig;
	EXPECT_EQ(Config.ShootingTypeEnum, EShootingType::VE_BurstTime);
	EXPECT_FALSE(Config.bAutomaticReload);
	EXPECT_FLOAT_EQ(Config.MinBurstTimeAI, 3.f);
	EXPECT_FLOAT_EQ(Config.MaxIdleTimeAI, 6.f);
	ASSERT_NE(Config.AIDifficultySettings.Find(EGameDifficultyLevel::VE_Hard), nullptr);
	EXPECT_EQ(Config.AIDifficultySettings.Find(EGameDifficultyLevel::VE_Hard)->AIHitDamage, 9);
}

TEST_F(FAIWeaponComponentTest, TheDropScalesAmmunitionByTheClampedLootMultiplier)
{
	ASSERT_NE(GameState, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		TArray<float> Multipliers;
		int32 Min;
		int32 Max;
		int32 Low;
		int32 High;
	};
	// The drop may land anywhere in a range, so the cases give bounds. On VE_Hard, 20 to 40 times
	// 1.5 gives 30 to 60; the single entry 2 gives 40 to 80; a maximum of 10 under a minimum of 20
	// leaves exactly 20.
	const FCase Cases[] = {
		{TEXT("1.5 for the difficulty"), {1.f, 1.f, 1.5f, 1.f}, 20, 40, 30, 60},
		{TEXT("a short table reads its last entry"), {2.f}, 20, 40, 40, 80},
		{TEXT("maximum below minimum: the minimum"), {1.f, 1.f, 1.f, 1.f}, 20, 10, 20, 20},
	};
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Hard);
	for (const FCase& Case : Cases)
	{
		// Each drop destroys the held rifle, so only the first case can use the one from SetUp and
		// the later ones need a new rifle.
		AFirearmsTestAIRifle* Held = &Case == &Cases[0] ? Rifle : GiveRifle<AFirearmsTestAIRifle>(Weapons());
		ASSERT_NE(Held, nullptr) << Case.Name;
		GameState->DifficultyModifiers.LootAmountMultiplier = Case.Multipliers;
		Weapons()->AmmoToDropMin = Case.Min;
		Weapons()->AmmoToDropMax = Case.Max;
		Weapons()->DropWeapon();
		ALootItemActor* Item = Weapons()->GetDroppedItem();
		ASSERT_NE(Item, nullptr) << Case.Name;
		EXPECT_GE(Item->WeaponAmmoAmount, Case.Low) << Case.Name;
		EXPECT_LE(Item->WeaponAmmoAmount, Case.High) << Case.Name;
		EXPECT_FALSE(Item->bHideWhenTaken) << Case.Name;
		EXPECT_FALSE(IsValid(Held)) << Case.Name;
		EXPECT_EQ(Weapons()->GetCurrentAIRifle(), nullptr) << Case.Name;
	}
	// Nothing in hand: nothing drops.
	const ALootItemActor* Last = Weapons()->GetDroppedItem();
	Weapons()->DropWeapon();
	EXPECT_EQ(Weapons()->GetDroppedItem(), Last);
}

TEST_F(FAIWeaponComponentTest, LosingABoneOfTheWeaponChainDropsWhileAliveDeathDropsAfterTheDelay)
{
	// The chain is read at initialisation; the test pawn's body comes after it.
	Weapons()->InitializeComponent();
	const TArray<FName>& Chain = Weapons()->GetWeaponBoneChain();
	// Chain[0] and Chain.Last() below are invalid on an empty array, so this has to stop the test.
	ASSERT_FALSE(Chain.IsEmpty());
	const USkeletalMeshComponent* Mesh = Holder->GetMesh();
	EXPECT_EQ(Chain[0], Mesh->GetSocketBoneName(FirearmsTest::HandSocket));
	EXPECT_TRUE(Mesh->GetParentBone(Chain.Last()).IsNone()) << "up to the root";

	Weapons()->OnBoneDestruction(TEXT("NoSuchBone"), EBoneRemovalActionType());
	EXPECT_EQ(Weapons()->GetCurrentWeapon(), Rifle);
	// The last entry is the root, the bone furthest from the hand, so the drop does not depend on
	// losing the hand bone itself.
	Weapons()->OnBoneDestruction(Chain.Last(), EBoneRemovalActionType());
	EXPECT_EQ(Weapons()->GetCurrentWeapon(), nullptr);
	EXPECT_NE(Weapons()->GetDroppedItem(), nullptr);

	// Death: the drop waits TimeToTriggerDropWeapon.
	AFirearmsTestAIRifle* Second = GiveRifle<AFirearmsTestAIRifle>(Weapons());
	ASSERT_NE(Second, nullptr);
	Weapons()->TimeToTriggerDropWeapon = 0.5f;
	Holder->Health->OnDeath.Broadcast(Holder);
	// Checked on both sides of the 0.5 s delay: at 0.4 s the rifle is still held, at 0.6 s it is
	// gone.
	World->AdvanceSeconds(0.4);
	EXPECT_EQ(Weapons()->GetCurrentWeapon(), Second);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Weapons()->GetCurrentWeapon(), nullptr);
}

TEST_F(FAIWeaponComponentTest, TwoBurstRiflesSynchroniseAndGoThroughTheCycle)
{
	// A second weapon component on the same pawn, since each component holds one current weapon.
	UAIWeaponComponent* Other = NewObject<UAIWeaponComponent>(Holder);
	Other->WeaponAttachPoint = FirearmsTest::HandSocket;
	Other->RegisterComponent();
	AFirearmsTestAIRifle* OtherRifle = GiveRifle<AFirearmsTestAIRifle>(Other);
	ASSERT_NE(OtherRifle, nullptr);
	Rifle->AIWeaponConfig.ShootingTypeEnum = EShootingType::VE_BurstTime;
	Rifle->AIWeaponConfig.WarmUpTime = 0.5f;
	OtherRifle->AIWeaponConfig.ShootingTypeEnum = EShootingType::VE_Automatic;

	auto MakeSync = [&]
	{
		UWeaponsSynchronizationComponent* Sync = NewObject<UWeaponsSynchronizationComponent>(Holder);
		// The list is filled before registration, and the callers read the synchronisation state
		// right after it. A changed shooting type is therefore tested with a new component.
		Sync->SynchronizedWeaponComponents = {Weapons(), Other};
		Sync->RegisterComponent();
		return Sync;
	};
	UWeaponsSynchronizationComponent* Sync = MakeSync();
	EXPECT_FALSE(Sync->IsSynchronizationActive()) << "one burst rifle is not synchronised";
	EXPECT_EQ(Sync->GetRifleByWeaponComponent().FindRef(Other), nullptr);
	Sync->DestroyComponent();

	OtherRifle->AIWeaponConfig.ShootingTypeEnum = EShootingType::VE_BurstTime;
	Sync = MakeSync();
	ASSERT_TRUE(Sync->IsSynchronizationActive());
	EXPECT_EQ(Sync->GetSyncState(), EWeaponSyncState::Idle);
	EXPECT_FLOAT_EQ(Sync->WarmUpTime, 0.5f);
	EXPECT_FLOAT_EQ(Sync->MinBurstTime, 1.f) << "no entry for the difficulty";
	World->Step();
	EXPECT_FLOAT_EQ(Rifle->GetIdleTime(), 0.f) << "the first pause is over at once";

	Sync->RegisterShootingWeapon(Rifle);
	EXPECT_EQ(Sync->GetSyncState(), EWeaponSyncState::Bursting);
	const float Burst = Sync->GetBurstDuration();
	// The lower bound matches the minimum burst of 1 s plus the 0.5 s warm-up.
	EXPECT_GE(Burst, 1.5f);
	EXPECT_LE(Burst, 2.5f);
	Sync->RegisterShootingWeapon(OtherRifle);
	World->Step();
	// The largest finite float serves as "no end": the rifle's own timer cannot run out, and the
	// burst ends when the synchronisation sets the time to 0.
	EXPECT_FLOAT_EQ(OtherRifle->GetBurstTime(), 3.4028235e38f);

	// In the last warm-up's worth of the burst a rifle that is not firing yet waits.
	OtherRifle->ShootingState = ERifleShootingState::Idle;
	Rifle->ShootingState = ERifleShootingState::Shooting;
	// With a burst of 2 s this advances 1.7 s and leaves at most 0.3 s, less than the 0.5 s
	// warm-up, so a rifle starting now could not fire before the burst ends.
	World->AdvanceSeconds(Burst - 0.3);
	ASSERT_EQ(Sync->GetSyncState(), EWeaponSyncState::Bursting);
	EXPECT_FLOAT_EQ(OtherRifle->GetIdleTime(), 3.4028235e38f);
	EXPECT_FLOAT_EQ(Rifle->GetIdleTime(), 0.f) << "already firing";

	// Passes the end of the burst. Both rifles are still registered, so the state is BurstFinished
	// and not yet Idle.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Sync->GetSyncState(), EWeaponSyncState::BurstFinished);
	EXPECT_FLOAT_EQ(Rifle->GetBurstTime(), 0.f);
	// The last rifle to stop ends the cycle (the rifles stop by themselves once their burst is 0).
	Sync->UnregisterShootingWeapon(Rifle);
	Sync->UnregisterShootingWeapon(OtherRifle);
	EXPECT_EQ(Sync->GetShootingWeaponCount(), 0);
	EXPECT_EQ(Sync->GetSyncState(), EWeaponSyncState::Idle);
}
