/*
 * Keeps a global list of tickable objects and ticks those that fit the given world. Constructors
 * add to the list and destructors take out of it, even while TickObjects is walking it. The walk
 * goes by index, so a removal during it only nulls the slot, and the outermost pass closes the
 * gaps at its end.
 */
#include "Tickable.h"

#include "Engine/World.h"

namespace TickablePrivate
{
// Registered objects in registration order. Objects that leave while the list is being ticked
// leave a null slot, closed after the pass.
struct FTickableObjects
{
	TArray<FTickableGameObject*> Objects;
	int32 TickingDepth = 0;
	bool bNeedsCompaction = false;
};

FTickableObjects& GetTickableObjects()
{
	// Never destroyed: tickable objects may be destroyed after static destruction at exit.
	static FTickableObjects* Registry = new FTickableObjects();
	return *Registry;
}
}

FTickableGameObject::FTickableGameObject()
{
	TickablePrivate::GetTickableObjects().Objects.Add(this);
}

FTickableGameObject::~FTickableGameObject()
{
	TickablePrivate::FTickableObjects& Registry = TickablePrivate::GetTickableObjects();
	const int32 Index = Registry.Objects.Find(this);
	if (Index == INDEX_NONE)
	{
		return;
	}
	if (Registry.TickingDepth > 0)
	{
		// Removing the entry now would shift the later ones down and make the running loop skip
		// one.
		Registry.Objects[Index] = nullptr;
		Registry.bNeedsCompaction = true;
	}
	else
	{
		Registry.Objects.RemoveAt(Index);
	}
}

void FTickableGameObject::TickObjects(UWorld* World, int32 /*TickType*/, bool bIsPaused, float DeltaSeconds)
{
	TickablePrivate::FTickableObjects& Registry = TickablePrivate::GetTickableObjects();
	const bool bEditorWorld = World && World->IsEditorWorld();
	++Registry.TickingDepth;
	// Objects made during the pass wait for the next frame.
	const int32 NumToTick = Registry.Objects.Num();
	for (int32 Index = 0; Index < NumToTick && Index < Registry.Objects.Num(); ++Index)
	{
		FTickableGameObject* Object = Registry.Objects[Index];
		if (!Object)
		{
			continue;
		}
		UWorld* ObjectWorld = Object->GetTickableGameObjectWorld();
		// An object without a world passes this test in each world's pass.
		if (ObjectWorld && ObjectWorld != World)
		{
			continue;
		}
		if (bEditorWorld && !Object->IsTickableInEditor())
		{
			continue;
		}
		if (bIsPaused && !Object->IsTickableWhenPaused())
		{
			continue;
		}
		const ETickableTickType TickableType = Object->GetTickableTickType();
		// IsTickable is asked only of conditional objects; the tests above apply to Always as
		// well.
		if (TickableType == ETickableTickType::Never || (TickableType == ETickableTickType::Conditional && !Object->IsTickable()))
		{
			continue;
		}
		// Object may destroy itself in this call, so it is not touched afterwards.
		Object->Tick(DeltaSeconds);
	}
	// Tick may start a nested pass. Only the outermost one compacts, as the outer loops still hold
	// indices into the list.
	if (--Registry.TickingDepth == 0 && Registry.bNeedsCompaction)
	{
		Registry.Objects.RemoveAll([](const FTickableGameObject* Object) { return Object == nullptr; });
		Registry.bNeedsCompaction = false;
	}
}

int32 FTickableGameObject::GetNumTickableObjects()
{
	int32 Count = 0;
	for (const FTickableGameObject* Object : TickablePrivate::GetTickableObjects().Objects)
	{
		// Slots emptied during a running pass are not counted.
		Count += Object ? 1 : 0;
	}
	return Count;
}
