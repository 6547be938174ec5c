#pragma once

// The fixture of the appearance suites: a world of the game's framework classes (game state with
// its cutscene manager, game mode with its dialogue player), the test assets, characters spawned
// with their appearance set before they register, and the appearance settings put back after
// each test.

#include "CoreMinimal.h"
#include "AppearanceTestTypes.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceSettings.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Appearance/CharacterSetDataAsset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "TestWorld.h"
#include "UObject/PropertyPathHelpers.h"

#include <functional>
#include <gtest/gtest.h>

class FAppearanceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AAppearanceTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Settings = GetMutableDefault<UCharacterAppearanceSettings>();
		SavedScales = Settings->ScaleForBodyType;
		SavedReset = Settings->ResetDataAssets;
	}

	void TearDown() override
	{
		Settings->ScaleForBodyType = SavedScales;
		Settings->ResetDataAssets = SavedReset;
		World.Reset();
	}

	// Spawns T, lets Setup fill in the appearance before the components register, then finishes.
	template<class T>
	T* SpawnWith(const std::function<void(T*)>& Setup = nullptr, const FVector& Location = FVector(500.0, 0.0, 0.0))
	{
		const FTransform Transform(Location);
		T* Actor = World->GetWorld()->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		if (Actor)
		{
			if (Setup)
			{
				Setup(Actor);
			}
			Actor->FinishSpawning(Transform);
		}
		return Actor;
	}

	// A tagged character assembled from the fixed set of Body, Head and Hair.
	AAppearanceTestCharacter* SpawnAssembled(UCharacterDataAsset* Body, UCharacterDataAsset* Head, UCharacterDataAsset* Hair,
		const std::function<void(UCharacterAppearanceComponent*)>& Extra = nullptr)
	{
		UCharacterSetDataAsset* Set = Assets.MakeFixedSet(TEXT("Set"), Body, Head, Hair);
		return SpawnWith<AAppearanceTestCharacter>([Set, &Extra](AAppearanceTestCharacter* Character)
		{
			Character->Appearance->CharacterDataSet = Set;
			if (Extra)
			{
				Extra(Character->Appearance);
			}
		});
	}

	template<class V>
	static void SetPrivate(UObject* Object, const TCHAR* Path, const V& Value)
	{
		ASSERT_TRUE(PropertyPathHelpers::SetPropertyValue(Object, Path, Value)) << Path;
	}

	static const USkeletalMesh* MeshOf(const USkeletalMeshComponent* Component) { return Component->GetSkeletalMeshAsset(); }

	TUniquePtr<FTestWorld> World;
	FAppearanceTestAssets Assets;
	UCharacterAppearanceSettings* Settings = nullptr;
	FBodyTypeMapStruct SavedScales;
	FResetDataAssets SavedReset;
};
