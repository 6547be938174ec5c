// Being carried along with a component: the blend from where the camera was (with the player's
// velocity dying away) onto the component, the camera rather than the root riding it, the wait
// for landing, and everything the start switches off coming back at the stop. Also the camera
// limit around the current view.

#include "PlayerFollowingTestSupport.h"

#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "HUD/HUDWidget.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "Player/Camera/RotationLimitCameraModifier.h"
#include "UObject/UnrealType.h"
#include "Weapons/FPPWeaponComponent.h"

namespace ComponentFollowingTestsPrivate
{
TArray<bool>& CutsceneFrames()
{
	static TArray<bool> Calls;
	return Calls;
}

// The main HUD widget as its blueprint would be: it notes every cutscene-frame call.
UClass* NotingHudWidgetClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("FollowingTestHUDWidget_C"));
		Made->SetFunctionHandler(TEXT("ShowCutsceneFrame"), [](UObject*, void* Parms)
		{
			const UFunction* Function = UHUDWidget::StaticClass()->FindFunctionByName(TEXT("ShowCutsceneFrame"));
			CutsceneFrames().Add(*Function->FindPropertyByName(TEXT("bShow"))->ContainerPtrToValuePtr<bool>(Parms));
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}
}

using namespace ComponentFollowingTestsPrivate;

class FComponentFollowingTest : public FPlayerFollowingTest
{
protected:
	void SetUp() override
	{
		FPlayerFollowingTest::SetUp();
		CutsceneFrames().Reset();
		Controller->HUDObject = NewObject<UHUDWidget>(Controller, NotingHudWidgetClass());
	}

	// The controller's rotation-limit modifier, added to the camera manager when possession has
	// not made one.
	URotationLimitCameraModifier* LimitModifier() const
	{
		if (URotationLimitCameraModifier* Remembered = Controller->GetRotationLimitModifier())
		{
			return Remembered;
		}
		APlayerCameraManager* Manager = Controller->PlayerCameraManager;
		if (!Manager)
		{
			return nullptr;
		}
		UCameraModifier* Found = Manager->FindCameraModifierByClass(URotationLimitCameraModifier::StaticClass());
		return Cast<URotationLimitCameraModifier>(Found ? Found : Manager->AddNewCameraModifier(URotationLimitCameraModifier::StaticClass()));
	}

	bool IsSightSource() const
	{
		const UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(World.GetWorld());
		return Perception && Perception->IsSourceRegistered(*Player, UAISense::GetSenseID<UAISense_Sight>());
	}

	FVector CameraLocation() const { return Player->Camera->GetComponentLocation(); }
};

// The camera leaves where it was with the player's velocity, that velocity dies away at the
// deceleration, and the blend pulls it onto the component; past the blend (or at once without
// one) the camera sits on the component, also as it moves. The character's own movement is held
// still so the placement seen is the controller's alone.
TEST_F(FComponentFollowingTest, CameraBlendsFromCarriedVelocityOntoTheComponent)
{
	AFollowingTestSeat* Seat = World.Spawn<AFollowingTestSeat>(AFollowingTestSeat::StaticClass());
	ASSERT_NE(Seat, nullptr);
	struct FCase
	{
		float BlendTime;
		int32 Frames;
	};
	const FCase Cases[] = {{1.0f, 75}, {0.0f, 5}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.BlendTime);
		Place(Player, FVector::ZeroVector);
		const FVector Start = CameraLocation();
		const double RootAboveCamera = Player->GetActorLocation().Z - Start.Z;
		Seat->SetActorLocation(Start + FVector(0.0, 1000.0, 0.0));
		Movement()->SetComponentTickEnabled(false);
		Movement()->Velocity = FVector(600.0, 0.0, 40.0);

		Controller->FollowComponentWithRotationLimit(Seat->Seat, 30.0f, 15.0f, false, Case.BlendTime, false, false, false);
		const FComponentFollowData& Data = Controller->GetComponentFollowData();
		ASSERT_TRUE(Data.bFollowing);
		EXPECT_TRUE(Data.StartLocation.Equals(Start, 1e-6));
		EXPECT_TRUE(Data.CarriedVelocity.Equals(FVector(600.0, 0.0, 0.0), 1e-6));
		EXPECT_NEAR(Data.HeightOffset, RootAboveCamera, 1e-6);

		for (int32 Frame = 1; Frame <= Case.Frames; ++Frame)
		{
			World.Step();
			const double T = Frame * World.GetFrameSeconds();
			const double Alpha = Case.BlendTime > 0.0f ? FMath::Min(T / Case.BlendTime, 1.0) : 1.0;
			const double Carried = FMath::Max(600.0 - 1000.0 * T, 0.0);
			const FVector Expected = Start + FVector(Carried * T * (1.0 - Alpha), 1000.0 * Alpha, 0.0);
			ASSERT_TRUE(CameraLocation().Equals(Expected, 0.05)) << "frame " << Frame << ": " << *CameraLocation().ToString() << " against " << *Expected.ToString();
		}
		EXPECT_TRUE(Data.CarriedVelocity.Equals(Case.BlendTime > 0.0f ? FVector::ZeroVector : FVector(600.0, 0.0, 0.0), 1e-6));

		// Riding on: the camera keeps to the moving component.
		for (int32 Frame = 0; Frame < 3; ++Frame)
		{
			Seat->AddActorWorldOffset(FVector(12.0, 0.0, 6.0));
			World.Step();
			EXPECT_TRUE(CameraLocation().Equals(Seat->GetActorLocation(), 1e-3)) << *CameraLocation().ToString();
		}
		Controller->StopFollowComponent();
		Movement()->SetComponentTickEnabled(true);
		EXPECT_FALSE(Data.bFollowing);
	}
}

