#pragma once

// ICommonMovementInterface: the movement-style contract of the game's movement components. AI
// and player code set styles (with the reason they change them) and read speeds through it
// instead of touching speeds; a component may refuse the changes of some reasons, and an
// override holds a style until the reason that set it gives it back.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "UObject/Interface.h"

#include "CommonMovementInterface.generated.h"

UINTERFACE(BlueprintType)
class UCommonMovementInterface : public UInterface
{
	GENERATED_BODY()
};

class ICommonMovementInterface
{
	GENERATED_BODY()

public:
	// The speed limit of a style.
	virtual float GetMaxSpeedForMovementStyle(EMovementStyle MovementStyle) const = 0;

	// The speed limit of the current mode and gait, before any multiplier.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Movement")
	float GetMaxSpeedUnmodified() const;

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Movement")
	void SetMovementStyle(EMovementStyle MovementStyle, EMovementStyleChangeReason InMovementStyleChangeReason);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Movement")
	EMovementStyle GetMovementStyle() const;

	// False for the reasons whose changes are refused.
	virtual bool CanChangeMovementStyle(EMovementStyleChangeReason Reason) const = 0;
	// The reason of the last accepted style change.
	virtual EMovementStyleChangeReason GetMovementStyleChangeReason() const = 0;
	virtual void SetOrientRotationToMovement(bool bOrient) = 0;
	virtual bool GetOrientRotationToMovement() const = 0;
	// A style other than DEFAULT is forced until DEFAULT comes with the same reason.
	virtual void SetMovementStyleOverride(EMovementStyle MovementStyle, EMovementStyleChangeReason Reason) = 0;
	virtual EMovementStyleChangeReason GetMovementStyleOverrideReason() const = 0;

	// Forces Style for Reason (DEFAULT with the same reason gives the remembered style back);
	// refused for the reasons in the component's forbidden set.
	void OverrideMovementStyle(EMovementStyle Style, EMovementStyleChangeReason Reason) { SetMovementStyleOverride(Style, Reason); }
};
