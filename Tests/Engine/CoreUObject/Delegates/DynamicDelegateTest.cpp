/*
 * Tests dynamic delegates bound by member pointer or by function name, along with native delegates
 * bound to objects. Most tests create listener objects, bind them to an event, broadcast numbers
 * and compare what each listener recorded, so both the order and the number of calls are visible.
 * Bindings do not keep their object alive, and tests that run the collector root the objects they
 * still need. Later tests change the binding list from inside a handler, reach delegates through
 * reflection, and copy objects whose bindings point to themselves.
 */
#include "CoreMinimal.h"
#include "DynamicDelegateTestTypes.h"
#include "Logging/ScopedLogCapture.h"
#include "UObject/Class.h"
#include "UObject/DelegateObjectHandle.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace DynamicDelegateTestPrivate
{
UDynamicDelegateTestListener* NewListener()
{
	return NewObject<UDynamicDelegateTestListener>();
}

// Destroys an object the way gameplay code does: mark it, then let the collector free it.
void Destroy(UObject* Object)
{
	// The collector frees other unreachable objects too, so anything else a test still needs must
	// be rooted before this is called.
	Object->MarkAsGarbage();
	CollectGarbage();
}
}

TEST(DynamicDelegate, MacrosKeepOnlyTheFunctionName)
{
	struct FCase
	{
		// The text as it is passed to the binding macro, and the function name that should be left
		// of it.
		const TCHAR* Written;
		const TCHAR* Expected;
	};
	// Covers a class qualifier, a nested one with a space after the ampersand, and a bare name,
	// which has to come through unchanged.
	const FCase Cases[] = {
		{TEXT("&UMyClass::OnHit"), TEXT("OnHit")},
		{TEXT("&ThisClass::OnHit"), TEXT("OnHit")},
		{TEXT("& Outer::Inner::OnHit"), TEXT("OnHit")},
		{TEXT("OnHit"), TEXT("OnHit")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ScriptDelegatePrivate::GetTrimmedMemberFunctionName(Case.Written), FName(Case.Expected)) << Case.Written;
	}
}

TEST(DynamicDelegate, AddDynamicAndAddUniqueDynamicBindOnce)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestOnValue OnValue;
	{
		FScopedLogCapture Capture;
		OnValue.AddDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
		// The same object and function are already bound, so this logs the one expected warning
		// and adds nothing.
		OnValue.AddDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
		EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 1);
	}
	OnValue.AddUniqueDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
	// Same object but another function, so it counts as a separate binding and is added. The line
	// above repeats an existing pair and is not.
	OnValue.AddUniqueDynamic(Listener, &UDynamicDelegateTestListener::OnOtherValue);
	EXPECT_TRUE(OnValue.IsAlreadyBound(Listener, &UDynamicDelegateTestListener::OnValue));
	EXPECT_TRUE(OnValue.Contains(Listener, FName(TEXT("OnOtherValue"))));

	OnValue.Broadcast(2);
	// OnValue records 2 and OnOtherValue records 20. One entry from each shows that the repeated
	// adds left no extra binding.
	EXPECT_EQ(Listener->Received, TArray<int32>({2, 20}));

	OnValue.RemoveDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
	EXPECT_FALSE(OnValue.IsAlreadyBound(Listener, &UDynamicDelegateTestListener::OnValue));
	OnValue.Broadcast(3);
	// Only OnOtherValue is still bound, so 3 arrives as 30 alone.
	EXPECT_EQ(Listener->Received, TArray<int32>({2, 20, 30}));

	// Removes what is left for this object, whichever function it is bound to.
	OnValue.RemoveAll(Listener);
	EXPECT_FALSE(OnValue.IsBound());
}

