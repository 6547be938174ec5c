// Bullet time on a player with the real ability system, slow-motion component, time-dilation
// manager, camera and audio device, in frames of 1/64 s.

#include "BulletTimeTestTypes.h"
#include "TestWorld.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "AudioDevice.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Framework/MyGameState.h"
#include "Core/TimeDilationManager.h"
#include "Content/ContentLoader.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/GameNativeTags.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/MyCameraComponent.h"
#include "Sound/SoundCue.h"
#include "Templates/Function.h"
#include "UObject/Package.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace
{
// Rooted because nothing the garbage collector can see may refer to the curve yet; a lambda
// capture does not count as a reference. Left unnamed, so a test can make several.
UCurveFloat* Line(float From, float To)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	Curve->AddToRoot();
	Curve->FloatCurve.AddKey(0.f, From);
	Curve->FloatCurve.AddKey(1.f, To);
	return Curve;
}

// PlaysOf matches cues by pointer, so a test needs its own cue, under its own name, for each sound
// it counts. Rooting keeps that pointer valid across garbage collection.
USoundCue* Sound(const TCHAR* Name)
{
	USoundCue* Cue = NewObject<USoundCue>(GetTransientPackage(), Name);
	Cue->AddToRoot();
	Cue->Duration = 1.f;
	return Cue;
}

// A new ability class whose default object Configure shapes before it is given.
UClass* BulletTimeAbilityClass(const TFunction<void(UBulletTimeTestAbility&)>& Configure = nullptr)
{
	// The counter keeps class names unique within the transient package: the first call makes
	// GA_BulletTimeTest1_C, the second GA_BulletTimeTest2_C.
	static int32 Made = 0;
	UClass* Class = UClass::CreateDerivedClass(UBulletTimeTestAbility::StaticClass(), GetTransientPackage(),
		FName(*FString::Printf(TEXT("GA_BulletTimeTest%d_C"), ++Made)));
	Class->AddToRoot();
	if (Configure)
	{
		// Instances copy their values from the default object, so settings needed at the moment
		// the ability is given must be in place here. Values read later can also be set on the
		// instance that Give returns.
		Configure(*Class->GetDefaultObject<UBulletTimeTestAbility>());
	}
	return Class;
}
}

