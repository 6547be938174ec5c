// Night vision on the player character: the key's toggle with its light and sounds, the silent
// set of scripts and presets, the light that follows the mode whatever it started as, and the
// post-process made and taken away with the component. Thermal vision: the mode prepares its
// post-process, distance limit and registry; warm objects enter the game state's registry once
// and leave it; the outline switch they keep counts its requests.

#include "AI/MaterialOverrideComponent.h"
#include "AudioDevice.h"
#include "Components/SpotLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/ThermalVisionObjectComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "Player/Vision/PlayerThermalVisionManager.h"
#include "Player/Vision/PlayerThermalVisionMode.h"
#include "PlayerVisionTestTypes.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

class PlayerVisionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController() ? Cast<AFPPCharacter>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_TRUE(Player && Player->PlayerNightVisionMode && Player->NightVisionSpotLightComponent);
		NightVision = Player->PlayerNightVisionMode;
		Light = Player->NightVisionSpotLightComponent;
		Audio = FAudioDevice::GetForWorld(World->GetWorld());
		ASSERT_NE(Audio, nullptr);
		GameState = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(GameState && GameState->PlayerThermalVisionManager);
	}

	void TearDown() override { World.Reset(); }

	// The sounds played since the last clear, the 2D interface ones at volume and pitch 1 only.
	TArray<const USoundBase*> PlayedInterfaceSounds() const
	{
		TArray<const USoundBase*> Sounds;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			if (Entry.b2D && Entry.bUISound && Entry.VolumeMultiplier == 1.0f && Entry.PitchMultiplier == 1.0f)
			{
				Sounds.Add(Entry.Sound);
			}
		}
		return Sounds;
	}

	TUniquePtr<FTestWorld> World;
	AFPPCharacter* Player = nullptr;
	UPlayerNightVisionModeComponent* NightVision = nullptr;
	USpotLightComponent* Light = nullptr;
	FAudioDevice* Audio = nullptr;
	AMyGameState* GameState = nullptr;
};

TEST_F(PlayerVisionTest, TheToggleSwitchesModeLightAndPostProcessAndClicks)
{
	ULightweightPostProcess* PostProcess = NightVision->NightVisionPostProcess;
	ASSERT_NE(PostProcess, nullptr);
	EXPECT_TRUE(PostProcess->bActive) << "made and applied at initialisation";
	EXPECT_TRUE(PostProcess->IsRooted());
	EXPECT_FALSE(PostProcess->bIsEnabled) << "the data's own flag";
	USoundWave* OnSound = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* OffSound = NewObject<USoundWave>(GetTransientPackage());
	NightVision->NightVisionOnSound = OnSound;
	NightVision->NightVisionOffSound = OffSound;
	Light->SetVisibility(false);
	Audio->ClearPlayedSounds();

	NightVision->ToggleNightVisionMode(Light);
	EXPECT_TRUE(NightVision->IsNightVisionModeEnabled());
	EXPECT_TRUE(PostProcess->bIsEnabled);
	EXPECT_TRUE(Light->IsVisible());
	// A toggle without a light uses the remembered one.
	NightVision->ToggleNightVisionMode(nullptr);
	EXPECT_FALSE(NightVision->IsNightVisionModeEnabled());
	EXPECT_FALSE(PostProcess->bIsEnabled);
	EXPECT_FALSE(Light->IsVisible());
	EXPECT_EQ(PlayedInterfaceSounds(), (TArray<const USoundBase*>{OnSound, OffSound}));

	// Scripts and presets switch it silently, and only on a change.
	Audio->ClearPlayedSounds();
	NightVision->SetNightVisionModeEnabled(true);
	NightVision->SetNightVisionModeEnabled(true);
	EXPECT_TRUE(NightVision->IsNightVisionModeEnabled());
	EXPECT_TRUE(PostProcess->bIsEnabled);
	EXPECT_TRUE(Light->IsVisible());
	NightVision->SetNightVisionModeEnabled(false);
	EXPECT_FALSE(Light->IsVisible());
	EXPECT_TRUE(Audio->GetPlayedSounds().IsEmpty());

	// Without sound cues the toggle is silent and still switches the post-process.
	NightVision->NightVisionOnSound = nullptr;
	NightVision->NightVisionOffSound = nullptr;
	NightVision->ToggleNightVisionMode(nullptr);
	EXPECT_TRUE(PostProcess->bIsEnabled);
	EXPECT_TRUE(Audio->GetPlayedSounds().IsEmpty());

	// Leaving the world takes the post-process out of the view and lets it go.
	Player->Destroy();
	EXPECT_FALSE(PostProcess->bActive);
	EXPECT_FALSE(PostProcess->IsRooted());
}

