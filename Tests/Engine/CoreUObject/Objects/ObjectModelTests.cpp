// Construction, names and paths, default objects and subobjects, finding and iterating objects,
// and the object reference types.

#include "Logging/ScopedLogCapture.h"
#include "ObjectTestTypes.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"

#include <gtest/gtest.h>

TEST(ObjectModel, NamesPathsAndRenaming)
{
	// With no outer given, the object goes into the transient package and gets a generated name,
	// the class name without its U prefix plus a suffix, hence the check on the start of the name
	// only.
	UTestOwner* Owner = NewObject<UTestOwner>();
	ASSERT_NE(Owner, nullptr);
	EXPECT_EQ(Owner->GetOuter(), GetTransientPackage());
	EXPECT_TRUE(Owner->GetName().StartsWith(TEXT("TestOwner_")));
	EXPECT_EQ(Owner->GetPathName(), TEXT("/Engine/Transient.") + Owner->GetName());
	EXPECT_EQ(Owner->GetFullName(), TEXT("TestOwner /Engine/Transient.") + Owner->GetName());
	// The first step below a top-level object is written with a colon and deeper steps with a dot,
	// so Hinge below reads Start.PersistentLevel:Door_1.Hinge.
	EXPECT_EQ(Owner->First->GetPathName(), Owner->GetPathName() + TEXT(":First"));
	EXPECT_EQ(Owner->GetOutermost(), GetTransientPackage());
	EXPECT_EQ(Owner->First->GetTypedOuter<UTestOwner>(), Owner);
	EXPECT_EQ(Owner->First->GetOutermostObject(), Owner);
	EXPECT_TRUE(Owner->First->IsIn(Owner));
	EXPECT_EQ(Owner->GetWorld(), nullptr);

	UPackage* Package = CreatePackage(TEXT("/Game/Maps/Start"));
	// Creating a package under a name already in use hands back the existing one.
	EXPECT_EQ(CreatePackage(TEXT("/Game/Maps/Start")), Package);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Start")), Package);
	UTestOwner* Level = NewObject<UTestOwner>(Package, TEXT("PersistentLevel"));
	UTestPart* Door = NewObject<UTestPart>(Level, TEXT("Door_1"));
	UTestPart* Hinge = NewObject<UTestPart>(Door, TEXT("Hinge"));
	EXPECT_EQ(Level->GetPathName(), TEXT("/Game/Maps/Start.PersistentLevel"));
	EXPECT_EQ(Door->GetPathName(), TEXT("/Game/Maps/Start.PersistentLevel:Door_1"));
	EXPECT_EQ(Hinge->GetPathName(), TEXT("/Game/Maps/Start.PersistentLevel:Door_1.Hinge"));

	{
		FScopedLogCapture Log;
		// Names are unique within an outer: a second Door_1 inside Level is refused with null and
		// a log line, and the first one is left in place.
		EXPECT_EQ(NewObject<UTestPart>(Level, TEXT("Door_1")), nullptr);
		EXPECT_TRUE(Log.Contains(TEXT("already exists")));
	}
	EXPECT_TRUE(Door->Rename(TEXT("Door_2")));
	EXPECT_EQ(Door->GetPathName(), TEXT("/Game/Maps/Start.PersistentLevel:Door_2"));
	// Hinge was not renamed itself. Its path changes because it includes the name of its outer,
	// Door.
	EXPECT_EQ(Hinge->GetPathName(), TEXT("/Game/Maps/Start.PersistentLevel:Door_2.Hinge"));
	UTestPart* Blocker = NewObject<UTestPart>(Level, TEXT("Blocker"));
	{
		FScopedLogCapture Log;
		// Two refusals: the name is taken by a sibling, and Hinge lies inside Door, which lies
		// inside Level, so the move would make the outer chain a loop.
		EXPECT_FALSE(Door->Rename(TEXT("Blocker")));
		EXPECT_FALSE(Level->Rename(nullptr, Hinge)) << "cannot move inside itself";
	}
	// A null name keeps the current name and changes only the outer.
	EXPECT_TRUE(Blocker->Rename(nullptr, Owner));
	EXPECT_EQ(Blocker->GetOuter(), Owner);
	EXPECT_EQ(FindObject<UTestPart>(Owner, TEXT("Blocker")), Blocker);

	{
		FScopedLogCapture Log;
		// UTestWithin is declared with Within = TestOwner, so a package is refused as its outer,
		// while Level, a UTestOwner, is accepted below.
		EXPECT_EQ(NewObject<UTestWithin>(Package), nullptr);
		EXPECT_TRUE(Log.Contains(TEXT("must be inside an object of class TestOwner")));
	}
	EXPECT_NE(NewObject<UTestWithin>(Level), nullptr);
}

