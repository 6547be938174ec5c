// The game's camera manager in a running world: paused frames without motion blur, the audio fade
// on the world's audio device, the view rotation it remembers and the user settings it caches,
// timed field-of-view changes, less camera shake by class, the aim shake and the VR camera without
// shakes; and the game's local player, installed from the engine ini, giving the camera's view.

#include "AudioDevice.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraModifier.h"
#include "CameraManagerTestTypes.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyLocalPlayer.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/VR/VRPlayerCameraManager.h"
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

// A view target whose camera looks along +X from the origin with FOV 80.
UCameraComponent* SpawnViewCamera(FTestWorld& World, const TCHAR* Name = TEXT("Camera"))
{
	AActor* Actor = World.GetWorld()->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	UCameraComponent* Camera = NewObject<UCameraComponent>(Actor, Name);
	Actor->SetRootComponent(Camera);
	Camera->RegisterComponent();
	Camera->SetFieldOfView(80.f);
	World.GetPlayerController()->SetViewTarget(Actor);
	World.Step();
	return Camera;
}

// Restores the player's shake setting, which the engine's settings object keeps across worlds.
struct FLessCameraShakeScope
{
	UMyGameUserSettings* Settings;
	bool bWas;
	explicit FLessCameraShakeScope(UMyGameUserSettings* InSettings)
		: Settings(InSettings)
		, bWas(InSettings ? InSettings->GetLessCameraShake() : false)
	{
	}
	~FLessCameraShakeScope()
	{
		if (Settings)
		{
			Settings->SetLessCameraShake(bWas);
		}
	}
};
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

// The audio fade drives the world's device at 1 - its amount, runs apart from the screen fade and
// holds until stopped. Its amount runs from the first argument to the second.
TEST(GameCameraManager, AudioFadeSetsTheWorldDeviceVolume)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	FAudioDevice* Device = FAudioDevice::GetForWorld(World.GetWorld());
	ASSERT_NE(Device, nullptr);

	// Screen fades that fade audio, one held clear and one going black: the audio follows the audio
	// fade's amount (still 0), not the screen's.
	CameraManager->SetManualCameraFade(0.f, FLinearColor::Black, true);
	World.Step();
	EXPECT_FLOAT_EQ(Device->GetTransientPrimaryVolume(), 1.f);
	CameraManager->StartCameraFade(0.f, 1.f, 1.f, FLinearColor::Black, true);
	World.AdvanceSeconds(0.5);
	EXPECT_GT(CameraManager->GetFadeAmount(), 0.3f);
	EXPECT_FLOAT_EQ(Device->GetTransientPrimaryVolume(), 1.f);
	CameraManager->StopCameraFade();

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
	// In order: each row starts from where the one before left the amount.
	const FCase Cases[] = {
		{"silencing, half way", 0.f, 1.f, 2.f, 1.0, 0.5f, 0.02f},
		{"silencing, held at silence after its time", 0.f, 1.f, 2.f, 3.0, 0.f, 1e-5f},
		{"no duration leaves the amount where it was", 0.f, 0.25f, 0.f, 0.5, 0.f, 1e-5f},
		{"back from silence, half way", 1.f, 0.f, 2.f, 1.0, 0.5f, 0.02f},
		{"back from silence, held at full volume", 1.f, 0.f, 2.f, 3.0, 1.f, 1e-5f},
		{"a partial fade", 0.f, 0.75f, 1.f, 2.0, 0.25f, 1e-5f},
	};
	for (const FCase& Case : Cases)
	{
		CameraManager->FadeOutAudio(Case.ToVolume, Case.FromVolume, Case.Duration);
		EXPECT_TRUE(CameraManager->IsFadingOutAudio()) << Case.Name;
		World.AdvanceSeconds(Case.Seconds);
		EXPECT_NEAR(Device->GetTransientPrimaryVolume(), Case.Volume, Case.Tolerance) << Case.Name;
		EXPECT_NEAR(CameraManager->GetAudioFadeAmount(), 1.f - Case.Volume, Case.Tolerance) << Case.Name;
	}

	// Stopping a silencing fade: full volume at once, the amount left at the fade's end, and later
	// frames leave the volume alone.
	CameraManager->FadeOutAudio(0.f, 1.f, 1.f);
	World.AdvanceSeconds(2.0);
	ASSERT_NEAR(Device->GetTransientPrimaryVolume(), 0.f, 1e-5f);
	CameraManager->StopFadingOutAudio();
	EXPECT_FALSE(CameraManager->IsFadingOutAudio());
	EXPECT_FLOAT_EQ(Device->GetTransientPrimaryVolume(), 1.f);
	EXPECT_FLOAT_EQ(CameraManager->GetAudioFadeAmount(), 1.f);
	World.Step(3);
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

