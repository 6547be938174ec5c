// The view camera modifiers on the game's camera manager: the engine order of the game's
// modifiers with the rotation limit ending the pass, the recoil's kick, recovery and absorbed
// counter-input, the rotation limit closing in, frame-rate independent gamepad look, and an aim
// shake that moves the aim point and gives it back.

#include "CameraModifiersTestSupport.h"

#include "Player/Camera/AimingCameraModifier.h"
#include "Player/Camera/FramerateIndependentRotation.h"
#include "Player/AimAssist/MagnetismCameraModifier.h"
#include "Player/AimAssist/PanOnEnemyWhileWalkingModifier.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Player/Camera/RotationLimitCameraModifier.h"
#include "Player/AimAssist/SlowDownCameraModifier.h"
#include "Player/AimAssist/TimedSnapCameraModifier.h"

namespace ViewModifiersTestsPrivate
{
TArray<FString> ModifierNames(const APlayerCameraManager* Camera)
{
	TArray<FString> Names;
	for (const UCameraModifier* Modifier : Camera->GetModifierList())
	{
		if (Modifier && Modifier->GetClass()->GetName() != TEXT("CameraModifier_CameraShake"))
		{
			Names.Add(Modifier->GetClass()->GetName());
		}
	}
	return Names;
}
}

using namespace ViewModifiersTestsPrivate;

class FViewModifiers : public FCameraModifiersTest
{
protected:
	void SetUp() override
	{
		FCameraModifiersTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		// The aim-assist ones stay out of the way; the mouse is in use unless a test says otherwise.
		Find<UMagnetismCameraModifier>()->ActivationThreshold = 0.0f;
		Find<UPanOnEnemyWhileWalkingModifier>()->PanActivationThreshold = 0.0f;
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
		Recoil = Find<URecoilCameraModifier>();
		ASSERT_NE(Recoil, nullptr);
		Recoil->ViewPitchMin = -80.0f;
	}

	URecoilCameraModifier* Recoil = nullptr;
};

TEST_F(FViewModifiers, LastAddedRunsFirstAndTheRotationLimitEndsThePass)
{
	Add<UTimedSnapCameraModifier>();
	Add<USlowDownCameraModifier>();
	EXPECT_EQ(ModifierNames(Camera), (TArray<FString>{TEXT("SlowDownCameraModifier"), TEXT("TimedSnapCameraModifier"), TEXT("PanOnEnemyWhileWalkingModifier"),
		TEXT("FramerateIndependentRotation"), TEXT("RotationLimitCameraModifier"), TEXT("AimingCameraModifier"), TEXT("MagnetismCameraModifier"), TEXT("RecoilCameraModifier")}));
	for (const UCameraModifier* Modifier : Camera->GetModifierList())
	{
		EXPECT_EQ(Modifier->Priority, 127);
	}

	// While the limit holds, neither the recoil nor an aim shake behind it moves the view.
	URotationLimitCameraModifier* Limit = Controller->GetRotationLimitModifier();
	ASSERT_NE(Limit, nullptr);
	Limit->LimitRotation(FRotator::ZeroRotator, 30.0f, 20.0f, 0.0f);
	Recoil->AddRecoil(2.0f, 2.0f, 1.0f, 1.0f, 1.0f, 0.125f, 10.0f);
	Controller->PlayCameraAimShake(UCameraModifiersTestShake::StaticClass(), 1.0f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	FRotator View = FRotator::ZeroRotator;
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		View = Pass(1.0f / 64.0f, View);
		EXPECT_TRUE(View.Equals(FRotator::ZeroRotator, 1e-6)) << *View.ToString();
	}
	EXPECT_FLOAT_EQ(Recoil->RecoilPitchOffset, 0.0f) << "the recoil did not even run";

	// Once it stops, they do.
	Limit->Stop();
	View = Pass(1.0f / 64.0f, View);
	EXPECT_GT(View.Pitch, UCameraModifiersTestShake::PitchOffset);
}

