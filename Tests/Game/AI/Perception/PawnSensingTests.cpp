// The game's pawn sensing on a real world: pawns reported once into view and once out of it,
// closeness both ways, who is never looked at, each noise stamp heard once, the hearing
// thresholds through walls, and the debug commands with their texts.

#include "TargetsTestFixture.h"

#include "AI/Perception/MyPawnNoiseEmitterComponent.h"
#include "AI/Perception/MySensingComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "HAL/IConsoleManager.h"
#include "LevelFlow/GameplayComponent.h"
#include "Logging/OnScreenMessages.h"
#include "Misc/OutputDeviceRedirector.h"

namespace
{
// Puts sensors, pawns and walls at chosen spots in a test world, lets time pass so that the
// sensing component makes its looks, and compares the short texts a listener wrote down for the
// reports. SpawnSensor hooks the listener to the new sensor before time moves on, so the first
// report is caught too. Sensors of one test share that listener, so a test with several phases
// either counts on or empties the list first. The hearing thresholds and the debug commands are
// checked by direct calls and console input instead.
class FPawnSensingTest : public FTargetsTest
{
protected:
	// The base goes first: it makes the world that the listener is created in.
	void SetUp() override
	{
		FTargetsTest::SetUp();
		Events = NewObject<USensingTestListener>(World->GetWorld());
		// The fixture is no UObject, so its raw pointer does not keep the listener alive. The root
		// set does, through any garbage collection while the world runs.
		Events->AddToRoot();
	}

	void TearDown() override
	{
		// GoogleTest runs TearDown even after a fatal failure in SetUp, so the listener may be
		// missing. It leaves the root set before the base tears down, since a rooted object also
		// keeps its outer, here the world, from being collected.
		if (Events)
		{
			Events->RemoveFromRoot();
		}
		FTargetsTest::TearDown();
	}

	// A sensor at Location facing along Yaw, its events written down.
	ASensingTestSensor* SpawnSensor(const FVector& Location, double Yaw)
	{
		ASensingTestSensor* Sensor = World->Spawn<ASensingTestSensor>(ASensingTestSensor::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Location));
		if (Sensor)
		{
			Events->Listen(Sensor->Sensing);
		}
		return Sensor;
	}

	// Extents are half sizes, so the wall is 10 cm thick along X and 600 cm wide and high. It
	// blocks lines running along X; something to be hidden must lie within 300 cm of its centre in
	// Y.
	ATargetsTestWall* SpawnWall(const FVector& Location)
	{
		ATargetsTestWall* Wall = World->Spawn<ATargetsTestWall>(ATargetsTestWall::StaticClass(), FTransform(Location));
		Wall->Box->SetBoxExtent(FVector(5.0, 300.0, 300.0));
		return Wall;
	}

	FString PlayerName() const { return GetPlayer()->GetName(); }

	USensingTestListener* Events = nullptr;
};

TEST_F(FPawnSensingTest, APawnIsSeenOnceLostOnceBehindAWallAndSeenAgain)
{
	// The player stands near X = -5000, so a sensor at -4000 turned by 180 degrees looks straight
	// at it from about 1000 cm. The wall put at -4500 later cuts that line halfway.
	ASensingTestSensor* Sensor = SpawnSensor(FVector(-4000.0, 0.0, 100.0), 180.0);
	ASSERT_NE(Sensor, nullptr);
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Events->Events, TArray<FString>{TEXT("see ") + PlayerName()}) << "several passes, one report";
	ATargetsTestWall* Wall = SpawnWall(FVector(-4500.0, 0.0, 100.0));
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Events->Events.Num(), 2);
	EXPECT_EQ(Events->Events.Last(), TEXT("lost ") + PlayerName());
	EXPECT_TRUE(Sensor->Sensing->GetSeenPawns().IsEmpty());
	Wall->Destroy();
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Events->Events.Num(), 3);
	EXPECT_EQ(Events->Events.Last(), TEXT("see ") + PlayerName());

	// Forgetting reports nothing; the next pass sees the pawn anew.
	Sensor->Sensing->ResetKnownPawns();
	// Checked before time moves on: the list empties within the call. The count then goes from 3
	// to just 4, so the forgetting itself added no "lost".
	EXPECT_TRUE(Sensor->Sensing->GetSeenPawns().IsEmpty());
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Events->Events.Num(), 4);
	EXPECT_EQ(Events->Events.Last(), TEXT("see ") + PlayerName());
}

