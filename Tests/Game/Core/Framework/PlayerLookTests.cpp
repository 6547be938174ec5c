// The player controller's look in a running world: the look-at trace along the view (one at a time,
// its length, the nearest blocking hit, the targeted events), gamepad turn acceleration and the
// other-axis boost, look input under the camera block, aim assist among the snap spheres the trace
// passes, and the look idle time and mouse sensitivity while waypoint following holds the camera.

#include "AI/AIWaypoint.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerInput.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Player/FPPCharacter.h"
#include "PlayerAtOriginTest.h"
#include "PlayerLookTestTypes.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "Math/RotationMatrix.h"
#include "Templates/UniquePtr.h"
#include "UObject/Package.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

namespace PlayerLookTestsPrivate
{
constexpr double Frame = 1.0 / 60.0;

UCurveFloat* MakeLinearCurve(float ValueAtZero, float ValueAtOne)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	Curve->FloatCurve.AddKey(0.0f, ValueAtZero);
	Curve->FloatCurve.AddKey(1.0f, ValueAtOne);
	return Curve;
}

class FPlayerLookTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		SetUpPlayerAtOrigin(false);
		if (HasFatalFailure())
		{
			return;
		}
		if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
		{
			// The settings act in the world the game mode gives them.
			PreviousSettingsContext = Settings->WorldContextObject;
			Settings->WorldContextObject = Controller;
			Settings->SetRightHandedControlsEnabled(true);
		}
		// Stick values as sent, without a dead zone.
		for (const FKey& Key : {EKeys::Gamepad_RightX, EKeys::Gamepad_RightY, EKeys::Gamepad_LeftX, EKeys::Gamepad_LeftY})
		{
			FInputAxisProperties Properties;
			Properties.DeadZone = 0.0f;
			Controller->PlayerInput->SetAxisProperties(Key, Properties);
		}
		World->Step(2);
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
	}

	void TearDown() override
	{
		if (Controller != nullptr)
		{
			UGlobalFunctionLibrary::SetUsingController(Controller, false);
		}
		if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
		{
			Settings->SetRightHandedControlsEnabled(true);
			Settings->WorldContextObject = PreviousSettingsContext;
		}
		World.Reset();
	}

	// A point Distance along the view, Side to its right and Up above it.
	FVector OnView(double Distance, double Side = 0.0, double Up = 0.0) const
	{
		const FRotationMatrix Axes(ViewRotation);
		return ViewLocation + Axes.GetScaledAxis(EAxis::X) * Distance + Axes.GetScaledAxis(EAxis::Y) * Side + Axes.GetScaledAxis(EAxis::Z) * Up;
	}

	template<class T>
	T* SpawnAt(const FVector& Location)
	{
		return World->Spawn<T>(T::StaticClass(), FTransform(FRotator::ZeroRotator, Location));
	}

	ASnapTargetCharacter* SpawnSnapCharacter(const FVector& Location)
	{
		ASnapTargetCharacter* Target = SpawnAt<ASnapTargetCharacter>(Location);
		if (Target != nullptr)
		{
			Target->GetMesh()->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/PlayerLook/SK_LookTarget")));
		}
		return Target;
	}

	// Waypoint following behind a leader far ahead (so the walk never ends), limits as given,
	// mouse sensitivity 0.25 and sensitivity change 0.5.
	void FollowLeader(float YawLimit, float PitchLimit)
	{
		if (Leader == nullptr)
		{
			Leader = SpawnAt<ADefaultPawn>(OnView(5000.0));
			Waypoint = SpawnAt<AAIWaypoint>(OnView(5000.0));
		}
		ASSERT_TRUE(Leader && Waypoint);
		Controller->FollowActorWaypoints(Leader, Waypoint, YawLimit, PitchLimit, false, false, false, false, 0.0f, 4.0f, 3.0f, 150.0f, 300.0f,
			0.25f, 70.0f, 0.5f, NAME_None, 0.0f);
	}

	// A request and its answer: two frames always see one trace made and delivered.
	void Refresh() { World->Step(2); }
	// The answer arrives at the end of a frame; aim assist reads it in the next one. A target
	// spawned now is first drawn at the end of this frame, so its sphere answers a frame later.
	void RefreshAimAssist() { World->Step(4); }

	// 1 - cos^2 of the angle at Target between the pawn and where the view line enters a sphere
	// of radius 60 around Target.
	double ExpectedFactor(const FVector& Target) const
	{
		const FVector Forward = ViewRotation.Vector();
		const FVector ToTarget = Target - ViewLocation;
		const double Along = FVector::DotProduct(ToTarget, Forward);
		const double Off = (ToTarget - Forward * Along).Size();
		const FVector Entry = ViewLocation + Forward * (Along - FMath::Sqrt(60.0 * 60.0 - Off * Off));
		const double Cosine = FVector::DotProduct((Player->GetActorLocation() - Target).GetSafeNormal(), (Entry - Target).GetSafeNormal());
		return 1.0 - Cosine * Cosine;
	}

	TWeakObjectPtr<UObject> PreviousSettingsContext;
	FVector ViewLocation = FVector::ZeroVector;
	FRotator ViewRotation = FRotator::ZeroRotator;
	ADefaultPawn* Leader = nullptr;
	AAIWaypoint* Waypoint = nullptr;
};
}

