// Collision of components in a running world: traces by channel, object type and profile, ignore
// lists, simple against complex geometry, multi traces, sweeps, overlap events as things move,
// and spawns refused inside walls.

#include "CollisionTestTypes.h"
#include "TestWorld.h"

#include "Content/ContentLoader.h"
#include "EngineUtils.h"
#include "Engine/StaticMesh.h"
#include "Misc/PackageName.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "PhysicsEngine/BodySetup.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

#include <functional>

// Gives each test that uses it a fresh world and a listener that hears nothing until the test
// calls BindTo. Boxes are placed by centre and half size, so an extent of 5 at X = 100 covers 95
// to 105; the expected positions in the tests are worked out from such faces.
class CollisionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// No player: nothing but what the test places.
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		ASSERT_NE(World->GetWorld()->GetPhysicsScene(), nullptr);
		Listener = NewObject<UCollisionTestListener>();
		// The fixture holds the listener by a plain pointer that the garbage collector does not
		// see. Rooting keeps it alive through a collection, such as the one a test below forces in
		// the middle of its moves.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		// Undoes AddToRoot; a listener left in the root set would stay in memory after its test.
		Listener->RemoveFromRoot();
		World.Reset();
	}

	// The actor is spawned with the size and BlockAll profile from its constructor and only then
	// resized and given its profile, so the final body is in place when this returns, not while
	// the spawn runs.
	ACollisionTestBox* SpawnBox(const FVector& Location, const FVector& Extent, const TCHAR* Profile = TEXT("BlockAll"))
	{
		ACollisionTestBox* Box = World->Spawn<ACollisionTestBox>(ACollisionTestBox::StaticClass(), FTransform(Location));
		Box->Box->SetBoxExtent(Extent);
		Box->Box->SetCollisionProfileName(FName(Profile));
		return Box;
	}

	UWorld* GetWorld() const { return World->GetWorld(); }

	TUniquePtr<FTestWorld> World;
	UCollisionTestListener* Listener = nullptr;
};

// Runs different queries along one line through four boxes and compares the actor, component,
// impact point and normal. The front faces are at 45, 95, 145 and 195, so the X of the hit alone
// shows which boxes a query passed.
TEST_F(CollisionTest, LineTracesHitTheNearestBlockingBodyByTheirRules)
{
	// Along +X: an invisible wall at 50, a wall at 100, a dynamic box at 150, a wall at 200.
	ACollisionTestBox* Invisible = SpawnBox(FVector(50, 0, 0), FVector(5, 50, 50), TEXT("InvisibleWall"));
	ACollisionTestBox* Near = SpawnBox(FVector(100, 0, 0), FVector(5, 50, 50));
	ACollisionTestBox* Dynamic = SpawnBox(FVector(150, 0, 0), FVector(5, 50, 50), TEXT("BlockAllDynamic"));
	ACollisionTestBox* Far = SpawnBox(FVector(200, 0, 0), FVector(5, 50, 50));
	const FVector Start(0, 0, 0);
	const FVector End(500, 0, 0);

	struct FCase
	{
		const char* Name;
		TFunction<bool(FHitResult&)> Query;
		AActor* Expected;
		double ExpectedX;
	};
	// The last argument is an actor to leave out; the params below leave out that actor's
	// component instead. Both should let the trace reach the next box at 145.
	FCollisionQueryParams IgnoreNear(SCENE_QUERY_STAT(Test), false, Near);
	FCollisionQueryParams IgnoreNearComponent(SCENE_QUERY_STAT(Test));
	IgnoreNearComponent.AddIgnoredComponent(Near->Box);
	// The lambdas capture by reference and run in the loop below, while the boxes, the end points
	// and the params are still in scope.
	const FCase Cases[] = {
		{"visibility skips the invisible wall", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility); }, Near, 95.0},
		{"world static channel stops at it", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_WorldStatic); }, Invisible, 45.0},
		{"an ignored actor is passed", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, IgnoreNear); }, Dynamic, 145.0},
		{"an ignored component is passed", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, IgnoreNearComponent); }, Dynamic, 145.0},
		{"a response that ignores visibility", [&](FHitResult& Hit) {
			FCollisionResponseParams Responses;
			// The trace itself ignores the world static type here, so both static boxes ahead of
			// the dynamic one are passed: 45 and 95 are skipped and 145 is hit.
			Responses.CollisionResponse.SetResponse(ECC_WorldStatic, ECR_Ignore);
			return GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam, Responses); }, Dynamic, 145.0},
		{"object type dynamic only", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ECC_WorldDynamic)); }, Dynamic, 145.0},
		{"object types static", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllStaticObjects)); }, Invisible, 45.0},
		{"profile Pawn ignores visibility-only rules", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByProfile(Hit, Start, End, FName(TEXT("Pawn"))); }, Invisible, 45.0},
		{"backwards from beyond", [&](FHitResult& Hit) { return GetWorld()->LineTraceSingleByChannel(Hit, End, Start, ECC_Visibility); }, Far, 205.0},
	};
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		ASSERT_TRUE(Case.Query(Hit)) << Case.Name;
		EXPECT_TRUE(Hit.bBlockingHit) << Case.Name;
		EXPECT_EQ(Hit.GetActor(), Case.Expected) << Case.Name;
		// The expected X is the face turned towards the start of the trace. Backwards from 500 the
		// first face met is the rear one of the box at 200, so 200 + 5 = 205.
		EXPECT_NEAR(Hit.ImpactPoint.X, Case.ExpectedX, 0.05) << Case.Name;
		EXPECT_EQ(Hit.GetComponent(), Cast<ACollisionTestBox>(Case.Expected)->Box) << Case.Name;
		// The absolute value lets the same check serve the backwards trace, whose normal points
		// the other way along X.
		EXPECT_NEAR(FMath::Abs(Hit.ImpactNormal.X), 1.0, 1.e-3) << Case.Name;
	}

	// Nothing on the line; a collision switched off is not there; a test only answers yes or no.
	FHitResult Miss;
	EXPECT_FALSE(GetWorld()->LineTraceSingleByChannel(Miss, FVector(0, 500, 0), FVector(500, 500, 0), ECC_Visibility));
	EXPECT_FALSE(Miss.bBlockingHit);
	// Collision goes off in two ways, for a whole actor and for a single component. With both
	// static boxes at the front out of play, the world static trace, which stopped at 45 before,
	// now reaches the dynamic box.
	Near->SetActorEnableCollision(false);
	Invisible->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	FHitResult AfterSwitch;
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(AfterSwitch, Start, End, ECC_WorldStatic));
	EXPECT_EQ(AfterSwitch.GetActor(), Dynamic);
	EXPECT_TRUE(GetWorld()->LineTraceTestByChannel(Start, End, ECC_Visibility));
	// A profile name that does not exist gives a plain no, although blocking boxes still stand on
	// this line.
	EXPECT_FALSE(GetWorld()->LineTraceTestByProfile(Start, End, FName(TEXT("NoSuchProfile"))));
}

