/*
 * Checks what a multicast delegate promises: which bindings a broadcast runs, in what order, and
 * what happens when the list of bindings changes while it is being walked. Each test builds its
 * own delegate, binds counters or recorders to it, broadcasts, and compares what they gathered, so
 * no delegate is shared between tests. The one piece of shared state is a global sum for the
 * free-function binding, zeroed by its test before use. The last test drives the thread-safe
 * variant from several threads at once.
 */
#include "CoreMinimal.h"
#include "DelegateTestTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

DECLARE_MULTICAST_DELEGATE_OneParam(FOnNumber, int32);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnPair, int32, const FString&);
DECLARE_TS_MULTICAST_DELEGATE_OneParam(FOnNumberThreadSafe, int32);

namespace MulticastDelegateTestPrivate
{
// A free function cannot capture a local counter, so AddStatic() reports here. The value outlives
// a test, so a test that reads it must reset it first.
int32 GStaticSum = 0;

void AddStatic(int32 Value)
{
	GStaticSum += Value;
}

class FEventOwner
{
public:
	DECLARE_EVENT_OneParam(FEventOwner, FOnChanged, int32);

	// Has to return a reference: a copy of the event would take the listener's binding, and
	// Change() would broadcast without it.
	FOnChanged& OnChanged() { return ChangedEvent; }
	void Change(int32 Value) { ChangedEvent.Broadcast(Value); }

private:
	FOnChanged ChangedEvent;
};
}

TEST(MulticastDelegate, EveryBindingKindRunsOnBroadcast)
{
	MulticastDelegateTestPrivate::GStaticSum = 0;
	FDelegateTarget Raw;
	TSharedRef<FDelegateTarget> Shared = MakeShared<FDelegateTarget>();
	FTestGCObject Object;
	int32 LambdaSum = 0;
	int32 WeakLambdaSum = 0;

	FOnNumber OnNumber;
	TArray<FDelegateHandle> Handles;
	Handles.Add(OnNumber.AddStatic(&MulticastDelegateTestPrivate::AddStatic));
	Handles.Add(OnNumber.AddLambda([&LambdaSum](int32 Value) { LambdaSum += Value; }));
	Handles.Add(OnNumber.AddWeakLambda(&Object, [&WeakLambdaSum](int32 Value) { WeakLambdaSum += Value; }));
	// The trailing 10 is a payload kept with the binding and passed after the broadcast's own
	// parameter: Broadcast(2) calls AddScaled(2, 10), which adds 20.
	Handles.Add(OnNumber.AddRaw(&Raw, &FDelegateTarget::AddScaled, 10));
	Handles.Add(OnNumber.AddSP(Shared, &FDelegateTarget::AddValue));
	Handles.Add(OnNumber.AddUObject(&Object, &FTestGCObject::AddValue));
	// Feeds the same sum as the first lambda but scaled by 100, so the total shows that both ran
	// once: 2 + 200 = 202.
	Handles.Add(OnNumber.Add(FOnNumber::FDelegate::CreateLambda([&LambdaSum](int32 Value) { LambdaSum += 100 * Value; })));
	// Compares each pair of handles once. They must differ because Remove() picks its binding by
	// handle alone.
	for (int32 Index = 0; Index < Handles.Num(); ++Index)
	{
		EXPECT_TRUE(Handles[Index].IsValid());
		for (int32 Other = 0; Other < Index; ++Other)
		{
			EXPECT_NE(Handles[Index], Handles[Other]);
		}
	}

	OnNumber.Broadcast(2);
	EXPECT_EQ(MulticastDelegateTestPrivate::GStaticSum, 2);
	EXPECT_EQ(LambdaSum, 202);
	EXPECT_EQ(WeakLambdaSum, 2);
	EXPECT_EQ(Raw.Total, 20);
	EXPECT_EQ(Shared->Total, 2);
	EXPECT_EQ(Object.Total, 2);

	// Adding an unbound delegate gives back an invalid handle, which tells the caller there is
	// nothing to remove later.
	EXPECT_FALSE(OnNumber.Add(FOnNumber::FDelegate()).IsValid());
}

TEST(MulticastDelegate, RunsNewestBindingFirst)
{
	FOnNumber OnNumber;
	TArray<int32> Order;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// Index is captured by value so that each lambda keeps its own number; the loop variable
		// is gone by the time of the broadcast.
		OnNumber.AddLambda([&Order, Index](int32) { Order.Add(Index); });
	}
	OnNumber.Broadcast(0);
	EXPECT_EQ(Order, TArray<int32>({2, 1, 0}));
}