// A repeated binding runs once per copy, in add order; removing the function takes one copy
// at a time and removing the object takes them all.
TEST(DynamicDelegate, RepeatedBindingsRunOncePerCopy)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Other = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestOnValue OnValue;
	{
		FScopedLogCapture Capture;
		OnValue.AddDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
		OnValue.AddDynamic(Other, &UDynamicDelegateTestListener::OnOtherValue);
		// Unlike a second AddDynamic, this accepts another copy of the same binding and logs no
		// warning.
		OnValue.AddRepeatedDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
		EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 0);
	}
	OnValue.Broadcast(1);
	EXPECT_EQ(Listener->Received, TArray<int32>({1, 1}));
	EXPECT_EQ(Other->Received, TArray<int32>({10}));

	// Takes out one of the two copies, so the next broadcast records 2 once.
	OnValue.RemoveDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
	OnValue.Broadcast(2);
	EXPECT_EQ(Listener->Received, TArray<int32>({1, 1, 2}));

	OnValue.AddRepeatedDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
	// Listener has two copies again here and both go. Other keeps its binding and still receives
	// 30.
	OnValue.RemoveAll(Listener);
	OnValue.Broadcast(3);
	EXPECT_EQ(Listener->Received, TArray<int32>({1, 1, 2}));
	EXPECT_EQ(Other->Received, TArray<int32>({10, 20, 30}));
}

TEST(DynamicDelegate, BroadcastRunsListenersInAddOrderWithEveryParameter)
{
	UDynamicDelegateTestListener* First = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Second = DynamicDelegateTestPrivate::NewListener();
	TArray<FString> Order;
	// The hook runs when the listener receives a value, so Order shows the sequence across both
	// objects.
	First->OnReceive = [&Order](int32) { Order.Add(TEXT("First")); };
	Second->OnReceive = [&Order](int32) { Order.Add(TEXT("Second")); };

	FDynamicTestOnValue OnValue;
	// Second is bound before First, so the result must follow the order of adding and not the
	// order of creation.
	OnValue.AddDynamic(Second, &UDynamicDelegateTestListener::OnValue);
	OnValue.AddDynamic(First, &UDynamicDelegateTestListener::OnValue);
	OnValue.Broadcast(1);
	EXPECT_EQ(Order, TArray<FString>({TEXT("Second"), TEXT("First")}));
	EXPECT_EQ(OnValue.GetAllObjects(), TArray<UObject*>({Second, First}));

	FDynamicTestOnTagged OnTagged;
	OnTagged.AddDynamic(First, &UDynamicDelegateTestListener::OnTagged);
	OnTagged.AddDynamic(Second, &UDynamicDelegateTestListener::OnTagged);
	OnTagged.Broadcast(5, FString(TEXT("loud")));
	EXPECT_EQ(First->Tags, TArray<FString>({TEXT("loud")}));
	EXPECT_EQ(Second->Tags, TArray<FString>({TEXT("loud")}));

	FDynamicTestSparse Sparse;
	// The sparse kind of event is bound and broadcast through the same calls.
	Sparse.AddDynamic(First, &UDynamicDelegateTestListener::OnOtherValue);
	Sparse.Broadcast(4);
	// First already holds a value from the earlier broadcast, so only the newest entry is checked:
	// OnOtherValue turns 4 into 40.
	EXPECT_EQ(First->Received.Last(), 40);
}

TEST(DynamicDelegate, BindingToADestroyedObjectNeverFiresAndIsPruned)
{
	UDynamicDelegateTestListener* Doomed = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Survivor = DynamicDelegateTestPrivate::NewListener();
	// The event does not keep its listeners alive, and neither does a local pointer. Without the
	// root, the collection below could free Survivor as well.
	Survivor->AddToRoot();
	FDynamicTestOnValue OnValue;
	OnValue.AddDynamic(Doomed, &UDynamicDelegateTestListener::OnValue);
	OnValue.AddDynamic(Survivor, &UDynamicDelegateTestListener::OnValue);

	DynamicDelegateTestPrivate::Destroy(Doomed);
	OnValue.Broadcast(7);
	EXPECT_EQ(Survivor->Received, TArray<int32>({7}));
	// The freed object's binding is no longer listed, although nobody removed it by hand.
	EXPECT_EQ(OnValue.GetAllObjects(), TArray<UObject*>({Survivor}));
	EXPECT_TRUE(OnValue.IsBound());

	// Marked as garbage but not yet freed: it must not fire, and once dropped it stays dropped.
	UDynamicDelegateTestListener* Marked = DynamicDelegateTestPrivate::NewListener();
	OnValue.AddDynamic(Marked, &UDynamicDelegateTestListener::OnValue);
	Marked->MarkAsGarbage();
	// Marking alone does not take the binding off the list; the next broadcast does.
	EXPECT_TRUE(OnValue.Contains(Marked, FName(TEXT("OnValue"))));
	OnValue.Broadcast(8);
	EXPECT_FALSE(OnValue.Contains(Marked, FName(TEXT("OnValue"))));
	// The object is usable again from here. That 9 still does not reach it shows that its binding
	// was dropped, not merely skipped.
	Marked->ClearGarbage();
	OnValue.Broadcast(9);
	EXPECT_TRUE(Marked->Received.IsEmpty());
	EXPECT_EQ(Survivor->Received, TArray<int32>({7, 8, 9}));

	FDynamicTestTransform Transform;
	Transform.BindDynamic(Marked, &UDynamicDelegateTestListener::Triple);
	DynamicDelegateTestPrivate::Destroy(Marked);
	// A single-cast delegate follows the same rule: once its object is collected it counts as
	// unbound and returns a null object.
	EXPECT_FALSE(Transform.IsBound());
	EXPECT_EQ(Transform.GetUObject(), nullptr);

	// Undoes AddToRoot, so that a later collection can free the object.
	Survivor->RemoveFromRoot();
}

