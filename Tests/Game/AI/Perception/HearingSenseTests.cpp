// The game's hearing on real listeners: falloff with distance, the noise threshold, the blur
// around the instigator below explosion loudness, the origin rule, the delay by the speed of
// sound (none at a speed of 0), and listeners without the game's hearing config left out.

#include "TargetsTestFixture.h"

#include "AI/Perception/MyAISense_Hearing.h"
#include "Misc/ConfigCacheIni.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Hearing.h"

namespace
{
using T = EAITeamIdByType;

// Sets the game hearing's speed of sound for the scope (the sense takes it when a world makes it).
class FScopedGameSpeedOfSound
{
public:
	explicit FScopedGameSpeedOfSound(float SpeedOfSoundSq)
	{
		UMyAISense_Hearing* Defaults = GetMutableDefault<UMyAISense_Hearing>();
		Section = Defaults->GetConfigSection();
		OldValue = Defaults->GetSpeedOfSoundSq();
		Set(SpeedOfSoundSq);
	}
	~FScopedGameSpeedOfSound() { Set(OldValue); }

private:
	void Set(float Value)
	{
		GConfig->SetFloat(*Section, TEXT("SpeedOfSoundSq"), Value, GGameIni);
		GetMutableDefault<UMyAISense_Hearing>()->LoadConfig();
	}

	FString Section;
	float OldValue = 0.f;
};

class FHearingSenseTest : public FTargetsTest
{
protected:
	void SetUp() override
	{
		FTargetsTest::SetUp();
		Events = NewObject<USensingTestListener>(World->GetWorld());
		Events->AddToRoot();
		FMath::RandInit(11);
	}

	void TearDown() override
	{
		if (Events)
		{
			Events->RemoveFromRoot();
		}
		FTargetsTest::TearDown();
	}

	// A listener with the game's hearing, tuned, its hearing stimuli written down.
	ATargetsTestCharacter* SpawnListener(const FVector& Location, TFunction<void(FAIProperties&)> Tune = nullptr)
	{
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, Location, 0.0, [&Tune](FAIProperties& Params)
		{
			Params.HearingThreshold = 6000.f;
			Params.LOSHearingThreshold = 6000.f;
			Params.AttentionIncreaseWithNoise = 10.f;
			Params.MinNoiseTreshold = 0.f;
			if (Tune)
			{
				Tune(Params);
			}
		}, true, ASensesTestController::StaticClass());
		if (AI)
		{
			ControllerOf(AI)->GetAIPerceptionComponent()->OnTargetPerceptionUpdated.AddDynamic(Events, &USensingTestListener::OnPerceived);
		}
		return AI;
	}

	void PlayerNoise(float Loudness, const FVector& Location)
	{
		GetPlayer()->MakeNoise(Loudness, GetPlayer(), Location);
	}

	USensingTestListener* Events = nullptr;
};

