#pragma once

// The fixture of the camera modifier tests: the player controller with its camera manager and the
// modifiers of component initialisation and possession, a view pass of the manager with a given
// view, look input and frame time, and targets placed by their angle from the player's eyes.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "CameraModifiersTestTypes.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class FCameraModifiersTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ACameraModifiersTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Character = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Character, nullptr);
		Camera = Controller->PlayerCameraManager;
		ASSERT_NE(Camera, nullptr);
		UGlobalFunctionLibrary::SetUsingController(Controller, true);
		Controller->bAimAssistEnabled = true;
		Controller->AimAssistDeviation = 0.5f;
		// Something under the crosshair, not a character.
		Controller->FromEyeWeaponTraceResults = {FHitResult()};
		Controller->Closest = FHitResult();
	}

	void TearDown() override
	{
		if (Controller)
		{
			UGlobalFunctionLibrary::SetUsingController(Controller, false);
		}
		World.Reset();
	}

	template <typename T>
	T* Find() const
	{
		return Cast<T>(Camera->FindCameraModifierByClass(T::StaticClass()));
	}

	template <typename T>
	T* Add() const
	{
		return Cast<T>(Camera->AddNewCameraModifier(T::StaticClass()));
	}

	// One view-rotation pass of the camera manager from View, with this frame's look input
	// (RotationInput) and the rotation it asks for (DeltaRot); returns the view normalised.
	FRotator Pass(float DeltaTime, const FRotator& View, const FRotator& Input = FRotator::ZeroRotator, const FRotator& DeltaRot = FRotator::ZeroRotator)
	{
		Controller->SetControlRotation(View);
		Controller->RotationInput = Input;
		FRotator OutView = View;
		FRotator OutDelta = DeltaRot;
		Camera->ProcessViewRotation(DeltaTime, OutView, OutDelta);
		Controller->SetControlRotation(OutView);
		return OutView.GetNormalized();
	}

	// A point Distance away from the eyes, Pitch and Yaw degrees off the view's forward (0, 0).
	FVector PointFromEyes(double Pitch, double Yaw, double Distance = 1000.0) const
	{
		Controller->SetControlRotation(FRotator::ZeroRotator);
		FVector Eye;
		FRotator EyeRotation;
		Character->GetActorEyesViewPoint(Eye, EyeRotation);
		return Eye + FRotator(Pitch, Yaw, 0.0).Vector() * Distance;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Character = nullptr;
	APlayerCameraManager* Camera = nullptr;
};