TEST_F(FViewModifiers, RecoilKicksRecoversPastTheStartAndDriftsBack)
{
	// 2 degrees over 8 frames of 1/64 s, then back at 10 x the peak of 2.
	constexpr float Dt = 1.0f / 64.0f;
	Recoil->AddRecoil(2.0f, 2.0f, 0.0f, 0.0f, 1.0f, 0.125f, 10.0f);
	EXPECT_TRUE(Recoil->bIsRecoiling);
	EXPECT_FLOAT_EQ(Recoil->RecoilPitchSpeed, 16.0f);
	FRotator View = FRotator::ZeroRotator;
	for (int32 Frame = 1; Frame <= 8; ++Frame)
	{
		View = Pass(Dt, View);
		EXPECT_NEAR(View.Pitch, 0.25 * Frame, 1e-4) << "kick frame " << Frame;
	}
	EXPECT_FALSE(Recoil->bIsRecoiling);
	EXPECT_TRUE(Recoil->bIsRecovering);
	EXPECT_FLOAT_EQ(Recoil->PeakPitchOffset, 2.0f);

	View = Pass(Dt, View);
	EXPECT_NEAR(View.Pitch, 2.0 - 20.0 * Dt, 1e-4) << "recovery at 20 degrees per second";

	// Down past the start to within 0.1 of 0.4 below it.
	double Lowest = View.Pitch;
	int32 Frames = 0;
	while (Recoil->bIsRecovering && Frames++ < 1000)
	{
		View = Pass(Dt, View);
		Lowest = FMath::Min(Lowest, View.Pitch);
	}
	ASSERT_FALSE(Recoil->bIsRecovering);
	EXPECT_LE(Lowest, -0.3 + 1e-4);
	EXPECT_GE(Lowest, -0.4 - 1e-4);
	EXPECT_FLOAT_EQ(Recoil->PeakPitchOffset, 0.0f);

	// Then up to the start at 10 degrees per second.
	const double Before = View.Pitch;
	View = Pass(Dt, View);
	EXPECT_NEAR(View.Pitch - Before, 10.0 * Dt, 1e-4);
	for (int32 Frame = 0; Frame < 64; ++Frame)
	{
		View = Pass(Dt, View);
	}
	EXPECT_NEAR(View.Pitch, 0.0, 1e-4);
	EXPECT_NEAR(Recoil->RecoilPitchOffset, 0.0f, 1e-5);
}

