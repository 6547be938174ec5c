// The AI rifle on an AI pawn under the game's AI controller: damage by difficulty and the holder's
// multiplier, bursts and pauses drawn for the difficulty, the opening that hurts nobody, the reload
// after a drawn number of shooting actions (through the carrier's reload montage or at once), the
// miss count and the exact shot it earns, and the arc search over a wall.

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Components/BoxComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Engine/World.h"
#include "FirearmsTestFixture.h"
#include "Math/UnrealMathUtility.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Firearms/SkarnAerialWeapon.h"
#include "Weapons/Firearms/SkarnTankWeapon.h"
#include "Enemies/SkarnTank.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Weapons/Firearms/Flamethrower.h"
#include "Interaction/FlammableComponent.h"
#include "Weapons/Damage/FireDamageType.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/ALSWeaponAnimations.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DataTable.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "Core/DataTableStore.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Weapons/Firearms/AutoTargetingRocketLauncher.h"

namespace AIRifleTestsPrivate
{
// Gives each test an AI holder with a controller and a rifle already in hand, and a wall in the
// rifle's line of fire. The rifle's own tick is off, so time passes for it only through Run or
// direct calls.
class FAIRifleTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// A failed ASSERT in the base SetUp returns only from that function, so the failure has to
		// be asked for here before World is used.
		if (HasFatalFailure())
		{
			return;
		}
		// Tests change the difficulty freely; TearDown puts this level back so that it does not
		// carry over into the next test.
		SavedDifficulty = AMyGameState::GetDifficultyLevel();
		Holder = World->Spawn<AFirearmsTestAIHolder>(AFirearmsTestAIHolder::StaticClass(), FTransform(FVector(0.0, 2000.0, 100.0)));
		ASSERT_NE(Holder, nullptr);
		AI = Cast<ABaseAIController>(Holder->GetController());
		ASSERT_NE(AI, nullptr);
		Rifle = GiveRifle<AFirearmsTestAIRifle>(Holder->Weapons);
		ASSERT_NE(Rifle, nullptr);
		ASSERT_EQ(Holder->Weapons->GetCurrentWeapon(), Rifle);
		// World->Step would otherwise tick the rifle as well, and it would live through more time
		// than Run gives it.
		Rifle->SetActorTickEnabled(false);
		// Placed from the muzzle, and so only after the rifle is in the holder's hands: 620 units
		// ahead along X.
		Wall = SpawnWall(Rifle->GetMuzzleLocation() + FVector(620.0, 0.0, 0.0));
	}

	void TearDown() override
	{
		if (GameState)
		{
			GameState->SetDifficultyLevel(SavedDifficulty);
		}
		FFirearmsTest::TearDown();
	}

	FAIRifleParameters& Config() { return Rifle->AIWeaponConfig; }

	// Equal minimum and maximum leave the draw no room, so the tests can expect exact burst and
	// pause times.
	void SetEntry(EGameDifficultyLevel Level, int32 Damage, float Burst, float Idle)
	{
		FAIDifficultyParameters& Entry = Config().AIDifficultySettings.FindOrAdd(Level);
		Entry.AIHitDamage = Damage;
		Entry.AIMinBurstTime = Entry.AIMaxBurstTime = Burst;
		Entry.AIMinIdleTime = Entry.AIMaxIdleTime = Idle;
	}

	// The rifle is its own clock; every tick is also a frame, so traces come back.
	void Run(float DeltaTime, int32 Times)
	{
		for (int32 Index = 0; Index < Times; ++Index)
		{
			Rifle->Tick(DeltaTime);
			World->Step(1);
		}
	}

	float DamageTaken(const AFirearmsTestWall& Taker) const
	{
		float Sum = 0.f;
		for (const FFirearmsDamageTaken& Each : Taker.Taken)
		{
			Sum += Each.Damage;
		}
		return Sum;
	}

	// Builds a hit by hand for ProcessHit, with only the actor and the place filled in; there is
	// no component or normal in it.
	FHitResult HitOn(AActor* Actor) const
	{
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.HitObjectHandle = FActorInstanceHandle(Actor);
		Hit.Location = Hit.ImpactPoint = Actor ? Actor->GetActorLocation() : FVector::ZeroVector;
		return Hit;
	}

	EGameDifficultyLevel SavedDifficulty = EGameDifficultyLevel::VE_Easy;
	AFirearmsTestAIHolder* Holder = nullptr;
	ABaseAIController* AI = nullptr;
	AFirearmsTestAIRifle* Rifle = nullptr;
	AFirearmsTestWall* Wall = nullptr;
};
} // namespace AIRifleTestsPrivate

using namespace AIRifleTestsPrivate;

TEST_F(FAIRifleTest, DamageComesFromTheDifficultyEntryTimesTheHoldersMultiplier)
{
	// A decoy: none of the cases expects 50, so any use of the row's own damage would show.
	Config().HitDamage = 50;
	SetEntry(EGameDifficultyLevel::VE_Hard, 7, 1.f, 1.f);
	struct FCase
	{
		const TCHAR* Name;
		EGameDifficultyLevel Level;
		float Multiplier;
		float Hit;
		float Radial;
	};
	// In the second case 7 x 1.5 = 10.5 is rounded to 11 for a direct hit, while the radial damage
	// stays at 7 because the holder's multiplier does not enter it.
	const FCase Cases[] = {
		{TEXT("the entry"), EGameDifficultyLevel::VE_Hard, 1.f, 7.f, 7.f},
		{TEXT("the entry, multiplied and rounded"), EGameDifficultyLevel::VE_Hard, 1.5f, 11.f, 7.f},
		{TEXT("no entry for the difficulty: 1, never the row's own damage"), EGameDifficultyLevel::VE_Easy, 1.f, 1.f, 1.f},
		{TEXT("no entry, multiplied"), EGameDifficultyLevel::VE_Easy, 3.f, 3.f, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		GameState->SetDifficultyLevel(Case.Level);
		Holder->Weapons->DamageDealtMultiplier = Case.Multiplier;
		EXPECT_FLOAT_EQ(Rifle->GetHitDamage(true), Case.Hit) << Case.Name;
		EXPECT_FLOAT_EQ(Rifle->GetHitDamage(false), Case.Hit) << Case.Name << " (skills do not count)";
		EXPECT_FLOAT_EQ(Rifle->GetRadialDamage(), Case.Radial) << Case.Name;
	}

	// A real shot hurts the wall by that much once the opening is over.
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Hard);
	Holder->Weapons->DamageDealtMultiplier = 2.f;
	Config().ShootingTypeEnum = EShootingType::VE_Automatic;
	Config().NoDamageShootingTime = 0.f;
	// One shot a second: the 0.3 s run below has room for the first shot only, so the wall must be
	// hit exactly once.
	Config().RateOfFire = 60;
	Rifle->StartShooting();
	Run(0.1f, 3);
	ASSERT_EQ(Wall->Taken.Num(), 1);
	// The entry's 7 times the holder's 2.
	EXPECT_FLOAT_EQ(Wall->Taken[0].Damage, 14.f);
}

