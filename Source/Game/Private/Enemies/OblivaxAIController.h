#pragma once

// AOblivaxAIController: the controller of the robot soldiers. It keeps the memory of the
// investigation points its soldier searches, finds half-covered places from which the line to
// the target is free, and hears from the soldier's thrower: a failed throw makes the tree wait
// ("IsThrowFailedAndWait"), a finished one steps back when needed.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "OblivaxAIController.generated.h"

class UInvestigationPointManager;

// What the controller knows of the actor it is about to grab and throw.
USTRUCT(BlueprintType)
struct FThrowTargetData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "AI|Throw")
	TWeakObjectPtr<AActor> Actor;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Throw")
	float Distance = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Throw")
	FVector Direction = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Throw")
	FVector HitPoint = FVector::ZeroVector;
};

UCLASS(Blueprintable)
class AOblivaxAIController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AOblivaxAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A place between Location and the pawn, walked towards the pawn in steps of 70 (at most half
	// the way), from which the line to the target is free; Location itself when the pawn stands on it.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	FVector FindSemiCoverLocation(FVector Location) const;

	void OnThrowFailed();
	void OnThrowFinished();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Investigation")
	TObjectPtr<UInvestigationPointManager> InvestigationPointManager;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Movement")
	float PathLengthToDistance = 1.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Movement")
	float MinimumPathLengthDistance = 5000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Debug")
	bool bDrawDebugPath = false;

	// Strafe around the current target all the time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Movement")
	bool bStrafeConstantly = true;

protected:
	// True when the line from Point (raised to the pawn's grenade socket) half-way to the target
	// is free; false without a target.
	bool IsLineToTargetFree(const FVector& Point) const;

	// The pawn's socket the throw traces start from.
	FName ThrowHeightSocket = TEXT("ThrowHeightSocket");

	void OnPossess(APawn* InPawn) override;
};