TEST_F(FViewModifiers, RecoilLookInputKeepsOrAbsorbsTheOffset)
{
	constexpr float Dt = 1.0f / 64.0f;
	struct FCase
	{
		const char* Name;
		FRotator Look;
		double ExpectedPitch;
		float ExpectedOffset;
	};
	const FCase Cases[] = {
		// Looking up only: the recovery stops, the offset stays and the look adds to it.
		{"vertical look keeps the offset", FRotator(0.5, 0.0, 0.0), 2.5, 2.0f},
		// Pulling down eats into the offset: the view goes down by the pull once, not twice.
		{"counter-input is absorbed", FRotator(-0.5, 0.0, 0.0), 1.5, 1.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Recoil->AddRecoil(2.0f, 2.0f, 0.0f, 0.0f, 1.0f, 0.125f, 10.0f);
		FRotator View = FRotator::ZeroRotator;
		for (int32 Frame = 0; Frame < 8; ++Frame)
		{
			View = Pass(Dt, View);
		}
		ASSERT_NEAR(View.Pitch, 2.0, 1e-4);
		View = Pass(Dt, View, FRotator::ZeroRotator, Case.Look);
		EXPECT_NEAR(View.Pitch, Case.ExpectedPitch, 1e-4);
		EXPECT_NEAR(Recoil->RecoilPitchOffset, Case.ExpectedOffset, 1e-4);
		EXPECT_FALSE(Recoil->bIsRecovering);
		EXPECT_FLOAT_EQ(Recoil->CentreSpeed, 0.0f);
		// With no speed left the offset holds.
		const FRotator Held = View;
		for (int32 Frame = 0; Frame < 16; ++Frame)
		{
			View = Pass(Dt, View);
		}
		EXPECT_NEAR(View.Pitch, Held.Pitch, 1e-4);
		// The next shot counts from where the view is.
		Recoil->RecoilPitchOffset = 0.0f;
		Recoil->AppliedRecoilOffset = FRotator::ZeroRotator;
	}
}

TEST_F(FViewModifiers, RecoilWithoutPitchOrTimeNeverDividesByZero)
{
	struct FCase
	{
		const char* Name;
		float Pitch;
		float Yaw;
		float Time;
		double PitchAfterFirstFrame;
		double YawAfterFirstFrame;
	};
	constexpr float Dt = 1.0f / 64.0f;
	const FCase Cases[] = {
		// A sideways kick over 8 frames, a quarter degree each.
		{"no pitch: the yaw has no step back", 0.0f, 2.0f, 0.125f, 0.0, 0.25},
		{"no time: the whole kick at once", 2.0f, 1.0f, 0.0f, 2.0, 1.0},
		{"a negative time acts at once too", 2.0f, 1.0f, -1.0f, 2.0, 1.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Recoil->AddRecoil(Case.Pitch, Case.Pitch, Case.Yaw, Case.Yaw, 1.0f, Case.Time, 10.0f);
		FRotator View = Pass(Dt, FRotator::ZeroRotator);
		EXPECT_NEAR(View.Pitch, Case.PitchAfterFirstFrame, 1e-4);
		EXPECT_NEAR(View.Yaw, Case.YawAfterFirstFrame, 1e-4);
		for (int32 Frame = 0; Frame < 256; ++Frame)
		{
			View = Pass(Dt, View);
			ASSERT_FALSE(View.ContainsNaN()) << "frame " << Frame;
			ASSERT_TRUE(FMath::IsFinite(Recoil->RecoilYawOffset) && FMath::IsFinite(Recoil->RecoilPitchSpeed) && FMath::IsFinite(Recoil->RecoilYawSpeed));
		}
		EXPECT_NEAR(View.Pitch, 0.0, 1e-3) << "pitch comes back to the start";
		if (Case.Pitch == 0.0f)
		{
			// Yaw comes back in step with pitch: with no pitch it stays where the kick left it.
			EXPECT_NEAR(View.Yaw, Case.Yaw, 1e-4);
		}
		// Each case starts from a quiet view.
		Recoil->RecoilPitchOffset = Recoil->RecoilYawOffset = 0.0f;
		Recoil->AppliedRecoilOffset = FRotator::ZeroRotator;
		Recoil->PeakPitchOffset = Recoil->PeakYawOffset = 0.0f;
		Recoil->bIsRecovering = false;
	}
}

TEST_F(FViewModifiers, RotationLimitClosesInFromFreeLookOverItsBlendTime)
{
	URotationLimitCameraModifier* Limit = Controller->GetRotationLimitModifier();
	ASSERT_NE(Limit, nullptr);
	struct FCase
	{
		const char* Name;
		float BlendTime;
		int32 Frames;
		double YawBound;
		double PitchBound;
	};
	constexpr float Dt = 0.125f;
	const FCase Cases[] = {
		{"half way through the blend", 1.0f, 4, 105.0, 55.0},
		{"at the end of the blend", 1.0f, 8, 30.0, 20.0},
		{"long after", 1.0f, 16, 30.0, 20.0},
		{"no blend time: at once", 0.0f, 1, 30.0, 20.0},
		{"a negative blend time: at once", -1.0f, 1, 30.0, 20.0},
	};
	for (const FCase& Case : Cases)
	{
		for (const double Sign : {1.0, -1.0})
		{
			SCOPED_TRACE(testing::Message() << Case.Name << (Sign > 0 ? " up and right" : " down and left"));
			Limit->LimitRotation(FRotator::ZeroRotator, 30.0f, 20.0f, Case.BlendTime);
			FRotator View = FRotator::ZeroRotator;
			for (int32 Frame = 0; Frame < Case.Frames; ++Frame)
			{
				// The player keeps pushing against the limit.
				View = Pass(Dt, View, FRotator::ZeroRotator, FRotator(Sign * 200.0, Sign * 200.0, 0.0));
			}
			EXPECT_NEAR(View.Yaw, Sign * Case.YawBound, 1e-3);
			EXPECT_NEAR(View.Pitch, Sign * Case.PitchBound, 1e-3);
			Limit->Stop();
		}
	}

	// Around a component, the view's base swings over to the component's rotation.
	USceneComponent* Seat = NewObject<USceneComponent>(Character, TEXT("LimitSeat"));
	Seat->RegisterComponent();
	Seat->SetWorldRotation(FRotator(0.0, 90.0, 0.0));
	Limit->LimitRotationWithComponent(Seat, 30.0f, 20.0f, 1.0f);
	FRotator View = FRotator::ZeroRotator;
	View = Pass(0.5f, View);
	EXPECT_NEAR(View.Yaw, 45.0, 1e-3) << "half way over";
	View = Pass(0.5f, View);
	EXPECT_NEAR(View.Yaw, 90.0, 1e-3);
	View = Pass(0.5f, View, FRotator::ZeroRotator, FRotator(0.0, 50.0, 0.0));
	EXPECT_NEAR(View.Yaw, 120.0, 1e-3) << "30 degrees of look around the seat";
	Limit->Stop();
	EXPECT_FALSE(Limit->bIsLimiting);
}

TEST_F(FViewModifiers, GamepadLookIsScaledByTheFrameTime)
{
	struct FCase
	{
		const char* Name;
		bool bGamepad;
		float Dt;
		double Scale;
	};
	const FCase Cases[] = {
		{"gamepad at 30 frames per second doubles", true, 1.0f / 30.0f, 2.0},
		{"gamepad at 60 frames per second", true, 1.0f / 60.0f, 1.0},
		{"gamepad at 120 frames per second halves", true, 1.0f / 120.0f, 0.5},
		{"mouse at 30 frames per second", false, 1.0f / 30.0f, 1.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		const FRotator View = Pass(Case.Dt, FRotator::ZeroRotator, FRotator::ZeroRotator, FRotator(2.0, 3.0, 0.0));
		EXPECT_NEAR(View.Pitch, 2.0 * Case.Scale, 1e-4);
		EXPECT_NEAR(View.Yaw, 3.0 * Case.Scale, 1e-4);
	}
}

TEST_F(FViewModifiers, AimShakeMovesTheAimPointAndGivesItBack)
{
	UAimingCameraModifier* Aiming = Find<UAimingCameraModifier>();
	ASSERT_NE(Aiming, nullptr);
	Controller->PlayCameraAimShake(UCameraModifiersTestShake::StaticClass(), 1.0f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	TArray<FActiveCameraShakeInfo> Active;
	Aiming->GetActiveCameraShakes(Active);
	ASSERT_EQ(Active.Num(), 1);

	constexpr float Dt = 0.125f;
	FRotator View = Pass(Dt, FRotator(0.0, 10.0, 0.0));
	EXPECT_NEAR(View.Pitch, UCameraModifiersTestShake::PitchOffset, 1e-4) << "the view rotation itself sways";
	// The rendered view does not sway on top, and the shake does not advance there.
	FMinimalViewInfo Rendered;
	Rendered.Rotation = FRotator(1.0, 2.0, 0.0);
	EXPECT_FALSE(Aiming->ModifyCamera(Dt, Rendered));
	EXPECT_TRUE(Rendered.Rotation.Equals(FRotator(1.0, 2.0, 0.0), 1e-9));
	EXPECT_FLOAT_EQ(Active[0].ShakeInstance->GetElapsedTime(), Dt);
	for (int32 Frame = 0; Frame < 2; ++Frame)
	{
		View = Pass(Dt, View);
		EXPECT_NEAR(View.Pitch, UCameraModifiersTestShake::PitchOffset, 1e-4) << "held, not added again";
	}
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		View = Pass(Dt, View);
	}
	EXPECT_NEAR(View.Pitch, 0.0, 1e-4) << "the view came back by the same amount";
	EXPECT_NEAR(View.Yaw, 10.0, 1e-4);
	Aiming->GetActiveCameraShakes(Active);
	EXPECT_TRUE(Active.IsEmpty());
}

TEST_F(FViewModifiers, RecoilInRunningFramesTurnsThePlayersAimAndGivesItBack)
{
	// The controller's own rotation update each frame runs the camera's pass.
	Controller->SetControlRotation(FRotator::ZeroRotator);
	const double Frame = World->GetFrameSeconds();
	Recoil->AddRecoil(2.0f, 2.0f, 0.0f, 0.0f, 1.0f, float(6.0 * Frame), 10.0f);
	World->Step(6);
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 2.0, 0.05);
	EXPECT_NEAR(FRotator::NormalizeAxis(Character->GetViewRotation().Pitch), 2.0, 0.05);
	World->Step(180);
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 0.0, 1e-3);
	EXPECT_FALSE(Recoil->bIsRecoiling || Recoil->bIsRecovering);
}