TEST_F(FPawnSensingTest, APawnComesCloseOnceAndLeavesOnce)
{
	ASensingTestSensor* Sensor = SpawnSensor(FVector(0.0, 0.0, 100.0), 0.0);
	ASensingTestPawn* Pawn = World->Spawn<ASensingTestPawn>(ASensingTestPawn::StaticClass(), FTransform(FVector(150.0, 0.0, 100.0)));
	ASSERT_TRUE(Sensor && Pawn);
	// The spawned pawn belongs to no player, so with the players-only filter left on it would not
	// be looked at.
	Sensor->Sensing->bOnlySensePlayers = false;
	const FString Name = Pawn->GetName();
	World->AdvanceSeconds(0.5);
	// The joined text fixes the order as well as the number: within a look the sight is reported
	// before the closeness.
	EXPECT_EQ(FString::Join(Events->Events, TEXT(", ")), TEXT("see ") + Name + TEXT(", close ") + Name) << "always reported without the auto-handle flag";
	// The limit for closeness lies between the two places, 150 cm and 210 cm. The pawn stays
	// straight ahead, so only its closeness changes.
	PlaceAt(Pawn, FVector(210.0, 0.0, 100.0));
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(FString::Join(Events->Events, TEXT(", ")), TEXT("see ") + Name + TEXT(", close ") + Name + TEXT(", not close ") + Name) << "still seen, no longer close";
	EXPECT_EQ(Sensor->Sensing->GetSeenPawns(), TArray<APawn*>{Pawn});
	EXPECT_TRUE(Sensor->Sensing->GetClosePawns().IsEmpty());
}

// A handler that forgets the known pawns in the middle of a look (here on a pawn coming close
// behind the sensor, no longer seen) leaves them forgotten: no lost eye contact for the pawn it no
// longer knows, and the closeness reported anew on the next pass; seen again, it is reported again.
TEST_F(FPawnSensingTest, ForgettingTheKnownPawnsDuringALookLeavesThemForgotten)
{
	ASensingTestSensor* Sensor = SpawnSensor(FVector(0.0, 0.0, 100.0), 0.0);
	ASensingTestPawn* Pawn = World->Spawn<ASensingTestPawn>(ASensingTestPawn::StaticClass(), FTransform(FVector(1000.0, 0.0, 100.0)));
	ASSERT_TRUE(Sensor && Pawn);
	Sensor->Sensing->bOnlySensePlayers = false;
	const FString Name = Pawn->GetName();
	World->AdvanceSeconds(0.5);
	ASSERT_EQ(Events->Events, TArray<FString>{TEXT("see ") + Name});

	Events->Forgetting = Sensor->Sensing;
	// Behind the sensor but within the close distance, so the look has closeness to report and no
	// sight.
	PlaceAt(Pawn, FVector(-150.0, 0.0, 100.0));
	World->AdvanceSeconds(0.3);
	// From here the next look's "close" is remembered, and later looks stay silent about it. That
	// gives at least three events: the first "see", one or more "close" while forgetting, and one
	// after.
	Events->Forgetting = nullptr;
	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(Events->Events.Contains(TEXT("lost ") + Name)) << *FString::Join(Events->Events, TEXT(", "));
	EXPECT_GE(Events->Events.Num(), 3);
	// Starts at 1 because entry 0 is the "see" from before the forgetting.
	for (int32 Index = 1; Index < Events->Events.Num(); ++Index)
	{
		EXPECT_EQ(Events->Events[Index], TEXT("close ") + Name) << "every forgetting pass and the first one after";
	}
	EXPECT_TRUE(Sensor->Sensing->GetSeenPawns().IsEmpty());
	EXPECT_EQ(Sensor->Sensing->GetClosePawns(), TArray<APawn*>{Pawn});

	Events->Events.Reset();
	PlaceAt(Pawn, FVector(1000.0, 0.0, 100.0));
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(FString::Join(Events->Events, TEXT(", ")), TEXT("see ") + Name + TEXT(", not close ") + Name);
	EXPECT_EQ(Sensor->Sensing->GetSeenPawns(), TArray<APawn*>{Pawn});

	// Seen and close, then lost behind a wall, forgetting on the lost eye contact: it is no longer
	// close either, without a report for it.
	PlaceAt(Pawn, FVector(150.0, 0.0, 100.0));
	World->AdvanceSeconds(0.5);
	ASSERT_EQ(Sensor->Sensing->GetClosePawns(), TArray<APawn*>{Pawn});
	Events->Events.Reset();
	Events->Forgetting = Sensor->Sensing;
	Events->bForgetOnLost = true;
	// The wall stands between the sensor at 0 and the pawn at 150. The pawn is still near enough,
	// yet no new "close" follows the forgetting: a wall holds closeness back as well as sight.
	ATargetsTestWall* Wall = SpawnWall(FVector(75.0, 0.0, 100.0));
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Events->Events, TArray<FString>{TEXT("lost ") + Name});
	EXPECT_TRUE(Sensor->Sensing->GetSeenPawns().IsEmpty());
	EXPECT_TRUE(Sensor->Sensing->GetClosePawns().IsEmpty());
	Wall->Destroy();
}

