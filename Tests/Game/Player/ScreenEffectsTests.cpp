// The player's screen effects in a running world: the near-death vignette's rise and fade and the
// heartbeat that follows it, the scripted near-death moment and its fade, the hit effect of point
// hits only, the monitor parameter of the chameleon actor, the blood splatter, the vignette curve,
// the grain and blur objects and the death's sound mix.

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Engine/HitResult.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "HUD/HitEffectWidget.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"
#include "Player/LightweightPostProcess.h"
#include "ScreenEffectsTestTypes.h"
#include "Sound/SoundMix.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace ScreenEffectsTestsPrivate
{
// What the hit-effect widget was asked to show.
struct FHitEffectRecord
{
	TArray<float> SplatterOpacities;
	TArray<float> BloodSeconds;
};

FHitEffectRecord& Record()
{
	static FHitEffectRecord Recorded;
	return Recorded;
}

UClass* RecordingScreenHitEffectClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UHitEffectWidget::StaticClass(), nullptr, TEXT("ScreenEffectsTestHitEffect_C"));
		Made->SetFunctionHandler(TEXT("ShowBloodSplatter"), [](UObject*, void* Parms) { Record().SplatterOpacities.Add(*static_cast<const float*>(Parms)); });
		Made->SetFunctionHandler(TEXT("ShowBlood"), [](UObject*, void* Parms) { Record().BloodSeconds.Add(*static_cast<const float*>(Parms)); });
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

// A linear curve through (time, value) pairs.
UCurveFloat* MakeEffectCurve(std::initializer_list<TPair<float, float>> Keys)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	for (const TPair<float, float>& Key : Keys)
	{
		Curve->FloatCurve.AddKey(Key.Key, Key.Value);
	}
	return Curve;
}

const FName MonitorParameter(TEXT("Monitor"));

class FScreenEffectsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AScreenEffectsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Nothing to stand on: the player hovers, so no fall or landing hurts it.
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Health = Player->HealthComponent;
		ASSERT_NE(Health, nullptr);
		NearDeath = Health->GetPostProcessNearDeath();
		ASSERT_NE(NearDeath, nullptr);
		HitEffect = Health->GetPostProcessHitEffect();
		ASSERT_NE(HitEffect, nullptr);
		Record() = FHitEffectRecord();
	}

	// The HUD object with a hit-effect widget that records its events.
	UHitEffectWidget* AddHitEffectWidget()
	{
		Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, UHUDWidget::StaticClass());
		UHitEffectWidget* Widget = CreateWidget<UHitEffectWidget>(Controller, RecordingScreenHitEffectClass());
		Controller->HUDObject->HitEffectWidget = Widget;
		return Widget;
	}

	void SetHealthFraction(float Fraction)
	{
		Health->Health = Fraction * Health->MaxHealth;
	}

	float Heartbeat() const
	{
		return Player->AudioComponentHeartBeats->VolumeMultiplier;
	}

	void PointHit(float Damage)
	{
		FHitResult Hit;
		Hit.Location = Player->GetActorLocation();
		UGameplayStatics::ApplyPointDamage(Player, Damage, FVector::ForwardVector, Hit, nullptr, nullptr, UDamageType::StaticClass());
	}

	void RadialHit(float Damage)
	{
		UGameplayStatics::ApplyRadialDamage(World->GetWorld(), Damage, Player->GetActorLocation() + FVector(150.0, 0.0, 0.0), 500.0f, UDamageType::StaticClass(),
			TArray<AActor*>(), nullptr, nullptr, true);
	}

	void PlainHit(float Damage)
	{
		UGameplayStatics::ApplyDamage(Player, Damage, nullptr, nullptr, UDamageType::StaticClass());
	}

	// Both hit curves, a half-second hit effect and a monitor to mirror it.
	AScreenEffectsTestMonitor* SetUpHitEffect()
	{
		Player->HitEffectCurve = MakeEffectCurve({{0.0f, 0.8f}, {0.5f, 0.0f}});
		Player->MonitorEffectCurve = MakeEffectCurve({{0.0f, 1.0f}, {0.5f, 0.0f}});
		Player->DamageEffectsLength = 0.5f;
		AScreenEffectsTestMonitor* Monitor = World->Spawn<AScreenEffectsTestMonitor>();
		Player->SetChameleonPostProcess(Monitor);
		return Monitor;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UFPPHealthComponent* Health = nullptr;
	ULightweightPostProcess* NearDeath = nullptr;
	ULightweightPostProcess* HitEffect = nullptr;
};