using namespace PlayerLookTestsPrivate;

TEST_F(FPlayerLookTest, OneLookAtTraceIsOutstandingAtATime)
{
	// A frame that finds its trace still unanswered asks for none, so requests and answers
	// alternate and the end point only follows the length on the frames that asked.
	TArray<bool> Requested;
	for (int32 Index = 0; Index < 6; ++Index)
	{
		const FVector EndBefore = Controller->WeaponTraceEnd;
		const float Length = 6000.0f + 100.0f * float(Index);
		Player->DisplayEnemyHealthMinDistance = Length;
		World->Step(1);
		const bool bRequested = Controller->IsLookAtTracePending();
		Requested.Add(bRequested);
		const FVector Expected = bRequested ? OnView(Length) : EndBefore;
		EXPECT_TRUE(Controller->WeaponTraceEnd.Equals(Expected, 0.01)) << "frame " << Index << ": " << *Controller->WeaponTraceEnd.ToString();
	}
	for (int32 Index = 1; Index < Requested.Num(); ++Index)
	{
		EXPECT_NE(Requested[Index], Requested[Index - 1]) << "frame " << Index;
	}
}

TEST_F(FPlayerLookTest, TraceLengthIsTheLongestOfTheDisplayDistancesAndTheWeaponRange)
{
	ARifle* Long = World->Spawn<ARifle>();
	ARifle* Short = World->Spawn<ARifle>();
	ARifle* Overridden = World->Spawn<ARifle>();
	AWeapon* Plain = World->Spawn<AWeapon>();
	ASSERT_TRUE(Long && Short && Overridden && Plain);
	Long->WeaponRange = 9000.0f;
	Short->WeaponRange = 100.0f;
	Overridden->WeaponRange = 12000.0f;

	struct FCase
	{
		const char* Name;
		float FriendlyNameDistance;
		float EnemyHealthDistance;
		AWeapon* Current;
		AWeapon* Override;
		double Expected;
	};
	const FCase Cases[] = {
		{"display distances only", 1000.0f, 5000.0f, nullptr, nullptr, 5000.0},
		{"friendly names reach farther", 7000.0f, 5000.0f, nullptr, nullptr, 7000.0},
		{"the rifle reaches farther", 1000.0f, 5000.0f, Long, nullptr, 9000.0},
		{"a short rifle", 1000.0f, 5000.0f, Short, nullptr, 5000.0},
		{"overridden weapon without a current one", 1000.0f, 5000.0f, nullptr, Overridden, 12000.0},
		{"a weapon without a range", 1000.0f, 5000.0f, Plain, nullptr, 5000.0},
	};
	for (const FCase& Case : Cases)
	{
		Player->DisplayFriendlyNameDistance = Case.FriendlyNameDistance;
		Player->DisplayEnemyHealthMinDistance = Case.EnemyHealthDistance;
		Player->WeaponComponent->CurrentWeapon = Case.Current;
		Player->WeaponComponent->OverriddenWeapon = Case.Override;
		Refresh();
		EXPECT_NEAR(FVector::Dist(Controller->WeaponTraceEnd, ViewLocation), Case.Expected, 0.01) << Case.Name;
		EXPECT_TRUE(Controller->WeaponTraceEnd.Equals(OnView(Case.Expected), 0.01)) << Case.Name;
	}

	// Any other pawn looks 100000 far along its own view (once the camera has taken it).
	ADefaultPawn* Other = World->Spawn<ADefaultPawn>(ADefaultPawn::StaticClass(), FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 500.0)));
	ASSERT_NE(Other, nullptr);
	Controller->Possess(Other);
	World->Step(4);
	Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
	EXPECT_TRUE(Controller->WeaponTraceEnd.Equals(OnView(100000.0), 0.1)) << *Controller->WeaponTraceEnd.ToString();
}

