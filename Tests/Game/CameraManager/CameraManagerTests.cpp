// The game's camera manager in a running world: paused frames without motion blur, the audio fade
// on the world's audio device, the view rotation it remembers and the user settings it caches; and
// the game's local player, installed from the engine ini, giving the camera's view.

#include "AudioDevice.h"
#include "Camera/CameraComponent.h"
#include "CameraManagerTestTypes.h"
#include "Core/MyGameUserSettings.h"
#include "Core/MyLocalPlayer.h"
#include "Core/MyPlayerCameraManager.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace CameraManagerTestsPrivate
{
FTestWorldOptions GameCameraWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = ACameraManagerTestGameMode::StaticClass();
	return Options;
}

AMyPlayerCameraManager* GetCameraManager(const FTestWorld& World)
{
	APlayerController* Controller = World.GetPlayerController();
	return Controller ? Cast<AMyPlayerCameraManager>(Controller->PlayerCameraManager) : nullptr;
}

// A camera the view can be set to, with its own motion blur.
AActor* SpawnBlurredCamera(UWorld* World, float Amount, float PerObjectSize)
{
	// A plain actor, not a camera actor: the view of a camera actor skips the modifiers.
	AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	UCameraComponent* Camera = NewObject<UCameraComponent>(Actor, TEXT("Camera"));
	Actor->SetRootComponent(Camera);
	Camera->RegisterComponent();
	Actor->SetActorLocationAndRotation(FVector(100.f, 200.f, 300.f), FRotator(0.f, 45.f, 0.f));
	Camera->PostProcessBlendWeight = 1.f;
	Camera->PostProcessSettings.bOverride_MotionBlurAmount = true;
	Camera->PostProcessSettings.MotionBlurAmount = Amount;
	Camera->PostProcessSettings.bOverride_MotionBlurPerObjectSize = true;
	Camera->PostProcessSettings.MotionBlurPerObjectSize = PerObjectSize;
	return Actor;
}
}

using namespace CameraManagerTestsPrivate;

TEST(GameCameraManager, PausedFramesHaveNoMotionBlurAndUnpausingRestoresIt)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	// The controller keeps its camera running while paused, so paused frames get a view of their own.
	World.GetPlayerController()->bShouldPerformFullTickWhenPaused = true;
	World.GetPlayerController()->SetViewTarget(SpawnBlurredCamera(World.GetWorld(), 0.8f, 0.3f));

	struct FCase
	{
		bool bPaused;
		float Amount;
		float PerObjectSize;
	};
	const FCase Cases[] = {{false, 0.8f, 0.3f}, {true, 0.f, 0.f}, {true, 0.f, 0.f}, {false, 0.8f, 0.3f}};
	for (const FCase& Case : Cases)
	{
		World.SetPaused(Case.bPaused);
		World.Step(2);
		ASSERT_EQ(World.GetWorld()->IsPaused(), Case.bPaused);
		const FPostProcessSettings& Settings = CameraManager->GetCameraCacheView().PostProcessSettings;
		EXPECT_FLOAT_EQ(Settings.MotionBlurAmount, Case.Amount) << "paused " << Case.bPaused;
		EXPECT_FLOAT_EQ(Settings.MotionBlurPerObjectSize, Case.PerObjectSize) << "paused " << Case.bPaused;
		// The rest of the frame's view is the camera's, paused or not.
		EXPECT_TRUE(CameraManager->GetCameraCacheView().Location.Equals(FVector(100.f, 200.f, 300.f), 0.01));
	}
}

// The camera fade's audio step plays the world's device at 1 - the game's audio fade amount, not
// at the screen fade's amount.
TEST(GameCameraManager, AudioFadeSetsTheWorldDeviceVolume)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	FAudioDevice* Device = FAudioDevice::GetForWorld(World.GetWorld());
	ASSERT_NE(Device, nullptr);

	// A screen fade that fades audio, held clear: only the audio fade amount moves the volume.
	CameraManager->SetManualCameraFade(0.f, FLinearColor::Black, true);
	World.Step();
	EXPECT_FLOAT_EQ(Device->GetTransientPrimaryVolume(), 1.f);

	struct FCase
	{
		const char* Name;
		float ToVolume;
		float FromVolume;
		float Duration;
		double Seconds;
		float Volume;
		float Tolerance;
	};
	const FCase Cases[] = {
		{"cut to silence", 0.f, 1.f, 0.f, 0.1, 0.f, 1e-5f},
		{"cut to a quarter", 0.25f, 1.f, 0.f, 0.1, 0.25f, 1e-5f},
		{"halfway through a one-second fade", 0.f, 1.f, 1.f, 0.5, 0.5f, 0.05f},
		{"a finished fade holds its target", 0.f, 1.f, 1.f, 2.0, 0.f, 1e-5f},
	};
	for (const FCase& Case : Cases)
	{
		CameraManager->FadeOutAudio(Case.ToVolume, Case.FromVolume, Case.Duration);
		World.AdvanceSeconds(Case.Seconds);
		EXPECT_NEAR(Device->GetTransientPrimaryVolume(), Case.Volume, Case.Tolerance) << Case.Name;
	}

	CameraManager->StopFadingOutAudio();
	World.Step();
	EXPECT_FLOAT_EQ(Device->GetTransientPrimaryVolume(), 1.f);
}

