#pragma once

// ABaseAIController_Base: the shell every AI controller of the game starts from: the behaviour
// tree and the eleven control components each AI has, made in a fixed order, and the game's own
// path following in place of the engine's.

#include "CoreMinimal.h"
#include "AIController.h"
#include "AI/AIGroupActorInterface.h"

#include "BaseAIController_Base.generated.h"

class UAIAlertComponent;
class UAIBTControlComponent;
class UAICircleSectorComponent;
class UAIGroupComponent;
class UAILookAtControlComponent;
class UAISensesControlComponent;
class UAIShootingControlComponent;
class UAISndMoveToComponent;
class UAIStatesComponent;
class UAITargetsComponent;
class UBehaviorTreeComponent;

UCLASS(Blueprintable)
class ABaseAIController_Base : public AAIController, public IAIGroupActorInterface
{
	GENERATED_BODY()

public:
	ABaseAIController_Base(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The tree restarts and every control component forgets what it knew.
	void Reset() override;

	UAIGroupComponent* GetAIGroupComponent() const override { return AIGroupComponent; }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UBehaviorTreeComponent> BehaviorTreeComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIGroupComponent> AIGroupComponent;

	// What the AI knows of its targets.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAITargetsComponent> AITargetsComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIStatesComponent> AIStateComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIAlertComponent> AIAlertComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAICircleSectorComponent> AICircleSectorComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAILookAtControlComponent> AILookAtControlComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAISndMoveToComponent> AISecondaryMoveToComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIBTControlComponent> AIBTControlComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAISensesControlComponent> AISensesControlComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIShootingControlComponent> AIShootingControlComponent;
};
