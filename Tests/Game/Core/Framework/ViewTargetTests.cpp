// View targets of the player controller: a cine camera's sensor widened or narrowed to the player
// camera's aspect ratio, a plain camera given the player's aspect settings, the settings event
// followed while the view is away from the player, and the camera helpers blueprints call.

#include "ControllerTestSupport.h"

#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/PlayerCameraManager.h"
#include "CineCamera/CineCameraActor.h"
#include "CineCamera/CineCameraComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Player/Camera/AimingCameraModifier.h"

#include <gtest/gtest.h>

using FControllerView = FControllerTest;

namespace ViewTargetTestsPrivate
{
bool IsFollowingSettings(const UMyGameUserSettings* Settings, const AMyPlayerController* Controller)
{
	return Settings->OnSettingsApplied.Contains(Controller, TEXT("OnSettingsApplied"));
}
}

using namespace ViewTargetTestsPrivate;

TEST_F(FControllerView, CineCameraSensorTakesThePlayersAspectRatio)
{
	ACineCameraActor* Cine = World->Spawn<ACineCameraActor>(ACineCameraActor::StaticClass(), FTransform(FVector(300.0, 0.0, 200.0)));
	ASSERT_NE(Cine, nullptr);
	UCineCameraComponent* Lens = Cine->GetCineCameraComponent();
	ASSERT_NE(Lens, nullptr);
	UCameraComponent* PlayerCamera = Character->Camera;
	PlayerCamera->SetAspectRatio(16.0f / 9.0f);
	const float Width = Lens->Filmback.SensorWidth;
	const float Height = Lens->Filmback.SensorHeight;
	const float Aspect = Lens->Filmback.SensorAspectRatio;

	Controller->SetViewTargetWithBlend(Cine);
	EXPECT_EQ(Controller->ViewTargetCache, Cine);
	EXPECT_TRUE(IsFollowingSettings(Settings, Controller));
	EXPECT_NEAR(Lens->Filmback.SensorWidth, Width * (16.0f / 9.0f) / Aspect, 1e-3f);
	EXPECT_FLOAT_EQ(Lens->Filmback.SensorHeight, Height) << "the shot keeps its height";
	EXPECT_NEAR(Lens->Filmback.SensorAspectRatio, 16.0f / 9.0f, 1e-4f) << "recomputed by the camera's view";

	// While the cine camera is the view, applying the settings brings it to the player's new ratio.
	PlayerCamera->SetAspectRatio(21.0f / 9.0f);
	Settings->OnSettingsApplied.Broadcast();
	EXPECT_NEAR(Lens->Filmback.SensorAspectRatio, 21.0f / 9.0f, 1e-4f);
	EXPECT_NEAR(Lens->Filmback.SensorWidth, Height * 21.0f / 9.0f, 1e-2f);

	// Back on the player: the controller stops following the settings.
	Controller->SetViewTargetWithBlend(Character);
	EXPECT_EQ(Controller->ViewTargetCache, nullptr);
	EXPECT_FALSE(IsFollowingSettings(Settings, Controller));
	PlayerCamera->SetAspectRatio(4.0f / 3.0f);
	Settings->OnSettingsApplied.Broadcast();
	EXPECT_NEAR(Lens->Filmback.SensorAspectRatio, 21.0f / 9.0f, 1e-4f);

	// The plain view-target change adjusts the camera without following the settings.
	Controller->SetViewTarget(Cine);
	EXPECT_NEAR(Lens->Filmback.SensorAspectRatio, 4.0f / 3.0f, 1e-4f);
	EXPECT_FALSE(IsFollowingSettings(Settings, Controller));
}

// A plain camera copies the player camera's aspect constraint and ratio; an actor without any
// camera only becomes the cached view target.
TEST_F(FControllerView, PlainCamerasCopyTheAspectAndOtherActorsAreOnlyRemembered)
{
	ACameraActor* CameraActor = World->Spawn<ACameraActor>(ACameraActor::StaticClass(), FTransform(FVector(300.0, 0.0, 200.0)));
	AActor* Bare = World->Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(0.0, 300.0, 200.0)));
	ASSERT_TRUE(CameraActor && Bare);
	UCameraComponent* Other = CameraActor->GetCameraComponent();
	Other->SetAspectRatio(1.0f);
	Other->SetConstraintAspectRatio(false);
	Character->Camera->SetAspectRatio(2.0f);
	Character->Camera->SetConstraintAspectRatio(true);

	Controller->SetViewTargetWithBlend(CameraActor, 0.5f);
	EXPECT_FLOAT_EQ(Other->AspectRatio, 2.0f);
	EXPECT_TRUE(Other->bConstrainAspectRatio);
	EXPECT_EQ(Controller->ViewTargetCache, CameraActor);

	Controller->SetViewTargetWithBlend(Bare);
	EXPECT_EQ(Controller->ViewTargetCache, Bare);
	EXPECT_TRUE(IsFollowingSettings(Settings, Controller));
	Character->Camera->SetAspectRatio(3.0f);
	Settings->OnSettingsApplied.Broadcast();
	EXPECT_FLOAT_EQ(Other->AspectRatio, 2.0f) << "the settings go to the current view target only";
}