TEST(DynamicDelegate, BindUFunctionCallsByName)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();

	FDynamicTestTransform Transform;
	// Finds the function by its reflected name, with no member pointer involved.
	Transform.BindUFunction(Listener, FName(TEXT("Triple")));
	ASSERT_TRUE(Transform.IsBound());
	EXPECT_EQ(Transform.Execute(4), 12);
	EXPECT_EQ(Transform.GetFunctionName(), FName(TEXT("Triple")));
	EXPECT_EQ(Transform.GetUObject(), Listener);

	FScriptDelegate ByName;
	ByName.BindUFunction(Listener, FName(TEXT("OnTagged")));
	FDynamicTestOnTagged OnTagged;
	// An untyped delegate can join a typed event. Both parameters of the broadcast reach the
	// function that was bound by name.
	OnTagged.Add(ByName);
	EXPECT_TRUE(OnTagged.Contains(ByName));
	OnTagged.Broadcast(6, FString(TEXT("named")));
	EXPECT_EQ(Listener->Received, TArray<int32>({6}));
	EXPECT_EQ(Listener->Tags, TArray<FString>({TEXT("named")}));

	FDynamicTestSimple Missing;
	// Binding to an unknown name leaves the delegate unbound, so ExecuteIfBound returns false and
	// calls nothing.
	Missing.BindUFunction(Listener, FName(TEXT("NoSuchFunction")));
	EXPECT_FALSE(Missing.IsBound());
	EXPECT_FALSE(Missing.ExecuteIfBound());
}

TEST(DynamicDelegate, SingleCastBindDynamicExecuteAndUnbind)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestSimple Simple;
	EXPECT_FALSE(Simple.ExecuteIfBound());
	Simple.BindDynamic(Listener, &UDynamicDelegateTestListener::OnSimple);
	EXPECT_EQ(Simple.GetFunctionName(), FName(TEXT("OnSimple")));
	EXPECT_TRUE(Simple.ExecuteIfBound());
	Simple.Execute();
	// One call came from ExecuteIfBound and one from Execute; the attempt before binding did not
	// count.
	EXPECT_EQ(Listener->SimpleCalls, 2);
	// The text is the object's path, a dot and the function name.
	EXPECT_EQ(Simple.ToString(), Listener->GetPathName() + TEXT(".OnSimple"));

	// A copy through the untyped base keeps its direct caller.
	const FScriptDelegate& AsBase = Simple;
	FDynamicTestSimple Copy(AsBase);
	Copy.Execute();
	EXPECT_EQ(Listener->SimpleCalls, 3);

	Simple.Unbind();
	// After Unbind, ExecuteIfBound returns false and the count stays at 3.
	EXPECT_FALSE(Simple.IsBound());
	EXPECT_FALSE(Simple.ExecuteIfBound());
	EXPECT_EQ(Listener->SimpleCalls, 3);
}

