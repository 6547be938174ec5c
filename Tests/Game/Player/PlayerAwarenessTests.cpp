// The player's aim and detection awareness in a running world: friendlies under the crosshair from
// the controller's real look-at trace, the shot obstruction and the shown name, marking while
// aiming, the aggressor hand-over, and the detection indicators' aggregation into the battle state.

#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "AudioDevice.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "PlayerAtOriginTest.h"
#include "Sound/SoundWave.h"
#include "PlayerAwarenessTestTypes.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/Package.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

namespace PlayerAwarenessTestsPrivate
{
constexpr float Frame = 1.0f / 60.0f;

class FPlayerAwarenessTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		SetUpPlayerAtOrigin(true, APlayerTestMyGameMode::StaticClass());
		if (HasFatalFailure())
		{
			return;
		}
		Rifle = World->Spawn<ARifle>();
		ASSERT_NE(Rifle, nullptr);
		Rifle->WeaponRange = 1500.0f;
		Player->WeaponComponent->CurrentWeapon = Rifle;
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		bSliderWas = Settings->GetDetectionSliderVisible();
		bIconsWere = Settings->GetEnemyIconAlwaysVisible();
		Settings->SetDetectionSliderVisible(true);
		Settings->SetEnemyIconAlwaysVisible(false);
		World->Step(2);
	}

	void TearDown() override
	{
		if (Settings != nullptr)
		{
			Settings->SetDetectionSliderVisible(bSliderWas);
			Settings->SetEnemyIconAlwaysVisible(bIconsWere);
		}
		World.Reset();
	}

	template<class T>
	T* SpawnAhead(double Distance, double Side = 0.0)
	{
		return World->Spawn<T>(T::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(Distance, Side, 0.0)));
	}

	AAwarenessTestPawn* SpawnPawnAhead(double Distance, uint8 Team, double Side = 0.0)
	{
		AAwarenessTestPawn* Pawn = SpawnAhead<AAwarenessTestPawn>(Distance, Side);
		if (Pawn != nullptr)
		{
			Pawn->TeamId = FGenericTeamId(Team);
		}
		return Pawn;
	}

	AAwarenessTestAIController* Control(APawn* Pawn)
	{
		AAwarenessTestAIController* AI = World->Spawn<AAwarenessTestAIController>();
		AI->Possess(Pawn);
		// A controlled pawn's team is its controller's.
		if (const IGenericTeamAgentInterface* PawnTeam = Cast<IGenericTeamAgentInterface>(Pawn))
		{
			AI->SetGenericTeamId(PawnTeam->GetGenericTeamId());
		}
		return AI;
	}

	// A frame of the world (the controller's trace lands), then the crosshair steps of the tick.
	void AimFrame()
	{
		World->Step();
		Player->UpdateFriendlyUnderCrosshair();
		Player->UpdateWeaponObstructionAndNames(Frame);
		Player->UpdateAimedEnemy(Frame);
	}

	void AimFrames(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			AimFrame();
		}
	}

	void SetAiming(bool bAiming)
	{
		Player->AimingComponent->bAimActive = bAiming;
		Player->AimingComponent->bAimBlendFinished = true;
	}

	ARifle* Rifle = nullptr;
	UMyGameUserSettings* Settings = nullptr;
	bool bSliderWas = false;
	bool bIconsWere = false;
};

