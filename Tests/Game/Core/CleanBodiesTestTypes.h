#pragma once

// Types of the dead-body cleaner suite: a body pawn with a health component, a main mesh, the
// gameplay and activation components, and a saved controller.

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Save/SaveLoadObjectInterface.h"

#include "CleanBodiesTestTypes.generated.h"

class UGameplayActivationComponent;
class UGameplayComponent;
class UHealthComponent;
class USkeletalMeshComponent;

UCLASS()
class ACleanBodiesTestBody : public APawn
{
	GENERATED_BODY()

public:
	ACleanBodiesTestBody(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Mesh;
	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;
	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> Activation;
};

// The same class under another name, for the per-class counts.
UCLASS()
class ACleanBodiesTestOtherBody : public ACleanBodiesTestBody
{
	GENERATED_BODY()
};

UCLASS()
class ACleanBodiesTestController : public AController, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	FString GetSaveId() const override { return TEXT("Saved.Controller"); }
};