TEST(DynamicDelegate, MemberPointerBindingNeedsNoReflectedFunction)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestOnValue OnValue;
	// Binding by member pointer calls the function directly, so it works for one that reflection
	// does not know. The handler records the negated value, so 5 arrives as -5.
	OnValue.AddDynamic(Listener, &UDynamicDelegateTestListener::OnValueNotReflected);
	OnValue.Broadcast(5);
	EXPECT_EQ(Listener->Received, TArray<int32>({-5}));
}

TEST(DynamicDelegate, BroadcastRunsTheBindingsAsTheyStoodWhenItBegan)
{
	UDynamicDelegateTestListener* Remover = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Victim = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Late = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestOnValue OnValue;
	// Changes the list while it is being broadcast: the handler removes itself, removes a listener
	// whose turn is still to come, and adds a new one.
	Remover->OnReceive = [&](int32)
	{
		OnValue.RemoveDynamic(Remover, &UDynamicDelegateTestListener::OnValue);
		OnValue.RemoveDynamic(Victim, &UDynamicDelegateTestListener::OnValue);
		OnValue.AddDynamic(Late, &UDynamicDelegateTestListener::OnValue);
	};
	OnValue.AddDynamic(Remover, &UDynamicDelegateTestListener::OnValue);
	OnValue.AddDynamic(Victim, &UDynamicDelegateTestListener::OnValue);

	// Victim was removed by an earlier handler, yet was bound when the broadcast began.
	OnValue.Broadcast(1);
	EXPECT_EQ(Remover->Received, TArray<int32>({1}));
	EXPECT_EQ(Victim->Received, TArray<int32>({1}));
	EXPECT_TRUE(Late->Received.IsEmpty());
	// The removal reached the list at once, even though the running broadcast still called Victim.
	EXPECT_FALSE(OnValue.Contains(Victim, FName(TEXT("OnValue"))));

	// The changes take full effect now: of the three listeners only Late is bound, so only it
	// receives 2.
	OnValue.Broadcast(2);
	EXPECT_EQ(Remover->Received, TArray<int32>({1}));
	EXPECT_EQ(Victim->Received, TArray<int32>({1}));
	EXPECT_EQ(Late->Received, TArray<int32>({2}));

	// Clearing from inside a broadcast lets the rest of it run, and leaves nothing for the next.
	Late->OnReceive = [&](int32) { OnValue.Clear(); };
	// Late stands ahead of Victim, so Clear runs before Victim's turn, and Victim must still
	// receive 3.
	OnValue.AddDynamic(Victim, &UDynamicDelegateTestListener::OnValue);
	OnValue.Broadcast(3);
	EXPECT_EQ(Victim->Received, TArray<int32>({1, 3}));
	EXPECT_FALSE(OnValue.IsBound());
	OnValue.Broadcast(4);
	// Nothing is bound any more, so 4 is missing from the list.
	EXPECT_EQ(Late->Received, TArray<int32>({2, 3}));
}

TEST(DynamicDelegate, ABroadcastInsideAHandlerSeesTheListAsItIsThen)
{
	UDynamicDelegateTestListener* Outer = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Removed = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Killed = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestOnValue OnValue;
	Outer->OnReceive = [&](int32 Value)
	{
		// Ends the recursion: the nested broadcast calls this handler with 2, which starts no
		// further one.
		if (Value == 1)
		{
			OnValue.RemoveDynamic(Removed, &UDynamicDelegateTestListener::OnValue);
			// An object that dies mid-broadcast is not called, whatever list the broadcast walks.
			Killed->MarkAsGarbage();
			// The list now holds Outer and the marked Killed, so only Outer receives 2.
			OnValue.Broadcast(2);
		}
	};
	OnValue.AddDynamic(Outer, &UDynamicDelegateTestListener::OnValue);
	OnValue.AddDynamic(Removed, &UDynamicDelegateTestListener::OnValue);
	OnValue.AddDynamic(Killed, &UDynamicDelegateTestListener::OnValue);

	OnValue.Broadcast(1);
	// 1 comes before 2, so the listener stores a value before it runs its OnReceive hook;
	// otherwise the nested 2 would come first.
	EXPECT_EQ(Outer->Received, TArray<int32>({1, 2}));
	// The nested broadcast began after the removal; the outer one before it.
	EXPECT_EQ(Removed->Received, TArray<int32>({1}));
	EXPECT_TRUE(Killed->Received.IsEmpty());
	// Only Outer is left: Removed was taken out by the handler, and the binding of the marked
	// Killed was pruned.
	EXPECT_EQ(OnValue.GetInvocationList().Num(), 1);
}

