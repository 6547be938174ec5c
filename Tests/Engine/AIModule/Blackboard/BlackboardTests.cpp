// Blackboards on AI controllers in a real world: every key type's values, missing keys and
// wrong-typed writes, comparisons, observers (order, changes only, removal while notifying) and
// key selectors with their type filters.

#include "AIController.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "Logging/ScopedLogCapture.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace BlackboardTestsPrivate
{
// A world with one AI controller whose blackboard has a key of every type (the object key takes
// pawns only); the base asset holds the first two keys, so they keep ids 0 and 1.
class FBlackboardTestMap
{
public:
	FBlackboardTestMap()
		: World(FTestWorldOptions::WithoutPlayer())
	{
		// The fixture holds its assets through raw pointers in a plain C++ class, which the
		// garbage collector doesn't see. Rooting keeps both assets alive until the destructor lets
		// them go.
		Base = NewObject<UBlackboardData>(GetTransientPackage());
		Base->AddToRoot();
		// Key ids follow the order of these AddKey calls, with the parent's keys first: Bool is 0,
		// Int is 1, then Float is 2 and so on up to Object2 at 12. Inserting or moving a key
		// shifts the ids and the count of 13 that the first test checks.
		Base->AddKey<UBlackboardKeyType_Bool>(TEXT("Bool"));
		Base->AddKey<UBlackboardKeyType_Int>(TEXT("Int"));
		Asset = NewObject<UBlackboardData>(GetTransientPackage());
		Asset->AddToRoot();
		Asset->Parent = Base;
		Asset->AddKey<UBlackboardKeyType_Float>(TEXT("Float"));
		Asset->AddKey<UBlackboardKeyType_Vector>(TEXT("Vector"));
		Asset->AddKey<UBlackboardKeyType_Rotator>(TEXT("Rotator"));
		// BaseClass limits what the key accepts. The tests rely on a controller being refused here
		// although it is an actor, and on selector filters being matched against APawn.
		Asset->AddKey<UBlackboardKeyType_Object>(TEXT("Object"))->BaseClass = APawn::StaticClass();
		Asset->AddKey<UBlackboardKeyType_Class>(TEXT("Class"))->BaseClass = AActor::StaticClass();
		Asset->AddKey<UBlackboardKeyType_Enum>(TEXT("Enum"))->EnumType = StaticEnum<EBTNodeResult::Type>();
		Asset->AddKey<UBlackboardKeyType_Name>(TEXT("Name"));
		Asset->AddKey<UBlackboardKeyType_String>(TEXT("String"));
		// Second keys of three types, so that the comparison test can hold two values of the same
		// type at once.
		Asset->AddKey<UBlackboardKeyType_Int>(TEXT("Int2"));
		Asset->AddKey<UBlackboardKeyType_Float>(TEXT("Float2"));
		Asset->AddKey<UBlackboardKeyType_Object>(TEXT("Object2"))->BaseClass = APawn::StaticClass();
		Controller = World.Spawn<AAIController>();
		// Blackboard is still null here and is filled in by this call, so the asset must have its
		// keys and its parent before it.
		Controller->UseBlackboard(Asset, Blackboard);
		PawnA = World.Spawn<APawn>();
		PawnB = World.Spawn<APawn>();
	}
	// Runs before the World member is destroyed, so the assets lose their root while the world
	// that uses them still exists.
	~FBlackboardTestMap()
	{
		Base->RemoveFromRoot();
		Asset->RemoveFromRoot();
	}

	// Must be constructed before the constructor body runs, as the controller and both pawns are
	// spawned into it.
	FTestWorld World;
	UBlackboardData* Base = nullptr;
	UBlackboardData* Asset = nullptr;
	AAIController* Controller = nullptr;
	UBlackboardComponent* Blackboard = nullptr;
	APawn* PawnA = nullptr;
	APawn* PawnB = nullptr;
};
}