TEST(ObjectModel, DefaultObjectIsBuiltOnceAndSeedsInstances)
{
	const int32 ConstructsBefore = UTestOwner::ConstructCount;
	UTestOwner* Default = GetMutableDefault<UTestOwner>();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(GetDefault<UTestOwner>(), Default);
	EXPECT_EQ(UTestOwner::StaticClass()->GetDefaultObject(), Default);
	EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
	EXPECT_EQ(Default->GetName(), TEXT("Default__TestOwner"));
	EXPECT_EQ(Default->GetOuter(), UTestOwner::StaticClass()->GetOuter());
	EXPECT_EQ(Default->Value, 7);
	EXPECT_EQ(Default->PostInitCalls, 1);
	// The default object may already exist when this test starts, so the constructor count may
	// rise by 0 or 1, but not more.
	EXPECT_LE(UTestOwner::ConstructCount - ConstructsBefore, 1);

	// Instances start as copies of the default object.
	Default->Value = 12;
	// Both the object and its subobject are changed on the shared default object, to values the
	// C++ initializers don't give (7 and 1). An instance showing 12 and 5 must therefore have
	// copied them.
	Default->Second->Power = 5;
	UTestOwner* Instance = NewObject<UTestOwner>();
	EXPECT_EQ(Instance->Value, 12);
	EXPECT_EQ(Instance->Second->Power, 5);
	// PostInitProperties records Second->Power as it finds it. A 1 here would mean that the
	// subobject had not yet received the template's values.
	EXPECT_EQ(Instance->SecondPowerAtPostInit, 5) << "subobjects are finished before PostInitProperties";
	// PostInitCalls is no UPROPERTY, so the default object's 1 is not copied and the instance
	// counts from 0.
	EXPECT_EQ(Instance->PostInitCalls, 1);
	EXPECT_EQ(Instance->GetArchetype(), Default);
	EXPECT_EQ(Instance->Second->GetArchetype(), Default->Second);
	// The default object outlives this test, and objects made later would start from 12 and 5 if
	// these values were not put back.
	Default->Value = 7;
	Default->Second->Power = 1;

	// An explicit template wins over the default object.
	UTestOwner* Template = NewObject<UTestOwner>();
	Template->Value = 99;
	// The last argument replaces the default object as the source of property values, so Value is
	// 99 and not 7.
	UTestOwner* FromTemplate = NewObject<UTestOwner>(GetTransientPackage(), UTestOwner::StaticClass(), NAME_None, RF_NoFlags, Template);
	EXPECT_EQ(FromTemplate->Value, 99);
	// Object references to subobjects are not shared with the template: the new object has a First
	// of its own.
	EXPECT_NE(FromTemplate->First, Template->First);

	UTestOwner* Duplicate = DuplicateObject(Template, GetTransientPackage());
	EXPECT_EQ(Duplicate->Value, 99);
	// Duplicating copies the subobjects too and points the copy's references at them.
	EXPECT_EQ(Duplicate->First->GetOuter(), Duplicate);
}

TEST(ObjectModel, DefaultSubobjectsAreNamedOrderedAndRebound)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	ASSERT_NE(Owner->First, nullptr);
	ASSERT_NE(Owner->Second, nullptr);
	TArray<UObject*> Subobjects;
	Owner->GetDefaultSubobjects(Subobjects);
	// The order is the one in which the constructor creates them, First and then Second.
	ASSERT_EQ(Subobjects.Num(), 2);
	EXPECT_EQ(Subobjects[0]->GetName(), TEXT("First"));
	EXPECT_EQ(Subobjects[1]->GetName(), TEXT("Second"));
	EXPECT_EQ(Owner->GetDefaultSubobjectByName(TEXT("Second")), Owner->Second);
	EXPECT_EQ(Owner->First->GetOuter(), Owner);
	EXPECT_TRUE(Owner->First->HasAnyFlags(RF_DefaultSubObject));
	// Subobjects of the default object serve as archetypes and carry the flag, as checked below.
	// Those of an ordinary instance don't.
	EXPECT_FALSE(Owner->First->HasAnyFlags(RF_ArchetypeObject));
	// The reference copied from the default object points at this object's own subobject.
	EXPECT_EQ(Owner->First->Sibling, Owner->Second);
	const UTestOwner* Default = GetDefault<UTestOwner>();
	EXPECT_NE(Owner->First, Default->First);
	EXPECT_TRUE(Default->First->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));
	EXPECT_EQ(Default->First->Sibling, Default->Second);

	UTestOwnerChild* Child = NewObject<UTestOwnerChild>();
	// UTestOwnerChild only names another class for Second. The creation itself still happens in
	// the parent's constructor, which also sets First->Sibling, so the link leads to the special
	// part.
	EXPECT_TRUE(Child->Second->IsA<UTestSpecialPart>()) << "SetDefaultSubobjectClass picked the class";
	EXPECT_EQ(Child->Second->Power, 50);
	EXPECT_EQ(Child->First->Sibling, Child->Second);

	FScopedLogCapture Log;
	// Owner is fully constructed by now, so the request is refused with null and a log line.
	EXPECT_EQ(Owner->CreateDefaultSubobject<UTestPart>(TEXT("Late")), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("only be used inside the constructor")));
}

