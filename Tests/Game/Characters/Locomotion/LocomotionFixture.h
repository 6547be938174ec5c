#pragma once

// The fixture of the locomotion suites: a ticking world without a player, the test assets, and
// helpers that place floors and a character whose locomotion is set up before its begin play.

#include "LocomotionTestTypes.h"
#include "TestWorld.h"

#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Templates/Function.h"

#include <gtest/gtest.h>

class LocomotionTest : public ::testing::Test
{
protected:
	// Where a standing capsule's centre rests over a floor at 0.
	static constexpr double StandingZ = 90.0;

	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FLocoTestAssets>();
	}

	void TearDown() override { World.Reset(); }

	// A fresh world for the next case of a table.
	void Restart()
	{
		World.Reset();
		SetUp();
	}

	// A block with its top centre at Top, HalfSize wide in X and Y, tilted by Rotation.
	ALocoTestBlock* AddBlock(const FVector& Top, const FVector2D& HalfSize = FVector2D(2000.0, 2000.0), const FRotator& Rotation = FRotator::ZeroRotator)
	{
		const FVector Up = Rotation.RotateVector(FVector(0.0, 0.0, 1.0));
		ALocoTestBlock* Block = World->Spawn<ALocoTestBlock>(ALocoTestBlock::StaticClass(), FTransform(Rotation, Top - Up * 50.0));
		Block->Box->SetBoxExtent(FVector(HalfSize.X, HalfSize.Y, 50.0));
		return Block;
	}

	// The character at Location (capsule centre), its locomotion configured by Configure before
	// begin play.
	ALocoTestCharacter* AddCharacter(const FVector& Location, double Yaw = 0.0, TFunction<void(ALocoTestCharacter&)> Configure = nullptr)
	{
		const FTransform Transform(FRotator(0.0, Yaw, 0.0), Location);
		ALocoTestCharacter* Npc = World->GetWorld()->SpawnActorDeferred<ALocoTestCharacter>(ALocoTestCharacter::StaticClass(), Transform);
		EXPECT_NE(Npc, nullptr);
		if (!Npc)
		{
			return nullptr;
		}
		Npc->GetMesh()->SetSkeletalMesh(Assets->Mesh.Get());
		Npc->GetMesh()->SetAnimInstanceClass(ULocoTestAnimInstance::StaticClass());
		if (Configure)
		{
			Configure(*Npc);
		}
		Npc->FinishSpawning(Transform);
		return Npc;
	}

	static ULocoTestAnimInstance* Anim(ALocoTestCharacter* Npc) { return Cast<ULocoTestAnimInstance>(Npc->GetMesh()->GetAnimInstance()); }
	static UBaseMovementComponent* Movement(ALocoTestCharacter* Npc) { return Cast<UBaseMovementComponent>(Npc->GetCharacterMovement()); }

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FLocoTestAssets> Assets;
};
