/*
 * Builds a robot whose health class and settings are fixed by the test: the constructor swaps in
 * the test health component, PostInitializeComponents copies the statics onto the new robot, and a
 * separate listener counts what its health broadcasts. The statics outlive each robot, so a value
 * set for one spawn also holds for later ones until it is changed.
 */
#include "RobotHealthTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Materials/MaterialInterface.h"

TObjectPtr<UMaterialInterface> ARobotHealthTestRobot::EyeMaterial = nullptr;
TObjectPtr<UMaterialInterface> ARobotHealthTestRobot::LodSlotMaterial = nullptr;
bool ARobotHealthTestRobot::bCanBeCrippled = true;

// The subobject name has to match the one the base class creates, because the class override is
// looked up by that name.
ARobotHealthTestRobot::ARobotHealthTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<URobotHealthTestHealth>(TEXT("HealthComponent")))
{
	AIControllerClass = ABaseAIController::StaticClass();
}

void ARobotHealthTestRobot::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (USkeletalMeshComponent* Mesh = GetMesh())
	{
		Mesh->SetMaterial(HealthComponent->EyeMaterialSlot, EyeMaterial);
		Mesh->SetMaterial(HealthComponent->LODMaterialSlot, LodSlotMaterial);
	}
	HealthComponent->bCanBeCrippled = bCanBeCrippled;
	HealthComponent->ZombieAnimationBlueprintClass = URobotHealthTestZombieAnim::StaticClass();
	HealthComponent->CrawlerAnimationBlueprintClass = URobotHealthTestCrawlerAnim::StaticClass();
}

void URobotHealthTestEvents::Listen(UOblivaxHealthComponent& Health)
{
	// AddDynamic binds by function name, so the handlers must remain UFUNCTIONs.
	Health.OnFainted.AddDynamic(this, &URobotHealthTestEvents::OnFainted);
	Health.OnAriseStart.AddDynamic(this, &URobotHealthTestEvents::OnAriseStart);
	Health.OnArise.AddDynamic(this, &URobotHealthTestEvents::OnArise);
}

void URobotHealthTestEvents::OnFainted(APawn* Pawn)
{
	++Fainted;
	FaintedPawn = Pawn;
}
