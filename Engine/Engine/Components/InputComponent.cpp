// Input bindings of one object and the delegates they call.

#include "Components/InputComponent.h"

namespace InputComponentPrivate
{
// Handles number action bindings across all components, so one can be removed by its handle.
int32 GNextActionBindingHandle = 0;
}

// ---- Unified delegates ----

bool FInputActionUnifiedDelegate::IsBound() const
{
	// The tag picks which of the three delegates is asked. The delegate then answers for itself,
	// so a binding whose object has been destroyed reports false although its tag is still set.
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		return FuncDelegate.IsBound();
	case EBoundDelegate::DelegateWithKey:
		return FuncDelegateWithKey.IsBound();
	case EBoundDelegate::DynamicDelegate:
		return FuncDynDelegate.IsBound();
	default:
		return false;
	}
}

bool FInputActionUnifiedDelegate::IsBoundToObject(const void* Object) const
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		return FuncDelegate.IsBoundToObject(Object);
	case EBoundDelegate::DelegateWithKey:
		return FuncDelegateWithKey.IsBoundToObject(Object);
	case EBoundDelegate::DynamicDelegate:
		// IsBound comes first because an empty dynamic delegate has a null object and would
		// otherwise match a null Object.
		return FuncDynDelegate.IsBound() && FuncDynDelegate.GetUObject() == Object;
	default:
		return false;
	}
}

void FInputActionUnifiedDelegate::BindDelegate(UObject* Object, const FName FuncName)
{
	// Clearing first drops a native delegate bound earlier, so the tag and the one delegate that
	// is set agree.
	Unbind();
	BoundDelegateType = EBoundDelegate::DynamicDelegate;
	// The function is found by name through reflection, so FuncName has to name a UFUNCTION of
	// Object.
	FuncDynDelegate.BindUFunction(Object, FuncName);
}

void FInputActionUnifiedDelegate::Execute(const FKey Key) const
{
	// With nothing bound, or with the target object gone, this does nothing, so a caller need not
	// test IsBound first. The key reaches only the last two kinds.
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		FuncDelegate.ExecuteIfBound();
		break;
	case EBoundDelegate::DelegateWithKey:
		FuncDelegateWithKey.ExecuteIfBound(Key);
		break;
	case EBoundDelegate::DynamicDelegate:
		FuncDynDelegate.ExecuteIfBound(Key);
		break;
	default:
		break;
	}
}

void FInputActionUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncDelegateWithKey.Unbind();
	FuncDynDelegate.Unbind();
	// IsBound and Execute go by this tag, so it has to be reset together with the delegates.
	BoundDelegateType = EBoundDelegate::Unbound;
}

bool FInputAxisUnifiedDelegate::IsBound() const
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		return FuncDelegate.IsBound();
	case EBoundDelegate::DynamicDelegate:
		return FuncDynDelegate.IsBound();
	default:
		return false;
	}
}

bool FInputAxisUnifiedDelegate::IsBoundToObject(const void* Object) const
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		return FuncDelegate.IsBoundToObject(Object);
	case EBoundDelegate::DynamicDelegate:
		// As for actions, the IsBound test keeps an empty delegate from matching a null Object.
		return FuncDynDelegate.IsBound() && FuncDynDelegate.GetUObject() == Object;
	default:
		return false;
	}
}

void FInputAxisUnifiedDelegate::BindDelegate(UObject* Object, const FName FuncName)
{
	Unbind();
	BoundDelegateType = EBoundDelegate::DynamicDelegate;
	FuncDynDelegate.BindUFunction(Object, FuncName);
}

// Calls the one handler the tag names with AxisValue; an axis bound without a handler falls
// through to the default and does nothing.
void FInputAxisUnifiedDelegate::Execute(const float AxisValue) const
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		FuncDelegate.ExecuteIfBound(AxisValue);
		break;
	case EBoundDelegate::DynamicDelegate:
		FuncDynDelegate.ExecuteIfBound(AxisValue);
		break;
	default:
		break;
	}
}

void FInputAxisUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncDynDelegate.Unbind();
	BoundDelegateType = EBoundDelegate::Unbound;
}

// ---- Bindings ----

FInputActionBinding::FInputActionBinding()
	: Handle(++InputComponentPrivate::GNextActionBindingHandle)
{
}

// The counter is incremented before use, so the first binding made gets handle 1. Copying or
// moving a binding keeps its handle, and operator== therefore treats the copy as the same binding.
FInputActionBinding::FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent)
	: KeyEvent(InKeyEvent)
	, ActionName(InActionName)
	, Handle(++InputComponentPrivate::GNextActionBindingHandle)
{
}