// Two overlapping boxes stand before a blocking wall and a third one behind it. The multi trace
// must list the first two by distance, end with the wall, and leave out what lies beyond.
TEST_F(CollisionTest, MultiTracesListOverlapsInOrderBeforeTheBlock)
{
	ACollisionTestBox* First = SpawnBox(FVector(30, 0, 0), FVector(5, 50, 50), TEXT("OverlapAllDynamic"));
	ACollisionTestBox* Second = SpawnBox(FVector(60, 0, 0), FVector(5, 50, 50), TEXT("OverlapAllDynamic"));
	ACollisionTestBox* Wall = SpawnBox(FVector(100, 0, 0), FVector(5, 50, 50));
	SpawnBox(FVector(150, 0, 0), FVector(5, 50, 50), TEXT("OverlapAllDynamic"));

	TArray<FHitResult> Hits;
	EXPECT_TRUE(GetWorld()->LineTraceMultiByChannel(Hits, FVector(0, 0, 0), FVector(500, 0, 0), ECC_Visibility));
	// Three entries, not four: the box at 150 is behind the wall's front face at 95, where the
	// trace ends.
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].GetActor(), First);
	EXPECT_EQ(Hits[1].GetActor(), Second);
	EXPECT_EQ(Hits[2].GetActor(), Wall);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_FALSE(Hits[1].bBlockingHit);
	EXPECT_TRUE(Hits[2].bBlockingHit);
	EXPECT_LT(Hits[0].Distance, Hits[1].Distance);
	// The returned pointer is compared with the address of the element, so it has to point into
	// the array itself and not at a copy.
	EXPECT_EQ(FHitResult::GetFirstBlockingHit(Hits), &Hits[2]);

	// A sphere sweep finds the same order; without a wall every overlap is listed and nothing blocks.
	TArray<FHitResult> SweepHits;
	EXPECT_TRUE(GetWorld()->SweepMultiByChannel(SweepHits, FVector(0, 0, 0), FVector(500, 0, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(10.0f)));
	ASSERT_EQ(SweepHits.Num(), 3);
	EXPECT_EQ(SweepHits[2].GetActor(), Wall);
	// Location is the centre of the swept sphere, not the point of contact: the wall's face at 95
	// less the radius of 10 gives 85.
	EXPECT_NEAR(SweepHits[2].Location.X, 85.0, 0.05) << "the sphere's centre stops a radius short";
	Wall->Destroy();
	// The return value tells whether something blocked, not whether something was found, so it is
	// false here even though the array is filled.
	EXPECT_FALSE(GetWorld()->LineTraceMultiByChannel(Hits, FVector(0, 0, 0), FVector(500, 0, 0), ECC_Visibility));
	// The count is 3 as before, but for other reasons: the wall is gone and the box at 150, hidden
	// behind it until now, has taken its place in the list.
	EXPECT_EQ(Hits.Num(), 3);
	EXPECT_EQ(FHitResult::GetNumOverlapHits(Hits), 3);
}

// The mesh has two different geometries, so the X of the hit tells which one was traced. The box
// has an edge of 100 and its near face is at -50; the quad lies inside the box at 40.
TEST_F(CollisionTest, ComplexTracesSeeTrianglesAndSimpleOnesTheShapes)
{
	// Simple collision: a box of 100 around the origin; complex: one quad across X = 40.
	UStaticMesh* MeshAsset = NewObject<UStaticMesh>();
	// The geometry and the material are filled in before the mesh is given to the component, so
	// that the body created from them already has both.
	UBodySetup* Setup = MeshAsset->GetOrCreateBodySetup();
	Setup->AggGeom.BoxElems.Add(FKBoxElem(100.0f));
	FTriMeshCollisionData Triangles;
	Triangles.Vertices = {FVector(40, -50, -50), FVector(40, 50, -50), FVector(40, 50, 50), FVector(40, -50, 50)};
	// Two triangles share the diagonal from vertex 0 to vertex 2, so 0 and 1 are the only face
	// indices a hit can report.
	Triangles.Indices = {FTriIndices(0, 1, 2), FTriIndices(0, 2, 3)};
	Setup->SetTriMeshData(Triangles);
	UPhysicalMaterial* Metal = NewObject<UPhysicalMaterial>();
	Metal->SurfaceType = SurfaceType3;
	Setup->PhysMaterial = Metal;

	ACollisionTestMeshActor* MeshActor = World->Spawn<ACollisionTestMeshActor>(ACollisionTestMeshActor::StaticClass(), FTransform(FVector(0, 0, 0)));
	MeshActor->Mesh->SetStaticMesh(MeshAsset);
	// Without a physics body the traces below would miss for a reason that has nothing to do with
	// geometry, so the test stops here first.
	ASSERT_TRUE(MeshActor->Mesh->IsPhysicsStateCreated());

	FCollisionQueryParams Simple(SCENE_QUERY_STAT(Simple), false);
	// Simple asks for the material and Complex for the face index, each leaving the other one out.
	// The checks below use this to show that an optional result is filled in on request.
	Simple.bReturnPhysicalMaterial = true;
	FCollisionQueryParams Complex(SCENE_QUERY_STAT(Complex), true);
	Complex.bReturnFaceIndex = true;
	FHitResult SimpleHit;
	FHitResult ComplexHit;
	// Y = 10 keeps the line off the diagonal where the two triangles meet; at Y = 0 and Z = 0 it
	// would run exactly through their shared edge.
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(SimpleHit, FVector(-200, 10, 0), FVector(200, 10, 0), ECC_Visibility, Simple));
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(ComplexHit, FVector(-200, 10, 0), FVector(200, 10, 0), ECC_Visibility, Complex));
	EXPECT_NEAR(SimpleHit.ImpactPoint.X, -50.0, 0.05);
	EXPECT_NEAR(ComplexHit.ImpactPoint.X, 40.0, 0.05);
	EXPECT_EQ(SimpleHit.GetComponent(), MeshActor->Mesh);
	EXPECT_EQ(ComplexHit.GetComponent(), MeshActor->Mesh);
	// A box has no triangles, so a hit on it carries no face index.
	EXPECT_EQ(SimpleHit.FaceIndex, INDEX_NONE);
	EXPECT_TRUE(ComplexHit.FaceIndex == 0 || ComplexHit.FaceIndex == 1) << ComplexHit.FaceIndex;
	EXPECT_EQ(SimpleHit.PhysMaterial.Get(), Metal);
	EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(SimpleHit.PhysMaterial.Get()), SurfaceType3);
	EXPECT_EQ(ComplexHit.PhysMaterial.Get(), nullptr) << "only when asked for";

	// Scaled and moved, both kinds follow.
	MeshActor->SetActorScale3D(FVector(2.0));
	MeshActor->SetActorLocation(FVector(0, 0, 0));
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(SimpleHit, FVector(-200, 10, 0), FVector(200, 10, 0), ECC_Visibility, Simple));
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(ComplexHit, FVector(-200, 10, 0), FVector(200, 10, 0), ECC_Visibility, Complex));
	EXPECT_NEAR(SimpleHit.ImpactPoint.X, -100.0, 0.05);
	EXPECT_NEAR(ComplexHit.ImpactPoint.X, 80.0, 0.05);

	// A component trace sees only that component.
	SpawnBox(FVector(-150, 0, 0), FVector(5, 50, 50));
	FHitResult OwnHit;
	EXPECT_TRUE(MeshActor->Mesh->LineTraceComponent(OwnHit, FVector(-200, 10, 0), FVector(200, 10, 0), Complex));
	EXPECT_NEAR(OwnHit.ImpactPoint.X, 80.0, 0.05);
}

