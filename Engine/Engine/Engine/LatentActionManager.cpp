/*
 * Runs multi-frame actions for objects and calls a function on a target when an action triggers a
 * link. Each object's actions sit in a shared list under a key made from its weak pointer; an
 * update pass first advances the actions, then deletes the finished ones, and only then calls the
 * triggered functions. Those calls may re-enter the manager, so removals asked for during a pass
 * are queued and lists are held by shared pointer while in use. The outermost pass drains the
 * queue and drops empty lists. The manager owns the actions it is given and deletes them.
 */
#include "Engine/LatentActionManager.h"

#include "LatentActions.h"
#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/StructOnScope.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogLatentActions, Log, All);

namespace LatentActionManagerPrivate
{
// Calls the execution function by reflection: with the linkage when its first parameter is an
// int32, with nothing when it takes no parameters.
void CallExecutionFunction(UObject* Target, FName FunctionName, int32 Linkage)
{
	UFunction* Function = Target->FindFunction(FunctionName);
	if (!Function)
	{
		UE_LOG(LogLatentActions, Warning, TEXT("Latent action callback '%s' not found on %s"), *FunctionName.ToString(), *Target->GetPathName());
		return;
	}
	if (Function->NumParms == 0)
	{
		Target->ProcessEvent(Function, nullptr);
		return;
	}
	FIntProperty* LinkageParam = nullptr;
	// Only the first parameter that is not the return value is looked at; if it is not an int32,
	// the cast gives null and the call is refused below.
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			LinkageParam = CastField<FIntProperty>(*It);
			break;
		}
	}
	if (!LinkageParam)
	{
		UE_LOG(LogLatentActions, Warning, TEXT("Latent action callback %s.%s must take one int32 (the linkage) or nothing"), *Target->GetPathName(), *FunctionName.ToString());
		return;
	}
	// Holds an initialised parameter block for the length of the call, so parameters after the
	// first keep their initial values.
	FStructOnScope Parms(Function);
	*LinkageParam->ContainerPtrToValuePtr<int32>(Parms.GetStructMemory()) = Linkage;
	Target->ProcessEvent(Function, Parms.GetStructMemory());
}
}

FLatentActionManager::~FLatentActionManager()
{
	for (auto& Pair : ObjectToActionListMap)
	{
		if (Pair.Value)
		{
			// Actions still in progress when the manager goes are told they were aborted, not that
			// their object was destroyed.
			DeleteActions(Pair.Value->ActionList, false);
		}
	}
	ObjectToActionListMap.Empty();
}

uint64 FLatentActionManager::KeyOf(const FWeakObjectPtr& Object)
{
	// Index in the high half, serial number in the low half: index 5 with serial 7 gives
	// 0x0000000500000007. Going through uint32 first stops a negative value from spreading its
	// sign bits over the other half.
	return (uint64(uint32(Object.GetObjectIndex())) << 32) | uint64(uint32(Object.GetSerialNumber()));
}

// Ends every action in the list: each gets one notification, chosen by bObjectDestroyed, and is
// deleted right after it. The caller's list is already empty when the first notification runs.
void FLatentActionManager::DeleteActions(TArray<FActionEntry>& Actions, bool bObjectDestroyed)
{
	// Taken out first: a notification may add or remove actions.
	TArray<FActionEntry> ToDelete = MoveTemp(Actions);
	Actions.Reset();
	for (FActionEntry& Entry : ToDelete)
	{
		if (!Entry.Action)
		{
			continue;
		}
		if (bObjectDestroyed)
		{
			Entry.Action->NotifyObjectDestroyed();
		}
		else
		{
			Entry.Action->NotifyActionAborted();
		}
		delete Entry.Action;
	}
}