TEST(Blackboard, EveryKeyTypeHoldsDescribesAndClearsItsValue)
{
	using namespace BlackboardTestsPrivate;
	FBlackboardTestMap Map;
	UBlackboardComponent& BB = *Map.Blackboard;
	// 2 keys from the parent plus 11 from the child. An assertion, because a different count would
	// make the id checks below meaningless.
	ASSERT_EQ(BB.GetNumKeys(), 13);
	EXPECT_EQ(BB.GetKeyID(TEXT("Bool")), 0) << "parent keys come first";
	EXPECT_EQ(BB.GetKeyID(TEXT("Int")), 1);
	EXPECT_EQ(BB.GetKeyID(TEXT("Float")), 2);
	EXPECT_EQ(BB.GetKeyType(BB.GetKeyID(TEXT("Vector"))), UBlackboardKeyType_Vector::StaticClass());

	// One round trip per key type: Set writes through the typed setter and returns its answer, and
	// IsClear reads back through the typed getter, so the same predicate serves before the write,
	// after it and after clearing.
	struct FCase
	{
		const TCHAR* Key;
		TFunction<bool(UBlackboardComponent&)> Set;
		// The exact text expected for the value alone. Null skips that check, as for Rotator and
		// Object, and leaves only the check on the key's prefix.
		const TCHAR* Described;
		TFunction<bool(const UBlackboardComponent&)> IsClear;
	};
	APawn* Pawn = Map.PawnA;
	// Each value written differs from what its cleared key reads as, otherwise the check after the
	// write could not tell the two apart. For vectors the cleared reading is
	// FAISystem::InvalidLocation and not the zero vector, so a zero vector would count as a set
	// value.
	const FCase Cases[] = {
		{TEXT("Bool"), [](UBlackboardComponent& B) { return B.SetValueAsBool(TEXT("Bool"), true); }, TEXT("true"),
			[](const UBlackboardComponent& B) { return !B.GetValueAsBool(TEXT("Bool")); }},
		{TEXT("Int"), [](UBlackboardComponent& B) { return B.SetValueAsInt(TEXT("Int"), -7); }, TEXT("-7"),
			[](const UBlackboardComponent& B) { return B.GetValueAsInt(TEXT("Int")) == 0; }},
		{TEXT("Float"), [](UBlackboardComponent& B) { return B.SetValueAsFloat(TEXT("Float"), 2.5f); }, TEXT("2.500000"),
			[](const UBlackboardComponent& B) { return B.GetValueAsFloat(TEXT("Float")) == 0.f; }},
		{TEXT("Vector"), [](UBlackboardComponent& B) { return B.SetValueAsVector(TEXT("Vector"), FVector(1.0, 2.0, 3.0)); }, TEXT("X=1.000 Y=2.000 Z=3.000"),
			[](const UBlackboardComponent& B) { return !B.IsVectorValueSet(TEXT("Vector")) && B.GetValueAsVector(TEXT("Vector")) == FAISystem::InvalidLocation; }},
		{TEXT("Rotator"), [](UBlackboardComponent& B) { return B.SetValueAsRotator(TEXT("Rotator"), FRotator(10.0, 20.0, 0.0)); }, nullptr,
			[](const UBlackboardComponent& B) { return !FAISystem::IsValidRotation(B.GetValueAsRotator(TEXT("Rotator"))); }},
		{TEXT("Object"), [Pawn](UBlackboardComponent& B) { return B.SetValueAsObject(TEXT("Object"), Pawn); }, nullptr,
			[](const UBlackboardComponent& B) { return B.GetValueAsObject(TEXT("Object")) == nullptr; }},
		{TEXT("Class"), [](UBlackboardComponent& B) { return B.SetValueAsClass(TEXT("Class"), ACharacter::StaticClass()); }, TEXT("Character"),
			[](const UBlackboardComponent& B) { return B.GetValueAsClass(TEXT("Class")) == nullptr; }},
		{TEXT("Enum"), [](UBlackboardComponent& B) { return B.SetValueAsEnum(TEXT("Enum"), uint8(EBTNodeResult::Aborted)); }, TEXT("Aborted"),
			[](const UBlackboardComponent& B) { return B.GetValueAsEnum(TEXT("Enum")) == 0; }},
		{TEXT("Name"), [](UBlackboardComponent& B) { return B.SetValueAsName(TEXT("Name"), TEXT("Cover_3")); }, TEXT("Cover_3"),
			[](const UBlackboardComponent& B) { return B.GetValueAsName(TEXT("Name")).IsNone(); }},
		{TEXT("String"), [](UBlackboardComponent& B) { return B.SetValueAsString(TEXT("String"), TEXT("open the gate")); }, TEXT("open the gate"),
			[](const UBlackboardComponent& B) { return B.GetValueAsString(TEXT("String")).IsEmpty(); }},
	};
	// The cases share one blackboard, but each touches only its own key and clears it at the end,
	// so their order doesn't matter.
	for (const FCase& Case : Cases)
	{
		// Checked before the write so that the later checks prove a change made by Set and not a
		// value that was already there.
		EXPECT_TRUE(Case.IsClear(BB)) << Case.Key << " starts clear";
		EXPECT_TRUE(Case.Set(BB)) << Case.Key;
		EXPECT_FALSE(Case.IsClear(BB)) << Case.Key;
		if (Case.Described != nullptr)
		{
			EXPECT_EQ(BB.DescribeKeyValue(FName(Case.Key), EBlackboardDescription::OnlyValue), Case.Described) << Case.Key;
		}
		// With the key included the text begins with its name and a colon, such as "Int: " for the
		// Int case.
		EXPECT_TRUE(BB.DescribeKeyValue(FName(Case.Key), EBlackboardDescription::KeyWithValue).StartsWith(FString(Case.Key) + TEXT(": "))) << Case.Key;
		BB.ClearValue(FName(Case.Key));
		EXPECT_TRUE(Case.IsClear(BB)) << Case.Key << " after ClearValue";
	}
	// The loop left this key cleared, so it needs a value again before the pawn is destroyed.
	EXPECT_TRUE(BB.SetValueAsObject(TEXT("Object"), Pawn));
	EXPECT_EQ(BB.GetValueAsObject(BB.GetKeyID(TEXT("Object"))), Pawn) << "by id as by name";
	Pawn->Destroy();
	// Destroy is followed by world steps before the key is read. From here on the pawn pointer is
	// not used, only the blackboard's answer.
	Map.World.Step(2);
	EXPECT_EQ(BB.GetValueAsObject(TEXT("Object")), nullptr) << "a destroyed object reads as none";
}

