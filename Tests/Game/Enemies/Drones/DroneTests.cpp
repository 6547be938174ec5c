// The flying pawn and the drones: their components in the order they are made, the trigger
// capsule's size, and the world's list of active drones as drones are placed, switched and removed.

#include "DroneTestFixture.h"

#include "AI/FightAreaUserComponent.h"
#include "Components/CapsuleComponent.h"
#include "Enemies/Drones/BigDrone.h"
#include "Enemies/Drones/DroneArmoured.h"
#include "Enemies/Drones/DroneHealthComponent.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Characters/Components/MySkeletalMeshComponent.h"

namespace
{
// Joins the names of the class default object's component subobjects with spaces, in the order the
// engine returns them. One string comparison then catches a missing, added, renamed or reordered
// component.
FString ComponentsOf(UClass* Class)
{
	TArray<UObject*> Subobjects;
	Class->GetDefaultObject()->GetDefaultSubobjects(Subobjects);
	TArray<FString> Names;
	for (const UObject* Subobject : Subobjects)
	{
		if (Subobject->IsA<UActorComponent>())
		{
			Names.Add(Subobject->GetName());
		}
	}
	return FString::Join(Names, TEXT(" "));
}
}

TEST_F(FDronesTest, EachDroneMakesItsComponentsInOrderAndTheBigDroneNoHive)
{
	// These are subobject names, which can differ from the member names: the member
	// CharacterOnMapComponent holds the subobject CharacterOnMap. Saved Blueprints find their
	// components by these names, so a rename loses their overrides.
	const FString Floating = TEXT("GameplayActivationComponent Mesh Marker3DComponent PlayerDetectionComponent CapsuleComponent MovementComponent "
								  "AIComponent LootComponent GameplayComponent CharacterOnMap SmoothMovementComponent TriggerOverlapResponse");
	const FString Drone = Floating + TEXT(" WeaponComponent HealthComponent CursorSnapComponent");
	struct FCase
	{
		UClass* Class;
		FString Components;
	};
	// A subclass's components come after those of its parent, so the lists are built as prefixes.
	// ABigDrone has FightAreaUserComponent straight after the shared part, with no
	// DroneHiveComponent between.
	const FCase Cases[] = {
		{AFloatingPawn::StaticClass(), Floating},
		{ADrone::StaticClass(), Drone + TEXT(" DroneHiveComponent FightAreaUserComponent")},
		{ADroneArmoured::StaticClass(), Drone + TEXT(" DroneHiveComponent FightAreaUserComponent DamageChainingComponent")},
		{ABigDrone::StaticClass(), Drone + TEXT(" FightAreaUserComponent RightMinigunWeaponComponent RocketsShootingComponent RocketWeaponComponent")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ComponentsOf(Case.Class), Case.Components) << *Case.Class->GetName();
	}

	const ADrone* Made = SpawnDrone(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetRootComponent(), Made->CapsuleComponent.Get());
	EXPECT_EQ(Made->Mesh->GetAttachParent(), Made->CapsuleComponent.Get());
	EXPECT_TRUE(Made->Mesh->IsA<UMySkeletalMeshComponent>());
	EXPECT_EQ(Made->Marker3DComponent->GetAttachParent(), Made->Mesh.Get());
	EXPECT_FALSE(Made->Marker3DComponent->bAutoActivate);
	EXPECT_EQ(Made->TriggerOverlapResponse->GetAttachParent(), Made->CapsuleComponent.Get());
	EXPECT_EQ(Made->TriggerOverlapResponse->GetCollisionObjectType(), ECC_Pawn);
	// The trigger is itself of type Pawn and ignores Pawn, so the triggers of two drones do not
	// overlap one another; WorldDynamic volumes are what it reports.
	EXPECT_EQ(Made->TriggerOverlapResponse->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Overlap);
	EXPECT_EQ(Made->TriggerOverlapResponse->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
	EXPECT_TRUE(Made->TriggerOverlapResponse->GetGenerateOverlapEvents());
	EXPECT_EQ(Made->GetMovementComponent(), Made->MovementComponent.Get());
	EXPECT_TRUE(Made->HealthComponent->IsA<UDroneHealthComponent>());
	EXPECT_EQ(Made->FightAreaUserComponent->FightingStyle, EAIFightingStyle::FLOATING);
	EXPECT_EQ(Made->EyesSocketName, FName(TEXT("EyesSocket")));
	const UObjectOnMapComponent* Icon = Made->CharacterOnMapComponent;
	EXPECT_EQ(Icon->Type, EMapPOIType::VE_Enemy);
	EXPECT_TRUE(Icon->bShowOnIntranetMap && Icon->bShowOnFogOfWar);
	EXPECT_FALSE(Icon->bShowOnlyOnEdgeOnMinimap);
	EXPECT_EQ(Icon->Z, 1);
	EXPECT_EQ(Made->GetMarker3DComponent(), Made->Marker3DComponent.Get());
	EXPECT_EQ(Made->GetViewRotation(), Made->GetActorRotation());

	const ABigDrone* Big = SpawnDrone<ABigDrone>(FVector(2000.0, 0.0, 500.0));
	ASSERT_NE(Big, nullptr);
	EXPECT_EQ(Big->DroneHiveComponent, nullptr);
	// The search covers components that the member does not point to, so the big drone has no hive
	// under another name either.
	EXPECT_EQ(Big->FindComponentByClass<UDroneHiveComponent>(), nullptr);
	EXPECT_FLOAT_EQ(Big->RocketsTriggerDistance, 1000.f);
	// A struct built on its own shows the defaults of FDroneProperties, whatever a drone class
	// sets over them.
	const FDroneProperties Defaults;
	EXPECT_TRUE(Defaults.bUseSpecificFlyingHeight);
	EXPECT_EQ(Defaults.ChanceToDodge, 50);
	EXPECT_FLOAT_EQ(Defaults.MaxDistanceFromTarget, 1000.f);
}

TEST_F(FDronesTest, TheTriggerCapsuleFollowsTheCollisionCapsuleUnlessSized)
{
	struct FCase
	{
		const TCHAR* Name;
		FVector Scale;
		float HalfHeight;
		float Radius;
		float ExpectedHalfHeight;
		float ExpectedRadius;
	};
	// A size of -1 asks for a derived one. The figures fit a collision capsule of 40 by 40: scale
	// (2, 3, 2) gives half height 40 * 2 = 80 and radius 40 * min(2, 3) = 80, scale (1, 1, 2.5)
	// gives 100 and 40. Given sizes are not multiplied: 150 and 90 stand at scale 2.
	const FCase Cases[] = {
		{TEXT("derived, scaled (2, 3, 2): the smaller scale for the radius"), FVector(2.0, 3.0, 2.0), -1.f, -1.f, 80.f, 80.f},
		{TEXT("derived, tall"), FVector(1.0, 1.0, 2.5), -1.f, -1.f, 100.f, 40.f},
		{TEXT("given sizes stand"), FVector(2.0, 2.0, 2.0), 150.f, 90.f, 150.f, 90.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ADrone* Drone = Cast<ADrone>(World->GetWorld()->SpawnActorDeferred<AActor>(ADrone::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0))));
		ASSERT_NE(Drone, nullptr);
		// The sizes must be in place before FinishSpawning, whose initialisation works out the
		// trigger capsule from them and from the scale passed there.
		Drone->TriggerCapsuleHalfHeight = Case.HalfHeight;
		Drone->TriggerCapsuleRadius = Case.Radius;
		Drone->TriggerCapsuleRotation = FRotator(0.0, 0.0, 90.0);
		Drone->FinishSpawning(FTransform(FRotator::ZeroRotator, FVector(0.0, 0.0, 500.0), Case.Scale));
		EXPECT_NEAR(Drone->TriggerOverlapResponse->GetUnscaledCapsuleHalfHeight(), Case.ExpectedHalfHeight, 1e-3);
		EXPECT_NEAR(Drone->TriggerOverlapResponse->GetUnscaledCapsuleRadius(), Case.ExpectedRadius, 1e-3);
		EXPECT_NEAR(Drone->TriggerOverlapResponse->GetRelativeRotation().Roll, 90.0, 1e-3);
		Drone->Destroy();
	}
}

