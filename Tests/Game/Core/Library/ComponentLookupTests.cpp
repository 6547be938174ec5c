// GetComponentByNameOrClass: a name picks one component of class T (ignoring case, number suffix
// included); without a name, or when no T has it, the first T is found.

#include "Camera/CameraComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "LibraryTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace ComponentLookupTestsPrivate
{
// Each value names a component of the spawned actor, and the loop turns it into that actor's own
// pointer. Main doubles as the fallback, so a row expecting it covers either a direct match or a
// failed lookup.
enum class EExpected
{
	Main,
	Numbered,
	Second,
};

struct FLookupCase
{
	// Null stands for no name and becomes NAME_None.
	const TCHAR* Name;
	EExpected Expected;
	const TCHAR* Why;
};
}

using namespace ComponentLookupTestsPrivate;

TEST(ComponentLookup, NamePicksAComponentOfTheClassElseTheFirstOne)
{
	FTestWorld World;
	ALookupTestActor* Actor = World.Spawn<ALookupTestActor>();
	ASSERT_NE(Actor, nullptr);

	// FName compares without case and keeps a trailing number apart from the text. So
	// "weaponcomponent_1" equals the numbered component's name, while "WeaponComponent" carries no
	// number and matches nothing, which leaves the fallback, Main.
	const FLookupCase Cases[] = {
		{nullptr, EExpected::Main, "no name: the first component of the class"},
		{TEXT("lookat_second"), EExpected::Second, "lower-case name of a later component"},
		{TEXT("LOOKATMAIN"), EExpected::Main, "upper-case name"},
		{TEXT("weaponcomponent_1"), EExpected::Numbered, "a derived class counts, number suffix included"},
		{TEXT("WeaponComponent"), EExpected::Main, "the name without its suffix is another name"},
		{TEXT("Decoy"), EExpected::Main, "a name on another class never wins"},
		{TEXT("Missing"), EExpected::Main, "an unknown name falls back to the first"},
	};
	for (const FLookupCase& Case : Cases)
	{
		const FName Name = Case.Name ? FName(Case.Name) : NAME_None;
		ULookupTestComponent* Found = GetComponentByNameOrClass<ULookupTestComponent>(Actor, Name);
		ULookupTestComponent* Expected = Case.Expected == EExpected::Main ? Actor->Main.Get()
			: Case.Expected == EExpected::Numbered ? static_cast<ULookupTestComponent*>(Actor->Numbered.Get())
			: Actor->Second.Get();
		EXPECT_EQ(Found, Expected) << Case.Why;
	}

	// The name belongs to Main, which is not of the child class, so the search falls back to the
	// first child component, Numbered.
	EXPECT_EQ(GetComponentByNameOrClass<ULookupTestChildComponent>(Actor, FName(TEXT("LookAtMain"))), Actor->Numbered)
		<< "a base-class component with the name is not a T";
	EXPECT_EQ(GetComponentByNameOrClass<ULookupTestDecoyComponent>(Actor, FName(TEXT("decoy"))), Actor->Decoy);
}

TEST(ComponentLookup, NothingWithoutAnActorOrAComponentOfTheClass)
{
	FTestWorld World;
	ALookupTestActor* Actor = World.Spawn<ALookupTestActor>();
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(GetComponentByNameOrClass<UCameraComponent>(Actor), nullptr);
	// The name exists on the actor but not on a camera, and the fallback finds no camera either,
	// so the result is null.
	EXPECT_EQ(GetComponentByNameOrClass<UCameraComponent>(Actor, FName(TEXT("LookAtMain"))), nullptr);
	EXPECT_EQ(GetComponentByNameOrClass<ULookupTestComponent>(nullptr, FName(TEXT("LookAtMain"))), nullptr);
	EXPECT_EQ(GetComponentByNameOrClass<ULookupTestComponent>(nullptr), nullptr);
}

TEST(ComponentLookup, ComponentsAddedAtRunTimeAreFoundByName)
{
	FTestWorld World;
	ALookupTestActor* Actor = World.Spawn<ALookupTestActor>();
	ASSERT_NE(Actor, nullptr);
	// The actor is the outer, which makes it the new component's owner.
	ULookupTestComponent* Added = NewObject<ULookupTestComponent>(Actor, TEXT("RuntimeLookAt"));
	Added->RegisterComponent();
	EXPECT_EQ(GetComponentByNameOrClass<ULookupTestComponent>(Actor, FName(TEXT("runtimelookat"))), Added);
	Added->DestroyComponent();
	// With its name gone, the lookup gives the fallback and not null.
	EXPECT_EQ(GetComponentByNameOrClass<ULookupTestComponent>(Actor, FName(TEXT("runtimelookat"))), Actor->Main)
		<< "a destroyed component is no longer the actor's";
}