TEST_F(FPlayerLookTest, NearestBlockingHitIsTheTargetAndIsToldOnceWhenItStartsAndStops)
{
	ALookTargetBox* Far = SpawnAt<ALookTargetBox>(OnView(800.0));
	ASnapTargetActor* Sphere = SpawnAt<ASnapTargetActor>(OnView(400.0));
	ASSERT_TRUE(Far && Sphere);
	Refresh();

	// The snap sphere is passed as an overlap before the block.
	const TArray<FHitResult>& Hits = Controller->FromEyeWeaponTraceResults;
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_EQ(Hits[0].GetActor(), Sphere);
	EXPECT_TRUE(Hits[1].bBlockingHit);
	EXPECT_EQ(Hits[1].GetActor(), Far);
	EXPECT_EQ(Controller->AimingTarget, Far);
	EXPECT_EQ(Controller->Closest.GetActor(), Far);
	EXPECT_TRUE(Controller->Closest.ImpactPoint.Equals(OnView(780.0), 0.01)) << "the box's near face";
	EXPECT_NEAR(Controller->GetClosestDistance(), FVector::Dist(OnView(780.0), Player->GetActorLocation()), 0.01);
	EXPECT_EQ(Far->Starts, 1);

	World->Step(6);
	EXPECT_EQ(Far->Starts, 1) << "an unchanged target is not told again";
	EXPECT_EQ(Far->Stops, 0);

	// A nearer block takes over: the old target stops, the new one starts.
	ALookTargetBox* Near = SpawnAt<ALookTargetBox>(OnView(600.0));
	ASSERT_NE(Near, nullptr);
	Refresh();
	EXPECT_EQ(Controller->AimingTarget, Near);
	EXPECT_EQ(Far->Stops, 1);
	EXPECT_EQ(Near->Starts, 1);

	// A block that knows nothing of targeting is the target all the same.
	APlainLookBlocker* Plain = SpawnAt<APlainLookBlocker>(OnView(500.0));
	ASSERT_NE(Plain, nullptr);
	Refresh();
	EXPECT_EQ(Controller->AimingTarget, Plain);
	EXPECT_EQ(Near->Stops, 1);
	Plain->Destroy();
	Refresh();
	EXPECT_EQ(Controller->AimingTarget, Near);
	EXPECT_EQ(Near->Starts, 2);

	// Nothing blocks any more: the target is told once and the look-at result is emptied.
	Near->SetActorLocation(OnView(600.0, 0.0, 5000.0));
	Far->SetActorLocation(OnView(800.0, 0.0, 5000.0));
	Refresh();
	EXPECT_EQ(Controller->AimingTarget, nullptr);
	EXPECT_EQ(Near->Stops, 2);
	EXPECT_EQ(Controller->Closest.GetActor(), nullptr);
	EXPECT_FLOAT_EQ(Controller->Closest.Time, 1.0f);
	EXPECT_EQ(Controller->Closest.FaceIndex, INDEX_NONE);
	EXPECT_FLOAT_EQ(Controller->GetClosestDistance(), 0.0f);
	ASSERT_EQ(Hits.Num(), 1) << "only the snap sphere";
	World->Step(6);
	EXPECT_EQ(Near->Stops, 2);
	EXPECT_EQ(Far->Stops, 1);
}

