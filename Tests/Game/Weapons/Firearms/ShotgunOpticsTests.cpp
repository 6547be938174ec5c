// The shotgun and the optics rifle on a real world: the pellet cone drawn from one seed, one shot
// sound a shell, the player's ammunition (none for an AI's shotgun), the shell reload to the clip
// or to the last backpack round, the trigger that ends it, and the optics glow's rates.

#include "Animation/AnimInstance.h"
#include "AudioDevice.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "FirearmsTestFixture.h"
#include "Online/GameStatistics.h"
#include "PlayerRifleTestTypes.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"

namespace ShotgunOpticsTestsPrivate
{
// Adds the world's backpack, its shot statistics and a player body that can play montages to the
// firearms fixture. The helpers put the ammunition at an exact count and turn one shell into a
// list of pellet directions.
class FShotgunOpticsTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Backpack = UBackpack::GetFromWorldContext(GetWorld());
		ASSERT_NE(Backpack, nullptr);
		Statistics = UGlobalFunctionLibrary::GetGameStatistics(GetWorld());
		ASSERT_NE(Statistics, nullptr);
		// A body that plays the first-person reload montage.
		Player->GetMesh()->SetSkeletalMeshAsset(FirearmsTest::BodyMesh());
		// Montages run on an anim instance, so the mesh alone would not be enough for a reload.
		Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	}

	// A failed spawn comes back as null, and each test asserts on the result before using it.
	template<class T>
	T* GiveToPlayer()
	{
		T* Weapon = GiveRifle<T>(Player->WeaponComponent);
		if (Weapon)
		{
			Weapon->SetBurstModeActive(false);
			// HoldRounds fills the backpack with this same class, so the weapon draws on the
			// rounds the test has counted out.
			Weapon->AmmoItem = AAmmoItem::StaticClass();
		}
		return Weapon;
	}

	// Sets the backpack to exactly this many rounds instead of adding to what is there, and 0
	// leaves it empty. The closing ASSERT is why the helper returns void. If it fails, it leaves
	// the helper but not the calling test.
	void HoldRounds(int32 Rounds)
	{
		Backpack->Slots.Reset();
		if (Rounds > 0)
		{
			Backpack->AddItemsOfClassToBackpack(AAmmoItem::StaticClass(), Rounds, false);
		}
		ASSERT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), Rounds);
	}

	// The pellets' directions as the wall took them, after the first pellet's trace answered.
	TArray<FVector> FireAt(AShotgunWeapon* Shotgun, AFirearmsTestWall* Wall, int32 Seed)
	{
		// The wall collects every hit it takes, so the list is emptied to keep an earlier shell
		// out of the result.
		Wall->Taken.Reset();
		// The seed is set right before the shot. Any random draw in between would shift the whole
		// pellet pattern.
		FMath::RandInit(Seed);
		Shotgun->bStopRequested = false;
		Shotgun->Shoot();
		World->Step();
		TArray<FVector> Directions;
		for (const FFirearmsDamageTaken& Each : Wall->Taken)
		{
			Directions.Add(Each.ShotDirection);
		}
		return Directions;
	}

	// Shots are counted under the weapon's class name, so the player's shotgun and an enemy's of
	// the same class share one entry. Tests therefore compare the count before and after a shot. A
	// class that has not been counted yet has no entry and reads as 0.
	int32 ShotsCounted(const AActor* Weapon) const
	{
		const int32* Count = Statistics->GlobalStats.BulletsShotByWeapon.Find(Weapon->GetClass()->GetFName());
		return Count ? *Count : 0;
	}

	UBackpack* Backpack = nullptr;
	UGameStatistics* Statistics = nullptr;
};
} // namespace ShotgunOpticsTestsPrivate

using namespace ShotgunOpticsTestsPrivate;

