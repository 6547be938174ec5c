// Gamepad feedback of the player controller through the engine's force-feedback state: hits play
// only for a gamepad player with vibration on, the death shake plays regardless and stops on its
// timer, the camera fades to black on another, and the latent rumble runs at no strength when
// vibration is not allowed.

#include "ControllerTestSupport.h"

#include "Camera/PlayerCameraManager.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"

#include <gtest/gtest.h>

using FControllerFeedback = FControllerTest;

// Hits pick the point or area effect and play it untagged, once, only when vibration is allowed.
TEST_F(FControllerFeedback, HitFeedbackFollowsGamepadAndVibration)
{
	UForceFeedbackEffect* PointEffect = NewFeedbackEffect();
	UForceFeedbackEffect* AreaEffect = NewFeedbackEffect();
	Controller->PointDamageFeedbackEffect = PointEffect;
	Controller->AreaDamageFeedbackEffect = AreaEffect;

	struct FCase
	{
		bool bGamepad;
		bool bVibration;
		int32 Plays;
	};
	const FCase Cases[] = {
		{true, true, 1},
		{true, false, 0},
		{false, true, 0},
		{false, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		AllowVibration(Case.bGamepad, Case.bVibration);
		Controller->ActiveForceFeedbackEffects.Reset();
		FHitResult Hit;
		Hit.ImpactPoint = Character->GetActorLocation();
		UGameplayStatics::ApplyPointDamage(Character, 1.0f, FVector(1.0, 0.0, 0.0), Hit, nullptr, nullptr, UDamageType::StaticClass());
		EXPECT_EQ(PlayingCount(PointEffect), Case.Plays) << "gamepad " << Case.bGamepad << ", vibration " << Case.bVibration;
		EXPECT_EQ(PlayingCount(AreaEffect), 0);
		UGameplayStatics::ApplyDamage(Character, 1.0f, nullptr, nullptr, UDamageType::StaticClass());
		EXPECT_EQ(PlayingCount(AreaEffect), Case.Plays) << "gamepad " << Case.bGamepad << ", vibration " << Case.bVibration;
		if (const FActiveForceFeedbackEffect* Played = FindPlaying(PointEffect))
		{
			EXPECT_TRUE(Played->Parameters.Tag.IsNone());
			EXPECT_FALSE(Played->Parameters.bLooping);
			EXPECT_FALSE(Played->Parameters.bIgnoreTimeDilation);
			EXPECT_FALSE(Played->Parameters.bPlayWhilePaused);
		}
	}

	// The blueprint call passes its options through and stops by tag.
	AllowVibration(true, true);
	Controller->ActiveForceFeedbackEffects.Reset();
	Controller->ShakeDeviceController(PointEffect, TEXT("Engine"), true, true, true, nullptr, nullptr, 1.0f);
	const FActiveForceFeedbackEffect* Tagged = FindPlaying(PointEffect);
	ASSERT_NE(Tagged, nullptr);
	EXPECT_EQ(Tagged->Parameters.Tag, FName(TEXT("Engine")));
	EXPECT_TRUE(Tagged->Parameters.bLooping);
	EXPECT_TRUE(Tagged->Parameters.bIgnoreTimeDilation);
	EXPECT_TRUE(Tagged->Parameters.bPlayWhilePaused);
	Controller->StopShakeDeviceController(PointEffect, TEXT("Other"), nullptr, nullptr);
	EXPECT_EQ(PlayingCount(PointEffect), 1);
	Controller->StopShakeDeviceController(PointEffect, TEXT("Engine"), nullptr, nullptr);
	EXPECT_EQ(PlayingCount(PointEffect), 0);
}

// Death takes the player's input, shakes the pad whatever the settings say, stops the shake
// after DeathShakeGamepadLength and fades to black after FadeCameraOnDeathDelay, holding it.
TEST_F(FControllerFeedback, DeathShakesStopsAndFadesOnWorldTimers)
{
	UForceFeedbackEffect* DeathEffect = NewFeedbackEffect(0.25f);
	Controller->DeathShakeFeedbackEffect = DeathEffect;
	Controller->DeathShakeGamepadLength = 1.0f;
	Controller->FadeCameraOnDeathDelay = 2.0f;
	Controller->CameraFadeDeathDuration = 0.5f;
	AllowVibration(false, false);
	APlayerCameraManager* Camera = Controller->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	const int32 ReleasesBefore = Character->GetPendingInputReleaseCount();

	Character->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Character->InputEnabled());
	EXPECT_EQ(Character->GetPendingInputReleaseCount(), ReleasesBefore + 1) << "held actions let go";
	const FActiveForceFeedbackEffect* Shake = FindPlaying(DeathEffect);
	ASSERT_NE(Shake, nullptr) << "the death shake ignores the vibration gate";
	EXPECT_TRUE(Shake->Parameters.bLooping);
	EXPECT_TRUE(Shake->Parameters.Tag.IsNone());
	EXPECT_FALSE(Shake->Parameters.bPlayWhilePaused);

	World->AdvanceSeconds(0.9);
	EXPECT_EQ(PlayingCount(DeathEffect), 1) << "looping past the effect's own length";
	EXPECT_FALSE(Camera->bEnableFading);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(PlayingCount(DeathEffect), 0);

	World->AdvanceSeconds(0.8);
	EXPECT_FALSE(Camera->bEnableFading);
	World->AdvanceSeconds(0.2);
	ASSERT_TRUE(Camera->bEnableFading);
	EXPECT_EQ(Camera->FadeAlpha, FVector2D(0.0, 1.0));
	EXPECT_FLOAT_EQ(Camera->FadeTime, 0.5f);
	EXPECT_EQ(Camera->FadeColor, FLinearColor::Black);
	EXPECT_FALSE(Camera->bFadeAudio);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Camera->bEnableFading) << "held when finished";
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 1.0f);
}