// Appends without looking for an equal UUID, so a caller that wants a single action per call site
// has to ask FindExistingAction first.
void FLatentActionManager::AddNewAction(UObject* InActionObject, int32 UUID, FPendingLatentAction* NewAction)
{
	if (!NewAction)
	{
		return;
	}
	if (!InActionObject)
	{
		UE_LOG(LogLatentActions, Warning, TEXT("A latent action was added without an object; it is dropped"));
		// Ownership passed with the call, so a refused action is deleted here, without a
		// notification.
		delete NewAction;
		return;
	}
	const FWeakObjectPtr Weak(InActionObject);
	TSharedPtr<FObjectActions>& Actions = ObjectToActionListMap.FindOrAdd(KeyOf(Weak));
	if (!Actions)
	{
		Actions = MakeShared<FObjectActions>();
		Actions->Object = Weak;
	}
	Actions->ActionList.Add(FActionEntry{UUID, NewAction});
}

FPendingLatentAction* FLatentActionManager::FindExistingActionInternal(UObject* InActionObject, int32 UUID)
{
	if (!InActionObject)
	{
		return nullptr;
	}
	const TSharedPtr<FObjectActions>* Actions = ObjectToActionListMap.Find(KeyOf(FWeakObjectPtr(InActionObject)));
	if (!Actions || !*Actions)
	{
		return nullptr;
	}
	for (const FActionEntry& Entry : (*Actions)->ActionList)
	{
		// Slots emptied by an update pass in progress are passed over, so a finished action is not
		// found again.
		if (Entry.UUID == UUID && Entry.Action)
		{
			return Entry.Action;
		}
	}
	return nullptr;
}

void FLatentActionManager::RemoveActionsForObject(TWeakObjectPtr<UObject> InObject)
{
	const uint64 Key = KeyOf(InObject.GetWeakPtr());
	if (ProcessingDepth > 0)
	{
		// An action's update may be running on this very list.
		ActionsToRemove.AddUnique(Key);
		return;
	}
	TSharedPtr<FObjectActions> Actions;
	// The entry leaves the map before its actions are notified; an action that a notification adds
	// for the same object lands in a new entry and survives.
	if (ObjectToActionListMap.RemoveAndCopyValue(Key, Actions) && Actions)
	{
		DeleteActions(Actions->ActionList, false);
	}
}

int32 FLatentActionManager::GetNumActionsForObject(TWeakObjectPtr<UObject> InObject)
{
	const TSharedPtr<FObjectActions>* Actions = ObjectToActionListMap.Find(KeyOf(InObject.GetWeakPtr()));
	// Asked in the middle of an update, this still counts slots of finished actions that have not
	// been compacted yet.
	return Actions && *Actions ? (*Actions)->ActionList.Num() : 0;
}

void FLatentActionManager::BeginFrame()
{
	for (auto& Pair : ObjectToActionListMap)
	{
		if (Pair.Value)
		{
			Pair.Value->bProcessedThisFrame = false;
		}
	}
}

void FLatentActionManager::FlushActionsToRemove()
{
	// Repeats until the queue stays empty, since an abort notification can queue further keys when
	// this runs inside a pass. Each batch is moved out first so the array being walked does not
	// change.
	while (ActionsToRemove.Num() > 0)
	{
		TArray<uint64> Keys = MoveTemp(ActionsToRemove);
		ActionsToRemove.Reset();
		for (const uint64 Key : Keys)
		{
			TSharedPtr<FObjectActions> Actions;
			if (ObjectToActionListMap.RemoveAndCopyValue(Key, Actions) && Actions)
			{
				DeleteActions(Actions->ActionList, false);
			}
		}
	}
}