TEST(MulticastDelegate, RemoveByHandleAndByObject)
{
	FDelegateTarget First;
	FDelegateTarget Second;
	int32 LambdaCalls = 0;
	FOnNumber OnNumber;
	OnNumber.AddRaw(&First, &FDelegateTarget::AddValue);
	OnNumber.AddRaw(&First, &FDelegateTarget::AddScaled, 10);
	const FDelegateHandle SecondHandle = OnNumber.AddRaw(&Second, &FDelegateTarget::AddValue);
	const FDelegateHandle LambdaHandle = OnNumber.AddLambda([&LambdaCalls](int32) { ++LambdaCalls; });

	EXPECT_TRUE(OnNumber.IsBoundToObject(&First));
	// Both bindings on First go in one call, although they use different methods and one carries a
	// payload. The return value is the number removed, so a repeat gives 0.
	EXPECT_EQ(OnNumber.RemoveAll(&First), 2);
	EXPECT_FALSE(OnNumber.IsBoundToObject(&First));
	EXPECT_EQ(OnNumber.RemoveAll(&First), 0);
	// The lambda is still bound and belongs to no object, yet null must not match it; LambdaCalls
	// below shows that it survived.
	EXPECT_EQ(OnNumber.RemoveAll(nullptr), 0);

	EXPECT_TRUE(OnNumber.Remove(SecondHandle));
	// A handle works once: after its binding is gone, Remove() reports false, as it does for a
	// default-constructed handle.
	EXPECT_FALSE(OnNumber.Remove(SecondHandle));
	EXPECT_FALSE(OnNumber.Remove(FDelegateHandle()));

	OnNumber.Broadcast(1);
	EXPECT_EQ(First.Total, 0);
	EXPECT_EQ(Second.Total, 0);
	EXPECT_EQ(LambdaCalls, 1);
	EXPECT_TRUE(OnNumber.IsBound());

	EXPECT_TRUE(OnNumber.Remove(LambdaHandle));
	EXPECT_FALSE(OnNumber.IsBound());
}

TEST(MulticastDelegate, BindingsToDeadObjectsNeverRunAndArePruned)
{
	FTestGCObject Object;
	TSharedPtr<FDelegateTarget> Shared = MakeShared<FDelegateTarget>();
	int32 WeakCalls = 0;
	FOnNumber OnNumber;
	OnNumber.AddUObject(&Object, &FTestGCObject::AddValue);
	OnNumber.AddWeakLambda(&Object, [&WeakCalls](int32) { ++WeakCalls; });
	OnNumber.AddSP(Shared, &FDelegateTarget::AddValue);

	Object.Kill();
	// The address is taken before Reset() destroys the target. From then on it is only a value to
	// search for and must not be dereferenced.
	FDelegateTarget* SharedRaw = Shared.Get();
	Shared.Reset();
	// False even before a broadcast has had the chance to prune: IsBound() asks whether a binding
	// could still run, not whether entries exist.
	EXPECT_FALSE(OnNumber.IsBound());

	OnNumber.Broadcast(5);
	EXPECT_EQ(Object.Total, 0);
	EXPECT_EQ(WeakCalls, 0);
	// Pruned: nothing is tied to either object any more.
	EXPECT_FALSE(OnNumber.IsBoundToObject(&Object));
	EXPECT_FALSE(OnNumber.IsBoundToObject(SharedRaw));
}

TEST(MulticastDelegate, RemovalDuringBroadcastTakesEffectAtOnce)
{
	FOnNumber OnNumber;
	TArray<FString> Calls;
	// Broadcast runs newest first, so "Victim" (added first) would run last.
	const FDelegateHandle VictimHandle = OnNumber.AddLambda([&Calls](int32) { Calls.Add(TEXT("Victim")); });
	// Declared ahead of its lambda, which captures it by reference. The handle is assigned when
	// AddLambda() returns, so it is filled in before the broadcast runs the lambda.
	FDelegateHandle SelfHandle;
	SelfHandle = OnNumber.AddLambda([&](int32)
	{
		Calls.Add(TEXT("Self"));
		EXPECT_TRUE(OnNumber.Remove(SelfHandle));
	});
	OnNumber.AddLambda([&](int32)
	{
		Calls.Add(TEXT("Remover"));
		// The result is left unchecked because this runs in both broadcasts, and in the second one
		// the victim is already gone.
		OnNumber.Remove(VictimHandle);
	});

	// Remover runs first and takes out Victim, then Self runs and removes itself, so the walk
	// never reaches Victim. The second broadcast finds Remover alone.
	OnNumber.Broadcast(0);
	EXPECT_EQ(Calls, TArray<FString>({TEXT("Remover"), TEXT("Self")}));

	Calls.Reset();
	OnNumber.Broadcast(0);
	EXPECT_EQ(Calls, TArray<FString>({TEXT("Remover")}));
}

TEST(MulticastDelegate, BindingsAddedDuringBroadcastWaitForTheNext)
{
	FOnNumber OnNumber;
	int32 AddedCalls = 0;
	int32 AdderCalls = 0;
	OnNumber.AddLambda([&](int32)
	{
		++AdderCalls;
		OnNumber.AddLambda([&AddedCalls](int32) { ++AddedCalls; });
	});

	OnNumber.Broadcast(0);
	EXPECT_EQ(AdderCalls, 1);
	EXPECT_EQ(AddedCalls, 0);

	// Runs the adder again and the one binding it added last time. The binding added during this
	// broadcast waits in turn, so AddedCalls is 1, not 2.
	OnNumber.Broadcast(0);
	EXPECT_EQ(AdderCalls, 2);
	EXPECT_EQ(AddedCalls, 1);
}

