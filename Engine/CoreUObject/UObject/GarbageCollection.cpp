/*
 * Performs a full mark-and-free collection in one call. CollectGarbage notifies listeners, then
 * CollectGarbageLocked takes GCLock exclusively, lets FGarbageCollector mark what the roots reach,
 * and destroys and frees the rest before the closing notification. FGCScopeGuard holds the same
 * lock shared, so a collection waits until the guards are gone. FGCObject instances add and remove
 * themselves in a list with its own mutex, which the mark phase reads for extra references.
 */
#include "UObject/GarbageCollection.h"

#include "UObject/CoreUObjectDelegates.h"

#include "HAL/PlatformProcess.h"
#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/GCObject.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectArray.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace GarbageCollectionPrivate
{
std::shared_mutex& GCLock()
{
	static std::shared_mutex Lock;
	return Lock;
}

std::atomic<bool> GIsCollecting{false};
std::atomic<int32> GLastFreed{0};

std::mutex& ReferencerMutex()
{
	static std::mutex Mutex;
	return Mutex;
}

// A function-local static, so an FGCObject with static storage can register before main, whatever
// the initialization order.
std::vector<FGCObject*>& Referencers()
{
	static std::vector<FGCObject*> List;
	return List;
}
}

struct FGarbageCollector final : public FReferenceCollector, public FPropertyReferenceVisitor
{
	// Objects marked but not yet searched for references. An explicit stack is used instead of
	// recursion, so a long chain of objects cannot exhaust the call stack.
	std::vector<UObject*> Pending;

	static bool IsKeptWhenGarbage(const FUObjectItem* Item) { return Item->IsRootSet(); }

	void Mark(UObject* Object)
	{
		if (!Object)
		{
			return;
		}
		FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(Object);
		if (!Item || Item->HasAnyFlags(EInternalObjectFlags::ReachabilityFlag))
		{
			return;
		}
		// Set before the push, so an object enters Pending at most once per run and reference
		// cycles come to an end.
		Item->SetFlags(EInternalObjectFlags::ReachabilityFlag);
		Pending.push_back(Object);
	}

	// A strong reference: keeps its object, unless the object is garbage, then it is nulled.
	void Reference(UObject*& Object, bool bReadOnly)
	{
		if (!Object)
		{
			return;
		}
		FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(Object);
		if (!Item)
		{
			return;
		}
		// A garbage object in the root set still counts as live. Otherwise a writable reference is
		// cleared, while a read-only one cannot be, so its target is marked and stays alive
		// instead of leaving a dangling pointer.
		if (Item->IsGarbage() && !IsKeptWhenGarbage(Item))
		{
			if (!bReadOnly)
			{
				Object = nullptr;
				return;
			}
		}
		Mark(Object);
	}

	void HandleObjectReference(UObject*& Object, const UObject*, const FProperty*) override { Reference(Object, false); }
	void MarkOnly(UObject* Object, const UObject*) override { Reference(Object, true); }
	void VisitObject(UObject*& Object, const FProperty*, bool bReadOnly) override { Reference(Object, bReadOnly); }

	void ProcessObject(UObject* Object)
	{
		// Class and outer are marked without the garbage test, because the object keeps pointing
		// at both and neither pointer is cleared here.
		Mark(reinterpret_cast<UObject*>(Object->GetClass()));
		Mark(Object->GetOuter());
		UClass* Class = Object->GetClass();
		if (Class && Class->HasObjectReferences())
		{
			for (FProperty* Property : Class->GetReferenceProperties())
			{
				Property->VisitReferences_InContainer(Object, *this);
			}
		}
		if (Class && Class->ClassAddReferencedObjects)
		{
			Class->ClassAddReferencedObjects(Object, *this);
		}
		// An object owned by a live outer lives too (packages only group, they do not own).
		if (!Object->IsA(UPackage::StaticClass()))
		{
			for (const UObjectBase* Inner = FObjectSystemInternals::FirstInner(Object); Inner; Inner = FObjectSystemInternals::NextSibling(Inner))
			{
				const FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(Inner);
				// Ownership alone does not save an inner object marked as garbage, unless it is in
				// the root set.
				if (Item && (!Item->IsGarbage() || IsKeptWhenGarbage(Item)))
				{
					Mark(const_cast<UObject*>(static_cast<const UObject*>(Inner)));
				}
			}
		}
	}

	void Run(EObjectFlags KeepFlags)
	{
		const int32 Num = GUObjectArray.GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			if (FUObjectItem* Item = GUObjectArray.IndexToObject(Index))
			{
				// Marks left from the previous run must go first, or Mark would skip those objects
				// and never search their references.
				Item->ClearFlags(EInternalObjectFlags::ReachabilityFlag);
			}
		}
		for (int32 Index = 0; Index < Num; ++Index)
		{
			FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			if (!Item || !Item->Object)
			{
				continue;
			}
			UObject* Object = static_cast<UObject*>(Item->Object);
			// Rooted, native and still-constructing objects are roots even when garbage. Class
			// default objects and those matching KeepFlags are roots only when not garbage.
			// RF_NoFlags adds no roots of its own.
			const bool bRoot = Item->IsRootSet() || Item->HasAnyFlags(EInternalObjectFlags::Native | EInternalObjectFlags::PendingConstruction) ||
				(!Item->IsGarbage() && (Object->HasAnyFlags(RF_ClassDefaultObject) || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags))));
			if (bRoot)
			{
				Mark(Object);
			}
		}
		{
			// Held while each referencer reports. The mutex is not recursive, so
			// AddReferencedObjects must not create, copy or destroy an FGCObject.
			std::lock_guard<std::mutex> Lock(GarbageCollectionPrivate::ReferencerMutex());
			for (FGCObject* Referencer : GarbageCollectionPrivate::Referencers())
			{
				Referencer->AddReferencedObjects(*this);
			}
		}
		while (!Pending.empty())
		{
			UObject* Object = Pending.back();
			Pending.pop_back();
			ProcessObject(Object);
		}
	}
};

