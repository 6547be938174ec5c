#pragma once

// AM62JumpLocationArea: a place the walker enemy may jump to. It is free while no actor stands in
// its box and the map's locker has not locked its location.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "M62JumpLocationArea.generated.h"

class UBoxComponent;

UCLASS(Blueprintable)
class AM62JumpLocationArea : public AActor
{
	GENERATED_BODY()

public:
	AM62JumpLocationArea(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "M62")
	bool IsAvailable() const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "M62")
	TObjectPtr<UBoxComponent> Area;
};
