#pragma once

// The robot controllers' world: a robot soldier with the robot's health and a thrower, a target
// that can be grabbed (its receiver may refuse) and that interacts, and a cover-using robot
// controller that notes the target interactions it reacts to.

#include "CoreMinimal.h"
#include "ControllerTestTypes.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Enemies/OblivaxAICharacter.h"
#include "Enemies/Z417Controller.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

#include "OblivaxControllerTestTypes.generated.h"

class UPawnInteractionComponent;

// A receiver whose owner can be made unthrowable.
UCLASS()
class UOblivaxTestReceiver : public UThrowingMechanicReceiverComponent
{
	GENERATED_BODY()

public:
	bool CanBeThrownBy(const UThrowerComponent* /*Thrower*/) const override { return bThrowable; }

	bool bThrowable = true;
};

// The robot's health with its faint and get-up set by hand.
UCLASS()
class UOblivaxTestHealth : public UOblivaxHealthComponent
{
	GENERATED_BODY()

public:
	void SetFaintedForTest(bool bFainted) { bIsFainted = bFainted; }
	void SetArisingForTest(bool bInArising) { bArising = bInArising; bAriseAnimationStarted = bInArising; }
};

// The target of a throw: it can be grabbed and it carries out interactions.
UCLASS()
class AOblivaxTestTarget : public AControllerTestCharacter
{
	GENERATED_BODY()

public:
	AOblivaxTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UOblivaxTestReceiver> Receiver;

	UPROPERTY()
	TObjectPtr<UPawnInteractionComponent> Interaction;
};

// The robot soldier with the robot's health (the one above), a thrower and a look-at where the
// robot itself has none; its mesh sits at the capsule's centre facing the robot's forward.
UCLASS()
class AOblivaxTestRobot : public AOblivaxAICharacter
{
	GENERATED_BODY()

public:
	AOblivaxTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UOblivaxTestHealth* Health() const { return FindComponentByClass<UOblivaxTestHealth>(); }
};

// The robot soldier's controller on crowd following.
UCLASS()
class AOblivaxTestCrowdController : public AOblivaxAIController
{
	GENERATED_BODY()

public:
	AOblivaxTestCrowdController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

// A cover-using robot controller that notes every target interaction it reacts to.
UCLASS()
class AOblivaxTestZ417Controller : public AZ417Controller
{
	GENERATED_BODY()

public:
	void PostInitializeComponents() override;
	void OnTargetStartInteracting(ABaseCharacter* Target) override;

	TArray<ABaseCharacter*> TargetInteractions;
};
