// The player's aiming blend in a running world: the real camera manager moves the player's camera
// while the aiming component follows it, tells the held rifle, raises its events and runs its
// speed from the aiming curves.

#include "AimingTestTypes.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"
#include "Player/MyCameraComponent.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/AimingComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace AimingComponentTestsPrivate
{
constexpr float AimFov = 60.0f;

UCurveFloat* MakeLine(float Time0, float Value0, float Time1, float Value1)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	Curve->FloatCurve.AddKey(Time0, Value0);
	Curve->FloatCurve.AddKey(Time1, Value1);
	return Curve;
}
} // namespace AimingComponentTestsPrivate

using namespace AimingComponentTestsPrivate;

class FAimingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = World->GetPlayerController();
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Player->SetActorLocation(FVector::ZeroVector);
		Controller->SetControlRotation(FRotator::ZeroRotator);
		Controller->SetIgnoreMoveInput(true);
		World->Step(2);
		Aiming = Player->AimingComponent;
		ASSERT_NE(Aiming, nullptr);
		ASSERT_NE(Aiming->CameraManager.Get(), nullptr);
		StartFov = Aiming->StartFov;
		ASSERT_FLOAT_EQ(Player->Camera->FieldOfView, StartFov);
		ASSERT_GT(StartFov, AimFov + 10.0f);

		Rifle = World->Spawn<AAimNotedRifle>(AAimNotedRifle::StaticClass(), FTransform::Identity);
		ASSERT_NE(Rifle, nullptr);
		Player->WeaponComponent->CurrentWeapon = Rifle;
	}

	void TearDown() override
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
		World.Reset();
	}

	// Frames until Done holds (at most Limit); -1 when it never did.
	template<class FDone>
	int32 StepUntil(FDone Done, int32 Limit = 120)
	{
		for (int32 Frame = 1; Frame <= Limit; ++Frame)
		{
			World->Step(1);
			if (Done())
			{
				return Frame;
			}
		}
		return -1;
	}

	TUniquePtr<FTestWorld> World;
	APlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UAimingComponent* Aiming = nullptr;
	AAimNotedRifle* Rifle = nullptr;
	float StartFov = 0.0f;
};

// A full aim-in and aim-out: the states in order, the rifle told at start, half-way and end, the
// events once each, and the aim-out event only a moment after the view is back.
TEST_F(FAimingTest, AimInAndOutRunThroughTheStatesAndEvents)
{
	TStrongObjectPtr<UAimStateListener> Listener(NewObject<UAimStateListener>());
	Aiming->OnAimStateChanged.AddDynamic(Listener.Get(), &UAimStateListener::OnAimStateChanged);
	int32 AimInFinished = 0;
	Aiming->OnAimInFinished.AddLambda([&AimInFinished] { ++AimInFinished; });

	Aiming->SetAimingAnimationInProgress(true);
	Aiming->StartAiming(AimFov);
	EXPECT_EQ(Aiming->AimState, 2);
	EXPECT_FALSE(Aiming->bAimBlendFinished);
	EXPECT_TRUE(Player->Camera->bIsAdditionalFOVIgnored);

	const int32 Frames = StepUntil([this] { return Aiming->AimState == 1; });
	// 30 degrees at 133.33 degrees a second take 13.5 frames; the component sees the view a frame late.
	EXPECT_GE(Frames, 14);
	EXPECT_LE(Frames, 17);
	EXPECT_TRUE(Aiming->IsAiming());
	EXPECT_FALSE(Aiming->bAimingAnimationInProgress);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, AimFov);
	EXPECT_EQ(AimInFinished, 1);
	EXPECT_EQ(Listener->States, TArray<bool>({true}));
	EXPECT_EQ(FString::Join(Rifle->Log, TEXT(",")), TEXT("started,half"));
	// Half-way is told on the first frame past it, not later.
	const float Step = 133.33333f / 60.0f / (StartFov - AimFov);
	EXPECT_GE(Rifle->ProgressAtHalf, 0.5f);
	EXPECT_LT(Rifle->ProgressAtHalf, 0.5f + Step + 1e-4f);
	World->Step(3);
	EXPECT_EQ(AimInFinished, 1) << "the event is not raised again while held";

	bool bAimOutFinished = false;
	Aiming->OnAimOutFinished.AddLambda([&bAimOutFinished] { bAimOutFinished = true; });
	Aiming->StopAiming();
	EXPECT_EQ(Aiming->AimState, 3);
	EXPECT_FALSE(Aiming->bAimBlendFinished);
	EXPECT_FALSE(Player->Camera->bIsAdditionalFOVIgnored);
	EXPECT_EQ(Listener->States, TArray<bool>({true, false}));
	EXPECT_EQ(FString::Join(Rifle->Log, TEXT(",")), TEXT("started,half,stopped"));

	Aiming->SetAimingAnimationInProgress(true);
	ASSERT_GT(StepUntil([this] { return Aiming->bAimBlendFinished; }), 0);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, StartFov);
	EXPECT_EQ(Aiming->AimState, 3) << "the aim-out ends a moment after the view is back";
	EXPECT_FALSE(bAimOutFinished);
	World->AdvanceSeconds(0.06);
	EXPECT_TRUE(bAimOutFinished);
	EXPECT_EQ(Aiming->AimState, 0);
	EXPECT_EQ(Listener->States, TArray<bool>({true, false}));
}

