/*
 * Builds the fixtures' saveable subobjects, and lets a spawner number its living actors for a
 * save, then respawn and register that many under the same numbers after a load.
 */
#include "SaveCreatorTestTypes.h"

#include "Core/Framework/MyGameStateBase.h"
#include "Engine/World.h"
#include "Save/SaveCreatorComponent.h"

ASaveCreatorTestComponentActor::ASaveCreatorTestComponentActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Saved = CreateDefaultSubobject<USaveCreatorTestComponent>(TEXT("Saved"));
}

USaveCreatorTestHolder::USaveCreatorTestHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Part = CreateDefaultSubobject<USaveCreatorTestObject>(TEXT("Part"));
}

ASaveCreatorTestActor* ASaveCreatorTestSpawner::SpawnOne()
{
	ASaveCreatorTestActor* Actor = GetWorld()->SpawnActor<ASaveCreatorTestActor>();
	Spawned.Add(Actor);
	return Actor;
}

void ASaveCreatorTestSpawner::RegisterSpawnedActorsForSaving(AMyGameStateBase* GameStateBase)
{
	++PrepareCount;
	NumAlive = 0;
	for (ASaveCreatorTestActor* Actor : Spawned)
	{
		if (IsValid(Actor))
		{
			// Destroyed actors take no number: with three spawned and the first destroyed, the
			// others get 0 and 1 and NumAlive ends at 2.
			GameStateBase->SaveCreator->RegisterSaveableObject(Actor, this, NumAlive++);
		}
	}
}

void ASaveCreatorTestSpawner::OnAfterLoad()
{
	AMyGameStateBase* GameState = GetWorld()->GetGameState<AMyGameStateBase>();
	// NumAlive is the loaded count by now, and SpawnOne leaves it unchanged.
	for (int32 Index = 0; Index < NumAlive; ++Index)
	{
		GameState->SaveCreator->RegisterSaveableObject(SpawnOne(), this, Index);
	}
}
