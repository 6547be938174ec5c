/*
 * Checks delegates across their binding kinds: static functions, lambdas, raw pointers, shared
 * pointers and garbage-collected objects. A binding may carry payload values, which are stored at
 * bind time and passed after the arguments given to Execute. The lifetime tests destroy or kill
 * the target and then expect the delegate to report itself unbound and to skip the call.
 */
#include "CoreMinimal.h"
#include "DelegateTestTypes.h"

#include <gtest/gtest.h>

// These macros declare the delegate types used below. The RetVal forms take the return type first,
// and the nine-parameter form exercises a long argument list.
DECLARE_DELEGATE_OneParam(FOnValue, int32);
DECLARE_DELEGATE_RetVal_OneParam(int32, FTransformValue, int32);
DECLARE_DELEGATE_RetVal(int32, FGetValue);
DECLARE_DELEGATE_NineParams(FNineInts, int32, int32, int32, int32, int32, int32, int32, int32, int32);

namespace DelegateTestPrivate
{
// A static binding has no object to write to, so the result goes into this global.
int32 GStaticTotal = 0;

void AddToStatic(int32 Value, int32 Scale)
{
	GStaticTotal += Value * Scale;
}

int32 AddOffset(int32 Value, int32 Offset)
{
	return Value + Offset;
}
}

TEST(Delegate, StaticAndLambdaBindingsPassPayloadAfterParameters)
{
	// Reset first because the global outlives a single run of the test, for example when tests are
	// repeated in one process.
	DelegateTestPrivate::GStaticTotal = 0;
	FOnValue OnValue;
	OnValue.BindStatic(&DelegateTestPrivate::AddToStatic, 10);
	ASSERT_TRUE(OnValue.IsBound());
	// The call argument 3 arrives as Value and the payload 10 as Scale, adding 30. Order matters:
	// the payload comes last.
	OnValue.Execute(3);
	EXPECT_EQ(DelegateTestPrivate::GStaticTotal, 30);

	FTransformValue Offset = FTransformValue::CreateStatic(&DelegateTestPrivate::AddOffset, 100);
	EXPECT_EQ(Offset.Execute(5), 105);

	FTransformValue Lambda = FTransformValue::CreateLambda([](int32 Value, FString Suffix) { return Value + Suffix.Len(); }, FString(TEXT("abc")));
	// The lambda gets 1 from the caller and "abc" from the payload: 1 + 3 = 4.
	EXPECT_EQ(Lambda.Execute(1), 4);

	int32 Sum = 0;
	FNineInts Nine;
	Nine.BindLambda([&Sum](int32 A, int32 B, int32 C, int32 D, int32 E, int32 F, int32 G, int32 H, int32 I) { Sum = A + B + C + D + E + F + G + H + I; });
	Nine.Execute(1, 2, 3, 4, 5, 6, 7, 8, 9);
	EXPECT_EQ(Sum, 45);
}

TEST(Delegate, CopiesOwnTheirLambdaStateAndKeepTheHandle)
{
	FGetValue Counter = FGetValue::CreateLambda([Count = 0]() mutable { return ++Count; });
	EXPECT_EQ(Counter.Execute(), 1);
	// Copies the lambda with its current Count of 1. From here the two counters advance
	// separately, so Copy reaches 3 while Counter next returns 2.
	FGetValue Copy = Counter;
	// A copy keeps the handle because it stands for the same binding; a newly created binding gets
	// its own.
	EXPECT_EQ(Copy.GetHandle(), Counter.GetHandle());
	EXPECT_EQ(Copy.Execute(), 2);
	EXPECT_EQ(Copy.Execute(), 3);
	EXPECT_EQ(Counter.Execute(), 2);

	FGetValue Other = FGetValue::CreateLambda([]() { return 0; });
	EXPECT_TRUE(Other.GetHandle().IsValid());
	EXPECT_NE(Other.GetHandle(), Counter.GetHandle());
}

TEST(Delegate, RawBindingsCallMethodsWithPayload)
{
	// Raw bindings don't track lifetime, so the target has to outlive the calls. It is declared
	// before the delegates and therefore destroyed after them.
	FDelegateTarget Target;
	FOnValue OnValue;
	OnValue.BindRaw(&Target, &FDelegateTarget::AddScaled, 4);
	OnValue.Execute(5);
	EXPECT_EQ(Target.Total, 20);
	EXPECT_TRUE(OnValue.IsBoundToObject(&Target));
	EXPECT_EQ(OnValue.GetObjectForTimerManager(), &Target);

	const FDelegateTarget& ConstTarget = Target;
	// A const object can be bound to a const method, so read-only targets don't need a cast.
	FTransformValue Twice = FTransformValue::CreateRaw(&ConstTarget, &FDelegateTarget::Twice);
	EXPECT_EQ(Twice.Execute(21), 42);

	TDelegate<void(int32)> Tagged;
	Tagged.BindRaw(&Target, &FDelegateTarget::AddTagged, FString(TEXT("payload")));
	Tagged.Execute(1);
	EXPECT_EQ(Target.LastText, TEXT("payload"));

	OnValue.Unbind();
	EXPECT_FALSE(OnValue.IsBound());
	EXPECT_FALSE(OnValue.IsBoundToObject(&Target));
	// After Unbind, ExecuteIfBound reports false and makes no call, whereas Execute requires a
	// binding.
	EXPECT_FALSE(OnValue.ExecuteIfBound(1));
}