// Everything the start switches on is switched off by the stop, and the other way round; what
// the flags leave out is not touched.
TEST_F(FComponentFollowingTest, StartAndStopSwitchTheCarriedPlayerOverAndBack)
{
	AFollowingTestSeat* Seat = World.Spawn<AFollowingTestSeat>(AFollowingTestSeat::StaticClass(), FTransform(FVector(300.0, 0.0, 200.0)));
	ASSERT_NE(Seat, nullptr);
	URotationLimitCameraModifier* Modifier = LimitModifier();
	ASSERT_NE(Modifier, nullptr);
	UFPPWeaponComponent* Weapon = Player->WeaponComponent;
	ASSERT_NE(Weapon, nullptr);

	struct FCase
	{
		const char* Name;
		bool bNoWeapon;
		bool bRotationLimit;
		bool bShowHudFrame;
		bool bDisableMovementSound;
	};
	const FCase Cases[] = {
		{"everything", true, true, true, true},
		{"nothing optional", false, false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		CutsceneFrames().Reset();
		Movement()->StartSprint();
		Controller->FollowComponentWithRotationLimit(Seat->Seat, 35.0f, 12.0f, Case.bNoWeapon, 0.5f, Case.bRotationLimit, Case.bShowHudFrame, Case.bDisableMovementSound);
		EXPECT_FALSE(Movement()->IsSprinting());
		EXPECT_TRUE(Controller->IsMoveInputIgnored());
		EXPECT_FALSE(Player->GetActorEnableCollision());
		EXPECT_FALSE(IsSightSource());
		EXPECT_EQ(Modifier->bIsLimiting, Case.bRotationLimit);
		if (Case.bRotationLimit)
		{
			EXPECT_EQ(Modifier->Component.Get(), Seat->Seat.Get());
			EXPECT_FLOAT_EQ(Modifier->YawLimit, 35.0f);
			EXPECT_FLOAT_EQ(Modifier->PitchLimit, 12.0f);
			EXPECT_FLOAT_EQ(Modifier->BlendTime, 0.5f);
		}
		EXPECT_EQ(Weapon->GetWeaponHiddenRequestCount(), Case.bNoWeapon ? 1 : 0);
		EXPECT_EQ(CutsceneFrames(), Case.bShowHudFrame ? TArray<bool>{true} : TArray<bool>{});
		EXPECT_EQ(Movement()->MovementSoundDisableCount, Case.bDisableMovementSound ? 1 : 0);
		World.Step(10);

		Controller->StopFollowComponent();
		const FComponentFollowData& Data = Controller->GetComponentFollowData();
		EXPECT_FALSE(Data.bFollowing);
		EXPECT_FALSE(Data.bWaitingForLanding);
		EXPECT_FALSE(Controller->IsMoveInputIgnored());
		EXPECT_TRUE(Player->GetActorEnableCollision());
		EXPECT_TRUE(Movement()->Velocity.IsZero());
		EXPECT_FALSE(Modifier->bIsLimiting);
		EXPECT_EQ(Weapon->GetWeaponHiddenRequestCount(), 0);
		EXPECT_EQ(CutsceneFrames(), Case.bShowHudFrame ? (TArray<bool>{true, false}) : TArray<bool>{});
		EXPECT_EQ(Movement()->MovementSoundDisableCount, 0);
		World.Step();
		EXPECT_TRUE(IsSightSource());
	}
}

// A player in the air is not carried until it lands; then the camera starts from where it stands.
TEST_F(FComponentFollowingTest, FollowingWaitsForTheLanding)
{
	AFollowingTestSeat* Seat = World.Spawn<AFollowingTestSeat>(AFollowingTestSeat::StaticClass(), FTransform(FVector(500.0, 0.0, 400.0)));
	ASSERT_NE(Seat, nullptr);
	Place(Player, FVector(0.0, 0.0, 250.0));
	World.Step();
	ASSERT_TRUE(Movement()->IsFalling());
	const double StandingCameraZ = CentreAboveFeet - (Player->GetActorLocation().Z - CameraLocation().Z);

	Controller->FollowComponentWithRotationLimit(Seat->Seat, 30.0f, 15.0f, false, 0.0f, false, false, false);
	const FComponentFollowData& Data = Controller->GetComponentFollowData();
	EXPECT_TRUE(Data.bWaitingForLanding);
	EXPECT_FALSE(Data.bFollowing);
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
	EXPECT_TRUE(Player->GetActorEnableCollision());

	int32 Frames = 0;
	const double FallFromZ = Player->GetActorLocation().Z;
	for (; Frames < 120 && !Data.bFollowing; ++Frames)
	{
		// Still falling on its own, not drawn towards the seat.
		EXPECT_TRUE(Data.bWaitingForLanding);
		EXPECT_LE(Player->GetActorLocation().Z, FallFromZ + 1e-6);
		EXPECT_NEAR(Player->GetActorLocation().X, 0.0, 1e-3);
		World.Step();
	}
	ASSERT_TRUE(Data.bFollowing) << "never landed";
	EXPECT_FALSE(Data.bWaitingForLanding);
	EXPECT_GT(Frames, 5);
	// It started from the ground, not from the air.
	EXPECT_NEAR(Data.StartLocation.Z, StandingCameraZ, 2.0);
	EXPECT_FALSE(Player->GetActorEnableCollision());

	Movement()->SetComponentTickEnabled(false);
	World.Step();
	EXPECT_TRUE(CameraLocation().Equals(Seat->GetActorLocation(), 1e-3)) << *CameraLocation().ToString();
	Controller->StopFollowComponent();
	Movement()->SetComponentTickEnabled(true);
}

// The plain camera limit is centred on the view the camera manager has now.
TEST_F(FComponentFollowingTest, CameraLimitIsCentredOnTheCurrentView)
{
	URotationLimitCameraModifier* Modifier = LimitModifier();
	ASSERT_NE(Modifier, nullptr);
	Controller->SetControlRotation(FRotator(-10.0, 35.0, 0.0));
	World.Step(2);
	const FRotator View = Controller->PlayerCameraManager->GetCameraRotation();

	Controller->LimitPlayerCameraRotation(25.0f, 10.0f, 0.75f);
	EXPECT_TRUE(Modifier->bIsLimiting);
	EXPECT_TRUE(Modifier->BaseRotation.Equals(View, 1e-4)) << *Modifier->BaseRotation.ToString();
	EXPECT_EQ(Modifier->Component.Get(), nullptr);
	EXPECT_FLOAT_EQ(Modifier->YawLimit, 25.0f);
	EXPECT_FLOAT_EQ(Modifier->PitchLimit, 10.0f);
	EXPECT_FLOAT_EQ(Modifier->BlendTime, 0.75f);

	Controller->StopLimitPlayerCameraRotation();
	EXPECT_FALSE(Modifier->bIsLimiting);
}