// The latent rumble keeps its key and motors and is silenced, not skipped, without vibration.
TEST_F(FControllerFeedback, LatentRumbleIsSilencedWithoutVibration)
{
	struct FCase
	{
		bool bGamepad;
		bool bVibration;
		float Expected;
	};
	const FCase Cases[] = {{true, true, 0.8f}, {true, false, 0.0f}, {false, true, 0.0f}};
	int32 UUID = 100;
	for (const FCase& Case : Cases)
	{
		AllowVibration(Case.bGamepad, Case.bVibration);
		FLatentActionInfo Latent(0, ++UUID, TEXT("None"), Controller);
		Controller->ShakeDeviceControllerLatentAction(0.8f, 1.0f, nullptr, FVector::ZeroVector, true, false, true, false, EDynamicForceFeedbackAction::Start, Latent);
		const FDynamicForceFeedbackDetails* Details = Controller->DynamicForceFeedbacks.Find(UUID);
		ASSERT_NE(Details, nullptr);
		EXPECT_FLOAT_EQ(Details->Intensity, Case.Expected);
		EXPECT_TRUE(Details->bAffectsLeftLarge);
		EXPECT_FALSE(Details->bAffectsLeftSmall);
		EXPECT_TRUE(Details->bAffectsRightLarge);
		EXPECT_FALSE(Details->bAffectsRightSmall);
		Controller->ShakeDeviceControllerLatentAction(0.8f, 1.0f, nullptr, FVector::ZeroVector, true, true, true, true, EDynamicForceFeedbackAction::Stop, Latent);
		EXPECT_EQ(Controller->DynamicForceFeedbacks.Find(UUID), nullptr);
	}
	// An update of nothing running creates nothing.
	FLatentActionInfo Unknown(0, 999, TEXT("None"), Controller);
	Controller->ShakeDeviceControllerLatentAction(0.5f, 1.0f, nullptr, FVector::ZeroVector, true, true, true, true, EDynamicForceFeedbackAction::Update, Unknown);
	EXPECT_EQ(Controller->DynamicForceFeedbacks.Find(999), nullptr);
}
