/*
 * Records debug draws instead of rendering them: the drawing functions build a record through
 * MakeRecord, fill in what their shape needs and hand it to one process-wide store, which groups
 * records by world. The first draw with a world also hooks the store to the world tick and cleanup
 * events, and from then on those events remove draws without any call from outside. Reading
 * returns a copy of a world's records; flushing and clearing remove them early.
 */
#include "DrawDebugHelpers.h"

#include "Engine/World.h"


namespace DrawDebugHelpersPrivate
{
// The draws of every world, dropped at each of its ticks as they expire and when it is cleaned up.
class FDebugDrawStore
{
public:
	static FDebugDrawStore& Get()
	{
		static FDebugDrawStore Store;
		return Store;
	}

	// A draw without a world is dropped, since the world is both the key and the clock. Persistent
	// wins over LifeTime, so a persistent record gets no expiry; a LifeTime of zero or less marks
	// a one-frame draw.
	void Add(const UWorld* World, FDebugDrawRecord&& Record)
	{
		if (!World)
		{
			return;
		}
		BindWorldEvents();
		if (!Record.bPersistent && Record.LifeTime > 0.0f)
		{
			// Expiry is in world time: drawn at 10 with a LifeTime of 2, the record expires at 12.
			Record.ExpireTime = World->GetTimeSeconds() + Record.LifeTime;
		}
		FindOrAdd(World).Add(std::move(Record));
	}

	// Returns a copy, so the caller's array is unaffected by later ticks. Expiry is not tested
	// here; a timed draw stays listed until a removal pass drops it.
	TArray<FDebugDrawRecord> GetAll(const UWorld* World) const
	{
		for (const FWorldDraws& Entry : Worlds)
		{
			if (Entry.World == World)
			{
				return Entry.Draws;
			}
		}
		return TArray<FDebugDrawRecord>();
	}

	// Sorts each record into one kind, testing persistent first, then timed, then one-frame, and
	// removes the kinds whose flag is set. RemoveAll keeps the survivors in drawing order.
	void RemoveIf(const UWorld* World, bool bPersistentToo, bool bTimedToo, bool bOneFrameToo)
	{
		for (FWorldDraws& Entry : Worlds)
		{
			if (Entry.World != World)
			{
				continue;
			}
			const double Now = World->GetTimeSeconds();
			Entry.Draws.RemoveAll([&](const FDebugDrawRecord& Record)
			{
				if (Record.bPersistent)
				{
					return bPersistentToo;
				}
				if (Record.LifeTime > 0.0f)
				{
					// Expired draws go whatever the flags say, so flushing persistent lines also
					// drops timed draws that have run out.
					return bTimedToo || Record.ExpireTime <= Now;
				}
				return bOneFrameToo;
			});
		}
	}

	// Removes the whole entry, pointer included. The pointer is only a key and owns nothing; if it
	// outlived its world, a later world at the same address would inherit the old draws.
	void Forget(const UWorld* World)
	{
		Worlds.RemoveAll([World](const FWorldDraws& Entry) { return Entry.World == World; });
	}

private:
	struct FWorldDraws
	{
		const UWorld* World = nullptr;
		TArray<FDebugDrawRecord> Draws;
	};

	// The returned reference points into an element of Worlds, so use it before anything adds or
	// removes an entry.
	TArray<FDebugDrawRecord>& FindOrAdd(const UWorld* World)
	{
		for (FWorldDraws& Entry : Worlds)
		{
			if (Entry.World == World)
			{
				return Entry.Draws;
			}
		}
		FWorldDraws& Entry = Worlds.AddDefaulted_GetRef();
		Entry.World = World;
		return Entry.Draws;
	}

	void BindWorldEvents()
	{
		// The delegates are shared by all worlds, so one binding is enough; the World argument
		// picks the entry. Binding again would repeat the removal on each event.
		if (bBound)
		{
			return;
		}
		bBound = true;
		// A new frame ends one-frame draws and those whose time ran out.
		FWorldDelegates::OnWorldTickStart.AddLambda([this](UWorld* World, ELevelTick, float)
		{
			RemoveIf(World, false, false, true);
		});
		FWorldDelegates::OnWorldCleanup.AddLambda([this](UWorld* World, bool, bool)
		{
			Forget(World);
		});
	}