// Puts one mesh actor through ten pairings of geometry, trace flag, profile and query, and checks
// that a line trace, a sphere sweep and an overlap test agree on which geometry is in use. The
// actor is reused, so a later case also proves that nothing of the earlier mesh or profile
// lingers.
TEST_F(CollisionTest, EachKindOfQuerySeesItsOwnGeometryOfAMesh)
{
	// Simple collision: a box of 100 around the origin; triangles: one quad across X = 40. A wall
	// behind at X = 150 shows what a trace that passes the mesh reaches.
	auto MakeMesh = [](bool bTriangles, ECollisionTraceFlag Flag)
	{
		UStaticMesh* MeshAsset = NewObject<UStaticMesh>();
		UBodySetup* Setup = MeshAsset->GetOrCreateBodySetup();
		Setup->AggGeom.BoxElems.Add(FKBoxElem(100.0f));
		// The flag is set before a component receives the mesh. It decides whether simple and
		// complex queries use their own geometry or share one of the two.
		Setup->CollisionTraceFlag = Flag;
		// Without triangles a complex query has just the box to work with, and the case for it
		// expects -50, the same as a simple query.
		if (bTriangles)
		{
			FTriMeshCollisionData Triangles;
			Triangles.Vertices = {FVector(40, -50, -50), FVector(40, 50, -50), FVector(40, 50, 50), FVector(40, -50, 50)};
			Triangles.Indices = {FTriIndices(0, 1, 2), FTriIndices(0, 2, 3)};
			Setup->SetTriMeshData(Triangles);
		}
		return MeshAsset;
	};
	ACollisionTestBox* Wall = SpawnBox(FVector(150, 0, 0), FVector(5, 50, 50));
	ACollisionTestMeshActor* MeshActor = World->Spawn<ACollisionTestMeshActor>(ACollisionTestMeshActor::StaticClass(), FTransform(FVector(0, 0, 0)));
	const FCollisionQueryParams Simple(SCENE_QUERY_STAT(Simple), false);
	const FCollisionQueryParams Complex(SCENE_QUERY_STAT(Complex), true);
	const FCollisionQueryParams SimpleIgnoringMesh(SCENE_QUERY_STAT(Simple), false, MeshActor);
	const FCollisionQueryParams ComplexIgnoringMesh(SCENE_QUERY_STAT(Complex), true, MeshActor);

	struct FCase
	{
		const char* Name;
		UStaticMesh* Mesh;
		const TCHAR* Profile;
		const FCollisionQueryParams* Params;
		double ExpectedX;
		// Whether a small sphere inside the box but clear of the quad overlaps the mesh.
		bool bInnerOverlap;
	};
	// Shared by the first six cases, so between those only the profile and the query params
	// change; the remaining cases bring a mesh of their own.
	UStaticMesh* Both = MakeMesh(true, CTF_UseDefault);
	// Three values of X are enough to tell the outcomes apart: -50 is the box, 40 is the quad, and
	// 145 is the front of the wall, reached only when the mesh is ignored.
	const FCase Cases[] = {
		{"simple query, box", Both, TEXT("BlockAll"), &Simple, -50.0, true},
		{"complex query, triangles", Both, TEXT("BlockAll"), &Complex, 40.0, false},
		{"simple query, ignored actor", Both, TEXT("BlockAll"), &SimpleIgnoringMesh, 145.0, false},
		{"complex query, ignored actor", Both, TEXT("BlockAll"), &ComplexIgnoringMesh, 145.0, false},
		{"simple query after a profile change", Both, TEXT("BlockAllDynamic"), &Simple, -50.0, true},
		{"complex query after a profile change", Both, TEXT("BlockAllDynamic"), &Complex, 40.0, false},
		{"triangles as simple, simple query", MakeMesh(true, CTF_UseComplexAsSimple), TEXT("BlockAll"), &Simple, 40.0, false},
		{"triangles as simple, complex query", MakeMesh(true, CTF_UseComplexAsSimple), TEXT("BlockAll"), &Complex, 40.0, false},
		{"no triangles, complex query", MakeMesh(false, CTF_UseDefault), TEXT("BlockAll"), &Complex, -50.0, true},
		{"simple as complex, complex query", MakeMesh(true, CTF_UseSimpleAsComplex), TEXT("BlockAll"), &Complex, -50.0, true},
	};
	for (const FCase& Case : Cases)
	{
		// Puts the case name on a failure anywhere in the loop body, including the fatal checks,
		// so the messages need not repeat it.
		SCOPED_TRACE(Case.Name);
		MeshActor->Mesh->SetStaticMesh(Case.Mesh);
		MeshActor->Mesh->SetCollisionProfileName(FName(Case.Profile));
		ASSERT_TRUE(MeshActor->Mesh->IsPhysicsStateCreated());
		FHitResult Hit;
		ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(-200, 10, 0), FVector(200, 10, 0), ECC_Visibility, *Case.Params));
		EXPECT_NEAR(Hit.ImpactPoint.X, Case.ExpectedX, 0.05);
		// The mesh does not reach beyond X = 50, so an expected hit above 100 can only be the
		// wall. The casts give both branches one common pointer type.
		EXPECT_EQ(Hit.GetActor(), Case.ExpectedX > 100.0 ? static_cast<AActor*>(Wall) : static_cast<AActor*>(MeshActor));
		FHitResult Swept;
		ASSERT_TRUE(GetWorld()->SweepSingleByChannel(Swept, FVector(-200, 10, 0), FVector(200, 10, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(5.0f), *Case.Params));
		// ImpactPoint lies on the surface that was hit, so the sphere's radius does not shift it
		// and the X of the line trace holds. Location would be about 5 less.
		EXPECT_NEAR(Swept.ImpactPoint.X, Case.ExpectedX, 0.05);
		// The sphere covers X from -5 to 5, well inside the box, but 35 short of the quad at 40.
		// Blocking here therefore means that the query saw the box.
		EXPECT_EQ(GetWorld()->OverlapBlockingTestByChannel(FVector(0, 10, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(5.0f), *Case.Params), Case.bInnerOverlap);
	}
}