TEST(GameCameraManager, AudioFadeMakesNoDeviceForAWorldWithout)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	if (FAudioDevice::FindForWorld(World.GetWorld()) != nullptr)
	{
		GTEST_SKIP() << "this world made its audio device at start";
	}
	CameraManager->FadeOutAudio(0.f, 1.f, 0.f);
	CameraManager->ApplyAudioFade();
	EXPECT_EQ(FAudioDevice::FindForWorld(World.GetWorld()), nullptr);
}

// The controller's turn goes through the camera manager, which remembers where it ended.
TEST(GameCameraManager, RemembersTheLastProcessedViewRotation)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	APlayerController* Controller = World.GetPlayerController();

	for (const float Yaw : {30.f, -75.f})
	{
		Controller->AddYawInput(Yaw);
		World.Step();
		EXPECT_TRUE(CameraManager->GetLastProcessedViewRotation().Equals(Controller->GetControlRotation(), 0.01f))
			<< *CameraManager->GetLastProcessedViewRotation().ToString() << " vs " << *Controller->GetControlRotation().ToString();
	}
	EXPECT_FALSE(CameraManager->GetLastProcessedViewRotation().IsNearlyZero(0.01f));
}

// The cached settings are the engine's when they are the game's, none otherwise.
TEST(GameCameraManager, CachesTheGamesUserSettingsAtBeginPlay)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	UMyGameUserSettings* GameSettings = Cast<UMyGameUserSettings>(GEngine->GetGameUserSettings());
	ASSERT_NE(GameSettings, nullptr);
	EXPECT_EQ(CameraManager->GetCachedUserSettings(), GameSettings);

	// The engine's own settings class: a camera manager starting now caches none.
	GEngine->GameUserSettings = NewObject<UGameUserSettings>(GEngine, UGameUserSettings::StaticClass());
	AMyPlayerCameraManager* Later = World.GetWorld()->SpawnActor<AMyPlayerCameraManager>(AMyPlayerCameraManager::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Later, nullptr);
	EXPECT_TRUE(Later->HasActorBegunPlay());
	EXPECT_EQ(Later->GetCachedUserSettings(), nullptr);
	GEngine->GameUserSettings = GameSettings;
	EXPECT_EQ(CameraManager->GetCachedUserSettings(), GameSettings);
}

// The engine ini installs the game's local player, whose view point is the camera manager's view.
TEST(GameLocalPlayer, IsInstalledAndGivesTheCamerasView)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ASSERT_NE(World.GetGameInstance(), nullptr);
	EXPECT_EQ(World.GetGameInstance()->LocalPlayerClass.Get(), UMyLocalPlayer::StaticClass());
	const UMyLocalPlayer* Player = Cast<UMyLocalPlayer>(World.GetGameInstance()->GetFirstGamePlayer());
	ASSERT_NE(Player, nullptr);
	APlayerController* Controller = World.GetPlayerController();
	ASSERT_EQ(Player->PlayerController, Controller);

	Controller->SetViewTarget(SpawnBlurredCamera(World.GetWorld(), 0.5f, 0.f));
	Controller->PlayerCameraManager->SetFOV(70.f);
	World.Step(2);
	FMinimalViewInfo View;
	Player->GetViewPoint(View);
	const FMinimalViewInfo& CameraView = Controller->PlayerCameraManager->GetCameraCacheView();
	EXPECT_TRUE(View.Location.Equals(FVector(100.f, 200.f, 300.f), 0.01));
	EXPECT_TRUE(View.Rotation.Equals(FRotator(0.f, 45.f, 0.f), 0.01f));
	EXPECT_TRUE(View.Location.Equals(CameraView.Location, 0.01));
	EXPECT_FLOAT_EQ(View.FOV, Controller->PlayerCameraManager->GetFOVAngle());
}

// A local player class the program does not have, or one that is no local player, leaves the
// engine with its own.
TEST(GameLocalPlayer, ClassFallsBackToTheEngines)
{
	const TCHAR* const Section = TEXT("/Script/Engine.Engine");
	const TCHAR* const Key = TEXT("LocalPlayerClassName");
	{
		// The engine (and its config) up first.
		FTestWorld Boot;
		ASSERT_TRUE(Boot.IsValid()) << *Boot.GetError();
	}
	FString Configured;
	ASSERT_TRUE(GConfig->GetString(Section, Key, Configured, GEngineIni));
	EXPECT_EQ(Configured, TEXT("/Script/Game.MyLocalPlayer"));

	for (const TCHAR* const Name : {TEXT("/Script/Game.NoSuchLocalPlayer"), TEXT("/Script/Game.MyGameInstance")})
	{
		GConfig->SetString(Section, Key, Name, GEngineIni);
		FTestWorld::ShutdownEngine();
		FTestWorld World(GameCameraWorld());
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		const ULocalPlayer* Player = World.GetGameInstance()->GetFirstGamePlayer();
		ASSERT_NE(Player, nullptr) << *FString(Name);
		EXPECT_EQ(Player->GetClass(), ULocalPlayer::StaticClass()) << *FString(Name);
		EXPECT_NE(World.GetPlayerController(), nullptr) << *FString(Name);
	}
	GConfig->SetString(Section, Key, *Configured, GEngineIni);
	FTestWorld::ShutdownEngine();
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	EXPECT_EQ(World.GetGameInstance()->GetFirstGamePlayer()->GetClass(), UMyLocalPlayer::StaticClass());
}
