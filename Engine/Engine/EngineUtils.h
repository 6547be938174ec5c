#pragma once

// Iteration over the actors of a world: TActorIterator<T> (actors of T's class or a given
// subclass), FActorIterator (every actor) and TActorRange<T> for range-based for loops. Actors
// destroyed this frame (pending kill) are skipped; actors spawned during the iteration are not
// visited.

#include "CoreTypes.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/SubclassOf.h"

enum class EActorIteratorFlags : uint8
{
	AllActors = 0x00,
	// Only the world's visible levels (always the case: hidden levels are not in the world's list).
	OnlyActiveLevels = 0x01,
	// Skip actors marked as garbage (destroyed this frame).
	SkipPendingKill = 0x04,
};
ENUM_CLASS_FLAGS(EActorIteratorFlags)

template<class ActorType>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, const TSubclassOf<ActorType> InClass = ActorType::StaticClass(),
		EActorIteratorFlags InFlags = EActorIteratorFlags::OnlyActiveLevels | EActorIteratorFlags::SkipPendingKill)
		: World(InWorld)
		, Class(InClass.Get())
		, Flags(InFlags)
	{
		if (!World || !Class)
		{
			LevelIndex = 0;
			NumLevels = 0;
			return;
		}
		NumLevels = World->GetLevels().Num();
		EnterLevel(0);
		Advance();
	}

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }

	ActorType* operator*() const { return Current; }
	ActorType* operator->() const { return Current; }

	TActorIterator& operator++()
	{
		Advance();
		return *this;
	}

	bool operator==(const TActorIterator& Other) const { return Current == Other.Current; }
	bool operator!=(const TActorIterator& Other) const { return Current != Other.Current; }

	const UWorld* GetWorld() const { return World; }

private:
	template<class>
	friend class TActorRange;

	// The end of a range.
	TActorIterator() = default;

	void EnterLevel(int32 InLevelIndex)
	{
		LevelIndex = InLevelIndex;
		ActorIndex = -1;
		const ULevel* Level = LevelIndex < NumLevels ? World->GetLevels()[LevelIndex] : nullptr;
		// Actors spawned from here on land past the end and are not visited.
		NumActorsInLevel = Level ? Level->Actors.Num() : 0;
	}

	void Advance()
	{
		Current = nullptr;
		while (LevelIndex < NumLevels)
		{
			const TArray<ULevel*>& Levels = World->GetLevels();
			const ULevel* Level = LevelIndex < Levels.Num() ? Levels[LevelIndex] : nullptr;
			if (Level)
			{
				const int32 End = FMath::Min(NumActorsInLevel, Level->Actors.Num());
				while (++ActorIndex < End)
				{
					AActor* Actor = Level->Actors[ActorIndex];
					if (!Actor || Actor->IsUnreachable())
					{
						continue;
					}
					if ((Flags & EActorIteratorFlags::SkipPendingKill) != EActorIteratorFlags::AllActors && Actor->IsGarbage())
					{
						continue;
					}
					if (Actor->IsA(Class))
					{
						Current = static_cast<ActorType*>(Actor);
						return;
					}
				}
			}
			EnterLevel(LevelIndex + 1);
		}
	}

	const UWorld* World = nullptr;
	UClass* Class = nullptr;
	EActorIteratorFlags Flags = EActorIteratorFlags::AllActors;
	ActorType* Current = nullptr;
	int32 LevelIndex = 0;
	int32 NumLevels = 0;
	int32 ActorIndex = -1;
	int32 NumActorsInLevel = 0;
};

class FActorIterator : public TActorIterator<AActor>
{
public:
	explicit FActorIterator(const UWorld* InWorld, EActorIteratorFlags InFlags = EActorIteratorFlags::OnlyActiveLevels | EActorIteratorFlags::SkipPendingKill)
		: TActorIterator<AActor>(InWorld, AActor::StaticClass(), InFlags)
	{
	}
};

// for (AMyActor* Actor : TActorRange<AMyActor>(World)) { ... }
template<class ActorType>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld, const TSubclassOf<ActorType> InClass = ActorType::StaticClass(),
		EActorIteratorFlags InFlags = EActorIteratorFlags::OnlyActiveLevels | EActorIteratorFlags::SkipPendingKill)
		: World(InWorld)
		, Class(InClass)
		, Flags(InFlags)
	{
	}

	TActorIterator<ActorType> begin() const { return TActorIterator<ActorType>(World, Class, Flags); }
	TActorIterator<ActorType> end() const { return TActorIterator<ActorType>(); }

private:
	const UWorld* World;
	TSubclassOf<ActorType> Class;
	EActorIteratorFlags Flags;
};