// Field of view, aim shakes and view snapping on the camera manager.
TEST_F(FControllerView, CameraHelpersActOnTheCameraManager)
{
	APlayerCameraManager* Camera = Controller->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	Controller->SetFov(72.0f);
	EXPECT_FLOAT_EQ(Camera->GetLockedFOV(), 72.0f);

	UAimingCameraModifier* Aiming = Cast<UAimingCameraModifier>(Camera->FindCameraModifierByClass(UAimingCameraModifier::StaticClass()));
	ASSERT_NE(Aiming, nullptr);
	const auto ActiveShakes = [Aiming] {
		TArray<FActiveCameraShakeInfo> Shakes;
		Aiming->GetActiveCameraShakes(Shakes);
		return Shakes;
	};
	Controller->PlayCameraAimShake(UCameraShakeBase::StaticClass(), 0.0f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	EXPECT_TRUE(ActiveShakes().IsEmpty()) << "a scale of 0 plays nothing";
	Controller->PlayCameraAimShake(UCameraShakeBase::StaticClass(), 0.5f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	Controller->PlayCameraAimShake(UCameraShakeBase::StaticClass(), 1.0f, ECameraShakePlaySpace::World, FRotator(0.0, 90.0, 0.0));
	ASSERT_EQ(ActiveShakes().Num(), 2);

	// With a class, each of its shakes blends out instead of ending at once.
	Controller->StopCameraAimShake(UCameraShakeBase::StaticClass());
	ASSERT_EQ(ActiveShakes().Num(), 2);
	for (const FActiveCameraShakeInfo& Info : ActiveShakes())
	{
		EXPECT_TRUE(Info.ShakeInstance->IsBlendingOut());
	}
	Controller->PlayCameraAimShake(UCameraShakeBase::StaticClass(), 1.0f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	Controller->StopCameraAimShake(nullptr);
	EXPECT_TRUE(ActiveShakes().IsEmpty()) << "no class removes every aim shake at once";

	// Half way from a given rotation towards a target straight to the camera's side.
	World->Step(1);
	const FVector Eye = Camera->GetCameraLocation();
	AActor* Target = World->Spawn<AActor>(AActor::StaticClass(), FTransform(Eye + FVector(0.0, 1000.0, 0.0)));
	ASSERT_NE(Target, nullptr);
	USceneComponent* Root = NewObject<USceneComponent>(Target);
	Target->SetRootComponent(Root);
	Root->RegisterComponent();
	Root->SetWorldLocation(Eye + FVector(0.0, 1000.0, 0.0));
	Controller->SnapView(0.5f, Target, true, FRotator(0.0, 0.0, 0.0));
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 45.0, 1e-3);
	Controller->SnapView(1.0f, Target, true, FRotator(0.0, 170.0, 0.0));
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Yaw), 90.0, 1e-3) << "the short way round";
}

// The local player's viewport: its centre for the cursor, normalised coordinates of a point, and
// the controller id (none for a controller without a local player).
TEST_F(FControllerView, LocalPlayerQueriesAndTheirAbsence)
{
	ULocalPlayer* LocalPlayer = Controller->GetMyLocalPlayer();
	ASSERT_NE(LocalPlayer, nullptr);
	EXPECT_EQ(Controller->GetMyLocalPlayerControllerId(), LocalPlayer->GetControllerId());
	UGameViewportClient* Viewport = LocalPlayer->ViewportClient;
	ASSERT_NE(Viewport, nullptr);
	FVector2D Size;
	Viewport->GetViewportSize(Size);
	Controller->CenterCursor();
	FVector2D Mouse;
	ASSERT_TRUE(Viewport->GetMousePosition(Mouse));
	EXPECT_EQ(Mouse, FVector2D(FMath::TruncToInt(Size.X * 0.5), FMath::TruncToInt(Size.Y * 0.5)));

	World->Step(2);
	FVector Eye;
	FRotator View;
	Controller->GetPlayerViewPoint(Eye, View);
	const FVector Ahead = Controller->GetScreenCoords(Eye + View.Vector() * 1000.0);
	EXPECT_NEAR(Ahead.X, 0.0, 1e-3);
	EXPECT_NEAR(Ahead.Y, 0.0, 1e-3);
	const FVector Right = Controller->GetScreenCoords(Eye + View.Vector() * 1000.0 + FRotationMatrix(View).GetScaledAxis(EAxis::Y) * 300.0);
	EXPECT_GT(Right.X, 0.1);
	EXPECT_GT(Ahead.Z, 0.0);

	AMyPlayerController* Loose = World->Spawn<AMyPlayerController>();
	ASSERT_NE(Loose, nullptr);
	EXPECT_EQ(Loose->GetMyLocalPlayer(), nullptr);
	EXPECT_EQ(Loose->GetMyLocalPlayerControllerId(), INDEX_NONE);
	EXPECT_EQ(Loose->GetScreenCoords(Eye), FVector::ZeroVector);
	Loose->CenterCursor();
}
