#pragma once

// A world with no player for the projectile suite, boxes placed by the tests, bullets spawned
// with their movement set up before it initialises, and a rooted event listener.

#include "ProjectileTestTypes.h"
#include "TestWorld.h"

#include "Templates/Function.h"

#include <gtest/gtest.h>

// The closed-form flight under a constant acceleration along Z.
inline FVector ArcLocation(const FVector& Start, const FVector& Velocity, double GravityZ, double Time)
{
	return Start + Velocity * Time + FVector(0.0, 0.0, 0.5 * GravityZ * Time * Time);
}

class ProjectileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Listener = NewObject<UProjectileTestListener>();
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		World.Reset();
	}

	UWorld* GetWorld() const { return World->GetWorld(); }
	float FrameSeconds() const { return float(World->GetFrameSeconds()); }

	AProjectileTestBox* SpawnBox(const FVector& Location, const FVector& Extent, const TCHAR* Profile = TEXT("BlockAll"))
	{
		AProjectileTestBox* Box = World->Spawn<AProjectileTestBox>(AProjectileTestBox::StaticClass(), FTransform(Location));
		Box->Box->SetBoxExtent(Extent);
		Box->Box->SetCollisionProfileName(FName(Profile));
		return Box;
	}

	// Setup runs on the movement before the bullet finishes spawning (and so before the movement
	// initialises); the listener hears its events.
	AProjectileTestBullet* SpawnBullet(const FTransform& Transform, TFunctionRef<void(UProjectileMovementComponent&)> Setup)
	{
		AProjectileTestBullet* Bullet = GetWorld()->SpawnActorDeferred<AProjectileTestBullet>(AProjectileTestBullet::StaticClass(), Transform);
		if (Bullet == nullptr)
		{
			return nullptr;
		}
		Setup(*Bullet->Movement);
		Bullet->FinishSpawning(Transform);
		Listener->BindTo(Bullet->Movement);
		Listener->BindHitsOf(Bullet->Sphere);
		return Bullet;
	}

	// Steps frames until the movement stops, at most MaxFrames; the frames stepped.
	int32 StepUntilStopped(const UProjectileMovementComponent& Movement, int32 MaxFrames)
	{
		int32 Frames = 0;
		while (Frames < MaxFrames && !Movement.HasStoppedSimulation())
		{
			World->Step();
			++Frames;
		}
		return Frames;
	}

	TUniquePtr<FTestWorld> World;
	UProjectileTestListener* Listener = nullptr;
};
