#pragma once

// FSndMoveToRequest: one move of the AI's secondary move-to, from its request through the engine
// move that carries it out to its result.

#include "CoreMinimal.h"
#include "AITypes.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SndMoveToRequest.generated.h"

class AActor;
class USplineComponent;

USTRUCT(BlueprintType)
struct FSndMoveToRequest
{
	GENERATED_BODY()

	// Progress of the request.
	static constexpr int32 StatusMoving = 0;
	static constexpr int32 StatusPending = 1;
	static constexpr int32 StatusFinished = 2;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	int32 Status = StatusPending;

	// The engine move issued for it.
	FAIRequestID MoveRequestID = FAIRequestID::InvalidRequest;

	// An EPathFollowingResult value; Invalid until the move ends.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	int32 Result = 5;

	// The engine's answer when the move was issued (EPathFollowingRequestResult).
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	int32 RequestResultCode = 0;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	FVector GoalLocation = FVector::ZeroVector;

	// -1: the path following's default.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	float AcceptanceRadius = -1.f;

	// Smooth movement's speed (a waypoint leg's exit speed); -1: the movement style's.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	float Speed = -1.f;

	// -1: the movement component's own.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	float Deceleration = -1.f;

	// -1: AcceptanceRadius.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	float SmoothAcceptanceRadius = -1.f;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	EMovementStyle MovementStyle = EMovementStyle::DEFAULT;

	// The actor the move is about (a step aside: the pawn that bumped). Held weakly: the move
	// never keeps an actor alive.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	TWeakObjectPtr<AActor> GoalActor;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	bool bOrientRotationToMovement = true;

	// May be issued while the controller's own path following is busy.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	bool bAllowDuringMainMove = false;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	bool bUsePathfinding = true;

	// The reach test counts the pawn's radius.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	bool bStopOnOverlap = true;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	bool bUseSmoothMovement = false;

	// Follows Spline instead of a path.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	bool bUseSpline = false;

	// Held weakly: a spline gone before the move ends aborts it.
	UPROPERTY(BlueprintReadWrite, Category = "AI|Movement")
	TWeakObjectPtr<USplineComponent> Spline;
};