TEST(Blackboard, MissingKeysAndWrongWritesChangeNothing)
{
	using namespace BlackboardTestsPrivate;
	FBlackboardTestMap Map;
	UBlackboardComponent& BB = *Map.Blackboard;
	// Missing keys: set answers false, get the type's empty value.
	EXPECT_FALSE(BB.SetValueAsBool(TEXT("Nope"), true));
	// The overload that takes an id must refuse the invalid id just as the one above refuses an
	// unknown name.
	EXPECT_FALSE(BB.SetValueAsInt(FBlackboard::InvalidKey, 1));
	EXPECT_FALSE(BB.GetValueAsBool(TEXT("Nope")));
	EXPECT_EQ(BB.GetValueAsInt(TEXT("Nope")), 0);
	EXPECT_EQ(BB.GetValueAsFloat(TEXT("Nope")), 0.f);
	EXPECT_EQ(BB.GetValueAsObject(TEXT("Nope")), nullptr);
	// A missing vector key reads the same as a cleared one, so callers can't tell them apart by
	// value.
	EXPECT_EQ(BB.GetValueAsVector(TEXT("Nope")), FAISystem::InvalidLocation);
	EXPECT_EQ(BB.GetKeyID(TEXT("Nope")), FBlackboard::InvalidKey);
	EXPECT_EQ(BB.DescribeKeyValue(TEXT("Nope"), EBlackboardDescription::Full), TEXT(""));

	struct FCase
	{
		const TCHAR* Name;
		TFunction<bool(UBlackboardComponent&)> Write;
		TFunction<bool(const UBlackboardComponent&)> Unchanged;
	};
	APawn* Pawn = Map.PawnA;
	// An actor but not a pawn, so it passes as an object and fails only on the key's BaseClass.
	AAIController* NotAPawn = Map.Controller;
	// Seeds values that differ from the empty ones. With Int at 4, both a write that went through
	// (9) and one that reset the key (0) would show up as a change.
	BB.SetValueAsInt(TEXT("Int"), 4);
	BB.SetValueAsObject(TEXT("Object"), Pawn);
	// The first two cases use a setter of the wrong type, the last two the right setter with a
	// value outside the key's BaseClass. The Class key was never filled, so unchanged means null
	// there.
	const FCase Cases[] = {
		{TEXT("float into an int key"), [](UBlackboardComponent& B) { return B.SetValueAsFloat(TEXT("Int"), 9.f); },
			[](const UBlackboardComponent& B) { return B.GetValueAsInt(TEXT("Int")) == 4; }},
		{TEXT("vector into an object key"), [](UBlackboardComponent& B) { return B.SetValueAsVector(TEXT("Object"), FVector::ZeroVector); },
			[Pawn](const UBlackboardComponent& B) { return B.GetValueAsObject(TEXT("Object")) == Pawn; }},
		{TEXT("a controller into a pawn key"), [NotAPawn](UBlackboardComponent& B) { return B.SetValueAsObject(TEXT("Object"), NotAPawn); },
			[Pawn](const UBlackboardComponent& B) { return B.GetValueAsObject(TEXT("Object")) == Pawn; }},
		{TEXT("a class outside the base"), [](UBlackboardComponent& B) { return B.SetValueAsClass(TEXT("Class"), UBlackboardComponent::StaticClass()); },
			[](const UBlackboardComponent& B) { return B.GetValueAsClass(TEXT("Class")) == nullptr; }},
	};
	for (const FCase& Case : Cases)
	{
		// A fresh capture per case, opened before the write, so that the count covers this case
		// alone. The read in Unchanged falls inside it too and must therefore add no warning of
		// its own.
		FScopedLogCapture Log;
		EXPECT_FALSE(Case.Write(BB)) << Case.Name;
		EXPECT_TRUE(Case.Unchanged(BB)) << Case.Name;
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Case.Name;
	}
}