// Moves one actor back and forth through a wall covering 190 to 210. The cases are a chain: a move
// starts where the one before it ended, so their order matters.
TEST_F(CollisionTest, SweptMovesStopAtTheFirstWallAndReportTheHit)
{
	ACollisionTestBox* Wall = SpawnBox(FVector(200, 0, 0), FVector(10, 100, 100));
	ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
	Listener->BindTo(Mover, Mover->Sphere);

	struct FCase
	{
		const char* Name;
		FVector Target;
		bool bSweep;
		bool bExpectHit;
		double ExpectedX;
	};
	// A blocked move stops 0.1 before contact. From the left that is 190 - 20 - 0.1 = 169.9, from
	// the right 210 + 20 + 0.1 = 230.1. The unswept move in between is what takes the sphere to
	// the far side.
	const FCase Cases[] = {
		{"free move", FVector(100, 0, 0), true, false, 100.0},
		{"into the wall", FVector(400, 0, 0), true, true, 169.9},
		{"no sweep goes through", FVector(400, 0, 0), false, false, 400.0},
		{"back out of the far side", FVector(0, 0, 0), true, true, 230.1},
	};
	for (const FCase& Case : Cases)
	{
		// Cleared before the move so that the hit count below belongs to this case alone.
		Listener->Events.Reset();
		FHitResult Hit;
		Mover->SetActorLocation(Case.Target, Case.bSweep, &Hit);
		EXPECT_EQ(bool(Hit.bBlockingHit), Case.bExpectHit) << Case.Name;
		EXPECT_NEAR(Mover->GetActorLocation().X, Case.ExpectedX, 0.05) << Case.Name;
		EXPECT_EQ(Listener->Count(TEXT("Hit:") + Wall->GetName()), Case.bExpectHit ? 1 : 0) << Case.Name;
		if (Case.bExpectHit)
		{
			EXPECT_EQ(Hit.GetActor(), Wall) << Case.Name;
			EXPECT_NEAR(FMath::Abs(Hit.ImpactNormal.X), 1.0, 1.e-3) << Case.Name;
			// Time is the fraction of the move that was covered. From 100 towards 400 the stop at
			// 169.9 comes after roughly 0.23 of the way, so both 0 and 1 would be wrong.
			EXPECT_GT(Hit.Time, 0.0f) << Case.Name;
			EXPECT_LT(Hit.Time, 1.0f) << Case.Name;
		}
	}

	// World sweeps by shape: a capsule stops short, an overlap test at the wall blocks, a zero-length sweep starts inside.
	FHitResult CapsuleHit;
	ASSERT_TRUE(GetWorld()->SweepSingleByChannel(CapsuleHit, FVector(0, 0, 0), FVector(400, 0, 0), FQuat::Identity, ECC_Pawn, FCollisionShape::MakeCapsule(30.0f, 60.0f)));
	// A world query reports the place of contact without the 0.1 gap that moves keep: 190 less the
	// capsule's radius of 30 is 160, while the impact point is on the wall at 190.
	EXPECT_NEAR(CapsuleHit.Location.X, 160.0, 0.05);
	EXPECT_NEAR(CapsuleHit.ImpactPoint.X, 190.0, 0.05);
	// The sphere at 180 reaches 195 and is inside the wall; the one at 160 reaches 175 and stays
	// clear of the face at 190.
	EXPECT_TRUE(GetWorld()->OverlapBlockingTestByChannel(FVector(180, 0, 0), FQuat::Identity, ECC_Pawn, FCollisionShape::MakeSphere(15.0f)));
	EXPECT_FALSE(GetWorld()->OverlapBlockingTestByChannel(FVector(160, 0, 0), FQuat::Identity, ECC_Pawn, FCollisionShape::MakeSphere(15.0f)));
	FHitResult Inside;
	// Start and end are the same point inside the wall. The sweep has no length, yet it must still
	// report a hit, marked as penetrating from the start.
	ASSERT_TRUE(GetWorld()->SweepSingleByChannel(Inside, FVector(200, 0, 0), FVector(200, 0, 0), FQuat::Identity, ECC_Pawn, FCollisionShape::MakeBox(FVector(5))));
	EXPECT_TRUE(Inside.bStartPenetrating);
	FCollisionQueryParams SkipInitial(SCENE_QUERY_STAT(SkipInitial));
	SkipInitial.bFindInitialOverlaps = false;
	// The box starts within the wall and leaves through its top at Z = 100. With initial overlaps
	// turned off, nothing else lies on the way up to 300.
	EXPECT_FALSE(GetWorld()->SweepTestByChannel(FVector(200, 0, 0), FVector(200, 0, 300), FQuat::Identity, ECC_Pawn, FCollisionShape::MakeBox(FVector(5)), SkipInitial))
		<< "what it starts inside does not count";
}

TEST_F(CollisionTest, SweptMovesLeaveOutWhatTheyIgnoreOnlyForAsLongAsItIsIgnored)
{
	// Every move starts from the mover's own ignore lists as they are then: an actor or component
	// ignored for some moves blocks again once it is no longer ignored, and a body a move backed
	// out of is ignored for that move only.
	ACollisionTestBox* Wall = SpawnBox(FVector(200, 0, 0), FVector(10, 100, 100));
	// Covers Y from 250 to 350, away from the path along X, for the two cases that begin or end
	// inside a body.
	SpawnBox(FVector(0, 300, 0), FVector(50, 50, 50));
	ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
	USphereComponent* Sphere = Mover->Sphere;

	struct FCase
	{
		const char* Name;
		TFunction<void()> Setup;
		FVector Target;
		bool bExpectHit;
		FVector Expected;
	};
	// Setup changes state that lasts, so the cases must run in this order: the second undoes the
	// ignore of the first, the fourth that of the third. An ignore that stayed in force would let
	// the mover reach its target instead of stopping at 230.1 or 169.9.
	const FCase Cases[] = {
		{"wall actor ignored", [&]() { Sphere->IgnoreActorWhenMoving(Wall, true); }, FVector(400, 0, 0), false, FVector(400, 0, 0)},
		{"wall actor no longer ignored", [&]() { Sphere->IgnoreActorWhenMoving(Wall, false); }, FVector(0, 0, 0), true, FVector(230.1, 0, 0)},
		{"wall component ignored", [&]() { Sphere->IgnoreComponentWhenMoving(Wall->Box, true); }, FVector(0, 0, 0), false, FVector(0, 0, 0)},
		{"wall component no longer ignored", [&]() { Sphere->IgnoreComponentWhenMoving(Wall->Box, false); }, FVector(400, 0, 0), true, FVector(169.9, 0, 0)},
		{"out of a block it starts in", [&]() { Mover->SetActorLocation(FVector(0, 330, 0)); }, FVector(0, 500, 0), false, FVector(0, 500, 0)},
		{"back into that block", []() {}, FVector(0, 300, 0), true, FVector(0, 370.1, 0)},
	};
	for (const FCase& Case : Cases)
	{
		Case.Setup();
		FHitResult Hit;
		// The sweep is on for the measured move in each case; any placement before it was done by
		// Setup.
		Mover->SetActorLocation(Case.Target, true, &Hit);
		EXPECT_EQ(bool(Hit.bBlockingHit), Case.bExpectHit) << Case.Name;
		EXPECT_TRUE(Mover->GetActorLocation().Equals(Case.Expected, 0.05)) << Case.Name << ": " << TCHAR_TO_UTF8(*Mover->GetActorLocation().ToString());
	}
}

