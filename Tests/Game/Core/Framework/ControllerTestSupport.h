/*
 * Builds a fresh world for each test and reads the rest out of it: the controller from the world,
 * then the character from the controller's pawn, so both pointers are good only while World lives.
 * A test gives the controller effects from NewFeedbackEffect, sets the two vibration conditions
 * with AllowVibration, and then checks the controller's list of active effects through
 * PlayingCount and FindPlaying.
 */
#pragma once

// The fixture of the player controller tests: a world of the game's framework classes whose
// player controller has possessed the test player character, with the user settings and the
// using-controller flag put back after each test.

#include "CoreMinimal.h"
#include "ControllerTestTypes.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

inline FTestWorldOptions ControllerTestWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AControllerTestGameMode::StaticClass();
	return Options;
}

class FControllerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(ControllerTestWorld());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Character = Cast<AControllerTestCharacter>(Controller->GetPawn());
		ASSERT_NE(Character, nullptr);
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Read before the test body can change them, since TearDown writes these values back.
		bSavedVibration = Settings->GetVibrationsEnabled();
		SavedFieldOfView = Settings->GetFOV();
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
	}

	void TearDown() override
	{
		// TearDown also runs after a failed assertion in SetUp, which may have returned before
		// Settings was set.
		if (Settings)
		{
			Settings->SetVibrationsEnabled(bSavedVibration);
			Settings->SetFOV(SavedFieldOfView);
		}
		// Must come before World.Reset(), because the controller passed here belongs to that
		// world.
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
		World.Reset();
	}

	UForceFeedbackEffect* NewFeedbackEffect(float Duration = 1.0f)
	{
		UForceFeedbackEffect* Effect = NewObject<UForceFeedbackEffect>(Controller);
		Effect->Duration = Duration;
		Effects.Add(Effect);
		return Effect;
	}

	// Hit feedback needs both flags: (true, false) and (false, true) each give no plays.
	void AllowVibration(bool bUsingGamepad, bool bVibrationOn)
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, bUsingGamepad);
		Settings->SetVibrationsEnabled(bVibrationOn);
	}

	// How many plays of Effect the controller runs now.
	int32 PlayingCount(const UForceFeedbackEffect* Effect) const
	{
		int32 Count = 0;
		for (const FActiveForceFeedbackEffect& Active : Controller->ActiveForceFeedbackEffects)
		{
			Count += Active.ForceFeedbackEffect.Get() == Effect ? 1 : 0;
		}
		return Count;
	}

	// Gives the first match, or null when the effect is not playing. The pointer goes into the
	// controller's own array, so read it before effects start or stop.
	const FActiveForceFeedbackEffect* FindPlaying(const UForceFeedbackEffect* Effect) const
	{
		for (const FActiveForceFeedbackEffect& Active : Controller->ActiveForceFeedbackEffects)
		{
			if (Active.ForceFeedbackEffect.Get() == Effect)
			{
				return &Active;
			}
		}
		return nullptr;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AControllerTestCharacter* Character = nullptr;
	UMyGameUserSettings* Settings = nullptr;
	TArray<TObjectPtr<UForceFeedbackEffect>> Effects;
	bool bSavedVibration = false;
	float SavedFieldOfView = 90.0f;
};