static void CollectGarbageLocked(EObjectFlags KeepFlags);

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	(void)bPerformFullPurge;
	// Listeners run outside the lock: they may still touch objects or take the GC guard.
	FCoreUObjectDelegates::GetPreGarbageCollectDelegate().Broadcast();
	CollectGarbageLocked(KeepFlags);
	FCoreUObjectDelegates::GetPostGarbageCollect().Broadcast();
}

static void CollectGarbageLocked(EObjectFlags KeepFlags)
{
	// Waits for every FGCScopeGuard to be released. A thread that holds one must not start a
	// collection, since it would wait for itself.
	std::unique_lock<std::shared_mutex> Lock(GarbageCollectionPrivate::GCLock());
	GarbageCollectionPrivate::GIsCollecting.store(true);

	FGarbageCollector Collector;
	Collector.Run(KeepFlags);

	// Everything not marked is unreachable: weak pointers stop resolving it from here on.
	std::vector<UObject*> Unreachable;
	const int32 Num = GUObjectArray.GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item && Item->Object && !Item->HasAnyFlags(EInternalObjectFlags::ReachabilityFlag))
		{
			Item->SetFlags(EInternalObjectFlags::Unreachable);
			Unreachable.push_back(static_cast<UObject*>(Item->Object));
		}
	}
	// Runs after the loop above has flagged the whole set, so destruction code in one object
	// already sees the others as unreachable.
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalBeginDestroy();
	}
	// Objects may ask for time before they finish (e.g. work still running elsewhere).
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
	for (;;)
	{
		bool bAllReady = true;
		for (UObject* Object : Unreachable)
		{
			// Objects finished in an earlier round are skipped. The rest are asked again about
			// every millisecond, for up to ten seconds.
			if (!Object->HasAnyFlags(RF_FinishDestroyed))
			{
				if (Object->IsReadyForFinishDestroy())
				{
					Object->ConditionalFinishDestroy();
				}
				else
				{
					bAllReady = false;
				}
			}
		}
		if (bAllReady)
		{
			break;
		}
		if (std::chrono::steady_clock::now() > Deadline)
		{
			UE_LOG(LogGarbage, Warning, TEXT("Some objects were still not ready to finish destroying; finishing them anyway"));
			for (UObject* Object : Unreachable)
			{
				Object->ConditionalFinishDestroy();
			}
			break;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	// Instances before reflection objects: freeing an object reads its class.
	for (int32 Pass = 0; Pass < 2; ++Pass)
	{
		// Taken by reference so that a freed slot becomes null and the second pass skips it. Of
		// five objects with two UField instances, pass 0 frees three and pass 1 the other two; the
		// vector keeps its size, so five is the count stored below.
		for (UObject*& Object : Unreachable)
		{
			if (Object && (Pass == 1 || !Object->IsA(UField::StaticClass())))
			{
				FObjectSystemInternals::DestroyAndFree(Object);
				Object = nullptr;
			}
		}
	}
	GarbageCollectionPrivate::GLastFreed.store(int32(Unreachable.size()));
	GarbageCollectionPrivate::GIsCollecting.store(false);
	UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), int32(Unreachable.size()));
}

bool TryCollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	std::unique_lock<std::shared_mutex> Probe(GarbageCollectionPrivate::GCLock(), std::try_to_lock);
	if (!Probe.owns_lock())
	{
		return false;
	}
	// CollectGarbage locks the same mutex, which is not recursive, so the probe has to let go
	// first.
	Probe.unlock();
	CollectGarbage(KeepFlags, bPerformFullPurge);
	return true;
}

bool IsGarbageCollecting()
{
	return GarbageCollectionPrivate::GIsCollecting.load();
}

int32 GetNumObjectsFreedByLastGC()
{
	return GarbageCollectionPrivate::GLastFreed.load();
}

FGCScopeGuard::FGCScopeGuard()
{
	// Shared, so several threads can hold guards at once; only a collection is kept out.
	GarbageCollectionPrivate::GCLock().lock_shared();
}

FGCScopeGuard::~FGCScopeGuard()
{
	GarbageCollectionPrivate::GCLock().unlock_shared();
}

// ---- FGCObject ----

FGCObject::FGCObject()
{
	Register(this);
}

FGCObject::FGCObject(const FGCObject&)
{
	// A copy has its own address and so needs its own entry. Assignment leaves the list alone, as
	// both objects are already in it.
	Register(this);
}

FGCObject::~FGCObject()
{
	Unregister(this);
}

void FGCObject::Register(FGCObject* Object)
{
	std::lock_guard<std::mutex> Lock(GarbageCollectionPrivate::ReferencerMutex());
	GarbageCollectionPrivate::Referencers().push_back(Object);
}

void FGCObject::Unregister(FGCObject* Object)
{
	std::lock_guard<std::mutex> Lock(GarbageCollectionPrivate::ReferencerMutex());
	auto& List = GarbageCollectionPrivate::Referencers();
	for (size_t Index = 0; Index < List.size(); ++Index)
	{
		if (List[Index] == Object)
		{
			List.erase(List.begin() + std::ptrdiff_t(Index));
			// Each object is registered once, by its constructor, so the search can stop at the
			// first match.
			break;
		}
	}
}