TEST(Blackboard, CompareKeyValuesOrdersNumbersAndMatchesTheRest)
{
	using namespace BlackboardTestsPrivate;
	FBlackboardTestMap Map;
	UBlackboardComponent& BB = *Map.Blackboard;
	// Fill writes both keys, then KeyA is compared with KeyB as values of Type. Expected is -1, 0
	// or 1 for numbers, while objects have no order and give either 0 or NotEqual.
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void(UBlackboardComponent&)> Fill;
		TSubclassOf<UBlackboardKeyType> Type;
		const TCHAR* KeyA;
		const TCHAR* KeyB;
		int32 Expected;
	};
	APawn* A = Map.PawnA;
	APawn* B = Map.PawnB;
	// The last case holds 3 on both sides, yet expects NotEqual: a float key and an int key don't
	// match even when their numbers do.
	const FCase Cases[] = {
		{TEXT("3 < 5"), [](UBlackboardComponent& BB) { BB.SetValueAsInt(TEXT("Int"), 3); BB.SetValueAsInt(TEXT("Int2"), 5); }, UBlackboardKeyType_Int::StaticClass(), TEXT("Int"), TEXT("Int2"), -1},
		{TEXT("5 > 3"), [](UBlackboardComponent& BB) { BB.SetValueAsInt(TEXT("Int"), 5); BB.SetValueAsInt(TEXT("Int2"), 3); }, UBlackboardKeyType_Int::StaticClass(), TEXT("Int"), TEXT("Int2"), 1},
		{TEXT("4 == 4"), [](UBlackboardComponent& BB) { BB.SetValueAsInt(TEXT("Int"), 4); BB.SetValueAsInt(TEXT("Int2"), 4); }, UBlackboardKeyType_Int::StaticClass(), TEXT("Int"), TEXT("Int2"), 0},
		{TEXT("0.5 < 1.5"), [](UBlackboardComponent& BB) { BB.SetValueAsFloat(TEXT("Float"), 0.5f); BB.SetValueAsFloat(TEXT("Float2"), 1.5f); }, UBlackboardKeyType_Float::StaticClass(), TEXT("Float"), TEXT("Float2"), -1},
		{TEXT("other actors"), [A, B](UBlackboardComponent& BB) { BB.SetValueAsObject(TEXT("Object"), A); BB.SetValueAsObject(TEXT("Object2"), B); }, UBlackboardKeyType_Object::StaticClass(), TEXT("Object"), TEXT("Object2"), EBlackboardCompare::NotEqual},
		{TEXT("the same actor"), [A](UBlackboardComponent& BB) { BB.SetValueAsObject(TEXT("Object"), A); BB.SetValueAsObject(TEXT("Object2"), A); }, UBlackboardKeyType_Object::StaticClass(), TEXT("Object"), TEXT("Object2"), 0},
		{TEXT("float against int"), [](UBlackboardComponent& BB) { BB.SetValueAsFloat(TEXT("Float"), 3.f); BB.SetValueAsInt(TEXT("Int"), 3); }, UBlackboardKeyType_Float::StaticClass(), TEXT("Float"), TEXT("Int"), EBlackboardCompare::NotEqual},
	};
	// Nothing is cleared between cases. That works because each Fill sets both of the keys that
	// its case compares, so leftovers from earlier cases have no effect.
	for (const FCase& Case : Cases)
	{
		Case.Fill(BB);
		// Expected mixes plain numbers with EBlackboardCompare names, so the result is cast to
		// int32 to compare them alike.
		EXPECT_EQ(int32(BB.CompareKeyValues(Case.Type, BB.GetKeyID(Case.KeyA), BB.GetKeyID(Case.KeyB))), Case.Expected) << Case.Name;
	}
}