// Which actors under the crosshair count as friendlies (and so hold the player's fire).
TEST_F(FPlayerAwarenessTest, FriendlyRulesUnderTheCrosshair)
{
	struct FCase
	{
		const char* Name;
		TFunction<AActor*()> Make;
		bool bFriendly;
	};
	const TArray<FCase> Cases = {
		{"friendly character that may not be shot", [&] { return SpawnAhead<AAwarenessTestFriendly>(300.0); }, true},
		{"shootable friendly character, no team, not hurt by friends", [&] {
			AAwarenessTestFriendly* Friendly = SpawnAhead<AAwarenessTestFriendly>(300.0);
			Friendly->FriendlyParams.bCanBeShotByPlayer = true;
			return Friendly; }, true},
		{"pawn on the player's side", [&] { return SpawnPawnAhead(300.0, 1); }, true},
		{"pawn on the player's side that friendly fire hurts", [&] {
			AAwarenessTestPawn* Pawn = SpawnPawnAhead(300.0, 1);
			Pawn->AI->AIParams.bCanBeDamagedByFriendly = true;
			return Pawn; }, false},
		{"hostile pawn", [&] { return SpawnPawnAhead(300.0, 2); }, false},
		{"neutral pawn", [&] { return SpawnPawnAhead(300.0, 12); }, true},
		{"prop tagged PlayerCantShoot", [&] {
			AAwarenessTestProp* Prop = SpawnAhead<AAwarenessTestProp>(300.0);
			Prop->Tags.Add(TEXT("PlayerCantShoot"));
			return Prop; }, true},
		{"untagged prop", [&] { return SpawnAhead<AAwarenessTestProp>(300.0); }, false},
	};
	for (const FCase& Case : Cases)
	{
		AActor* Actor = Case.Make();
		ASSERT_NE(Actor, nullptr) << Case.Name;
		AimFrames(2);
		ASSERT_EQ(Controller->AimingTarget, Actor) << Case.Name;
		EXPECT_EQ(Player->GetFriendlyUnderCrosshair() == Actor, Case.bFriendly) << Case.Name;
		// Within the weapon's range, a friendly holds the fire.
		EXPECT_EQ(Player->bAimingAtFriendly, Case.bFriendly) << Case.Name;
		EXPECT_EQ(Player->WeaponComponent->IsShootingObstructed(), Case.bFriendly) << Case.Name;
		Actor->Destroy();
		AimFrames(2);
		EXPECT_EQ(Player->GetFriendlyUnderCrosshair(), nullptr) << Case.Name;
		EXPECT_FALSE(Player->WeaponComponent->IsShootingObstructed()) << Case.Name;
	}
}

// The obstruction needs a held weapon and the friendly within its range; the name shows within
// the name distance, and only for friendly characters.
TEST_F(FPlayerAwarenessTest, ObstructionAndShownNameFollowTheirRanges)
{
	AAwarenessTestFriendly* Friendly = SpawnAhead<AAwarenessTestFriendly>(800.0);
	AimFrames(2);
	ASSERT_EQ(Player->GetFriendlyUnderCrosshair(), Friendly);
	EXPECT_TRUE(Player->bAimingAtFriendly);
	EXPECT_EQ(Player->CurrentFriendlyDisplayingName, Friendly);

	Rifle->WeaponRange = 500.0f;
	AimFrame();
	EXPECT_FALSE(Player->bAimingAtFriendly);
	EXPECT_FALSE(Player->WeaponComponent->IsShootingObstructed());
	EXPECT_EQ(Player->CurrentFriendlyDisplayingName, Friendly);

	Rifle->WeaponRange = 1500.0f;
	Player->DisplayFriendlyNameDistance = 700.0f;
	AimFrame();
	EXPECT_TRUE(Player->bAimingAtFriendly);
	EXPECT_EQ(Player->CurrentFriendlyDisplayingName, nullptr);

	// Without a weapon in hand nothing is obstructed.
	Player->WeaponComponent->CurrentWeapon = nullptr;
	AimFrame();
	EXPECT_FALSE(Player->bAimingAtFriendly);
	EXPECT_FALSE(Player->WeaponComponent->IsShootingObstructed());

	// A tagged prop blocks the shot but has no name to show.
	Friendly->Destroy();
	Player->WeaponComponent->CurrentWeapon = Rifle;
	AAwarenessTestProp* Prop = SpawnAhead<AAwarenessTestProp>(200.0);
	Prop->Tags.Add(TEXT("PlayerCantShoot"));
	AimFrames(2);
	EXPECT_TRUE(Player->bAimingAtFriendly);
	EXPECT_EQ(Player->CurrentFriendlyDisplayingName, nullptr);
}

// Staring at a friendly lowers the weapon after the staring time; looking away lifts it.
TEST_F(FPlayerAwarenessTest, StaringAtAFriendlyLowersTheWeapon)
{
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	AAwarenessTestFriendly* Friendly = SpawnAhead<AAwarenessTestFriendly>(200.0);
	AimFrames(2);
	ASSERT_EQ(Player->GetFriendlyUnderCrosshair(), Friendly);
	EXPECT_FALSE(Weapons->bStaringAtFriendly);
	// 0.5 s of staring, a frame at a time.
	AimFrames(30);
	EXPECT_TRUE(Weapons->bStaringAtFriendly);
	Friendly->Destroy();
	AimFrames(2);
	EXPECT_FALSE(Weapons->bStaringAtFriendly);
	EXPECT_FLOAT_EQ(Weapons->GetFriendlyStareTime(), 0.0f);
}

