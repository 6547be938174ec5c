#pragma once

// USnapToFloorComponent: tilts its owner every frame so that the owner's up axis follows the
// floor below it, turning at a capped rate so a step in the floor does not snap the owner over.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SnapToFloorComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class USnapToFloorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USnapToFloorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Not read: the alignment runs every frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SnapToFloor")
	float UpdateInterval = 0.15f;

	// How far below the owner's origin the floor is looked for.
	float FloorTraceLength = 200.f;
};