namespace BulletTimeTestsPrivate
{
// Gives every test its own world and player. A test normally calls Give first, then drives the
// ability through Press and moves time by stepping frames; nothing advances between those calls.
class FBulletTimeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ABulletTimeTestGameMode::StaticClass();
		// 1/64 has an exact binary form, so 64 frames add up to one second without rounding drift.
		Options.FrameSeconds = 1.0 / 64.0;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// A missing controller becomes a null player, so the assertion below reports it instead of
		// a crash. A fatal failure in SetUp skips the test body, but TearDown still runs.
		Player = World->GetPlayerController() ? Cast<ABulletTimeTestPlayer>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_NE(Player, nullptr);
		Slomo = Player->GetTestSlomo();
		ASSERT_NE(Slomo, nullptr);
		Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		AMyGameState* GameState = Cast<AMyGameState>(World->GetWorld()->GetGameState());
		ASSERT_NE(GameState, nullptr);
		GameState->TimeDilationManager->TimeDilationActionsPriority.Add(ETimeDilationActions::ABILITY, 2);
		Statistics = GameState->GameStatistics;
	}

	void TearDown() override { World.Reset(); }

	// Without a class, a fresh unconfigured one is made. The ability is bound to the slow-motion
	// input id, which is what lets Press reach it. Returns the instance made for the player, or
	// null if the spec is not found or has no instance of the test class.
	UBulletTimeTestAbility* Give(UClass* Class = nullptr)
	{
		Handle = Abilities->GiveAbility(FGameplayAbilitySpec(Class ? Class : BulletTimeAbilityClass(), 1, UMyAbilitySystemComponent::SlomoInputId));
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		return Spec ? Cast<UBulletTimeTestAbility>(Spec->GetPrimaryInstance()) : nullptr;
	}

	// One input both starts and stops: a press while the ability runs ends it. Tests must
	// therefore know the current state before pressing.
	void Press() { Abilities->SlomoInputPressed(); }

	// Frames until Done holds (at most Limit seconds of frames); whether it did.
	bool StepUntil(const TFunction<bool()>& Done, double Limit = 30.0)
	{
		// The limit counts frames, not dilated game time: the default 30 seconds is 1920 frames.
		// Done is asked before the first step, so a condition that already holds costs no frame,
		// and once more after the last step.
		for (int32 Frame = 0; Frame < int32(Limit * 64.0); ++Frame)
		{
			if (Done())
			{
				return true;
			}
			World->Step();
		}
		return Done();
	}

	float GlobalDilation() const { return UGameplayStatics::GetGlobalTimeDilation(World->GetWorld()); }

	int32 PlaysOf(const USoundBase* Cue) const
	{
		const FAudioDevice* Audio = FAudioDevice::FindForWorld(World->GetWorld());
		int32 Plays = 0;
		// Both branches yield one temporary array that lives for the whole loop; without an audio
		// device it is empty and the count is 0.
		for (const FAudioPlayedSound& Played : Audio ? Audio->GetPlayedSounds() : TArray<FAudioPlayedSound>())
		{
			Plays += Played.Sound == Cue ? 1 : 0;
		}
		return Plays;
	}

	int32 SlomoEventsSent() const
	{
		int32 Sent = 0;
		for (const FGameStatisticsEvent& Event : Statistics->SentEvents)
		{
			const FString* Skill = Event.StringFields.Find(TEXT("skill_used"));
			// The conditional binds more loosely than the && chain, so 1 is added when the type
			// matches, the field exists and its value is slomo. The pointer is tested before it is
			// read.
			Sent += Event.EventType == TEXT("skill_events") && Skill && *Skill == TEXT("slomo") ? 1 : 0;
		}
		return Sent;
	}

	TUniquePtr<FTestWorld> World;
	// The raw pointers below refer to objects of World and must not be used after it is reset.
	ABulletTimeTestPlayer* Player = nullptr;
	UBulletTimeTestSlomoComponent* Slomo = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UGameStatistics* Statistics = nullptr;
	FGameplayAbilitySpecHandle Handle;
};
} // namespace BulletTimeTestsPrivate

using namespace BulletTimeTestsPrivate;

// Follows one full cycle: start, steady slow motion, stop, ramp back, release. Checks made
// directly after a press, with no frame between, show what happens at once; the others need frames
// to pass.
TEST_F(FBulletTimeTest, APressStartsBulletTimeTheNextEndsItAndTheWorldRampsBack)
{
	UBulletTimeTestAbility* Ability = Give();
	ASSERT_NE(Ability, nullptr);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), 100.f) << "full at begin play";

	Press();
	EXPECT_TRUE(Ability->IsActive());
	EXPECT_TRUE(Slomo->GetIsActive());
	EXPECT_EQ(SlomoEventsSent(), 1);
	// Two seconds leave the one-second blend well behind, so the values below are the steady ones.
	World->AdvanceSeconds(2.0);
	EXPECT_FLOAT_EQ(GlobalDilation(), 0.5f) << "the end of the blend curve";
	EXPECT_FLOAT_EQ(Player->CustomTimeDilation, 2.f) << "the player keeps its own speed";
	EXPECT_NEAR(Slomo->PostProcessEnter->BlendWeight, 1.f, 0.05f) << "the enter curve's last value below its end";
	const FAudioDevice* Audio = FAudioDevice::FindForWorld(World->GetWorld());
	ASSERT_NE(Audio, nullptr);
	EXPECT_FLOAT_EQ(Audio->GetGlobalPitchModulation(), 0.5f);

	Press();
	EXPECT_FALSE(Ability->IsActive());
	EXPECT_FALSE(Slomo->GetIsActive());
	EXPECT_FLOAT_EQ(Slomo->PostProcessEnter->BlendWeight, 0.f) << "the enter effect is cut at the stop";
	World->Step(2);
	EXPECT_GT(GlobalDilation(), 0.5f);
	EXPECT_LT(GlobalDilation(), 1.f) << "ramping back, not reset at once";
	EXPECT_FLOAT_EQ(Player->CustomTimeDilation, 1.f);
	EXPECT_GT(Slomo->PostProcessExit->BlendWeight, 0.9f) << "the exit effect starts";
	// Read while the world is still ramping. At a quarter per tick, a refill would show after a
	// single frame.
	const float Gauge = Slomo->GetCurrentSlomoValue();
	World->Step();
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), Gauge) << "no refill while ramping back";

	ASSERT_TRUE(StepUntil([this] { return GlobalDilation() == 1.f; }, 2.0)) << "the request goes after the ramp";
	// A dilation of 1 alone could also come from a request that is still held; this checks that
	// the manager has none left.
	EXPECT_FALSE(Abilities->GetWorld()->GetGameState<AMyGameState>()->TimeDilationManager->IsDilated());
	EXPECT_FLOAT_EQ(Audio->GetGlobalPitchModulation(), 1.f);
}