TEST(Delegate, SharedPointerBindingLapsesWithTheObject)
{
	TSharedPtr<FDelegateTarget> Target = MakeShared<FDelegateTarget>();
	FOnValue ByPtr;
	ByPtr.BindSP(Target, &FDelegateTarget::AddValue);
	// Built from a plain pointer, so the shared owner has to be found through the object itself.
	FOnValue ByThis = FOnValue::CreateSP(Target.Get(), &FDelegateTarget::AddValue);
	FGetValue ByConst = FGetValue::CreateSP(Target.ToSharedRef(), &FDelegateTarget::GetTotal);

	EXPECT_TRUE(ByPtr.ExecuteIfBound(2));
	EXPECT_TRUE(ByThis.ExecuteIfBound(3));
	// Both earlier calls reached the same object, 2 + 3 = 5.
	EXPECT_EQ(ByConst.Execute(), 5);
	EXPECT_TRUE(ByPtr.IsBoundToObject(Target.Get()));

	// The binding holds the object weakly.
	Target.Reset();
	// Target was the only owner. Had one of the three bindings held a strong reference, the object
	// would still be alive and these checks would fail.
	EXPECT_FALSE(ByPtr.IsBound());
	EXPECT_FALSE(ByThis.IsBound());
	EXPECT_FALSE(ByConst.IsBound());
	EXPECT_FALSE(ByPtr.ExecuteIfBound(1));
}

TEST(Delegate, ObjectBindingsNeverRunAfterTheObjectDies)
{
	FTestGCObject Object;
	FOnValue Method;
	Method.BindUObject(&Object, &FTestGCObject::AddWithPayload, 3);
	int32 LambdaCalls = 0;
	FOnValue Weak;
	// The lambda doesn't touch Object; passing it only ties the binding's validity to the object's
	// lifetime.
	Weak.BindWeakLambda(&Object, [&LambdaCalls](int32 Value) { LambdaCalls += Value; });
	FGetValue ConstMethod = FGetValue::CreateUObject(&Object, &FTestGCObject::GetTotal);

	EXPECT_TRUE(Method.ExecuteIfBound(2));
	EXPECT_TRUE(Weak.ExecuteIfBound(1));
	// The call passes 2 and the payload is 3, giving a total of 6.
	EXPECT_EQ(Object.Total, 6);
	EXPECT_EQ(ConstMethod.Execute(), 6);
	EXPECT_EQ(LambdaCalls, 1);

	// Object is a local, so its memory stays readable after Kill. That lets the checks below
	// confirm that the totals didn't change.
	Object.Kill();
	EXPECT_FALSE(Method.IsBound());
	EXPECT_FALSE(Weak.IsBound());
	EXPECT_FALSE(ConstMethod.IsBound());
	EXPECT_FALSE(Method.ExecuteIfBound(2));
	EXPECT_FALSE(Weak.ExecuteIfBound(1));
	EXPECT_EQ(Object.Total, 6);
	EXPECT_EQ(LambdaCalls, 1);
	// Still tied to the address it was made with, so timers of a dead object can be cleared.
	EXPECT_TRUE(Method.IsBoundToObject(&Object));
}

TEST(Delegate, RebindingFromInsideTheCallIsSafe)
{
	FSimpleDelegate Delegate;
	int32 FirstCalls = 0;
	int32 SecondCalls = 0;
	Delegate.BindLambda([&]()
	{
		// Replacing the binding destroys this lambda's owner copy; the call must finish intact.
		const int32 Before = FirstCalls;
		// SecondCalls is captured by reference from the test's scope, so the new lambda doesn't
		// depend on the one being replaced.
		Delegate.BindLambda([&SecondCalls]() { ++SecondCalls; });
		FirstCalls = Before + 1;
	});
	EXPECT_TRUE(Delegate.ExecuteIfBound());
	// Runs the replacement. Both counters end at 1, which shows that the first call didn't also
	// run the new binding.
	EXPECT_TRUE(Delegate.ExecuteIfBound());
	EXPECT_EQ(FirstCalls, 1);
	EXPECT_EQ(SecondCalls, 1);
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateStops)
{
	FGetValue Unbound;
	// The delegate returns a value and has none to give when unbound, so Execute stops instead of
	// inventing a result.
	EXPECT_DEATH(Unbound.Execute(), "unbound");
}