TEST_F(FHearingSenseTest, StrengthFallsOffWithDistanceAndWeakNoisesAreDropped)
{
	FScopedGameSpeedOfSound Instant(0.f);
	struct FCase
	{
		const TCHAR* Name;
		double Distance;
		float MinNoise;
		float Strength;  // 0: not heard
	};
	const FCase Cases[] = {
		{TEXT("500 cm: full"), 500.0, 0.f, 1.f},
		{TEXT("1000 cm: half"), 1000.0, 0.f, 0.5f},
		{TEXT("2000 cm: an eighth"), 2000.0, 0.f, 0.125f},
		{TEXT("threshold 5, just inside 1000 cm"), 990.0, 5.f, 500000.f / (990.f * 990.f)},
		{TEXT("threshold 5 at 1000 cm: 10 x 0.5 is not above it"), 1000.0, 5.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Events->Heard.Reset();
		const FVector Player = GetPlayer()->GetActorLocation();
		ATargetsTestCharacter* AI = SpawnListener(Player + FVector(Case.Distance, 0.0, 0.0), [&Case](FAIProperties& Params) { Params.MinNoiseTreshold = Case.MinNoise; });
		ASSERT_NE(AI, nullptr);
		World->Step(2);
		PlayerNoise(1.f, Player);
		World->Step(3);
		if (Case.Strength > 0.f)
		{
			ASSERT_EQ(Events->Heard.Num(), 1);
			EXPECT_NEAR(Events->Heard[0].Strength, Case.Strength, 1e-4f);
			EXPECT_EQ(Events->Heard[0].StimulusLocation, Player);
		}
		else
		{
			EXPECT_TRUE(Events->Heard.IsEmpty());
		}
		AI->GetController()->Destroy();
		AI->Destroy();
		World->Step();
	}
}

// A noise far from its instigator gives the instigator away roughly, unless explosion-loud; a
// noise made at the world origin is taken at the instigator.
TEST_F(FHearingSenseTest, NoisesAwayFromTheInstigatorAreBlurredAroundItBelowExplosionLoudness)
{
	FScopedGameSpeedOfSound Instant(0.f);
	const FVector Player = GetPlayer()->GetActorLocation();
	const FVector Landing = Player + FVector(1500.0, 0.0, 0.0);
	ATargetsTestCharacter* AI = SpawnListener(Landing + FVector(0.0, 300.0, 0.0), [](FAIProperties& Params)
	{
		Params.InstigatorLocationBoxDisorderSize = 400.f;
		Params.ExplosionIgnoreHearingThreshold = 2.f;
	});
	ASSERT_NE(AI, nullptr);
	World->Step(2);
	for (int32 Index = 0; Index < 5; ++Index)
	{
		PlayerNoise(1.f, Landing);
		World->Step(2);
	}
	ASSERT_EQ(Events->Heard.Num(), 5);
	for (const FAIStimulus& Stimulus : Events->Heard)
	{
		// Around where the player stands now (it settles on the floor meanwhile).
		const FVector Offset = Stimulus.StimulusLocation - GetPlayer()->GetActorLocation();
		EXPECT_LE(FMath::Abs(Offset.X), 200.01);
		EXPECT_LE(FMath::Abs(Offset.Y), 200.01);
		EXPECT_LE(FMath::Abs(Offset.Z), 200.01);
	}
	Events->Heard.Reset();
	PlayerNoise(2.f, Landing);
	World->Step(2);
	ASSERT_EQ(Events->Heard.Num(), 1);
	EXPECT_EQ(Events->Heard[0].StimulusLocation, Landing) << "explosion-loud keeps its place";

	Events->Heard.Reset();
	UMyAISense_Hearing::MakeNoiseHandler(GetPlayer(), 1.f, Cast<APawn>(GetPlayer()), FVector::ZeroVector, 0.f, NAME_None);
	World->Step(2);
	ASSERT_EQ(Events->Heard.Num(), 1) << "the listener is 1530 cm from the player: heard at the player";
	EXPECT_EQ(Events->Heard[0].StimulusLocation, GetPlayer()->GetActorLocation());
}

// Each listener hears the noise after the time sound needs to reach it (the sense takes the
// speed when the world makes it, at the first listener).
TEST_F(FHearingSenseTest, SoundArrivesAfterItsTravelTime)
{
	FScopedGameSpeedOfSound Speed(34300.f * 34300.f);
	const FVector Player = GetPlayer()->GetActorLocation();
	const auto Loud = [](FAIProperties& Params)
	{
		Params.AttentionIncreaseWithNoise = 1000.f;
		Params.HearingThreshold = Params.LOSHearingThreshold = 8000.f;
	};
	ATargetsTestCharacter* Near = SpawnListener(Player + FVector(3430.0, 0.0, 0.0), Loud);
	ATargetsTestCharacter* Far = SpawnListener(Player + FVector(6860.0, 0.0, 0.0), Loud);
	ASSERT_TRUE(Near && Far);
	World->Step(2);
	const double MadeAt = Now();
	PlayerNoise(1.f, Player);
	World->AdvanceSeconds(0.5);
	ASSERT_EQ(Events->HeardAt.Num(), 2);
	EXPECT_NEAR(Events->HeardAt[0] - MadeAt, 0.1, 0.035) << "34.3 m at 343 m/s, within two frames";
	EXPECT_NEAR(Events->HeardAt[1] - MadeAt, 0.2, 0.035) << "68.6 m";
}

TEST_F(FHearingSenseTest, WithoutASpeedOfSoundNoisesArriveAtOnce)
{
	FScopedGameSpeedOfSound Instant(0.f);
	const FVector Player = GetPlayer()->GetActorLocation();
	ATargetsTestCharacter* AI = SpawnListener(Player + FVector(6860.0, 0.0, 0.0), [](FAIProperties& Params)
	{
		Params.AttentionIncreaseWithNoise = 1000.f;
		Params.HearingThreshold = Params.LOSHearingThreshold = 8000.f;
	});
	ASSERT_NE(AI, nullptr);
	World->Step(2);
	const double MadeAt = Now();
	PlayerNoise(1.f, Player);
	World->AdvanceSeconds(0.5);
	ASSERT_EQ(Events->HeardAt.Num(), 1);
	EXPECT_NEAR(Events->HeardAt[0] - MadeAt, 0.0, 0.035);
}

// A hearing config of another class digests nothing: the listener is skipped.
TEST_F(FHearingSenseTest, AListenerWithoutTheGameHearingConfigIsSkipped)
{
	FScopedGameSpeedOfSound Instant(0.f);
	const FVector Player = GetPlayer()->GetActorLocation();
	ATargetsTestCharacter* AI = SpawnListener(Player + FVector(500.0, 0.0, 0.0));
	ASSERT_NE(AI, nullptr);
	UAIPerceptionComponent* Perception = ControllerOf(AI)->GetAIPerceptionComponent();
	UMyAISense_Hearing* Sense = UAIPerceptionSystem::GetCurrent(*World->GetWorld())->GetSenseInstance<UMyAISense_Hearing>();
	World->Step(2);
	ASSERT_NE(Sense, nullptr);
	EXPECT_NE(Sense->FindDigest(Perception->GetListenerId()), nullptr);

	UForeignHearingTestConfig* Foreign = NewObject<UForeignHearingTestConfig>(Perception);
	Foreign->HearingRange = 5000.f;
	Foreign->DetectionByAffiliation.bDetectEnemies = true;
	Foreign->DetectionByAffiliation.bDetectNeutrals = true;
	Foreign->DetectionByAffiliation.bDetectFriendlies = true;
	Perception->ConfigureSense(*Foreign);
	UAIPerceptionSystem::GetCurrent(*World->GetWorld())->UpdateListener(*Perception);
	World->Step(2);
	EXPECT_EQ(Sense->FindDigest(Perception->GetListenerId()), nullptr);
	PlayerNoise(1.f, Player);
	World->Step(3);
	EXPECT_TRUE(Events->Heard.IsEmpty());
}
}