// BeginShooting draws the burst and ResetShootingState the pause after it, so the two are called
// in turn. NoDamageShootingTime is a share of the burst for burst weapons but plain seconds for
// automatic ones.
TEST_F(FAIRifleTest, BurstsAndPausesAreDrawnForTheDifficultyWithTwoSecondsWithoutAnEntry)
{
	Config().ShootingTypeEnum = EShootingType::VE_BurstTime;
	Config().NoDamageShootingTime = 0.25f;
	FAIDifficultyParameters& Entry = Config().AIDifficultySettings.FindOrAdd(EGameDifficultyLevel::VE_Medium);
	Entry.AIMinBurstTime = 1.f;
	Entry.AIMaxBurstTime = 3.f;
	Entry.AIMinIdleTime = 0.5f;
	Entry.AIMaxIdleTime = 0.75f;
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Medium);
	for (int32 Seed = 1; Seed <= 20; ++Seed)
	{
		// Seeds the engine's global generator, so each round draws the same values on every run.
		FMath::RandInit(Seed * 997);
		Rifle->BeginShooting();
		const float Burst = Rifle->GetBurstTime();
		EXPECT_GE(Burst, 1.f) << Seed;
		EXPECT_LE(Burst, 3.f) << Seed;
		EXPECT_FLOAT_EQ(Rifle->NoDamageTime, Burst * 0.25f) << "a quarter of the burst, seed " << Seed;
		Rifle->ResetShootingState();
		EXPECT_GE(Rifle->GetIdleTime(), 0.5f) << Seed;
		EXPECT_LE(Rifle->GetIdleTime(), 0.75f) << Seed;
	}
	// Only medium has been given an entry above. Easy falls back to 2 s for both times, and its
	// opening is 2 x 0.25 = 0.5 s.
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Easy);
	Rifle->BeginShooting();
	EXPECT_FLOAT_EQ(Rifle->GetBurstTime(), 2.f);
	EXPECT_FLOAT_EQ(Rifle->NoDamageTime, 0.5f);
	Rifle->ResetShootingState();
	EXPECT_FLOAT_EQ(Rifle->GetIdleTime(), 2.f);

	// Automatic weapons open for the configured seconds; manual ones keep what they had.
	Config().ShootingTypeEnum = EShootingType::VE_Automatic;
	Rifle->BeginShooting();
	EXPECT_FLOAT_EQ(Rifle->NoDamageTime, 0.25f);
	Rifle->ResetShootingState();
	Config().ShootingTypeEnum = EShootingType::VE_Manual;
	// A value different from the configured 0.25, so it is plain that BeginShooting leaves it
	// alone for a manual weapon.
	Rifle->NoDamageTime = 0.125f;
	Rifle->BeginShooting();
	EXPECT_FLOAT_EQ(Rifle->NoDamageTime, 0.125f);
}

TEST_F(FAIRifleTest, NoShotOfTheOpeningHurtsAnybody)
{
	// A burst of 1.5 s opens with 0.3 s without damage.
	Config().ShootingTypeEnum = EShootingType::VE_BurstTime;
	Config().NoDamageShootingTime = 0.2f;
	// A shot every 0.05 s, the same as the step of Run below, so the opening is full of shots that
	// could have hurt the wall.
	Config().RateOfFire = 1200;
	SetEntry(AMyGameState::GetDifficultyLevel(), 5, 1.5f, 1.f);
	Rifle->TimeSinceShootingEnded = -1.f;
	Rifle->StartShooting();
	// If the burst had not begun at once, the untouched wall below would prove nothing.
	ASSERT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	ASSERT_FLOAT_EQ(Rifle->NoDamageTime, 0.3f);
	// Six steps of 0.05 s reach exactly the 0.3 s of the opening (1.5 x 0.2); the four after them
	// go on to 0.5 s, still inside the burst.
	Run(0.05f, 6);
	EXPECT_EQ(Wall->Taken.Num(), 0) << "0.3 s into the burst";
	Run(0.05f, 4);
	EXPECT_GT(Wall->Taken.Num(), 0) << "the opening is over";
}