TEST_F(FShotgunOpticsTest, AShellIsAConeOfPelletsThatTheSeedRepeatsWithOneShotSound)
{
	APlayerRifleTestShotgun* Shotgun = GiveToPlayer<APlayerRifleTestShotgun>();
	ASSERT_NE(Shotgun, nullptr);
	// The wall stands straight ahead of the player's view. It has to catch the whole cone, because
	// the test expects one hit for each pellet in the shell.
	AFirearmsTestWall* Wall = SpawnWall(FVector(1000.0, ViewLocation.Y, ViewLocation.Z));
	ASSERT_NE(Wall, nullptr);
	FAudioDevice* Audio = FAudioDevice::GetForWorld(GetWorld());
	ASSERT_NE(Audio, nullptr);
	// A sound object made for this test alone lets the count below pick out the shot among
	// whatever else was played.
	USoundWave* Bang = NewObject<USoundWave>(GetTransientPackage());
	Shotgun->ShotSound = Bang;
	HoldRounds(20);
	const FVector Aim = Shotgun->GetAimDirection();

	Audio->ClearPlayedSounds();
	const TArray<FVector> First = FireAt(Shotgun, Wall, 1234);
	ASSERT_EQ(First.Num(), Shotgun->ShotsInShell);
	int32 Sounds = 0;
	for (const FAudioPlayedSound& Played : Audio->GetPlayedSounds())
	{
		Sounds += Played.Sound == Bang ? 1 : 0;
	}
	EXPECT_EQ(Sounds, 1) << "one shot sound a shell";
	// The next shell needs this field again, so it must hold the same sound after the shell as
	// before it.
	EXPECT_EQ(Shotgun->ShotSound, Bang) << "the sound is given back";
	// Inside the cone of the configured full angle, and not all along the aim.
	const double HalfAngleCos = FMath::Cos(FMath::DegreesToRadians(double(Shotgun->FPPWeaponConfig.SpreadMinBase) * 0.5));
	int32 OffAxis = 0;
	for (const FVector& Direction : First)
	{
		// The spread is a full angle, so half of it is allowed to each side. With a spread of 10
		// degrees a pellet may stray 5, and the dot product must be at least cos 5, about 0.9962.
		EXPECT_GE(FVector::DotProduct(Direction.GetSafeNormal(), Aim), HalfAngleCos - 1e-4);
		// A pellet counts as off the axis once it strays by more than about 0.08 degrees, the
		// angle whose cosine is 1 - 1e-6.
		OffAxis += FVector::DotProduct(Direction.GetSafeNormal(), Aim) < 1.0 - 1e-6 ? 1 : 0;
	}
	EXPECT_GT(OffAxis, 0);

	const TArray<FVector> Again = FireAt(Shotgun, Wall, 1234);
	ASSERT_EQ(Again.Num(), First.Num());
	TArray<FVector> SortedFirst = First;
	TArray<FVector> SortedAgain = Again;
	// The order in which the pellets reach the wall is not what is tested, so both lists are
	// sorted first. Y and Z are enough as keys, because the shots fly mainly along X.
	const auto ByAxes = [](const FVector& A, const FVector& B) { return A.Y != B.Y ? A.Y < B.Y : A.Z < B.Z; };
	SortedFirst.Sort(ByAxes);
	SortedAgain.Sort(ByAxes);
	for (int32 Index = 0; Index < SortedFirst.Num(); ++Index)
	{
		EXPECT_TRUE(SortedFirst[Index].Equals(SortedAgain[Index], 1e-5)) << "the same seed, the same pattern";
	}

	// Without spread the seed no longer matters, so a different one is used here.
	Shotgun->FPPWeaponConfig.SpreadMinBase = 0.f;
	for (const FVector& Direction : FireAt(Shotgun, Wall, 99))
	{
		EXPECT_TRUE(Direction.GetSafeNormal().Equals(Aim, 1e-5)) << "no spread: every pellet along the aim";
	}
}