TEST(DynamicDelegate, EightParametersReachTheHandlerDirectlyAndByName)
{
	UDynamicDelegateTestListener* Direct = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestListener* Named = DynamicDelegateTestPrivate::NewListener();
	FDynamicTestOnEight OnEight;
	OnEight.AddDynamic(Direct, &UDynamicDelegateTestListener::OnEight);
	FScriptDelegate ByName;
	ByName.BindUFunction(Named, FName(TEXT("OnEight")));
	// The event now holds one binding made from a member pointer and one made by name, so a single
	// broadcast tests both ways of passing parameters.
	OnEight.Add(ByName);

	OnEight.Broadcast(1, 2, 3, 4, 5, 6, 7, 8);
	// Each parameter ends up as its own digit, the first as the lowest and the eighth as the
	// highest. A lost or swapped parameter would change the number.
	EXPECT_EQ(Direct->Received, TArray<int32>({87654321}));
	EXPECT_EQ(Named->Received, TArray<int32>({87654321}));
}

TEST(NativeDelegateOnObjects, ObjectBindingsLapseWhenTheObjectIsCollected)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	TMulticastDelegate<void(int32)> OnValue;
	int32 WeakLambdaCalls = 0;
	OnValue.AddUObject(Listener, &UDynamicDelegateTestListener::OnValue);
	// The lambda does not use Listener itself; the object only decides how long the binding stays
	// valid.
	OnValue.AddWeakLambda(Listener, [&WeakLambdaCalls](int32) { ++WeakLambdaCalls; });
	TDelegate<int32(int32)> Triple = TDelegate<int32(int32)>::CreateUObject(Listener, &UDynamicDelegateTestListener::Triple);

	OnValue.Broadcast(1);
	EXPECT_EQ(Listener->Received, TArray<int32>({1}));
	EXPECT_EQ(WeakLambdaCalls, 1);
	EXPECT_EQ(Triple.Execute(2), 6);
	EXPECT_TRUE(OnValue.IsBoundToObject(Listener));

	// The object is freed here, so Listener must not be dereferenced any more.
	DynamicDelegateTestPrivate::Destroy(Listener);
	EXPECT_FALSE(Triple.IsBound());
	// Both bindings lapsed together with the object, without a Remove call.
	EXPECT_FALSE(OnValue.IsBound());
	OnValue.Broadcast(2);
	// Unchanged at 1: the lambda could still have run, as its counter is alive, but its binding
	// ended with the object.
	EXPECT_EQ(WeakLambdaCalls, 1);
	EXPECT_FALSE(OnValue.IsBoundToObject(Listener));
}

TEST(DynamicDelegate, ReflectionSeesDelegatePropertiesAndCallsThroughThem)
{
	UDynamicDelegateTestBroadcaster* Broadcaster = NewObject<UDynamicDelegateTestBroadcaster>();
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	Broadcaster->OnValueChanged.AddDynamic(Listener, &UDynamicDelegateTestListener::OnValue);
	Broadcaster->Transform.BindUFunction(Listener, FName(TEXT("Triple")));

	// CastField returns null when the property is of another kind, so the checks below catch a
	// missing property as well as a wrong type.
	const FMulticastDelegateProperty* MulticastProperty = CastField<FMulticastDelegateProperty>(UDynamicDelegateTestBroadcaster::StaticClass()->FindPropertyByName(FName(TEXT("OnValueChanged"))));
	const FDelegateProperty* SingleProperty = CastField<FDelegateProperty>(UDynamicDelegateTestBroadcaster::StaticClass()->FindPropertyByName(FName(TEXT("Transform"))));
	ASSERT_NE(MulticastProperty, nullptr);
	ASSERT_NE(SingleProperty, nullptr);

	// A parameter block for (int32 Value) is the int itself.
	const FMulticastScriptDelegate* Multicast = MulticastProperty->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Broadcaster);
	int32 Value = 11;
	// Calls through the untyped delegate, which takes a raw parameter block. The caller has to
	// supply the layout the bound function expects.
	Multicast->ProcessMulticastDelegate(&Value);
	EXPECT_EQ(Listener->Received, TArray<int32>({11}));

	const FScriptDelegate* Single = SingleProperty->ContainerPtrToValuePtr<FScriptDelegate>(Broadcaster);
	EXPECT_EQ(Single->GetFunctionName(), FName(TEXT("Triple")));
	// The delegate read through the property shows the binding made on the object above, so the
	// property points at the real member.
	EXPECT_EQ(Single->GetUObject(), Listener);
}