// Out of view but never seen: no lost eye contact. Hidden from the AI, dead, or behind the sensor:
// nothing at all; a pawn without a health component counts as alive.
TEST_F(FPawnSensingTest, OnlyLivingPawnsVisibleForAIInViewAreSeen)
{
	struct FCase
	{
		const TCHAR* Name;
		double SensorYaw;
		bool bVisibleForAI;
		bool bDead;
		bool bSeen;
	};
	// The player is at about X = -5000 and the sensor at -4000, so a yaw of 180 faces the player
	// and a yaw of 0 turns away. Each later row changes one thing against the first.
	const FCase Cases[] = {
		{TEXT("in view"), 180.0, true, false, true},
		{TEXT("behind the sensor"), 0.0, true, false, false},
		{TEXT("not visible for AI"), 180.0, false, false, false},
		{TEXT("dead"), 180.0, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Events->Events.Reset();
		UGameplayComponent* Gameplay = GetPlayer()->FindComponentByClass<UGameplayComponent>();
		UHealthComponent* Health = GetPlayer()->FindComponentByClass<UHealthComponent>();
		ASSERT_TRUE(Gameplay && Health);
		Gameplay->bVisibleForAI = Case.bVisibleForAI;
		const float SavedHealth = Health->Health;
		if (Case.bDead)
		{
			// Written straight to the field, without a damage call, so putting the saved number
			// back is enough to undo it for the next row.
			Health->Health = 0.f;
		}
		ASensingTestSensor* Sensor = SpawnSensor(FVector(-4000.0, 0.0, 100.0), Case.SensorYaw);
		World->AdvanceSeconds(0.5);
		// An EXPECT and not an ASSERT: leaving here would skip the lines that restore the player
		// and remove the sensor. A sensor left over would go on writing to the same listener in
		// the next row.
		EXPECT_EQ(Events->Events.Num(), Case.bSeen ? 1 : 0);
		Sensor->Destroy();
		Gameplay->bVisibleForAI = true;
		Health->Health = SavedHealth;
		World->Step();
	}

	// Any pawn when not only players are sensed: one without a health component lives.
	ASensingTestPawn* Pawn = World->Spawn<ASensingTestPawn>(ASensingTestPawn::StaticClass(), FTransform(FVector(3000.0, 0.0, 100.0)));
	ASSERT_NE(Pawn, nullptr);
	Events->Events.Reset();
	ASensingTestSensor* Sensor = SpawnSensor(FVector(2000.0, 0.0, 100.0), 0.0);
	Sensor->Sensing->bOnlySensePlayers = false;
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Events->Events, TArray<FString>{TEXT("see ") + Pawn->GetName()});
}