TEST_F(FAIRifleTest, TheReloadComesAfterTheDrawnNumberOfShootingActions)
{
	// The budget is the integer part of a draw in [3, 5]: 3 or 4.
	TSet<int32> Budgets;
	for (int32 Seed = 1; Seed <= 40; ++Seed)
	{
		// Seeds far apart: the generator's first draws of neighbouring seeds lie close together.
		FMath::RandInit(Seed * 997);
		// Taking a weapon component draws a new budget, so calling it again with the same holder
		// is a cheap way to collect draws.
		Rifle->AssignWeaponComponent(Holder->Weapons);
		Budgets.Add(Rifle->GetShootingActionsToReload());
	}
	EXPECT_EQ(Budgets.Num(), 2);
	EXPECT_TRUE(Budgets.Contains(3) && Budgets.Contains(4));

	const int32 Budget = Rifle->GetShootingActionsToReload();
	// With a budget of 3, three finished actions do not yet ask for a reload; the fourth, after
	// the loop, does.
	for (int32 Action = 1; Action <= Budget; ++Action)
	{
		Rifle->ResetShootingState();
		EXPECT_FALSE(Rifle->ShouldReload()) << "after " << Action << " actions";
	}
	Rifle->ResetShootingState();
	ASSERT_TRUE(Rifle->ShouldReload()) << "once the count exceeds the budget";

	// Without a locomotion row the carrier's reload montage plays; its end finishes the reload.
	Rifle->StartReload();
	EXPECT_TRUE(Rifle->bIsReloading);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Reloading);
	// Starting the reload sets the count back to 0, so the rifle does not ask for another while
	// this one runs.
	EXPECT_FALSE(Rifle->ShouldReload());
	EXPECT_EQ(Rifle->GetShootingActionCount(), 0);
	ASSERT_NE(Rifle->GetReloadMontage(), nullptr);
	EXPECT_EQ(Rifle->GetReloadMontage(), Rifle->ReloadAnim.Pawn3P.Get());
	ASSERT_EQ(Rifle->Reloading.Num(), 1);
	// Each notification leaves one pair; its first value is true when a reload starts and false
	// when it ends.
	EXPECT_EQ(Rifle->Reloading[0], (TPair<bool, bool>(true, false)));
	const int32 ClipBefore = Rifle->CurrentAmmoInClip;
	World->AdvanceSeconds(FirearmsTest::ReloadLength * 0.5);
	EXPECT_TRUE(Rifle->bIsReloading) << "half-way";
	// The second half of the montage and a little more, so that its end has surely been handled.
	World->AdvanceSeconds(FirearmsTest::ReloadLength * 0.5 + 0.2);
	EXPECT_FALSE(Rifle->bIsReloading);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
	EXPECT_EQ(Rifle->GetReloadMontage(), nullptr);
	EXPECT_EQ(Rifle->CurrentAmmoInClip, ClipBefore) << "rounds are not counted";
	ASSERT_EQ(Rifle->Reloading.Num(), 2);
	EXPECT_EQ(Rifle->Reloading[1], (TPair<bool, bool>(false, false)));

	// Without any reload animation the reload is over at once.
	Rifle->ReloadAnim = FWeaponAnim();
	Rifle->StartReload();
	EXPECT_FALSE(Rifle->bIsReloading);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
	// Two entries came from the reload before; this one adds a single entry, because it never
	// really started.
	EXPECT_EQ(Rifle->Reloading.Num(), 3) << "only the end is told";
}

// The count goes up with each counted hit that does not damage the target, and goes back to 0 with
// one that does. ShootRay compares it with the limit when it fires.
TEST_F(FAIRifleTest, MissesAreCountedAndTooManyEarnAnExactShotAHitOnTheTargetResetsThem)
{
	AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(2000.0, 2000.0, 100.0)));
	ASSERT_NE(Target, nullptr);
	AI->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
	ASSERT_EQ(AI->AITargetsComponent->GetTargetCharacter(), Target);
	const FVector Along = FVector(1.0, 0.0, 0.0);
	struct FStep
	{
		const TCHAR* Name;
		AActor* Hit;
		bool bApplyDamage;
		bool bCounted;
		int32 Missed;
	};
	// The count runs on from row to row, so each expected number depends on the rows above it and
	// their order matters.
	const FStep Steps[] = {
		{TEXT("the wall"), Wall, true, true, 1},
		{TEXT("nothing"), nullptr, true, true, 2},
		{TEXT("the target without damage"), Target, false, true, 3},
		{TEXT("a shot that is not counted"), Wall, true, false, 3},
		{TEXT("the target"), Target, true, true, 0},
		{TEXT("the wall again"), Wall, true, true, 1},
	};
	for (const FStep& Step : Steps)
	{
		Rifle->ProcessHit(Step.Hit ? HitOn(Step.Hit) : FHitResult(), Along, Step.bApplyDamage, Step.bCounted, false, false);
		EXPECT_EQ(Rifle->GetMissedShotsInARow(), Step.Missed) << Step.Name;
	}

	// With at most 2 in a row, the fourth shot after three misses goes exactly where the rifle aims.
	Config().MaxMissedShotsInARow = 2;
	Config().bUseSpread = true;
	// A wide spread, so that a direction equal to the aim can hardly come about by chance.
	Config().SpreadMinBase = Config().SpreadMaxBase = 15.f;
	Config().SpreadClamp = 20.f;
	Rifle->UpdateSpread(0.1f);
	// One miss is left over from the last step; these two make it 3, over the limit of 2.
	for (int32 Shot = 0; Shot < 2; ++Shot)
	{
		Rifle->ProcessHit(HitOn(Wall), Along, true, true, false, false);
	}
	ASSERT_EQ(Rifle->GetMissedShotsInARow(), 3);
	Rifle->ShootRay();
	// The count is cleared as the exact shot is fired, before its trace has come back.
	EXPECT_EQ(Rifle->GetMissedShotsInARow(), 0);
	EXPECT_TRUE(Rifle->TraceDirection.Equals(Rifle->GetAimDirection(), 1e-6)) << "no spread";
	// Gives the exact shot's trace time to return. The count is 1 after the next miss fed in by
	// hand, so that shot added none of its own.
	World->Step(2);
	Rifle->ProcessHit(HitOn(Wall), Along, true, true, false, false);
	Rifle->ShootRay();
	EXPECT_EQ(Rifle->GetMissedShotsInARow(), 1) << "one miss earns nothing";
}