TEST_F(FDronesTest, ADroneIsListedOnceWhileOnAndTheListStaysWithItsWorld)
{
	ADrone* Placed = SpawnDrone(FVector(0.0, 0.0, 500.0));
	ADrone* Off = SpawnDrone(FVector(500.0, 0.0, 500.0), false);
	ABigDrone* Big = SpawnDrone<ABigDrone>(FVector(1000.0, 0.0, 500.0));
	ASSERT_TRUE(Placed && Off && Big);
	World->Step(2);
	ASSERT_EQ(Active().Num(), 1) << "the big drone never joins, the drone placed off waits";
	EXPECT_EQ(Active()[0].Get(), Placed);
	EXPECT_FALSE(Off->GameplayActivationComponent->IsOwnerActive());

	Off->GameplayActivationComponent->ActivateOwner(true);
	// Calls the activation handler again on a drone already listed: the count of 2 below is Placed
	// and Off, without a duplicate.
	Placed->OnOwnerActivated(Placed);
	Big->GameplayActivationComponent->ActivateOwner(true);
	ASSERT_EQ(Active().Num(), 2) << "an activation after begin play adds no second entry";
	EXPECT_EQ(Active()[1].Get(), Off);
	EXPECT_EQ(ADrone::GetActiveDroneLocation(World->GetWorld(), 1), FVector(500.0, 0.0, 500.0));
	// With two entries the valid indices are 0 and 1, so -1 and 2 lie just outside; both lookups
	// answer with zero vectors.
	for (const int32 Outside : {-1, 2})
	{
		EXPECT_EQ(ADrone::GetActiveDroneLocation(World->GetWorld(), Outside), FVector::ZeroVector) << Outside;
		EXPECT_EQ(ADrone::GetActiveDroneVelocity(World->GetWorld(), Outside), FVector::ZeroVector) << Outside;
	}
	Placed->MovementComponent->Velocity = FVector(120.0, 0.0, 0.0);
	EXPECT_EQ(ADrone::GetActiveDroneVelocity(World->GetWorld(), 0), FVector(120.0, 0.0, 0.0));

	// Removing the first entry moves Off from index 1 to 0, so an index is not a lasting handle to
	// a drone.
	Placed->GameplayActivationComponent->DeactivateOwner(true);
	ASSERT_EQ(Active().Num(), 1);
	EXPECT_EQ(Active()[0].Get(), Off);
	Off->Destroy();
	EXPECT_EQ(Active().Num(), 0) << "a drone that ends play leaves";

	// Puts a drone back in the list, so that the old world ends with an entry that could leak into
	// the new one.
	Placed->GameplayActivationComponent->ActivateOwner(true);
	ASSERT_EQ(Active().Num(), 1);
	// The old world is torn down first; a plain assignment would build the new world while the old
	// one still lived.
	World.Reset();
	World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World->IsValid());
	EXPECT_EQ(Active().Num(), 0) << "a new world starts with no drones of the old one";
	EXPECT_EQ(ADrone::GetActiveDrones(nullptr).Num(), 0);
}

TEST_F(FDronesTest, CloseDronesAreThoseWhoseBodiesTheSphereOverlaps)
{
	ADrone* Centre = SpawnDrone(FVector(0.0, 0.0, 500.0));
	ADrone* Near = SpawnDrone(FVector(200.0, 0.0, 500.0));
	ADrone* Far = SpawnDrone(FVector(2000.0, 0.0, 500.0));
	ASSERT_TRUE(Centre && Near && Far);
	World->Step(1);
	// The drone asking is among its own results, so a caller that wants the others must skip it.
	const TArray<ADrone*> Alone = Centre->GetClosebyDrones(50.f);
	ASSERT_EQ(Alone.Num(), 1);
	EXPECT_EQ(Alone[0], Centre);
	const TArray<ADrone*> Two = Centre->GetClosebyDrones(300.f);
	EXPECT_EQ(Two.Num(), 2);
	EXPECT_TRUE(Two.Contains(Near));
	EXPECT_FALSE(Two.Contains(Far));
}