TEST_F(CollisionTest, SweptMovesPassThroughTheirOwnActorsOtherBodies)
{
	// A move leaves out every primitive of its own actor, attached or not, blocking or not, and
	// still stops at the same kind of body of another actor.
	ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
	auto AddOwnBox = [&](const TCHAR* Name, const FVector& Location, bool bAttached)
	{
		// The mover is the outer of the new component, and this makes it the box's owner even when
		// the box is not attached to anything.
		UBoxComponent* Box = NewObject<UBoxComponent>(Mover, Name);
		Box->SetBoxExtent(FVector(10, 100, 100));
		Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
		if (bAttached)
		{
			// The location is relative to the sphere when attached, so this box travels along; the
			// loose one below gets a world position and stays where it is.
			Box->AttachToComponent(Mover->Sphere, FAttachmentTransformRules::KeepRelativeTransform);
			Box->SetRelativeLocation(Location);
		}
		else
		{
			Box->SetWorldLocation(Location);
		}
		// Registered last, so the body is created with the extent, profile and location already
		// set.
		Box->RegisterComponent();
		return Box;
	};
	AddOwnBox(TEXT("LooseWall"), FVector(200, 0, 0), false);
	AddOwnBox(TEXT("CarriedWall"), FVector(100, 0, 0), true);
	ACollisionTestBox* Other = SpawnBox(FVector(800, 0, 0), FVector(10, 100, 100));
	Listener->BindTo(Mover, Mover->Sphere);

	struct FCase
	{
		const char* Name;
		FVector Target;
		bool bExpectHit;
		double ExpectedX;
	};
	// The other actor's wall has its face at 790, which gives 790 - 20 - 0.1 = 769.9. The carried
	// wall is then at 869.9, beyond that face, so the stop comes from the sphere's own sweep and
	// not from what it carries.
	const FCase Cases[] = {
		{"through its own loose and carried walls", FVector(400, 0, 0), false, 400.0},
		{"back through them", FVector(-100, 0, 0), false, -100.0},
		{"into another actor's wall", FVector(1000, 0, 0), true, 769.9},
	};
	for (const FCase& Case : Cases)
	{
		Listener->Events.Reset();
		FHitResult Hit;
		Mover->SetActorLocation(Case.Target, true, &Hit);
		EXPECT_EQ(bool(Hit.bBlockingHit), Case.bExpectHit) << Case.Name;
		EXPECT_NEAR(Mover->GetActorLocation().X, Case.ExpectedX, 0.05) << Case.Name;
		// A free move must leave the hit without an actor. This would also catch an own wall that
		// is reported but does not stop the move.
		EXPECT_EQ(Hit.GetActor(), Case.bExpectHit ? static_cast<AActor*>(Other) : nullptr) << Case.Name;
		EXPECT_EQ(Listener->Count(TEXT("Hit:") + Other->GetName()), Case.bExpectHit ? 1 : 0) << Case.Name;
	}
}

// The set of bodies to leave out has to be worked out anew for a move. A list kept from the first
// move would miss the wall added later and stop at it.
TEST_F(CollisionTest, SweptMovesLeaveOutTheBodiesTheirActorHasAtEachMove)
{
	// An actor that gains a wall after its mover has moved, and later loses it: the moves after
	// the gain pass through the new wall, and once it is gone another actor's wall in its place
	// stops them.
	ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
	// The step lambdas fill in these two pointers through their captures, so they stay null until
	// the step concerned has run.
	UBoxComponent* OwnWall = nullptr;
	ACollisionTestBox* OtherWall = nullptr;
	struct FStep
	{
		const char* Name;
		std::function<void()> Before;
		FVector Target;
		bool bExpectHit;
		double ExpectedX;
	};
	const FStep Steps[] = {
		{"a first move", [] {}, FVector(100, 0, 0), false, 100.0},
		{"through a wall the actor gained",
			[&]
			{
				OwnWall = NewObject<UBoxComponent>(Mover, TEXT("LateWall"));
				OwnWall->SetBoxExtent(FVector(10, 100, 100));
				OwnWall->SetCollisionProfileName(FName(TEXT("BlockAll")));
				OwnWall->SetWorldLocation(FVector(300, 0, 0));
				// Registering creates the body at X = 300, between the mover at 100 and the next
				// target at 500.
				OwnWall->RegisterComponent();
			},
			FVector(500, 0, 0), false, 500.0},
		{"back through it", [] {}, FVector(100, 0, 0), false, 100.0},
		{"into another actor's wall where the lost one stood",
			[&]
			{
				OwnWall->DestroyComponent();
				// Purges the destroyed component before the next move, so that move cannot lean on
				// the old object. The new wall then takes exactly the same place, where only its
				// owner tells it from the lost one.
				CollectGarbage();
				OtherWall = SpawnBox(FVector(300, 0, 0), FVector(10, 100, 100));
			},
			FVector(500, 0, 0), true, 269.9},
	};
	for (const FStep& Step : Steps)
	{
		// Runs before the move and may replace the walls, so the comparison with OtherWall below
		// reads the pointer only after this call.
		Step.Before();
		FHitResult Hit;
		Mover->SetActorLocation(Step.Target, true, &Hit);
		EXPECT_EQ(bool(Hit.bBlockingHit), Step.bExpectHit) << Step.Name;
		EXPECT_NEAR(Mover->GetActorLocation().X, Step.ExpectedX, 0.05) << Step.Name;
		EXPECT_EQ(Hit.GetActor(), Step.bExpectHit ? static_cast<AActor*>(OtherWall) : nullptr) << Step.Name;
	}
}