TEST(Blackboard, ObserversHearRealChangesInRegistrationOrder)
{
	using namespace BlackboardTestsPrivate;
	FBlackboardTestMap Map;
	UBlackboardComponent& BB = *Map.Blackboard;
	const FBlackboard::FKey Key = BB.GetKeyID(TEXT("Int"));
	TArray<FString> Heard;
	// Declared ahead of the first observer because its lambda captures both handles by reference.
	// Second is still empty when that observer is registered and is filled before the first value
	// change can call it.
	FDelegateHandle Second;
	FDelegateHandle Late;
	// Makes an observer that logs "name=value" and then answers with Result. Name and Result are
	// captured by value because the delegate outlives this call, while Heard is shared by
	// reference so that all entries land in one list in call order.
	auto Observer = [&Heard](const TCHAR* Name, EBlackboardNotificationResult Result = EBlackboardNotificationResult::ContinueObserving)
	{
		return FOnBlackboardChangeNotification::CreateLambda([&Heard, Name, Result](const UBlackboardComponent& B, FBlackboard::FKey ChangedKey)
		{
			// Reads the value back from the blackboard, so the log also shows that the new value
			// is already stored when observers are called.
			Heard.Add(FString::Printf(TEXT("%s=%d"), Name, B.GetValueAsInt(ChangedKey)));
			return Result;
		});
	};
	// The first observer removes the second and adds a late one while it is being notified.
	BB.RegisterObserver(Key, nullptr, FOnBlackboardChangeNotification::CreateLambda([&](const UBlackboardComponent& B, FBlackboard::FKey ChangedKey)
	{
		Heard.Add(FString::Printf(TEXT("first=%d"), B.GetValueAsInt(ChangedKey)));
		// Acts only on the value 2, which the test writes once, so the removal and the late
		// registration happen a single time.
		if (B.GetValueAsInt(ChangedKey) == 2)
		{
			// Second comes next in line for this same change. Its removal takes effect at once,
			// which is why the expected text has no "second=2".
			Map.Blackboard->UnregisterObserver(ChangedKey, Second);
			// An observer added during a notification is not called for the change in progress:
			// late first reports 3, not 2. The handle is kept for the unregistration at the end of
			// the test.
			Late = Map.Blackboard->RegisterObserver(ChangedKey, nullptr, Observer(TEXT("late")));
		}
		return EBlackboardNotificationResult::ContinueObserving;
	}));
	Second = BB.RegisterObserver(Key, nullptr, Observer(TEXT("second")));
	// Answers RemoveObserver on its first call, so it logs "once=1" and nothing afterwards.
	BB.RegisterObserver(Key, nullptr, Observer(TEXT("once"), EBlackboardNotificationResult::RemoveObserver));
	// An observer whose owner is gone is skipped.
	BB.RegisterObserver(Key, Map.PawnB, Observer(TEXT("owned")));
	// Destroyed before the first write, so "owned" must not appear anywhere in the log.
	Map.PawnB->Destroy();
	Map.World.Step(2);

	// The key starts at 0, so this is a change and is heard. Writing 1 again is not, and neither
	// is the second ClearValue, as the key is already back at 0.
	BB.SetValueAsInt(Key, 1);
	BB.SetValueAsInt(Key, 1);
	BB.SetValueAsInt(Key, 2);
	BB.SetValueAsInt(Key, 3);
	BB.ClearValue(Key);
	BB.ClearValue(Key);
	EXPECT_EQ(FString::Join(Heard, TEXT(" ")), TEXT("first=1 second=1 once=1 first=2 first=3 late=3 first=0 late=0"));
	// First and late remain. Second was unregistered, once removed itself, and the observer with
	// the destroyed owner is not counted.
	EXPECT_EQ(BB.GetNumObservers(Key), 2);

	BB.UnregisterObserver(Key, Late);
	BB.SetValueAsInt(Key, 4);
	// Late was registered after first, so if it were still observing, the last entry would be
	// "late=4".
	EXPECT_TRUE(Heard.Last() == TEXT("first=4"));
}

