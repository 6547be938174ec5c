#pragma once

// The blood tests' world: a running game world with the game's state and a data-table store,
// the body assets, a deferred spawn of the body so its components are set before they
// initialise, and point hits through the engine's damage.

#include "CoreMinimal.h"
#include "BloodTestTypes.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Bones/BloodSpatterComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class FBloodTestBase : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FMath::RandInit(1234);
		FTestWorldOptions Options;
		Options.GameModeClass = ABloodTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		State->DataTableStore = NewObject<UDataTableStore>(State);
		// The player stands well away from every trace of the tests.
		if (APawn* Player = UGameplayStatics::GetPlayerPawn(GetWorld(), 0))
		{
			Player->SetActorLocation(FVector(-3000.0, 3000.0, 0.0));
		}
		Assets = MakeUnique<FBloodTestAssets>();
	}

	void TearDown() override
	{
		World.Reset();
		Assets.Reset();
	}

	UWorld* GetWorld() const { return World->GetWorld(); }

	// The body stands at Location; Configure runs before its components initialise.
	ABloodTestBody* SpawnBody(TFunctionRef<void(ABloodTestBody&)> Configure, const FVector& Location = FVector::ZeroVector)
	{
		const FTransform Transform(Location);
		ABloodTestBody* Body = GetWorld()->SpawnActorDeferred<ABloodTestBody>(ABloodTestBody::StaticClass(), Transform);
		EXPECT_NE(Body, nullptr);
		if (!Body)
		{
			return nullptr;
		}
		Body->GetMesh()->SetSkeletalMesh(Assets->BodyMesh.Get());
		Body->Appearance->BodyDataAsset = Assets->BodyData.Get();
		Configure(*Body);
		Body->FinishSpawning(Transform);
		return Body;
	}

	// A blocking box at Center with half extents Extent.
	ABloodTestWall* SpawnWall(const FVector& Center, const FVector& Extent)
	{
		ABloodTestWall* Wall = World->Spawn<ABloodTestWall>(ABloodTestWall::StaticClass(), FTransform(Center));
		EXPECT_NE(Wall, nullptr);
		if (Wall)
		{
			Wall->Box->SetBoxExtent(Extent);
		}
		return Wall;
	}

	// A point hit through the engine, as a shot along Direction landing at Location on Bone.
	void Hit(AActor* Victim, float Damage, const FVector& Location, const FVector& Direction, FName Bone)
	{
		FHitResult HitInfo;
		ACharacter* Character = Cast<ACharacter>(Victim);
		HitInfo.Component = Character ? Character->GetMesh() : nullptr;
		HitInfo.BoneName = Bone;
		HitInfo.ImpactPoint = Location;
		HitInfo.Location = Location;
		UGameplayStatics::ApplyPointDamage(Victim, Damage, Direction, HitInfo, nullptr, nullptr, UDamageType::StaticClass());
	}

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FBloodTestAssets> Assets;
	AMyGameState* State = nullptr;
};