// ---- UInputComponent ----

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bBlockInput(false)
{
	// The component has no initialization step, so the engine need not call InitializeComponent on
	// it.
	bWantsInitializeComponent = false;
}

FInputActionBinding& UInputComponent::BindAction(const FName ActionName, const EInputEvent KeyEvent, const FInputActionUnifiedDelegate& Delegate)
{
	FInputActionBinding AB(ActionName, KeyEvent);
	AB.ActionDelegate = Delegate;
	return AddActionBinding(MoveTemp(AB));
}

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
	// Only pressed and released can pair; a binding for another event, such as IE_Repeat, is added
	// with bPaired still false.
	if (Binding.KeyEvent == IE_Pressed || Binding.KeyEvent == IE_Released)
	{
		const EInputEvent PairedEvent = Binding.KeyEvent == IE_Pressed ? IE_Released : IE_Pressed;
		for (const TSharedPtr<FInputActionBinding>& Existing : ActionBindings)
		{
			if (Existing->GetActionName() == Binding.GetActionName() && Existing->KeyEvent == PairedEvent)
			{
				// The loop goes on after a match so that every partner is marked: with Jump
				// pressed bound twice, adding Jump released sets bPaired on all three.
				Existing->bPaired = true;
				Binding.bPaired = true;
			}
		}
	}
	// The flag must be set before this move, which hands the contents of Binding to the stored
	// object. Each action binding has its own heap allocation, so the returned reference survives
	// growth of the array and ends when the binding is removed.
	ActionBindings.Add(MakeShared<FInputActionBinding>(MoveTemp(Binding)));
	return *ActionBindings.Last().Get();
}

void UInputComponent::ClearActionBindings()
{
	ActionBindings.Reset();
}

void UInputComponent::RemoveActionBinding(const int32 BindingIndex)
{
	if (!ActionBindings.IsValidIndex(BindingIndex))
	{
		return;
	}
	// This refers to the stored binding itself, so everything needed from it is read before
	// RemoveAt releases it.
	const FInputActionBinding& Removed = *ActionBindings[BindingIndex].Get();
	// Its partner is no longer paired unless another binding of the same kind remains.
	if (Removed.IsPaired())
	{
		const FName Name = Removed.GetActionName();
		const EInputEvent RemovedEvent = Removed.KeyEvent;
		int32 SameKindLeft = 0;
		// Counts the other bindings with the same name and event. With two pressed and one
		// released, removing one pressed leaves a count of 1 and the flags stay; removing the
		// second gives 0 and the released one is unpaired.
		for (int32 Index = 0; Index < ActionBindings.Num(); ++Index)
		{
			if (Index != BindingIndex && ActionBindings[Index]->GetActionName() == Name && ActionBindings[Index]->KeyEvent == RemovedEvent)
			{
				++SameKindLeft;
			}
		}
		if (SameKindLeft == 0)
		{
			for (const TSharedPtr<FInputActionBinding>& Other : ActionBindings)
			{
				if (Other->GetActionName() == Name)
				{
					Other->bPaired = false;
				}
			}
		}
	}
	ActionBindings.RemoveAt(BindingIndex);
}

void UInputComponent::RemoveActionBinding(FName ActionName, EInputEvent KeyEvent)
{
	// Removes every match, not just the first. Walking backwards keeps the indices still to be
	// visited unchanged when later entries shift down.
	for (int32 Index = ActionBindings.Num() - 1; Index >= 0; --Index)
	{
		if (ActionBindings[Index]->GetActionName() == ActionName && ActionBindings[Index]->KeyEvent == KeyEvent)
		{
			RemoveActionBinding(Index);
		}
	}
}

void UInputComponent::RemoveActionBindingForHandle(const int32 Handle)
{
	for (int32 Index = 0; Index < ActionBindings.Num(); ++Index)
	{
		if (ActionBindings[Index]->GetHandle() == Handle)
		{
			// Removal by index also updates the pairing. The array has shifted by then, so the
			// loop ends here; an unknown handle changes nothing.
			RemoveActionBinding(Index);
			return;
		}
	}
}

FInputKeyBinding& UInputComponent::BindKey(const FInputChord Chord, const EInputEvent KeyEvent, const FInputActionUnifiedDelegate& Delegate)
{
	FInputKeyBinding KB(Chord, KeyEvent);
	KB.KeyDelegate = Delegate;
	// Unlike action bindings, these are stored by value. The returned reference points into the
	// array and may dangle once another key is bound, so finish setting it up before that. The
	// axis arrays work the same way.
	KeyBindings.Add(KB);
	return KeyBindings.Last();
}

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName)
{
	AxisBindings.Add(FInputAxisBinding(AxisName));
	return AxisBindings.Last();
}

