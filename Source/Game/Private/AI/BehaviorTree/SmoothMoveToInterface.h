#pragma once

// ISmoothMoveToInterface: hands a move's goal to the pawn's smooth-movement component, so the pawn
// slows down towards it. Only while the controller (or its secondary move-to component, as the
// caller chooses) holds smooth movement locked; otherwise the calls do nothing.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "SmoothMoveToInterface.generated.h"

class ABaseAIController;
struct FBlackboardKeySelector;

UINTERFACE()
class USmoothMoveToInterface : public UInterface
{
	GENERATED_BODY()
};

class ISmoothMoveToInterface
{
	GENERATED_BODY()

public:
	// A DecelerationDistance of -1 keeps the component's own.
	void SmoothMoveToLocation(ABaseAIController* Controller, bool bUseSecondaryMoveToFlag, float StartSpeed, float EndSpeed,
		const FVector& TargetLocation, float DecelerationDistance, float AcceptanceRadius) const;
	// The goal read from a vector key; any other key type switches the controller's smooth movement off.
	void SmoothMoveToBlackboardKey(ABaseAIController* Controller, bool bUseSecondaryMoveToFlag, float StartSpeed, float EndSpeed,
		const FBlackboardKeySelector& Key, bool bSkip, float DecelerationDistance, float AcceptanceRadius) const;
	void StopSmoothMove(ABaseAIController* Controller) const;
};
