// A script may destroy only its own components, unless a component lets anyone destroy it.

#include "ActorTestTypes.h"
#include "TestWorld.h"

#include "Components/SphereComponent.h"

#include <gtest/gtest.h>

// Runs each combination of asking actor and permission flag on a new owner with its own sphere,
// because a destroyed component cannot serve the next case. The world and the stranger are shared
// by all cases.
TEST(ScriptDestroyComponent, OnlyTheOwnerUnlessAnyoneIsAllowed)
{
	struct FCase
	{
		const char* What;
		bool bAllowAnyone;
		bool bAskedByOwner;
		bool bDestroyed;
	};
	const FCase Cases[] = {
		{"another actor asks", false, false, false},
		{"the owner asks", false, true, true},
		{"another actor asks, anyone allowed", true, false, true},
	};
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	AActor* Stranger = World.Spawn<AActor>();
	for (const FCase& Case : Cases)
	{
		AActor* Owner = World.Spawn<AActor>();
		// The owner is passed as the outer, which makes the sphere its component.
		USphereComponent* Sphere = NewObject<USphereComponent>(Owner);
		Sphere->RegisterComponent();
		EXPECT_FALSE(Sphere->bAllowAnyoneToDestroyMe);
		Sphere->bAllowAnyoneToDestroyMe = Case.bAllowAnyone;

		// The argument is the object that asks, and the decision depends on it.
		Sphere->K2_DestroyComponent(Case.bAskedByOwner ? Owner : Stranger);
		EXPECT_EQ(Sphere->IsBeingDestroyed(), Case.bDestroyed) << Case.What;
		// A refused request must also leave the sphere in the owner's component set.
		EXPECT_EQ(Owner->GetComponents().Contains(Sphere), !Case.bDestroyed) << Case.What;
	}
}