TEST_F(FPawnSensingTest, EachNoiseStampIsHeardOnce)
{
	// Turned away from the player, so no "see" mixes with the "hear". The distance of about 1000
	// cm is within the sensor's 1400 cm threshold.
	ASensingTestSensor* Sensor = SpawnSensor(FVector(-4000.0, 0.0, 100.0), 0.0);
	ASSERT_NE(Sensor, nullptr);
	ASSERT_NE(GetPlayer()->GetPawnNoiseEmitterComponent(), nullptr);
	World->Step();
	GetPlayer()->MakeNoise(1.f, GetPlayer(), GetPlayer()->GetActorLocation());
	World->AdvanceSeconds(0.35);
	const TArray<FString> Once = {TEXT("hear ") + PlayerName() + TEXT(" -5000 1.00")};
	EXPECT_EQ(Events->Events, Once) << "three passes within the noise's age, one report";
	// Same loudness and same place as before; only the moment differs, so the second report can
	// come from nothing but the new stamp.
	GetPlayer()->MakeNoise(1.f, GetPlayer(), GetPlayer()->GetActorLocation());
	World->AdvanceSeconds(0.35);
	EXPECT_EQ(Events->Events.Num(), 2) << "a new stamp is a new noise";
}

// d² over loudness² against the plain threshold (through anything), then the line-of-sight one.
TEST_F(FPawnSensingTest, HearingGoesThroughWallsOnlyWithinThePlainThreshold)
{
	ASensingTestSensor* Sensor = SpawnSensor(FVector(0.0, 0.0, 100.0), 0.0);
	ASSERT_NE(Sensor, nullptr);
	UMySensingComponent* Sensing = Sensor->Sensing;
	Sensing->HearingThreshold = 1400.f;
	Sensing->LOSHearingThreshold = 2800.f;
	SpawnWall(FVector(1000.0, 0.0, 100.0));
	struct FCase
	{
		const TCHAR* Name;
		double Distance;
		float Loudness;
		double Y;  // 0: behind the wall; 2000: in the open
		bool bFailedLOS;
		bool bHeard;
	};
	// The first row sits exactly on the limit: 4200 / 3 = 1400, and equal still counts as heard.
	// At 2000 cm and loudness 1 the noise is past 1400 but within 2800, so the line of sight
	// decides. With a failed line of sight passed in, the larger threshold no longer helps. At
	// loudness 0 even 100 cm is not heard.
	const FCase Cases[] = {
		{TEXT("three thresholds away, loudness three, behind the wall"), 4200.0, 3.f, 0.0, false, true},
		{TEXT("beyond the plain threshold behind the wall"), 2000.0, 1.f, 0.0, false, false},
		{TEXT("beyond the plain threshold in the open"), 2000.0, 1.f, 2000.0, false, true},
		{TEXT("the same after a failed line of sight"), 2000.0, 1.f, 2000.0, true, false},
		{TEXT("beyond the line-of-sight threshold"), 3000.0, 1.f, 2000.0, false, false},
		{TEXT("silent"), 100.0, 0.f, 0.0, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// With Y = 0 the noise lies straight through the wall at X = 1000. With Y = 2000 the point
		// at 2000 cm is about (894, 1789), which is short of the wall's plane and well past its
		// 300 cm edge.
		const FVector Direction = FVector(1000.0, Case.Y, 0.0).GetSafeNormal();
		const FVector Noise = FVector(0.0, 0.0, 100.0) + Direction * Case.Distance;
		EXPECT_EQ(Sensing->CanHear(Noise, Case.Loudness, Case.bFailedLOS), Case.bHeard);
	}
	EXPECT_FLOAT_EQ(Sensing->GetModifiedHearingThreshold(), 1400.f);
	EXPECT_FLOAT_EQ(Sensing->GetModifiedLOSHearingThreshold(), 2800.f);
}

TEST_F(FPawnSensingTest, TheDebugCommandsFlipTheirSwitchesAndPrintTheNoiseReadout)
{
	NewObject<UMyPawnNoiseEmitterComponent>(GetTransientPackage());
	ASensingTestSensor* Sensor = SpawnSensor(FVector(-4000.0, 0.0, 100.0), 0.0);
	ASSERT_NE(Sensor, nullptr);
	IConsoleManager& Console = IConsoleManager::Get();
	IConsoleObject* Draw = Console.FindConsoleObject(TEXT("ToggleAIDebugDraw"));
	IConsoleObject* Noise = Console.FindConsoleObject(TEXT("ToggleDebugNoiseInfo"));
	ASSERT_TRUE(Draw && Noise);
	EXPECT_STREQ(Draw->GetHelp(), TEXT("Toggles drawing debug helpers for AI (e.g. cone of sight)"));
	EXPECT_STREQ(Noise->GetHelp(), TEXT("Toggles drawing debug text with noise values."));

	// The switch is static and outlives this world, so the test notes its state and flips it
	// twice, leaving it as it was found.
	const bool bDrawWasOn = UMySensingComponent::IsAIDebugDrawOn();
	Console.ProcessUserConsoleInput(TEXT("ToggleAIDebugDraw"), *GLog, World->GetWorld());
	EXPECT_NE(UMySensingComponent::IsAIDebugDrawOn(), bDrawWasOn);
	Console.ProcessUserConsoleInput(TEXT("ToggleAIDebugDraw"), *GLog, World->GetWorld());
	EXPECT_EQ(UMySensingComponent::IsAIDebugDrawOn(), bDrawWasOn);

	FOnScreenDebugMessages& Messages = FOnScreenDebugMessages::Get();
	// The message list is shared by the whole process; texts left from earlier would let the
	// Contains checks below pass wrongly.
	Messages.ClearOnScreenDebugMessages();
	// The command only flips, so the switch must be off here for the next input to turn it on.
	ASSERT_FALSE(UMySensingComponent::IsNoiseDebugOn());
	Console.ProcessUserConsoleInput(TEXT("ToggleDebugNoiseInfo"), *GLog, World->GetWorld());
	EXPECT_TRUE(UMySensingComponent::IsNoiseDebugOn());
	World->Step();
	GetPlayer()->MakeNoise(1.f, GetPlayer(), GetPlayer()->GetActorLocation());
	World->AdvanceSeconds(0.15);
	// Copied while the readout is still on, so what the second flip does to the list cannot
	// matter.
	TArray<FString> Shown;
	for (const FOnScreenDebugMessage& Message : Messages.GetMessages())
	{
		Shown.Add(Message.Text);
	}
	Console.ProcessUserConsoleInput(TEXT("ToggleDebugNoiseInfo"), *GLog, World->GetWorld());
	EXPECT_FALSE(UMySensingComponent::IsNoiseDebugOn());
	EXPECT_TRUE(Shown.Contains(TEXT("[DebugNoise] status: on")));
	// The threshold is printed in metres: 1400 cm gives 14.00.
	EXPECT_TRUE(Shown.Contains(FString::Printf(TEXT("[DebugNoise] %s: Source noise: 1.00, Threshold: 14.00[m] - No Controller"), *Sensor->GetName())));
	EXPECT_TRUE(Shown.Contains(TEXT("[DebugNoise] Player noise local: 1.00, remote: 0.00")));
	Messages.ClearOnScreenDebugMessages();
}
}