TEST_F(FBulletTimeTest, TheGaugeDrainsInThePlayersTickTimeAndRunsOutAfterTenSeconds)
{
	UBulletTimeTestAbility* Ability = Give();
	// Replaces the factor 2 set by the player class. With 1 the player ticks at the world's rate,
	// so the world's game time can measure the drain directly.
	Slomo->CustomDilationTimeForOwner = 1.f;
	Press();
	const UWorld* W = World->GetWorld();
	const double GameStart = W->GetTimeSeconds();
	const double RealStart = W->GetRealTimeSeconds();
	World->AdvanceSeconds(3.0);
	// If game time moved 1.75 seconds, for example, the gauge must read 100 - 17.5 = 82.5.
	EXPECT_NEAR(Slomo->GetCurrentSlomoValue(), 100.f - 10.f * float(W->GetTimeSeconds() - GameStart), 0.01f)
		<< "ten per second of the player's (dilated) time";
	EXPECT_LT(W->GetTimeSeconds() - GameStart, 2.5) << "the world ran slower than the frames";

	// Ten game seconds at half speed take about twenty seconds of frames, which fits the default
	// limit of thirty.
	ASSERT_TRUE(StepUntil([Ability] { return !Ability->IsActive(); }));
	EXPECT_NEAR(W->GetTimeSeconds() - GameStart, 10.0, 0.05) << "ten seconds of the player's time";
	EXPECT_GT(W->GetRealTimeSeconds() - RealStart, 15.0);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), 0.f);
	EXPECT_FALSE(Slomo->GetIsActive()) << "the component stopped itself and the ability followed";
}

// The minimum is 20: a gauge of exactly 20 is refused and 20.1 starts.
TEST_F(FBulletTimeTest, OnlyAGaugeStrictlyAboveTheMinimumStarts)
{
	UBulletTimeTestAbility* Ability = Give();
	USoundCue* Failed = Sound(TEXT("BulletTimeFailed"));
	Ability->ActivationFailedSound.SoundToPlay = Failed;
	Ability->ActivationFailedSound.Volume = 1.f;
	Ability->ActivationFailedSound.Pitch = 1.f;
	struct FCase
	{
		float Gauge;
		bool bStarts;
	};
	for (const FCase& Case : {FCase{20.f, false}, FCase{20.1f, true}, FCase{0.f, false}})
	{
		SCOPED_TRACE(Case.Gauge);
		// Set directly, because reaching these values by draining would depend on frame timing.
		Slomo->CurrentSlomoValue = Case.Gauge;
		// The device's list of played sounds keeps growing across the cases, so each one compares
		// with the count taken before its press.
		const int32 FailedBefore = PlaysOf(Failed);
		Press();
		EXPECT_EQ(Ability->IsActive(), Case.bStarts);
		EXPECT_EQ(PlaysOf(Failed), FailedBefore + (Case.bStarts ? 0 : 1)) << "a refused press plays the failure sound";
		if (Ability->IsActive())
		{
			// Ends a started run so that the next case begins idle; otherwise its press would stop
			// the ability instead of trying to start it.
			Press();
		}
		// Passes at once after a refused press, since the world was never slowed. After a start it
		// waits out the ramp.
		ASSERT_TRUE(StepUntil([this] { return GlobalDilation() == 1.f; }, 3.0));
	}
	// Well above the minimum, so a refusal here has to come from the weapon state and not from the
	// gauge.
	Slomo->CurrentSlomoValue = 50.f;
	Player->WeaponComponent->EnableNoWeaponMode(true, false, false, false);
	Press();
	EXPECT_FALSE(Ability->IsActive()) << "not with the weapon put away";
}

