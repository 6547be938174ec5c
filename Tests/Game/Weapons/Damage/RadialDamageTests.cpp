// Radial damage components on the engine's real radial damage: the sphere's estimate from the
// blast's radius and distance, the approximate distance rule, the strict threshold, counting to
// the threshold count and firing once; the area's counted calls and the drawing it gives designers.

#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "PrimitiveDrawInterface.h"
#include "RadialDamageTestTypes.h"
#include "SceneView.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Damage/RadialDamageAreaComponent.h"
#include "Weapons/Damage/RadialDamageAreaSceneProxy.h"
#include "Weapons/Damage/RadialDamageComponent.h"

#include <gtest/gtest.h>

namespace RadialDamageTestsPrivate
{
// Gives each test one target at the origin and a listener already bound to its sphere. Blasts go
// through Explode, and the tests read the outcome from the sphere's counters and the listener's
// list.
class FRadialDamageTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// Radius 50 at scale 2: a sphere of 100 in the world.
		Target = World->Spawn<ARadialDamageTestTarget>(ARadialDamageTestTarget::StaticClass(), FTransform(FRotator::ZeroRotator, FVector::ZeroVector, FVector(2.0)));
		ASSERT_NE(Target, nullptr);
		Instigator = World->Spawn<AController>(AController::StaticClass());
		ASSERT_NE(Instigator, nullptr);
		Listener.Reset(NewObject<URadialDamageTestListener>());
		Listener->Listen(Target->Sphere);
	}

	void TearDown() override
	{
		Listener.Reset();
		World.Reset();
	}

	// A blast of full Damage within Radius, Distance away from the sphere along X.
	void Explode(float Damage, double Distance, float Radius = 300.f)
	{
		const TArray<AActor*> Ignore;
		// The inner and outer radius are the same, so there is no falloff: anything within Radius
		// takes the full Damage and anything beyond it takes nothing.
		const bool bHit = UGameplayStatics::ApplyRadialDamageWithFalloff(World->GetWorld(), Damage, 0.f, FVector(Distance, 0.0, 0.0), Radius, Radius, 1.f,
			UDamageType::StaticClass(), Ignore, nullptr, Instigator);
		// A failed ASSERT leaves only this helper; the test that called it goes on with its next
		// line.
		ASSERT_TRUE(bHit) << "the blast must reach the sphere";
	}

	TUniquePtr<FTestWorld> World;
	ARadialDamageTestTarget* Target = nullptr;
	AController* Instigator = nullptr;
	// Dynamic delegates hold their objects weakly, so without this strong pointer the listener
	// could be garbage collected in the middle of a test.
	TStrongObjectPtr<URadialDamageTestListener> Listener;
};

// Traced by the formula: 400 at 150 gives 250 / 300 x 400 = 333, 300 at 100 gives 300 / 300 x 300
// = 300, and 400 at 0 would give 533 but is capped at 400. The pairs of thresholds around these
// values show that the comparison is strict.
TEST_F(FRadialDamageTest, EstimateFromTheBlastRadiusAndDistanceMustExceedTheThreshold)
{
	struct FCase
	{
		float Damage;
		double Distance;
		float Threshold;
		bool bCounts;
	};
	// Estimate = min((300 - distance + 100) / 300 x damage, damage).
	const FCase Cases[] = {
		{400.f, 150.0, 200.f, true},  // 333
		{400.f, 150.0, 340.f, false}, // 333 is below
		{300.f, 100.0, 300.f, false}, // exactly 300: equal does not count
		{300.f, 100.0, 299.f, true},
		{400.f, 0.0, 399.f, true},    // capped at the damage: 400
		{400.f, 0.0, 400.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("damage %.0f at %.0f, threshold %.0f"), Case.Damage, Case.Distance, Case.Threshold));
		// A sphere that has fired ignores later events while bSendInfoOnlyOnce is set, so the flag
		// must be cleared along with the count or only the first counting case would work.
		Target->Sphere->bFired = false;
		Target->Sphere->QualifyingEvents = 0;
		Listener->Instigators.Reset();
		Target->Sphere->RadialDamageThreshold = Case.Threshold;

		Explode(Case.Damage, Case.Distance);
		EXPECT_EQ(Target->Sphere->QualifyingEvents, Case.bCounts ? 1 : 0);
		// The threshold count is left at its default, with which a single qualifying event is
		// enough to fire.
		ASSERT_EQ(Listener->Instigators.Num(), Case.bCounts ? 1 : 0);
		if (Case.bCounts)
		{
			EXPECT_EQ(Listener->Instigators[0], Instigator);
			EXPECT_TRUE(Target->Sphere->bFired);
		}
	}
}