// The modifier is added to the configured limit of 2, with X, Y, Z and W standing for easy,
// medium, hard and very hard. An entry for the rifle's own class comes before one for a parent
// class.
TEST_F(FAIRifleTest, TheGamesModifierForTheWeaponClassAndDifficultyShiftsTheMissLimit)
{
	Config().MaxMissedShotsInARow = 2;
	TMap<TSoftClassPtr<AWeapon>, FUstructIntVector4>& Modifiers = GameState->DifficultyModifiers.MaxMissedShotsInARowModifiers;
	// A copy of the whole map, put back at the end because the game state's own map is changed in
	// place.
	const TMap<TSoftClassPtr<AWeapon>, FUstructIntVector4> Saved = Modifiers;
	FUstructIntVector4 Own;
	Own.X = 0;
	Own.Y = 1;
	Own.Z = 3;
	Own.W = -2;
	FUstructIntVector4 Parents;
	Parents.X = Parents.Y = Parents.Z = Parents.W = 5;
	Modifiers.Add(TSoftClassPtr<AWeapon>(AAIRifle::StaticClass()), Parents);

	struct FCase
	{
		const TCHAR* Name;
		bool bOwnEntry;
		EGameDifficultyLevel Level;
		int32 Limit;
	};
	// The first case must stay first: it needs the map without the class's own entry, which the
	// later cases add and leave there. The limits are 2 + 5 = 7 from the parent, then 2 + 0, 2 +
	// 1, 2 + 3 and 2 - 2 from the own entry.
	const FCase Cases[] = {
		{TEXT("a parent class's entry when the class has none"), false, EGameDifficultyLevel::VE_Medium, 7},
		{TEXT("the class's own entry first: easy"), true, EGameDifficultyLevel::VE_Easy, 2},
		{TEXT("medium"), true, EGameDifficultyLevel::VE_Medium, 3},
		{TEXT("hard"), true, EGameDifficultyLevel::VE_Hard, 5},
		{TEXT("very hard: down to no exact shots"), true, EGameDifficultyLevel::VE_VeryHard, 0},
		{TEXT("the new game plus has no component"), true, EGameDifficultyLevel::VE_NGP, 2},
	};
	for (const FCase& Case : Cases)
	{
		if (Case.bOwnEntry)
		{
			Modifiers.Add(TSoftClassPtr<AWeapon>(Rifle->GetClass()), Own);
		}
		GameState->SetDifficultyLevel(Case.Level);
		EXPECT_EQ(Rifle->GetMaxMissedShotsInARow(), Case.Limit) << Case.Name;
	}

	// Read at the shot: on hard three misses are not yet too many; on medium they are.
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Hard);
	const FVector Along(1.0, 0.0, 0.0);
	for (int32 Shot = 0; Shot < 4; ++Shot)
	{
		Rifle->ProcessHit(HitOn(Wall), Along, true, true, false, false);
	}
	ASSERT_EQ(Rifle->GetMissedShotsInARow(), 4);
	// Four misses are within the limit of 5, so this is an ordinary shot and the count is left as
	// it is.
	Rifle->ShootRay();
	EXPECT_EQ(Rifle->GetMissedShotsInARow(), 4) << "the limit is 5 on hard";
	World->Step(2);
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Medium);
	Rifle->ShootRay();
	EXPECT_EQ(Rifle->GetMissedShotsInARow(), 0) << "over 3 on medium: exact";
	World->Step(2);
	Modifiers = Saved;
}

TEST_F(FAIRifleTest, TheSpreadIsScaledByTheTuningAndClamped)
{
	Config().bUseSpread = true;
	Config().SpreadMinBase = Config().SpreadMaxBase = 6.f;
	// A clamp far out of the way, so that the first reading is the unscaled and unclamped spread.
	Config().SpreadClamp = 100.f;
	Rifle->UpdateSpread(0.f);
	const float Base = Rifle->GetCurrentSpread();
	ASSERT_GT(Base, 0.f);
	Config().SpreadClamp = Base * 2.f;
	const float Multipliers[] = {0.5f, 1.f, 3.f};
	// With the clamp at twice the base, the factor 3 is cut to 2 while 0.5 and 1 pass through.
	const float Expected[] = {Base * 0.5f, Base, Base * 2.f};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Holder->AI->AIParams.SpreadAimingMultiplayer = Multipliers[Index];
		Rifle->UpdateSpread(0.f);
		EXPECT_NEAR(Rifle->GetCurrentSpread(), Expected[Index], 1e-4) << Multipliers[Index];
	}
}

// The search tries one pitch a second from 0 to 30 in steps of 5, seven tries in all, then begins
// again at 0 until the time-out.
TEST_F(FAIRifleTest, TheArcSearchRaisesThePitchInStepsStartsOverAndGivesUpAtItsTimeOut)
{
	// A wall high enough that no arc up to 30 degrees clears it within the predicted second.
	Wall->Box->SetBoxExtent(FVector(20.0, 2000.0, 5000.0), true);
	Config().ProjectileActorClass = AFirearmsTestProjectile::StaticClass();
	Config().ArcAngleIncrement = 5.f;
	Config().MaxArcAngle = 30.f;
	Config().FindingArcInterval = 1.f;
	Config().FindingArcTimeOut = 9.5f;
	Rifle->StartFindingArc();
	ASSERT_TRUE(Rifle->IsFindingArc());
	// Read half-way between the tries.
	TArray<float> Tried;
	World->AdvanceSeconds(0.5);
	for (int32 Second = 0; Second < 9; ++Second)
	{
		// Read at 0.5 s, 1.5 s and so on up to 8.5 s, well away from the moments at which the
		// pitch changes.
		Tried.Add(Rifle->GetCurrentArcAngle());
		World->AdvanceSeconds(1.0);
	}
	EXPECT_EQ(Tried, (TArray<float>{0.f, 5.f, 10.f, 15.f, 20.f, 25.f, 30.f, 0.f, 5.f}));
	EXPECT_FALSE(Rifle->IsArcFound());
	// The loop has ended at 9.5 s, right on the time-out; the extra 0.2 s makes sure it has
	// passed.
	World->AdvanceSeconds(0.2);
	EXPECT_FALSE(Rifle->IsFindingArc()) << "the time-out ends the search";
	EXPECT_TRUE(Rifle->Arcs.IsEmpty());

	// Nothing in the way: the first try is clear, reported with its pitch, and the search ends.
	Wall->Destroy();
	Rifle->StartFindingArc();
	World->AdvanceSeconds(1.1);
	EXPECT_TRUE(Rifle->IsArcFound());
	// The search before stopped at a pitch of 5, so a 0 here also shows that a new search starts
	// from the beginning.
	EXPECT_EQ(Rifle->Arcs, (TArray<float>{0.f}));
	EXPECT_FALSE(Rifle->IsFindingArc());
}