// Aiming at a hostile within range marks it on the first frame when its marker allows; hip fire
// and enemies out of range or dead never do.
TEST_F(FPlayerAwarenessTest, MarkingWhileAiming)
{
	struct FCase
	{
		const char* Name;
		bool bAiming;
		bool bCanBeMarked;
		double Distance;
		bool bKill;
		bool bAimedAtEnemy;
		bool bMarked;
	};
	const FCase Cases[] = {
		{"aimed, markable", true, true, 600.0, false, true, true},
		{"hip fire", false, true, 600.0, false, true, false},
		{"aimed, marker refuses", true, false, 600.0, false, true, false},
		{"beyond the weapon's range", true, true, 1800.0, false, false, false},
		{"dead", true, true, 600.0, true, false, false},
	};
	for (const FCase& Case : Cases)
	{
		AAwarenessTestPawn* Enemy = SpawnPawnAhead(Case.Distance, 2);
		ASSERT_NE(Enemy, nullptr) << Case.Name;
		Enemy->Marker->bCanBeMarked = Case.bCanBeMarked;
		if (Case.bKill)
		{
			UGameplayStatics::ApplyDamage(Enemy, 500.f, Controller, Player, UMyDamageType::StaticClass());
			ASSERT_FALSE(Enemy->Health->IsAlive()) << Case.Name;
		}
		SetAiming(Case.bAiming);
		World->Step();
		AimFrame();
		ASSERT_EQ(Controller->AimingTarget, Enemy) << Case.Name;
		EXPECT_EQ(Player->bAimingAtEnemy, Case.bAimedAtEnemy) << Case.Name;
		EXPECT_EQ(Enemy->Marker->bBeingMarked, Case.bMarked) << Case.Name;
		// Aiming time adds up only while really aiming at an enemy.
		EXPECT_EQ(Enemy->Marker->MarkingTime > 0.0f, Case.bAiming && Case.bAimedAtEnemy) << Case.Name;
		Enemy->Destroy();
		AimFrame();
	}
}

// The aimed enemy's controller learns that the player is its aggressor; switching to another
// enemy, to a friendly or to nothing hands it over or releases it.
TEST_F(FPlayerAwarenessTest, AggressorHandOver)
{
	AAwarenessTestPawn* First = SpawnPawnAhead(600.0, 2);
	AAwarenessTestAIController* FirstAI = Control(First);
	AimFrames(2);
	EXPECT_EQ(Player->GetCurrentAggressor(), First);
	EXPECT_EQ(FirstAI->Added, 1);
	EXPECT_TRUE(FirstAI->Aggressors.Contains(Player));
	AimFrames(3);
	EXPECT_EQ(FirstAI->Added, 1) << "the same enemy is not told again";

	AAwarenessTestPawn* Second = SpawnPawnAhead(300.0, 2);
	AAwarenessTestAIController* SecondAI = Control(Second);
	AimFrames(2);
	EXPECT_EQ(Player->GetCurrentAggressor(), Second);
	EXPECT_EQ(FirstAI->Removed, 1);
	EXPECT_TRUE(FirstAI->Aggressors.IsEmpty());
	EXPECT_EQ(SecondAI->Added, 1);

	AAwarenessTestFriendly* Friendly = SpawnAhead<AAwarenessTestFriendly>(150.0);
	AimFrames(2);
	EXPECT_EQ(Player->GetCurrentAggressor(), nullptr);
	EXPECT_EQ(SecondAI->Removed, 1);
	EXPECT_TRUE(SecondAI->Aggressors.IsEmpty());

	Friendly->Destroy();
	AimFrames(2);
	EXPECT_EQ(Player->GetCurrentAggressor(), Second);
	EXPECT_EQ(SecondAI->Added, 2);
	// Nothing hostile under the crosshair releases it.
	Second->SetActorLocation(FVector(0.0, 5000.0, 0.0));
	First->SetActorLocation(FVector(0.0, -5000.0, 0.0));
	AimFrames(2);
	EXPECT_EQ(Player->GetCurrentAggressor(), nullptr);
	EXPECT_FALSE(Player->bAimingAtEnemy);
	EXPECT_EQ(SecondAI->Removed, 2);
	EXPECT_EQ(FirstAI->Added, 1);
	EXPECT_EQ(FirstAI->Removed, 1);
}

