#pragma once

// The look-at suite's fixture: an empty world without a player, and helpers that place the test
// characters, targets and montages.

#include "LookAtTestTypes.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class FLookAtTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	void TearDown() override
	{
		ALookAtTestCharacter::bGiveAnimInstance = true;
		World.Reset();
	}

	template<class T = ALookAtTestCharacter>
	T* SpawnCharacter(const FVector& Location = FVector(0.0, 0.0, 100.0), double Yaw = 0.0)
	{
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Location));
		EXPECT_NE(Pawn, nullptr);
		// There is no floor: the movement is held, and tests give the velocity they want.
		if (Pawn && Pawn->GetCharacterMovement())
		{
			Pawn->GetCharacterMovement()->SetComponentTickEnabled(false);
		}
		return Pawn;
	}

	ALookAtTestTarget* SpawnTarget(const FVector& Location)
	{
		return World->Spawn<ALookAtTestTarget>(ALookAtTestTarget::StaticClass(), FTransform(Location));
	}

	// A point at a yaw from the pawn's look-from socket, level with it.
	static FVector PointAtYaw(const ULookAtComponent* LookAt, double Yaw, double Distance = 800.0)
	{
		const double BodyYaw = LookAt->GetReferenceRotation().Yaw;
		return LookAt->GetEyePoint() + FRotator(0.0, BodyYaw + Yaw, 0.0).Vector() * Distance;
	}

	static UAnimInstance* Anim(const ACharacter* Character) { return Character->GetMesh()->GetAnimInstance(); }

	TUniquePtr<FTestWorld> World;
};