// An instance starts as a copy of its class default object, whose constructor bound the CDO to
// itself; the instance's own constructor bindings stay, each running once, on the instance.
TEST(DynamicDelegate, BindingsMadeInTheConstructorSurviveTheCopyFromTheDefaultObject)
{
	UDynamicDelegateTestSelfBinder* Default = GetMutableDefault<UDynamicDelegateTestSelfBinder>();
	UDynamicDelegateTestSelfBinder* Binder = NewObject<UDynamicDelegateTestSelfBinder>();
	ASSERT_NE(Binder->Relay, nullptr);
	// Each binder must have a Relay of its own. If it were shared with the default object, events
	// on one would reach the other.
	ASSERT_NE(Binder->Relay, Default->Relay);

	EXPECT_TRUE(Binder->OnValueChanged.Contains(Binder, FName(TEXT("RecordValue"))));
	// The copy from the default object must not bring along the binding to that object.
	EXPECT_FALSE(Binder->OnValueChanged.Contains(Default, FName(TEXT("RecordValue"))));
	Binder->OnValueChanged.Broadcast(4);
	// A constructor binding kept next to a copied one would give two entries of 4 here.
	EXPECT_EQ(Binder->Received, TArray<int32>({4})) << "bound once, to the instance";
	EXPECT_TRUE(Default->Received.IsEmpty()) << "nothing reaches the default object";

	ASSERT_TRUE(Binder->Transform.IsBound());
	EXPECT_EQ(Binder->Transform.GetUObject(), Binder);
	// The bound function doubles its input, 21 to 42, which shows that the single-cast binding can
	// be called and not just that it is set.
	EXPECT_EQ(Binder->Transform.Execute(21), 42);

	EXPECT_TRUE(Binder->Relay->OnValueChanged.Contains(Binder, FName(TEXT("RecordRelayed")))) << "a subobject's event bound to its owner";
	// Broadcasts on the instance's own subobject, so the value must reach the instance and leave
	// the default object's list empty.
	Binder->Relay->OnValueChanged.Broadcast(7);
	EXPECT_EQ(Binder->Relayed, TArray<int32>({7}));
	EXPECT_TRUE(Default->Relayed.IsEmpty());
}

// A template's bindings to other objects come along with the copy; its bindings to itself
// become the copy's own.
TEST(DynamicDelegate, AnObjectMadeFromATemplateTakesItsBindings)
{
	UDynamicDelegateTestListener* Listener = DynamicDelegateTestPrivate::NewListener();
	UDynamicDelegateTestSelfBinder* Template = NewObject<UDynamicDelegateTestSelfBinder>();
	// The template now has two kinds of binding: this one to another object, and those to itself
	// from its constructor.
	Template->OnValueChanged.AddDynamic(Listener, &UDynamicDelegateTestListener::OnValue);

	FStaticConstructObjectParameters Params(UDynamicDelegateTestSelfBinder::StaticClass());
	// Makes the new object start as a copy of this instance instead of the class default object.
	Params.Template = Template;
	UDynamicDelegateTestSelfBinder* Copy = static_cast<UDynamicDelegateTestSelfBinder*>(StaticConstructObject_Internal(Params));
	ASSERT_NE(Copy, nullptr);
	Copy->OnValueChanged.Broadcast(3);
	EXPECT_EQ(Copy->Received, TArray<int32>({3}));
	// The copied binding still points to the same listener, and a single 3 shows that it was
	// copied once.
	EXPECT_EQ(Listener->Received, TArray<int32>({3}));
	// The binding to itself was redirected to the copy, so the broadcast does not reach the
	// template.
	EXPECT_TRUE(Template->Received.IsEmpty());
	EXPECT_EQ(Copy->Transform.GetUObject(), Copy);
}
