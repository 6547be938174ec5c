// The tank on a floor, driven through the project's input mappings: its construction, possession
// (HUD, detective mode, sight stimulus, team, heavy refill), drive, turning, ground alignment,
// track offsets, light and heavy guns and the rocket pod.

#include "SkarnTankTestFixture.h"

#include "Animation/AnimInstance.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/PivotComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "TimerManager.h"

namespace SkarnTankTest
{
namespace
{
// Also false when the world has no perception system, so a true result proves both that the system
// exists and that the actor is registered for sight.
bool IsSightSource(const AActor& Actor)
{
	const UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(Actor.GetWorld());
	return Perception && Perception->IsSourceRegistered(Actor, UAISense::GetSenseID<UAISense_Sight>());
}

// Null for a missing holder, an empty one, or one whose weapon is not a rifle.
ARifle* RifleOf(const UWeaponComponent* Holder)
{
	return Holder ? Cast<ARifle>(Holder->GetCurrentWeapon()) : nullptr;
}

// NAME_None means that the montage is not playing or there is no anim instance, which keeps a pod
// at rest apart from one in "Default" or "Close".
FName CurrentPodSection(const ASkarnTankPlayer& Tank)
{
	const UAnimInstance* Anim = Tank.GetMesh()->GetAnimInstance();
	return Anim && Anim->Montage_IsPlaying(PodMontage()) ? Anim->Montage_GetCurrentSection(PodMontage()) : NAME_None;
}
} // namespace

TEST_F(FSkarnTankTest, ConstructionMakesItsComponentsAndDefaults)
{
	// The game's own class, not the test tank, so the values checked are those its constructor
	// leaves, untouched by the test tank's numbers.
	ASkarnTankPlayer* Tank = World->Spawn<ASkarnTankPlayer>();
	ASSERT_NE(Tank, nullptr);

	EXPECT_TRUE(Tank->PrimaryActorTick.bCanEverTick);
	ASSERT_NE(Tank->GameplayComponent, nullptr);
	EXPECT_EQ(Tank->GameplayComponent->GetFName(), FName(TEXT("GameplayComponent")));
	ASSERT_NE(Tank->HealthComponent, nullptr);
	EXPECT_EQ(Tank->HealthComponent->GetFName(), FName(TEXT("HealthComponent")));
	ASSERT_NE(Tank->DetectiveComponent, nullptr);
	EXPECT_EQ(Tank->DetectiveComponent->GetFName(), FName(TEXT("DetectiveComponent")));
	const UObjectOnMapComponent* OnMap = Tank->CharacterOnMapComponent;
	ASSERT_NE(OnMap, nullptr);
	EXPECT_EQ(OnMap->GetFName(), FName(TEXT("CharacterOnMap")));
	EXPECT_EQ(OnMap->Type, EMapPOIType::VE_Enemy);
	EXPECT_TRUE(OnMap->bShowOnIntranetMap);
	EXPECT_TRUE(OnMap->bShowOnFogOfWar);
	EXPECT_FALSE(OnMap->bActivateOnStart);
	EXPECT_EQ(OnMap->Z, 1);

	// The five holders in their order.
	TArray<UWeaponComponent*> Holders;
	Tank->GetComponents<UWeaponComponent>(Holders);
	TArray<FString> HolderNames;
	for (const UWeaponComponent* Holder : Holders)
	{
		HolderNames.Add(Holder->GetName());
	}
	EXPECT_EQ(HolderNames, (TArray<FString>{TEXT("WeaponLeftLight"), TEXT("WeaponLeftHeavy"), TEXT("WeaponRightLight"), TEXT("WeaponRightHeavy"),
							   TEXT("RocketsWeaponComponent")}));
	EXPECT_EQ(Tank->WeaponLeftLight, Holders[0]);
	EXPECT_EQ(Tank->WeaponRightHeavy, Holders[3]);
	EXPECT_EQ(Tank->RocketsWeaponComponent, Holders[4]);

	// The ground and corner pivots, each hanging from the body.
	const struct
	{
		const UPivotComponent* Pivot;
		const TCHAR* Name;
	} Pivots[] = {
		{Tank->TracePivotFront, TEXT("PivotFront")},
		{Tank->TracePivotBack, TEXT("PivotBack")},
		{Tank->TracePivotLeft, TEXT("PivotLeft")},
		{Tank->TracePivotRight, TEXT("PivotRight")},
		{Tank->TracePivotFrontLeft, TEXT("TracePivotFrontLeft")},
		{Tank->TracePivotFrontRight, TEXT("TracePivotFrontRight")},
		{Tank->TracePivotBackLeft, TEXT("TracePivotBackLeft")},
		{Tank->TracePivotBackRight, TEXT("TracePivotBackRight")},
	};
	for (const auto& Case : Pivots)
	{
		ASSERT_NE(Case.Pivot, nullptr) << Case.Name;
		EXPECT_EQ(Case.Pivot->GetName(), Case.Name);
		EXPECT_EQ(Case.Pivot->GetAttachParent(), Tank->GetMesh()) << Case.Name;
	}

	EXPECT_FLOAT_EQ(Tank->PitchLimit, 50.f);
	EXPECT_FLOAT_EQ(Tank->DownTraceLength, 300.f);
	EXPECT_FLOAT_EQ(Tank->PitchAndRollInterpSpeed, 10.f);
	EXPECT_FLOAT_EQ(Tank->TracksInterpSpeed, 200.f);
	EXPECT_FLOAT_EQ(Tank->RocketsSpreadMinRadius, 50.f);
	EXPECT_FLOAT_EQ(Tank->RocketsSpreadMaxRadius, 350.f);
	EXPECT_FLOAT_EQ(Tank->MaxSpeed, 0.f);
	EXPECT_EQ(Tank->HeavyAmmoAmount, 0);
	// Nothing drives it: it is no sight stimulus, and its team is none.
	EXPECT_FALSE(IsSightSource(*Tank));
	EXPECT_EQ(Tank->GetGenericTeamId(), FGenericTeamId::NoTeam);
}

TEST_F(FSkarnTankTest, PossessionShowsTheHudAndDetectiveModeAndRefillsUntilUnpossessed)
{
	ASkarnTankTestTank* Tank = SpawnTank(false);
	ASSERT_NE(Tank, nullptr);
	EXPECT_FALSE(IsSightSource(*Tank));
	EXPECT_EQ(Tank->TankCamera, Tank->Camera);

	// Given to the controller before it possesses the tank: the tank must report 7 while driven
	// and no team again once it is left.
	Controller->SetGenericTeamId(FGenericTeamId(7));
	Controller->Possess(Tank);
	// Kept in a local because the tank clears HUDWidget when unpossessed, and the test still has
	// to see that the widget left the viewport.
	UUserWidget* Hud = Tank->HUDWidget;
	ASSERT_NE(Hud, nullptr);
	EXPECT_TRUE(Hud->IsA<USkarnTankTestHUD>());
	EXPECT_TRUE(Hud->IsInViewport());
	EXPECT_TRUE(Tank->DetectiveComponent->IsDetectiveModeActive());
	EXPECT_TRUE(IsSightSource(*Tank));
	EXPECT_EQ(Tank->GetGenericTeamId(), FGenericTeamId(7));

	// One heavy round a second, up to three; the first one loads both heavy guns.
	World->AdvanceSeconds(1.5);
	// At one round a second, 1.5 s is halfway between the first and the second refill, so a tick
	// more or less doesn't change the count.
	EXPECT_EQ(Tank->HeavyAmmoAmount, 1);
	EXPECT_EQ(RifleOf(Tank->WeaponLeftHeavy)->CurrentAmmoInClip, 1);
	EXPECT_EQ(RifleOf(Tank->WeaponRightHeavy)->CurrentAmmoInClip, 1);
	World->AdvanceSeconds(3.0);
	// 4.5 s would be time for four rounds; the limit of 3 holds the count.
	EXPECT_EQ(Tank->HeavyAmmoAmount, 3);

	Controller->UnPossess();
	EXPECT_EQ(Tank->HUDWidget, nullptr);
	EXPECT_FALSE(Hud->IsInViewport());
	EXPECT_FALSE(Tank->DetectiveComponent->IsDetectiveModeActive());
	EXPECT_FALSE(IsSightSource(*Tank));
	EXPECT_EQ(Tank->GetGenericTeamId(), FGenericTeamId::NoTeam);
	// Put below the limit of 3 on purpose: at a full count a refill that kept running would go
	// unnoticed, while here 2 s would raise it.
	Tank->HeavyAmmoAmount = 1;
	World->AdvanceSeconds(2.0);
	EXPECT_EQ(Tank->HeavyAmmoAmount, 1) << "no refill without a driver";
}

TEST_F(FSkarnTankTest, DriveAcceleratesBrakesAndCoasts)
{
	const FKey Forward = EKeys::W;
	const FKey Back = EKeys::S;
	// A default key is not valid, so the cases that use it press nothing and leave the drive to
	// the stick or to coasting.
	const FKey None;
	// Acceleration 400, neutral deceleration 200, braking 800, top speed 600; 64 frames a second.
	const struct
	{
		const TCHAR* Name;
		float StartSpeed;
		FKey Key;
		float PadForward;
		// At 64 frames a second, 32 frames are 0.5 s, 16 are 0.25 s and 128 are 2 s.
		int32 Frames;
		// Start speed plus rate times seconds. Accelerating gives 400 * 0.5 = 200, and half input
		// from 600 gives 600 - (800 - 400) * 0.5 = 400. Braking from 100 reaches 0 after 8 of the
		// 24 frames (100 / 800 = 0.125 s); the other 16 accelerate backwards to -400 * 0.25 =
		// -100.
		float Expected;
	} Cases[] = {
		{TEXT("accelerates"), 0.f, Forward, 0.f, 32, 200.f},
		{TEXT("holds the top speed"), 0.f, Forward, 0.f, 160, 600.f},
		{TEXT("half input brings the speed down to half the top speed at braking less acceleration"), 600.f, None, 0.5f, 32, 400.f},
		{TEXT("half input settles at half the top speed"), 600.f, None, 0.5f, 128, 300.f},
		{TEXT("coasts"), 300.f, None, 0.f, 32, 200.f},
		{TEXT("coasting stops at 0"), 50.f, None, 0.f, 32, 0.f},
		{TEXT("brakes against the motion"), 300.f, Back, 0.f, 16, 100.f},
		{TEXT("brakes to 0 before reversing"), 100.f, Back, 0.f, 24, -100.f},
		{TEXT("reverses at the top speed"), -600.f, Back, 0.f, 32, -600.f},
	};
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	for (const auto& Case : Cases)
	{
		// Back to the origin facing +X for each case: the expected speed can then be read from
		// Velocity.X alone, and the runs don't add up until the tank leaves the floor. Z is kept
		// so that it stays settled.
		Tank->SetActorLocationAndRotation(FVector(0.0, 0.0, Tank->GetActorLocation().Z), FRotator::ZeroRotator);
		SetSpeed(*Tank, Case.StartSpeed);
		if (Case.Key.IsValid())
		{
			World->PressKey(Case.Key);
		}
		// The stick's dead zone is 0.25: 0.625 reads as 0.5.
		World->SetAxis(EKeys::Gamepad_LeftY, Case.PadForward > 0.f ? 0.25f + 0.75f * Case.PadForward : 0.f);
		World->Step(Case.Frames);
		// Both the drive's own number and the body's velocity are checked, since one could change
		// without the other.
		EXPECT_NEAR(Tank->ForwardSpeed, Case.Expected, 0.01f) << Case.Name;
		EXPECT_NEAR(Movement->Velocity.X, Case.Expected, 0.01) << Case.Name;
		EXPECT_NEAR(Movement->Velocity.Y, 0.0, 0.01) << Case.Name;
		if (Case.Key.IsValid())
		{
			// Key and stick are let go here, or they would still drive the tank in the next case.
			World->ReleaseKey(Case.Key);
		}
		World->SetAxis(EKeys::Gamepad_LeftY, 0.f);
	}
}

TEST_F(FSkarnTankTest, TurningScalesWithSpeedAndReversesWhenReversing)
{
	// Turn steps per tick: 2 at a standstill, 1 at the top speed of 600.
	const FKey None;
	const struct
	{
		const TCHAR* Name;
		float MaxSpeed;
		float StartSpeed;
		FKey Drive;
		// Degrees per tick, not per second. The step shrinks from 2 to 1 as the speed goes from 0
		// to 600, and its sign flips when the tank rolls backwards.
		float ExpectedYawPerTick;
	} Cases[] = {
		{TEXT("on the spot"), 600.f, 0.f, None, 2.f},
		{TEXT("at the top speed"), 600.f, 600.f, EKeys::W, 1.f},
		{TEXT("reversing at the top speed"), 600.f, -600.f, EKeys::S, -1.f},
		// No top speed to scale by: the standstill step, never a division by zero.
		{TEXT("without a top speed"), 0.f, 300.f, None, 2.f},
	};
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	for (const auto& Case : Cases)
	{
		Tank->MaxSpeed = Case.MaxSpeed;
		Tank->SetActorLocationAndRotation(FVector(0.0, 0.0, Tank->GetActorLocation().Z), FRotator::ZeroRotator);
		SetSpeed(*Tank, Case.StartSpeed);
		if (Case.Drive.IsValid())
		{
			// Holds the speed during the measurement; without the key the tank would coast down
			// from 600 and its turn step would grow from tick to tick.
			World->PressKey(Case.Drive);
		}
		World->PressKey(EKeys::D);
		// One tick for the keys to take effect before the start yaw is read, so that the eight
		// measured ticks are all full turning ticks.
		World->Step();
		const double StartYaw = Tank->GetActorRotation().Yaw;
		World->Step(8);
		// A plain difference is enough: nine ticks of at most 2 degrees make 18, far from the
		// point where yaw wraps at 180.
		const double Turned = Tank->GetActorRotation().Yaw - StartYaw;
		EXPECT_TRUE(FMath::IsFinite(Turned)) << Case.Name;
		EXPECT_NEAR(Turned / 8.0, Case.ExpectedYawPerTick, 1e-3) << Case.Name;
		World->ReleaseKey(EKeys::D);
		if (Case.Drive.IsValid())
		{
			World->ReleaseKey(Case.Drive);
		}
		// A tick with the keys up, so the releases are taken in before the next case sets its
		// speed.
		World->Step();
	}
}

TEST_F(FSkarnTankTest, BodyAlignsWithTheGroundUnderItsPivotsAndTheViewKeepsItsPitch)
{
	// A 40-high block under one ground pivot; the pivots are 400 apart lengthwise, 300 across.
	const struct
	{
		const TCHAR* Name;
		FVector BlockCentre;
		// A raised front is a positive pitch: atan(40 / 400) is about 5.71 degrees.
		double Pitch;
		// A raised left side is a positive roll: atan(40 / 300) is about 7.59 degrees.
		double Roll;
	} Cases[] = {
		{TEXT("front raised"), FVector(200.0, 0.0, 20.0), FMath::RadiansToDegrees(FMath::Atan(40.0 / 400.0)), 0.0},
		{TEXT("back raised"), FVector(-200.0, 0.0, 20.0), -FMath::RadiansToDegrees(FMath::Atan(40.0 / 400.0)), 0.0},
		{TEXT("left raised"), FVector(0.0, -150.0, 20.0), 0.0, FMath::RadiansToDegrees(FMath::Atan(40.0 / 300.0))},
	};
	double X = 0.0;
	for (const auto& Case : Cases)
	{
		// Every case gets fresh ground 1000 further on, so neither the earlier blocks nor the
		// earlier tanks lie under the new one. The last, at 3000, is still well inside the floor's
		// 5000.
		X += 1000.0;
		AddBlock(Case.BlockCentre + FVector(X, 0.0, 0.0), FVector(20.0, 20.0, 20.0));
		ASkarnTankTestTank* Tank = SpawnTank(true, X);
		ASSERT_NE(Tank, nullptr) << Case.Name;
		// 10 degrees a second: a fifth of the way after a frame's worth of ticks is not yet there.
		World->Step(8);
		// One of the two expected angles is 0 in each case, so their sum is simply the size of the
		// tilt.
		EXPECT_LT(FMath::Abs(Tank->GetActorRotation().Pitch), FMath::Abs(Case.Pitch) + FMath::Abs(Case.Roll)) << Case.Name;
		World->AdvanceSeconds(1.5);
		const FRotator Body = Tank->GetActorRotation();
		EXPECT_NEAR(Body.Pitch, Case.Pitch, 0.05) << Case.Name;
		EXPECT_NEAR(Body.Roll, Case.Roll, 0.05) << Case.Name;
		EXPECT_NEAR(Body.Yaw, 0.0, 1e-3) << Case.Name;
		// The camera pitches against the body by as much as the body pitched.
		EXPECT_NEAR(Tank->Camera->GetRelativeRotation().Pitch, 90.0 - Case.Pitch, 0.05) << Case.Name;
		Controller->UnPossess();
	}
}

TEST_F(FSkarnTankTest, TrackCornersFollowTheGroundUnderThemSmoothly)
{
	// A 30-high block under the front left corner, whose pivot stands 50 above the body's base.
	AddBlock(FVector(200.0, -150.0, 15.0), FVector(20.0, 20.0, 15.0));
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	World->Step(2);
	// Read soon after landing: at 200 a second a tick covers 3.125, so an offset of 30 needs about
	// ten ticks and can't be complete yet.
	const float Early = Tank->GetTrackOffset(Tank->TracePivotFrontLeft);
	EXPECT_LT(Early, 29.f) << "the offset is smoothed at 200 a second";
	World->AdvanceSeconds(1.0);
	// The body floats a hair above the floor: the flat corners settle a little below 0.
	const float Flat = Tank->GetTrackOffset(Tank->TracePivotFrontRight);
	// Zero is only approximate because of the gap under the body. The other corners are therefore
	// compared with this reading, which carries the same gap, and can be held to 0.01.
	EXPECT_NEAR(Flat, 0.f, 3.f);
	EXPECT_NEAR(Tank->GetTrackOffset(Tank->TracePivotBackLeft), Flat, 0.01f);
	EXPECT_NEAR(Tank->GetTrackOffset(Tank->TracePivotBackRight), Flat, 0.01f);
	// The block's centre at 15 plus its half height of 15 puts its top 30 above the floor.
	EXPECT_NEAR(Tank->GetTrackOffset(Tank->TracePivotFrontLeft), Flat + 30.f, 0.01f);
	EXPECT_FLOAT_EQ(Tank->GetTrackOffset(Tank->TracePivotFront), 0.f) << "a ground pivot is no corner";
	// A null pivot gets the same 0 as one that is no corner.
	EXPECT_FLOAT_EQ(Tank->GetTrackOffset(nullptr), 0.f);
}

TEST_F(FSkarnTankTest, LightGunsFireTogetherWhileHeld)
{
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	World->PressKey(EKeys::LeftMouseButton);
	// A key press reaches the tank only when the world steps, so each press or release is followed
	// by one before the guns are checked.
	World->Step();
	EXPECT_TRUE(Tank->WeaponLeftLight->IsShooting());
	EXPECT_TRUE(Tank->WeaponRightLight->IsShooting());
	EXPECT_FALSE(Tank->WeaponLeftHeavy->IsShooting());
	World->ReleaseKey(EKeys::LeftMouseButton);
	World->Step();
	EXPECT_FALSE(Tank->WeaponLeftLight->IsShooting());
	EXPECT_FALSE(Tank->WeaponRightLight->IsShooting());

	// Unpossessing with the trigger held lets go of it.
	World->PressKey(EKeys::LeftMouseButton);
	World->Step();
	Controller->UnPossess();
	// Checked with no step in between and the button still down, so it must be the unpossession
	// itself that stops the guns.
	EXPECT_FALSE(Tank->WeaponLeftLight->IsShooting());
	EXPECT_FALSE(Tank->WeaponRightLight->IsShooting());
	World->ReleaseKey(EKeys::LeftMouseButton);
}

TEST_F(FSkarnTankTest, HeavyGunsAlternateUntilDryAndResumeAfterTheRefill)
{
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	// Long enough at one round a second to fill the store to its limit of 3.
	World->AdvanceSeconds(3.2);
	ASSERT_EQ(Tank->HeavyAmmoAmount, 3);

	World->PressKey(EKeys::RightMouseButton);
	// 600 rounds a minute: a round every 0.1 s while rounds last.
	World->AdvanceSeconds(0.5);
	// Half a second has room for about five shots at 0.1 s each, so it is the store of 3 that ends
	// the burst. The right side goes first and the sides take turns.
	EXPECT_EQ(Rounds(), (TArray<FString>{TEXT("WeaponRightHeavy"), TEXT("WeaponLeftHeavy"), TEXT("WeaponRightHeavy")}));
	EXPECT_EQ(Tank->HeavyAmmoAmount, 0);
	EXPECT_EQ(RifleOf(Tank->WeaponLeftHeavy)->CurrentAmmoInClip, 0);
	EXPECT_EQ(RifleOf(Tank->WeaponRightHeavy)->CurrentAmmoInClip, 0);

	// Silence until the next refilled round, which the next side fires by itself.
	World->AdvanceSeconds(0.2);
	// About 0.7 s after the press there is still no new round; by 1.1 s the refill has come and
	// been fired.
	EXPECT_EQ(Rounds().Num(), 3);
	World->AdvanceSeconds(0.4);
	EXPECT_EQ(Rounds(), (TArray<FString>{TEXT("WeaponRightHeavy"), TEXT("WeaponLeftHeavy"), TEXT("WeaponRightHeavy"), TEXT("WeaponLeftHeavy")}));
	// Back at 0 because the refilled round was spent at once, with the button held down all along
	// and no second press.
	EXPECT_EQ(Tank->HeavyAmmoAmount, 0);
	World->ReleaseKey(EKeys::RightMouseButton);
}

TEST_F(FSkarnTankTest, ReleasingTheHeavyTriggerCancelsTheNextShot)
{
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	World->AdvanceSeconds(3.2);
	World->PressKey(EKeys::RightMouseButton);
	// Three frames are about 0.05 s: enough for the gun's tick to fire the first round, but short
	// of the 0.1 s until the second.
	World->Step(3);
	ASSERT_EQ(Rounds().Num(), 1);
	EXPECT_TRUE(World->GetWorld()->GetTimerManager().IsTimerActive(Tank->HeavyShotTimer));
	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step();
	EXPECT_FALSE(World->GetWorld()->GetTimerManager().IsTimerActive(Tank->HeavyShotTimer));
	// Time for about five more shots had the timer lived on, yet too short for a refill, so the
	// store stays at 3 - 1 = 2.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Rounds().Num(), 1);
	EXPECT_EQ(Tank->HeavyAmmoAmount, 2);

	// The next press fires the other side.
	World->TapKey(EKeys::RightMouseButton);
	// The gun fires on its own tick after the pull, so a few frames must pass before the log is
	// read. The left side fires because the turn survives the release.
	World->Step(3);
	EXPECT_EQ(Rounds(), (TArray<FString>{TEXT("WeaponRightHeavy"), TEXT("WeaponLeftHeavy")}));
}

TEST_F(FSkarnTankTest, NoNextHeavyShotIsTimedWithoutARatedRightGun)
{
	const struct
	{
		const TCHAR* Name;
		// When false, the right gun stays in place and only its rate of fire is set to 0.
		bool bRemoveRightGun;
	} Cases[] = {
		{TEXT("the right gun's rate of fire is 0"), false},
		{TEXT("the right heavy holder holds no rifle"), true},
	};
	for (const auto& Case : Cases)
	{
		// The fixture empties the log once per test, not per case; without this the second case
		// would also see the first one's round.
		Rounds().Reset();
		ASkarnTankTestTank* Tank = SpawnTank(true, Case.bRemoveRightGun ? 1000.0 : 0.0);
		ASSERT_NE(Tank, nullptr) << Case.Name;
		if (Case.bRemoveRightGun)
		{
			Tank->WeaponRightHeavy->CurrentWeapon = nullptr;
		}
		else
		{
			Cast<ASkarnTankTestHeavyGun>(RifleOf(Tank->WeaponRightHeavy))->Config.RateOfFire = 0;
		}
		World->AdvanceSeconds(3.2);
		// The working left gun has to shoot first. The shot then succeeds, and what is tested is
		// whether a next one is timed from the right gun's rate.
		Tank->bHeavyLeftNext = true;
		World->PressKey(EKeys::RightMouseButton);
		World->AdvanceSeconds(0.5);
		// The button is held for 0.5 s, yet one round is all that leaves: with no rate to time by,
		// the left gun is not pulled again either.
		EXPECT_EQ(Rounds(), TArray<FString>{TEXT("WeaponLeftHeavy")}) << Case.Name;
		EXPECT_EQ(Tank->HeavyAmmoAmount, 2) << Case.Name;
		// The turn passes to the right side even though no further shot is timed.
		EXPECT_FALSE(Tank->bHeavyLeftNext) << Case.Name;
		EXPECT_FALSE(World->GetWorld()->GetTimerManager().IsTimerActive(Tank->HeavyShotTimer)) << Case.Name;
		World->ReleaseKey(EKeys::RightMouseButton);
		Controller->UnPossess();
	}
}

TEST_F(FSkarnTankTest, RocketPodLoadsOpensAimsAndFires)
{
	// A ceiling 600 up: the tank's camera looks straight up at it.
	ASkarnTankTestBlock* Ceiling = AddBlock(FVector(0.0, 0.0, 650.0), FVector(5000.0, 5000.0, 50.0));
	ASkarnTankTestTank* Tank = SpawnTank();
	ASSERT_NE(Tank, nullptr);
	USceneComponent* Marker = Tank->RocketTarget;
	// The pod is shut at this point, and the marker must stay out of sight until it opens.
	EXPECT_TRUE(Marker->bHiddenInGame);
	EXPECT_TRUE(Marker->IsUsingAbsoluteRotation());

	// Still loading: the press is refused.
	World->TapKey(EKeys::SpaceBar);
	World->Step();
	// A refused press is still reported, with false, so the blueprint hears of it; the montage
	// must not start.
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("ShootRockets(false)")});
	EXPECT_EQ(CurrentPodSection(*Tank), NAME_None);
	EXPECT_GT(Tank->GetRocketLoadingProgress(), 0.f);
	EXPECT_LT(Tank->GetRocketLoadingProgress(), 0.1f);
	World->AdvanceSeconds(1.0);
	// The progress is the share of the 2 s loading time that has passed, so about 1 s reads as
	// 0.5.
	EXPECT_NEAR(Tank->GetRocketLoadingProgress(), 0.5f, 0.05f);
	World->AdvanceSeconds(1.2);
	EXPECT_FLOAT_EQ(Tank->GetRocketLoadingProgress(), 1.f);
	// The list was not emptied since the refused press, so this also shows that the end of loading
	// is announced just once.
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("ShootRockets(false)"), TEXT("OnRocketsAvailable()")}));
	EXPECT_GT(FMath::Abs(Marker->GetComponentLocation().Z - 600.0), 1.0) << "the hidden marker does not aim";

	// Loaded: the pod opens and the marker shows where the view meets the ceiling.
	Calls().Reset();
	World->TapKey(EKeys::SpaceBar);
	World->Step(4);
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("OnPreparingStarted()")});
	EXPECT_EQ(CurrentPodSection(*Tank), FName(TEXT("Default")));
	EXPECT_FALSE(Marker->bHiddenInGame);
	EXPECT_TRUE(Marker->IsUsingAbsoluteLocation());
	EXPECT_NEAR(Marker->GetComponentLocation().Z, 600.0, 1.0);

	// Opening: a press does nothing until the montage reports the pod ready.
	World->TapKey(EKeys::SpaceBar);
	World->Step();
	// Still only the preparing event: unlike a press during loading, one during opening doesn't
	// even report a refusal.
	EXPECT_EQ(Calls().Num(), 1);
	// Called by hand in place of the montage, so the test decides when the opening ends.
	Tank->OnRocketsReady();
	// The underside drops from 600 to 550 - 50 = 500, which the marker has to follow while the pod
	// is ready.
	Ceiling->SetActorLocation(FVector(0.0, 0.0, 550.0));
	World->Step(4);
	EXPECT_NEAR(Marker->GetComponentLocation().Z, 500.0, 1.0) << "the marker follows the view";

	// Ready: the salvo leaves, the pod closes and loading starts over.
	World->TapKey(EKeys::SpaceBar);
	World->Step();
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("OnPreparingStarted()"), TEXT("ShootRockets(true)")}));
	EXPECT_EQ(CurrentPodSection(*Tank), FName(TEXT("Close")));
	EXPECT_LT(Tank->GetRocketLoadingProgress(), 0.1f);
	// The ceiling goes back up to 600. A marker that still aimed would climb with it, so staying
	// at 500 proves that firing ended the aiming.
	Ceiling->SetActorLocation(FVector(0.0, 0.0, 650.0));
	World->Step(4);
	EXPECT_NEAR(Marker->GetComponentLocation().Z, 500.0, 1.0) << "after firing the marker stays put";
}

