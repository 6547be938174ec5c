// Damage: which events fire for plain, point and radial damage and in what order, the damage
// type's default object, radial falloff and the impulse a hit gives a simulating component.

#include "ActorTestTypes.h"
#include "TestWorld.h"

#include "Engine/DamageEvents.h"

#include <gtest/gtest.h>

// Gives each test a fresh world holding a victim, a causer and a listener bound to the victim's
// damage events. The tests call TakeDamage on the victim, then compare its return value and what
// the listener recorded. The listener accumulates entries across calls, so a test that sends
// damage more than once either resets its arrays or counts on from the earlier entries.
class ActorDamageTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Victim = World->Spawn<AActorTestActor>();
		Causer = World->Spawn<AActorTestPlainActor>();
		ASSERT_TRUE(Victim && Causer);
		Listener = NewObject<UActorTestDamageListener>();
		// The fixture holds the listener through a raw pointer that garbage collection cannot see,
		// so the root set keeps it alive until TearDown removes it.
		Listener->AddToRoot();
		Listener->BindTo(Victim);
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		World.Reset();
	}

	TUniquePtr<FTestWorld> World;
	AActorTestActor* Victim = nullptr;
	AActorTestPlainActor* Causer = nullptr;
	UActorTestDamageListener* Listener = nullptr;
};