// At 600 rounds a minute a bullet takes 0.1 s, so the burst time times 10 is the number of bullets
// drawn.
TEST_F(FAIRifleTest, TheFlyingMachinesGunDrawsABurstThenAPauseOncePerCycleAndAnEmptyRangeFiresTheMinimum)
{
	ASkarnAerialWeapon* Gun = World->Spawn<ASkarnAerialWeapon>(ASkarnAerialWeapon::StaticClass(), FTransform(FVector(0.0, -2000.0, 100.0)));
	ASSERT_NE(Gun, nullptr);
	Gun->AIWeaponConfig.RateOfFire = 600;
	TSet<int32> Bullets;
	for (int32 Cycle = 0; Cycle < 200; ++Cycle)
	{
		// The calls follow a cycle, burst first and pause after it. Asking twice must give the
		// same value, yet a new burst must be drawn in the next cycle or the set below would never
		// fill.
		const float Burst = Gun->GetBurstTime();
		EXPECT_FLOAT_EQ(Gun->GetBurstTime(), Burst) << "kept for the cycle";
		Bullets.Add(FMath::RoundToInt(Burst * 10.f));
		const float Pause = Gun->GetIdleTime();
		EXPECT_GE(Pause, 1.f);
		EXPECT_LE(Pause, 5.f);
		EXPECT_FLOAT_EQ(Gun->GetIdleTime(), Pause) << "kept for the cycle";
	}
	// 1 to 9 bullets: the maximum is excluded.
	EXPECT_EQ(Bullets.Num(), 9);
	for (int32 Count = 1; Count <= 9; ++Count)
	{
		EXPECT_TRUE(Bullets.Contains(Count)) << Count;
	}

	struct FCase
	{
		int32 Min;
		int32 Max;
	};
	for (const FCase& Case : {FCase{4, 4}, FCase{6, 2}})
	{
		// A new gun for each case, since a burst once drawn is kept. The expected times are 4 x
		// 0.1 = 0.4 s for the equal bounds and 6 x 0.1 = 0.6 s for the reversed ones.
		ASkarnAerialWeapon* Empty = World->Spawn<ASkarnAerialWeapon>(ASkarnAerialWeapon::StaticClass(), FTransform(FVector(0.0, -2500.0, 100.0)));
		Empty->AIWeaponConfig.RateOfFire = 600;
		Empty->MinBulletsPerAttack = Case.Min;
		Empty->MaxBulletsPerAttack = Case.Max;
		EXPECT_FLOAT_EQ(Empty->GetBurstTime(), Case.Min * 0.1f) << Case.Min << ".." << Case.Max;
	}
}

TEST_F(FAIRifleTest, AMultiBarrelWeaponFiresItsBarrelsInTurnFromARandomOne)
{
	TSet<int32> Starts;
	for (int32 Seed = 1; Seed <= 12; ++Seed)
	{
		// The first barrel is drawn while the gun is set up, so the seed has to be set before the
		// spawn.
		FMath::RandInit(Seed * 997);
		AFirearmsTestMultimuzzle* Gun = World->Spawn<AFirearmsTestMultimuzzle>(AFirearmsTestMultimuzzle::StaticClass(), FTransform(FVector(0.0, -2000.0, 100.0)));
		ASSERT_NE(Gun, nullptr);
		ASSERT_EQ(Gun->MuzzlesPSCs.Num(), 3);
		const int32 Start = Gun->CurrentMuzzleIndex;
		Starts.Add(Start);
		for (int32 Shot = 0; Shot < 4; ++Shot)
		{
			// The barrel is checked before the shot because Shoot moves on to the next one.
			// Starting from 2, the four shots use 2, 0, 1 and 2, which also covers the wrap.
			EXPECT_EQ(Gun->MuzzleAttachPoint, Gun->MuzzleAttachPoints[(Start + Shot) % 3]) << "seed " << Seed << ", shot " << Shot;
			Gun->Shoot();
		}
		// With a fake projectile class the fake shots turn the barrels instead.
		Gun->AIWeaponConfig.FakeProjectileClass = AFirearmsTestProjectile::StaticClass();
		const int32 Before = Gun->CurrentMuzzleIndex;
		Gun->Shoot();
		EXPECT_EQ(Gun->CurrentMuzzleIndex, Before);
		Gun->Destroy();
	}
	EXPECT_EQ(Starts.Num(), 3) << "every barrel may come first";
}

// ApplyFlameDamage is called directly, so the test is about its trace to the given actor and not
// about which actors the flames overlap.
TEST_F(FAIRifleTest, FlamesBurnWhatTheyReachAndNotWhatHidesBehindAnotherActor)
{
	AFlamethrower* Flamer = World->Spawn<AFlamethrower>(AFlamethrower::StaticClass(), FTransform(FVector(0.0, -3000.0, 100.0)));
	ASSERT_NE(Flamer, nullptr);
	Flamer->AIWeaponConfig.AIDifficultySettings.FindOrAdd(AMyGameState::GetDifficultyLevel()).AIHitDamage = 9;
	const FVector From = Flamer->GetAimOrigin();
	AFirearmsTestTarget* Open = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(From + FVector(300.0, 0.0, 0.0)));
	// Off to the side along Y, while the open target is ahead along X, so neither target can
	// shield the other.
	AFirearmsTestTarget* Hidden = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(From + FVector(0.0, 400.0, 0.0)));
	AFirearmsTestWall* Cover = SpawnWall(From + FVector(0.0, 200.0, 0.0));
	// The fixture's wall stands across the X direction; this one is turned a quarter to stand
	// across Y, between the flames and the hidden target.
	Cover->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	ASSERT_TRUE(Open && Hidden && Cover);
	UFlammableComponent* Fuel = NewObject<UFlammableComponent>(Open);
	Fuel->SetupAttachment(Open->GetRootComponent());
	Fuel->RegisterComponent();
	UFlammableComponent* HiddenFuel = NewObject<UFlammableComponent>(Hidden);
	HiddenFuel->SetupAttachment(Hidden->GetRootComponent());
	HiddenFuel->RegisterComponent();
	// Runs a frame with the new actors and components in place before anything is traced.
	World->Step(1);

	Flamer->ApplyFlameDamage(Open);
	ASSERT_EQ(Open->Taken.Num(), 1);
	EXPECT_FLOAT_EQ(Open->Taken[0].Damage, 9.f);
	EXPECT_EQ(Open->Taken[0].Causer.Get(), Flamer);
	EXPECT_TRUE(Fuel->IsOnFire());
	EXPECT_EQ(Fuel->GetDirectInstigator(), Flamer);

	Flamer->ApplyFlameDamage(Hidden);
	EXPECT_TRUE(Hidden->Taken.IsEmpty()) << "the wall stands in the way";
	EXPECT_FALSE(HiddenFuel->IsOnFire());
	EXPECT_TRUE(Cover->Taken.IsEmpty()) << "only the aimed-at actor is burnt by its own trace";
}

