#pragma once

// FWaypointReferencePointParameters: a reference point linked to a waypoint, with how the pawn
// goes into it: an approach montage its claimant plays from the waypoint, and whether it walks to
// the waypoint first.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointReferencePointParameters.generated.h"

class AReferencePointOnMap;
class UAnimMontage;

USTRUCT(BlueprintType)
struct FWaypointReferencePointParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TWeakObjectPtr<AReferencePointOnMap> ReferencePointOnMap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TObjectPtr<UAnimMontage> CustomApproachAnimation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bApproachConnectedWaypointFirst = false;
};
