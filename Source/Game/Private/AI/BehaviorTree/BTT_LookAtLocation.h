#pragma once

// UBTT_LookAtLocation: makes the pawn look at a provided location or at a random point around it
// (at its own height) and publishes a random look-at duration.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "Math/Vector2D.h"

#include "BTT_LookAtLocation.generated.h"

UENUM(BlueprintType)
enum class ELocationOption : uint8
{
	RandomLocation = 0,
	ProvidedLocation = 1,
};

UCLASS()
class UBTT_LookAtLocation : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_LookAtLocation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	ELocationOption LocationOption = ELocationOption::RandomLocation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBLocation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBLookAtDuration;

	// Seconds: X the shortest, Y the longest.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	FVector2D MinMaxLookAtDuration = FVector2D::ZeroVector;

	// How far the random point may lie along the pawn's forward axes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	float DistanceToRandomPoint = 0.f;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
