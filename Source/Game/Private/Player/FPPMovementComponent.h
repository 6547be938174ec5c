#pragma once

// UFPPMovementComponent: the player's movement component. Sprinting, sliding and the jump
// bookkeeping are the player's own on top of the common movement rules.

#include "CoreMinimal.h"
#include "Characters/Components/BaseMovementComponent.h"

#include "FPPMovementComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player")
class UFPPMovementComponent : public UBaseMovementComponent
{
	GENERATED_BODY()

public:
	UFPPMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Movement")
	virtual void StartSprint() { bSprinting = true; }

	UFUNCTION(BlueprintCallable, Category = "Movement")
	virtual void StopSprint() { bSprinting = false; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsSprinting() const { return bSprinting; }

	// ---- Jumping and sliding ----

	// Speed needed to start a slide.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float MinimumSlideStartSpeed = 700.f;

	// Walkable floor angle while sliding (45 otherwise), degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float SlidingFloorAngle = 15.f;

	// The height the vertical speed still carries the player: Velocity.Z^2 / (-2 gravity Z); 0
	// without gravity.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	float GetCurrentJumpHeight() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsJumping() const { return bJumping; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsSliding() const { return bSliding; }

	// Falling without having jumped.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsFallingFromHeight() const { return IsFalling() && !bJumping; }

	// A slide starts when the player is fast enough.
	void TryStartSlide();
	void EndSlide();

	bool DoJump(bool bReplayingMoves) override;
	void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode) override;

	// ---- What the player's input reads and resets ----

	// The character's jump input works only when set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	bool bCanEverJump = false;

	// Seconds spent below sprint and below run speed while sprinting; moving on resets them.
	float TimeBelowSprintSpeed = 0.0f;
	float TimeBelowRunSpeed = 0.0f;

private:
	bool bSprinting = false;
	bool bSliding = false;
	bool bJumping = false;
};
