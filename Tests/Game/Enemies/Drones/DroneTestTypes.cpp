/*
 * Gives the test drone its mesh and anim class before Super::PostInitializeComponents, so that the
 * drone's own initialisation finds them, and gives the plain pawn a bare scene root to hold its
 * transform.
 */
#include "DroneTestTypes.h"

#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/Drones/DroneAnimInstance.h"
#include "TestAnimationAssets.h"

void AAnimatedTestDrone::PostInitializeComponents()
{
	Mesh->SetSkeletalMesh(MakeTestOneBoneMesh());
	Mesh->SetAnimInstanceClass(UDroneAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

ANotADroneTestPawn::ANotADroneTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}
