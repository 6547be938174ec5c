#pragma once

// UManageSpecShootPosComponent: lets an AI pawn take special shooting positions.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"

#include "ManageSpecShootPosComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UManageSpecShootPosComponent : public UManageAIRefPointComponent
{
	GENERATED_BODY()

public:
	UManageSpecShootPosComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool HoldsSpecialShootingPosition() const { return bHoldsPosition; }

	// Takes (or gives up) a position and announces it.
	void SetHoldsPosition(bool bHolds);

	// Percent chance to crouch on entering a position that allows it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	int32 ChancesToUseCrouchInSpecialShootingPosition = 50;

private:
	bool bHoldsPosition = false;
};
