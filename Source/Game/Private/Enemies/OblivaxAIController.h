#pragma once

// AOblivaxAIController: the controller of the robot soldiers. It keeps the memory of the
// investigation points its soldier searches, strafes round its target all the time, finds
// half-covered places from which the line to the target is free, decides when the target can be
// grabbed and thrown, follows the target's own interactions, and hears from the soldier's
// thrower: a failed throw makes the tree wait ("IsThrowFailedAndWait"), a finished one steps back
// when needed. A soldier that faints with a chance to rise is switched off softly: it stays
// possessed, blind and still, until it gets up.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "OblivaxAIController.generated.h"

class ABaseCharacter;
class AOblivaxAICharacter;
class UOblivaxHealthComponent;
class UInvestigationPointManager;
struct FOblivaxProperties;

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

	// After the base keys: "BlockedFireForward" set, the robot's "OblivaxState" (when its pawn has
	// the robot's health) and "DistanceToHostile".
	void AssignBlackboardValues(APawn* InPawn) override;
	// The robot steers in the crowd or only stands as an obstacle, as its record says; once its
	// get-up has begun it sees again.
	void Activate() override;
	// Dead, unable to rise or not fainted: the full deactivation, an obstacle to the crowd.
	// Fainted with a chance to rise: stopped, alerted to where the felling hit came from, blind,
	// its tree and components stopped and its look-at still, but kept possessed.
	void Deactivate(EDeactivationReason DeactivationReason) override;
	// Strafing round the target all the time replaces the base strafing logic.
	bool CanUseStrafeLogic() const override;
	// Whoever made it strafe while still there; else, strafing all the time, the current target.
	APawn* GetStrafeCauser() const override;

	// A place between Location and the pawn, walked towards the pawn in steps of 70 (at most half
	// the way), from which the line to the target is free; Location itself when the pawn stands on it.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	FVector FindSemiCoverLocation(FVector Location) const;

	// Whether the target can be grabbed and thrown now: the robot may throw, is seen, not hidden
	// in a vent and not on a foreground walk; the target is valid, in the fight area, near enough,
	// throwable by this robot, alive, on its feet, not hidden behind something close and reachable.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Throw")
	bool IsTargetReadyToThrow() const;

	// The targets component's new target: its interactions are followed from now on.
	UFUNCTION()
	void TargetChanged(APawn* PreviousTarget, APawn* CurrentTarget, APawn* ControlledPawn);
	// The target started an interaction (or was in one when it became the target).
	UFUNCTION()
	virtual void OnTargetStartInteracting(ABaseCharacter* Target);
	UFUNCTION()
	void OnTargetEndInteracting(ABaseCharacter* Target);
	// Follows Target's interactions, once; a target already interacting is reacted to at once.
	void BindTargetInteraction(APawn* Target);

	// The possessed robot and its record; empty for another pawn.
	AOblivaxAICharacter* GetOblivax() const { return Oblivax.Get(); }
	const FOblivaxProperties* GetOblivaxParams() const;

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

	// The close-range part of the throw test: beyond a reach of 150 it passes; otherwise three
	// traces from the throw socket (ahead and 30 degrees to each side) fail it only when one hits
	// something and none hits Target.
	bool IsThrowLineFree(const AActor* Target, double Reach) const;
	UOblivaxHealthComponent* GetOblivaxHealth() const;
	// Others avoid the pawn; it does not steer itself.
	void MakeCrowdObstacle();

	// The pawn's socket the throw traces start from.
	FName ThrowHeightSocket = TEXT("ThrowHeightSocket");

	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	TWeakObjectPtr<AOblivaxAICharacter> Oblivax;
};