// One frame's step of the two rates at 60 frames per second, as a tolerance.
constexpr float RiseStep = 3.0f / 60.0f;
constexpr float FadeStep = 0.3f / 60.0f;
}

using namespace ScreenEffectsTestsPrivate;

// Near death the vignette rises at 3 per second (full in a third of a second); otherwise it fades
// at 0.3 per second (3.3 s from full). The heartbeat volume is the vignette's weight every frame.
TEST_F(FScreenEffectsTest, NearDeathVignetteRisesAtThreeAndFadesAtPointThreePerSecond)
{
	struct FCase
	{
		const TCHAR* Name;
		float StartWeight;
		float HealthFraction;
		double Seconds;
		float Expected;
		float Tolerance;
	};
	const FCase Cases[] = {
		{TEXT("a sixth of a second into near death"), 0.0f, 0.1f, 1.0 / 6.0, 0.5f, RiseStep},
		{TEXT("a third of a second into near death"), 0.0f, 0.15f, 1.0 / 3.0, 1.0f, RiseStep},
		{TEXT("held at full"), 1.0f, 0.05f, 1.0, 1.0f, 0.0f},
		{TEXT("a second out of near death"), 1.0f, 1.0f, 1.0, 0.7f, FadeStep},
		{TEXT("just at a fifth of the health"), 1.0f, 0.2f, 1.0, 0.7f, FadeStep},
		{TEXT("three seconds out"), 1.0f, 0.5f, 3.0, 0.1f, FadeStep},
		{TEXT("three and a third seconds out"), 1.0f, 0.5f, 3.4, 0.0f, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		NearDeath->BlendWeight = Case.StartWeight;
		SetHealthFraction(Case.HealthFraction);
		World->AdvanceSeconds(Case.Seconds);
		EXPECT_NEAR(NearDeath->BlendWeight, Case.Expected, Case.Tolerance + 1e-4f) << Case.Name;
		EXPECT_FLOAT_EQ(Heartbeat(), NearDeath->BlendWeight) << Case.Name;
	}
}

// A point hit that drops the player into near death: with the splatter option the HUD's blood
// becomes visible and its opacity is the vignette's weight each frame; without it the widget is
// left alone.
TEST_F(FScreenEffectsTest, BloodSplatterFollowsTheVignetteOnlyWhenAskedFor)
{
	for (const bool bShowSplatter : {true, false})
	{
		// Past the damage window of the hit before (the low-health window is the longest).
		Health->Health = Health->MaxHealth;
		World->AdvanceSeconds(2.5);
		NearDeath->BlendWeight = 0.0f;
		UHitEffectWidget* Widget = AddHitEffectWidget();
		Widget->SetVisibility(ESlateVisibility::Hidden);
		Record() = FHitEffectRecord();
		Player->bShowBloodSplatterOnNearDeath = bShowSplatter;

		PointHit(0.85f * Health->MaxHealth);
		ASSERT_TRUE(Health->IsNearDeath());
		World->Step(10);
		EXPECT_NEAR(NearDeath->BlendWeight, 0.5f, 1e-4f);
		if (bShowSplatter)
		{
			EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
			ASSERT_EQ(Record().SplatterOpacities.Num(), 10);
			EXPECT_NEAR(Record().SplatterOpacities[0], RiseStep, 1e-4f);
			EXPECT_FLOAT_EQ(Record().SplatterOpacities.Last(), NearDeath->BlendWeight);
		}
		else
		{
			EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Hidden);
			EXPECT_TRUE(Record().SplatterOpacities.IsEmpty());
		}
	}
}