// Stopping half-way ends the aim at once and silently; the view still returns while the aiming
// animation runs. A new start forgets whoever waited for the old aim-out.
TEST_F(FAimingTest, StopDuringTheBlendInEndsAtOnceAndTheViewStillReturns)
{
	TStrongObjectPtr<UAimStateListener> Listener(NewObject<UAimStateListener>());
	Aiming->OnAimStateChanged.AddDynamic(Listener.Get(), &UAimStateListener::OnAimStateChanged);
	int32 AimInFinished = 0;
	Aiming->OnAimInFinished.AddLambda([&AimInFinished] { ++AimInFinished; });

	Aiming->SetAimingAnimationInProgress(true);
	Aiming->StartAiming(AimFov);
	World->Step(4);
	const float Midway = Player->Camera->FieldOfView;
	ASSERT_LT(Midway, StartFov);
	ASSERT_GT(Midway, AimFov);
	Aiming->StopAiming();
	EXPECT_EQ(Aiming->AimState, 0);
	EXPECT_TRUE(Aiming->bAimBlendFinished);
	EXPECT_TRUE(Listener->States.IsEmpty());

	ASSERT_GT(StepUntil([this] { return !Aiming->bAimingAnimationInProgress; }), 0);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, StartFov);
	EXPECT_EQ(AimInFinished, 0) << "the stop cleared the aim-in waiters";

	bool bOldWaiterCalled = false;
	Aiming->OnAimOutFinished.AddLambda([&bOldWaiterCalled] { bOldWaiterCalled = true; });
	Aiming->StartAiming(AimFov);
	Aiming->StopAiming();
	Aiming->SetAimingAnimationInProgress(true);
	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(bOldWaiterCalled);
}