TEST_F(FBulletTimeTest, AfterAStopTheGaugeRefillsAQuarterPerTickAndTellsWhenFull)
{
	UBulletTimeTestAbility* Ability = Give();
	USoundCue* Full = Sound(TEXT("BulletTimeFull"));
	Ability->ResourceFullSound.SoundToPlay = Full;
	Ability->ResourceFullSound.Volume = 1.f;
	Ability->ResourceFullSound.Pitch = 1.f;
	Press();
	// The run has to drain more than ten points: otherwise the 40 ticks below would fill the
	// gauge, and both the sum and the silent check would fail.
	World->AdvanceSeconds(3.0);
	Press();
	ASSERT_TRUE(StepUntil([this] { return GlobalDilation() == 1.f; }, 3.0));
	World->Step();
	const float Start = Slomo->GetCurrentSlomoValue();
	// Slows the player to a quarter to tell ticks from time: 40 ticks at 0.25 give 10 points,
	// while a refill scaled by the player's time would give a quarter of that.
	Player->CustomTimeDilation = 0.25f;
	World->Step(40);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), Start + 10.f) << "per tick, whatever the dilation";
	EXPECT_EQ(PlaysOf(Full), 0);
	ASSERT_TRUE(StepUntil([this] { return Slomo->GetCurrentSlomoValue() == 100.f; }));
	EXPECT_EQ(PlaysOf(Full), 1) << "the full sound once, when the maximum is reached";
	// Ten more ticks at the maximum must not repeat the sound.
	World->Step(10);
	EXPECT_EQ(PlaysOf(Full), 1);
}

TEST_F(FBulletTimeTest, TheFocusBonusRaisesTheMaximumButNotTheGauge)
{
	Give();
	// A bonus of 0.5 lifts the maximum to 100 * (1 + 0.5) = 150, while the gauge stays at 100
	// until ticks refill it.
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusFocusAttribute(), 0.5f);
	EXPECT_FLOAT_EQ(Slomo->GetSlomoMaxValue(), 150.f);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), 100.f);
	// Eight ticks at a quarter each add 2, which takes the gauge past the old maximum of 100.
	World->Step(8);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), 102.f) << "the refill goes on to the new maximum";
	// Were the bonus applied to the current maximum, a bonus of 0 would leave it at 150.
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusFocusAttribute(), 0.f);
	EXPECT_FLOAT_EQ(Slomo->GetSlomoMaxValue(), 100.f) << "from the base maximum, not compounded";
}

TEST_F(FBulletTimeTest, EachStopStartsTheCooldownThatRefusesTheNextPress)
{
	UBulletTimeTestAbility* Ability = Give();
	Slomo->CooldownSeconds = 1.f;
	Press();
	World->Step(4);
	Press();
	// No frame has run since the stop, so the full second is still left.
	EXPECT_FLOAT_EQ(Slomo->GetSlomoCooldownSecondsLeft(), 1.f);
	Press();
	EXPECT_FALSE(Ability->IsActive()) << "refused during the cooldown";
	ASSERT_TRUE(StepUntil([this] { return Slomo->GetSlomoCooldownSecondsLeft() == 0.f; }, 3.0));
	Press();
	EXPECT_TRUE(Ability->IsActive());

	// The gauge running out is a stop too.
	Slomo->CurrentSlomoValue = 0.1f;
	// The drain is ten per second of the player's time, so a frame of 1/64 second takes about 0.16
	// and empties a gauge of 0.1. Two frames are about 0.03 seconds, which is why more than 0.9 of
	// the cooldown must remain.
	World->Step(2);
	EXPECT_FALSE(Ability->IsActive());
	EXPECT_GT(Slomo->GetSlomoCooldownSecondsLeft(), 0.9f);
}