// Eight cases combine two shapes, overlap events on or off, and one long move or eleven short
// ones. Overlap events must change what is reported and never where the mover stops.
TEST_F(CollisionTest, SweptMovesWithOrWithoutOverlapEventsPassTriggersAndStopAtTheWall)
{
	// A sphere and a mesh of two boxes, each with and without overlap events, swept through a
	// trigger into a wall, in one move and in short steps: every mover passes the trigger and
	// stops at the same place at the wall; only those with overlap events begin and end an
	// overlap with the trigger on the way.
	ACollisionTestBox* Trigger = SpawnBox(FVector(150, 0, 0), FVector(30, 100, 100), TEXT("OverlapAllDynamic"));
	Trigger->Box->SetGenerateOverlapEvents(true);
	ACollisionTestBox* Wall = SpawnBox(FVector(400, 0, 0), FVector(10, 100, 100));
	UStaticMesh* TwoBoxes = NewObject<UStaticMesh>();
	UBodySetup* Setup = TwoBoxes->GetOrCreateBodySetup();
	Setup->AggGeom.BoxElems.Add(FKBoxElem(20.0f));
	// The reference points into the array, so the centre is set before anything else is added that
	// could move the elements.
	FKBoxElem& Front = Setup->AggGeom.BoxElems.Add_GetRef(FKBoxElem(20.0f));
	// The second box runs from 20 to 40 ahead of the actor's origin, so the body is blocked by a
	// shape away from its centre: 390 - 40 - 0.1 = 349.9.
	Front.Center = FVector(30, 0, 0);

	struct FCase
	{
		const char* Name;
		bool bMesh;
		bool bOverlapEvents;
		int32 Steps;
		double ExpectedX;
	};
	// The sphere's radius is 20, the mesh's front box reaches 40 ahead of it; both stop 0.1 short.
	const FCase Cases[] = {
		{"sphere with overlap events, one move", false, true, 1, 369.9},
		{"sphere without overlap events, one move", false, false, 1, 369.9},
		{"sphere with overlap events, steps", false, true, 11, 369.9},
		{"sphere without overlap events, steps", false, false, 11, 369.9},
		{"mesh with overlap events, one move", true, true, 1, 349.9},
		{"mesh without overlap events, one move", true, false, 1, 349.9},
		{"mesh with overlap events, steps", true, true, 11, 349.9},
		{"mesh without overlap events, steps", true, false, 11, 349.9},
	};
	// Bound once for all cases, to the trigger and not to the movers, which are replaced. Entries
	// therefore carry the name of the mover.
	Listener->BindTo(Trigger, Trigger->Box);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Listener->Events.Reset();
		AActor* Mover = nullptr;
		UPrimitiveComponent* Root = nullptr;
		if (Case.bMesh)
		{
			ACollisionTestMeshActor* MeshActor = World->Spawn<ACollisionTestMeshActor>(ACollisionTestMeshActor::StaticClass(), FTransform(FVector(0, 0, 0)));
			MeshActor->Mesh->SetMobility(EComponentMobility::Movable);
			MeshActor->Mesh->SetStaticMesh(TwoBoxes);
			MeshActor->Mesh->SetCollisionProfileName(FName(TEXT("Pawn")));
			Mover = MeshActor;
			Root = MeshActor->Mesh;
		}
		else
		{
			ACollisionTestMover* SphereActor = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
			Mover = SphereActor;
			Root = SphereActor->Sphere;
		}
		// Set while the mover is still at the origin, clear of the trigger that begins at 120, so
		// the switch itself causes no event.
		Root->SetGenerateOverlapEvents(Case.bOverlapEvents);
		ASSERT_TRUE(Root->IsPhysicsStateCreated());
		FHitResult Hit;
		bool bOverlappedOnTheWay = false;
		for (int32 Step = 1; Step <= Case.Steps; ++Step)
		{
			// Eleven steps are about 54.5 apart. The second and third end at 109 and 164, where
			// both shapes touch the trigger, and from the seventh on the target lies beyond the
			// stopping place, so the last step still reports the wall.
			Mover->SetActorLocation(FVector(600.0 * Step / Case.Steps, 0, 0), true, &Hit);
			bOverlappedOnTheWay = bOverlappedOnTheWay || Trigger->IsOverlappingActor(Mover);
		}
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_EQ(Hit.GetActor(), Wall);
		EXPECT_NEAR(Mover->GetActorLocation().X, Case.ExpectedX, 0.05);
		const FString Other = Mover->GetName();
		EXPECT_EQ(Listener->Count(TEXT("CompBegin:") + Other), Case.bOverlapEvents ? 1 : 0);
		EXPECT_EQ(Listener->Count(TEXT("CompEnd:") + Other), Case.bOverlapEvents ? 1 : 0);
		// In a single move the overlap begins and ends within the call, so asking afterwards finds
		// nothing. Only the stepped cases can see it in between, and only with overlap events on.
		EXPECT_EQ(bOverlappedOnTheWay, Case.bOverlapEvents && Case.Steps > 1);
		EXPECT_FALSE(Trigger->IsOverlappingActor(Mover));
		Mover->Destroy();
	}
}

// The first part passes movers through a trigger and expects one begin and one end for component
// and actor alike. The second part starts inside the trigger and ends the overlap in five
// different ways.
TEST_F(CollisionTest, OverlapsBeginAndEndOnceAsAMoverPassesThroughATrigger)
{
	ACollisionTestBox* Trigger = SpawnBox(FVector(200, 0, 0), FVector(50, 50, 50), TEXT("OverlapAllDynamic"));
	Trigger->Box->SetGenerateOverlapEvents(true);
	struct FCase
	{
		const char* Name;
		bool bSweep;
		int32 Steps;
	};
	// Small steps in and out, and one long swept move straight through.
	const FCase Cases[] = {
		{"teleport steps", false, 20},
		{"swept steps", true, 20},
		{"one sweep through", true, 1},
	};
	for (const FCase& Case : Cases)
	{
		ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
		Listener->Events.Reset();
		Listener->BindTo(Trigger, Trigger->Box);
		for (int32 Step = 1; Step <= Case.Steps; ++Step)
		{
			// Twenty steps are 20 apart. The sphere first reaches into the trigger, which covers
			// 150 to 250, at X = 140 and is out again at 280.
			Mover->SetActorLocation(FVector(400.0 * Step / Case.Steps, 0, 0), Case.bSweep);
			// Halfway, at step 10, the mover is at 200, the trigger's centre. The single sweep has
			// no such point, and its half step of 0 would not be reached anyway.
			if (Step == Case.Steps / 2 && Case.Steps > 1)
			{
				EXPECT_TRUE(Trigger->IsOverlappingActor(Mover)) << Case.Name;
				EXPECT_TRUE(Mover->Sphere->IsOverlappingComponent(Trigger->Box)) << Case.Name;
			}
		}
		const FString Other = Mover->GetName();
		EXPECT_EQ(Listener->Count(TEXT("CompBegin:") + Other), 1) << Case.Name;
		EXPECT_EQ(Listener->Count(TEXT("CompEnd:") + Other), 1) << Case.Name;
		EXPECT_EQ(Listener->Count(TEXT("ActorBegin:") + Other), 1) << Case.Name;
		EXPECT_EQ(Listener->Count(TEXT("ActorEnd:") + Other), 1) << Case.Name;
		EXPECT_NEAR(Mover->GetActorLocation().X, 400.0, 0.05) << Case.Name << ": a trigger does not block";
		EXPECT_FALSE(Trigger->IsOverlappingActor(Mover)) << Case.Name;
		Mover->Destroy();
		// BindTo runs again in the next round; handlers left in place would be bound a second time
		// to the same delegates.
		Trigger->Box->OnComponentBeginOverlap.Clear();
		Trigger->Box->OnComponentEndOverlap.Clear();
		Trigger->Box->OnComponentHit.Clear();
		Trigger->OnActorBeginOverlap.Clear();
		Trigger->OnActorEndOverlap.Clear();
	}

	// Spawned inside, it begins at once; switching collision off, destroying, each end it once.
	struct FEndCase
	{
		const char* Name;
		TFunction<void(ACollisionTestMover*)> End;
	};
	const FEndCase EndCases[] = {
		{"collision off", [](ACollisionTestMover* Mover) { Mover->SetActorEnableCollision(false); }},
		{"no overlap events", [](ACollisionTestMover* Mover) { Mover->Sphere->SetGenerateOverlapEvents(false); }},
		{"profile that ignores", [](ACollisionTestMover* Mover) { Mover->Sphere->SetCollisionProfileName(FName(TEXT("NoCollision"))); }},
		{"teleported away", [](ACollisionTestMover* Mover) { Mover->TeleportTo(FVector(0, 600, 0), FRotator::ZeroRotator); }},
		{"destroyed", [](ACollisionTestMover* Mover) { Mover->Destroy(); }},
	};
	// The loop above ended by clearing the bindings, so the listener is attached once more, this
	// time for all the end cases together.
	Listener->BindTo(Trigger, Trigger->Box);
	for (const FEndCase& Case : EndCases)
	{
		Listener->Events.Reset();
		// Spawned at the trigger's centre, so the overlap has to begin during the spawn, without a
		// move.
		ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(200, 0, 0)));
		// Taken before End runs, because one of the cases destroys the mover and the name is
		// needed afterwards.
		const FString Other = Mover->GetName();
		EXPECT_EQ(Listener->Count(TEXT("ActorBegin:") + Other), 1) << Case.Name;
		EXPECT_TRUE(Trigger->IsOverlappingActor(Mover)) << Case.Name;
		Case.End(Mover);
		EXPECT_EQ(Listener->Count(TEXT("CompEnd:") + Other), 1) << Case.Name;
		EXPECT_EQ(Listener->Count(TEXT("ActorEnd:") + Other), 1) << Case.Name;
		// Lets the world run on, so that an overlap wrongly begun again after its end would show
		// up in the count.
		World->Step();
		EXPECT_EQ(Listener->Count(TEXT("ActorBegin:") + Other), 1) << Case.Name << ": nothing begins again";
		// The last case has already destroyed its mover; the others are removed here so that they
		// do not stand in the trigger during the next case.
		if (IsValid(Mover))
		{
			Mover->Destroy();
		}
	}
}

