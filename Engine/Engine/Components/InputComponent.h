#pragma once

// UInputComponent: the bindings of one object (pawn, controller, level script, any actor with
// input enabled) from action names, keys and axis names to its functions. The player controller
// stacks these components; UPlayerInput::ProcessInputStack walks the stack from the top.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Math/Vector.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"

#include "InputComponent.generated.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputActionHandlerWithKeySignature, FKey);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);
DECLARE_DELEGATE_OneParam(FInputVectorAxisHandlerSignature, FVector);

DECLARE_DYNAMIC_DELEGATE_OneParam(FInputActionHandlerDynamicSignature, FKey, Key);
DECLARE_DYNAMIC_DELEGATE_OneParam(FInputAxisHandlerDynamicSignature, float, AxisValue);

// What an action or key binding calls: a function without parameters, one taking the key, or a
// dynamic (by name) binding.
struct FInputActionUnifiedDelegate
{
	FInputActionUnifiedDelegate() = default;
	FInputActionUnifiedDelegate(const FInputActionHandlerSignature& D) : FuncDelegate(D), BoundDelegateType(EBoundDelegate::Delegate) {}
	FInputActionUnifiedDelegate(const FInputActionHandlerWithKeySignature& D) : FuncDelegateWithKey(D), BoundDelegateType(EBoundDelegate::DelegateWithKey) {}
	FInputActionUnifiedDelegate(const FInputActionHandlerDynamicSignature& D) : FuncDynDelegate(D), BoundDelegateType(EBoundDelegate::DynamicDelegate) {}

	bool IsBound() const;
	bool IsBoundToObject(const void* Object) const;

	template<class UserClass>
	void BindDelegate(UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type Func)
	{
		Unbind();
		BoundDelegateType = EBoundDelegate::Delegate;
		FuncDelegate.BindUObject(Object, Func);
	}

	template<class UserClass>
	void BindDelegate(UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(FKey)>::Type Func)
	{
		Unbind();
		BoundDelegateType = EBoundDelegate::DelegateWithKey;
		FuncDelegateWithKey.BindUObject(Object, Func);
	}

	// A method with its own parameters, given as payload values when binding.
	template<class DelegateType, class UserClass, typename... VarTypes>
	void BindDelegate(UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, typename DelegateType::TFuncType>::Type Func, VarTypes... Vars)
	{
		Unbind();
		BoundDelegateType = EBoundDelegate::Delegate;
		FuncDelegate.BindUObject(Object, Func, Vars...);
	}

	void BindDelegate(UObject* Object, const FName FuncName);

	// Without a parameter-taking binding the key is ignored.
	void Execute(const FKey Key) const;
	void Unbind();

	const FInputActionHandlerSignature& GetDelegateForManualSet() const { return FuncDelegate; }
	const FInputActionHandlerWithKeySignature& GetDelegateWithKeyForManualSet() const { return FuncDelegateWithKey; }
	const FInputActionHandlerDynamicSignature& GetDynamicDelegate() const { return FuncDynDelegate; }

private:
	enum class EBoundDelegate : uint8
	{
		Unbound,
		Delegate,
		DelegateWithKey,
		DynamicDelegate,
	};

	FInputActionHandlerSignature FuncDelegate;
	FInputActionHandlerWithKeySignature FuncDelegateWithKey;
	FInputActionHandlerDynamicSignature FuncDynDelegate;
	EBoundDelegate BoundDelegateType = EBoundDelegate::Unbound;
};

// What an axis binding calls with the frame's value.
struct FInputAxisUnifiedDelegate
{
	FInputAxisUnifiedDelegate() = default;
	FInputAxisUnifiedDelegate(const FInputAxisHandlerSignature& D) : FuncDelegate(D), BoundDelegateType(EBoundDelegate::Delegate) {}
	FInputAxisUnifiedDelegate(const FInputAxisHandlerDynamicSignature& D) : FuncDynDelegate(D), BoundDelegateType(EBoundDelegate::DynamicDelegate) {}

	bool IsBound() const;
	bool IsBoundToObject(const void* Object) const;

	template<class UserClass>
	void BindDelegate(UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(float)>::Type Func)
	{
		Unbind();
		BoundDelegateType = EBoundDelegate::Delegate;
		FuncDelegate.BindUObject(Object, Func);
	}

	void BindDelegate(UObject* Object, const FName FuncName);
	void Execute(const float AxisValue) const;
	void Unbind();

	FInputAxisHandlerSignature& GetDelegateForManualSet() { return FuncDelegate; }

private:
	enum class EBoundDelegate : uint8
	{
		Unbound,
		Delegate,
		DynamicDelegate,
	};