TEST_F(FBulletTimeTest, AKillGivesBackAShareOfTheGaugeOnlyWithTheUpgradeAndWhileRunning)
{
	// The share is set on the class before the ability is given. The expected gain of 10 is 0.1 of
	// the maximum of 100, not of the 50 points held at the kill, which would give 5.
	UBulletTimeTestAbility* Ability = Give(BulletTimeAbilityClass([](UBulletTimeTestAbility& Default) { Default.SlomoRegainAfterKillPercentage = 0.1f; }));
	UAIAggressiveActivityManager* Manager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(World->GetWorld());
	ASSERT_NE(Manager, nullptr);
	// Returns the health component of a new enemy registered as aggressive, or null if it did not
	// spawn or has no AI controller. The controller is required because the manager's members are
	// controllers, not pawns.
	auto SpawnAggressive = [this, Manager]() -> UAiHealthComponent*
	{
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		ABulletTimeTestEnemy* Enemy = World->Spawn<ABulletTimeTestEnemy>(ABulletTimeTestEnemy::StaticClass(), FTransform(FVector(800.0, 0.0, 100.0)), Params);
		AAIController* Controller = Enemy ? Cast<AAIController>(Enemy->GetController()) : nullptr;
		if (!Controller)
		{
			return nullptr;
		}
		Manager->AddAggressiveMember(Controller);
		return Enemy->HealthComponent;
	};
	auto Kill = [](UAiHealthComponent* Health)
	{
		FDamageInfo Info;
		Health->MakeHimDead(Info);
	};

	// Registered before the tag is added, the others after it, so the reward is tested for both
	// orders.
	UAiHealthComponent* Early = SpawnAggressive();
	ASSERT_NE(Early, nullptr);
	Abilities->AddLooseGameplayTag(TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill);
	UAiHealthComponent* Late = SpawnAggressive();
	UAiHealthComponent* Outside = SpawnAggressive();
	UAiHealthComponent* Untagged = SpawnAggressive();
	ASSERT_TRUE(Late && Outside && Untagged);

	Press();
	World->AdvanceSeconds(3.0);
	struct FCase
	{
		const TCHAR* Name;
		UAiHealthComponent* Health;
		bool bRunning;
		bool bTagged;
		float Gain;
	};
	// The order matters: the last case removes the tag and nothing puts it back, so any case that
	// needs the upgrade must come before it.
	const FCase Cases[] = {
		{TEXT("aggressive before the upgrade"), Early, true, true, 10.f},
		{TEXT("aggressive after the upgrade"), Late, true, true, 10.f},
		{TEXT("outside bullet time"), Outside, false, true, 0.f},
		{TEXT("the upgrade taken away"), Untagged, true, false, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Presses only when the state differs from the one wanted, as a press toggles. The third
		// case stops the run and the fourth starts it again.
		if (Ability->IsActive() != Case.bRunning)
		{
			Press();
		}
		if (!Case.bTagged)
		{
			Abilities->RemoveLooseGameplayTag(TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill);
		}
		// Set after any press, right before the kill. No frame runs inside the loop, so neither
		// drain nor refill can blur the result.
		Slomo->CurrentSlomoValue = 50.f;
		Kill(Case.Health);
		EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), 50.f + Case.Gain);
	}
}