// The scripted moment holds the vignette at full for its seconds whatever the health says, then
// fades it for CustomNearDeathRestoreTime (0.4 left after 2 s), after which the normal rule goes on
// from there. The heartbeat stays with the vignette throughout; the HUD bleeds for the seconds.
TEST_F(FScreenEffectsTest, ScriptedNearDeathHoldsThenFadesThenHandsBack)
{
	AddHitEffectWidget();
	ASSERT_FALSE(Health->IsNearDeath());

	Player->CustomNearDeathExperienceEffect(2.0f, true);
	EXPECT_FLOAT_EQ(NearDeath->BlendWeight, 1.0f);
	EXPECT_TRUE(Player->bCustomNearDeathEffectEnabled);
	EXPECT_EQ(Record().BloodSeconds, TArray<float>{2.0f});

	World->AdvanceSeconds(1.9);
	EXPECT_FLOAT_EQ(NearDeath->BlendWeight, 1.0f) << "held although the player is healthy";
	EXPECT_FLOAT_EQ(Heartbeat(), 1.0f);
	EXPECT_FALSE(Player->bCustomNearDeathRestoring);

	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(Player->bCustomNearDeathRestoring) << "the fade lasts CustomNearDeathRestoreTime";
	EXPECT_NEAR(NearDeath->BlendWeight, 0.43f, 2.0f * FadeStep);
	EXPECT_FLOAT_EQ(Heartbeat(), NearDeath->BlendWeight);
	World->AdvanceSeconds(0.1);
	EXPECT_NEAR(NearDeath->BlendWeight, 0.4f, 2.0f * FadeStep);
	World->Step(2);
	EXPECT_FALSE(Player->bCustomNearDeathEffectEnabled);
	EXPECT_FALSE(Player->bCustomNearDeathRestoring);

	// The normal rule fades on from the weight reached.
	const float Reached = NearDeath->BlendWeight;
	World->AdvanceSeconds(1.0);
	EXPECT_NEAR(NearDeath->BlendWeight, Reached - 0.3f, FadeStep);
	EXPECT_FLOAT_EQ(Heartbeat(), NearDeath->BlendWeight);

	// Without blood nothing bleeds; a moment of no length fades at once instead of holding for good.
	Record() = FHitEffectRecord();
	Player->CustomNearDeathExperienceEffect(0.0f, false);
	EXPECT_TRUE(Record().BloodSeconds.IsEmpty());
	EXPECT_TRUE(Player->bCustomNearDeathRestoring);
	World->AdvanceSeconds(1.0);
	EXPECT_NEAR(NearDeath->BlendWeight, 0.7f, FadeStep);
}

