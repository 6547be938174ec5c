#pragma once

// The VR hand tests' world: a wide floor at height 0, the VR controller possessing a player
// character standing at (-300, 0) facing +X, and its two hands, set up and registered with the
// character's hands manager.

#include "CoreMinimal.h"
#include "Components/ArrowComponent.h"
#include "Components/MaterialBillboardComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/VR/VRPlayerController.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "TestWorld.h"
#include "UObject/UnrealType.h"
#include "VRMotionControllerTestTypes.h"

#include <gtest/gtest.h>

// What the hands' blueprint events saw: the body trigger they draw the melee weapon from, and
// how often each hand was told an item came or went.
struct FVRHandBlueprintRecord
{
	TWeakObjectPtr<UPrimitiveComponent> MeleeTrigger;
	TMap<TWeakObjectPtr<AActor>, int32> Attaches;
	TMap<TWeakObjectPtr<AActor>, int32> Detaches;
};

inline FVRHandBlueprintRecord& HandRecord()
{
	static FVRHandBlueprintRecord Record;
	return Record;
}

// The hand class as its blueprint would be, answering and noting the blueprint events.
inline UClass* BlueprintHandClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(AVRTestHand::StaticClass(), nullptr, TEXT("VRTestHand_C"));
		Made->SetFunctionHandler(TEXT("GetCharacterMeleeTrigger"), [](UObject*, void* Parms)
		{
			const UFunction* Function = AVRMotionController::StaticClass()->FindFunctionByName(TEXT("GetCharacterMeleeTrigger"));
			*Function->FindPropertyByName(TEXT("ReturnValue"))->ContainerPtrToValuePtr<UPrimitiveComponent*>(Parms) = HandRecord().MeleeTrigger.Get();
		});
		Made->SetFunctionHandler(TEXT("OnLootAttach"), [](UObject* Hand, void*) { ++HandRecord().Attaches.FindOrAdd(Cast<AActor>(Hand)); });
		Made->SetFunctionHandler(TEXT("OnLootDetach"), [](UObject* Hand, void*) { ++HandRecord().Detaches.FindOrAdd(Cast<AActor>(Hand)); });
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

inline FTestWorldOptions VRHandWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AVRHandTestGameMode::StaticClass();
	return Options;
}

class FVRHandTest : public ::testing::Test
{
protected:
	static constexpr double PlayerX = -300.0;

	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		HandRecord() = FVRHandBlueprintRecord();
		AddBlock(FVector(-3000.0, -3000.0, -50.0), FVector(3000.0, 3000.0, 0.0));
		Controller = Cast<AVRPlayerController>(World.GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		const double HalfHeight = Player->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
		Player->SetActorLocationAndRotation(FVector(PlayerX, 0.0, HalfHeight + 2.0), FRotator::ZeroRotator, false, nullptr, ETeleportType::TeleportPhysics);
		Hands = Player->VRHandsManagerComponent;
		ASSERT_NE(Hands, nullptr);
		Left = SpawnHand(EControllerHand::Left);
		Right = SpawnHand(EControllerHand::Right);
		Hands->LeftMotionController = Left;
		Hands->RightMotionController = Right;
		Hands->bHandsRegistered = true;
		World.Step(3);
	}

	AVRTestHand* SpawnHand(EControllerHand Side)
	{
		FActorSpawnParameters Params;
		Params.Owner = Player;
		AVRTestHand* Hand = World.Spawn<AVRTestHand>(BlueprintHandClass(), FTransform(FVector(0.0, Side == EControllerHand::Left ? -500.0 : 500.0, 1000.0)), Params);
		EXPECT_NE(Hand, nullptr);
		if (Hand)
		{
			Hand->OnSpawnedSetup(Side, FVector(1.0), Hands);
		}
		return Hand;
	}

	AVRTestBlock* AddBlock(const FVector& Min, const FVector& Max)
	{
		AVRTestBlock* Block = World.Spawn<AVRTestBlock>(AVRTestBlock::StaticClass(), FTransform::Identity);
		EXPECT_NE(Block, nullptr);
		if (Block)
		{
			Block->Place(Min, Max);
		}
		return Block;
	}

	// The hand at Location pointing along Rotation's forward.
	static void PlaceHand(AVRMotionController* Hand, const FVector& Location, const FRotator& Rotation)
	{
		Hand->SetActorLocationAndRotation(Location, Rotation);
	}

	FTestWorld World{ VRHandWorld() };
	AVRPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UVRHandsManagerComponent* Hands = nullptr;
	AVRTestHand* Left = nullptr;
	AVRTestHand* Right = nullptr;
};