TEST_F(FRadialDamageTest, BlastWithoutRadiusCountsOnlyWithItsOriginInsideTheSphere)
{
	// The engine sends no such blast; content may. 0 / 0 on the surface must not count.
	struct FCase
	{
		double Distance;
		bool bCounts;
	};
	// With a radius of 0 the estimate's fraction becomes 50 / 0, 0 / 0 and -50 / 0 for the three
	// distances. Only the first, with the origin inside the sphere of 100, may count.
	const FCase Cases[] = {{50.0, true}, {100.0, false}, {150.0, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Distance);
		Target->Sphere->bFired = false;
		Target->Sphere->QualifyingEvents = 0;
		FRadialDamageEvent Event;
		Event.DamageTypeClass = UDamageType::StaticClass();
		Event.Origin = FVector(Case.Distance, 0.0, 0.0);
		// Its minimum damage is all it deals.
		Event.Params = FRadialDamageParams(400.f, 400.f, 0.f, 0.f, 1.f);
		// TakeDamage is called directly, so no overlap query fills the hit list; the sphere has to
		// be named in it by hand.
		Event.ComponentHits.Add(FHitResult(Target, Target->Sphere, FVector::ZeroVector, FVector(1.0, 0.0, 0.0)));
		Target->TakeDamage(400.f, Event, Instigator, nullptr);
		EXPECT_EQ(Target->Sphere->QualifyingEvents, Case.bCounts ? 1 : 0);
	}
}

// Here the blast's radius does not enter the estimate: the origin's distance and the damage are
// checked separately. Every blast reaches 300 units, so a case that does not count fails by the
// rule and not for want of a hit.
TEST_F(FRadialDamageTest, WithoutExplosionDistanceTheOriginMustLieWithinTheScaledRadiusTimesTheFactor)
{
	struct FCase
	{
		double Distance;
		float Damage;
		bool bCounts;
	};
	// Radius 100 x 1.2: closer than 120, and more damage than 200.
	const FCase Cases[] = {
		{110.0, 400.f, true},
		{119.0, 201.f, true},
		{125.0, 400.f, false},
		{110.0, 200.f, false},
	};
	Target->Sphere->bApplyDamageUsingExplosionDistance = false;
	// Lets the sphere go on counting after it has fired, so that resetting QualifyingEvents is
	// enough between the cases.
	Target->Sphere->bSendInfoOnlyOnce = false;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("damage %.0f at %.0f"), Case.Damage, Case.Distance));
		Target->Sphere->QualifyingEvents = 0;
		Explode(Case.Damage, Case.Distance);
		EXPECT_EQ(Target->Sphere->QualifyingEvents, Case.bCounts ? 1 : 0);
	}
}

TEST_F(FRadialDamageTest, CountsQualifyingEventsAndFiresOnceUnlessToldOtherwise)
{
	Target->Sphere->RadialDamageThresholdCount = 3;

	// Point damage on the sphere and a weak blast do not count.
	FHitResult Hit(Target, Target->Sphere, FVector::ZeroVector, FVector(1.0, 0.0, 0.0));
	UGameplayStatics::ApplyPointDamage(Target, 1000.f, FVector(-1.0, 0.0, 0.0), Hit, Instigator, nullptr, UDamageType::StaticClass());
	// The estimate is 250 / 300 x 100 = 83, below the default threshold of 200.
	Explode(100.f, 150.0);
	EXPECT_EQ(Target->Sphere->QualifyingEvents, 0);

	Explode(400.f, 150.0);
	Explode(400.f, 150.0);
	EXPECT_TRUE(Listener->Instigators.IsEmpty());
	Explode(400.f, 150.0);
	EXPECT_EQ(Listener->Instigators.Num(), 1) << "the third qualifying event fires";

	// Once fired, with bSendInfoOnlyOnce, nothing more is counted or sent.
	Explode(400.f, 150.0);
	// This was the fourth strong blast; the count stays at 3 because a sphere that has fired drops
	// the event before counting it.
	EXPECT_EQ(Target->Sphere->QualifyingEvents, 3);
	EXPECT_EQ(Listener->Instigators.Num(), 1);

	// Without it every later event sends again, even one that does not qualify.
	Target->Sphere->bSendInfoOnlyOnce = false;
	Explode(100.f, 150.0);
	// The weak blast adds nothing, but the count of 3 still meets the threshold count, and that is
	// enough to send again.
	EXPECT_EQ(Target->Sphere->QualifyingEvents, 3);
	EXPECT_EQ(Listener->Instigators.Num(), 2);
}

