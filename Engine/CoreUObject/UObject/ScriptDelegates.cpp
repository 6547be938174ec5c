/*
 * Implements delegates that bind an object and a function name, singly or as a list. The object is
 * held weakly, so a binding can go dead without being removed, and each use checks it again. Calls
 * made here look the function up by name and go through ProcessEvent; an optional invoker travels
 * with the binding for direct calls. The multicast list drops dead entries when something is
 * added, and copies take only the entries still bound.
 */
#include "UObject/ScriptDelegates.h"

#include "Logging/LogMacros.h"

#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogScriptDelegates, Log, All);

namespace ScriptDelegatePrivate
{
// Reduces the text of a member pointer to the bare function name: "&UFoo::OnHit" gives OnHit,
// because Name moves past the last "::". Text without "::" only loses leading ampersands, spaces
// and tabs.
FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
	const TCHAR* Name = InMacroFunctionName;
	for (const TCHAR* Cursor = InMacroFunctionName; *Cursor; ++Cursor)
	{
		if (Cursor[0] == ':' && Cursor[1] == ':')
		{
			Name = Cursor + 2;
		}
	}
	while (*Name == '&' || *Name == ' ' || *Name == '\t')
	{
		++Name;
	}
	return FName(Name);
}
}

// ---- FScriptDelegate ----

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	// With no invoker, the binding depends on the object having a reflected function of this name.
	BindWithInvoker(InObject, InFunctionName, nullptr);
}

void FScriptDelegate::BindWithInvoker(UObject* InObject, const FName& InFunctionName, std::shared_ptr<const ScriptDelegatePrivate::IInvoker> InInvoker)
{
	Object = InObject;
	FunctionName = InFunctionName;
	Invoker = std::move(InInvoker);
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = NAME_None;
	Invoker.reset();
}

// Stricter than having an object and a name: without an invoker, the object's class must also have
// the function.
bool FScriptDelegate::IsBound() const
{
	if (FunctionName.IsNone())
	{
		return false;
	}
	UObject* const BoundObject = Object.Get();
	if (BoundObject == nullptr)
	{
		return false;
	}
	return Invoker != nullptr || BoundObject->FindFunction(FunctionName) != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InUserObject) const
{
	// Passing true lets an object already marked for destruction still match, so its bindings can
	// be removed during its teardown.
	return InUserObject != nullptr && !FunctionName.IsNone() && Object.Get(true) == InUserObject;
}

// True only for bindings that can no longer work. One whose object is alive but lacks the function
// is not bound, yet it is not compactable either and stays in the list.
bool FScriptDelegate::IsCompactable() const
{
	return FunctionName.IsNone() || Object.Get() == nullptr;
}

UObject* FScriptDelegate::GetUObject() const
{
	return Object.Get();
}

UObject* FScriptDelegate::GetUObjectEvenIfUnreachable() const
{
	return Object.GetEvenIfUnreachable();
}

// Returns the same function and invoker bound to another object, or an unbound delegate if the
// move is not allowed. This delegate is unchanged.
FScriptDelegate FScriptDelegate::MovedTo(UObject* InObject) const
{
	FScriptDelegate Moved;
	const UObject* const BoundObject = Object.GetEvenIfUnreachable();
	// The direct caller casts to the bound object's class: only an object of it may take the binding.
	if (InObject != nullptr && BoundObject != nullptr && !FunctionName.IsNone() && InObject->IsA(BoundObject->GetClass()))
	{
		Moved.BindWithInvoker(InObject, FunctionName, Invoker);
	}
	return Moved;
}

// Does not use the invoker. Parameters must point to a block laid out for the bound function, as
// it is handed on unchecked. An unbound delegate or a missing function logs a warning and leaves
// the block untouched.
void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	UObject* const BoundObject = Object.Get();
	if (BoundObject == nullptr || FunctionName.IsNone())
	{
		UE_LOG(LogScriptDelegates, Warning, TEXT("Called an unbound dynamic delegate (%s)"), *FunctionName.ToString());
		return;
	}
	UFunction* const Function = BoundObject->FindFunction(FunctionName);
	if (Function == nullptr)
	{
		UE_LOG(LogScriptDelegates, Warning, TEXT("%s has no function %s for its delegate"), *BoundObject->GetName(), *FunctionName.ToString());
		return;
	}
	BoundObject->ProcessEvent(Function, Parameters);
}

FString FScriptDelegate::ToString() const
{
	if (UObject* const BoundObject = Object.Get(); BoundObject != nullptr && !FunctionName.IsNone())
	{
		return BoundObject->GetPathName() + TEXT(".") + FunctionName.ToString();
	}
	return FString(TEXT("<Unbound>"));
}

// The invoker takes no part in equality. Comparing index and serial number works without the
// object being alive, and a new object that reuses the slot does not compare equal.
bool FScriptDelegate::operator==(const FScriptDelegate& Other) const
{
	return FunctionName == Other.FunctionName && Object.HasSameIndexAndSerialNumber(Other.Object);
}