TEST(ObjectModel, FindingAndIterating)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Find/Pack"));
	// FindFirstObject below searches by bare name without an outer, so this name must not be used
	// by any other test.
	UTestOwner* Owner = NewObject<UTestOwner>(Package, TEXT("Unique_Finder_Owner"));
	UTestPart* Loose = NewObject<UTestPart>(Owner, TEXT("Loose"));

	EXPECT_EQ(FindObject<UTestOwner>(Package, TEXT("Unique_Finder_Owner")), Owner);
	EXPECT_EQ(FindObject<UTestPart>(Package, TEXT("Unique_Finder_Owner")), nullptr) << "wrong class";
	// Without an outer, the text has to be a full path, starting at the package.
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Find/Pack.Unique_Finder_Owner:Loose")), Loose);
	// The export form Class'Path' is accepted as well: the class name and quotes are dropped
	// before the lookup.
	EXPECT_EQ(StaticFindObject(UTestPart::StaticClass(), nullptr, TEXT("TestPart'/Game/Find/Pack.Unique_Finder_Owner:First'")), Owner->First);
	EXPECT_EQ(FindObject<UTestPart>(Owner, TEXT("First")), Owner->First);
	EXPECT_EQ(FindFirstObject<UTestOwner>(TEXT("Unique_Finder_Owner")), Owner);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectObjectsTests.TestOwner")), UTestOwner::StaticClass());

	TArray<UObject*> Inner;
	GetObjectsWithOuter(Owner, Inner, false);
	// With false, only direct children count: First and Second from the constructor, then Loose,
	// in order of creation.
	ASSERT_EQ(Inner.Num(), 3);
	EXPECT_EQ(Inner[0], Owner->First);
	EXPECT_EQ(Inner[2], Loose);
	TArray<UObject*> Nested;
	GetObjectsWithOuter(Package, Nested, true);
	// With true, the search goes down all levels: Owner plus its three parts makes 4.
	EXPECT_EQ(Nested.Num(), 4);

	TArray<UObject*> Parts;
	GetObjectsOfClass(UTestSpecialPart::StaticClass(), Parts);
	// Objects made by other tests may still be alive, so the checks compare against this count
	// instead of a fixed number.
	const int32 SpecialsBefore = Parts.Num();
	UTestSpecialPart* Special = NewObject<UTestSpecialPart>();
	Parts.Empty();
	GetObjectsOfClass(UTestSpecialPart::StaticClass(), Parts);
	EXPECT_EQ(Parts.Num(), SpecialsBefore + 1);

	int32 Seen = 0;
	bool bSawDefault = false;
	// The class default object of UTestSpecialPart is an instance too, but the iterator leaves it
	// out, so the count matches the one from GetObjectsOfClass.
	for (TObjectIterator<UTestSpecialPart> It; It; ++It)
	{
		++Seen;
		bSawDefault = bSawDefault || It->HasAnyFlags(RF_ClassDefaultObject);
	}
	EXPECT_EQ(Seen, SpecialsBefore + 1);
	EXPECT_FALSE(bSawDefault);
	// Marking only sets a state on the object. It disappears from iteration and IsValid turns
	// false, yet its memory stays, so the mark can be taken back below.
	Special->MarkAsGarbage();
	int32 SeenAfter = 0;
	ForEachObjectOfClass(UTestSpecialPart::StaticClass(), [&SeenAfter](UObject*) { ++SeenAfter; });
	EXPECT_EQ(SeenAfter, Seen - 1) << "garbage is skipped";
	EXPECT_FALSE(IsValid(Special));
	Special->ClearGarbage();
	EXPECT_TRUE(IsValid(Special));
}