// A light that starts lit while the mode is off does not end up the other way round: every
// change shows the light exactly while the mode is on.
TEST_F(PlayerVisionTest, TheLightFollowsTheModeWhateverItStartedAs)
{
	struct FStep
	{
		const char* Name;
		TFunction<void()> Run;
		bool bMode;
	};
	const FStep Steps[] = {
		{"toggle with the light", [this] { NightVision->ToggleNightVisionMode(Light); }, true},
		{"set on again", [this] { NightVision->SetNightVisionModeEnabled(true); }, true},
		{"set off", [this] { NightVision->SetNightVisionModeEnabled(false); }, false},
		{"toggle without a light", [this] { NightVision->ToggleNightVisionMode(nullptr); }, true},
		{"toggle off", [this] { NightVision->ToggleNightVisionMode(nullptr); }, false},
	};
	for (const bool bStartsVisible : {true, false})
	{
		SCOPED_TRACE(bStartsVisible ? "light starts visible" : "light starts hidden");
		NightVision->SetNightVisionModeEnabled(false);
		Light->SetVisibility(bStartsVisible);
		for (const FStep& Step : Steps)
		{
			SCOPED_TRACE(Step.Name);
			Step.Run();
			EXPECT_EQ(NightVision->IsNightVisionModeEnabled(), Step.bMode);
			EXPECT_EQ(Light->IsVisible(), Step.bMode);
		}
	}
}

TEST_F(PlayerVisionTest, ThermalVisionPreparesItsPostProcessLimitAndRegistry)
{
	AVisionTestThermalViewer* Viewer = World->Spawn<AVisionTestThermalViewer>();
	ASSERT_NE(Viewer, nullptr);
	UPlayerThermalVisionMode* Thermal = Viewer->ThermalVision;
	ULightweightPostProcess* PostProcess = Thermal->ThermalVisionPostProcess;
	ASSERT_NE(PostProcess, nullptr);
	EXPECT_TRUE(PostProcess->bActive);
	EXPECT_TRUE(PostProcess->IsRooted());
	EXPECT_TRUE(PostProcess->bIsEnabled);
	EXPECT_FLOAT_EQ(PostProcess->BlendWeight, 0.75f);
	EXPECT_FLOAT_EQ(PostProcess->Priority, 2.0f);
	EXPECT_FLOAT_EQ(Thermal->GetMaxThermalVisionActiveDistanceSquared(), 1500.0f * 1500.0f);
	EXPECT_EQ(Thermal->GetThermalVisionManager(), GameState->PlayerThermalVisionManager.Get());

	const UPlayerThermalVisionMode* Defaults = GetDefault<UPlayerThermalVisionMode>();
	EXPECT_FLOAT_EQ(Defaults->MinPressedButtonToActivateMode, 1.0f);
	EXPECT_FLOAT_EQ(Defaults->MaxThermalVisionActiveDistance, 3000.0f);
	EXPECT_FLOAT_EQ(Defaults->ThermalVisionUpdateFrequency, 0.5f);
	EXPECT_EQ(Defaults->ThermalVisionPostProcess, nullptr);

	Viewer->Destroy();
	EXPECT_FALSE(PostProcess->bActive);
	EXPECT_FALSE(PostProcess->IsRooted());

	// Outside a game world no post-process is made; the distance limit is still prepared.
	UPlayerThermalVisionMode* Loose = NewObject<UPlayerThermalVisionMode>(GetTransientPackage());
	Loose->MaxThermalVisionActiveDistance = 10.0f;
	Loose->InitializeComponent();
	EXPECT_EQ(Loose->ThermalVisionPostProcess, nullptr);
	EXPECT_FLOAT_EQ(Loose->GetMaxThermalVisionActiveDistanceSquared(), 100.0f);
	EXPECT_EQ(Loose->GetThermalVisionManager(), nullptr);
	Loose->UninitializeComponent();
}