	FInputAxisHandlerSignature FuncDelegate;
	FInputAxisHandlerDynamicSignature FuncDynDelegate;
	EBoundDelegate BoundDelegateType = EBoundDelegate::Unbound;
};

// What a 2D/3D key binding calls.
struct FInputVectorAxisUnifiedDelegate
{
	bool IsBound() const { return FuncDelegate.IsBound(); }
	bool IsBoundToObject(const void* Object) const { return FuncDelegate.IsBoundToObject(Object); }

	template<class UserClass>
	void BindDelegate(UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(FVector)>::Type Func)
	{
		FuncDelegate.BindUObject(Object, Func);
	}

	void Execute(const FVector AxisValue) const { FuncDelegate.ExecuteIfBound(AxisValue); }
	void Unbind() { FuncDelegate.Unbind(); }

	FInputVectorAxisHandlerSignature& GetDelegateForManualSet() { return FuncDelegate; }

private:
	FInputVectorAxisHandlerSignature FuncDelegate;
};

// What every binding has: whether it takes the input from components lower in the stack, and
// whether it still runs while the game is paused.
struct FInputBinding
{
	FInputBinding()
		: bConsumeInput(true)
		, bExecuteWhenPaused(false)
	{
	}

	uint8 bConsumeInput : 1;
	uint8 bExecuteWhenPaused : 1;
};

// An action name and the event (pressed, released, ...) of its keys that calls the delegate.
struct FInputActionBinding : public FInputBinding
{
	FInputActionBinding();
	FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent);

	FName GetActionName() const { return ActionName; }
	bool IsPaired() const { return bPaired; }
	int32 GetHandle() const { return Handle; }

	bool operator==(const FInputActionBinding& Other) const { return Handle == Other.Handle; }

	TEnumAsByte<EInputEvent> KeyEvent = IE_Pressed;
	FInputActionUnifiedDelegate ActionDelegate;

private:
	friend class UInputComponent;

	FName ActionName;
	// Pressed and released of the same action bound in one component.
	bool bPaired = false;
	int32 Handle = 0;
};

// A key (with modifiers) bound directly, without an action mapping.
struct FInputKeyBinding : public FInputBinding
{
	FInputKeyBinding() = default;
	FInputKeyBinding(const FInputChord InChord, const EInputEvent InKeyEvent)
		: Chord(InChord)
		, KeyEvent(InKeyEvent)
	{
	}

	FInputChord Chord;
	TEnumAsByte<EInputEvent> KeyEvent = IE_Pressed;
	FInputActionUnifiedDelegate KeyDelegate;
};

// An axis name, called every frame with the summed value of its mapped keys.
struct FInputAxisBinding : public FInputBinding
{
	FInputAxisBinding() = default;
	explicit FInputAxisBinding(const FName InAxisName)
		: AxisName(InAxisName)
	{
	}

	FName AxisName;
	FInputAxisUnifiedDelegate AxisDelegate;
	// The value of the last processing frame.
	float AxisValue = 0.0f;
};

// One analog key bound directly.
struct FInputAxisKeyBinding : public FInputBinding
{
	FInputAxisKeyBinding() = default;
	explicit FInputAxisKeyBinding(const FKey InAxisKey)
		: AxisKey(InAxisKey)
	{
	}

	float AxisValue = 0.0f;
	FKey AxisKey;
	FInputAxisUnifiedDelegate AxisDelegate;
};

// A 2D or 3D key (Gamepad_Left2D, Mouse2D) bound directly.
struct FInputVectorAxisBinding : public FInputBinding
{
	FInputVectorAxisBinding() = default;
	explicit FInputVectorAxisBinding(const FKey InAxisKey)
		: AxisKey(InAxisKey)
	{
	}

	FVector AxisValue = FVector(0.0, 0.0, 0.0);
	FKey AxisKey;
	FInputVectorAxisUnifiedDelegate AxisDelegate;
};