void FLatentActionManager::TickLatentActionForObject(float DeltaTime, FObjectActions& ObjectActions, UObject* InObject)
{
	// One response serves all the actions of the object and gathers their links in update order.
	FLatentResponse Response(DeltaTime);
	// Actions added by these updates wait for the next frame.
	const int32 NumAtStart = ObjectActions.ActionList.Num();
	// The second bound covers a list that became shorter during an update.
	for (int32 Index = 0; Index < NumAtStart && Index < ObjectActions.ActionList.Num(); ++Index)
	{
		FPendingLatentAction* Action = ObjectActions.ActionList[Index].Action;
		if (!Action)
		{
			continue;
		}
		// Reset for each action; otherwise one finished action would cause the next ones to be
		// deleted too.
		Response.bRemoveAction = false;
		Action->UpdateOperation(Response);
		if (Response.bRemoveAction)
		{
			// The slot is emptied now and compacted below, so indices stay put during the pass.
			ObjectActions.ActionList[Index].Action = nullptr;
			delete Action;
		}
	}
	// Compacted before the links run, so a called function no longer finds the finished action and
	// can start a new one with the same UUID.
	ObjectActions.ActionList.RemoveAll([](const FActionEntry& Entry) { return Entry.Action == nullptr; });

	for (const FLatentResponse::FExecutionInfo& Link : Response.LinksToExecute)
	{
		if (Link.LinkID == INDEX_NONE)
		{
			continue;
		}
		// Resolved just before the call, because an earlier link may have destroyed the target.
		UObject* CallbackTarget = Link.CallbackTarget.Get();
		if (!CallbackTarget)
		{
			continue;
		}
		if (CallbackTarget != InObject)
		{
			UE_LOG(LogLatentActions, Verbose, TEXT("Latent action of %s triggers a link on another object, %s"), *InObject->GetPathName(), *CallbackTarget->GetPathName());
		}
		LatentActionManagerPrivate::CallExecutionFunction(CallbackTarget, Link.ExecutionFunction, Link.LinkID);
	}
}

void FLatentActionManager::ProcessLatentActions(UObject* InObject, float DeltaTime)
{
	FlushActionsToRemove();

	// While this is above zero, RemoveActionsForObject only queues its key.
	++ProcessingDepth;
	if (InObject)
	{
		const TSharedPtr<FObjectActions>* Found = ObjectToActionListMap.Find(KeyOf(FWeakObjectPtr(InObject)));
		if (Found && *Found && IsValid(InObject))
		{
			// Held: a callback may remove the map entry while its list is being walked.
			const TSharedPtr<FObjectActions> Actions = *Found;
			if (!Actions->bProcessedThisFrame && Actions->ActionList.Num() > 0)
			{
				// Set before the update, so a callback that processes the same object again does
				// not run its list a second time.
				Actions->bProcessedThisFrame = true;
				TickLatentActionForObject(DeltaTime, *Actions, InObject);
			}
		}
	}
	else
	{
		// Keys first: updates may add objects to the map.
		TArray<uint64> Keys;
		Keys.Reserve(ObjectToActionListMap.Num());
		for (const auto& Pair : ObjectToActionListMap)
		{
			Keys.Add(Pair.Key);
		}
		for (const uint64 Key : Keys)
		{
			// Looked up afresh for each key, since earlier updates may have changed the map and
			// pointers into it would not survive that.
			const TSharedPtr<FObjectActions>* Found = ObjectToActionListMap.Find(Key);
			if (!Found || !*Found)
			{
				continue;
			}
			const TSharedPtr<FObjectActions> Actions = *Found;
			if (UObject* Object = Actions->Object.Get())
			{
				// Skips an object that was already updated on its own since the last reset.
				if (!Actions->bProcessedThisFrame && Actions->ActionList.Num() > 0)
				{
					TickLatentActionForObject(DeltaTime, *Actions, Object);
				}
			}
			else
			{
				// The object is gone: its actions end without triggering anything.
				DeleteActions(Actions->ActionList, true);
			}
		}
	}
	--ProcessingDepth;

	// Nested calls leave the clean-up to the outermost one, which has no list left in use.
	if (ProcessingDepth == 0)
	{
		FlushActionsToRemove();
		// Keys are collected first because the map must not lose entries while it is being
		// iterated. Lists of dead objects, emptied above, go here as well.
		TArray<uint64> Empty;
		for (const auto& Pair : ObjectToActionListMap)
		{
			if (!Pair.Value || Pair.Value->ActionList.Num() == 0)
			{
				Empty.Add(Pair.Key);
			}
			else if (!InObject)
			{
				// The pass over every object ends the frame.
				Pair.Value->bProcessedThisFrame = false;
			}
		}
		for (const uint64 Key : Empty)
		{
			ObjectToActionListMap.Remove(Key);
		}
	}
}
