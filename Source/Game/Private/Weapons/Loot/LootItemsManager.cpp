#include "Weapons/Loot/LootItemsManager.h"

#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemActor.h"

ULootItemsManager::ULootItemsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULootItemsManager::RegisterLootItemActor(ALootItemActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	for (auto& Pair : LootItemActors)
	{
		Pair.Value.RemoveAll([Actor](const TWeakObjectPtr<ALootItemActor>& Each) { return !Each.IsValid() || Each.Get() == Actor; });
	}
	LootItemActors.FindOrAdd(Actor->ItemClass.Get()).Add(Actor);
}

TArray<ALootItemActor*> ULootItemsManager::GetLootItemActors(const UClass* ItemClass) const
{
	TArray<ALootItemActor*> Found;
	if (const TArray<TWeakObjectPtr<ALootItemActor>>* Actors = LootItemActors.Find(ItemClass))
	{
		for (const TWeakObjectPtr<ALootItemActor>& Actor : *Actors)
		{
			if (ALootItemActor* Live = Actor.Get())
			{
				Found.Add(Live);
			}
		}
	}
	return Found;
}