TEST_F(FPlayerLookTest, TurnAccelerationFollowsTheCurvesAndRestartsWhenTheStickCrossesTheCentre)
{
	FGamepadAxisSettings& Axis = Player->GamepadAxisSettings;
	Axis.GamepadYawAccelerationCurve = MakeLinearCurve(0.0f, 10.0f);
	Axis.GamepadPitchAccelerationCurve = MakeLinearCurve(1.0f, 21.0f);
	Axis.SpeedUpTurningOnPadInputTreshold = 0.5f;
	Axis.UpperBoundIfLowerThanTresholdX = 0.04f;
	Axis.UpperBoundIfLowerThanTresholdY = 0.1f;
	Controller->bBoostLookByOtherAxis = false;

	struct FRow
	{
		float X;
		float Y;
		double YawTime;
		bool bYawReset;
		double PitchTime;
		bool bPitchReset;
	};
	// The pitch stick rests in the centre until the last rows: every frame counts as leaving it.
	const FRow Rows[] = {
		{0.8f, 0.0f, 0.0, true, 0.0, true},  // the stick leaves the centre
		{0.8f, 0.0f, Frame, false, 0.0, true},
		{0.8f, 0.0f, 2 * Frame, false, 0.0, true},
		{0.8f, 0.0f, 3 * Frame, false, 0.0, true},
		{0.8f, 0.0f, 4 * Frame, false, 0.0, true},
		{0.3f, 0.0f, 0.04, false, 0.0, true},  // a gentle push falls back to the ramp's first part
		{0.3f, 0.0f, 0.04, false, 0.0, true},
		{-0.8f, 0.0f, 0.0, true, 0.0, true},  // reversal
		{-0.3f, 0.0f, Frame, false, 0.0, true},  // gentle, but still inside the first part
		{-0.3f, 0.0f, 2 * Frame, false, 0.0, true},
		{-0.3f, 0.0f, 3 * Frame, false, 0.0, true},
		{-0.3f, 0.0f, 0.04, false, 0.0, true},
		{-0.3f, 0.9f, 0.04, false, 0.0, true},
		{-0.3f, 0.9f, 0.04, false, Frame, false},
		{-0.3f, 0.9f, 0.04, false, 2 * Frame, false},
	};
	int32 Index = 0;
	for (const FRow& Row : Rows)
	{
		World->SetAxis(EKeys::Gamepad_RightX, Row.X);
		World->SetAxis(EKeys::Gamepad_RightY, Row.Y);
		World->Step(1);
		EXPECT_NEAR(Axis.YawAccelerationTime, Row.YawTime, 1e-5) << "row " << Index;
		EXPECT_NEAR(Axis.YawAccelerationValue, Row.bYawReset ? 0.0 : 10.0 * Row.YawTime, 1e-4) << "row " << Index;
		EXPECT_NEAR(Axis.PitchAccelerationTime, Row.PitchTime, 1e-5) << "row " << Index;
		EXPECT_NEAR(Axis.PitchAccelerationValue, Row.bPitchReset ? 0.0 : 1.0 + 20.0 * Row.PitchTime, 1e-4) << "row " << Index;
		++Index;
	}
}