// ---- FMulticastScriptDelegate ----

FMulticastScriptDelegate::FMulticastScriptDelegate(const FMulticastScriptDelegate& Other)
	: InvocationList(Other.GetInvocationList())
{
}

FMulticastScriptDelegate& FMulticastScriptDelegate::operator=(const FMulticastScriptDelegate& Other)
{
	// Without this check, assigning a list to itself would silently drop its entries that are not
	// bound.
	if (this != &Other)
	{
		const TArray<FScriptDelegate> Copy = Other.GetInvocationList();
		Clear();
		for (const FScriptDelegate& Entry : Copy)
		{
			InvocationList.Add(Entry);
		}
	}
	return *this;
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Entry : InvocationList)
	{
		if (Entry.IsBound())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	// Uses the object even if it is unreachable, so a binding to an object on its way out is still
	// found.
	return Contains(InDelegate.GetUObjectEvenIfUnreachable(), InDelegate.GetFunctionName());
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return Find(InObject, InFunctionName) != INDEX_NONE;
}

// Differs from AddUnique only in warning about a duplicate; either way the binding is held once.
void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	if (Contains(InDelegate))
	{
		UE_LOG(LogScriptDelegates, Warning, TEXT("%s is already bound to this delegate; it stays bound once"), *InDelegate.ToString());
		return;
	}
	AddUnique(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	// Unset, dead and duplicate bindings are ignored without a message.
	if (InDelegate.GetFunctionName().IsNone() || InDelegate.GetUObject() == nullptr || Contains(InDelegate))
	{
		return;
	}
	// Dead bindings go first, so the list does not grow with objects long gone.
	RemoveCompactable();
	InvocationList.Add(InDelegate);
}

// Skips the duplicate test, so the same binding may be listed, and called, more than once.
void FMulticastScriptDelegate::AddRepeated(const FScriptDelegate& InDelegate)
{
	if (InDelegate.GetFunctionName().IsNone() || InDelegate.GetUObject() == nullptr)
	{
		return;
	}
	RemoveCompactable();
	InvocationList.Add(InDelegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	Remove(InDelegate.GetUObjectEvenIfUnreachable(), InDelegate.GetFunctionName());
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	// Takes out the first match only; a binding added twice with AddRepeated needs two calls.
	const int32 Index = Find(InObject, InFunctionName);
	if (Index != INDEX_NONE)
	{
		InvocationList.RemoveAt(Index);
	}
}

// Drops every binding to the object, whatever the function name.
void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	if (InObject == nullptr)
	{
		return;
	}
	InvocationList.RemoveAll([InObject](const FScriptDelegate& Entry) { return Entry.IsBoundToObject(InObject); });
}

void FMulticastScriptDelegate::Clear()
{
	InvocationList.Empty();
}

// Returns a copy without the entries that are not bound, so its size and indices may differ from
// those of the stored list.
TArray<FScriptDelegate> FMulticastScriptDelegate::GetInvocationList() const
{
	TArray<FScriptDelegate> Result;
	for (const FScriptDelegate& Entry : InvocationList)
	{
		if (Entry.IsBound())
		{
			Result.Add(Entry);
		}
	}
	return Result;
}

// Lists each live object once, even with several bindings, and includes objects whose function
// cannot be found.
TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Result;
	for (const FScriptDelegate& Entry : InvocationList)
	{
		if (UObject* const Object = Entry.GetUObject())
		{
			Result.AddUnique(Object);
		}
	}
	return Result;
}

// Gives text such as "(PathA.OnHit, PathB.OnHit)", or "()" when nothing is bound. The flag keeps
// skipped entries from leaving a stray comma.
FString FMulticastScriptDelegate::ToString() const
{
	FString Result(TEXT("("));
	bool bFirst = true;
	for (const FScriptDelegate& Entry : InvocationList)
	{
		if (!Entry.IsBound())
		{
			continue;
		}
		if (!bFirst)
		{
			Result += TEXT(", ");
		}
		Result += Entry.ToString();
		bFirst = false;
	}
	Result += TEXT(")");
	return Result;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	// Every binding receives the same block, so a value one function writes there is visible to
	// those called after it.
	BroadcastWith([Parameters](const FScriptDelegate& Binding) { Binding.ProcessDelegate(Parameters); });
}

// Returns the index of the first match. A null object or an empty name matches nothing, so callers
// need no checks of their own.
int32 FMulticastScriptDelegate::Find(const UObject* InObject, FName InFunctionName) const
{
	if (InObject == nullptr || InFunctionName.IsNone())
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		const FScriptDelegate& Entry = InvocationList[Index];
		if (Entry.GetFunctionName() == InFunctionName && Entry.IsBoundToObject(InObject))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Const although it edits the stored list: it removes only dead bindings, which no call could
// reach. Indices obtained earlier are no longer valid afterwards.
void FMulticastScriptDelegate::RemoveCompactable() const
{
	InvocationList.RemoveAll([](const FScriptDelegate& Entry) { return Entry.IsCompactable(); });
}