// The area weighs no damage: each ApplyDamage call counts as one, whatever caused it, and the
// instigator of the call that fires is passed on to the listener.
TEST_F(FRadialDamageTest, AreaCountsItsCallsAndFiresOnceUnlessToldOtherwise)
{
	URadialDamageAreaComponent* Area = NewObject<URadialDamageAreaComponent>(Target, TEXT("Area"));
	Area->RegisterComponent();
	Listener->Listen(Area);
	EXPECT_FALSE(Area->IsCollisionEnabled());
	EXPECT_EQ(Area->GetCollisionResponseToChannel(ECC_Visibility), ECR_Ignore);
	EXPECT_EQ(Area->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Ignore);

	Area->RadialDamageThresholdCount = 2;
	Area->ApplyDamage(Instigator);
	EXPECT_TRUE(Listener->Instigators.IsEmpty());
	Area->ApplyDamage(Instigator);
	ASSERT_EQ(Listener->Instigators.Num(), 1);
	EXPECT_EQ(Listener->Instigators[0], Instigator);
	Area->ApplyDamage(nullptr);
	// The third call came after the area had fired, so it was neither counted nor sent.
	EXPECT_EQ(Area->AppliedCount, 2);
	EXPECT_EQ(Listener->Instigators.Num(), 1);

	Area->bSendInfoOnlyOnce = false;
	Area->ApplyDamage(nullptr);
	EXPECT_EQ(Area->AppliedCount, 3);
	ASSERT_EQ(Listener->Instigators.Num(), 2);
	// A null instigator is passed on as it is and does not stop the event.
	EXPECT_EQ(Listener->Instigators[1], nullptr);
}

// Adds areas to the same target and collects the lines their scene proxies draw, so the drawing is
// checked without a renderer.
class FRadialDamageAreaDrawingTest : public FRadialDamageTest
{
protected:
	URadialDamageAreaComponent* MakeArea(ERadialDamageAreaShape Shape, TFunctionRef<void(URadialDamageAreaComponent&)> Configure)
	{
		URadialDamageAreaComponent* Area = NewObject<URadialDamageAreaComponent>(Target);
		Area->Shape = Shape;
		Configure(*Area);
		// Registering creates the scene proxy, so the shape and its settings have to be in place
		// before this call.
		Area->RegisterComponent();
		return Area;
	}

	// What the area draws for a view at ViewLocation.
	TArray<FPrimitiveDrawInterface::FLine> Draw(const URadialDamageAreaComponent* Area, const FVector& ViewLocation = FVector(200.0, 0.0, 0.0))
	{
		FSceneView View;
		View.ViewLocation = ViewLocation;
		FPrimitiveDrawInterface PDI;
		// An area without a proxy yields an empty list, which the capsule and unregistered cases
		// rely on.
		if (const FPrimitiveSceneProxy* Proxy = Area->GetSceneProxy())
		{
			Proxy->GetDynamicMeshElements(&View, &PDI);
		}
		return PDI.GetLines();
	}
};