// Only hostile, living pawns with an indicator become detectors, each once, and their map icon
// comes on.
TEST_F(FPlayerAwarenessTest, DetectionRegistration)
{
	AAwarenessTestPawn* Hostile = SpawnPawnAhead(0.0, 2, 2000.0);
	AAwarenessTestPawn* Friend = SpawnPawnAhead(0.0, 1, -2000.0);
	AAwarenessTestPawn* Dead = SpawnPawnAhead(0.0, 2, 3000.0);
	World->Step();
	UGameplayStatics::ApplyDamage(Dead, 500.f, Controller, Player, UMyDamageType::StaticClass());
	ASSERT_TRUE(Dead->Health->IsDead());

	Player->OnPlayerDetected(Hostile);
	Player->OnPlayerDetected(Hostile);
	Player->OnPlayerDetected(Friend);
	Player->OnPlayerDetected(Dead);
	Player->OnPlayerDetected(nullptr);
	ASSERT_EQ(Player->GetPlayerDetectors().Num(), 1);
	EXPECT_EQ(Player->GetPlayerDetectors()[0].Get(), Hostile->Detection);
	EXPECT_TRUE(Hostile->MapIcon->bIconActive);
	EXPECT_FALSE(Friend->MapIcon->bIconActive);
}

// A new detector is heard where it stands while the HUD widget allows it; a known one is not.
TEST_F(FPlayerAwarenessTest, NewDetectorPlaysTheDetectionSoundWhereItStands)
{
	FAudioDevice* Audio = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Audio, nullptr);
	USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage());
	Player->DetectionSound = Sound;
	if (!Player->FPPHUDWidget)
	{
		Player->FPPHUDWidget = CreateWidget<UFPPHudWidget>(Controller, UFPPHudWidget::StaticClass());
	}
	ASSERT_NE(Player->FPPHUDWidget, nullptr);
	auto Played = [Audio, Sound](TArray<FVector>* OutLocations = nullptr)
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			if (Entry.Sound == Sound)
			{
				++Count;
				if (OutLocations)
				{
					OutLocations->Add(Entry.Location);
				}
			}
		}
		return Count;
	};
	Audio->ClearPlayedSounds();

	AAwarenessTestPawn* First = SpawnPawnAhead(2000.0, 2, 300.0);
	AAwarenessTestPawn* Second = SpawnPawnAhead(2000.0, 2, -300.0);
	AAwarenessTestPawn* Friend = SpawnPawnAhead(2000.0, 1);
	World->Step();
	Player->OnPlayerDetected(First);
	Player->OnPlayerDetected(First);
	Player->OnPlayerDetected(Friend);
	TArray<FVector> Locations;
	EXPECT_EQ(Played(&Locations), 1) << "once per new hostile detector";
	ASSERT_EQ(Locations.Num(), 1);
	EXPECT_TRUE(Locations[0].Equals(First->GetActorLocation(), 1e-3));

	Player->FPPHUDWidget->bDetectionSoundEnabled = false;
	Player->OnPlayerDetected(Second);
	EXPECT_EQ(Played(), 1) << "the widget keeps it quiet";
	EXPECT_EQ(Player->GetPlayerDetectors().Num(), 2) << "the detector is registered all the same";
}

class FPlayerDetectionTest : public FPlayerAwarenessTest
{
protected:
	void SetUp() override
	{
		FPlayerAwarenessTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		// The steps run by hand with chosen frame times.
		Player->bEnablePlayerDetectionLogic = false;
		Listener = NewObject<UAwarenessBattleListener>(GetTransientPackage());
		Listener->AddToRoot();
		Player->OnBattleStateChanged.AddDynamic(Listener, &UAwarenessBattleListener::OnBattleStateChanged);
	}

	void TearDown() override
	{
		if (Listener != nullptr)
		{
			Listener->RemoveFromRoot();
		}
		FPlayerAwarenessTest::TearDown();
	}

	AAwarenessTestPawn* Detector(double Side)
	{
		AAwarenessTestPawn* Pawn = SpawnPawnAhead(0.0, 2, Side);
		Player->OnPlayerDetected(Pawn);
		return Pawn;
	}

	UAwarenessBattleListener* Listener = nullptr;
};

