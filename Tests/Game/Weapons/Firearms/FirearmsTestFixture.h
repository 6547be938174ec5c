#pragma once

// The world the weapon-base and rifle tests share: the game's game mode with the player still at
// the origin looking along +X (under the trigger-keeping controller), a data-table store of the
// game state whose rifle tables a test fills in code, AI holders with rifles in hand, walls and
// targets, and a recorder of the AI noises made meanwhile.

#include "CoreMinimal.h"
#include "AI/AIManager.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "FirearmsTestTypes.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionSystem.h"
#include "PlayerAtOriginTest.h"
#include "ScopedConsoleVariable.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

// One noise as the engine's make-noise step received it.
struct FFirearmsNoise
{
	TWeakObjectPtr<AActor> Maker;
	float Loudness = 0.f;
	TWeakObjectPtr<APawn> Instigator;
	FVector Location = FVector::ZeroVector;
};

// Notes every noise for the length of a scope, then gives the engine its perception handler back.
class FScopedFirearmsNoises
{
public:
	FScopedFirearmsNoises()
	{
		Noises().Reset();
		AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic([](AActor* Maker, float Loudness, APawn* Instigator, const FVector& Location, float, FName)
		{
			Noises().Add({Maker, Loudness, Instigator, Location});
		}));
	}
	~FScopedFirearmsNoises()
	{
		AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl));
		Noises().Reset();
	}
	FScopedFirearmsNoises(const FScopedFirearmsNoises&) = delete;
	FScopedFirearmsNoises& operator=(const FScopedFirearmsNoises&) = delete;

	static TArray<FFirearmsNoise>& Noises()
	{
		static TArray<FFirearmsNoise> Made;
		return Made;
	}
};

class FFirearmsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		FTestWorldOptions Options;
		Options.GameModeClass = AFirearmsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AFirearmsTestController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		HoldStillAtOrigin(Player, Controller);
		GameState = Cast<AMyGameState>(World->GetWorld()->GetGameState());
		ASSERT_NE(GameState, nullptr);
		GameState->DataTableStore = NewObject<UDataTableStore>(GameState);
		World->Step(2);
		FRotator ViewRotation;
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
	}

	void TearDown() override
	{
		World.Reset();
	}

	UWorld* GetWorld() const { return World->GetWorld(); }

	// A table of the store with the row type of the rifle family.
	template<typename RowType>
	UDataTable* MakeTable(TObjectPtr<UDataTable> UDataTableStore::* Slot)
	{
		UDataTable* Table = NewObject<UDataTable>(GameState->DataTableStore);
		Table->RowStruct = RowType::StaticStruct();
		GameState->DataTableStore->*Slot = Table;
		return Table;
	}

	AFirearmsTestHolder* SpawnHolder(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return World->Spawn<AFirearmsTestHolder>(AFirearmsTestHolder::StaticClass(), FTransform(Rotation, Location));
	}

	// Spawned, handed to the holder, equipped and ready.
	template<class T = AFirearmsTestRifle>
	T* GiveRifle(UWeaponComponent* Holder, UClass* Class = T::StaticClass())
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Holder->GetOwner();
		T* Rifle = World->Spawn<T>(Class, Holder->GetOwner()->GetActorTransform(), Parameters);
		if (!Rifle)
		{
			return nullptr;
		}
		Rifle->AssignWeaponComponent(Holder);
		Holder->SwitchWeaponTo(Rifle);
		World->AdvanceSeconds(FirearmsTest::EquipLength + 0.1);
		return Rifle;
	}

	AFirearmsTestWall* SpawnWall(const FVector& Location)
	{
		return World->Spawn<AFirearmsTestWall>(AFirearmsTestWall::StaticClass(), FTransform(Location));
	}

	// The holder's controller on a team; the AI manager makes that team hostile to the other.
	void SetTeams(APawn* Pawn, EAITeamIdByType Team)
	{
		if (IGenericTeamAgentInterface* Agent = Cast<IGenericTeamAgentInterface>(Pawn->GetController()))
		{
			Agent->SetGenericTeamId(FGenericTeamId(uint8(Team)));
		}
	}

	void MakeHostile(EAITeamIdByType Team, EAITeamIdByType Other)
	{
		const AMyGameMode* Mode = Cast<AMyGameMode>(GetWorld()->GetAuthGameMode());
		ASSERT_TRUE(Mode && Mode->AIManager);
		Mode->AIManager->AITeamAttitudes.FindOrAdd(Team).Hostiles.AddUnique(Other);
	}

	TUniquePtr<FTestWorld> World;
	AFirearmsTestController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	AMyGameState* GameState = nullptr;
	FVector ViewLocation = FVector::ZeroVector;
};
