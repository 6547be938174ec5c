#pragma once

// UNavMovementComponent: a movement component that can say which ways of moving it supports,
// for the navigation and movement code.

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"

#include "NavMovementComponent.generated.h"

// Which ways of moving an agent can use.
USTRUCT(BlueprintType)
struct FMovementProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanCrouch : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanJump : 1 = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanWalk : 1 = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanSwim : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanFly : 1 = 0;
};

// The size of an agent as navigation sees it, with its ways of moving.
USTRUCT(BlueprintType)
struct FNavAgentProperties : public FMovementProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float AgentRadius = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float AgentHeight = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float AgentStepHeight = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float NavWalkingSearchHeightScale = 0.5f;
};

UCLASS(Abstract)
class UNavMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UNavMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "NavMovement")
	FNavAgentProperties NavAgentProps;

	FNavAgentProperties& GetNavAgentPropertiesRef() { return NavAgentProps; }
	const FNavAgentProperties& GetNavAgentPropertiesRef() const { return NavAgentProps; }

	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverCrouch() const { return NavAgentProps.bCanCrouch; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverJump() const { return NavAgentProps.bCanJump; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverMoveOnGround() const { return NavAgentProps.bCanWalk; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverSwim() const { return NavAgentProps.bCanSwim; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverFly() const { return NavAgentProps.bCanFly; }

	// Stops the movement a path-following request started (the whole movement here).
	virtual void StopActiveMovement();
};