TEST_F(PlayerVisionTest, WarmObjectsStayInTheRegistryFromInitialisationToUninitialisation)
{
	UPlayerThermalVisionManager* Manager = GameState->PlayerThermalVisionManager;
	AVisionTestWarmActor* First = World->Spawn<AVisionTestWarmActor>();
	AVisionTestWarmActor* Second = World->Spawn<AVisionTestWarmActor>();
	ASSERT_TRUE(First && Second);
	EXPECT_FLOAT_EQ(First->Thermal->MaxThermalDistanceVisibility, 500.0f);
	EXPECT_EQ(First->Thermal->GetMaterialOverrideComponent(), First->Outline.Get());
	EXPECT_EQ(Manager->GetThermalVisionObjects(), (TArray<UThermalVisionObjectComponent*>{First->Thermal, Second->Thermal}));
	// A second add keeps the single entry.
	Manager->AddThermalVisionObject(First->Thermal);
	EXPECT_EQ(Manager->GetThermalVisionObjects().Num(), 2);

	First->Destroy();
	EXPECT_EQ(Manager->GetThermalVisionObjects(), TArray<UThermalVisionObjectComponent*>{Second->Thermal});
}

TEST_F(PlayerVisionTest, TheOutlineSwitchCountsItsRequests)
{
	AVisionTestWarmActor* Actor = World->Spawn<AVisionTestWarmActor>();
	ASSERT_NE(Actor, nullptr);
	UMaterialOverrideComponent* Outline = Actor->Outline;
	ASSERT_TRUE(Outline->IsActive());
	Outline->AddNewPrimitiveComponent(Actor->Body);
	Outline->AddNewPrimitiveComponent(Actor->Body);
	Outline->IgnoreObjectClasses.Add(UThermalVisionObjectComponent::StaticClass());
	UClass* Caller = UPlayerThermalVisionMode::StaticClass();

	EXPECT_FALSE(Outline->OverrideRenderCustomDepth(true, UThermalVisionObjectComponent::StaticClass())) << "an ignored caller";
	EXPECT_FALSE(Actor->Body->bRenderCustomDepth);
	EXPECT_TRUE(Outline->OverrideRenderCustomDepth(true, Caller));
	EXPECT_TRUE(Actor->Body->bRenderCustomDepth);
	EXPECT_FALSE(Actor->Head->bRenderCustomDepth) << "not registered";
	// A primitive added later is switched on by the next enable.
	Outline->AddNewPrimitiveComponent(Actor->Head);
	EXPECT_TRUE(Outline->OverrideRenderCustomDepth(true, Caller));
	EXPECT_TRUE(Actor->Head->bRenderCustomDepth);
	EXPECT_EQ(Outline->GetCustomDepthRequestCount(), 2);

	// Two enables and one disable keep the outline; the second disable ends it; a third stays at 0.
	EXPECT_TRUE(Outline->OverrideRenderCustomDepth(false, Caller));
	EXPECT_TRUE(Actor->Body->bRenderCustomDepth);
	EXPECT_TRUE(Outline->OverrideRenderCustomDepth(false, Caller));
	EXPECT_FALSE(Actor->Body->bRenderCustomDepth);
	EXPECT_FALSE(Actor->Head->bRenderCustomDepth);
	EXPECT_TRUE(Outline->OverrideRenderCustomDepth(false, Caller));
	EXPECT_EQ(Outline->GetCustomDepthRequestCount(), 0);

	Outline->Deactivate();
	EXPECT_FALSE(Outline->OverrideRenderCustomDepth(true, Caller)) << "inactive";
	EXPECT_FALSE(Actor->Body->bRenderCustomDepth);
}