UCLASS(Transient, Config = Input)
class UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Actions ----

	template<class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type Func)
	{
		FInputActionBinding AB(ActionName, KeyEvent);
		AB.ActionDelegate.BindDelegate(Object, Func);
		return AddActionBinding(MoveTemp(AB));
	}

	template<class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(FKey)>::Type Func)
	{
		FInputActionBinding AB(ActionName, KeyEvent);
		AB.ActionDelegate.BindDelegate(Object, Func);
		return AddActionBinding(MoveTemp(AB));
	}

	// BindAction<FMyDelegate>(Name, IE_Pressed, this, &AMyPawn::Crouch, true): the method takes the payload.
	template<class DelegateType, class UserClass, typename... VarTypes>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, typename DelegateType::TFuncType>::Type Func, VarTypes... Vars)
	{
		FInputActionBinding AB(ActionName, KeyEvent);
		AB.ActionDelegate.template BindDelegate<DelegateType>(Object, Func, Vars...);
		return AddActionBinding(MoveTemp(AB));
	}

	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, const FInputActionUnifiedDelegate& Delegate);

	// Adds a binding; binding pressed and released of one action in this component pairs them.
	FInputActionBinding& AddActionBinding(FInputActionBinding Binding);
	void ClearActionBindings();
	FInputActionBinding& GetActionBinding(const int32 BindingIndex) const { return *ActionBindings[BindingIndex].Get(); }
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	void RemoveActionBinding(const int32 BindingIndex);
	void RemoveActionBinding(FName ActionName, EInputEvent KeyEvent);
	void RemoveActionBindingForHandle(const int32 Handle);

	// ---- Keys ----

	template<class UserClass>
	FInputKeyBinding& BindKey(const FInputChord Chord, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type Func)
	{
		FInputKeyBinding KB(Chord, KeyEvent);
		KB.KeyDelegate.BindDelegate(Object, Func);
		KeyBindings.Add(KB);
		return KeyBindings.Last();
	}

	template<class UserClass>
	FInputKeyBinding& BindKey(const FInputChord Chord, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(FKey)>::Type Func)
	{
		FInputKeyBinding KB(Chord, KeyEvent);
		KB.KeyDelegate.BindDelegate(Object, Func);
		KeyBindings.Add(KB);
		return KeyBindings.Last();
	}

	template<class UserClass>
	FInputKeyBinding& BindKey(const FKey Key, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type Func)
	{
		return BindKey(FInputChord(Key, false, false, false, false), KeyEvent, Object, Func);
	}

	template<class UserClass>
	FInputKeyBinding& BindKey(const FKey Key, const EInputEvent KeyEvent, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(FKey)>::Type Func)
	{
		return BindKey(FInputChord(Key, false, false, false, false), KeyEvent, Object, Func);
	}

	FInputKeyBinding& BindKey(const FInputChord Chord, const EInputEvent KeyEvent, const FInputActionUnifiedDelegate& Delegate);

	// ---- Axes ----

	template<class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(float)>::Type Func)
	{
		FInputAxisBinding AB(AxisName);
		AB.AxisDelegate.BindDelegate(Object, Func);
		AxisBindings.Add(AB);
		return AxisBindings.Last();
	}

	// An axis without a handler; its value is read with GetAxisValue.
	FInputAxisBinding& BindAxis(const FName AxisName);

	template<class UserClass>
	FInputAxisKeyBinding& BindAxisKey(const FKey AxisKey, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(float)>::Type Func)
	{
		FInputAxisKeyBinding AB(AxisKey);
		AB.AxisDelegate.BindDelegate(Object, Func);
		AxisKeyBindings.Add(AB);
		return AxisKeyBindings.Last();
	}

	FInputAxisKeyBinding& BindAxisKey(const FKey AxisKey);

	template<class UserClass>
	FInputVectorAxisBinding& BindVectorAxis(const FKey AxisKey, UserClass* Object, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(FVector)>::Type Func)
	{
		FInputVectorAxisBinding AB(AxisKey);
		AB.AxisDelegate.BindDelegate(Object, Func);
		VectorAxisBindings.Add(AB);
		return VectorAxisBindings.Last();
	}

	FInputVectorAxisBinding& BindVectorAxis(const FKey AxisKey);

	// The last processing frame's value of an axis bound here (0 with a warning when not bound).
	float GetAxisValue(const FName AxisName) const;
	float GetAxisKeyValue(const FKey AxisKey) const;
	FVector GetVectorAxisValue(const FKey AxisKey) const;

	// Zeroes every axis value (a component that stops receiving input keeps no stale values).
	void ClearBindingValues();
	bool HasBindings() const;

	// Puts a component on a controller's stack of pushed components: above every component of
	// lower or equal priority, below those of higher priority (the topmost is last). Dead entries
	// met on the way are dropped; a component already on the stack moves.
	static void InsertByPriority(TArray<TWeakObjectPtr<UInputComponent>>& InputStack, UInputComponent* InputComponent);

	TArray<FInputKeyBinding> KeyBindings;
	TArray<FInputAxisBinding> AxisBindings;
	TArray<FInputAxisKeyBinding> AxisKeyBindings;
	TArray<FInputVectorAxisBinding> VectorAxisBindings;

	// Higher priority components sit higher in the stack and see input first.
	int32 Priority = 0;

	// Nothing below this component in the stack gets input.
	uint8 bBlockInput : 1;

private:
	TArray<TSharedPtr<FInputActionBinding>> ActionBindings;
};
