#pragma once

// FLatentActionInfo names where a latent action resumes; FLatentActionManager holds the actions
// in progress per object and updates them each frame (the world owns one).

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "LatentActionManager.generated.h"

class FPendingLatentAction;
class UObject;

// Where a latent function resumes: CallbackTarget's ExecutionFunction, called with Linkage.
// UUID tells actions started from different call sites of one object apart.
USTRUCT(BlueprintType)
struct FLatentActionInfo
{
	GENERATED_BODY()

	FLatentActionInfo() = default;
	FLatentActionInfo(int32 InLinkage, int32 InUUID, const TCHAR* InFunctionName, UObject* InCallbackTarget)
		: Linkage(InLinkage)
		, UUID(InUUID)
		, ExecutionFunction(InFunctionName)
		, CallbackTarget(InCallbackTarget)
	{
	}

	// Passed to the execution function; INDEX_NONE triggers nothing.
	UPROPERTY()
	int32 Linkage = INDEX_NONE;

	UPROPERTY()
	int32 UUID = INDEX_NONE;

	UPROPERTY()
	FName ExecutionFunction;

	UPROPERTY()
	TObjectPtr<UObject> CallbackTarget = nullptr;
};

struct FLatentActionManager
{
	FLatentActionManager() = default;
	~FLatentActionManager();

	FLatentActionManager(const FLatentActionManager&) = delete;
	FLatentActionManager& operator=(const FLatentActionManager&) = delete;

	// Updates the actions of one object, or of every object when InObject is null; each object's
	// actions run at most once a frame. Actions of objects that are gone get NotifyObjectDestroyed
	// and are deleted. The pass over every object ends the frame.
	void ProcessLatentActions(UObject* InObject, float DeltaTime);

	// Starts a new frame: every object's actions may run again.
	void BeginFrame();

	// The first action of the given type with this UUID on the object, or null.
	template<typename TActionClass>
	TActionClass* FindExistingAction(UObject* InActionObject, int32 UUID)
	{
		return static_cast<TActionClass*>(FindExistingActionInternal(InActionObject, UUID));
	}

	// Takes ownership of NewAction, which then runs every frame until it reports done.
	void AddNewAction(UObject* InActionObject, int32 UUID, FPendingLatentAction* NewAction);

	// Aborts (NotifyActionAborted) and deletes every action of the object; during an update pass
	// this happens when the pass ends.
	void RemoveActionsForObject(TWeakObjectPtr<UObject> InObject);

	int32 GetNumActionsForObject(TWeakObjectPtr<UObject> InObject);

private:
	struct FActionEntry
	{
		int32 UUID = INDEX_NONE;
		FPendingLatentAction* Action = nullptr;
	};

	struct FObjectActions
	{
		// The object (weakly): the map key alone cannot tell a dead object from a live one.
		FWeakObjectPtr Object;
		TArray<FActionEntry> ActionList;
		bool bProcessedThisFrame = false;
	};

	FPendingLatentAction* FindExistingActionInternal(UObject* InActionObject, int32 UUID);
	// One object's update: every action present when it starts, then the links they trigger.
	void TickLatentActionForObject(float DeltaTime, FObjectActions& ObjectActions, UObject* InObject);
	void FlushActionsToRemove();
	static void DeleteActions(TArray<FActionEntry>& Actions, bool bObjectDestroyed);

	// The object's index and serial number, which stay unique after it dies (weak pointers to
	// two dead objects compare equal, so they cannot be the key themselves).
	static uint64 KeyOf(const FWeakObjectPtr& Object);

	TMap<uint64, TSharedPtr<FObjectActions>> ObjectToActionListMap;
	TArray<uint64> ActionsToRemove;
	int32 ProcessingDepth = 0;
};