// The edges of starting and interrupting: a zero target only marks the camera, a target equal to
// the start gives no progress, an interrupt without aiming does nothing, and an interrupt blends
// out even without an aiming animation.
TEST_F(FAimingTest, ZeroTargetsEqualTargetsAndInterrupts)
{
	Aiming->StartAiming(0.0f);
	EXPECT_TRUE(Player->Camera->bIsAdditionalFOVIgnored);
	EXPECT_FALSE(Aiming->bAimActive);
	EXPECT_EQ(Aiming->AimState, 0);
	EXPECT_TRUE(Aiming->bAimBlendFinished);
	EXPECT_TRUE(Rifle->Log.IsEmpty());

	Aiming->StartAiming(StartFov);
	EXPECT_EQ(Aiming->GetAimProgress(), 0.0f);
	Aiming->StopAiming();

	Aiming->InterruptAiming(false);
	EXPECT_FALSE(Aiming->bForceBlendOut);
	Aiming->InterruptAiming(true);
	EXPECT_FALSE(Aiming->bForceBlendOut) << "nothing to interrupt: the blend has finished";

	Aiming->SetAimingAnimationInProgress(true);
	Aiming->StartAiming(AimFov);
	ASSERT_GT(StepUntil([this] { return Aiming->IsAiming(); }), 0);
	EXPECT_FLOAT_EQ(Aiming->GetAimProgress(), 1.0f);
	Aiming->InterruptAiming(false);
	EXPECT_TRUE(Aiming->bForceBlendOut);
	EXPECT_FALSE(Aiming->bAimingAnimationInProgress);
	EXPECT_EQ(Aiming->AimState, 3);
	ASSERT_GT(StepUntil([this] { return Aiming->bAimBlendFinished; }), 0);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, StartFov);
	EXPECT_FALSE(Aiming->bForceBlendOut);
	World->AdvanceSeconds(0.06);
	EXPECT_EQ(Aiming->AimState, 0);
}

// A field-of-view override (a scene camera the player looks through) takes the place of the
// weapon's aim field of view until it is cleared; the default field of view is the camera's own.
TEST_F(FAimingTest, AFieldOfViewOverrideReplacesTheAimTarget)
{
	EXPECT_FLOAT_EQ(Aiming->GetDefaultFieldOfView(), StartFov);
	EXPECT_FALSE(Aiming->HasFieldOfViewOverride());
	const float Override = AimFov + 5.0f;
	Aiming->SetFieldOfViewOverride(Override);
	Aiming->SetAimingAnimationInProgress(true);
	Aiming->StartAiming(AimFov);
	EXPECT_FLOAT_EQ(Aiming->TargetFov, Override);
	ASSERT_GT(StepUntil([this] { return Aiming->AimState == 1; }), 0);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, Override);
	Aiming->StopAiming();
	Aiming->SetAimingAnimationInProgress(true);
	ASSERT_GT(StepUntil([this] { return Aiming->bAimBlendFinished; }), 0);

	Aiming->SetFieldOfViewOverride(-1.0f);
	EXPECT_FALSE(Aiming->HasFieldOfViewOverride());
	Aiming->StartAiming(AimFov);
	EXPECT_FLOAT_EQ(Aiming->TargetFov, AimFov);
	Aiming->StopAiming();
}

// The aiming post-process is in the view from initialisation until the component goes.
TEST_F(FAimingTest, PostProcessLivesWithTheComponent)
{
	TStrongObjectPtr<ULightweightPostProcess> PostProcess(Aiming->GetPostProcessAimGun());
	ASSERT_TRUE(PostProcess.IsValid());
	EXPECT_TRUE(PostProcess->bActive);
	Player->Destroy();
	World->Step(1);
	EXPECT_FALSE(PostProcess->bActive);
}

