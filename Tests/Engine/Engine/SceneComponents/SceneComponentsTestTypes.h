#pragma once

// Actors for the scene-component suite: a wall to block a spring arm, an actor and a pawn carrying
// an arm, and an actor whose root is an instanced mesh.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/SpringArmComponent.h"

#include "SceneComponentsTestTypes.generated.h"

// A static box (BlockAll), 20 thick along X.
UCLASS()
class ASceneTestWall : public AActor
{
	GENERATED_BODY()

public:
	ASceneTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A root, a spring arm on it and a scene component at the arm's end.
UCLASS()
class ASceneTestArmActor : public AActor
{
	GENERATED_BODY()

public:
	ASceneTestArmActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USceneComponent* Root = nullptr;

	UPROPERTY()
	USpringArmComponent* Arm = nullptr;

	UPROPERTY()
	USceneComponent* Tip = nullptr;
};

// An instanced mesh as the root.
UCLASS()
class ASceneTestInstancesActor : public AActor
{
	GENERATED_BODY()

public:
	ASceneTestInstancesActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UInstancedStaticMeshComponent* Instances = nullptr;
};

// A pawn with a spring arm that follows its controller's view.
UCLASS()
class ASceneTestArmPawn : public APawn
{
	GENERATED_BODY()

public:
	ASceneTestArmPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USceneComponent* Root = nullptr;

	UPROPERTY()
	USpringArmComponent* Arm = nullptr;
};