TEST(ObjectModel, WeakSoftAndClassReferences)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	TWeakObjectPtr<UTestOwner> Weak(Owner);
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), Owner);
	EXPECT_EQ(Weak, TWeakObjectPtr<UTestOwner>(Owner));
	TWeakObjectPtr<UObject> AsObject = Weak;
	EXPECT_EQ(AsObject.Get(), Owner);
	Owner->MarkAsGarbage();
	// A marked object reads as null by default. Passing true asks for it even so, which works here
	// because it has not been destroyed.
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Weak.Get(true), Owner);
	// Stale means that the pointer was set but its object is no longer usable. A pointer that was
	// reset is explicitly null instead, as checked below.
	EXPECT_TRUE(Weak.IsStale());
	Owner->ClearGarbage();
	Weak.Reset();
	EXPECT_TRUE(Weak.IsExplicitlyNull());

	// The text splits at the colon: before it the package and asset (/Game/Items/Sword and Sword),
	// after it the path inside the asset, Blade.Edge.
	FSoftObjectPath Path(TEXT("/Game/Items/Sword.Sword:Blade.Edge"));
	EXPECT_EQ(Path.GetAssetPathString(), TEXT("/Game/Items/Sword.Sword"));
	EXPECT_EQ(Path.GetLongPackageName(), TEXT("/Game/Items/Sword"));
	EXPECT_EQ(Path.GetAssetName(), TEXT("Sword"));
	EXPECT_EQ(Path.GetSubPathString(), TEXT("Blade.Edge"));
	EXPECT_EQ(Path.ToString(), TEXT("/Game/Items/Sword.Sword:Blade.Edge"));
	EXPECT_TRUE(FSoftObjectPath(TEXT("None")).IsNull());
	EXPECT_EQ(FSoftObjectPath(TEXT("Class'/Game/A.A'")).ToString(), TEXT("/Game/A.A"));

	TSoftObjectPtr<UTestOwner> Soft(FSoftObjectPath(TEXT("/Game/Soft/Holder.Holder")));
	// Pending means that the path is set but no object is found under it yet.
	EXPECT_TRUE(Soft.IsPending());
	EXPECT_EQ(Soft.Get(), nullptr);
	EXPECT_EQ(Soft.LoadSynchronous(), nullptr) << "no loader installed";
	UTestOwner* Loaded = nullptr;
	// The handler is global and captures the local Loaded by reference, so it has to be removed
	// before this test returns.
	SetLoadObjectHandler([&Loaded](UClass*, const FString& RequestedPath) -> UObject*
	{
		if (RequestedPath != TEXT("/Game/Soft/Holder.Holder"))
		{
			return nullptr;
		}
		Loaded = NewObject<UTestOwner>(CreatePackage(TEXT("/Game/Soft/Holder")), TEXT("Holder"));
		return Loaded;
	});
	EXPECT_EQ(Soft.LoadSynchronous(), Loaded);
	// If the handler had not run, both sides of the comparison above would be null and it would
	// pass, so this check is needed as well.
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Soft.Get(), Loaded);
	EXPECT_FALSE(Soft.IsPending());
	EXPECT_EQ(LoadObject<UTestOwner>(nullptr, TEXT("/Game/Soft/Holder.Holder")), Loaded);
	EXPECT_EQ(TSoftObjectPtr<UTestOwner>(Loaded).ToString(), TEXT("/Game/Soft/Holder.Holder"));
	SetLoadObjectHandler(nullptr);

	TSoftClassPtr<UTestPart> SoftClass(FSoftObjectPath(TEXT("/Script/CoreUObjectObjectsTests.TestSpecialPart")));
	EXPECT_EQ(SoftClass.Get(), UTestSpecialPart::StaticClass());
	TSoftClassPtr<UTestOwner> WrongClass(FSoftObjectPath(TEXT("/Script/CoreUObjectObjectsTests.TestSpecialPart")));
	// The path names an existing class, but one that doesn't derive from UTestOwner, so it
	// resolves to null.
	EXPECT_EQ(WrongClass.Get(), nullptr);

	TSubclassOf<UTestPart> PartClass = UTestSpecialPart::StaticClass();
	EXPECT_EQ(PartClass.Get(), UTestSpecialPart::StaticClass());
	EXPECT_EQ(PartClass.GetDefaultObject()->Power, 50);
	TSubclassOf<UTestPart> Unrelated = UTestOwner::StaticClass();
	// Any UClass can be assigned. The check against UTestPart happens at run time, and a class
	// that fails it reads as null.
	EXPECT_EQ(Unrelated.Get(), nullptr);
	EXPECT_EQ(*Unrelated, nullptr);
	// The class to build is chosen at run time by the argument. The template parameter only sets
	// the returned pointer type and the base the class must derive from, which is why UTestOwner
	// is refused below.
	UTestPart* Made = NewObject<UTestPart>(GetTransientPackage(), PartClass);
	EXPECT_TRUE(Made->IsA<UTestSpecialPart>());
	FScopedLogCapture Log;
	EXPECT_EQ(NewObject<UTestPart>(GetTransientPackage(), UTestOwner::StaticClass()), nullptr);
}