// The speed follows the curves only when both are set, from the chosen one, clamped to its range.
TEST(GameAimingCurves, SpeedFollowsTheChosenCurveOnlyWithBothSet)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bPlain;
		bool bScoped;
		bool bScopedWeapon;
		float ExpectedSpeed;
	};
	const FCase Cases[] = {
		{TEXT("no curves"), false, false, false, 133.33333f},
		{TEXT("only the plain curve"), true, false, false, 133.33333f},
		{TEXT("only the scoped curve, scoped weapon"), false, true, true, 133.33333f},
		{TEXT("both, plain weapon"), true, true, false, 300.0f},
		{TEXT("both, scoped weapon"), true, true, true, 60.0f},
	};
	for (const FCase& Case : Cases)
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestGameMode::StaticClass();
		FTestWorld World(Options);
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		AFPPCharacter* Player = Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn());
		ASSERT_NE(Player, nullptr);
		World.Step(2);
		UAimingComponent* Aiming = Player->AimingComponent;
		// Ranges of three frames, so the blend outlasts them.
		TStrongObjectPtr<UCurveFloat> Plain(MakeLine(0.0f, 100.0f, 0.05f, 300.0f));
		TStrongObjectPtr<UCurveFloat> Scoped(MakeLine(0.0f, 40.0f, 0.05f, 60.0f));
		Aiming->AimingCurve = Case.bPlain ? Plain.Get() : nullptr;
		Aiming->AimingCurveScoped = Case.bScoped ? Scoped.Get() : nullptr;
		Aiming->SetAimingForScopedWeapon(Case.bScopedWeapon);
		EXPECT_EQ(Aiming->CurveTime, Aiming->CurveMinTime) << Case.Name;

		Aiming->SetAimingAnimationInProgress(true);
		Aiming->StartAiming(AimFov);
		World.Step(6);
		EXPECT_NEAR(Aiming->AimingSpeed, Case.ExpectedSpeed, 1e-3f) << Case.Name;
		if (Case.bPlain && Case.bScoped)
		{
			EXPECT_FLOAT_EQ(Aiming->CurveTime, 0.05f) << Case.Name;
		}
		Aiming->ResetAimProgress();
		EXPECT_NEAR(Aiming->AimingSpeed, 133.33333f, 1e-3f) << Case.Name;
	}
}

// ---- The cursor snap sphere ----

class FCursorSnapTest : public FAimingTest
{
protected:
	ASnapTarget* SpawnTarget(const FVector& Location)
	{
		return World->Spawn<ASnapTarget>(ASnapTarget::StaticClass(), FTransform(Location));
	}
};

// Only gamepad players have it; it grows with distance between its two bounds.
TEST_F(FCursorSnapTest, ActiveForGamepadsAndScaledByDistance)
{
	ASnapTarget* KeyboardTarget = SpawnTarget(FVector(1000.0, 0.0, 0.0));
	ASSERT_NE(KeyboardTarget, nullptr);
	EXPECT_FALSE(KeyboardTarget->SnapSphere->IsActive());
	EXPECT_EQ(KeyboardTarget->SnapSphere->GetUnscaledSphereRadius(), 70.0f);
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	EXPECT_TRUE(KeyboardTarget->SnapSphere->IsActive());
	UGlobalFunctionLibrary::SetUsingController(Controller, false);
	EXPECT_FALSE(KeyboardTarget->SnapSphere->IsActive());
	KeyboardTarget->Destroy();

	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	struct FCase
	{
		double Distance;
		float Scale;
	};
	const FCase Cases[] = {{100.0, 1.0f}, {200.0, 1.0f}, {1000.0, 5.0f}, {3000.0, 15.0f}, {5000.0, 15.0f}};
	for (const FCase& Case : Cases)
	{
		ASnapTarget* Target = SpawnTarget(FVector(Case.Distance, 0.0, Player->GetActorLocation().Z));
		ASSERT_NE(Target, nullptr);
		EXPECT_TRUE(Target->SnapSphere->IsActive());
		World->Step(1);
		EXPECT_NEAR(Target->SnapSphere->GetComponentScale().X, Case.Scale, 1e-3) << Case.Distance;
		EXPECT_NEAR(Target->SnapSphere->GetComponentScale().Z, Case.Scale, 1e-3) << Case.Distance;
		Target->Destroy();
	}
}

// The trace finds the sphere only while its owner was drawn lately, and never after its death.
TEST_F(FCursorSnapTest, ReactsWhileRenderedAndStopsAtDeath)
{
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	ASnapTarget* Target = SpawnTarget(FVector(500.0, 0.0, Player->GetActorLocation().Z));
	ASSERT_NE(Target, nullptr);
	UCursorSnapSphereComponent* Sphere = Target->SnapSphere;
	World->Step(3);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Overlap);

	Target->SetActorHiddenInGame(true);
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Overlap) << "a short gap is forgiven";
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Ignore);
	Target->SetActorHiddenInGame(false);
	World->Step(2);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Overlap);

	Target->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Sphere->bSnapAlive);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Ignore);
	World->Step(3);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Ignore) << "drawn, but dead";
}