// The aggregated levels are the largest of the detectors'; the indicators of partly detecting
// enemies show; a destroyed detector is forgotten.
TEST_F(FPlayerDetectionTest, AggregationOfLevelsAndIndicators)
{
	AAwarenessTestPawn* Seeing = Detector(2000.0);
	AAwarenessTestPawn* Hearing = Detector(3000.0);
	World->Step();
	Seeing->Detection->SetRawDetectionLevel(40.0f);
	Hearing->Detection->SetSoundDetectionLevel(30.0f);
	Hearing->Detection->SetRawDetectionLevel(5.0f);
	Player->UpdatePlayerDetection(Frame);

	EXPECT_FLOAT_EQ(Player->VisualDetectionLevel, 40.0f);
	EXPECT_FLOAT_EQ(Player->SoundDetectionLevel, 30.0f);
	EXPECT_FLOAT_EQ(Player->GetMaxRawDetectionLevel(), 40.0f);
	// Saving waits while anyone detects the player.
	EXPECT_FLOAT_EQ(Player->GetCurrentHighestRawDetectionLevel(), 40.0f);
	EXPECT_TRUE(Seeing->Detection->IsIndicatorShown());
	EXPECT_TRUE(Hearing->Detection->IsIndicatorShown());
	EXPECT_TRUE(Listener->Events.IsEmpty());

	// The user's detection option off keeps indicators hidden.
	Settings->SetDetectionSliderVisible(false);
	Hearing->Detection->SetIndicatorVisible(false);
	Player->UpdatePlayerDetection(Frame);
	EXPECT_FALSE(Hearing->Detection->IsIndicatorShown());

	Seeing->Destroy();
	World->Step();
	Player->UpdatePlayerDetection(Frame);
	ASSERT_EQ(Player->GetPlayerDetectors().Num(), 1);
	EXPECT_EQ(Player->GetPlayerDetectors()[0].Get(), Hearing->Detection);
	EXPECT_FLOAT_EQ(Player->GetMaxRawDetectionLevel(), 5.0f);
}

// An enemy that neither sees nor hears the player drops out (map icon off, indicator hidden)
// unless a detector earlier in the list still hears the player.
TEST_F(FPlayerDetectionTest, SilentDetectorStaysOnlyBehindAHearingOne)
{
	for (const bool bHearingFirst : {true, false})
	{
		const char* Name = bHearingFirst ? "hearing one first" : "silent one first";
		AAwarenessTestPawn* First = Detector(2000.0);
		AAwarenessTestPawn* Second = Detector(3000.0);
		AAwarenessTestPawn* Hearing = bHearingFirst ? First : Second;
		AAwarenessTestPawn* Silent = bHearingFirst ? Second : First;
		Hearing->Detection->SetSoundDetectionLevel(30.0f);
		Player->UpdatePlayerDetection(Frame);
		EXPECT_EQ(Player->GetPlayerDetectors().Contains(Silent->Detection.Get()), bHearingFirst) << Name;
		EXPECT_EQ(Silent->MapIcon->bIconActive, bHearingFirst) << Name;
		EXPECT_FALSE(Silent->Detection->IsIndicatorShown()) << Name;
		EXPECT_TRUE(Player->GetPlayerDetectors().Contains(Hearing->Detection.Get())) << Name;
		EXPECT_FLOAT_EQ(Player->SoundDetectionLevel, 30.0f) << Name;
		First->Destroy();
		Second->Destroy();
		World->Step();
		Player->UpdatePlayerDetection(Frame);
		EXPECT_TRUE(Player->GetPlayerDetectors().IsEmpty()) << Name;
	}
}

// With the user's setting on, icons stay on the map when detection ends.
TEST_F(FPlayerDetectionTest, IconsStayWhenTheSettingKeepsThem)
{
	Settings->SetEnemyIconAlwaysVisible(true);
	AAwarenessTestPawn* Enemy = Detector(2000.0);
	World->Step();
	Player->UpdatePlayerDetection(Frame);
	EXPECT_TRUE(Player->GetPlayerDetectors().IsEmpty());
	EXPECT_TRUE(Enemy->MapIcon->bIconActive);
}

