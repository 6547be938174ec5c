#pragma once

// UMyPathFollowingComponent: the path following of every AI controller. A finished path does not
// stop the pawn (the next move or the AI's own logic does), and every accepted move request is
// announced with its request ID.

#include "CoreMinimal.h"
#include "Navigation/PathFollowingComponent.h"

#include "MyPathFollowingComponent.generated.h"

DECLARE_MULTICAST_DELEGATE_OneParam(FOnMoveRequested, FAIRequestID /*RequestID*/);

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UMyPathFollowingComponent : public UPathFollowingComponent
{
	GENERATED_BODY()

public:
	void BeginPlay() override;
	FAIRequestID RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath) override;

	FOnMoveRequested OnMoveRequested;
};