	TArray<FWorldDraws> Worlds;
	bool bBound = false;
};

// End starts equal to Start, so shapes with only a centre still have a defined end; DrawDebugLine
// overwrites it. Extent, Rotation, Radius and HalfHeight keep their defaults until the caller sets
// them.
FDebugDrawRecord MakeRecord(EDebugDrawShape Shape, const FVector& Start, const FColor& Color, bool bPersistent, float LifeTime, uint8 DepthPriority, float Thickness)
{
	FDebugDrawRecord Record;
	Record.Shape = Shape;
	Record.Start = Start;
	Record.End = Start;
	Record.Color = Color;
	Record.bPersistent = bPersistent;
	Record.LifeTime = LifeTime;
	Record.DepthPriority = DepthPriority;
	Record.Thickness = Thickness;
	return Record;
}
}

void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	using namespace DrawDebugHelpersPrivate;
	FDebugDrawRecord Record = MakeRecord(EDebugDrawShape::Line, LineStart, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Record.End = LineEnd;
	FDebugDrawStore::Get().Add(InWorld, std::move(Record));
}

void DrawDebugPoint(const UWorld* InWorld, FVector const& Position, float Size, FColor const& PointColor, bool bPersistentLines, float LifeTime, uint8 DepthPriority)
{
	using namespace DrawDebugHelpersPrivate;
	FDebugDrawRecord Record = MakeRecord(EDebugDrawShape::Point, Position, PointColor, bPersistentLines, LifeTime, DepthPriority, 0.0f);
	// A point has no thickness; its size travels in Radius.
	Record.Radius = Size;
	FDebugDrawStore::Get().Add(InWorld, std::move(Record));
}

void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	DrawDebugBox(InWorld, Center, Extent, FQuat::Identity, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
}

void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, const FQuat& Rotation, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	using namespace DrawDebugHelpersPrivate;
	FDebugDrawRecord Record = MakeRecord(EDebugDrawShape::Box, Center, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Record.Extent = Extent;
	Record.Rotation = Rotation;
	FDebugDrawStore::Get().Add(InWorld, std::move(Record));
}

// The segment count is ignored because the record describes an exact sphere, not a mesh of lines.
void DrawDebugSphere(const UWorld* InWorld, FVector const& Center, float Radius, int32 /*Segments*/, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	using namespace DrawDebugHelpersPrivate;
	FDebugDrawRecord Record = MakeRecord(EDebugDrawShape::Sphere, Center, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Record.Radius = Radius;
	FDebugDrawStore::Get().Add(InWorld, std::move(Record));
}

void DrawDebugCapsule(const UWorld* InWorld, FVector const& Center, float HalfHeight, float Radius, const FQuat& Rotation, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	using namespace DrawDebugHelpersPrivate;
	FDebugDrawRecord Record = MakeRecord(EDebugDrawShape::Capsule, Center, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Record.Radius = Radius;
	Record.HalfHeight = HalfHeight;
	Record.Rotation = Rotation;
	FDebugDrawStore::Get().Add(InWorld, std::move(Record));
}

void FlushPersistentDebugLines(const UWorld* InWorld)
{
	DrawDebugHelpersPrivate::FDebugDrawStore::Get().RemoveIf(InWorld, true, false, false);
}

TArray<FDebugDrawRecord> GetRecordedDebugDraws(const UWorld* InWorld)
{
	return DrawDebugHelpersPrivate::FDebugDrawStore::Get().GetAll(InWorld);
}

void ClearRecordedDebugDraws(const UWorld* InWorld)
{
	// Unlike a flush, this drops timed and one-frame draws too.
	DrawDebugHelpersPrivate::FDebugDrawStore::Get().Forget(InWorld);
}