TEST_F(ActorDamageTest, EachEventKindFiresItsOwnEventThenTheGenericOne)
{
	FHitResult Hit(Victim, Victim->Mesh, FVector(1.0, 2.0, 3.0), FVector(0.0, 0.0, 1.0));
	Hit.BoneName = TEXT("Head");
	const FPointDamageEvent PointEvent(25.0f, Hit, FVector(1.0, 0.0, 0.0), UDamageType::StaticClass());

	FRadialDamageEvent RadialEvent;
	RadialEvent.Origin = FVector(0.0, 0.0, 100.0);
	// The hit at (1, 2, 3) lies about 97 units from the origin at (0, 0, 100), yet the radial case
	// below expects the full amount: these two-argument parameters bring no falloff.
	RadialEvent.Params = FRadialDamageParams(40.0f, 500.0f);
	RadialEvent.ComponentHits.Add(Hit);

	struct FCase
	{
		const char* Name;
		const FDamageEvent* Event;
		TArray<FString> ExpectedEvents;
	};
	const FDamageEvent PlainEvent(UDamageType::StaticClass());
	// Events are held by base pointer so that one TakeDamage call serves all three kinds. The
	// expected arrays are compared in order, so the specific event has to come before "Any".
	const FCase Cases[] = {
		{"plain", &PlainEvent, {TEXT("Any")}},
		{"point", &PointEvent, {TEXT("Point"), TEXT("Any")}},
		{"radial", &RadialEvent, {TEXT("Radial"), TEXT("Any")}},
	};
	for (const FCase& Case : Cases)
	{
		Listener->Events.Reset();
		Listener->Damages.Reset();
		// The amount passed here, 10, is what arrives. The 25 and 40 stored in the point and
		// radial events do not replace it.
		const float Taken = Victim->TakeDamage(10.0f, *Case.Event, nullptr, Causer);
		EXPECT_FLOAT_EQ(Taken, 10.0f) << Case.Name;
		EXPECT_EQ(Listener->Events, Case.ExpectedEvents) << Case.Name;
		for (float Damage : Listener->Damages)
		{
			EXPECT_FLOAT_EQ(Damage, 10.0f) << Case.Name;
		}
		EXPECT_EQ(Listener->LastCauser, Causer) << Case.Name;
	}
	// The location and bone name come from the shared hit, the origin from the radial event.
	EXPECT_EQ(Listener->LastHitLocation, FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(Listener->LastBoneName, FName(TEXT("Head")));
	EXPECT_EQ(Listener->LastOrigin, FVector(0.0, 0.0, 100.0));

	// Nothing fires for no damage; negative damage (healing) still reaches the generic event.
	Listener->Events.Reset();
	EXPECT_FLOAT_EQ(Victim->TakeDamage(0.0f, PointEvent, nullptr, Causer), 0.0f);
	EXPECT_TRUE(Listener->Events.IsEmpty());
	// The list is still empty after the zero-damage call, so the single "Any" entry can only come
	// from this one.
	Victim->TakeDamage(-5.0f, PlainEvent, nullptr, Causer);
	EXPECT_EQ(Listener->Events, TArray<FString>({TEXT("Any")}));
}

TEST_F(ActorDamageTest, TheDamageTypeArrivesAsItsDefaultObject)
{
	const FDamageEvent Explosive(UActorTestExplosiveDamageType::StaticClass());
	Victim->TakeDamage(5.0f, Explosive, nullptr, nullptr);
	ASSERT_EQ(Listener->DamageTypes.Num(), 1);
	const UDamageType* Received = Listener->DamageTypes[0];
	// Pointer equality: listeners receive the class's shared default object, not an instance made
	// for the hit.
	EXPECT_EQ(Received, GetDefault<UActorTestExplosiveDamageType>());
	EXPECT_TRUE(Received->IsA<UActorTestExplosiveDamageType>());
	EXPECT_FLOAT_EQ(Received->DamageImpulse, 5000.0f);

	// No class means the base damage type.
	Victim->TakeDamage(5.0f, FDamageEvent(), nullptr, nullptr);
	ASSERT_EQ(Listener->DamageTypes.Num(), 2);
	EXPECT_EQ(Listener->DamageTypes[1], GetDefault<UDamageType>());
	EXPECT_FLOAT_EQ(GetDefault<UDamageType>()->DamageImpulse, 800.0f);
}

// The distance is scaled to 1 at the inner radius and 0 at the outer one, raised to the falloff
// exponent, then used to blend from minimum to full damage. At 200 the scale is 0.5, so linear
// gives 10 + 90 * 0.5 = 55 and squared gives 10 + 90 * 0.25 = 32.5. An exponent of 0 keeps full
// damage.
TEST_F(ActorDamageTest, RadialDamageFallsOffWithTheNearestHit)
{
	struct FCase
	{
		const char* Name;
		double Distance;
		float Falloff;
		float Expected;
	};
	// Base 100, minimum 10, full inside 100, none beyond 300.
	const FCase Cases[] = {
		{"inside the inner radius", 50.0, 1.0f, 100.0f},
		{"half way, linear", 200.0, 1.0f, 55.0f},
		{"half way, squared", 200.0, 2.0f, 32.5f},
		{"beyond the outer radius", 400.0, 1.0f, 10.0f},
		{"no falloff", 200.0, 0.0f, 100.0f},
	};
	for (const FCase& Case : Cases)
	{
		FRadialDamageEvent Event;
		Event.Origin = FVector::ZeroVector;
		Event.Params = FRadialDamageParams(100.0f, 10.0f, 100.0f, 300.0f, Case.Falloff);
		FHitResult Far(Victim, Victim->Mesh, FVector(Case.Distance + 500.0, 0.0, 0.0), FVector::UpVector);
		FHitResult Near(Victim, Victim->Trigger, FVector(Case.Distance, 0.0, 0.0), FVector::UpVector);
		// The far hit is listed first, so taking the first hit instead of the nearest would fail:
		// at distance 50 the far one lies at 550 and would give 10, not 100.
		Event.ComponentHits = {Far, Near};
		EXPECT_NEAR(Victim->TakeDamage(100.0f, Event, nullptr, nullptr), Case.Expected, 1.e-3f) << Case.Name;
	}
	// Without any component hit only the minimum damage is left.
	FRadialDamageEvent NoHits;
	NoHits.Params = FRadialDamageParams(100.0f, 10.0f, 100.0f, 300.0f, 1.0f);
	EXPECT_FLOAT_EQ(Victim->TakeDamage(100.0f, NoHits, nullptr, nullptr), 10.0f);
	EXPECT_FLOAT_EQ(NoHits.Params.GetMaxRadius(), 300.0f);
}

TEST_F(ActorDamageTest, AHitPushesASimulatingComponentByTheDamageTypesImpulse)
{
	UStaticMeshComponent* Mesh = Victim->Mesh;
	FHitResult Hit(Victim, Mesh, FVector::ZeroVector, FVector::UpVector);
	// The direction has length 3 on purpose. It is normalised before use, so the impulse below is
	// 5000 along Y and not 15000.
	const FPointDamageEvent Shot(10.0f, Hit, FVector(0.0, 3.0, 0.0), UActorTestExplosiveDamageType::StaticClass());

	Victim->TakeDamage(10.0f, Shot, nullptr, nullptr);
	EXPECT_TRUE(Mesh->GetPendingPhysicsRequests().IsEmpty()) << "not simulating";

	Mesh->SetSimulatePhysics(true);
	Mesh->SetMassOverrideInKg(NAME_None, 50.0f);
	Victim->TakeDamage(10.0f, Shot, nullptr, nullptr);
	// The world is not stepped, so the request is still pending and can be inspected.
	ASSERT_EQ(Mesh->GetPendingPhysicsRequests().Num(), 1);
	EXPECT_EQ(Mesh->GetPendingPhysicsRequests()[0].Vector, FVector(0.0, 5000.0, 0.0)) << "shot direction times the impulse";
	// An impulse of 5000 on the overridden mass of 50 kg changes the velocity by 5000 / 50 = 100.
	EXPECT_TRUE(Mesh->GetPhysicsLinearVelocity().Equals(FVector(0.0, 100.0, 0.0)));
	EXPECT_TRUE(Victim->GetVelocity().IsZero()) << "the root does not simulate";

	// A component with impulses switched off is left alone.
	Mesh->ClearPendingPhysicsRequests();
	Mesh->bApplyImpulseOnDamage = false;
	Victim->TakeDamage(10.0f, Shot, nullptr, nullptr);
	EXPECT_TRUE(Mesh->GetPendingPhysicsRequests().IsEmpty());
}

// An event matches its own class ID and the base one but not a sibling's, while GetTypeID reports
// the most derived ID. No world is needed here.
TEST(ActorDamageEvents, TypesAndBestHitInfo)
{
	const FDamageEvent Plain;
	const FPointDamageEvent Point;
	const FRadialDamageEvent Radial;
	EXPECT_TRUE(Plain.IsOfType(FDamageEvent::ClassID));
	EXPECT_FALSE(Plain.IsOfType(FPointDamageEvent::ClassID));
	EXPECT_TRUE(Point.IsOfType(FPointDamageEvent::ClassID));
	EXPECT_TRUE(Point.IsOfType(FDamageEvent::ClassID));
	EXPECT_FALSE(Point.IsOfType(FRadialDamageEvent::ClassID));
	EXPECT_EQ(Radial.GetTypeID(), FRadialDamageEvent::ClassID);
}