// Only a point hit starts the hit effect, and only with both hit curves: it then drives the hit
// post-process and the monitor from the curves for DamageEffectsLength seconds. A radial blast or a
// plain damage call hurts without starting it.
TEST_F(FScreenEffectsTest, HitEffectStartsOnlyForPointHitsWithBothCurves)
{
	enum class EHit
	{
		Point,
		Radial,
		Plain
	};
	struct FCase
	{
		const TCHAR* Name;
		EHit Hit;
		bool bMonitorCurve;
		bool bStarts;
	};
	const FCase Cases[] = {
		{TEXT("point hit"), EHit::Point, true, true},
		{TEXT("radial blast"), EHit::Radial, true, false},
		{TEXT("plain damage"), EHit::Plain, true, false},
		{TEXT("point hit without the monitor curve"), EHit::Point, false, false},
	};
	for (const FCase& Case : Cases)
	{
		World->AdvanceSeconds(1.0);
		Health->Health = Health->MaxHealth;
		AScreenEffectsTestMonitor* Monitor = SetUpHitEffect();
		if (!Case.bMonitorCurve)
		{
			Player->MonitorEffectCurve = nullptr;
		}
		HitEffect->BlendWeight = 0.0f;
		const float Before = Health->Health;
		switch (Case.Hit)
		{
		case EHit::Point:
			PointHit(10.0f);
			break;
		case EHit::Radial:
			RadialHit(10.0f);
			break;
		case EHit::Plain:
			PlainHit(10.0f);
			break;
		}
		ASSERT_LT(Health->Health, Before) << Case.Name << ": the hit arrived";
		EXPECT_EQ(Player->bDamageEffectActive, Case.bStarts) << Case.Name;
		World->Step();
		if (Case.bStarts)
		{
			EXPECT_FLOAT_EQ(HitEffect->BlendWeight, 0.8f) << Case.Name;
			EXPECT_FLOAT_EQ(Monitor->Parameters.FindRef(MonitorParameter), 1.0f) << Case.Name;
			World->AdvanceSeconds(0.25);
			EXPECT_NEAR(HitEffect->BlendWeight, 0.4f, 0.8f / 30.0f) << Case.Name;
			EXPECT_NEAR(Monitor->Parameters.FindRef(MonitorParameter), 0.5f, 1.0f / 30.0f) << Case.Name;
		}
		else
		{
			EXPECT_FLOAT_EQ(HitEffect->BlendWeight, 0.0f) << Case.Name;
			EXPECT_EQ(Monitor->SetCount, 0) << Case.Name;
		}
		World->AdvanceSeconds(0.5);
		EXPECT_FALSE(Player->bDamageEffectActive) << Case.Name << ": over after DamageEffectsLength";
		Monitor->Destroy();
	}
}

// A new point hit restarts a running hit effect from the curves' start.
TEST_F(FScreenEffectsTest, NewPointHitRestartsTheHitEffect)
{
	SetUpHitEffect();
	PointHit(10.0f);
	World->AdvanceSeconds(0.3);
	ASSERT_TRUE(Player->bDamageEffectActive);
	EXPECT_GT(Player->DamageEffectTime, 0.25f);

	PointHit(25.0f);
	EXPECT_FLOAT_EQ(Player->DamageEffectTime, 0.0f);
	World->Step();
	EXPECT_FLOAT_EQ(HitEffect->BlendWeight, 0.8f);
	World->AdvanceSeconds(0.4);
	EXPECT_TRUE(Player->bDamageEffectActive) << "the half second counts from the second hit";
}

// Between hits the monitor parameter eases from its current value towards the near-death monitor
// curve at NearDeathEffectsInterpolationSpeed; a destroyed monitor, or an actor without effect
// parameters, is left alone.
TEST_F(FScreenEffectsTest, MonitorParameterEasesTowardsTheNearDeathMonitorCurve)
{
	Player->NearDeathMonitorEffectCurve = MakeEffectCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
	Player->NearDeathEffectsInterpolationSpeed = 1.0f;
	AScreenEffectsTestMonitor* Monitor = World->Spawn<AScreenEffectsTestMonitor>();
	Player->SetChameleonPostProcess(Monitor);
	EXPECT_EQ(Player->GetChameleonPostProcess(), Monitor);
	SetHealthFraction(0.5f);

	World->AdvanceSeconds(0.25);
	EXPECT_NEAR(Monitor->Parameters.FindRef(MonitorParameter), 0.25f, 1.0f / 60.0f);
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(Monitor->Parameters.FindRef(MonitorParameter), 0.5f);

	// From whatever the monitor shows now.
	Monitor->Parameters.Add(MonitorParameter, 0.9f);
	World->Step();
	EXPECT_NEAR(Monitor->Parameters.FindRef(MonitorParameter), 0.9f - 1.0f / 60.0f, 1e-4f);

	// Nothing is asked of an actor that cannot take the parameter or is gone.
	AActor* Plain = World->Spawn<AActor>();
	Player->SetChameleonPostProcess(Plain);
	World->Step();
	Player->SetChameleonPostProcess(Monitor);
	Monitor->Destroy();
	AScreenEffectsTestMonitor::SetCountOfAll = 0;
	World->Step(3);
	EXPECT_EQ(AScreenEffectsTestMonitor::SetCountOfAll, 0);
}