TEST_F(FSkarnTankTest, UnpossessingClosesAReadyPodAndKeepsAnOpeningOne)
{
	const struct
	{
		const TCHAR* Name;
		// True reports the pod ready before the driver leaves; false leaves it in the middle of
		// opening.
		bool bReady;
	} Cases[] = {
		{TEXT("ready"), true},
		{TEXT("opening"), false},
	};
	double X = 0.0;
	for (const auto& Case : Cases)
	{
		ASkarnTankTestTank* Tank = SpawnTank(true, X);
		X += 1000.0;
		ASSERT_NE(Tank, nullptr) << Case.Name;
		// Past the 2 s loading time, so the tap that follows opens the pod instead of being
		// refused.
		World->AdvanceSeconds(2.2);
		World->TapKey(EKeys::SpaceBar);
		World->Step();
		if (Case.bReady)
		{
			Tank->OnRocketsReady();
		}
		Controller->UnPossess();
		World->Step();
		if (Case.bReady)
		{
			EXPECT_EQ(CurrentPodSection(*Tank), FName(TEXT("Close"))) << Case.Name;
			// A ready pod loses its load when it closes, although no salvo was fired, and the
			// progress is still 0 after a step without a driver.
			EXPECT_FLOAT_EQ(Tank->GetRocketLoadingProgress(), 0.f) << Case.Name;
			EXPECT_TRUE(Tank->RocketTarget->bHiddenInGame) << Case.Name;
		}
		else
		{
			EXPECT_EQ(CurrentPodSection(*Tank), FName(TEXT("Default"))) << Case.Name;
			// An opening pod keeps its full load, and its marker stays visible.
			EXPECT_FLOAT_EQ(Tank->GetRocketLoadingProgress(), 1.f) << Case.Name;
			EXPECT_FALSE(Tank->RocketTarget->bHiddenInGame) << Case.Name;
		}

		// The state is back at 0 once the ready pod has closed and remains 1 for the pod left
		// opening.
		EXPECT_EQ(Tank->RocketState, Case.bReady ? 0 : 1) << Case.Name;
	}
}

TEST_F(FSkarnTankTest, LoadingTakesNoTimeWhenTheLoadingTimeIsNotPositive)
{
	double X = 0.0;
	// Dividing the elapsed time by 0 gives no finite share and by -1 a negative one; both settings
	// must read as fully loaded instead.
	for (const float LoadingTime : {0.f, -1.f})
	{
		ASkarnTankTestTank* Tank = SpawnTank(false, X);
		X += 1000.0;
		ASSERT_NE(Tank, nullptr);
		// Set between spawning and possession, so the tank is never driven with the 2 s from its
		// constructor.
		Tank->RocketsLoadingTime = LoadingTime;
		Controller->Possess(Tank);
		World->Step(2);
		const float Progress = Tank->GetRocketLoadingProgress();
		EXPECT_TRUE(FMath::IsFinite(Progress)) << LoadingTime;
		EXPECT_FLOAT_EQ(Progress, 1.f) << LoadingTime;
	}
}
} // namespace SkarnTankTest