TEST_F(FShotgunOpticsTest, ThePlayersShellComesFromTheBackpackAndAnAIsShotgunConsumesNothing)
{
	APlayerRifleTestShotgun* Shotgun = GiveToPlayer<APlayerRifleTestShotgun>();
	ASSERT_NE(Shotgun, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		bool bInfinite;
		int32 ClipAfter;
		int32 BackpackAfter;
		int32 Counted;
	};
	// A shell takes one round from the clip and one from the backpack, 6 to 5 and 10 to 9, yet it
	// is counted as its 8 pellets. With infinite ammunition all three numbers stay put.
	const FCase Cases[] = {
		{TEXT("a shell of the player's"), false, 5, 9, 8},
		{TEXT("infinite ammunition counts no shots"), true, 6, 10, 0},
	};
	for (const FCase& Case : Cases)
	{
		HoldRounds(10);
		Shotgun->CurrentAmmoInClip = 6;
		Shotgun->FPPWeaponConfig.bHasInfiniteAmmo = Case.bInfinite;
		const int32 Before = ShotsCounted(Shotgun);
		Shotgun->Shoot();
		EXPECT_EQ(Shotgun->CurrentAmmoInClip, Case.ClipAfter) << Case.Name;
		EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), Case.BackpackAfter) << Case.Name;
		EXPECT_EQ(ShotsCounted(Shotgun) - Before, Case.Counted) << Case.Name << ": the shell's pellets";
		// A frame between the cases lets the first shell's traces be answered before the next
		// shell is fired.
		World->Step();
	}

	AFirearmsTestHolder* Enemy = SpawnHolder(FVector(0.0, 2000.0, 100.0));
	ASSERT_NE(Enemy, nullptr);
	APlayerRifleTestShotgun* Theirs = GiveRifle<APlayerRifleTestShotgun>(Enemy->Weapons);
	ASSERT_NE(Theirs, nullptr);
	// The enemy's shotgun gets the same ammunition class, the same clip and a filled backpack, so
	// the holder is the one thing that differs from the player's case.
	Theirs->AmmoItem = AAmmoItem::StaticClass();
	HoldRounds(10);
	Theirs->CurrentAmmoInClip = 6;
	const int32 Before = ShotsCounted(Theirs);
	Theirs->Shoot();
	EXPECT_EQ(Theirs->CurrentAmmoInClip, 6);
	EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), 10);
	EXPECT_EQ(ShotsCounted(Theirs), Before);
}

