#pragma once

// UMyFloatingPawnMovement: the flying movement of the game's floating pawns. So far it keeps the
// speed factor its smooth movement sends; the flying rules build on it.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/SmoothMovementInterface.h"
#include "GameFramework/FloatingPawnMovement.h"

#include "MyFloatingPawnMovement.generated.h"

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UMyFloatingPawnMovement : public UFloatingPawnMovement, public ISmoothMovementInterface
{
	GENERATED_BODY()

public:
	void SetSmoothMovementSpeedFactor(float Factor) override { SmoothMovementSpeedFactor = Factor; }
	float GetSmoothMovementSpeedFactor() const override { return SmoothMovementSpeedFactor; }

	// The rotation the pawn should turn to (a look-at without look-at components asks for it).
	virtual void SetDesiredRotation(const FRotator& Rotation)
	{
		DesiredRotation = Rotation;
		bHasDesiredRotation = true;
	}
	const FRotator& GetDesiredRotation() const { return DesiredRotation; }
	bool HasDesiredRotation() const { return bHasDesiredRotation; }

private:
	float SmoothMovementSpeedFactor = 1.f;
	FRotator DesiredRotation = FRotator::ZeroRotator;
	bool bHasDesiredRotation = false;
};