TEST_F(FAIRifleTest, TheTrackedMachinesGunFiresItsTwoBarrelsInTurn)
{
	ASkarnTankWeapon* Gun = World->Spawn<ASkarnTankWeapon>(ASkarnTankWeapon::StaticClass(), FTransform(FVector(0.0, -2000.0, 100.0)));
	ASSERT_NE(Gun, nullptr);
	EXPECT_TRUE(Gun->bHasPerfectAim);
	EXPECT_FALSE(Gun->bLeftGun);
	// The index starts at the second barrel because Shoot switches before it fires: the first shot
	// turns 2 into 1 and so leaves from TurretMuzzle1.
	EXPECT_EQ(Gun->MuzzleIndex, 2);
	Gun->MuzzleSocketBase = TEXT("TurretMuzzle");
	TArray<FName> Sockets;
	for (int32 Shot = 0; Shot < 4; ++Shot)
	{
		Gun->Shoot();
		Sockets.Add(Gun->MuzzleAttachPoint);
	}
	EXPECT_EQ(Sockets, (TArray<FName>{TEXT("TurretMuzzle1"), TEXT("TurretMuzzle2"), TEXT("TurretMuzzle1"), TEXT("TurretMuzzle2")}));
	// With a fake projectile class only the fake shots switch.
	Gun->AIWeaponConfig.FakeProjectileClass = AFirearmsTestProjectile::StaticClass();
	Gun->Shoot();
	// The fourth shot left the gun at barrel 2; had this one switched, the name would end in 1.
	EXPECT_EQ(Gun->MuzzleAttachPoint, FName(TEXT("TurretMuzzle2")));
}

// Both guns are drawn through their own weapon components on one tank, then their look-ats are
// given different points, so that a gun following the wrong one is noticed.
TEST_F(FAIRifleTest, TheTrackedMachinesGunsAimWhereTheirOwnLookAtsLookWithoutPerfectAim)
{
	ASkarnTank* Tank = World->Spawn<ASkarnTank>(ASkarnTank::StaticClass(), FTransform(FVector(0.0, -3000.0, 100.0)));
	ASSERT_NE(Tank, nullptr);
	EXPECT_EQ(Tank->LeftWeaponComponent->GetAssociatedLookAtComponent(), Tank->LGunLookAtComponent);
	EXPECT_EQ(Tank->RightWeaponComponent->GetAssociatedLookAtComponent(), Tank->RGunLookAtComponent);

	// Each gun is drawn by its own component; drawing gives it its barrels' base name.
	auto Draw = [&](UAIWeaponComponent* Holder, bool bLeft)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Tank;
		ASkarnTankWeapon* Gun = World->Spawn<ASkarnTankWeapon>(ASkarnTankWeapon::StaticClass(), Tank->GetActorTransform(), Parameters);
		Gun->bLeftGun = bLeft;
		// Set before the gun is drawn, because drawing takes this name over as MuzzleSocketBase,
		// to which the barrel's number is then added.
		Gun->MuzzleAttachPoint = bLeft ? TEXT("LeftPlasma") : TEXT("RightPlasma");
		Gun->AssignWeaponComponent(Holder);
		Holder->SwitchWeaponTo(Gun);
		// The gun becomes the current weapon only when the equip time is over; the 0.1 s is a
		// margin.
		World->AdvanceSeconds(FirearmsTest::EquipLength + 0.1);
		Gun->SetActorTickEnabled(false);
		return Gun;
	};
	ASkarnTankWeapon* Left = Draw(Tank->LeftWeaponComponent, true);
	ASkarnTankWeapon* Right = Draw(Tank->RightWeaponComponent, false);
	ASSERT_EQ(Tank->LeftWeaponComponent->GetCurrentWeapon(), Left);
	EXPECT_EQ(Left->MuzzleSocketBase, FName(TEXT("LeftPlasma")));
	EXPECT_EQ(Right->MuzzleSocketBase, FName(TEXT("RightPlasma")));
	Left->Shoot();
	EXPECT_EQ(Left->MuzzleAttachPoint, FName(TEXT("LeftPlasma1")));

	// The two points differ in side and in height, so the two directions are clearly apart.
	const FVector LeftPoint = Tank->GetActorLocation() + FVector(2000.0, 300.0, 0.0);
	const FVector RightPoint = Tank->GetActorLocation() + FVector(2000.0, -300.0, 400.0);
	Tank->LGunLookAtComponent->LookAtLocation(LeftPoint, true);
	Tank->RGunLookAtComponent->LookAtLocation(RightPoint, true);
	// Measured from the look-at's own eye point, not from the gun's muzzle, as that is the
	// direction the gun has to take over.
	const FVector LeftLook = (LeftPoint - Tank->LGunLookAtComponent->GetEyePoint()).GetSafeNormal();
	const FVector RightLook = (RightPoint - Tank->RGunLookAtComponent->GetEyePoint()).GetSafeNormal();

	// Perfect aim wins; without it each gun follows its own look-at, not the other's.
	EXPECT_TRUE(Left->GetAimDirection().Equals(Left->GetPerfectAimDirection(), 1e-4));
	Left->bHasPerfectAim = false;
	Right->bHasPerfectAim = false;
	EXPECT_TRUE(Left->GetAimDirection().Equals(LeftLook, 1e-3)) << *Left->GetAimDirection().ToString();
	EXPECT_TRUE(Right->GetAimDirection().Equals(RightLook, 1e-3)) << *Right->GetAimDirection().ToString();

	// The side flag alone picks the look-at.
	Right->bLeftGun = true;
	EXPECT_TRUE(Right->GetAimDirection().Equals(LeftLook, 1e-3));
}

