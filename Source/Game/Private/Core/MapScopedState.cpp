#include "Core/MapScopedState.h"

#include "Engine/World.h"

namespace MapScopedStatePrivate
{
struct FEntry
{
	FString Name;
	FMapScopedState::FResetFunction Reset = nullptr;
};

// A function-local static: registries may join while other statics are still being built.
TArray<FEntry>& Entries()
{
	static TArray<FEntry> List;
	return List;
}

FDelegateHandle& CleanupHandle()
{
	static FDelegateHandle Handle;
	return Handle;
}
}

bool FMapScopedState::Register(const TCHAR* Name, FResetFunction Reset)
{
	MapScopedStatePrivate::FEntry& Entry = MapScopedStatePrivate::Entries().AddDefaulted_GetRef();
	Entry.Name = Name;
	Entry.Reset = Reset;
	return true;
}

void FMapScopedState::ResetAll()
{
	// By index, re-reading the count: a reset may build (and so register) another registry.
	TArray<MapScopedStatePrivate::FEntry>& List = MapScopedStatePrivate::Entries();
	for (int32 Index = 0; Index < List.Num(); ++Index)
	{
		// Read out first: the list may grow, and move its entries, while this one runs.
		if (const FResetFunction Reset = List[Index].Reset)
		{
			Reset();
		}
	}
}

TArray<FString> FMapScopedState::GetRegisteredNames()
{
	TArray<FString> Names;
	for (const MapScopedStatePrivate::FEntry& Entry : MapScopedStatePrivate::Entries())
	{
		Names.Add(Entry.Name);
	}
	return Names;
}

void FMapScopedState::BindWorldCleanup()
{
	FDelegateHandle& Handle = MapScopedStatePrivate::CleanupHandle();
	if (!Handle.IsValid())
	{
		Handle = FWorldDelegates::OnWorldCleanup.AddStatic(&FMapScopedState::OnWorldCleanup);
	}
}

void FMapScopedState::UnbindWorldCleanup()
{
	FDelegateHandle& Handle = MapScopedStatePrivate::CleanupHandle();
	FWorldDelegates::OnWorldCleanup.Remove(Handle);
	Handle.Reset();
}

void FMapScopedState::OnWorldCleanup(UWorld* World, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	// Only game worlds fill the registries; a preview or editor world going away leaves the map alone.
	if (World && World->IsGameWorld())
	{
		ResetAll();
	}
}