// The wall covers -100 to 100 and the sphere has a radius of 20. At 110 it reaches 10 into the
// wall, at 130 it is clear by 10, and at the centre it is buried on all sides.
TEST_F(CollisionTest, SpawnsInsideAWallAreRefusedOrMovedOut)
{
	SpawnBox(FVector(0, 0, 0), FVector(100, 100, 100));
	struct FCase
	{
		const char* Name;
		ESpawnActorCollisionHandlingMethod Method;
		FVector Location;
		bool bSpawns;
		bool bMoved;
	};
	const FCase Cases[] = {
		{"always", ESpawnActorCollisionHandlingMethod::AlwaysSpawn, FVector(0, 0, 0), true, false},
		{"refused deep inside", ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding, FVector(0, 0, 0), false, false},
		{"refused at the edge", ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding, FVector(110, 0, 0), false, false},
		{"free beside it", ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding, FVector(130, 0, 0), true, false},
		{"pushed out at the edge", ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding, FVector(110, 0, 0), true, true},
		{"too deep to push out", ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding, FVector(0, 0, 0), false, false},
		{"too deep, spawned anyway", ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn, FVector(0, 0, 0), true, false},
	};
	for (const FCase& Case : Cases)
	{
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = Case.Method;
		ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(Case.Location), Params);
		EXPECT_EQ(Mover != nullptr, Case.bSpawns) << Case.Name;
		// A refused spawn returns null, which is the expected result for some cases, so the loop
		// goes on instead of failing.
		if (!Mover)
		{
			continue;
		}
		// An adjusted spawn is recognised by its location alone: it differs from the one asked
		// for.
		EXPECT_EQ(!Mover->GetActorLocation().Equals(Case.Location), Case.bMoved) << Case.Name;
		if (Case.bMoved)
		{
			// Being moved is not enough; the new place must also be free of blocking geometry.
			EXPECT_FALSE(GetWorld()->EncroachingBlockingGeometry(Mover, Mover->GetActorLocation(), Mover->GetActorRotation())) << Case.Name;
		}
		Mover->Destroy();
	}
	// The no-fail flag wins over a refusal.
	FActorSpawnParameters NoFail;
	NoFail.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
	NoFail.bNoFail = true;
	// The location is the wall's centre, where the same method gave no actor in the cases above.
	EXPECT_NE(World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector::ZeroVector), NoFail), nullptr);
}

// Loads meshes from the mounted fixture content instead of building them in code, and checks that
// simple shapes, triangles and surface type arrive together. The crate's two geometries have their
// tops at different heights, 100 and 80, so a trace from above tells them apart.
TEST_F(CollisionTest, StaticMeshContentBringsItsCollision)
{
	// The mount must come before LoadObject, which finds the /Test paths through it.
	MountTestFixtureContent();
	UStaticMesh* Crate = LoadObject<UStaticMesh>(nullptr, TEXT("/Test/Collision/SM_Crate"));
	ASSERT_NE(Crate, nullptr);
	ASSERT_NE(Crate->GetBodySetup(), nullptr);
	EXPECT_TRUE(Crate->GetBoundingBox().IsValid) << "bounds from the collision";
	ACollisionTestMeshActor* MeshActor = World->Spawn<ACollisionTestMeshActor>(ACollisionTestMeshActor::StaticClass(), FTransform(FVector(0, 0, 0)));
	MeshActor->Mesh->SetStaticMesh(Crate);

	FCollisionQueryParams Simple(SCENE_QUERY_STAT(Simple), false);
	Simple.bReturnPhysicalMaterial = true;
	FHitResult Hit;
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(10, 10, 500), FVector(10, 10, -100), ECC_Visibility, Simple));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 100.0, 0.05);
	EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(Hit.PhysMaterial.Get()), SurfaceType2);
	ASSERT_TRUE(GetWorld()->LineTraceSingleByChannel(Hit, FVector(10, 10, 500), FVector(10, 10, -100), ECC_Visibility, FCollisionQueryParams(SCENE_QUERY_STAT(Complex), true)));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 80.0, 0.05);

	// A bad triangle list is reported and dropped; the simple shapes still load.
	UStaticMesh* Bad = LoadObject<UStaticMesh>(nullptr, TEXT("/Test/Collision/SM_BadTriangles"));
	ASSERT_NE(Bad, nullptr);
	EXPECT_TRUE(Bad->GetBodySetup()->HasSimpleCollision());
	// One bad index costs the mesh its whole triangle geometry, not just the triangle concerned.
	EXPECT_FALSE(Bad->GetBodySetup()->HasComplexCollision());
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Collision/SM_BadTriangles"));
	ASSERT_EQ(Errors.Num(), 1);
	// The error names the property down to the array element, so a content author can find the
	// entry at fault.
	EXPECT_EQ(Errors[0].Property, TEXT("Collision.Triangles.Indices[1]"));
}