TEST_F(FBulletTimeTest, TheScreenMaterialFadesInAndOutAndThenLeavesTheCamera)
{
	UMaterialInstanceConstant* Material = NewObject<UMaterialInstanceConstant>(GetTransientPackage());
	Material->AddToRoot();
	UCurveFloat* Rise = Line(0.f, 1.f);
	UCurveFloat* Fall = Line(1.f, 0.f);
	// The material must be set on the class before Give, because the effect instance is created
	// from it as the ability is given.
	UBulletTimeTestAbility* Ability = Give(BulletTimeAbilityClass([Material, Rise, Fall](UBulletTimeTestAbility& Default)
	{
		Default.PostProcessSlomoMaterial = Material;
		Default.PostProcessMaterialOpacityParameterName = TEXT("Opacity");
		Default.SlomoOpacityChangeAtStartDuration = 1.f;
		Default.SlomoOpacityChangeAtEndDuration = 0.5f;
		Default.OpacityChangeAtSlomoStart = Rise;
		Default.OpacityChangeAtSlomoEnd = Fall;
	}));
	// The fade runs on the player's tick time: undilated here, so frames count it exactly.
	Slomo->SlomoBlendCurve = nullptr;
	Slomo->CustomDilationTimeForOwner = 1.f;
	UMaterialInstanceDynamic* Effect = Ability->PostProcessEffectInstance;
	ASSERT_NE(Effect, nullptr) << "made when the ability is given";
	// A reference to the camera's live array, not a copy, so later lookups see entries being added
	// and removed.
	const TArray<FWeightedBlendable>& Blendables = Player->Camera->PostProcessSettings.WeightedBlendables.Array;
	// Gives -1 when the effect is not in the list, which keeps an absent entry distinct from one
	// with weight 0.
	auto WeightOnCamera = [&Blendables, Effect]() -> float
	{
		const FWeightedBlendable* Found = Blendables.FindByPredicate([Effect](const FWeightedBlendable& Entry) { return Entry.Object == Effect; });
		return Found ? Found->Weight : -1.f;
	};

	Press();
	EXPECT_FLOAT_EQ(WeightOnCamera(), 1.f);
	// 32 frames are half of the one-second fade, where the rising curve reads 0.5. One frame
	// changes the opacity by about 0.016, so the tolerance allows a shift of a single frame.
	World->Step(32);
	EXPECT_NEAR(Effect->K2_GetScalarParameterValue(TEXT("Opacity")), 0.5f, 0.02f) << "half-way through the fade-in";
	World->AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Effect->K2_GetScalarParameterValue(TEXT("Opacity")), 1.f);

	Press();
	// 16 frames are 0.25 of the 0.5-second fade, again the middle of the curve. A frame here
	// counts for about 0.031, more than the tolerance, so the fade has to keep exact step with the
	// frames.
	World->Step(16);
	EXPECT_NEAR(Effect->K2_GetScalarParameterValue(TEXT("Opacity")), 0.5f, 0.02f) << "half-way through the fade-out";
	EXPECT_FLOAT_EQ(WeightOnCamera(), 1.f) << "still shown while it fades";
	// Together 36 frames have passed since the stop, beyond the 32 that the fade lasts.
	World->Step(20);
	EXPECT_FLOAT_EQ(WeightOnCamera(), -1.f) << "off the camera once faded out";
	// The component's tick callback must be unset once the fade is over.
	EXPECT_FALSE(bool(Slomo->TickCallback));
}

// Needs no fixture or world: it loads the shipped assets through the content loader.
TEST(BulletTimeContent, TheAbilityBlueprintsAndCurvesLoadWithoutErrors)
{
	struct FCase
	{
		const TCHAR* Package;
		const TCHAR* ClassPath;
		UClass* Parent;
	};
	// A null class path marks a curve, loaded by its package path alone. The blueprint is loaded
	// through its generated class, hence the longer path ending in _C.
	const FCase Cases[] = {
		{TEXT("/Game/Characters/Player/Abilities/GA_Slomo"), TEXT("/Game/Characters/Player/Abilities/GA_Slomo.GA_Slomo_C"), UGameplayAbilitySlomo::StaticClass()},
		{TEXT("/Game/Characters/Player/Abilities/C_SlomoBlend"), nullptr, nullptr},
		{TEXT("/Game/Characters/Player/Abilities/C_SlomoAudioPitch"), nullptr, nullptr},
		{TEXT("/Game/Characters/Player/Abilities/C_SlomoEnterEffect"), nullptr, nullptr},
		{TEXT("/Game/Characters/Player/Abilities/C_SlomoExitEffect"), nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Package);
		if (Case.ClassPath)
		{
			UClass* Class = FContentLoader::Get().LoadAsset<UClass>(Case.ClassPath);
			// A fatal failure ends the whole test, so the entries after a missing asset are not
			// checked in that run.
			ASSERT_NE(Class, nullptr);
			EXPECT_TRUE(Class->IsChildOf(Case.Parent));
		}
		else
		{
			const UCurveFloat* Curve = FContentLoader::Get().LoadAsset<UCurveFloat>(Case.Package);
			ASSERT_NE(Curve, nullptr);
			float Min = 0.f;
			float Max = 0.f;
			Curve->GetValueRange(Min, Max);
			// Requires the curve's values to vary; a constant curve has equal ends and fails.
			EXPECT_GT(Max, Min);
		}
		EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(Case.Package).IsEmpty());
	}
}
