// A destructible placed in a running world keeps every damage call it is given, with its
// arguments and in order, and is found by the destructible object type.

#include "DestructibleComponent.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "GameFramework/Actor.h"

#include <gtest/gtest.h>

namespace
{
void Apply(UDestructibleComponent& Component, const FDestructibleDamageCall& Call)
{
	if (Call.Kind == EDestructibleDamageKind::Radius)
	{
		Component.ApplyRadiusDamage(Call.Damage, Call.Location, Call.Radius, Call.ImpulseStrength, Call.bFullDamage);
	}
	else
	{
		Component.ApplyDamage(Call.Damage, Call.Location, Call.Direction, Call.ImpulseStrength);
	}
}
}

TEST(DestructibleComponentTest, DamageCallsAreRecordedWithTheirArgumentsInOrder)
{
	MountTestFixtureContent();
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Test/Destruction/BP_Crate.BP_Crate_C"));
	ASSERT_NE(Class, nullptr);
	AActor* Crate = World.Spawn<AActor>(Class, FTransform(FVector(300, 0, 50)));
	ASSERT_NE(Crate, nullptr);

	// Rifles and radial damage see a hit primitive and ask whether it is destructible.
	UPrimitiveComponent* Hit = Cast<UPrimitiveComponent>(Crate->GetRootComponent());
	ASSERT_NE(Hit, nullptr);
	UDestructibleComponent* Destructible = Cast<UDestructibleComponent>(Hit);
	ASSERT_NE(Destructible, nullptr);
	EXPECT_TRUE(Destructible->IsRegistered());
	EXPECT_EQ(Destructible->GetCollisionObjectType(), ECC_Destructible);
	EXPECT_TRUE(Destructible->GetDamageCalls().IsEmpty());

	const TArray<FDestructibleDamageCall> Calls = {
		// A grenade with falloff, then one of constant damage.
		FDestructibleDamageCall::MakeRadius(120.0f, FVector(280, 10, 0), 500.0f, 2000.0f, false),
		FDestructibleDamageCall::MakeRadius(40.0f, FVector(0, 0, 0), 50.0f, 0.0f, true),
		// A shot at the crate's face along +X with the rifle's destructible impulse.
		FDestructibleDamageCall::MakePoint(800.0f, FVector(250, 0, 60), FVector(1, 0, 0), 800.0f),
		FDestructibleDamageCall::MakePoint(0.0f, FVector::ZeroVector, FVector(0, 0, -1), 0.0f),
	};
	for (const FDestructibleDamageCall& Call : Calls)
	{
		Apply(*Destructible, Call);
		World.Step();
	}
	EXPECT_EQ(Destructible->GetDamageCalls(), Calls);
	// Each argument lands in its own field, not only in the same order as the table's.
	ASSERT_EQ(Destructible->GetDamageCalls().Num(), 4);
	const FDestructibleDamageCall& Grenade = Destructible->GetDamageCalls()[0];
	EXPECT_EQ(Grenade.Kind, EDestructibleDamageKind::Radius);
	EXPECT_FLOAT_EQ(Grenade.Damage, 120.0f);
	EXPECT_EQ(Grenade.Location, FVector(280, 10, 0));
	EXPECT_FLOAT_EQ(Grenade.Radius, 500.0f);
	EXPECT_FLOAT_EQ(Grenade.ImpulseStrength, 2000.0f);
	EXPECT_FALSE(Grenade.bFullDamage);
	EXPECT_TRUE(Destructible->GetDamageCalls()[1].bFullDamage);
	const FDestructibleDamageCall& Shot = Destructible->GetDamageCalls()[2];
	EXPECT_EQ(Shot.Kind, EDestructibleDamageKind::Point);
	EXPECT_FLOAT_EQ(Shot.Damage, 800.0f);
	EXPECT_EQ(Shot.Location, FVector(250, 0, 60));
	EXPECT_EQ(Shot.Direction, FVector(1, 0, 0));
	EXPECT_FLOAT_EQ(Shot.ImpulseStrength, 800.0f);

	Destructible->ClearDamageCalls();
	EXPECT_TRUE(Destructible->GetDamageCalls().IsEmpty());
}