TEST(MulticastDelegate, ClearAndRemoveAllDuringBroadcast)
{
	FDelegateTarget Target;
	FOnNumber OnNumber;
	int32 Later = 0;
	OnNumber.AddLambda([&Later](int32) { ++Later; });
	OnNumber.AddRaw(&Target, &FDelegateTarget::AddValue);
	// Added last so that it runs first, while the other two are still pending. Clear() then also
	// drops this lambda itself, which is why nothing is bound afterwards.
	OnNumber.AddLambda([&](int32)
	{
		EXPECT_EQ(OnNumber.RemoveAll(&Target), 1);
		OnNumber.Clear();
	});
	OnNumber.Broadcast(1);
	EXPECT_EQ(Target.Total, 0);
	EXPECT_EQ(Later, 0);
	EXPECT_FALSE(OnNumber.IsBound());
}

TEST(MulticastDelegate, ReentrantBroadcastRunsNestedAndOuterCalls)
{
	FOnNumber OnNumber;
	int32 Depth = 0;
	int32 Calls = 0;
	FDelegateHandle Removable;
	// The value counts down to 0, which ends the recursion: Broadcast(2) re-enters with 1 and then
	// 0, giving a Depth of 2.
	OnNumber.AddLambda([&](int32 Value)
	{
		++Calls;
		if (Value > 0)
		{
			++Depth;
			OnNumber.Broadcast(Value - 1);
		}
	});
	// Added second, so at each level it runs before the recursion starts. When it removes itself
	// at value 0, both outer levels have already called it.
	Removable = OnNumber.AddLambda([&](int32 Value)
	{
		++Calls;
		if (Value == 0)
		{
			// Removed inside the innermost broadcast; the outer ones skip it from then on.
			OnNumber.Remove(Removable);
		}
	});

	OnNumber.Broadcast(2);
	EXPECT_EQ(Depth, 2);
	// Value 2: both (second runs first); value 1: both; value 0: both, then the second is gone.
	EXPECT_EQ(Calls, 6);

	Calls = 0;
	OnNumber.Broadcast(0);
	EXPECT_EQ(Calls, 1);
}

TEST(MulticastDelegate, CopiesAreIndependentAndParamsReachEveryBinding)
{
	FOnPair OnPair;
	TArray<FString> Seen;
	OnPair.AddLambda([&Seen](int32 Number, const FString& Text) { Seen.Add(FString::Printf(TEXT("%d:%s"), Number, *Text)); });
	// The copy takes along the binding made so far. Later additions go to one delegate only,
	// though both lambdas write to the same Seen array.
	FOnPair Copy = OnPair;
	Copy.AddLambda([&Seen](int32, const FString& Text) { Seen.Add(Text); });

	OnPair.Broadcast(1, TEXT("a"));
	EXPECT_EQ(Seen, TArray<FString>({TEXT("1:a")}));
	Seen.Reset();
	Copy.Broadcast(2, TEXT("b"));
	EXPECT_EQ(Seen, TArray<FString>({TEXT("b"), TEXT("2:b")}));
}

TEST(MulticastDelegate, EventsBroadcastThroughTheirOwner)
{
	MulticastDelegateTestPrivate::FEventOwner Owner;
	int32 Received = 0;
	Owner.OnChanged().AddLambda([&Received](int32 Value) { Received = Value; });
	Owner.Change(7);
	EXPECT_EQ(Received, 7);
}

TEST(MulticastDelegate, ThreadSafeVariantTakesBindingsAndBroadcastsFromManyThreads)
{
	FOnNumberThreadSafe OnNumber;
	// Atomic because a broadcast on one thread may run bindings added by another, so several
	// threads can add to it at the same time.
	std::atomic<int32> Sum{0};
	constexpr int32 NumThreads = 4;
	constexpr int32 PerThread = 200;
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		Threads.emplace_back([&]()
		{
			for (int32 Iteration = 0; Iteration < PerThread; ++Iteration)
			{
				// Each iteration adds, broadcasts and removes its own binding. Broadcasts may also
				// catch bindings of other threads, so the sum has only a lower bound, 4 * 200 =
				// 800, while the list must end up empty.
				const FDelegateHandle Handle = OnNumber.AddLambda([&Sum](int32 Value) { Sum += Value; });
				OnNumber.Broadcast(1);
				EXPECT_TRUE(OnNumber.Remove(Handle));
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	// Each broadcast ran at least its own thread's binding.
	EXPECT_GE(Sum.load(), NumThreads * PerThread);
	EXPECT_FALSE(OnNumber.IsBound());
}