FInputAxisKeyBinding& UInputComponent::BindAxisKey(const FKey AxisKey)
{
	AxisKeyBindings.Add(FInputAxisKeyBinding(AxisKey));
	return AxisKeyBindings.Last();
}

FInputVectorAxisBinding& UInputComponent::BindVectorAxis(const FKey AxisKey)
{
	VectorAxisBindings.Add(FInputVectorAxisBinding(AxisKey));
	return VectorAxisBindings.Last();
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	// The first binding with this name answers, even if the axis is bound more than once. A bound
	// axis at rest returns 0 without the warning.
	for (const FInputAxisBinding& AxisBinding : AxisBindings)
	{
		if (AxisBinding.AxisName == AxisName)
		{
			return AxisBinding.AxisValue;
		}
	}
	UE_LOG(LogInput, Warning, TEXT("%s: axis '%s' is not bound here; its value reads as 0"), *GetName(), *AxisName.ToString());
	return 0.0f;
}

float UInputComponent::GetAxisKeyValue(const FKey AxisKey) const
{
	for (const FInputAxisKeyBinding& AxisKeyBinding : AxisKeyBindings)
	{
		if (AxisKeyBinding.AxisKey == AxisKey)
		{
			return AxisKeyBinding.AxisValue;
		}
	}
	UE_LOG(LogInput, Warning, TEXT("%s: axis key '%s' is not bound here; its value reads as 0"), *GetName(), *AxisKey.ToString());
	return 0.0f;
}

FVector UInputComponent::GetVectorAxisValue(const FKey AxisKey) const
{
	for (const FInputVectorAxisBinding& VectorAxisBinding : VectorAxisBindings)
	{
		if (VectorAxisBinding.AxisKey == AxisKey)
		{
			return VectorAxisBinding.AxisValue;
		}
	}
	UE_LOG(LogInput, Warning, TEXT("%s: vector axis '%s' is not bound here; its value reads as zero"), *GetName(), *AxisKey.ToString());
	return FVector(0.0, 0.0, 0.0);
}

// Only the stored values are reset; the bindings stay and no handler is called. Action and key
// bindings hold no value, so they are not touched.
void UInputComponent::ClearBindingValues()
{
	for (FInputAxisBinding& AxisBinding : AxisBindings)
	{
		AxisBinding.AxisValue = 0.0f;
	}
	for (FInputAxisKeyBinding& AxisKeyBinding : AxisKeyBindings)
	{
		AxisKeyBinding.AxisValue = 0.0f;
	}
	for (FInputVectorAxisBinding& VectorAxisBinding : VectorAxisBindings)
	{
		VectorAxisBinding.AxisValue = FVector(0.0, 0.0, 0.0);
	}
}

bool UInputComponent::HasBindings() const
{
	// Axes bound without a handler count too, since their values can still be read.
	return ActionBindings.Num() > 0 || AxisBindings.Num() > 0 || AxisKeyBindings.Num() > 0 || KeyBindings.Num() > 0 || VectorAxisBindings.Num() > 0;
}

void UInputComponent::InsertByPriority(TArray<TWeakObjectPtr<UInputComponent>>& InputStack, UInputComponent* InputComponent)
{
	if (!InputComponent)
	{
		return;
	}
	// Taking out an existing entry first keeps the component from being listed twice, and puts it
	// above its equals when it is pushed again.
	InputStack.RemoveAll([InputComponent](const TWeakObjectPtr<UInputComponent>& Entry) { return Entry.Get() == InputComponent; });
	for (int32 Index = InputStack.Num() - 1; Index >= 0; --Index)
	{
		UInputComponent* Existing = InputStack[Index].Get();
		if (!Existing)
		{
			// Walking from the top down makes this removal harmless to the indices still to come.
			// Dead entries below the insertion point are not reached and stay.
			InputStack.RemoveAt(Index);
		}
		else if (Existing->Priority <= InputComponent->Priority)
		{
			// Inserts just above the first live entry that does not outrank the component. With
			// priorities 0, 5, 10 and a new 5, the walk passes 10, stops at index 1 and inserts at
			// 2, giving 0, 5, new 5, 10.
			InputStack.Insert(TWeakObjectPtr<UInputComponent>(InputComponent), Index + 1);
			return;
		}
	}
	// Reached when the stack is empty or every live entry has a higher priority, so the component
	// goes to the bottom.
	InputStack.Insert(TWeakObjectPtr<UInputComponent>(InputComponent), 0);
}