// The battle starts when the level reaches exactly 100 from below (every indicator shows) and ends
// when it drops from above the threshold to it or below; the level falls at 20 a second.
TEST_F(FPlayerDetectionTest, BattleStartAndEnd)
{
	// The other one hears the player, so the enemy after it stays listed at 0.
	AAwarenessTestPawn* Other = Detector(3000.0);
	AAwarenessTestPawn* Enemy = Detector(2000.0);
	World->Step();
	Other->Detection->SetSoundDetectionLevel(10.0f);
	UPlayerDetectionComponent* Detection = Enemy->Detection;

	Detection->SetRawDetectionLevel(99.0f);
	Player->UpdatePlayerDetection(Frame);
	EXPECT_TRUE(Listener->Events.IsEmpty());
	Detection->SetRawDetectionLevel(100.0f);
	Player->UpdatePlayerDetection(Frame);
	ASSERT_EQ(Listener->Events.Num(), 1);
	EXPECT_TRUE(Listener->Events[0]);
	EXPECT_TRUE(Other->Detection->IsIndicatorShown()) << "every detector shows at battle start";
	Player->UpdatePlayerDetection(Frame);
	EXPECT_EQ(Listener->Events.Num(), 1) << "staying at 100 starts nothing";

	// Whole seconds: 80, 60 (the battle ends), 40, 20, 0.
	Detection->SetRawDetectionLevel(0.0f);
	const float Expected[] = {80.0f, 60.0f, 40.0f, 20.0f, 0.0f};
	for (int32 Second = 0; Second < 5; ++Second)
	{
		Player->UpdatePlayerDetection(1.0f);
		EXPECT_FLOAT_EQ(Player->VisualDetectionLevel, Expected[Second]) << "second " << Second + 1;
		EXPECT_EQ(Listener->Events.Num(), Second == 0 ? 1 : 2) << "second " << Second + 1;
	}
	EXPECT_FALSE(Listener->Events[1]);
	// At 0 the remaining detectors' indicators go.
	EXPECT_FALSE(Other->Detection->IsIndicatorShown());

	// A start from above the threshold needs 100 again.
	Detection->SetRawDetectionLevel(100.0f);
	Player->UpdatePlayerDetection(Frame);
	EXPECT_EQ(Listener->Events.Num(), 3);
	EXPECT_TRUE(Listener->Events[2]);
}

// The displayed level rises at once, falls at the fall rate, and is held up at the intrigued level
// while the linked AI runs, is intrigued or more and looks for nobody but the player.
TEST_F(FPlayerDetectionTest, DisplayedLevelFallRateAndIntriguedFloor)
{
	AAwarenessTestPawn* Enemy = SpawnPawnAhead(0.0, 2, 2000.0);
	UPlayerDetectionComponent* Detection = Enemy->Detection;

	Detection->SetRawDetectionLevel(80.0f);
	EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(0.1f), 80.0f);
	Detection->SetRawDetectionLevel(0.0f);
	EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(0.5f), 70.0f);
	EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(0.25f), 65.0f);
	Detection->SetRawDetectionLevel(90.0f);
	EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(0.1f), 90.0f);
	Detection->DetectionFallRate = 100.0f;
	Detection->SetRawDetectionLevel(0.0f);
	EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(0.5f), 40.0f);
	EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(1.0f), 0.0f);

	enum class ETarget : uint8
	{
		None,
		Player,
		SomeoneElse,
	};
	struct FCase
	{
		const char* Name;
		bool bRunning;
		EAIState State;
		ETarget Target;
		float Expected;
	};
	const FCase Cases[] = {
		{"intrigued, no target", true, EAIState::INTRIGUED, ETarget::None, 45.0f},
		{"aggressive at the player", true, EAIState::AGGRESIVE, ETarget::Player, 45.0f},
		{"only aware", true, EAIState::AWARE, ETarget::None, 0.0f},
		{"components not running", false, EAIState::ALERT, ETarget::None, 0.0f},
		{"alert at someone else", true, EAIState::ALERT, ETarget::SomeoneElse, 0.0f},
	};
	AAwarenessTestPawn* SomeoneElse = SpawnPawnAhead(0.0, 1, -2000.0);
	for (const FCase& Case : Cases)
	{
		AAwarenessTestAIController* Linked = World->Spawn<AAwarenessTestAIController>();
		ASSERT_NE(Linked->AITargetsComponent, nullptr);
		UAIStatesComponent* LinkedStates = NewObject<UAIStatesComponent>(Linked);
		Linked->bAIComponentsRunning = Case.bRunning;
		LinkedStates->AIState = Case.State;
		if (Case.Target != ETarget::None)
		{
			Linked->AITargetsComponent->SetNewTarget(Case.Target == ETarget::Player ? static_cast<APawn*>(Player) : SomeoneElse, true, true, true, true);
		}
		Detection->SetAILinks(Linked, LinkedStates);
		// Long enough to fall to the floor from anything.
		EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(10.0f), Case.Expected) << Case.Name;
		// The floor does not hold up a higher raw level.
		Detection->SetRawDetectionLevel(70.0f);
		EXPECT_FLOAT_EQ(Detection->UpdateDisplayedLevel(Frame), 70.0f) << Case.Name;
		Detection->SetRawDetectionLevel(0.0f);
	}
}
}
