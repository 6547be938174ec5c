/*
 * Declares the events and the value types they carry. Senders broadcast on the public delegates
 * directly and nothing is stored here, so a listener that binds late does not learn of earlier
 * events.
 */
#pragma once

// URatAnimationManagerComponent: where a rat's movement decisions and alarms reach its animation.
// The behaviour and the alert broadcast here; the rat's animation blueprint listens. It never
// ticks.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Components/ActorComponent.h"

#include "RatAnimationManagerComponent.generated.h"

class UAnimSequenceBase;

// The numbers are written out so that adding or reordering entries does not shift the existing
// ones.
UENUM(BlueprintType)
enum class ERatMovementDecision : uint8
{
	IDLE = 0,
	MOVE_LEFT = 1,
	MOVE_FORWARD = 2,
	MOVE_RIGHT = 3,
	RUN_FORWARD = 4,
	TURN = 5,
};

// RANDOM_TURN is zero, so a zero-initialised value leaves the side open.
UENUM(BlueprintType)
enum class ERatTurn : uint8
{
	RANDOM_TURN = 0,
	TURN_LEFT = 1,
	TURN_RIGHT = 2,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRatAlerted, bool, bAlerted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRatDecisionMade, ERatMovementDecision, Decision);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRatReceiveAnimationFromPool, UAnimSequenceBase*, Animation);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRatInThreatsSight, bool, bInSight);
// EMovementStyle is passed by value, so its header has to be included; the animation class above
// is only pointed to and needs no more than a forward declaration.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnRatHideInHole, bool, bHide, EMovementStyle, MovementStyle);

UCLASS(Blueprintable, ClassGroup = "Enemies", meta = (BlueprintSpawnableComponent))
class URatAnimationManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	URatAnimationManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Rat")
	FOnRatAlerted OnAlerted;

	UPROPERTY(BlueprintAssignable, Category = "Rat")
	FOnRatDecisionMade OnDecisionMade;

	UPROPERTY(BlueprintAssignable, Category = "Rat")
	FOnRatReceiveAnimationFromPool OnReceiveAnimationFromPool;

	UPROPERTY(BlueprintAssignable, Category = "Rat")
	FOnRatInThreatsSight OnInThreatsSight;

	UPROPERTY(BlueprintAssignable, Category = "Rat")
	FOnRatHideInHole OnHideInHole;
};