// Field-of-view changes: blocked, at once, at a speed (0 never moves), at the default speed ending
// exactly on the target.
TEST(GameCameraManager, ModifyFOVMovesTheViewTargetsCameras)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	EXPECT_FLOAT_EQ(CameraManager->GetDesiredFOV(), 80.f);
	EXPECT_FLOAT_EQ(CameraManager->DefaultFOVInterpolationSpeed, 133.33333f);

	struct FCase
	{
		const char* Name;
		bool bBlocked;
		bool bCustomSpeed;
		float Speed;
		float FOVInTheCall;
		int32 Frames;
		float FOVAfter;
		float Tolerance;
		bool bStillModifying;
		float DesiredFOV;
	};
	// 60 frames a second; the default speed moves 2.222 degrees a frame.
	const FCase Cases[] = {
		{"blocked", true, false, 0.f, 80.f, 30, 80.f, 0.f, false, 80.f},
		{"at once", false, true, -1.f, 90.f, 1, 90.f, 0.f, false, 90.f},
		{"speed 0 never moves", false, true, 0.f, 80.f, 30, 80.f, 0.f, true, 90.f},
		{"20 degrees a second", false, true, 20.f, 80.f, 15, 85.f, 1e-3f, true, 90.f},
		{"default speed, two frames in", false, false, 7.f, 80.f, 2, 84.4444f, 1e-3f, true, 90.f},
		{"default speed, four frames in", false, false, 7.f, 80.f, 4, 88.8889f, 1e-3f, true, 90.f},
		{"default speed ends on the target within 0.075 s and a frame", false, false, 7.f, 80.f, 5, 90.f, 0.f, false, 90.f},
	};
	for (const FCase& Case : Cases)
	{
		UCameraComponent* Camera = SpawnViewCamera(World);
		ASSERT_FLOAT_EQ(CameraManager->GetFOVAngle(), 80.f) << Case.Name;
		CameraManager->SetBlockedFOV(Case.bBlocked);
		CameraManager->ModifyFOV(90.f, Case.bCustomSpeed, Case.Speed);
		EXPECT_FLOAT_EQ(Camera->FieldOfView, Case.FOVInTheCall) << Case.Name;
		World.Step(Case.Frames);
		EXPECT_NEAR(Camera->FieldOfView, Case.FOVAfter, Case.Tolerance) << Case.Name;
		EXPECT_NEAR(CameraManager->GetFOVAngle(), Case.FOVAfter, Case.Tolerance) << Case.Name << ": the view shows it";
		EXPECT_EQ(CameraManager->IsFOVBeingModified(), Case.bStillModifying) << Case.Name;
		EXPECT_FLOAT_EQ(CameraManager->GetDesiredFOV(), Case.DesiredFOV) << Case.Name;
	}
	CameraManager->SetBlockedFOV(false);
}

// Every camera of the view target follows; one destroyed on the way is skipped, and a later change
// retargets the running one.
TEST(GameCameraManager, ModifyFOVSkipsDestroyedCamerasAndRetargets)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	UCameraComponent* Main = SpawnViewCamera(World);
	UCameraComponent* Second = NewObject<UCameraComponent>(Main->GetOwner(), TEXT("Second"));
	Second->SetupAttachment(Main);
	Second->RegisterComponent();
	Second->SetFieldOfView(80.f);

	CameraManager->ModifyFOV(100.f, true, 60.f);
	World.Step(6);
	EXPECT_NEAR(Main->FieldOfView, 86.f, 1e-3f);
	EXPECT_NEAR(Second->FieldOfView, 86.f, 1e-3f);

	Second->DestroyComponent();
	CameraManager->ModifyFOV(70.f, true, 60.f);
	World.Step(6);
	EXPECT_NEAR(Main->FieldOfView, 80.f, 1e-3f) << "turned round towards the new target";
	World.Step(60);
	EXPECT_FLOAT_EQ(Main->FieldOfView, 70.f);
	EXPECT_FALSE(CameraManager->IsFOVBeingModified());
}