// The fire is taken through its whole life by hand-fed ticks: pulses, spread, going out. A second
// part covers the settings that switch one of these off.
TEST_F(FAIRifleTest, ALitFlammableBurnsItsOwnerInPulsesSpreadsAfterItsDelayAndBurnsOut)
{
	const FVector At(0.0, -5000.0, 100.0);
	auto Flammable = [&](const FVector& Location)
	{
		AFirearmsTestTarget* Owner = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(Location));
		UFlammableComponent* Fuel = NewObject<UFlammableComponent>(Owner);
		Fuel->SetupAttachment(Owner->GetRootComponent());
		Fuel->SetSphereRadius(150.f);
		Fuel->RegisterComponent();
		// The world's frames must not add time of their own to the fire; only the Tick helper
		// below does.
		Fuel->SetComponentTickEnabled(false);
		return Fuel;
	};
	UFlammableComponent* Fuel = Flammable(At);
	// With radii of 150 the two spheres overlap at 120 units, while the third, 2000 units away,
	// stays clear until it is moved.
	UFlammableComponent* Near = Flammable(At + FVector(120.0, 0.0, 0.0));
	UFlammableComponent* Later = Flammable(At + FVector(2000.0, 0.0, 0.0));
	AFirearmsTestTarget* Burning = Cast<AFirearmsTestTarget>(Fuel->GetOwner());
	ASSERT_TRUE(Burning && Near && Later);
	EXPECT_FLOAT_EQ(Fuel->FireTime, 5.f);
	EXPECT_FLOAT_EQ(Fuel->SpreadFireDelay, 1.f);
	EXPECT_FLOAT_EQ(Fuel->DamageInterval, 1.f);
	EXPECT_FLOAT_EQ(Fuel->Damage, 10.f);
	EXPECT_TRUE(Fuel->PrimaryComponentTick.bCanEverTick);
	World->Step(1);
	// Shortened so that the three ticks below, 2.5 + 0.6 + 1.0 = 4.1 s, end just past it.
	Fuel->FireTime = 4.f;
	Fuel->TryCatchFire(Rifle, AI);
	ASSERT_TRUE(Fuel->IsOnFire());
	auto Tick = [&](UFlammableComponent* Which, float DeltaTime) { Which->TickComponent(DeltaTime, LEVELTICK_All, nullptr); };

	// A long frame: two pulses at once, half an interval carried over; past the delay it spreads
	// to what overlaps it already.
	Tick(Fuel, 2.5f);
	ASSERT_EQ(Burning->AnyTaken.Num(), 2);
	EXPECT_FLOAT_EQ(Burning->AnyTaken[0].Damage, 10.f);
	EXPECT_TRUE(Burning->AnyTaken[0].DamageType && Burning->AnyTaken[0].DamageType->IsA<UFireDamageType>());
	EXPECT_EQ(Burning->AnyTaken[0].InstigatedBy.Get(), AI);
	EXPECT_EQ(Burning->AnyTaken[0].Causer.Get(), Rifle);
	EXPECT_TRUE(Fuel->IsSpreadingFire());
	EXPECT_TRUE(Near->IsOnFire());
	// The chain of blame splits here: the burning actor is what lit the neighbour, but the
	// controller that began the fire is carried along.
	EXPECT_EQ(Near->GetDirectInstigator(), Burning);
	EXPECT_EQ(Near->GetOriginalInstigatorController(), AI);
	EXPECT_FALSE(Later->IsOnFire());
	// The 0.5 s left over and these 0.6 s make 1.1, enough for a third pulse and 3.1 s of burning
	// in all.
	Tick(Fuel, 0.6f);
	EXPECT_EQ(Burning->AnyTaken.Num(), 3) << "the carried half interval counts";

	// What comes to overlap a spreading fire catches it.
	Later->GetOwner()->SetActorLocation(At + FVector(0.0, 100.0, 0.0));
	// The overlap caused by the move gets a frame to be noticed; the fire itself is not ticked.
	World->Step(1);
	EXPECT_TRUE(Later->IsOnFire());

	// Past its time it goes out, once; a flammable that may burn only once stays out.
	Tick(Fuel, 1.f);
	EXPECT_FALSE(Fuel->IsOnFire());
	EXPECT_FALSE(Fuel->IsSpreadingFire());
	// The carried 0.1 s and this 1.0 s would have made a fourth pulse, so going out comes before
	// the damage.
	EXPECT_EQ(Burning->AnyTaken.Num(), 3) << "no pulse in the frame it goes out";
	// Switched off only after the first fire, which still counts as the one time it may burn.
	Fuel->bCanCatchFireMultipleTimes = false;
	Fuel->TryCatchFire(Rifle, AI);
	EXPECT_FALSE(Fuel->IsOnFire());

	// No time burns for ever; no damage hurts nobody but still spreads; no interval is one pulse a frame.
	struct FCase
	{
		const TCHAR* Name;
		float Damage;
		float Interval;
		int32 Pulses;
	};
	// Each case runs three frames of 100 s. With no interval or a negative one the length of the
	// frame does not matter, so there are 3 pulses.
	const FCase Cases[] = {{TEXT("no damage"), 0.f, 1.f, 0}, {TEXT("no interval"), 5.f, 0.f, 3}, {TEXT("a negative interval"), 5.f, -1.f, 3}};
	for (const FCase& Case : Cases)
	{
		UFlammableComponent* Forever = Flammable(At + FVector(0.0, 3000.0, 0.0));
		AFirearmsTestTarget* Owner = Cast<AFirearmsTestTarget>(Forever->GetOwner());
		Forever->FireTime = 0.f;
		Forever->Damage = Case.Damage;
		Forever->DamageInterval = Case.Interval;
		Forever->TryCatchFire(Rifle, AI);
		for (int32 Frame = 0; Frame < 3; ++Frame)
		{
			Tick(Forever, 100.f);
		}
		EXPECT_TRUE(Forever->IsOnFire()) << Case.Name;
		EXPECT_TRUE(Forever->IsSpreadingFire()) << Case.Name;
		EXPECT_EQ(Owner->AnyTaken.Num(), Case.Pulses) << Case.Name;
		// The next case spawns its flammable at the same place, so this one has to be gone by
		// then.
		Owner->Destroy();
	}
}