TEST(Blackboard, KeySelectorsResolveOnlyKeysTheirFiltersAccept)
{
	using namespace BlackboardTestsPrivate;
	FBlackboardTestMap Map;
	// Filter sets up the selector on behalf of an owner object, and bResolves tells whether Key
	// should then be accepted.
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void(FBlackboardKeySelector&, UObject*)> Filter;
		const TCHAR* Key;
		bool bResolves;
	};
	// Several filters on one selector widen the choice: a key needs to match just one of them. An
	// object key matches when its own BaseClass is the filter's class or derives from it, so a
	// pawn key fits a filter for actors but not one for characters. An enum key must use the very
	// enum of the filter.
	const FCase Cases[] = {
		{TEXT("no filter takes any key"), [](FBlackboardKeySelector&, UObject*) {}, TEXT("Rotator"), true},
		{TEXT("bool filter, bool key"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddBoolFilter(Owner, TEXT("BoolToCheck")); }, TEXT("Bool"), true},
		{TEXT("bool filter, int key"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddBoolFilter(Owner, TEXT("BoolToCheck")); }, TEXT("Int"), false},
		{TEXT("vector or object"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddVectorFilter(Owner, TEXT("Goal")); S.AddObjectFilter(Owner, TEXT("Goal"), AActor::StaticClass()); }, TEXT("Object"), true},
		{TEXT("object of characters, pawn key"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddObjectFilter(Owner, TEXT("Who"), ACharacter::StaticClass()); }, TEXT("Object"), false},
		{TEXT("object of actors, pawn key"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddObjectFilter(Owner, TEXT("Who"), AActor::StaticClass()); }, TEXT("Object"), true},
		{TEXT("enum of another enum"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddEnumFilter(Owner, TEXT("Mode"), StaticEnum<EBTFlowAbortMode::Type>()); }, TEXT("Enum"), false},
		{TEXT("enum of its enum"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddEnumFilter(Owner, TEXT("Result"), StaticEnum<EBTNodeResult::Type>()); }, TEXT("Enum"), true},
		{TEXT("unknown key"), [](FBlackboardKeySelector&, UObject*) {}, TEXT("Nope"), false},
		{TEXT("parent key from the child asset"), [](FBlackboardKeySelector& S, UObject* Owner) { S.AddIntFilter(Owner, TEXT("Count")); }, TEXT("Int"), true},
	};
	for (const FCase& Case : Cases)
	{
		// Filters belong to the node that owns the selector.
		UObject* Owner = NewObject<UBlackboardData>(GetTransientPackage());
		// A new selector for each case, as filters add up and would otherwise carry over into the
		// next one.
		FBlackboardKeySelector Selector;
		Case.Filter(Selector, Owner);
		// The name has to be set before resolving, which looks it up in the asset to find the id.
		Selector.SelectedKeyName = Case.Key;
		EXPECT_EQ(Selector.ResolveSelectedKey(*Map.Asset), Case.bResolves) << Case.Name;
		EXPECT_EQ(Selector.IsSet(), Case.bResolves) << Case.Name;
		// For the parent's Int key resolved through the child asset this is 1, the same id the
		// blackboard uses. A refused or unknown key leaves the invalid id.
		EXPECT_EQ(Selector.GetSelectedKeyID(), Case.bResolves ? Map.Asset->GetKeyID(Case.Key) : FBlackboard::InvalidKey) << Case.Name;
	}
	FBlackboardKeySelector None;
	None.AllowNoneAsValue(true);
	// No key name was selected, so there is nothing to resolve and the answer is false. Being none
	// is reported separately through IsNone.
	EXPECT_FALSE(None.ResolveSelectedKey(*Map.Asset));
	EXPECT_TRUE(None.IsNone());
}