// With less camera shake asked for, a shake plays at its class's reduction, else the default one;
// shakes from a source and players who want the full shake are not scaled.
TEST(GameCameraManager, LessCameraShakeScalesShakesByClass)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	UMyGameUserSettings* Settings = CameraManager->GetCachedUserSettings();
	ASSERT_NE(Settings, nullptr);
	FLessCameraShakeScope RestoreSetting(Settings);
	EXPECT_FLOAT_EQ(CameraManager->DefaultShakeReductionMultiplier, 0.1f);
	CameraManager->SpecificShakeReductionMultiplier.Add(UCameraManagerTestStrongShake::StaticClass(), 0.5f);
	SpawnViewCamera(World);

	struct FCase
	{
		const char* Name;
		bool bLessCameraShake;
		bool bFromSource;
		TSubclassOf<UCameraShakeBase> ShakeClass;
		float Scale;
		float PlayedScale;
	};
	const FCase Cases[] = {
		{"full shake wanted", false, false, UCameraManagerTestShake::StaticClass(), 1.f, 1.f},
		{"less shake, default reduction", true, false, UCameraManagerTestShake::StaticClass(), 1.f, 0.1f},
		{"less shake, twice the scale", true, false, UCameraManagerTestShake::StaticClass(), 2.f, 0.2f},
		{"less shake, the class's own reduction", true, false, UCameraManagerTestStrongShake::StaticClass(), 1.f, 0.5f},
		{"full shake, a class with a reduction", false, false, UCameraManagerTestStrongShake::StaticClass(), 1.f, 1.f},
		{"less shake, from a source", true, true, UCameraManagerTestShake::StaticClass(), 1.f, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		Settings->SetLessCameraShake(Case.bLessCameraShake);
		UCameraShakeBase* Shake = Case.bFromSource ? CameraManager->StartCameraShakeFromSource(Case.ShakeClass, nullptr, Case.Scale)
												   : CameraManager->StartCameraShake(Case.ShakeClass, Case.Scale);
		ASSERT_NE(Shake, nullptr) << Case.Name;
		EXPECT_FLOAT_EQ(Shake->ShakeScale, Case.PlayedScale) << Case.Name;
		World.Step();
		EXPECT_NEAR(CameraManager->GetCameraRotation().Pitch, UCameraManagerTestShake::PitchOffset * Case.PlayedScale, 1e-3) << Case.Name;
		// Over after its second: the view is back.
		World.AdvanceSeconds(1.2);
		EXPECT_NEAR(CameraManager->GetCameraRotation().Pitch, 0.0, 1e-3) << Case.Name;
	}
}

// The VR camera plays no shakes, from a source or not, and is still the game's camera manager
// with the controller's modifiers.
TEST(GameCameraManager, VRCameraPlaysNoShakes)
{
	FTestWorldOptions Options;
	Options.GameModeClass = AVRCameraTestGameMode::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AVRPlayerCameraManager* CameraManager = Cast<AVRPlayerCameraManager>(World.GetPlayerController()->PlayerCameraManager);
	ASSERT_NE(CameraManager, nullptr);
	EXPECT_EQ(AMyPlayerCameraManager::GetMyPlayerCameraManager(World.GetWorld(), 0), CameraManager);
	EXPECT_NE(CameraManager->GetModifierList().Num(), 0);
	SpawnViewCamera(World);

	EXPECT_EQ(CameraManager->StartCameraShake(UCameraManagerTestShake::StaticClass(), 1.f), nullptr);
	EXPECT_EQ(CameraManager->StartCameraShakeFromSource(UCameraManagerTestShake::StaticClass(), nullptr, 1.f), nullptr);
	APlayerCameraManager::PlayWorldCameraShake(World.GetWorld(), UCameraManagerTestShake::StaticClass(), FVector::ZeroVector, 1000.f, 2000.f, 1.f);
	World.Step(3);
	EXPECT_NEAR(CameraManager->GetCameraRotation().Pitch, 0.0, 1e-6);
}

// The manager of a player index is the game's one, and none for a player that does not exist.
TEST(GameCameraManager, GetMyPlayerCameraManagerFindsThePlayersManager)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	EXPECT_EQ(AMyPlayerCameraManager::GetMyPlayerCameraManager(World.GetWorld(), 0), GetCameraManager(World));
	EXPECT_EQ(AMyPlayerCameraManager::GetMyPlayerCameraManager(World.GetWorld(), 1), nullptr);
	EXPECT_EQ(AMyPlayerCameraManager::GetMyPlayerCameraManager(nullptr, 0), nullptr);
	// Scene cameras get the game's modifiers too.
	EXPECT_TRUE(GetCameraManager(World)->bAlwaysApplyModifiers);
}

// The controller's aim shake plays on the aiming modifier, which sways the view rotation itself (so
// the aim point sways with it), and the view comes back when it ends or when all aim shakes are
// stopped.
TEST(GameCameraManager, AimShakeOffsetsTheViewAndReturnsIt)
{
	FTestWorld World(GameCameraWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerCameraManager* CameraManager = GetCameraManager(World);
	ASSERT_NE(CameraManager, nullptr);
	AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	SpawnViewCamera(World);

	Controller->PlayCameraAimShake(UCameraManagerTestShake::StaticClass(), 0.5f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	World.Step();
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 0.5 * UCameraManagerTestShake::PitchOffset, 1e-3);
	World.AdvanceSeconds(0.5);
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 0.5 * UCameraManagerTestShake::PitchOffset, 1e-3) << "for its whole duration";
	World.AdvanceSeconds(0.7);
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 0.0, 1e-3) << "back once it is over";

	Controller->PlayCameraAimShake(UCameraManagerTestShake::StaticClass(), 1.f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	World.Step();
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), UCameraManagerTestShake::PitchOffset, 1e-3);
	Controller->StopCameraAimShake(nullptr);
	World.Step();
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 0.0, 1e-3) << "stopping all aim shakes returns the view at once";
}