// With a vignette curve the curve's target at the health fraction governs the weight: the healthy
// player settles at the curve's value rather than fading out, and a fast enough ease holds it there
// near death too. The scripted moment still holds full weight.
TEST_F(FScreenEffectsTest, VignetteCurveTargetGovernsWhenSet)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bCurve;
		float HealthFraction;
		float Speed;
		float Expected;
	};
	const FCase Cases[] = {
		{TEXT("healthy, no curve"), false, 1.0f, 1.0f, 0.0f},
		{TEXT("healthy, curve"), true, 1.0f, 1.0f, 0.6f},
		{TEXT("half health, curve"), true, 0.5f, 1.0f, 0.6f},
		{TEXT("near death, fast curve"), true, 0.1f, 10.0f, 0.6f},
	};
	for (const FCase& Case : Cases)
	{
		Player->NearDeathEffectCurve = Case.bCurve ? MakeEffectCurve({{0.0f, 0.6f}, {1.0f, 0.6f}}) : nullptr;
		Player->NearDeathEffectsInterpolationSpeed = Case.Speed;
		SetHealthFraction(Case.HealthFraction);
		NearDeath->BlendWeight = 0.0f;
		World->AdvanceSeconds(1.0);
		EXPECT_NEAR(NearDeath->BlendWeight, Case.Expected, 1e-4f) << Case.Name;
	}

	Player->CustomNearDeathExperienceEffect(5.0f, false);
	World->AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(NearDeath->BlendWeight, 1.0f) << "the curve waits while the scripted moment holds";
}

// Begin play puts the grain and blur objects into the view with the character's data; end play
// takes them out.
TEST_F(FScreenEffectsTest, GrainAndBlurComeWithBeginPlayAndGoWithEndPlay)
{
	ULightweightPostProcess* Grain = Player->GetPostProcessGrain();
	ULightweightPostProcess* Blur = Player->GetPostProcessBlur();
	ASSERT_NE(Grain, nullptr);
	ASSERT_NE(Blur, nullptr);
	EXPECT_NE(Grain, Blur);
	EXPECT_EQ(Grain->GetOuter(), Player);
	EXPECT_TRUE(Grain->bActive);
	EXPECT_FLOAT_EQ(Grain->Priority, 3.0f);
	EXPECT_FLOAT_EQ(Grain->BlendWeight, 0.25f);
	EXPECT_TRUE(Grain->bIsEnabled);
	EXPECT_TRUE(Blur->bActive);
	EXPECT_FLOAT_EQ(Blur->BlendRadius, 40.0f);
	EXPECT_TRUE(Blur->bIsUnbound);

	Player->Destroy();
	EXPECT_FALSE(Grain->bActive);
	EXPECT_FALSE(Blur->bActive);
}

// Death enables the death post-process and pushes the death sound mix.
TEST_F(FScreenEffectsTest, DeathEnablesTheDeathEffectAndPushesTheSoundMix)
{
	USoundMix* Mix = NewObject<USoundMix>(GetTransientPackage());
	Player->DeathSoundMixModifier = Mix;
	FAudioDevice* Device = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Device, nullptr);
	ASSERT_FALSE(Device->IsSoundMixActive(Mix));

	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_FALSE(Health->IsAlive());
	EXPECT_TRUE(Health->GetPostProcessDeath()->bIsEnabled);
	EXPECT_TRUE(Device->IsSoundMixActive(Mix));
}