// Drives the shell reload by hand: each OnShellInsert call stands for one round going in, so the
// test sees the exact shell after which the reload ends and does not depend on the montage's
// timing.
TEST_F(FShotgunOpticsTest, ShellsGoInUntilTheClipOrTheBackpackIsDoneOrTheTriggerIsPulled)
{
	APlayerRifleTestShotgun* Shotgun = GiveToPlayer<APlayerRifleTestShotgun>();
	ASSERT_NE(Shotgun, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		int32 Rounds;
		int32 InClip;
		bool bPullTrigger;
		int32 ShellsToEnd;
	};
	// The backpack's amount includes the rounds in the clip. With 20 rounds, a clip of 2 takes 4
	// more shells to be full at 6. With 4 rounds, 2 of them already in the clip, 2 shells are
	// left. A pulled trigger lets one more shell in and then stops.
	const FCase Cases[] = {
		{TEXT("to a full clip"), 20, 2, false, 4},
		{TEXT("to the last round of the backpack"), 4, 2, false, 2},
		{TEXT("the trigger ends it after the next shell"), 20, 2, true, 1},
	};
	for (const FCase& Case : Cases)
	{
		HoldRounds(Case.Rounds);
		Shotgun->CurrentAmmoInClip = Case.InClip;
		Shotgun->Reload(1.f);
		ASSERT_TRUE(Shotgun->IsShellReloadInProgress()) << Case.Name;
		EXPECT_EQ(Shotgun->ShootingState, ERifleShootingState::Reloading) << Case.Name;
		if (Case.bPullTrigger)
		{
			// Pulling the trigger does not break the reload off at once. It leaves a request that
			// the next inserted shell honours.
			Shotgun->StartShooting();
			EXPECT_TRUE(Shotgun->bStopReloadRequested) << Case.Name;
		}
		for (int32 Shell = 0; Shell < Case.ShellsToEnd; ++Shell)
		{
			EXPECT_TRUE(Shotgun->IsShellReloadInProgress()) << Case.Name << " shell " << Shell;
			Shotgun->OnShellInsert();
		}
		EXPECT_FALSE(Shotgun->IsShellReloadInProgress()) << Case.Name;
		EXPECT_EQ(Shotgun->CurrentAmmoInClip, Case.InClip + Case.ShellsToEnd) << Case.Name;
		// Ends the reload as an uninterrupted montage would. The shells being done is a separate
		// step from bIsReloading being cleared.
		Shotgun->ReloadFinished(nullptr, false);
		EXPECT_FALSE(Shotgun->bIsReloading) << Case.Name;
		// A trigger still held shoots on; else the shotgun rests.
		EXPECT_EQ(Shotgun->ShootingState != ERifleShootingState::Idle, Case.bPullTrigger) << Case.Name;
		// After the trigger case the shotgun is not idle, and a reload asked for in that state
		// would merely be queued, as the last part of this test shows. So each case ends with a
		// stop and a frame.
		Shotgun->StopShooting(true);
		World->Step();
	}

	// Asked while busy, the reload waits and is taken up once the shotgun is free.
	HoldRounds(20);
	Shotgun->CurrentAmmoInClip = 2;
	// The state is set by hand, so the shotgun is busy without a shot being fired.
	Shotgun->ShootingState = ERifleShootingState::Shooting;
	Shotgun->Reload(1.f);
	EXPECT_TRUE(Shotgun->bReloadPending);
	EXPECT_FALSE(Shotgun->IsShellReloadInProgress());
	Shotgun->ShootingState = ERifleShootingState::Idle;
	// The waiting reload is taken up during a frame, not at the moment the state changes.
	World->Step();
	EXPECT_TRUE(Shotgun->IsShellReloadInProgress());
	EXPECT_FALSE(Shotgun->bReloadPending);
	// Interrupting must clear the flag and the state together, or the shotgun would stay stuck in
	// Reloading.
	Shotgun->InterruptReload();
	EXPECT_FALSE(Shotgun->bIsReloading);
	EXPECT_EQ(Shotgun->ShootingState, ERifleShootingState::Idle);
}

TEST_F(FShotgunOpticsTest, TheOpticsGlowFallsFastInAReloadSlowlyWhenEmptyAndRisesToTheClipsFill)
{
	APlayerRifleTestOptics* Optics = GiveToPlayer<APlayerRifleTestOptics>();
	ASSERT_NE(Optics, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		bool bReloading;
		int32 InClip;
		float Expected;
	};
	// From 0.5, a tick of 0.02 s: speed 20 (0.4 of the way), 1 (0.02), 5 (0.1).
	const FCase Cases[] = {
		{TEXT("reloading"), true, 10, 0.3f},
		{TEXT("empty"), false, 0, 0.49f},
		{TEXT("full"), false, 20, 0.55f},
	};
	// The glow covers speed times delta time of the remaining way. Reloading: 0.5 - 0.5 * 0.4 =
	// 0.3. Empty: 0.5 - 0.5 * 0.02 = 0.49. Full: 0.5 + 0.5 * 0.1 = 0.55. The reloading case still
	// has 10 rounds in the clip, which shows that a reload outranks the clip's fill.
	for (const FCase& Case : Cases)
	{
		Optics->bIsReloading = Case.bReloading;
		Optics->CurrentAmmoInClip = Case.InClip;
		Optics->GlowLevel = 0.5f;
		Optics->Tick(0.02f);
		EXPECT_NEAR(Optics->GetGlowLevel(), Case.Expected, 1e-4f) << Case.Name;
	}
	Optics->bIsReloading = false;
}