TEST_F(FPlayerLookTest, GamepadLookIsBoostedByTheOtherAxisAndScaledWithThePitchSignKept)
{
	FGamepadAxisSettings& Axis = Player->GamepadAxisSettings;
	Axis.GamepadYawAccelerationCurve = MakeLinearCurve(2.0f, 2.0f);
	Axis.GamepadPitchAccelerationCurve = MakeLinearCurve(2.0f, 2.0f);
	Axis.GamepadInputYawScale = 1.5f;
	Axis.InternalGamepadInputYawScale = 2.0f;
	Axis.GamepadInputPitchScale = 0.5f;
	Axis.InternalGamepadInputPitchScale = 3.0f;
	World->SetAxis(EKeys::Gamepad_RightX, 0.6f);
	World->SetAxis(EKeys::Gamepad_RightY, 0.2f);
	World->SetAxis(EKeys::Gamepad_LeftX, 0.4f);
	World->SetAxis(EKeys::Gamepad_LeftY, 0.8f);
	World->Step(3);
	ASSERT_FLOAT_EQ(Axis.YawAccelerationValue, 2.0f);
	ASSERT_FLOAT_EQ(Axis.PitchAccelerationValue, 2.0f);

	TArray<float> YawEvents;
	TArray<float> PitchEvents;
	Controller->OnYawInput().AddLambda([&YawEvents](float Val) { YawEvents.Add(Val); });
	Controller->OnPitchInput().AddLambda([&PitchEvents](float Val) { PitchEvents.Add(Val); });

	struct FCase
	{
		const char* Name;
		bool bGamepad;
		bool bRightHanded;
		bool bBoost;
		float PitchScale;
		// What reaches the engine's look input (before its own scale).
		float Yaw;
		float Pitch;
	};
	// Yaw: 1 x boost x 1.5 x 2 x 2; pitch: 1 x boost x 0.5 x 3 x 2, its sign kept against the
	// engine's pitch scale.
	const FCase Cases[] = {
		{"right stick: yaw boosted by its Y, pitch by its X", true, true, true, -2.5f, 1.2f * 6.0f, -1.6f * 3.0f},
		{"a positive engine pitch scale flips the sign", true, true, true, 2.5f, 1.2f * 6.0f, 1.6f * 3.0f},
		{"left stick: yaw boosted by its Y, pitch by its X", true, false, true, -2.5f, 1.8f * 6.0f, -1.4f * 3.0f},
		{"no boost", true, true, false, -2.5f, 6.0f, -3.0f},
		{"keyboard and mouse pass the input through", false, true, true, -2.5f, 1.0f, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		UMyGameUserSettings::GetMyGameUserSettings()->SetRightHandedControlsEnabled(Case.bRightHanded);
		Controller->bBoostLookByOtherAxis = Case.bBoost;
		Controller->InputPitchScale = Case.PitchScale;
		YawEvents.Reset();
		PitchEvents.Reset();
		const FRotator Before = Controller->RotationInput;
		Controller->AddYawInput(1.0f);
		Controller->AddPitchInput(1.0f);
		const FRotator Added = Controller->RotationInput - Before;
		EXPECT_NEAR(Added.Yaw, Case.Yaw * Controller->InputYawScale, 1e-4) << Case.Name;
		EXPECT_NEAR(Added.Pitch, Case.Pitch * Case.PitchScale, 1e-4) << Case.Name;
		ASSERT_EQ(YawEvents.Num(), 1) << Case.Name;
		ASSERT_EQ(PitchEvents.Num(), 1) << Case.Name;
		EXPECT_NEAR(YawEvents[0], Case.Yaw, 1e-5) << Case.Name;
		EXPECT_NEAR(PitchEvents[0], Case.Pitch, 1e-5) << Case.Name;
		if (Case.bGamepad)
		{
			// On the pad the view turns the same way whatever the engine's pitch scale.
			EXPECT_GT(Added.Pitch, 0.0) << Case.Name;
		}
	}

	// Ignored look input turns nothing and tells nobody.
	Controller->SetIgnoreLookInput(true);
	YawEvents.Reset();
	PitchEvents.Reset();
	const FRotator Before = Controller->RotationInput;
	Controller->AddYawInput(1.0f);
	Controller->AddPitchInput(1.0f);
	EXPECT_TRUE((Controller->RotationInput - Before).IsNearlyZero());
	EXPECT_TRUE(YawEvents.IsEmpty());
	EXPECT_TRUE(PitchEvents.IsEmpty());
	Controller->ResetIgnoreLookInput();
}

TEST_F(FPlayerLookTest, TheCameraBlockPassesOnlyWhatStaysInsideItsLimits)
{
	Controller->InputYawScale = 2.5f;
	Controller->InputPitchScale = -2.5f;
	Controller->BlockCamera(10.0f, 5.0f);
	TArray<float> YawEvents;
	TArray<float> PitchEvents;
	Controller->OnYawInput().AddLambda([&YawEvents](float Val) { YawEvents.Add(Val); });
	Controller->OnPitchInput().AddLambda([&PitchEvents](float Val) { PitchEvents.Add(Val); });

	struct FStep
	{
		bool bPitch;
		float Val;
		// Reaching the engine, before its scale.
		float Passed;
		float Offset;
		bool bInside;
	};
	const FStep Steps[] = {
		{false, 2.0f, 2.0f, 5.0f, true},  // 2.5 x 2 inside +-10
		{false, 4.0f, 2.0f, 10.0f, false},  // 15 wanted: only 5 more degrees fit
		{false, 1.0f, 0.0f, 10.0f, false},  // at the limit nothing more
		{false, -2.0f, -2.0f, 5.0f, true},
		{false, -8.0f, -6.0f, -10.0f, false},  // -15 wanted, -10 reached
		{true, 1.0f, 1.0f, -2.5f, true},  // the engine's pitch scale is negative
		{true, -4.0f, -3.0f, 5.0f, false},  // 7.5 wanted inside +-5
	};
	int32 Index = 0;
	for (const FStep& Step : Steps)
	{
		YawEvents.Reset();
		PitchEvents.Reset();
		const FRotator Before = Controller->RotationInput;
		if (Step.bPitch)
		{
			Controller->AddPitchInput(Step.Val);
		}
		else
		{
			Controller->AddYawInput(Step.Val);
		}
		const FRotator Added = Controller->RotationInput - Before;
		const float Scale = Step.bPitch ? Controller->InputPitchScale : Controller->InputYawScale;
		EXPECT_NEAR(Step.bPitch ? Added.Pitch : Added.Yaw, Step.Passed * Scale, 1e-4) << "step " << Index;
		EXPECT_NEAR(Step.bPitch ? Controller->GetLookOffset().Pitch : Controller->GetLookOffset().Yaw, Step.Offset, 1e-4) << "step " << Index;
		EXPECT_NEAR(Step.bPitch ? Controller->GetClampedPitchOffset() : Controller->GetClampedYawOffset(), Step.Offset, 1e-4) << "step " << Index;
		const TArray<float>& Events = Step.bPitch ? PitchEvents : YawEvents;
		EXPECT_EQ(Events, Step.bInside ? TArray<float>{Step.Val} : TArray<float>{}) << "step " << Index;
		++Index;
	}

	// Unblocked, everything passes.
	Controller->UnblockCamera();
	const FRotator Before = Controller->RotationInput;
	Controller->AddYawInput(40.0f);
	EXPECT_NEAR((Controller->RotationInput - Before).Yaw, 100.0, 1e-4);
	EXPECT_NEAR(Controller->GetLookOffset().Yaw, -10.0, 1e-4) << "the offset rests while unblocked";
}

TEST_F(FPlayerLookTest, LookSensitivitiesScaleEachAxisOfTheLookInput)
{
	Controller->InputYawScale = 2.5f;
	Controller->InputPitchScale = -2.5f;
	Controller->LookSensitivityX = 0.33f;
	Controller->LookSensitivityY = 0.5f;
	TArray<float> YawEvents;
	Controller->OnYawInput().AddLambda([&YawEvents](float Val) { YawEvents.Add(Val); });

	FRotator Before = Controller->RotationInput;
	Controller->AddYawInput(3.0f);
	EXPECT_NEAR((Controller->RotationInput - Before).Yaw, 3.0 * 0.33 * 2.5, 1e-4);
	EXPECT_EQ(YawEvents, TArray<float>{3.0f * 0.33f}) << "listeners hear the input that turned the view";

	Before = Controller->RotationInput;
	Controller->AddPitchInput(2.0f);
	EXPECT_NEAR((Controller->RotationInput - Before).Pitch, 2.0 * 0.5 * -2.5, 1e-4);

	// Lowered, the blocked camera's limit takes more input to reach.
	Controller->BlockCamera(10.0f, 5.0f);
	Controller->AddYawInput(10.0f);
	EXPECT_NEAR(Controller->GetLookOffset().Yaw, 10.0 * 0.33 * 2.5, 1e-4);
}

TEST_F(FPlayerLookTest, AimAssistTakesTheSnapSphereNearestTheScreenCentre)
{
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	RefreshAimAssist();
	EXPECT_TRUE(Controller->FromEyeWeaponTraceResults.IsEmpty());
	EXPECT_EQ(Controller->GetAimAssistTargetLocation(), FVector::ZeroVector);
	EXPECT_EQ(Controller->GetAimAssistTargetMesh(), nullptr);
	EXPECT_FLOAT_EQ(Controller->GetAimAssistFactor(), 1.0f);

	// The nearer one is passed first, but the one on the line of sight is nearer the centre.
	ASnapTargetCharacter* Aside = SpawnSnapCharacter(OnView(800.0, 40.0));
	ASnapTargetCharacter* Centre = SpawnSnapCharacter(OnView(1600.0));
	ASSERT_TRUE(Aside && Centre);
	RefreshAimAssist();
	ASSERT_EQ(Controller->FromEyeWeaponTraceResults.Num(), 2);
	EXPECT_EQ(Controller->FromEyeWeaponTraceResults[0].GetActor(), Aside);
	EXPECT_EQ(Controller->GetAimAssistTargetMesh(), Centre->GetMesh());
	const FVector CentreLocation = Centre->GetActorLocation();
	EXPECT_NEAR(Controller->GetAimAssistTargetLocation().X, CentreLocation.X, 1e-3);
	EXPECT_NEAR(Controller->GetAimAssistTargetLocation().Y, CentreLocation.Y, 1e-3);
	EXPECT_NEAR(Controller->GetAimAssistFactor(), ExpectedFactor(CentreLocation), 1e-4);

	// Alone, the one beside the line wins, and the line passing beside its centre raises the factor.
	Centre->Destroy();
	RefreshAimAssist();
	EXPECT_EQ(Controller->GetAimAssistTargetMesh(), Aside->GetMesh());
	EXPECT_NEAR(Controller->GetAimAssistFactor(), ExpectedFactor(Aside->GetActorLocation()), 1e-4);
	EXPECT_GT(Controller->GetAimAssistFactor(), ExpectedFactor(CentreLocation) + 0.1);

	// With keyboard and mouse the result stays as it was.
	const float Factor = Controller->GetAimAssistFactor();
	const FVector Location = Controller->GetAimAssistTargetLocation();
	UGlobalFunctionLibrary::SetUsingController(Controller, false);
	Aside->Destroy();
	RefreshAimAssist();
	EXPECT_TRUE(Controller->FromEyeWeaponTraceResults.IsEmpty());
	EXPECT_FLOAT_EQ(Controller->GetAimAssistFactor(), Factor);
	EXPECT_EQ(Controller->GetAimAssistTargetLocation(), Location);
}

TEST_F(FPlayerLookTest, AimAssistCandidatesNeedTheConeSightAndDistanceThatApplyToThem)
{
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	struct FCase
	{
		const char* Name;
		bool bCharacter;
		double Distance;
		double Side;
		bool bSightWall;
		float MinSlowDownDistance;
		bool bAssisted;
	};
	// At 150 ahead and 55 aside the sphere is on the line but 20 degrees off the pawn's facing.
	const FCase Cases[] = {
		{"character ahead", true, 1000.0, 0.0, false, 0.0f, true},
		{"character outside the cone", true, 150.0, 55.0, false, 0.0f, false},
		{"actor outside the cone", false, 150.0, 55.0, false, 0.0f, true},
		{"character out of sight", true, 1000.0, 0.0, true, 0.0f, false},
		{"actor out of sight", false, 1000.0, 0.0, true, 0.0f, true},
		{"character too near", true, 1000.0, 0.0, false, 1200.0f, false},
		{"actor too near", false, 1000.0, 0.0, false, 1200.0f, false},
		{"character far enough", true, 1500.0, 0.0, false, 1200.0f, true},
	};
	for (const FCase& Case : Cases)
	{
		Player->WeaponComponent->MinSlowDownDistance = Case.MinSlowDownDistance;
		const FVector Where = OnView(Case.Distance, Case.Side);
		AActor* Target = Case.bCharacter ? static_cast<AActor*>(SpawnSnapCharacter(Where)) : SpawnAt<ASnapTargetActor>(Where);
		AActor* Wall = Case.bSightWall ? SpawnAt<ASightWall>(OnView(500.0)) : nullptr;
		ASSERT_NE(Target, nullptr) << Case.Name;
		RefreshAimAssist();
		ASSERT_EQ(Controller->FromEyeWeaponTraceResults.Num(), 1) << Case.Name << ": the trace passes the sphere";
		if (Case.bAssisted)
		{
			EXPECT_NEAR(Controller->GetAimAssistTargetLocation().X, Where.X, 1e-3) << Case.Name;
			EXPECT_NEAR(Controller->GetAimAssistTargetLocation().Y, Where.Y, 1e-3) << Case.Name;
		}
		else
		{
			EXPECT_EQ(Controller->GetAimAssistTargetLocation(), FVector::ZeroVector) << Case.Name;
			EXPECT_EQ(Controller->GetAimAssistTargetMesh(), nullptr) << Case.Name;
			EXPECT_FLOAT_EQ(Controller->GetAimAssistFactor(), 1.0f) << Case.Name;
		}
		Target->Destroy();
		if (Wall != nullptr)
		{
			Wall->Destroy();
		}
	}
}

TEST_F(FPlayerLookTest, AimAssistHeightComesFromTheHipBoneOrTheHeadBoneWhileAiming)
{
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	ASnapTargetCharacter* Target = SpawnSnapCharacter(OnView(1000.0));
	ASSERT_NE(Target, nullptr);
	USkeletalMeshComponent* Mesh = Target->GetMesh();
	ASSERT_NE(Mesh->GetSkeletalMeshAsset(), nullptr);

	struct FCase
	{
		bool bAimInputHeld;
		// Bone height above the mesh: spine_02 120, head 170.
		double Height;
	};
	for (const FCase& Case : {FCase{false, 120.0}, FCase{true, 170.0}, FCase{false, 120.0}})
	{
		Player->bAimInputHeld = Case.bAimInputHeld;
		RefreshAimAssist();
		const FVector Location = Controller->GetAimAssistTargetLocation();
		EXPECT_NEAR(Location.X, Target->GetActorLocation().X, 1e-3);
		EXPECT_NEAR(Location.Y, Target->GetActorLocation().Y, 1e-3);
		EXPECT_NEAR(Location.Z, Mesh->GetComponentLocation().Z + Case.Height, 1e-3) << "aiming " << Case.bAimInputHeld;
		EXPECT_EQ(Controller->GetAimAssistTargetMesh(), Mesh);
	}

	// A plain actor keeps the height of its target location.
	Target->Destroy();
	ASnapTargetActor* Plain = SpawnAt<ASnapTargetActor>(OnView(1000.0, 0.0, 10.0));
	ASSERT_NE(Plain, nullptr);
	RefreshAimAssist();
	EXPECT_TRUE(Controller->GetAimAssistTargetLocation().Equals(Plain->GetActorLocation(), 1e-3));
}

TEST_F(FPlayerLookTest, UnclampedLookInputRestartsTheIdleTimeOfWaypointFollowing)
{
	FollowLeader(40.0f, 20.0f);
	World->Step(3);
	EXPECT_NEAR(Controller->GetLookInputIdleTime(), 3.0 * Frame, 1e-5);
	Controller->AddYawInput(10.0f / Controller->InputYawScale);
	EXPECT_FLOAT_EQ(Controller->GetLookInputIdleTime(), 0.0f) << "inside the limits";
	World->Step(2);
	EXPECT_NEAR(Controller->GetLookInputIdleTime(), 2.0 * Frame, 1e-5);
	Controller->AddYawInput(1000.0f);
	EXPECT_NEAR(Controller->GetLookOffset().Yaw, 40.0, 1e-4);
	EXPECT_NEAR(Controller->GetLookInputIdleTime(), 2.0 * Frame, 1e-5) << "clamped input does not count";
}

TEST_F(FPlayerLookTest, MouseSensitivityDropsAwayFromTheCentreWhileFollowingWaypoints)
{
	Controller->InputYawScale = 2.5f;
	Controller->InputPitchScale = -2.5f;
	FollowLeader(40.0f, 20.0f);

	struct FStep
	{
		const char* Name;
		// Look offsets reached before the frame.
		double Yaw;
		double Pitch;
		// The factor on the saved scales: 0.25 - (|yaw offset| + |pitch offset|) x 0.25 / 60 x 0.5.
		double Sensitivity;
	};
	const FStep Steps[] = {
		{"at the centre", 0.0, 0.0, 0.25},
		{"30 right and 10 up", 30.0, 10.0, 0.25 - 40.0 * 0.25 / 60.0 * 0.5},
		{"held at the yaw limit", 100.0, 10.0, 0.25 - 50.0 * 0.25 / 60.0 * 0.5},
		{"at the opposite limits", -100.0, -100.0, 0.25 - 60.0 * 0.25 / 60.0 * 0.5},
	};
	for (const FStep& Step : Steps)
	{
		// Look input is scaled by the engine's scales as they stand.
		Controller->AddYawInput(float((Step.Yaw - Controller->GetLookOffset().Yaw) / Controller->InputYawScale));
		Controller->AddPitchInput(float((Step.Pitch - Controller->GetLookOffset().Pitch) / Controller->InputPitchScale));
		World->Step(1);
		EXPECT_NEAR(Controller->InputYawScale, Step.Sensitivity * 2.5, 1e-5) << Step.Name;
		EXPECT_NEAR(Controller->InputPitchScale, Step.Sensitivity * -2.5, 1e-5) << Step.Name;
	}

	// Waiting for the next waypoint the scales stay; resumed, they follow the offsets again.
	Controller->StopFollowActorWaypoints(true);
	const float WaitingYawScale = Controller->InputYawScale;
	// Back to the centre in yaw (pitch stays at -20).
	Controller->AddYawInput(float(40.0 / Controller->InputYawScale));
	World->Step(2);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, WaitingYawScale) << "waiting";
	FollowLeader(40.0f, 20.0f);
	World->Step(1);
	EXPECT_NEAR(Controller->InputYawScale, (0.25 - 20.0 * 0.25 / 60.0 * 0.5) * 2.5, 1e-5) << "resumed";

	// On a gamepad the mouse scales are left alone.
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	const float GamepadYawScale = Controller->InputYawScale;
	Controller->AddYawInput(float(40.0 / Controller->InputYawScale));
	World->Step(2);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, GamepadYawScale) << "gamepad";
}

TEST_F(FPlayerLookTest, FollowingWithoutLimitsKeepsTheFullMouseSensitivity)
{
	// No limits would divide by zero; the offsets cannot leave the centre, so nothing drops.
	Controller->InputYawScale = 2.5f;
	Controller->InputPitchScale = -2.5f;
	FollowLeader(0.0f, 0.0f);
	Controller->AddYawInput(3.0f);
	Controller->AddPitchInput(3.0f);
	World->Step(1);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, 0.25f * 2.5f);
	EXPECT_FLOAT_EQ(Controller->InputPitchScale, 0.25f * -2.5f);
}