// With a locomotion component the rifle no longer plays the montage from ReloadAnim; it waits for
// the one that the locomotion builds from the row's reload set.
TEST_F(FAIRifleTest, ACarrierWithALocomotionRowReloadsThroughItsReloadSet)
{
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Weapons/DT_AIWeaponAnimations"));
	ASSERT_NE(Table, nullptr);
	const FALSWeaponAnimations* Row = Table->FindRow<FALSWeaponAnimations>(TEXT("AIRifle"), TEXT("AIRifleTests"));
	ASSERT_NE(Row, nullptr);
	UAnimSequence* ReloadPose = Row->WeaponReloading.AnimReload.Get();
	ASSERT_NE(ReloadPose, nullptr);
	// The holder stands still throughout, so the standing layer is the one expected in the slot
	// check below.
	EXPECT_EQ(Row->WeaponReloading.StandingAnimationLayer, EAnimationLayerType::Overlay);
	EXPECT_EQ(Row->WeaponReloading.MovingAnimationLayer, EAnimationLayerType::PostOverlay);

	// Created after the rifle was handed over, so the rifle has to find it when the reload starts.
	UALSComponent* Locomotion = NewObject<UALSComponent>(Holder);
	Locomotion->RegisterComponent();
	Locomotion->SelectedWeaponAnimationsRow.DataTable = Table;
	Locomotion->SelectedWeaponAnimationsRow.RowName = TEXT("AIRifle");
	// The reload is played on this instance, so it must be in place before StartReload.
	Holder->GetMesh()->SetAnimInstanceClass(UFriendlyAiAnimInstance::StaticClass());
	UFriendlyAiAnimInstance* Instance = Cast<UFriendlyAiAnimInstance>(Holder->GetMesh()->GetAnimInstance());
	ASSERT_NE(Instance, nullptr);

	Rifle->StartReload();
	EXPECT_TRUE(Rifle->bIsReloading);
	UAnimMontage* Played = Rifle->GetReloadMontage();
	ASSERT_NE(Played, nullptr) << "the montage the locomotion plays is the one waited for";
	EXPECT_NE(Played, Rifle->ReloadAnim.Pawn3P.Get());
	EXPECT_EQ(Played, Instance->GetCurrentActiveMontage());
	EXPECT_TRUE(Instance->IsPlayingSlotAnimation(ReloadPose, UFriendlyAiAnimInstance::OverlaySlotName)) << "standing: the overlay layer";
	EXPECT_FLOAT_EQ(Played->BlendIn.GetBlendTime(), 0.5f);
	EXPECT_FLOAT_EQ(Played->BlendOut.GetBlendTime(), 0.5f);
	ASSERT_EQ(Rifle->Reloading.Num(), 1);
	EXPECT_EQ(Rifle->Reloading[0], (TPair<bool, bool>(true, false)));

	// The reload ends with its own montage.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Rifle->bIsReloading) << "the reload set lasts longer";
	// 2.5 s in all, by which time the reload set and its blend have to be over.
	World->AdvanceSeconds(1.5);
	EXPECT_FALSE(Rifle->bIsReloading);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
	EXPECT_EQ(Rifle->GetReloadMontage(), nullptr);
	ASSERT_EQ(Rifle->Reloading.Num(), 2);
	EXPECT_EQ(Rifle->Reloading[1], (TPair<bool, bool>(false, false)));
}

// Checks the shipped weapon blueprints against the shipped settings table, so a change to either
// asset can fail this test without any change in code.
TEST_F(FAIRifleTest, TheHeavySoldiersRocketPodAndFlamethrowerComeWithTheirRows)
{
	// In place before the weapons are spawned, since their configuration is read right after the
	// spawn.
	GameState->DataTableStore->AIRifleSettings = LoadObject<UDataTable>(nullptr, TEXT("/Game/Core/DT_AIRifleSettings"));
	ASSERT_NE(GameState->DataTableStore->AIRifleSettings, nullptr);
	GameState->SetDifficultyLevel(EGameDifficultyLevel::VE_Medium);

	UClass* PodClass = LoadClass<AAutoTargetingRocketLauncher>(nullptr, TEXT("/Game/Weapons/BP_AIRocketLauncher.BP_AIRocketLauncher_C"));
	ASSERT_NE(PodClass, nullptr);
	AAutoTargetingRocketLauncher* Pod = World->Spawn<AAutoTargetingRocketLauncher>(PodClass, FTransform(FVector(0.0, -6000.0, 100.0)));
	ASSERT_NE(Pod, nullptr);
	EXPECT_EQ(Pod->AIWeaponConfig.DisplayName.ToString(), TEXT("Rocket Pod"));
	EXPECT_EQ(Pod->AIWeaponConfig.ShootingMethodEnum, EShootingMethod::VE_Projectile);
	EXPECT_EQ(Pod->MuzzleAttachPoints.Num(), 4);
	// The barrel in use first is drawn at random, so only membership can be checked.
	EXPECT_TRUE(Pod->MuzzleAttachPoints.Contains(Pod->MuzzleAttachPoint));
	// 120 a minute is one rocket every 0.5 s, and 4 x 0.5 = 2.
	EXPECT_FLOAT_EQ(Pod->GetBurstTime(), 2.f) << "four rockets at 120 a minute";
	EXPECT_FLOAT_EQ(Pod->GetIdleTime(), 6.f);
	// Neither weapon is given to a holder in this test, so no multiplier enters the damage.
	EXPECT_FLOAT_EQ(Pod->GetHitDamage(true), 35.f);
	EXPECT_FALSE(Pod->bHasPerfectAim);

	UClass* FlamerClass = LoadClass<AFlamethrower>(nullptr, TEXT("/Game/Weapons/BP_AIFlamethrower.BP_AIFlamethrower_C"));
	ASSERT_NE(FlamerClass, nullptr);
	AFlamethrower* Flamer = World->Spawn<AFlamethrower>(FlamerClass, FTransform(FVector(0.0, -7000.0, 100.0)));
	ASSERT_NE(Flamer, nullptr);
	EXPECT_EQ(Flamer->AIWeaponConfig.DisplayName.ToString(), TEXT("Flamethrower"));
	EXPECT_FLOAT_EQ(Flamer->GetHitDamage(true), 3.f);
	ASSERT_NE(Flamer->FlameCollision, nullptr);
	EXPECT_NE(Flamer->FlameCollision->GetStaticMesh(), nullptr);

	// Whatever stands in the flames in the open is burnt by a shot.
	World->Step(1);
	AFirearmsTestTarget* Victim = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(Flamer->GetAimOrigin() + FVector(300.0, 0.0, 0.0)));
	ASSERT_NE(Victim, nullptr);
	// A frame with the victim in place before the shot, which goes by what stands in the flame
	// mesh at that moment.
	World->Step(1);
	Flamer->Shoot();
	ASSERT_EQ(Victim->Taken.Num(), 1);
	EXPECT_FLOAT_EQ(Victim->Taken[0].Damage, 3.f);
}