// The segments for the four radii: 20 / 4 = 5 and 50 / 4 = 12.5 are raised to 16, 120 / 4 = 30
// stays, and 400 / 4 = 100 is cut to 64. A radius of 120 thus draws 3 x 30 + 1 = 91 lines.
TEST_F(FRadialDamageAreaDrawingTest, SphereDrawsThreeCirclesAndTheGuideLine)
{
	struct FCase
	{
		float Radius;
		int32 Segments;
	};
	// Radius / 4, within 16..64.
	const FCase Cases[] = {{20.f, 16}, {50.f, 16}, {120.f, 30}, {400.f, 64}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Radius);
		const URadialDamageAreaComponent* Area = MakeArea(ERadialDamageAreaShape::SPHERE, [&](URadialDamageAreaComponent& A) {
			A.SphereRadius = Case.Radius;
			A.TraceEndPoint = FVector(0.0, 0.0, -500.0);
		});
		const TArray<FPrimitiveDrawInterface::FLine> Lines = Draw(Area);
		ASSERT_EQ(Lines.Num(), 3 * Case.Segments + 1);
		const FLinearColor ShapeColor = FLinearColor::FromSRGBColor(FColor(143, 143, 189, 255));
		// Target sits at the origin; the circles lie on the sphere's surface.
		for (int32 Index = 0; Index < Lines.Num() - 1; ++Index)
		{
			// The area is not attached to the target's root, so the target's scale of 2 does not
			// reach it and the radius appears unscaled. The loop stops before the last line, which
			// is the guide.
			EXPECT_NEAR(Lines[Index].Start.Size(), Case.Radius, 1e-3);
			EXPECT_EQ(Lines[Index].Color, ShapeColor);
		}
		const FPrimitiveDrawInterface::FLine& Guide = Lines.Last();
		EXPECT_EQ(Guide.Start, Area->GetComponentLocation());
		EXPECT_EQ(Guide.End, FVector(0.0, 0.0, -500.0));
		EXPECT_EQ(Guide.Color, FLinearColor(FColor(35, 35, 142)));
	}
}

TEST_F(FRadialDamageAreaDrawingTest, BoxDrawsItsTwelveEdgesAndCapsuleDrawsNothing)
{
	const URadialDamageAreaComponent* Box = MakeArea(ERadialDamageAreaShape::BOX, [](URadialDamageAreaComponent& A) { A.BoxExtent = FVector(10.0, 20.0, 30.0); });
	const TArray<FPrimitiveDrawInterface::FLine> Lines = Draw(Box);
	// Twelve edges and, as with the sphere, the guide line at the end.
	ASSERT_EQ(Lines.Num(), 12 + 1);
	for (int32 Index = 0; Index < 12; ++Index)
	{
		// Every end of an edge must be a corner of the box, so each coordinate equals the extent
		// up to its sign.
		for (const FVector& Point : {Lines[Index].Start, Lines[Index].End})
		{
			EXPECT_NEAR(FMath::Abs(Point.X), 10.0, 1e-6);
			EXPECT_NEAR(FMath::Abs(Point.Y), 20.0, 1e-6);
			EXPECT_NEAR(FMath::Abs(Point.Z), 30.0, 1e-6);
		}
	}

	const URadialDamageAreaComponent* Capsule = MakeArea(ERadialDamageAreaShape::CAPSULE, [](URadialDamageAreaComponent&) {});
	EXPECT_EQ(Capsule->GetSceneProxy(), nullptr);
	EXPECT_TRUE(Draw(Capsule).IsEmpty());
}

// The conditions are switched one after another on the same area: each check builds on the state
// the previous one left.
TEST_F(FRadialDamageAreaDrawingTest, DrawsOnlyWhenShownSelectedAsAskedAndWithinItsDrawDistances)
{
	URadialDamageAreaComponent* Area = MakeArea(ERadialDamageAreaShape::SPHERE, [](URadialDamageAreaComponent& A) {
		A.bDrawOnlyIfSelected = true;
		A.LDMaxDrawDistance = 1000.f;
	});
	ASSERT_NE(Area->GetSceneProxy(), nullptr);
	EXPECT_TRUE(Draw(Area).IsEmpty()) << "not selected";
	Area->GetSceneProxy()->SetSelected(true);
	EXPECT_FALSE(Draw(Area).IsEmpty());
	// The default view is 200 units away, within the limit of 1000; only this one looks from 2000.
	EXPECT_TRUE(Draw(Area, FVector(2000.0, 0.0, 0.0)).IsEmpty()) << "beyond the far draw distance";

	// A hidden component's remade proxy draws nothing.
	Area->SetVisibility(false);
	// Asks for a new proxy, since the old one was made while the component was still visible.
	Area->MarkRenderStateDirty();
	EXPECT_TRUE(Draw(Area).IsEmpty());
	Area->UnregisterComponent();
	EXPECT_EQ(Area->GetSceneProxy(), nullptr);
}
}
