// A cable in a running world: its state loads from a blueprint, and its end sits on what it is
// attached to (a component, a socket, an actor's root) and follows it as it moves.

#include "CableComponent.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "GameFramework/Actor.h"
#include "GameFramework/SpringArmComponent.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
std::string ToString(const FVector& V)
{
	return TCHAR_TO_UTF8(*V.ToString());
}

template<typename T = USceneComponent>
T* FindNamed(const AActor* Actor, const TCHAR* Name)
{
	for (UActorComponent* Component : Actor->GetComponents())
	{
		if (Component && Component->GetFName() == FName(Name))
		{
			return Cast<T>(Component);
		}
	}
	return nullptr;
}
}

class CableComponentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
	}

	void TearDown() override { World.Reset(); }

	AActor* SpawnBlueprint(const TCHAR* Path, const FTransform& Transform)
	{
		UClass* Class = LoadClass<AActor>(nullptr, Path);
		return Class ? World->Spawn<AActor>(Class, Transform) : nullptr;
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(CableComponentTest, BlueprintCableEndsAtTheArmSocketAndFollowsIt)
{
	AActor* Rig = SpawnBlueprint(TEXT("/Test/Destruction/BP_LaserRig.BP_LaserRig_C"), FTransform(FVector(0, 0, 100)));
	ASSERT_NE(Rig, nullptr);
	UCableComponent* Laser = Rig->FindComponentByClass<UCableComponent>();
	const USpringArmComponent* Boom = Rig->FindComponentByClass<USpringArmComponent>();
	ASSERT_NE(Laser, nullptr);
	ASSERT_NE(Boom, nullptr);

	// What the blueprint set, and the defaults it left.
	// Content names the end's component on the owner; the reference is found when read.
	EXPECT_EQ(Laser->AttachEndToComponent, nullptr);
	EXPECT_EQ(Laser->AttachEndToActor, nullptr);
	EXPECT_EQ(Laser->AttachEndToComponentName, FName(TEXT("Boom")));
	EXPECT_EQ(Laser->AttachEndToSocketName, USpringArmComponent::SocketName);
	EXPECT_TRUE(Laser->EndLocation.Equals(FVector(50, 0, 0)));
	EXPECT_FLOAT_EQ(Laser->CableLength, 300.0f);
	EXPECT_EQ(Laser->NumSegments, 4);
	EXPECT_FLOAT_EQ(Laser->CableWidth, 2.0f);
	EXPECT_TRUE(Laser->bAttachStart);
	EXPECT_TRUE(Laser->bAttachEnd);
	EXPECT_FALSE(Laser->bEnableCollision);
	EXPECT_EQ(Laser->GetAttachedComponent(), Boom);
	EXPECT_EQ(Laser->GetAttachedActor(), Rig);

	// The arm's end is 200 behind the rig; the cable's end is 50 ahead of that, in the socket's space.
	World->Step();
	EXPECT_TRUE(Laser->GetCableEndLocation().Equals(FVector(-150, 0, 100), 0.01)) << ToString(Laser->GetCableEndLocation());

	// Turned to face +Y and moved: the arm follows on its tick, and the end with it.
	Rig->SetActorLocationAndRotation(FVector(1000, 0, 100), FRotator(0, 90, 0));
	World->Step();
	EXPECT_TRUE(Laser->GetCableEndLocation().Equals(FVector(1000, -150, 100), 0.01)) << ToString(Laser->GetCableEndLocation());
}

namespace
{
struct FCableEndCase
{
	const char* Name;
	std::function<void(UCableComponent&, AActor& Anchor)> Attach;
	// The end before the anchor moves (the rig is at the origin facing +Y, the anchor at X 500).
	FVector End;
	bool bFollowsAnchor;
};
}

TEST_F(CableComponentTest, EndSitsOnItsTargetAndFollowsIt)
{
	const FVector AnchorMove(0, 200, 0);
	const TArray<FCableEndCase> Cases = {
		{ "component", [](UCableComponent& Cable, AActor& Anchor) { Cable.SetAttachEndToComponent(FindNamed(&Anchor, TEXT("Grip"))); }, FVector(500, 0, 30) + FVector(10, 0, 0), true },
		{ "actor root", [](UCableComponent& Cable, AActor& Anchor) { Cable.SetAttachEndTo(&Anchor, NAME_None); }, FVector(510, 0, 0), true },
		{ "actor component by name", [](UCableComponent& Cable, AActor& Anchor) { Cable.SetAttachEndTo(&Anchor, TEXT("Grip")); }, FVector(510, 0, 30), true },
		// Nothing chosen: the owner's root, so EndLocation is along the rig's forward (+Y).
		{ "owner root", [](UCableComponent& Cable, AActor&) { Cable.SetAttachEndTo(nullptr, NAME_None); }, FVector(0, 10, 0), false },
		// A loose end is in the cable's own space: the laser's end along its own forward axis.
		{ "loose end", [](UCableComponent& Cable, AActor& Anchor) { Cable.SetAttachEndTo(&Anchor, NAME_None); Cable.bAttachEnd = false; }, FVector(0, 10, 40), false },
		{ "unknown component", [](UCableComponent& Cable, AActor& Anchor) { Cable.SetAttachEndTo(&Anchor, TEXT("Nope")); }, FVector(0, 10, 40), false },
	};
	for (const FCableEndCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Rig = SpawnBlueprint(TEXT("/Test/Destruction/BP_LaserRig.BP_LaserRig_C"), FTransform(FRotator(0, 90, 0), FVector::ZeroVector));
		AActor* Anchor = SpawnBlueprint(TEXT("/Test/Destruction/BP_CableAnchor.BP_CableAnchor_C"), FTransform(FVector(500, 0, 0)));
		ASSERT_NE(Rig, nullptr);
		ASSERT_NE(Anchor, nullptr);
		UCableComponent* Cable = Rig->FindComponentByClass<UCableComponent>();
		ASSERT_NE(Cable, nullptr);
		Cable->EndLocation = FVector(10, 0, 0);
		Case.Attach(*Cable, *Anchor);
		World->Step();
		EXPECT_TRUE(Cable->GetCableEndLocation().Equals(Case.End, 0.01)) << ToString(Cable->GetCableEndLocation());

		Anchor->SetActorLocation(Anchor->GetActorLocation() + AnchorMove);
		World->Step();
		const FVector Expected = Case.End + (Case.bFollowsAnchor ? AnchorMove : FVector::ZeroVector);
		EXPECT_TRUE(Cable->GetCableEndLocation().Equals(Expected, 0.01)) << ToString(Cable->GetCableEndLocation());

		Rig->Destroy();
		Anchor->Destroy();
	}
}

TEST_F(CableComponentTest, EndOfADestroyedTargetIsLooseNotOnTheOwner)
{
	for (const bool bByComponent : { true, false })
	{
		SCOPED_TRACE(bByComponent ? "by component" : "by actor");
		AActor* Rig = SpawnBlueprint(TEXT("/Test/Destruction/BP_LaserRig.BP_LaserRig_C"), FTransform(FVector(0, 0, 0)));
		AActor* Anchor = SpawnBlueprint(TEXT("/Test/Destruction/BP_CableAnchor.BP_CableAnchor_C"), FTransform(FVector(500, 0, 0)));
		ASSERT_NE(Rig, nullptr);
		ASSERT_NE(Anchor, nullptr);
		UCableComponent* Cable = Rig->FindComponentByClass<UCableComponent>();
		ASSERT_NE(Cable, nullptr);
		if (bByComponent)
		{
			Cable->SetAttachEndToComponent(FindNamed(Anchor, TEXT("Grip")));
		}
		else
		{
			Cable->SetAttachEndTo(Anchor, NAME_None);
		}
		World->Step();
		ASSERT_NE(Cable->GetAttachedComponent(), nullptr);

		Anchor->Destroy();
		World->Step(2);
		EXPECT_EQ(Cable->GetAttachedComponent(), nullptr);
		EXPECT_EQ(Cable->GetAttachedActor(), nullptr);
		EXPECT_TRUE(Cable->GetCableEndLocation().Equals(FVector(50, 0, 40), 0.01)) << ToString(Cable->GetCableEndLocation());
		Rig->Destroy();
	}
}
