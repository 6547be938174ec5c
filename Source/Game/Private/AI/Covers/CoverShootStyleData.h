#pragma once

// FCoverShootStyleData: a cover side's shoot cone with the side the pawn shoots from and the side
// it approaches through.

#include "CoreMinimal.h"
#include "AI/Covers/CoverDirection.h"
#include "AI/ReferencePoints/ShootStyleData.h"

#include "CoverShootStyleData.generated.h"

USTRUCT(BlueprintType)
struct FCoverShootStyleData : public FShootStyleData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShootCone")
	ECoverDirection ShootFromCoverStyle = ECoverDirection::NONE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShootCone")
	ECoverDirection ApproachCoverStyle = ECoverDirection::LEFT;
};