// Stands outside the fixture because its world is opened from a map. It checks that placed actors
// get their bodies and overlaps from loading alone, without a spawn or a move by the test.
TEST(CollisionMapTest, PlacedActorsHaveBodiesAndStartWithTheirOverlaps)
{
	MountTestFixtureContent();
	FTestWorld World(FTestWorldOptions::WithoutPlayer(TEXT("/Test/Collision/MAP_CrateRoom")));
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	UWorld* GameWorld = World.GetWorld();

	// Down onto each crate's simple box: the second one is twice as tall.
	struct FCase
	{
		double X;
		double ExpectedTop;
	};
	// The trace falls from 1000 to -100, so the first surface it meets is the crate's top.
	// Checking 200 at X = 600 shows that the placed actor's size reaches its body.
	for (const FCase& Case : {FCase{300.0, 100.0}, FCase{600.0, 200.0}})
	{
		FHitResult Hit;
		ASSERT_TRUE(GameWorld->LineTraceSingleByChannel(Hit, FVector(Case.X, 0, 1000), FVector(Case.X, 0, -100), ECC_Visibility, FCollisionQueryParams(SCENE_QUERY_STAT(Simple), false))) << Case.X;
		EXPECT_NEAR(Hit.ImpactPoint.Z, Case.ExpectedTop, 0.05) << Case.X;
	}

	AActor* Zone = nullptr;
	AActor* Visitor = nullptr;
	for (TActorIterator<AActor> It(GameWorld); It; ++It)
	{
		// A name that does not match keeps the earlier value, so the loop can run through every
		// actor without losing one already found.
		Zone = It->GetName() == TEXT("Zone") ? *It : Zone;
		Visitor = It->GetName() == TEXT("Visitor") ? *It : Visitor;
	}
	ASSERT_TRUE(Zone && Visitor);
	EXPECT_TRUE(Zone->IsOverlappingActor(Visitor)) << "placed inside: overlapping from the start";
	// Moved without a sweep, so the overlap has to end from the new position alone, within this
	// call.
	Visitor->SetActorLocation(FVector(0, 800, 0));
	EXPECT_FALSE(Zone->IsOverlappingActor(Visitor));
}

TEST_F(CollisionTest, StaticObjectQueriesSeeChannelsAddedToTheStaticMask)
{
	// A prop on a game channel counts as static only once that channel joins the static mask.
	ACollisionTestBox* Prop = SpawnBox(FVector(100, 0, 0), FVector(5, 50, 50));
	// Only the object type is changed. The query below selects by type, so the box is passed over
	// until the channel counts as static.
	Prop->Box->SetCollisionObjectType(ECC_GameTraceChannel8);
	const FCollisionObjectQueryParams StaticObjects(FCollisionObjectQueryParams::AllStaticObjects);
	FHitResult Hit;
	EXPECT_FALSE(GetWorld()->LineTraceSingleByObjectType(Hit, FVector::ZeroVector, FVector(500, 0, 0), StaticObjects));

	// This changes a mask shared by the whole class, not one params object, so the check that
	// expects a miss has to come first.
	FCollisionObjectQueryParams::AddStaticObjectChannel(ECC_GameTraceChannel8);
	// A new object is built because the mask is read on construction; the earlier one is not
	// reused for the second query.
	const FCollisionObjectQueryParams ExtendedStaticObjects(FCollisionObjectQueryParams::AllStaticObjects);
	ASSERT_TRUE(GetWorld()->LineTraceSingleByObjectType(Hit, FVector::ZeroVector, FVector(500, 0, 0), ExtendedStaticObjects));
	EXPECT_EQ(Hit.GetActor(), Prop);
	// A channel belongs to one of the two masks at most: once static, it must not be found by
	// queries for dynamic objects.
	EXPECT_EQ(FCollisionObjectQueryParams::GetAllDynamicObjectsMask() & ECC_TO_BITFIELD(ECC_GameTraceChannel8), 0);
}

// Overlaps a move's own sweep cannot see (its actor's other components, components it ignores
// when moving) still come from where the mover ends up, and a sweep that met nothing leaves none.
TEST_F(CollisionTest, SweptMovesKeepOverlapsTheirSweepDoesNotSee)
{
	ACollisionTestMover* Mover = World->Spawn<ACollisionTestMover>(ACollisionTestMover::StaticClass(), FTransform(FVector(0, 0, 0)));
	UBoxComponent* Own = NewObject<UBoxComponent>(Mover, TEXT("OwnTrigger"));
	Own->SetBoxExtent(FVector(10, 10, 10));
	Own->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
	Own->SetGenerateOverlapEvents(true);
	Own->AttachToComponent(Mover->Sphere, FAttachmentTransformRules::KeepRelativeTransform);
	Own->RegisterComponent();
	// Registering the attached box inside the sphere must begin their overlap at once. The loop
	// below relies on this pair existing before the first move.
	ASSERT_TRUE(Mover->Sphere->IsOverlappingComponent(Own));
	// Only the component is bound, so Events receives no actor entries and the null actor is
	// simply skipped.
	Listener->BindTo(nullptr, Own);

	ACollisionTestBox* Ignored = SpawnBox(FVector(300, 0, 0), FVector(50, 50, 50), TEXT("OverlapAllDynamic"));
	Ignored->Box->SetGenerateOverlapEvents(true);
	// Leaves the trigger out of the mover's sweeps without ending its ability to overlap, so an
	// overlap with it can come only from a check at the end position.
	Mover->Sphere->IgnoreComponentWhenMoving(Ignored->Box, true);

	struct FCase
	{
		const char* Name;
		FVector Target;
		bool bInIgnored;
	};
	// The ignored trigger covers 250 to 350 along X. At 100 and 500 the sphere is clear of it,
	// while at 300 and 310 it is inside, the last two testing that a short move within keeps the
	// overlap.
	const FCase Cases[] = {
		{"through open space", FVector(100, 0, 0), false},
		{"into the ignored trigger", FVector(300, 0, 0), true},
		{"within it", FVector(310, 10, 0), true},
		{"out of it", FVector(500, 0, 0), false},
	};
	for (const FCase& Case : Cases)
	{
		Listener->Events.Reset();
		Mover->SetActorLocation(Case.Target, true);
		EXPECT_NEAR(Mover->GetActorLocation().X, Case.Target.X, 0.05) << Case.Name;
		EXPECT_TRUE(Mover->Sphere->IsOverlappingComponent(Own)) << Case.Name;
		EXPECT_TRUE(Own->IsOverlappingComponent(Mover->Sphere)) << Case.Name;
		// The pair must last through the move. Ending and beginning it again would leave the same
		// final state, and only the recorded event would show it.
		EXPECT_EQ(Listener->Count(TEXT("CompEnd:") + Mover->GetName()), 0) << Case.Name << ": the actor's own pair never ends";
		EXPECT_EQ(Mover->Sphere->IsOverlappingComponent(Ignored->Box), Case.bInIgnored) << Case.Name;
	}

	// Without the second component, a sweep through nothing ends with no overlaps at all.
	Own->DestroyComponent();
	// With the ignore lifted, the two remaining moves test the plain case in which the sweep
	// itself sees everything there is to meet.
	Mover->Sphere->IgnoreComponentWhenMoving(Ignored->Box, false);
	Mover->SetActorLocation(FVector(700, 0, 0), true);
	TArray<UPrimitiveComponent*> Overlapping;
	Mover->Sphere->GetOverlappingComponents(Overlapping);
	EXPECT_TRUE(Overlapping.IsEmpty());
	// The way from 700 to 300 leads into the trigger, which the sweep may now report, and the
	// overlap must hold where the move ends.
	Mover->SetActorLocation(FVector(300, 0, 0), true);
	EXPECT_TRUE(Mover->Sphere->IsOverlappingComponent(Ignored->Box)) << "met by the sweep";
}
